#include "MousePageFixture.h"

#include "app/AppTranslations.h"
#include "ui/settings/LanguageScreens.h"

#include <gtest/gtest.h>

namespace velmora::mousepagetest {
namespace {

using velmora::testing::readsAsEnglish;
using velmora::testing::shownTexts;

// The Mouse page as a user meets it: the mouse and its buttons, then one button's gestures and the
// editor of its click.
class MousePageInLanguages : public MousePageFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QStringList texts() {
        QStringList shown = shownTexts(openPage());
        chooseSlot(QStringLiteral("S1"));
        shown << shownTexts(*page);
        openGestureRow(GestureType::click);
        shown << shownTexts(*page);
        page.reset();
        return shown;
    }
};

// Built in English and then with the program's translation installed as at start: a text the two
// share that reads as English was left untranslated.
TEST_P(MousePageInLanguages, ShowsNoEnglishText) {
    const QString language = QString::fromLatin1(GetParam());
    const QStringList english = texts();
    AppTranslations translations;
    ASSERT_TRUE(translations.install(language));
    const QStringList translated = texts();
    translations.remove();

    ASSERT_FALSE(english.isEmpty());
    const QSet<QString> englishSet(english.begin(), english.end());
    QStringList leftovers;
    // The mouse's own name is data, the same in every language.
    const QString deviceName = services.devices.front().deviceName;
    for (const QString& text : translated)
        if (englishSet.contains(text) && text != deviceName && readsAsEnglish(text, language) &&
            !leftovers.contains(text))
            leftovers << text;
    EXPECT_TRUE(leftovers.isEmpty()) << "the Mouse page in " << GetParam() << " still shows: "
                                     << leftovers.join(QStringLiteral(" | ")).toStdString();
    EXPECT_NE(QSet<QString>(translated.begin(), translated.end()), englishSet);
}

INSTANTIATE_TEST_SUITE_P(GermanAndJapanese, MousePageInLanguages, ::testing::Values("de", "ja"));

} // namespace
} // namespace velmora::mousepagetest

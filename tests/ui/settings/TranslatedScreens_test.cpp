#include "LanguageScreens.h"

#include "app/AppTranslations.h"
#include "ui/kit/SettingsPalette.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

QStringList textsOf(const LanguageScreen& screen) {
    LanguageWorld world;
    std::unique_ptr<QWidget> window = screen.build(world);
    QCoreApplication::processEvents();
    return shownTexts(*window);
}

class TranslatedScreens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { SettingsTheme::shared().setForcedReduceMotion(true); }
    void TearDown() override { SettingsTheme::shared().setForcedReduceMotion(std::nullopt); }
};

// Each window is built in English and then, with the program's translation installed as at start, in
// the language: a text the two share that reads as English was left untranslated.
TEST_P(TranslatedScreens, ShowNoEnglishText) {
    const QString language = QString::fromLatin1(GetParam());
    for (const LanguageScreen& screen : languageScreens()) {
        const QStringList english = textsOf(screen);
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language));
        const QStringList translated = textsOf(screen);
        translations.remove();

        ASSERT_FALSE(english.isEmpty()) << screen.name.toStdString();
        const QSet<QString> englishSet(english.begin(), english.end());
        QStringList leftovers;
        for (const QString& text : translated)
            if (englishSet.contains(text) && readsAsEnglish(text, language) && !leftovers.contains(text))
                leftovers << text;
        EXPECT_TRUE(leftovers.isEmpty())
            << screen.name.toStdString() << " in " << GetParam()
            << " still shows: " << leftovers.join(QStringLiteral(" | ")).toStdString();
        // The translation really reached the window.
        EXPECT_NE(QSet<QString>(translated.begin(), translated.end()), englishSet)
            << screen.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndJapanese, TranslatedScreens, ::testing::Values("de", "ja"));

// The check itself: an untranslated text is caught, a kept name or a shared word is not.
TEST(TranslatedScreensCheck, TellsEnglishFromKeptNames) {
    struct Case {
        const char* text;
        const char* language;
        bool english;
    };
    const Case cases[] = {
        {"Show Tray Icon", "de", true},
        {"Velmora", "de", false},
        {"v0.1.0", "ja", false},
        {"Version 0.1.0 (42)", "de", false},
        {"Version 0.1.0 (42)", "ja", true},
        {"ThinkPad X1", "ja", false},
        {"Velmora の準備ができました", "ja", false},
        {"Velmora is ready", "ja", true},
        {"Français", "ja", false},
        {"Velmora を開く", "ko", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readsAsEnglish(QString::fromUtf8(c.text), QString::fromLatin1(c.language)), c.english)
            << c.text;
}

} // namespace

#include "MousePageFixture.h"

#include "ui/recorder/KeystrokeRecorderField.h"

#include <QLabel>
#include <QTranslator>

#include <set>

using namespace velmora;
using namespace velmora::mousepagetest;

namespace {

// A language that marks every text of the Mouse page's own contexts, so a test sees which texts went
// through it: a context the translation files do not know stays English.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const std::set<QByteArray> marked{
            "velmora::MouseView", "velmora::ButtonConfigModel", "velmora::ButtonConfigPanel",
            "velmora::KeyboardRecorderControl", "velmora::MouseButtonNames"};
        if (!marked.contains(QByteArray(context))) return {};
        return QStringLiteral("‹") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

class MouseTranslation : public MousePageFixture {
protected:
    MouseTranslation() { QCoreApplication::installTranslator(&translator); }
    ~MouseTranslation() override {
        page.reset();
        QCoreApplication::removeTranslator(&translator);
    }
    bool showsLabel(const QString& text) const {
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(page.get())) return true;
        return false;
    }
    void saveAction(const QString& entry) {
        ASSERT_TRUE(panel());
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), entry)) << entry.toStdString();
        click(panel()->saveButton());
    }
    std::set<QString> storedNames() {
        std::set<QString> names;
        for (const auto& row : storedMouseMappings())
            names.insert(row.name.value_or(QString()));
        return names;
    }

    MarkingTranslator translator;
};

TEST_F(MouseTranslation, ThePageSpeaksTheLanguageWhileStoredNamesAndObjectNamesStayEnglish) {
    openPage();
    chooseSlot("S1");
    EXPECT_TRUE(showsLabel(QStringLiteral("‹Gestures and actions")));
    auto* row = find<GestureRowButton>("gestureRow-Double-Click");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accessibleName(), QStringLiteral("‹S1 · ‹Double-Click"));

    openGestureRow(GestureType::doubleClick);
    EXPECT_EQ(panel()->actionMenuField()->text(), QStringLiteral("‹Choose an action…"));
    saveAction(displayName(MediaControlType::volumeUp));
    click(find<QAbstractButton>("addComposed"));
    saveAction(displayName(MediaControlType::mute));

    // What the store keeps and what tests look up never depend on the language shown.
    EXPECT_EQ(storedNames(), (std::set<QString>{QStringLiteral("Side 1 - Double-Click"),
                                                QStringLiteral("Side 1 + Wheel Up")}));
    auto* composed = find<GestureRowButton>("composedRow-Wheel Up");
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->accessibleName(), QStringLiteral("‹Hold S1 + ‹Wheel Up"));
}

TEST_F(MouseTranslation, TheRecordersClearButtonSpeaksTheLanguageToo) {
    // The cross has no class of its own for translations: its text is the control's.
    KeystrokeRecorderField field;
    EXPECT_EQ(field.clearButton()->toolTip(), QStringLiteral("‹Clear"));
    EXPECT_EQ(field.titleText(), QStringLiteral("‹Record Shortcut"));
}

} // namespace

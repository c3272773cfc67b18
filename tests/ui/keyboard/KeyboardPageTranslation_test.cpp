/*
 * Checks the keyboard page in other languages: that its texts are found in the translations, that
 * a new shortcut's name is fixed when it is made, and that counts take the right plural. A scoped
 * translation is loaded first and the page opened after it, so the page builds its texts in that
 * language; when the scope ends, English is back. The first test walks through the page's states
 * and editors to make each ask for its texts, then reads from the translator which lookups went to
 * a context it does not know. Hot keys go to the simulated registrar.
 */
#include "KeyboardPageFixture.h"

#include "actions/ActionType.h"
#include "actions/MediaControlAction.h"
#include "support/TsFileTranslator.h"
#include "support/VisibleLabels.h"
#include "ui/kit/KitText.h"

#include <QLabel>

using namespace velmora;
using namespace velmora::keyboardpagetest;

namespace {

class KeyboardPageTranslated : public KeyboardPageFixture {
protected:
    // Chosen in the constructor, so the simulated desktop is in place before a test stores its
    // first shortcut.
    KeyboardPageTranslated() { registrars.use(&sim); }
    QStringList visibleLabels() const {
        // Lets pending work of the page finish first, so the labels read are those of its current
        // state.
        settle();
        return velmora::testing::visibleLabelTexts(*page);
    }
    // Two shortcuts on one trigger, a special key's and one of a kind no category holds.
    void storeSample() {
        storedShortcut(keyK, carbonControl, "Mute it", R"({"controlType":"mute"})", 30);
        stored(mapping("keyboard", triggerJson(keyK, carbonControl), "mediaControl", test::playPause,
                       std::nullopt, "Play it"));
        // Goes through the selection's own stored form, so the type and data have the shape the
        // page reads back.
        const auto calculator = KeyboardTriggerSelection::special("logi.consumer.calculator",
                                                                  KeyboardSpecialKeyEvent::Phase::Down)
                                    .stored(&specialKeys);
        ASSERT_TRUE(calculator);
        stored(mapping(calculator->triggerType, calculator->triggerData, "mediaControl", test::playPause));
        stored(mapping("keyboard", triggerJson(keyL, carbonControl), "modifierHold", "{}", std::nullopt,
                       "Hold"));
    }
};

// Every text of the page, its overview and its editor is looked up under the context lupdate recorded
// for it, so the shipped translations reach the window; the page then reads in German.
TEST_F(KeyboardPageTranslated, EveryTextIsLookedUpWhereTheTranslationsHoldIt) {
    test::ScopedTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    storeSample();
    // With the switch off and the permission missing, the overview has its paused state to show,
    // whose texts would not be asked for otherwise.
    services.masterOn = false;
    services.granted = false;
    openPage();
    EXPECT_TRUE(visibleLabels().contains("Tastatur"));
    EXPECT_TRUE(visibleLabels().contains("Tastenkürzel pausiert"));
    EXPECT_TRUE(visibleLabels().contains("MEDIEN & SYSTEM"));
    EXPECT_TRUE(visibleLabels().contains("SONSTIGE"));
    EXPECT_TRUE(visibleLabels().contains("TASTENKÜRZEL-KONFLIKTE"));
    EXPECT_EQ(KeyboardShortcutTexts::triggerText(KeyboardTriggerSelection::special(
                  "logi.consumer.calculator", KeyboardSpecialKeyEvent::Phase::Down)),
              "Sondertaste: Rechner");
    // Resuming brings up the texts of the running state; the loop then opens the categories in
    // turn and ends on "all", where the rows looked up further down are listed.
    click(find<QAbstractButton>("resumeShortcuts"));
    for (const char* category : {"mediaAndSystem", "appsAndContent", "automation", "all"})
        click(find<QAbstractButton>(QStringLiteral("category-") + category));

    click(find<QAbstractButton>("addShortcut"));
    ASSERT_TRUE(inspector());
    // Picking each kind in turn builds its editor, and with it the lookups of that editor's texts.
    for (ActionType type : KeyboardShortcutInspector::offeredTypes())
        chooseMenuEntry("actionTypeField", menuEntryText(displayName(type)));
    // Ctrl+K is already on two sample shortcuts, so setting it on the new one brings up the
    // conflict text.
    inspector()->setTriggerSelection(
        KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(keyK, carbonControl)));
    EXPECT_TRUE(inspector()->conflictLabel()->text().startsWith("Bereits verwendet von "));
    click(find<QAbstractButton>("cancelShortcut"));

    const auto rows = page->findChildren<KeyboardShortcutRow*>();
    ASSERT_FALSE(rows.empty());
    // An existing shortcut opens the inspector with its delete button, which the checks for a new
    // one did not look at.
    click(rows.front());
    ASSERT_TRUE(inspector());
    EXPECT_TRUE(find<QAbstractButton>("deleteShortcut"));

    // Read last, since it reports on the lookups made up to this point. An entry here is a text
    // asked for under a context the translations do not have.
    const QStringList unknown = german.translator().askedUnderUnknownContexts();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join('\n').toStdString();
}

// A new shortcut is named in the language spoken when it is made, its keys as that language's keyboards
// print them; the name is stored and stays when the program later speaks another language.
TEST_F(KeyboardPageTranslated, ANewShortcutIsNamedInTheLanguageSpokenWhenItIsMade) {
    // Declared outside the block because the German translation ends with it, while the name is
    // compared again in English.
    QString germanName;
    {
        test::ScopedTranslation german(QStringLiteral("de"));
        ASSERT_TRUE(german.loaded());
        openPage();
        click(find<QAbstractButton>("addShortcut"));
        ASSERT_TRUE(inspector());
        germanName = displayName(MediaControlType::mute);
        // Were the name still English here, the check after the switch back would pass without
        // proving anything.
        ASSERT_NE(germanName, "Mute/Unmute");
        chooseMenuEntry("controlTypeField", germanName);
        record(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(inspector()->recorder()->displayText(), "Strg+Umschalt+Entf");
        click(inspector()->saveButton());
        const auto rows = storedKeyboardMappings();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, germanName);
    }
    openPage();
    EXPECT_EQ(displayName(MediaControlType::mute), "Mute/Unmute");
    EXPECT_TRUE(visibleLabels().contains(germanName));
    const auto rows = storedKeyboardMappings();
    ASSERT_EQ(rows.size(), 1u);
    auto* shown = row(rows[0]);
    ASSERT_TRUE(shown);
    // The name is kept as text, but the key caps are made from the stored key codes on display:
    // what read "Strg+Umschalt+Entf" in German now reads Ctrl, Shift, Delete.
    EXPECT_EQ(shown->keyCaps()->tokens(), (QStringList{"Ctrl", "Shift", "Delete"}));
}

// Russian has separate forms for 1, for 2 to 4 and for 5 and up, so 4 needs the middle one. The
// sample gives two shortcuts on Ctrl+K, one on the calculator key and one on Ctrl+L; the two in
// conflict both count.
TEST_F(KeyboardPageTranslated, TheCountOfActiveShortcutsTakesTheLanguagesPluralForm) {
    test::ScopedTranslation russian(QStringLiteral("ru"));
    ASSERT_TRUE(russian.loaded());
    storeSample(); // four with a trigger
    openPage();
    EXPECT_TRUE(visibleLabels().contains("4 сочетания клавиш активны"))
        << visibleLabels().join('|').toStdString();
}

} // namespace

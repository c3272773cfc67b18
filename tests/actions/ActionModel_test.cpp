/*
 * Pins down the text forms of actions: type names, error texts, and the JSON that is stored for
 * each action. Type and JSON go into ActionFactory, which returns an action or nothing, and
 * toJSONString() must give the stored text back. RecentActions is tested for handing out the same
 * action again, and the last tests look at single action classes. The expected strings are a
 * storage format, so changing one here means that data already stored would read differently.
 */
#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/ActionType.h"
#include "actions/KeyboardShortcutAction.h"
#include "actions/ModifierHoldAction.h"
#include "actions/ScrollWheelModeAction.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Raw names are for storage and must survive the trip to text and back; display names are
// separate, as siriShortcut with its label "Shortcuts Tool" shows.
TEST(ActionType, NamesDisplayNamesAndIcons) {
    for (auto type : allActionTypes)
        EXPECT_EQ(actionTypeFromString(toString(type)), type);
    // The lookup is exact: a capital first letter or a trailing space is enough to fail.
    // "passthrough" is stored in the type field of gesture overrides, yet it is no action type.
    for (const char* raw : {"passthrough", "", "KeyboardShortcut", "keyboardShortcut "})
        EXPECT_FALSE(actionTypeFromString(raw)) << raw;
    EXPECT_EQ(displayName(ActionType::pastePresetText), "Paste Text");
    EXPECT_EQ(displayName(ActionType::siriShortcut), "Shortcuts Tool");
    EXPECT_EQ(toString(ActionType::siriShortcut), "siriShortcut");
    EXPECT_EQ(icon(ActionType::keyboardShortcut), "command");
    EXPECT_EQ(icon(ActionType::modifierHold), "command");
    EXPECT_EQ(icon(ActionType::scrollWheelMode), "arrow.up.arrow.down");
}

// The localization key names only the kind of error, while the description of a failed script also
// carries the message passed in. what() gives readable text, not the key.
TEST(ActionError, KeysAndDescriptions) {
    EXPECT_EQ(ActionError::invalidAction().localizationKey(), "ActionError.invalidAction");
    EXPECT_EQ(ActionError::inputSourceNotFound().localizationKey(), "ActionError.inputSourceNotFound");
    EXPECT_EQ(ActionError::applicationNotFound().localizedDescription(), "App not found");
    const auto script = ActionError::scriptExecutionFailed("syntax error at line 2");
    EXPECT_EQ(script.localizationKey(), "ActionError.scriptExecutionFailed");
    EXPECT_TRUE(script.localizedDescription().contains("syntax error at line 2"));
    EXPECT_STREQ(ActionError::invalidActionData().what(), "Invalid action data");
}

// Every stored example decodes through the factory and encodes back to the same text.
TEST(ActionFactory, StoredExamplesRoundTripExactly) {
    struct Case {
        ActionType type;
        const char* json;
    };
    // The comparison is on text, not on parsed JSON, so the examples are written the way the
    // encoder writes them: compact and with sorted keys. A modifiers-only keystroke must not gain
    // a keyCode, an empty modifiers list must stay, and an absent targetDeviceID must not appear.
    const Case cases[] = {
        {ActionType::keyboardShortcut, R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})"},
        {ActionType::keyboardShortcut, R"({"keystroke":{"modifiers":["option","shift"]}})"},
        {ActionType::keyboardShortcut, R"({"keystroke":{"modifiers":[]}})"},
        {ActionType::mediaControl, R"({"controlType":"playPause"})"},
        {ActionType::mediaControl, R"({"controlType":"next"})"},
        {ActionType::modifierHold, R"({"modifier":"function"})"},
        {ActionType::openApplication, R"({"appName":"Safari","appPath":"/Applications/Safari.app"})"},
        {ActionType::pastePresetText, R"({"textContent":"Kind regards,\nAda","textName":"Signature"})"},
        {ActionType::switchInputSource, R"({"sourceID":"com.apple.keylayout.ABC"})"},
        {ActionType::scrollWheelMode, R"({})"},
        {ActionType::scrollWheelMode, R"({"targetDeviceID":"logi-1234"})"},
    };
    for (const auto& c : cases) {
        const auto action = ActionFactory::createAction(c.type, QString::fromUtf8(c.json));
        // Stops the test here, since the next check dereferences the action.
        ASSERT_TRUE(action) << c.json;
        EXPECT_EQ(action->toJSONString(), QString::fromUtf8(c.json));
    }
}

TEST(ActionFactory, MalformedWrongTypedAndForeignJsonYieldNothing) {
    struct Case {
        ActionType type;
        const char* json;
    };
    // Covers unknown values, wrong types, missing fields, broken JSON and a top level that is no
    // object; R"("{}")" is a JSON string that merely contains an object. In the "cmd" case a
    // keystroke is present but invalid, and the valid older shortcut beside it must not be used
    // instead.
    const Case cases[] = {
        {ActionType::mediaControl, R"({"controlType":"stop"})"},
        {ActionType::mediaControl, R"({"controlType":3})"},
        {ActionType::mediaControl, R"({"controlType":"next")"},
        {ActionType::mediaControl, R"(["next"])"},
        {ActionType::mediaControl, ""},
        {ActionType::modifierHold, R"({"modifier":"fn"})"},
        {ActionType::modifierHold, R"({"modifier":null})"},
        {ActionType::openApplication, R"({"appPath":"/Applications/Safari.app"})"},
        {ActionType::openApplication, R"({"appPath":"/A.app","appName":7})"},
        {ActionType::pastePresetText, R"({"textContent":"xyz"})"},
        {ActionType::switchInputSource, R"({})"},
        {ActionType::switchInputSource, R"({"sourceID":["x"]})"},
        {ActionType::scrollWheelMode, R"({"targetDeviceID":12})"},
        {ActionType::scrollWheelMode, R"("{}")"},
        {ActionType::keyboardShortcut, R"({"keyCode":8})"},
        {ActionType::keyboardShortcut, R"({"keystroke":{"keyCode":8}})"},
        {ActionType::keyboardShortcut,
         R"({"keystroke":{"modifiers":["cmd"]},"shortcut":{"carbonKeyCode":36,"carbonModifiers":256}})"},
        {ActionType::keyboardShortcut, R"({"shortcut":{"carbonKeyCode":36}})"},
        // JSON of another kind.
        {ActionType::mediaControl, R"({"modifier":"command"})"},
        {ActionType::openApplication, R"({"textContent":"a","textName":"b"})"},
        {ActionType::modifierHold, R"({"controlType":"next"})"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ActionFactory::createAction(c.type, QString::fromUtf8(c.json))) << c.json;
    // scrollWheelMode is left out of this list because an empty object is a valid text for it, as
    // the round-trip examples show.
    for (auto type :
         {ActionType::mediaControl, ActionType::modifierHold, ActionType::openApplication,
          ActionType::pastePresetText, ActionType::switchInputSource, ActionType::keyboardShortcut})
        EXPECT_FALSE(ActionFactory::createAction(type, "{}")) << toString(type).toStdString();
}

// A load shares one action among rows whose type and text are the same, and only those; an unreadable
// text is never remembered, and what was made longest ago gives way once eight others were made since.
TEST(RecentActions, RowsRepeatingAnActionShareIt) {
    const QString play = R"({"controlType":"playPause"})", next = R"({"controlType":"nextTrack"})";
    RecentActions recent;
    // Kept to the end of the test, because the later checks compare identity with it: EXPECT_EQ on
    // the results asks for the same action, not for an equal one.
    const auto first = recent.create(ActionType::mediaControl, play);
    ASSERT_TRUE(first);
    EXPECT_EQ(recent.create(ActionType::mediaControl, play), first);
    EXPECT_NE(recent.create(ActionType::mediaControl, next), first);
    // Looking up by text alone would wrongly hand out the media action here.
    EXPECT_FALSE(recent.create(ActionType::keyboardShortcut, play)) << "the same text as another type";
    EXPECT_FALSE(recent.create(ActionType::mediaControl, QStringLiteral("{")));
    EXPECT_FALSE(recent.create(ActionType::mediaControl, QStringLiteral("{"))) << "a failure is not kept";
    // The names t0 to t7 make eight different texts, so eight new actions push the play action
    // out.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(recent.create(ActionType::pastePresetText,
                                  QStringLiteral(R"({"textName":"t%1","textContent":"c"})").arg(i)));
    const auto again = recent.create(ActionType::mediaControl, play);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first) << "made again once it gave way";
    // The second action is a new object, but it encodes to the same text as the first.
    EXPECT_EQ(again->toJSONString(), first->toJSONString());
}

// carbonModifiers 4352 is 4096 + 256, two bits that are read as control and command. The older
// form is only read: encoding writes a keystroke, so such a row changes its form once it is saved
// again.
TEST(KeyboardShortcutAction, OlderShortcutFormIsReadAndWrittenAsKeystroke) {
    const auto action =
        KeyboardShortcutAction::fromJSONString(R"({"shortcut":{"carbonKeyCode":36,"carbonModifiers":4352}})");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->keystroke, (KeystrokeSpec{36, {ModifierKey::command, ModifierKey::control}}));
    EXPECT_EQ(action->toJSONString(), R"({"keystroke":{"keyCode":36,"modifiers":["command","control"]}})");
    // A null keystroke falls back to the older form.
    EXPECT_TRUE(KeyboardShortcutAction::fromJSONString(
        R"({"keystroke":null,"shortcut":{"carbonKeyCode":1,"carbonModifiers":0}})"));
}

// An action can be more specific than its type: the type modifierHold has the icon "command", but
// holding the function key shows "globe".
TEST(ActionRecords, NamesIconsAndFeedback) {
    const auto hold = ModifierHoldAction::fromJSONString(R"({"modifier":"function"})");
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->icon(), "globe");
    EXPECT_EQ(hold->displayName(), "Fn");
    const auto shortcut = KeyboardShortcutAction::fromJSONString(
        R"({"keystroke":{"keyCode":40,"modifiers":["command","control"]}})");
    // Key code 40 is shown as K and command as Super. Ctrl comes first although the JSON lists
    // command first, so the label has an order of its own.
    EXPECT_EQ(shortcut->displayName(), QStringLiteral("Ctrl+Super+K"));
    EXPECT_EQ(ScrollWheelModeAction().displayName(), "Toggle Scroll Wheel Mode");
    EXPECT_TRUE(ScrollWheelModeAction().showsFeedback());
}

} // namespace

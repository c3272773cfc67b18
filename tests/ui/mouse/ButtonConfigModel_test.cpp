/*
 * Checks the rules for editing one mouse button, using the model alone without widgets. A test
 * builds a model from a slot, a starting config and a gesture, chooses an action by picker tag or
 * applies it whole, and reads the result back from the model's local config. A complete action
 * lands in that config and makes the model savable, while an incomplete one does neither. The
 * modifier hold rules are plain functions over a config and are tested without a model.
 */
#include "ui/mouse/ButtonConfigModel.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

MouseAction modelMedia(MediaControlType type = MediaControlType::mute) {
    return MouseAction{MouseAction::MediaControl{type}};
}
MouseAction modelHold() {
    return MouseAction{MouseAction::ModifierHold{ModifierKey::shift}};
}

TEST(ButtonConfigModel, GestureNamesAndWhatEachButtonOffers) {
    EXPECT_EQ(gestureTypeFromRaw("Double-Click"), GestureType::doubleClick);
    EXPECT_FALSE(gestureTypeFromRaw("double-click")); // exact text only
    EXPECT_FALSE(gestureTypeFromRaw(" Click"));
    // The two tilts offer a click alone. Slot names match by exact case, so "wl" is treated as an
    // ordinary button and gets eight gestures.
    EXPECT_EQ(availableGestures("WL"), std::vector<GestureType>{GestureType::click});
    EXPECT_EQ(availableGestures("WR"), std::vector<GestureType>{GestureType::click});
    EXPECT_EQ(availableGestures("wl").size(), 8u);
    EXPECT_EQ(menuTitle(SwipeTriggerMode::onInterval), "Repeat");
    EXPECT_EQ(shortName(SwipeTriggerMode::onInterval), "Interval");
}

TEST(ButtonConfigModel, IncompleteActionsStoreNothingAndCannotBeSaved) {
    ButtonConfigModel model("S1", {}, GestureType::click);
    struct Case {
        EditingAction action;
        bool savable;
    };
    // One model runs through the cases in order, so the incomplete ones are tried while nothing is
    // stored yet. A script needs both its name and its text, which is why each is left empty once.
    const Case cases[] = {
        {{EditingAction::None{}}, false},
        {{EditingAction::KeyboardShortcut{}}, false},
        {{MouseAction::CustomScript{"Name", ""}}, false},
        {{MouseAction::CustomScript{"", "echo"}}, false},
        {{MouseAction::CustomScript{" ", " "}}, true}, // blanks count as text
        {{MouseAction::OpenApplication{}}, true},      // stored as chosen, even empty
        {{MouseAction::SiriShortcut{}}, true},
    };
    for (const auto& c : cases) {
        model.applyEditingAction(c.action);
        EXPECT_EQ(model.canSave(), c.savable);
        EXPECT_EQ(model.localConfig().clickAction.has_value(), c.savable);
    }
}

TEST(ButtonConfigModel, PickingTheSameKindAgainKeepsWhatWasEntered) {
    ButtonConfigModel model("S1", {}, GestureType::click);
    int drafts = 0;
    // Picking the script kind gives the first notification and applying its text the second. The
    // count is read before the switch to a keyboard shortcut, which would add to it.
    model.onDraftChanged = [&] { ++drafts; };
    model.selectPickerTag(PickerTag::plain(PickerTag::Kind::customScript));
    model.applyEditingAction({MouseAction::CustomScript{"Say", "echo"}});
    model.selectPickerTag(PickerTag::plain(PickerTag::Kind::customScript));
    EXPECT_EQ(model.editingAction(), (EditingAction{MouseAction::CustomScript{"Say", "echo"}}));
    EXPECT_EQ(drafts, 2); // the repeat changed nothing
    // A different kind drops the script and starts from an empty shortcut.
    model.selectPickerTag(PickerTag::plain(PickerTag::Kind::keyboardShortcut));
    EXPECT_EQ(model.editingAction(), (EditingAction{EditingAction::KeyboardShortcut{}}));
}

TEST(ButtonConfigModel, DragTimingDefaultsFollowTheActionAndAreReplacedOnEveryApply) {
    ButtonConfigModel model("S1", {}, GestureType::dragUp);
    model.selectPickerTag(PickerTag::setting(SystemSettingType::missionControl));
    EXPECT_EQ(model.currentSwipeMode(), SwipeTriggerMode::onThreshold);
    // The default timing belongs to the action: Mission Control fires at the threshold, switching
    // tabs repeats.
    model.selectPickerTag(PickerTag::setting(SystemSettingType::nextTab));
    EXPECT_EQ(model.currentSwipeMode(), SwipeTriggerMode::onInterval);
    model.cycleSwipeMode();
    EXPECT_EQ(model.currentSwipeMode(), SwipeTriggerMode::onRelease);
    // Applying the very same action puts the default back over the mode just cycled to, so a mode
    // chosen by hand has to be set after the action.
    model.applyEditingAction(model.editingAction());
    EXPECT_EQ(model.currentSwipeMode(), SwipeTriggerMode::onInterval);

    ButtonConfigModel click("S1", {}, GestureType::click);
    click.setSwipeMode(SwipeTriggerMode::onInterval); // not a drag: nothing
    EXPECT_EQ(click.localConfig(), MouseButtonConfig{});
}

TEST(ButtonConfigModel, ModifierHoldIsExclusiveOnItsButton) {
    // The config holds a click and a hold at once, the state that resolving must end.
    MouseButtonConfig config;
    config.clickAction = modelMedia();
    config.modifierHoldAction = modelHold();
    config.dragUpMode = SwipeTriggerMode::onInterval;
    EXPECT_TRUE(conflictsWithModifierHold(config, GestureType::modifierHold));
    EXPECT_TRUE(conflictsWithModifierHold(config, GestureType::click));
    // Long press has no action in this config, so asking about it finds no conflict and resolving
    // for it returns the config unchanged.
    EXPECT_FALSE(conflictsWithModifierHold(config, GestureType::longPress));
    // The gesture passed in is the one that survives: for the hold the click action goes, for the
    // click the hold goes. The drag timing is left alone.
    const auto hold = resolvingModifierHoldConflict(config, GestureType::modifierHold);
    EXPECT_FALSE(hold.clickAction);
    EXPECT_TRUE(hold.modifierHoldAction);
    EXPECT_EQ(hold.dragUpMode, SwipeTriggerMode::onInterval);
    const auto clickWins = resolvingModifierHoldConflict(config, GestureType::click);
    EXPECT_TRUE(clickWins.clickAction);
    EXPECT_FALSE(clickWins.modifierHoldAction);
    EXPECT_EQ(resolvingModifierHoldConflict(config, GestureType::longPress), config);
}

TEST(ButtonConfigModel, MenusAndTheComposedEditorsExtraRule) {
    ButtonConfigModel hold("S1", {}, GestureType::modifierHold);
    EXPECT_EQ(hold.menuEntries(true).size(), 6u); // none and the five modifiers
    ButtonConfigModel plain("S1", {}, GestureType::click);
    const auto withWheel = plain.menuEntries(true);
    const auto without = plain.menuEntries(false);
    EXPECT_EQ(withWheel.size(), without.size() + 1);
    // The last argument marks the composed editor, where the wheel entry stays out even when the
    // caller asks for it.
    ButtonConfigModel composed("S1", {}, GestureType::click, true);
    EXPECT_EQ(composed.menuEntries(true).size(), without.size());
    // Applying the action directly goes past the menu, so the model has to block the save as well.
    composed.applyEditingAction({MouseAction::ScrollWheelMode{}});
    EXPECT_TRUE(composed.isSaveBlockedInComposedEditor());
    EXPECT_FALSE(composed.canSave());
}

TEST(ButtonConfigModel, AnotherGestureLoadsItsOwnActionAndKeepsEarlierEdits) {
    MouseButtonConfig config;
    config.longPressAction = modelMedia(MediaControlType::next);
    // The constructor takes a gesture this slot does not offer; the selection changes only when
    // normalizing is asked for.
    ButtonConfigModel model("WL", config, GestureType::longPress);
    model.normalizeSelectedGesture(); // a tilt only clicks
    EXPECT_EQ(model.selectedGesture(), GestureType::click);
    ButtonConfigModel side("S1", config, GestureType::click);
    side.applyEditingAction({MouseAction::MediaControl{MediaControlType::mute}});
    // Moving to another gesture loads its stored action into the editor, while the click edited
    // before stays in the local config.
    side.selectGesture(GestureType::longPress);
    EXPECT_EQ(side.editingAction(), EditingAction::from(modelMedia(MediaControlType::next)));
    EXPECT_EQ(side.localConfig().clickAction, modelMedia());
}

} // namespace

/*
 * Picks the record class that decodes an action's JSON by its type, and keeps recent results so
 * that a repeated text needs no second parse. RecentActions searches its slots first, calls
 * ActionFactory on a miss and stores only what decoded, so a malformed text is tried again each
 * time. Its slots change without a lock, so one instance must not be used from several threads at
 * once.
 */
#include "actions/ActionFactory.h"

// Records of the input, application, text, media, keyboard and wheel kinds.
#include "actions/KeyboardShortcutAction.h"
#include "actions/MediaControlAction.h"
#include "actions/ModifierHoldAction.h"
#include "actions/OpenApplicationAction.h"
#include "actions/PastePresetTextAction.h"
#include "actions/ScrollWheelModeAction.h"
#include "actions/SwitchInputSourceAction.h"

// Records of the system-setting, custom-script and Shortcuts kinds.
#include "actions/CustomScriptAction.h"
#include "actions/ShortcutsAction.h"
#include "actions/SystemSettingAction.h"

namespace velmora {

std::shared_ptr<ActionExecutable> ActionFactory::createAction(ActionType type, const QString& json) {
    switch (type) {
    // Input, application, text, media, keyboard and wheel kinds.
    case ActionType::switchInputSource:
        return SwitchInputSourceAction::fromJSONString(json);
    case ActionType::openApplication:
        return OpenApplicationAction::fromJSONString(json);
    case ActionType::pastePresetText:
        return PastePresetTextAction::fromJSONString(json);
    case ActionType::mediaControl:
        return MediaControlAction::fromJSONString(json);
    case ActionType::keyboardShortcut:
        return KeyboardShortcutAction::fromJSONString(json);
    case ActionType::modifierHold:
        return ModifierHoldAction::fromJSONString(json);
    case ActionType::scrollWheelMode:
        return ScrollWheelModeAction::fromJSONString(json);

    // System-setting, custom-script and Shortcuts kinds.
    case ActionType::systemSetting:
        return SystemSettingAction::fromJSONString(json);
    case ActionType::customScript:
        return CustomScriptAction::fromJSONString(json);
    case ActionType::siriShortcut:
        return ShortcutsAction::fromJSONString(json);

    default:
        break;
    }
    return nullptr;
}

std::shared_ptr<ActionExecutable> RecentActions::create(ActionType type, const QString& json) {
    // An unused slot holds the first enum value and a null text, which Qt compares equal to an
    // empty one; the check on the action keeps such a slot from matching.
    for (const Made& made : made_)
        if (made.action && made.type == type && made.json == json) return made.action;
    auto action = ActionFactory::createAction(type, json);
    if (action) {
        made_[next_] = {type, json, action};
        // The slots are overwritten in turn: after slot 7 comes (7 + 1) % 8 = 0, so a ninth new
        // action replaces the first.
        next_ = (next_ + 1) % made_.size();
    }
    return action;
}

} // namespace velmora

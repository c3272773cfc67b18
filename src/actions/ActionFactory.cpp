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

namespace velmora {

std::shared_ptr<ActionExecutable> ActionFactory::createAction(ActionType type, const QString& json) {
    switch (type) {
    // Input, application, text, media, keyboard and wheel kinds.
    case ActionType::switchInputSource: return SwitchInputSourceAction::fromJSONString(json);
    case ActionType::openApplication: return OpenApplicationAction::fromJSONString(json);
    case ActionType::pastePresetText: return PastePresetTextAction::fromJSONString(json);
    case ActionType::mediaControl: return MediaControlAction::fromJSONString(json);
    case ActionType::keyboardShortcut: return KeyboardShortcutAction::fromJSONString(json);
    case ActionType::modifierHold: return ModifierHoldAction::fromJSONString(json);
    case ActionType::scrollWheelMode: return ScrollWheelModeAction::fromJSONString(json);

    // System-setting, custom-script and Shortcuts kinds.

    default:
        break;
    }
    return nullptr;
}

} // namespace velmora

#pragma once

#include "actions/SystemSettingType.h"
#include "platform/DesktopCommands.h"

#include <variant>

namespace velmora {

// What each system action does on a Linux desktop. Key combinations speak the desktop's language
// (Control is the command modifier); the Dock, Exposé, screenshot and appearance features become
// desktop commands; what has no Linux meaning says why.
namespace LinuxSystemSetting {
struct Command {
    DesktopCommand command;
    bool confirmFirst = false; // asks the user before running (Empty Trash)
};
struct Unavailable {
    const char* reason; // English, for the log and the error
};
} // namespace LinuxSystemSetting

using LinuxSystemSettingBehaviour =
    std::variant<SystemSettingBehaviour::KeyShortcut, LinuxSystemSetting::Command,
                 LinuxSystemSetting::Unavailable, SystemSettingBehaviour::AppleScript,
                 SystemSettingBehaviour::NextInputSource, SystemSettingBehaviour::SpaceSwitch,
                 SystemSettingBehaviour::HorizontalScrollStep, SystemSettingBehaviour::TrackpadZoomStep>;

// The one table of the catalogue's Linux meanings, one row per system action.
const LinuxSystemSettingBehaviour& linuxBehaviour(SystemSettingType type);

} // namespace velmora

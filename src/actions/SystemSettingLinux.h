#pragma once

#include "actions/SystemSettingType.h"
#include "platform/DesktopCommands.h"

#include <optional>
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
    const char* reason; // English, for the log and the error; translated where shown
};
} // namespace LinuxSystemSetting

using LinuxSystemSettingBehaviour =
    std::variant<SystemSettingBehaviour::KeyShortcut, LinuxSystemSetting::Command,
                 LinuxSystemSetting::Unavailable, SystemSettingBehaviour::AppleScript,
                 SystemSettingBehaviour::NextInputSource, SystemSettingBehaviour::SpaceSwitch,
                 SystemSettingBehaviour::HorizontalScrollStep, SystemSettingBehaviour::TrackpadZoomStep>;

// The one table of the catalogue's Linux meanings, one row per system action.
const LinuxSystemSettingBehaviour& linuxBehaviour(SystemSettingType type);

// What the action is called where its Linux meaning differs from the catalogue's Mac name (untranslated
// source text, "velmora::SystemSettingType" context), and its symbol; null: the catalogue's own.
struct LinuxSystemSettingPresentation {
    const char* name = nullptr;
    const char* symbol = nullptr;
};
LinuxSystemSettingPresentation linuxPresentation(SystemSettingType type);

// Why this session cannot carry the action out, found without running it: the table says it has no
// Linux meaning, its keys have none (Fn), it is an AppleScript, or the desktop lacks the command.
// Nothing when it may run.
std::optional<QString> unavailableReason(SystemSettingType type, DesktopCommands& desktop);

} // namespace velmora

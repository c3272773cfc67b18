#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Desktop-wide commands that are not key presses: each desktop reaches them through its own
// service (window manager hints, D-Bus, the desktop portal, the freedesktop trash).
enum class DesktopCommand {
    showDesktop,
    overview,           // every window of every application
    applicationWindows, // the frontmost application's windows
    applicationLauncher,
    lockScreen,
    screenshot,
    screenshotToClipboard,
    screenshotSelection,
    screenshotSelectionToClipboard,
    screenshotAndRecording,
    emptyTrash, // callers confirm with the user first
    toggleDarkMode,
    toggleWindowGrouping // a stage-manager-like mode of the window manager
};

struct DesktopCommandResult {
    enum class Status { done, unsupported, failed };
    Status status = Status::unsupported;
    QString reason; // for the user and the log when not done

    static DesktopCommandResult done() { return {Status::done, {}}; }
    static DesktopCommandResult unsupported(QString why) { return {Status::unsupported, std::move(why)}; }
    static DesktopCommandResult failed(QString why) { return {Status::failed, std::move(why)}; }
    bool ok() const { return status == Status::done; }
};

class DesktopCommands {
public:
    virtual ~DesktopCommands() = default;
    // Runs the command and says whether it took effect; never blocks longer than a D-Bus call's
    // time-out.
    virtual DesktopCommandResult run(DesktopCommand command) = 0;
    // Why the command cannot run in this session, found without running it (the settings show such an
    // action disabled); nothing when it may run, and only running it tells whether it worked.
    virtual std::optional<QString> unavailableReason(DesktopCommand command) {
        (void)command;
        return std::nullopt;
    }
};

} // namespace velmora

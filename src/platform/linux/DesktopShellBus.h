#pragma once

#include "platform/DesktopCommands.h"

#include <QDBusConnection>
#include <QStringList>

#include <optional>

namespace velmora {

// The desktop shell's own commands on the session bus: GNOME Shell (org.gnome.Shell) and KDE (KWin's
// shortcuts through kglobalaccel, Plasma's launcher). Each says unsupported when neither offers it.
class DesktopShellBus {
public:
    explicit DesktopShellBus(QDBusConnection sessionBus);

    // Every window of every application.
    DesktopCommandResult overview();
    // The windows of the frontmost application.
    DesktopCommandResult applicationWindows();
    DesktopCommandResult applicationLauncher();
    // KDE only; GNOME has no such command.
    DesktopCommandResult showDesktop();
    // For the four commands above: why neither shell offers it, asked of the bus without running it.
    std::optional<QString> unavailableReason(DesktopCommand command) const;
    // Calls the shells on `sessionBus` from now on.
    void useBus(QDBusConnection sessionBus) { bus_ = std::move(sessionBus); }

private:
    DesktopCommandResult toggleGnomeOverview();
    // Invokes the first of `names` that KWin lists; unsupported when it lists none.
    DesktopCommandResult invokeKWinShortcut(const QStringList& names);
    static DesktopCommandResult noDesktop(const char* what);

    QDBusConnection bus_;
};

} // namespace velmora

/*
 * Tries the desktop's means of window placement in a fixed order and hands back the first that
 * fits, bound to this process's id where the means needs it. A non-empty $SWAYSOCK decides without
 * a question on the bus; the others are known by who owns their service name.
 */
#include "platform/linux/WaylandWindowPlacement.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/GnomeShellWindowPlacement.h"
#include "platform/linux/KWinWindowPlacement.h"
#include "platform/linux/SwayWindowPlacement.h"

#include <QCoreApplication>

namespace velmora {

std::unique_ptr<WindowPlacement> makeWaylandWindowPlacement(const QDBusConnection& sessionBus) {
    const std::int64_t pid = QCoreApplication::applicationPid();
    if (const QString sway = qEnvironmentVariable("SWAYSOCK"); !sway.isEmpty()) {
        logInfo(QStringLiteral("window_placement source=Sway IPC"));
        return std::make_unique<SwayWindowPlacement>(sway, pid);
    }
    if (hasOwner(sessionBus, QStringLiteral("org.kde.KWin"))) {
        auto kwin = std::make_unique<KWinWindowPlacement>(sessionBus, pid);
        // A KWin script that does not work is dropped here, and the search goes on to the GNOME
        // Shell name.
        if (kwin->isWorking()) {
            logInfo(QStringLiteral("window_placement source=KWin script"));
            return kwin;
        }
    }
    if (hasOwner(sessionBus, QLatin1String(GnomeShellWindowPlacement::serviceName))) {
        auto shell = GnomeShellWindowPlacement::make(sessionBus); // says why where it is null
        if (shell) logInfo(QStringLiteral("window_placement source=GNOME Shell extension"));
        // Returned even when null, so the closing "none" line is not logged on top of the reason
        // make() gave.
        return shell;
    }
    logInfo(QStringLiteral("window_placement none: the desktop places the program's windows itself"));
    return nullptr;
}

} // namespace velmora

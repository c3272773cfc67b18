/*
 * Carries out desktop commands by handing each to a part that knows one service: the shell bus,
 * the screenshot portal, the colour scheme, the login session or the trash. A LinuxDesktopSession
 * supplies the connections and environment facts they need, and the constructor passes these on.
 * unavailableReason() and run() switch over the same commands, so a new command needs a case in
 * both. Only showing the desktop has two routes, the X11 hint first and then the shell.
 */
#include "platform/linux/LinuxDesktopCommands.h"

#include "core/AppLog.h"
#include "platform/linux/DesktopSessionLock.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/X11ShowDesktop.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <unistd.h>

namespace velmora {

LinuxDesktopSession LinuxDesktopSession::current(Clipboard* clipboard) {
    LinuxDesktopSession session;
    session.sessionBus = SessionBusKeeper::shared().bus();
    session.systemBus = QDBusConnection::systemBus();
    // Either sign is enough, so a session whose type variable is unset or different still counts
    // as Wayland when a Wayland display is named.
    session.wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland") ||
                      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    session.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    session.pid = quint32(::getpid());
    session.clipboard = clipboard;
    session.findTool = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    return session;
}

// The members are initialised in the order of their declaration, so session_ comes first and the
// others read from it; the parameter is already moved from by then. An empty findTool is replaced
// by one that finds nothing, which spares the colour scheme a call to an empty std::function.
LinuxDesktopCommands::LinuxDesktopCommands(LinuxDesktopSession session)
    : session_(std::move(session)), shell_(session_.sessionBus),
      screenshots_(session_.sessionBus, session_.clipboard),
      colourScheme_(
          session_.sessionBus, session_.currentDesktop, session_.tool,
          session_.findTool ? session_.findTool : [](const QString&) { return QString(); }) {}

// The shell, screenshot and colour scheme parts were each given the connection when constructed,
// so changing session_ alone would leave them on the old one. The system bus is not affected.
void LinuxDesktopCommands::useSessionBus(const QDBusConnection& sessionBus) {
    session_.sessionBus = sessionBus;
    shell_.useBus(sessionBus);
    screenshots_.useBus(sessionBus);
    colourScheme_.useBus(sessionBus);
}

namespace {
// Shared by unavailableReason() and run(), so both give the same wording.
QString noCaptureOptions() {
    return QCoreApplication::translate("velmora::DesktopCommands",
                                       "The desktop portal offers screenshots only, not capture options.");
}
QString noWindowGrouping() {
    return QCoreApplication::translate("velmora::DesktopCommands",
                                       "Linux desktops have no window grouping mode to switch.");
}
} // namespace

// No value means that no obstacle is known beforehand; run() can still fail or report the command
// as unsupported.
std::optional<QString> LinuxDesktopCommands::unavailableReason(DesktopCommand command) {
    switch (command) {
    case DesktopCommand::overview:
    case DesktopCommand::applicationWindows:
    case DesktopCommand::applicationLauncher:
        return shell_.unavailableReason(command);
    case DesktopCommand::showDesktop:
        // X11 window managers take the EWMH hint; a Wayland session needs the shell's command.
        return session_.wayland ? shell_.unavailableReason(command) : std::nullopt;
    case DesktopCommand::screenshot:
    case DesktopCommand::screenshotSelection:
        // The argument tells whether the picture is to go to the clipboard.
        return screenshots_.unavailableReason(false);
    case DesktopCommand::screenshotToClipboard:
    case DesktopCommand::screenshotSelectionToClipboard:
        return screenshots_.unavailableReason(true);
    case DesktopCommand::screenshotAndRecording:
        return noCaptureOptions();
    case DesktopCommand::toggleWindowGrouping:
        return noWindowGrouping();
    case DesktopCommand::toggleDarkMode:
        return colourScheme_.unavailableReason();
    // Nothing is checked beforehand for these two; run() reports what goes wrong.
    case DesktopCommand::lockScreen:
    case DesktopCommand::emptyTrash:
        break;
    }
    return std::nullopt;
}

DesktopCommandResult LinuxDesktopCommands::run(DesktopCommand command) {
    switch (command) {
    case DesktopCommand::showDesktop:
        return showDesktop();
    case DesktopCommand::overview:
        return shell_.overview();
    case DesktopCommand::applicationWindows:
        return shell_.applicationWindows();
    case DesktopCommand::applicationLauncher:
        return shell_.applicationLauncher();
    case DesktopCommand::lockScreen:
        return lockLogindSession(session_.systemBus, session_.pid);
    case DesktopCommand::screenshot:
        // The first argument asks for a selection, the second for the clipboard as the target.
        return screenshots_.take(false, false);
    case DesktopCommand::screenshotToClipboard:
        return screenshots_.take(false, true);
    case DesktopCommand::screenshotSelection:
        return screenshots_.take(true, false);
    case DesktopCommand::screenshotSelectionToClipboard:
        return screenshots_.take(true, true);
    case DesktopCommand::screenshotAndRecording:
        return DesktopCommandResult::unsupported(noCaptureOptions());
    case DesktopCommand::emptyTrash:
        return emptyTrash();
    case DesktopCommand::toggleDarkMode:
        return colourScheme_.toggle();
    case DesktopCommand::toggleWindowGrouping:
        return DesktopCommandResult::unsupported(noWindowGrouping());
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return DesktopCommandResult::unsupported(QStringLiteral("unknown desktop command"));
}

// On X11 the window manager is asked first, and the shell only if that route is unsupported. On
// Wayland the X11 attempt is skipped.
DesktopCommandResult LinuxDesktopCommands::showDesktop() {
    QString x11Reason;
    if (!session_.wayland) {
        const DesktopCommandResult x11 = toggleX11ShowingDesktop(session_.x11Display);
        // Success and real failure both end here: trying the shell after a toggle that worked
        // would toggle the desktop back.
        if (x11.status != DesktopCommandResult::Status::unsupported) return x11;
        x11Reason = x11.reason;
    }
    DesktopCommandResult bus = shell_.showDesktop();
    // When neither route exists, the reason names both, the X11 one first.
    if (bus.status == DesktopCommandResult::Status::unsupported && !x11Reason.isEmpty())
        bus.reason = x11Reason + u' ' + bus.reason;
    return bus;
}

DesktopCommandResult LinuxDesktopCommands::emptyTrash() {
    const FreedesktopTrash::Outcome outcome = session_.trash().empty();
    for (const QString& problem : outcome.problems)
        logError(QStringLiteral("Empty Trash: ") + problem);
    // Problems are logged one by one above, but only the count of failed items decides the result.
    // With 3 failed items the message is given 3 for %n, which also selects the plural form.
    if (outcome.failed == 0) return DesktopCommandResult::done();
    return DesktopCommandResult::failed(QCoreApplication::translate(
        "velmora::DesktopCommands", "%n item(s) could not be deleted from the trash.", nullptr,
        outcome.failed));
}

} // namespace velmora

/*
 * Runs window overview, launcher and show-desktop commands by calling whichever desktop shell owns
 * its name on the session bus. Each command looks for its services in a fixed order, and the first
 * one present decides the result: an error from it is returned, not retried on the next. GNOME's
 * overview is toggled through a property, KWin's commands go through its listed shortcuts, and
 * Plasma's launcher has a method of its own. The availability query repeats the same presence
 * checks without running anything, so the two must be changed together.
 */
#include "platform/linux/DesktopShellBus.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusVariant>

namespace velmora {

namespace {
// Serves as the bus name and also as the interface name, both for ShowApplications and for the
// OverviewActive property.
const QString shellGnomeService = QStringLiteral("org.gnome.Shell");
const QString shellGnomePath = QStringLiteral("/org/gnome/Shell");
const QString shellKGlobalAccelService = QStringLiteral("org.kde.kglobalaccel");
const QString shellKWinComponentPath = QStringLiteral("/component/kwin");
const QString shellKGlobalAccelComponent = QStringLiteral("org.kde.kglobalaccel.Component");
const QString shellPlasmaService = QStringLiteral("org.kde.plasmashell");
const QString shellPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
} // namespace

DesktopShellBus::DesktopShellBus(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {}

DesktopCommandResult DesktopShellBus::noDesktop(const char* what) {
    // `what` is looked up at run time, so it must be a text marked with QT_TRANSLATE_NOOP in this
    // same context, or it stays untranslated.
    return DesktopCommandResult::unsupported(QCoreApplication::translate("velmora::DesktopCommands", what));
}

namespace {
const char* const noOverview = QT_TRANSLATE_NOOP("velmora::DesktopCommands",
                                                 "This desktop offers no window overview to other programs.");
const char* const noApplicationWindows =
    QT_TRANSLATE_NOOP("velmora::DesktopCommands",
                      "This desktop offers no overview of one application's windows to other programs.");
const char* const noLauncher = QT_TRANSLATE_NOOP(
    "velmora::DesktopCommands", "This desktop offers no application launcher to other programs.");
const char* const noShowDesktop = QT_TRANSLATE_NOOP(
    "velmora::DesktopCommands", "This desktop offers no way for other programs to show the desktop.");
} // namespace

// Tests only that a service is running. A command with no reason here can still come back
// unsupported, for example when KWin is present but lists none of the wanted shortcuts.
std::optional<QString> DesktopShellBus::unavailableReason(DesktopCommand command) const {
    const auto present = [this](const QString& service) { return desktopServicePresent(bus_, service); };
    const char* missing = nullptr;
    switch (command) {
    case DesktopCommand::overview:
        if (!present(shellGnomeService) && !present(shellKGlobalAccelService)) missing = noOverview;
        break;
    case DesktopCommand::applicationWindows:
        if (!present(shellKGlobalAccelService)) missing = noApplicationWindows;
        break;
    case DesktopCommand::applicationLauncher:
        if (!present(shellGnomeService) && !present(shellPlasmaService)) missing = noLauncher;
        break;
    case DesktopCommand::showDesktop:
        if (!present(shellKGlobalAccelService)) missing = noShowDesktop;
        break;
    // Commands this class does not handle get no reason, which says nothing about whether they
    // work.
    default:
        break;
    }
    if (!missing) return std::nullopt;
    return QCoreApplication::translate("velmora::DesktopCommands", missing);
}

DesktopCommandResult DesktopShellBus::overview() {
    if (desktopServicePresent(bus_, shellGnomeService)) return toggleGnomeOverview();
    // In order of preference: "ExposeAll" is used only when KWin does not list "Overview".
    if (desktopServicePresent(bus_, shellKGlobalAccelService))
        return invokeKWinShortcut({QStringLiteral("Overview"), QStringLiteral("ExposeAll")});
    return noDesktop(noOverview);
}

DesktopCommandResult DesktopShellBus::applicationWindows() {
    // GNOME Shell is not tried here, so a session with only GNOME gets the noApplicationWindows
    // text.
    if (desktopServicePresent(bus_, shellKGlobalAccelService))
        return invokeKWinShortcut({QStringLiteral("ExposeClass")});
    return noDesktop(noApplicationWindows);
}

DesktopCommandResult DesktopShellBus::applicationLauncher() {
    if (desktopServicePresent(bus_, shellGnomeService)) {
        const QDBusMessage reply = callDesktopService(bus_, shellGnomeService, shellGnomePath,
                                                      shellGnomeService, QStringLiteral("ShowApplications"));
        if (reply.type() == QDBusMessage::ErrorMessage)
            return desktopCallError(reply,
                                    QCoreApplication::translate("velmora::DesktopCommands",
                                                                "GNOME Shell did not show the applications"));
        return DesktopCommandResult::done();
    }
    // Reached only when GNOME Shell has no owner on the bus; a failed ShowApplications call has
    // already returned.
    if (desktopServicePresent(bus_, shellPlasmaService)) {
        const QDBusMessage reply =
            callDesktopService(bus_, shellPlasmaService, QStringLiteral("/PlasmaShell"),
                               QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("activateLauncherMenu"));
        if (reply.type() == QDBusMessage::ErrorMessage)
            return desktopCallError(reply, QCoreApplication::translate("velmora::DesktopCommands",
                                                                       "Plasma did not open its launcher"));
        return DesktopCommandResult::done();
    }
    return noDesktop(noLauncher);
}

DesktopCommandResult DesktopShellBus::showDesktop() {
    if (desktopServicePresent(bus_, shellKGlobalAccelService))
        return invokeKWinShortcut({QStringLiteral("Show Desktop")});
    return noDesktop(noShowDesktop);
}

// GNOME's overview is a boolean property, so toggling takes a read and then a write of the
// opposite value. The two calls are separate: if the user opens or closes the overview in between,
// the write sets the state it already has.
DesktopCommandResult DesktopShellBus::toggleGnomeOverview() {
    const QString what = QCoreApplication::translate("velmora::DesktopCommands", "GNOME Shell's overview");
    const QDBusMessage current =
        callDesktopService(bus_, shellGnomeService, shellGnomePath, shellPropertiesInterface,
                           QStringLiteral("Get"), {shellGnomeService, QStringLiteral("OverviewActive")});
    if (current.type() == QDBusMessage::ErrorMessage) return desktopCallError(current, what);
    // Properties.Get wraps its answer in a variant, so two checks are needed: the reply must hold
    // a variant, and that variant a boolean. If either fails, `overview` is empty and nothing is
    // written, since the opposite of an unknown state cannot be chosen.
    const auto wrapped = checkedDBusReply(current, "v", what);
    const auto overview = wrapped ? checkedDBusValue(*wrapped, "b", what) : std::nullopt;
    if (!overview)
        return DesktopCommandResult::unsupported(QCoreApplication::translate(
            "velmora::DesktopCommands", "GNOME Shell does not say whether its overview is open."));
    const bool active = overview->toBool();
    // Properties.Set expects a variant as its third argument; a bare bool would be sent with the
    // wrong signature, hence the QDBusVariant. With the overview open, `active` is true and false
    // is written, which closes it.
    const QDBusMessage set = callDesktopService(
        bus_, shellGnomeService, shellGnomePath, shellPropertiesInterface, QStringLiteral("Set"),
        {shellGnomeService, QStringLiteral("OverviewActive"), QVariant::fromValue(QDBusVariant(!active))});
    if (set.type() == QDBusMessage::ErrorMessage) return desktopCallError(set, what);
    return DesktopCommandResult::done();
}

// `names` must not be empty: the closing message takes its first entry.
DesktopCommandResult DesktopShellBus::invokeKWinShortcut(const QStringList& names) {
    const QString what = QCoreApplication::translate("velmora::DesktopCommands", "KWin's shortcuts");
    // An unknown name is ignored without an error, so only names KWin lists are invoked.
    const QDBusMessage listed =
        callDesktopService(bus_, shellKGlobalAccelService, shellKWinComponentPath, shellKGlobalAccelComponent,
                           QStringLiteral("shortcutNames"));
    if (listed.type() == QDBusMessage::ErrorMessage) return desktopCallError(listed, what);
    // A reply of another type becomes an empty list, so no name matches and the result is
    // unsupported.
    const QStringList known = checkedDBusReply(listed, "as", QStringLiteral("KWin shortcutNames"))
                                  .value_or(QVariant())
                                  .toStringList();
    for (const QString& name : names) {
        // With {"Overview", "ExposeAll"} and a KWin that lists only "ExposeAll", the first name is
        // skipped and the second invoked.
        if (!known.contains(name)) continue;
        const QDBusMessage reply =
            callDesktopService(bus_, shellKGlobalAccelService, shellKWinComponentPath,
                               shellKGlobalAccelComponent, QStringLiteral("invokeShortcut"), {name});
        if (reply.type() == QDBusMessage::ErrorMessage) return desktopCallError(reply, what);
        // Stops after one invocation; going on would trigger the next listed name as well.
        return DesktopCommandResult::done();
    }
    // Names the preferred shortcut only, even when several were tried.
    return DesktopCommandResult::unsupported(
        QCoreApplication::translate("velmora::DesktopCommands", "KWin offers no \"%1\" command.")
            .arg(names.front()));
}

} // namespace velmora

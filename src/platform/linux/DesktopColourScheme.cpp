/*
 * Finds out whether the desktop is in dark mode and switches it to the other mode. Reading asks
 * the settings portal first and falls back to gsettings on GNOME; writing runs gsettings on GNOME
 * or plasma-apply-colorscheme on KDE. toggle() needs both halves: without a tool or a readable
 * state it changes nothing and reports "unsupported". Running and finding tools are functions
 * passed in by the caller.
 */
#include "platform/linux/DesktopColourScheme.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

namespace velmora {

namespace {
const QString colourSchemeGnomeSchema = QStringLiteral("org.gnome.desktop.interface");
const QString colourSchemeKey = QStringLiteral("color-scheme");

} // namespace

DesktopTool processDesktopTool(int timeoutMs) {
    return [timeoutMs](const QString& program, const QStringList& arguments,
                       QString* why) -> std::optional<QByteArray> {
        QProcess process;
        process.start(program, arguments);
        // Also false when the program could not be started. The reason is read before kill(),
        // which can replace the error text.
        if (!process.waitForFinished(timeoutMs)) {
            if (why) *why = program + QStringLiteral(": ") + process.errorString();
            process.kill();
            // Gives the killed process up to a second to end before its QProcess is destroyed.
            process.waitForFinished(1000);
            return std::nullopt;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            if (why)
                *why = program + QStringLiteral(": ") +
                       QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            return std::nullopt;
        }
        return process.readAllStandardOutput();
    };
}

// Upper-casing makes the desktop names independent of their spelling: "ubuntu:GNOME" becomes
// "UBUNTU" and "GNOME". isDesktop() compares exactly, so it has to be asked in upper case.
DesktopColourScheme::DesktopColourScheme(QDBusConnection sessionBus, QString currentDesktop, DesktopTool tool,
                                         DesktopToolFinder find)
    : bus_(std::move(sessionBus)), desktops_(currentDesktop.toUpper().split(u':', Qt::SkipEmptyParts)),
      tool_(std::move(tool)), find_(std::move(find)) {}

bool DesktopColourScheme::isDesktop(const QString& name) const {
    return desktops_.contains(name);
}

std::optional<bool> DesktopColourScheme::portalPrefersDark() {
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    if (!desktopServicePresent(bus_, service)) return std::nullopt;
    const QVariantList arguments{QStringLiteral("org.freedesktop.appearance"), colourSchemeKey};
    // "Read" is the fallback for a portal that does not answer "ReadOne". It may wrap the value in
    // one more variant, which checkedDBusValue() removes.
    for (const QString& method : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
        const QDBusMessage reply =
            callDesktopService(bus_, service, QStringLiteral("/org/freedesktop/portal/desktop"),
                               QStringLiteral("org.freedesktop.portal.Settings"), method, arguments);
        const QString what = QStringLiteral("colour scheme (settings portal)");
        const auto answer = checkedDBusReply(reply, "v", what);
        if (!answer) continue;
        const auto scheme = checkedDBusValue(*answer, "u", what);
        // The portal did answer here, only with another type, so the second method is not tried.
        if (!scheme) return std::nullopt;
        return scheme->toUInt() == 1; // 1 dark, 2 light, 0 no preference
    }
    return std::nullopt;
}

std::optional<bool> DesktopColourScheme::prefersDark() {
    // Tests whether there is an answer, not whether it is true: a portal that says 0 or 2 yields
    // false, and gsettings is not asked.
    if (const auto portal = portalPrefersDark()) return portal;
    const QString gsettings = find_(QStringLiteral("gsettings"));
    if (!isDesktop(QStringLiteral("GNOME")) || gsettings.isEmpty()) return std::nullopt;
    const auto value =
        tool_(gsettings, {QStringLiteral("get"), colourSchemeGnomeSchema, colourSchemeKey}, nullptr);
    if (!value) return std::nullopt;
    // gsettings prints a string in single quotes with a line break after it, hence the trimming
    // and the quotes in the comparison.
    return value->trimmed() == "'prefer-dark'";
}

std::optional<QString> DesktopColourScheme::unavailableReason() const {
    const bool gnome = isDesktop(QStringLiteral("GNOME")) && !find_(QStringLiteral("gsettings")).isEmpty();
    const bool plasma =
        isDesktop(QStringLiteral("KDE")) && !find_(QStringLiteral("plasma-apply-colorscheme")).isEmpty();
    if (gnome || plasma) return std::nullopt;
    return QCoreApplication::translate("velmora::DesktopCommands",
                                       "This desktop has no colour scheme setting this program can change.");
}

DesktopCommandResult DesktopColourScheme::toggle() {
    const QString gsettings =
        isDesktop(QStringLiteral("GNOME")) ? find_(QStringLiteral("gsettings")) : QString();
    const QString plasma =
        isDesktop(QStringLiteral("KDE")) ? find_(QStringLiteral("plasma-apply-colorscheme")) : QString();
    // The reason is dereferenced unchecked, so unavailableReason() must keep testing the same
    // desktops and tools as the two lookups above.
    if (gsettings.isEmpty() && plasma.isEmpty())
        return DesktopCommandResult::unsupported(*unavailableReason());
    const auto dark = prefersDark();
    if (!dark)
        return DesktopCommandResult::unsupported(QCoreApplication::translate(
            "velmora::DesktopCommands", "The desktop does not say whether it is in dark mode."));
    QString why;
    // `*dark` is the present state, so the opposite is written: dark gives "default" or
    // BreezeLight, otherwise "prefer-dark" or BreezeDark. When both tools were found, gsettings is
    // used. Success means the tool returned a value, even an empty one, as a setter may print
    // nothing.
    const bool written =
        gsettings.isEmpty()
            ? tool_(plasma, {*dark ? QStringLiteral("BreezeLight") : QStringLiteral("BreezeDark")}, &why)
                  .has_value()
            : tool_(gsettings,
                    {QStringLiteral("set"), colourSchemeGnomeSchema, colourSchemeKey,
                     *dark ? QStringLiteral("default") : QStringLiteral("prefer-dark")},
                    &why)
                  .has_value();
    if (!written)
        return DesktopCommandResult::failed(
            QCoreApplication::translate("velmora::DesktopCommands", "The colour scheme was not changed: %1")
                .arg(why));
    return DesktopCommandResult::done();
}

} // namespace velmora

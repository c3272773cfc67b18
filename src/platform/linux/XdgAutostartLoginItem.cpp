/*
 * Turns launch at login on and off by writing or removing one desktop entry, and tells its state
 * by reading that entry back. All three operations find the file through entryPath(), which works
 * the folder out again on every call. Asking for the state can also write: isEnabled() calls
 * enable() when the entry lacks the login argument. enable() and disable() report failure by
 * throwing LoginItemError, which isEnabled() catches for its own rewrite.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "core_kit/AtomicFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace velmora {

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartDirectory, QString executable)
    : autostartDirectory_(std::move(autostartDirectory)), executable_(std::move(executable)) {}

QString XdgAutostartLoginItem::autostartDirectory() const {
    if (!autostartDirectory_.isEmpty()) return autostartDirectory_;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG base directory rules have a relative path ignored, so it falls back just as an unset
    // variable does.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString XdgAutostartLoginItem::executable() const {
    return executable_.isEmpty() ? QCoreApplication::applicationFilePath() : executable_;
}

QString XdgAutostartLoginItem::entryPath() const {
    return autostartDirectory() + QLatin1Char('/') + QLatin1String(fileName);
}

// Quoted as one argument; then backslashes doubled once more for the file's own string escapes,
// and '%' doubled so it is never read as a field code.
QString XdgAutostartLoginItem::execLine(const QString& executable) {
    QString quoted;
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // Must follow the escaping above, whose backslashes need doubling too: /opt/a$b%c is first
    // quoted as "/opt/a\$b%c", then becomes "/opt/a\\$b%c" here and "/opt/a\\$b%%c" below. A
    // backslash in the path itself ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

bool XdgAutostartLoginItem::isEnabled() {
    // Only a regular file of sane size counts: a FIFO or a device at that path must not stall the caller.
    const StartupFile file = StartupFile::read(entryPath(), 64 * 1024);
    if (file.status != StartupFile::Status::read) return false;
    bool startsQuietly = false;
    for (const QByteArray& raw : file.bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        // Either line switches the entry off whatever else it holds. Returning at once also keeps
        // the rewrite below from turning it back on.
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false") return false;
        if (line.startsWith("Exec=") && line.endsWith(QByteArray(" ") + launchArgument)) startsQuietly = true;
    }
    // An entry written without the login argument opened the settings window at every login.
    if (!startsQuietly) {
        try {
            enable();
        } catch (const LoginItemError& error) {
            // Only logged: the entry was found and not switched off, so the answer stays true.
            qWarning("Cannot rewrite the autostart entry: %s", qPrintable(error.localizedDescription()));
        }
    }
    return true;
}

void XdgAutostartLoginItem::enable() {
    const QString program = executable();
    // execLine() leaves line breaks alone, and one in the path would end the Exec line early and
    // make the rest a line of its own.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        throw LoginItemError(QStringLiteral("The program path cannot be written to an autostart entry."));
    if (!QDir().mkpath(autostartDirectory()))
        throw LoginItemError(QStringLiteral("Cannot create the folder %1.").arg(autostartDirectory()));
    QByteArray entry;
    QTextStream out(&entry);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Velmora\n"
        << "Exec=" << execLine(program) << ' ' << launchArgument << "\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text; entry is complete only after this.
    out.flush();
    if (const auto failure = writeFileAtomically(entryPath(), entry)) {
        logError(QStringLiteral("[LoginItem] cannot write %1: %2").arg(entryPath(), failure->detail));
        throw LoginItemError(QCoreApplication::translate("velmora::XdgAutostartLoginItem",
                                                         "The autostart entry could not be written: %1.")
                                 .arg(fileWriteCause(*failure)));
    }
}

void XdgAutostartLoginItem::disable() {
    QFile file(entryPath());
    // An entry that is already gone counts as disabled, so a second call does not throw.
    if (file.exists() && !file.remove())
        throw LoginItemError(QStringLiteral("Cannot remove %1: %2").arg(entryPath(), file.errorString()));
}

} // namespace velmora

/*
 * Locks a login session through logind in two blocking calls: the first asks which session the
 * process belongs to, the second locks it. A failed lookup is not fatal, because the path then
 * stays at "auto"; only a missing logind or an error from the lock call ends in something other
 * than done.
 */
#include "platform/linux/DesktopSessionLock.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusObjectPath>

namespace velmora {

DesktopCommandResult lockLogindSession(const QDBusConnection& systemBus, quint32 pid) {
    const QString login1 = QStringLiteral("org.freedesktop.login1");
    if (!desktopServicePresent(systemBus, login1))
        return DesktopCommandResult::unsupported(QCoreApplication::translate(
            "velmora::DesktopCommands", "There is no login manager (logind) to lock the session."));
    QString session = QStringLiteral("/org/freedesktop/login1/session/auto");
    // A program started outside the session (a user service) has none of its own: "auto" finds the
    // caller's graphical session.
    const QDBusMessage found = callDesktopService(
        systemBus, login1, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSessionByPID"), {pid});
    // The pid is passed as quint32 because the method takes an unsigned 32-bit number. Without a
    // usable object path, `session` keeps its default.
    if (const auto path = checkedDBusReply(found, "o", QStringLiteral("logind GetSessionByPID")))
        session = path->value<QDBusObjectPath>().path();
    const QDBusMessage locked = callDesktopService(
        systemBus, login1, session, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"));
    if (locked.type() == QDBusMessage::ErrorMessage)
        return desktopCallError(locked, QCoreApplication::translate("velmora::DesktopCommands",
                                                                    "logind did not lock the session"));
    // Done means logind accepted the call; the session's own screen locker acts on it afterwards.
    return DesktopCommandResult::done();
}

} // namespace velmora

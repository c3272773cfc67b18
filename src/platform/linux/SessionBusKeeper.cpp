/*
 * Replaces the session bus connection after it is lost. watch() subscribes to the closing notice;
 * connectionClosed() starts a single-shot timer, and connectAgain() either restarts it with a
 * longer delay or installs the new connection and emits returned(). Users should call bus() again
 * then, because a connection they kept stays closed.
 */
#include "platform/linux/SessionBusKeeper.h"

#include "core/AppLog.h"
#include "platform/linux/GioSessionBus.h"

#include <QDBusMessage>

#include <algorithm>
#include <utility>

namespace velmora {

void keepDBusRuleChecksFromEndingTheProgram() {
    // A variable set to an empty string is treated as unset.
    if (qEnvironmentVariableIsEmpty("DBUS_FATAL_WARNINGS")) qputenv("DBUS_FATAL_WARNINGS", "0");
}

namespace {
constexpr int firstRetryMs = 500;
constexpr int longestRetryMs = 8000;
const QString localPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString localInterface = QStringLiteral("org.freedesktop.DBus.Local");
} // namespace

SessionBusKeeper& SessionBusKeeper::shared() {
    static SessionBusKeeper keeper;
    return keeper;
}

QDBusConnection SessionBusKeeper::bus() const {
    return name_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name_);
}

void SessionBusKeeper::watch() {
    // Later calls return here, so the timer and the closing notice are not connected twice.
    if (std::exchange(watching_, true)) return;
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &SessionBusKeeper::connectAgain);
    QDBusConnection current = bus();
    if (current.isConnected()) hear(current);
}

// The library's own closing notice of the connection, delivered as a signal from the local path.
void SessionBusKeeper::hear(QDBusConnection bus) {
    bus.connect(QString(), localPath, localInterface, QStringLiteral("Disconnected"), this,
                SLOT(connectionClosed(QDBusMessage)));
}

void SessionBusKeeper::connectionClosed(const QDBusMessage&) {
    // A retry already pending keeps its delay and attempt count.
    if (retry_.isActive()) return;
    logWarning(QStringLiteral("Session bus: the connection was lost; mappings keep running, while the tray "
                              "item, the portal's hot keys, notifications, the keyring, the input sources, "
                              "accessibility reads, the Wayland frontmost-application source and the desktop "
                              "commands wait for the bus to come back"));
    attempt_ = 0;
    retry_.start(firstRetryMs);
}

void SessionBusKeeper::connectAgain() {
    // Qt hands back an existing connection when its name is reused, so each attempt takes a new
    // name.
    const QString name = QStringLiteral("velmora_session_bus_%1").arg(++generation_);
    QDBusConnection again = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    if (!again.isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        ++attempt_;
        // The delays run 500, 1000, 2000, 4000, then 8000 ms from there on. Capping the shift at 4
        // keeps it from overflowing however long the bus is away.
        retry_.start(std::min(longestRetryMs, firstRetryMs << std::min(attempt_, 4)));
        return;
    }
    // Only the keeper's own earlier connection is dropped; Qt's default one is left alone.
    if (!name_.isEmpty()) QDBusConnection::disconnectFromBus(name_);
    // Must be set before returned() is emitted, so that listeners calling bus() get the new
    // connection.
    name_ = name;
    // The subscription belongs to one connection, so it is made anew for each, or the next loss
    // would go unnoticed.
    hear(again);
    // GIO's shared connection, where a library made one, is made again by its next user: it must not
    // end the program either when this bus goes.
    keepGioSessionBusFromEndingTheProgram(GioSessionBusUse::ifAlreadyUsed);
    logInfo(QStringLiteral("Session bus: connected again as %1").arg(again.baseService()));
    emit returned();
}

} // namespace velmora

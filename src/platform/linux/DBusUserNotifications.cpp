/*
 * Asks the desktop's notification service whether it answers and posts notices to it, in
 * coroutines that suspend instead of blocking while a reply travels. Both operations take the same
 * path: choose the bus, give up with a reason when it is not connected, send the call, await
 * replyOf(), and turn an error reply into a failed result.
 */
#include "platform/linux/DBusUserNotifications.h"

#include "platform/linux/SessionBusKeeper.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>
#include <qcoro/qcorosignal.h>

namespace velmora {

namespace {
QDBusMessage notificationsCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

// A call's reply, awaited on its watcher: QCoro's own D-Bus awaiter is a library the program would load
// at every start for these two calls.
QCoro::Task<QDBusMessage> replyOf(QDBusPendingCall call) {
    // Lives in the coroutine's frame, so it outlasts the suspension.
    QDBusPendingCallWatcher watcher(call);
    // A call that has already finished is read at once, without waiting for its signal.
    if (!watcher.isFinished()) co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    co_return watcher.reply();
}

QString noBus(const QDBusConnection& bus) {
    return QStringLiteral("no session D-Bus: ") + bus.lastError().message();
}
} // namespace

DBusUserNotifications::DBusUserNotifications(std::optional<QDBusConnection> bus, QString appName)
    : bus_(std::move(bus)), appName_(std::move(appName)) {}

QDBusConnection DBusUserNotifications::bus() const {
    // Asked for at each operation, so without a fixed bus a later notice can use a newer
    // connection than an earlier one.
    return bus_ ? *bus_ : SessionBusKeeper::shared().bus();
}

QCoro::Task<UserNotificationResult> DBusUserNotifications::requestAuthorization() {
    const QDBusConnection bus = this->bus();
    if (!bus.isConnected()) co_return UserNotificationResult{false, noBus(bus)};
    const QDBusMessage reply =
        co_await replyOf(bus.asyncCall(notificationsCall(QStringLiteral("GetServerInformation"))));
    // Only whether the service answers matters; the server's details in the reply are not read.
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return UserNotificationResult{false,
                                         QStringLiteral("no notification service: ") + reply.errorMessage()};
    co_return UserNotificationResult{true, {}};
}

QCoro::Task<UserNotificationResult> DBusUserNotifications::post(UserNotificationRequest request) {
    const QDBusConnection bus = this->bus();
    if (!bus.isConnected()) co_return UserNotificationResult{false, noBus(bus)};
    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    // The explicit uint and int matter, since they decide the D-Bus types sent. Zero replaces no
    // earlier notice, and -1 leaves the display time to the service.
    call << appName_ << uint(0) << QString() << request.title << request.body << QStringList()
         << QVariantMap() << int(-1);
    const QDBusMessage reply = co_await replyOf(bus.asyncCall(call));
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return UserNotificationResult{false, reply.errorMessage()};
    // The id in the reply is dropped, so a posted notice cannot be replaced or closed from here.
    co_return UserNotificationResult{true, {}};
}

} // namespace velmora

/*
 * Turns logind's sleep signal into willSleep() and didWake(). The constructor subscribes once; if
 * that fails it records a reason, and that text alone decides what isSupported() answers.
 */
#include "platform/linux/LogindSystemSleep.h"

#include "platform/linux/DBusCall.h"

#include <QDBusError>

namespace velmora {

namespace {
const QString login1 = QStringLiteral("org.freedesktop.login1");
} // namespace

LogindSystemSleep::LogindSystemSleep(QDBusConnection bus, QObject* parent) : SystemSleep(parent), bus_(bus) {
    if (!bus.isConnected()) {
        unsupportedReason_ = QStringLiteral("no system D-Bus: ") + bus.lastError().message();
    } else if (!bus.connect(login1, QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(QDBusMessage)))) {
        // The failed subscription is not tried again, so this reason stays for the object's life.
        unsupportedReason_ =
            QStringLiteral("cannot watch logind's PrepareForSleep: ") + bus.lastError().message();
    }
}

bool LogindSystemSleep::isSupported(QString* reason) const {
    if (reason) *reason = unsupportedReason_;
    // An empty reason is the sign of success, so each failure path must leave some text.
    return unsupportedReason_.isEmpty();
}

void LogindSystemSleep::prepareForSleep(const QDBusMessage& message) {
    const QString what = QStringLiteral("logind PrepareForSleep");
    // Matched to logind's owner already; asked again here, as sleep is rare.
    if (!checkedDBusSender(message, dbusOwnerOf(bus_, login1), what)) return;
    // Requires exactly one boolean; a message of another shape emits neither signal.
    const auto arguments = checkedDBusArguments(message, "b", what);
    if (!arguments) return;
    if (arguments->at(0).toBool())
        emit willSleep();
    else
        emit didWake();
}

} // namespace velmora

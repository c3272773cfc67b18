#include "platform/linux/LogindSystemSleep.h"

#include <QDBusError>

namespace velmora {

LogindSystemSleep::LogindSystemSleep(QDBusConnection bus, QObject* parent) : SystemSleep(parent) {
    if (!bus.isConnected()) {
        unsupportedReason_ = QStringLiteral("no system D-Bus: ") + bus.lastError().message();
    } else if (!bus.connect(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)))) {
        unsupportedReason_ =
            QStringLiteral("cannot watch logind's PrepareForSleep: ") + bus.lastError().message();
    }
}

bool LogindSystemSleep::isSupported(QString* reason) const {
    if (reason) *reason = unsupportedReason_;
    return unsupportedReason_.isEmpty();
}

void LogindSystemSleep::prepareForSleep(bool start) {
    if (start)
        emit willSleep();
    else
        emit didWake();
}

} // namespace velmora

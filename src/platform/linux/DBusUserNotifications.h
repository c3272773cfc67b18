#pragma once

#include "platform/UserNotifications.h"

#include <QDBusConnection>

namespace velmora {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the session
// bus. Authorization is granted when the service answers.
class DBusUserNotifications final : public UserNotifications {
public:
    explicit DBusUserNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                   QString appName = QStringLiteral("Velmora"));

    QCoro::Task<UserNotificationResult> requestAuthorization() override;
    QCoro::Task<UserNotificationResult> post(UserNotificationRequest request) override;

private:
    QDBusConnection bus_;
    QString appName_;
};

} // namespace velmora

#pragma once

#include "platform/UserNotifications.h"

#include <QDBusConnection>

#include <optional>

namespace velmora {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the session
// bus. Authorization is granted when the service answers.
class DBusUserNotifications final : public UserNotifications {
public:
    // Without a bus: the session bus the program holds now (it comes back after the bus went away).
    explicit DBusUserNotifications(std::optional<QDBusConnection> bus = std::nullopt,
                                   QString appName = QStringLiteral("Velmora"));

    QCoro::Task<UserNotificationResult> requestAuthorization() override;
    QCoro::Task<UserNotificationResult> post(UserNotificationRequest request) override;

private:
    QDBusConnection bus() const;

    std::optional<QDBusConnection> bus_;
    QString appName_;
};

} // namespace velmora

#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace velmora {

struct UserNotificationRequest {
    QString title;
    QString body;
};

struct UserNotificationResult {
    bool ok = false;
    QString error; // why it failed; empty on success
};

// Notices shown to the user by the desktop.
class UserNotifications {
public:
    virtual ~UserNotifications() = default;
    // Whether the program may show notices; fails when no notification service is there.
    virtual QCoro::Task<UserNotificationResult> requestAuthorization() = 0;
    virtual QCoro::Task<UserNotificationResult> post(UserNotificationRequest request) = 0;
};

} // namespace velmora

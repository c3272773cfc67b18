#pragma once

#include "platform/UserNotifications.h"

#include <vector>

namespace velmora {

// Scriptable notices: authorization can be refused; posted notices are recorded.
class SimUserNotifications final : public UserNotifications {
public:
    QCoro::Task<UserNotificationResult> requestAuthorization() override;
    QCoro::Task<UserNotificationResult> post(UserNotificationRequest request) override;

    bool authorized = true;
    int authorizationRequests = 0;
    std::vector<UserNotificationRequest> posted;
};

} // namespace velmora

/*
 * Answers authorization and post requests from one flag, as coroutines that finish without
 * awaiting anything.
 */
#include "platform/sim/SimUserNotifications.h"

namespace velmora {

QCoro::Task<UserNotificationResult> SimUserNotifications::requestAuthorization() {
    ++authorizationRequests;
    if (!authorized) co_return UserNotificationResult{false, QStringLiteral("notices refused (simulated)")};
    co_return UserNotificationResult{true, {}};
}

QCoro::Task<UserNotificationResult> SimUserNotifications::post(UserNotificationRequest request) {
    // Checked again for each post, so refusing later stops notices even after an authorization
    // succeeded.
    if (!authorized) co_return UserNotificationResult{false, QStringLiteral("notices refused (simulated)")};
    posted.push_back(std::move(request));
    co_return UserNotificationResult{true, {}};
}

} // namespace velmora

#pragma once

#include "hidpp/HIDPPUSBTypes.h"

#include <cstdint>
#include <optional>

namespace velmora {

// Where a receiver-attached mouse stands on its way to a live HID++ slot: its slot and endpoint, its
// online monitor and the retries of both. Times are monotonic seconds.
struct ReceiverReadinessState {
    std::optional<std::uint8_t> receiverIndex;
    std::optional<LogitechUSBEndpoint> endpoint;
    std::optional<std::uint64_t> onlineMonitorGeneration;
    int onlineMonitorFailureCount = 0;
    std::optional<double> nextOnlineMonitorRetryAt;
    bool onlineMonitorSetupInFlight = false;
    bool profileResolvedByHIDPP1 = false;
    int identityAttempts = 0;
    double nextIdentityRetryAt = 0;
    // The device has no receiver's USB device to probe through yet: said once, not retried.
    bool identitySkipLogged = false;

    // Back to: slot kept, nothing running, identity due at `now`.
    void reset(double now);
};

// What wake recovery keeps of a device's readiness: the slot it knew, never the endpoint (the
// sessions of before the sleep are gone), and when the identity is probed again.
struct ReceiverWakeRecoveryDecision {
    std::optional<std::uint8_t> receiverIndex;
    std::optional<LogitechUSBEndpoint> endpoint;
    double nextIdentityRetryAt = 0;
    bool operator==(const ReceiverWakeRecoveryDecision&) const = default;

    // A known slot is probed at once; an unknown one a second later, when the receiver has settled.
    static ReceiverWakeRecoveryDecision decide(const ReceiverReadinessState& state, double now);
    // Writes the decision into `state` with nothing running and no attempts counted.
    void apply(ReceiverReadinessState& state) const;
};

} // namespace velmora

/*
 * Returns a receiver-attached device to the start of its readiness sequence, either in place or
 * through a wake decision that is first computed from the state and then applied to it. Both
 * routes share one helper that clears the running parts.
 */
#include "devices/ReceiverReadinessState.h"

namespace velmora {

namespace {
constexpr double readinessUnknownSlotWakeDelay = 1.0;

// Leaves the slot and the next identity retry time alone, so each caller sets what it needs.
void readinessStopEverything(ReceiverReadinessState& state) {
    state.endpoint.reset();
    state.onlineMonitorGeneration.reset();
    state.onlineMonitorFailureCount = 0;
    state.nextOnlineMonitorRetryAt.reset();
    state.onlineMonitorSetupInFlight = false;
    state.identityAttempts = 0;
}
} // namespace

void ReceiverReadinessState::reset(double now) {
    readinessStopEverything(*this);
    nextIdentityRetryAt = now;
}

ReceiverWakeRecoveryDecision ReceiverWakeRecoveryDecision::decide(const ReceiverReadinessState& state,
                                                                  double now) {
    // At now = 50, a known slot is due at 50 and an unknown one at 51.
    if (state.receiverIndex) return {state.receiverIndex, std::nullopt, now};
    return {std::nullopt, std::nullopt, now + readinessUnknownSlotWakeDelay};
}

void ReceiverWakeRecoveryDecision::apply(ReceiverReadinessState& state) const {
    readinessStopEverything(state);
    state.receiverIndex = receiverIndex;
    state.endpoint = endpoint;
    state.nextIdentityRetryAt = nextIdentityRetryAt;
}

} // namespace velmora

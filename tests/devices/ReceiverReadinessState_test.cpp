/*
 * Checks what a receiver's readiness state keeps and drops when it is reset or recovers from
 * sleep. Both tests start from a state with its fields filled, so a field that was not cleared
 * shows up. Recovery takes two steps: decide() works out the slot, endpoint and next retry time,
 * and apply() writes them into the state.
 */
#include "devices/ReceiverReadinessState.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A device in the middle of everything: bound, monitored, with retries and attempts counted.
ReceiverReadinessState readinessBusy(std::optional<std::uint8_t> slot) {
    ReceiverReadinessState state;
    state.receiverIndex = slot;
    // The endpoint needs a slot number even when the slot is unknown, so it falls back to 1 while
    // receiverIndex stays empty.
    state.endpoint = LogitechUSBEndpoint{77, QStringLiteral("DevSrvsID:4101"), slot.value_or(1)};
    state.onlineMonitorGeneration = 4;
    state.onlineMonitorFailureCount = 2;
    state.nextOnlineMonitorRetryAt = 12.0;
    state.onlineMonitorSetupInFlight = true;
    state.profileResolvedByHIDPP1 = true;
    state.identityAttempts = 7;
    state.nextIdentityRetryAt = 40.0;
    return state;
}

// Leaves out receiverIndex and nextIdentityRetryAt, whose right values differ from case to case;
// the callers check those two themselves.
void expectNothingRunning(const ReceiverReadinessState& state, const char* name) {
    EXPECT_FALSE(state.endpoint) << name;
    EXPECT_FALSE(state.onlineMonitorGeneration) << name;
    EXPECT_EQ(state.onlineMonitorFailureCount, 0) << name;
    EXPECT_FALSE(state.nextOnlineMonitorRetryAt) << name;
    EXPECT_FALSE(state.onlineMonitorSetupInFlight) << name;
    EXPECT_EQ(state.identityAttempts, 0) << name;
    EXPECT_TRUE(state.profileResolvedByHIDPP1) << name << ": what HID++ 1.0 told stays known";
}

} // namespace

TEST(ReceiverWakeRecoveryDecision, AKnownSlotIsProbedAtOnceAnUnknownOneASecondLater) {
    struct Case {
        const char* name;
        std::optional<std::uint8_t> slot;
        ReceiverWakeRecoveryDecision expected;
    };
    const double now = 100.0;
    // With now at 100.0, slot 2 is due at 100.0 and the unknown slot at 101.0.
    for (const Case& c : {Case{"slot known", 2, {2, std::nullopt, 100.0}},
                          Case{"slot unknown", std::nullopt, {std::nullopt, std::nullopt, 101.0}}}) {
        ReceiverReadinessState state = readinessBusy(c.slot);
        const auto decision = ReceiverWakeRecoveryDecision::decide(state, now);
        EXPECT_EQ(decision, c.expected) << c.name << ": the endpoint of before the sleep is never kept";
        decision.apply(state);
        expectNothingRunning(state, c.name);
        EXPECT_EQ(state.receiverIndex, c.slot) << c.name;
        EXPECT_EQ(state.nextIdentityRetryAt, c.expected.nextIdentityRetryAt) << c.name;
    }
    EXPECT_EQ((ReceiverWakeRecoveryDecision{1, std::nullopt, 5.0}),
              (ReceiverWakeRecoveryDecision{1, std::nullopt, 5.0}));
    EXPECT_NE((ReceiverWakeRecoveryDecision{1, std::nullopt, 5.0}),
              (ReceiverWakeRecoveryDecision{2, std::nullopt, 5.0}));
}

TEST(ReceiverReadinessState, ResetKeepsTheSlotAndMakesTheIdentityDueNow) {
    ReceiverReadinessState state = readinessBusy(3);
    // The time passed in becomes the next identity retry, replacing the 40.0 set by
    // readinessBusy().
    state.reset(55.0);
    expectNothingRunning(state, "reset");
    EXPECT_EQ(state.receiverIndex, std::optional<std::uint8_t>(3));
    EXPECT_EQ(state.nextIdentityRetryAt, 55.0);
}

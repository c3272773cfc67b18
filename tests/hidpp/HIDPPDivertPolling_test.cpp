/*
 * Follows the polling of diverted controls on a simulated receiver, from the first diversion
 * through presses and releases to giving the controls back. A poll has three kinds of answer: an
 * event with the pressed ids, idle when there is nothing to report, and no value when the path
 * failed or is cooling down. Between polls the backend keeps its state per receiver key, with the
 * active session, the preferred path, the cooldowns and the counters. The tests read and set that
 * state directly and compare it with the requests the receiver actually saw.
 */
#include "HIDPPTestLink.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Result = DivertedCIDPollResult;

// The members are initialised in order: the backend takes its environment from link, and the
// controls feature is added to the mouse before a test polls for the first time.
struct DivertFixture : ::testing::Test {
    SimLink link;
    LogitechHIDPPBackend backend{link.environment(), std::nullopt, std::make_shared<HIDPPUSBSessionDrain>()};
    std::uint8_t controls = link.mouse->addFeature(0x1B04);
    const std::set<std::uint16_t> cids{0x0053, 0x00C4};

    QString key() const { return LogitechHIDPPBackend::divertReceiverKey(link.path(), 1); }
    std::optional<Result> poll() { return backend.pollDivertedCIDs(0, 0, 1, cids, link.path()); }
    // Builds a 20-byte report with up to four ids from byte 4 on, high byte first: 0x00C4 becomes
    // 0x00, 0xC4. Further ids are dropped. Unused slots stay zero, so an empty list is the release
    // of everything.
    void press(std::vector<std::uint16_t> pressed) {
        Bytes event(20, 0);
        event[0] = 0x11;
        event[1] = 1;
        event[2] = controls;
        for (std::size_t i = 0; i < pressed.size() && i < 4; ++i) {
            event[4 + 2 * i] = static_cast<std::uint8_t>(pressed[i] >> 8);
            event[5 + 2 * i] = static_cast<std::uint8_t>(pressed[i] & 0xFF);
        }
        link.receiver->inject(event);
    }
    // setCidReporting requests sent so far: (cid, flags).
    std::vector<std::pair<std::uint16_t, std::uint8_t>> cidReports() const {
        std::vector<std::pair<std::uint16_t, std::uint8_t>> out;
        for (const Bytes& report : link.receiver->writtenReports()) {
            // The function is in the upper half of byte 3, so the lower half is masked off. Seven
            // bytes are the least that still contain the flags in byte 6.
            if (report.size() >= 7 && report[2] == controls && (report[3] & 0xF0) == 0x30)
                out.emplace_back(static_cast<std::uint16_t>((report[4] << 8) | report[5]), report[6]);
        }
        return out;
    }
};

} // namespace

TEST_F(DivertFixture, DivertsOnceThenReadsPressesAndReleasesOnTheActiveSession) {
    EXPECT_EQ(poll(), Result::idle());
    // The ids go out in the ascending order of the set, and 0x03 is the flag value that diverts.
    EXPECT_EQ(cidReports(),
              (std::vector<std::pair<std::uint16_t, std::uint8_t>>{{0x0053, 0x03}, {0x00C4, 0x03}}));
    EXPECT_EQ(backend.controlsStateByReceiver[key()].activeSessionPath, link.path());
    EXPECT_EQ(backend.controlsStateByReceiver[key()].preferredPath, link.path());

    press({0x0053});
    EXPECT_EQ(poll(), Result::event({0x0053}));
    press({});
    EXPECT_EQ(poll(), Result::event({})) << "all slots zero is a release, not idle";
    EXPECT_EQ(cidReports().size(), 2u) << "the active session diverts nothing again";
}

TEST_F(DivertFixture, CooldownsAnswerWithoutTouchingTheDevice) {
    auto& state = backend.controlsStateByReceiver[key()];
    // Both cooldowns answer early but differently: the transient one as idle, the other with no
    // value, which callers see as a failure.
    state.transientCooldownUntil = link.clock.uptime() + 2;
    EXPECT_EQ(poll(), Result::idle());
    state.cooldownUntil = link.clock.uptime() + 2;
    EXPECT_EQ(poll(), std::nullopt) << "the cooldown wins over the transient one";
    EXPECT_TRUE(link.receiver->writtenReports().empty());
    // Time moves exactly to the stored end, so a cooldown counts as over when the clock equals it.
    // The poll that follows also clears the transient entry.
    link.clock.advance(2.0);
    EXPECT_EQ(poll(), Result::idle());
    EXPECT_FALSE(backend.controlsStateByReceiver[key()].transientCooldownUntil);
}

TEST_F(DivertFixture, AMissingControlsFeatureCoolsDownBriefly) {
    // Index 0 is how a HID++ 2.0 device says that it lacks a feature. The poll then answers idle
    // and waits 2 seconds instead of failing the path.
    link.mouse->setGetFeatureIndexOverride(0x1B04, 0);
    EXPECT_EQ(poll(), Result::idle());
    EXPECT_EQ(backend.controlsStateByReceiver[key()].transientCooldownUntil, link.clock.uptime() + 2.0);
}

TEST_F(DivertFixture, AFailedDiversionKeepsTheInvalidationsCooldown) {
    EXPECT_EQ(poll(), Result::idle());
    backend.closeSession(link.path()); // the active session is gone; the path stays preferred
    // Function 0x30 is the one cidReports() looks for, so the poll still opens a session but
    // cannot divert.
    link.mouse->setFunctionError(0x1B04, 0x30, 0x05);
    EXPECT_EQ(poll(), std::nullopt);
    const auto& state = backend.controlsStateByReceiver[key()];
    EXPECT_FALSE(state.preferredPath) << "the invalidation's changes are not overwritten by the poll";
    EXPECT_TRUE(state.cooldownUntil);
    EXPECT_FALSE(backend.hasSession(link.path()));
    // The counter shows that the second poll is answered from the cooldown alone, without another
    // request.
    const std::size_t before = link.receiver->writtenReports().size();
    EXPECT_EQ(poll(), std::nullopt);
    EXPECT_EQ(link.receiver->writtenReports().size(), before);
}

TEST_F(DivertFixture, AReleaseIsDeliveredEvenWhenThePreferredPathIsDropped) {
    struct Case {
        const char* name;
        int noEventCount;
        int failureCount;
    };
    // The counters are set so that this one poll is enough to drop the path: its all-zero event
    // comes on top of 49 empty ones, or follows three failures. The user's release must still be
    // returned, or a button would seem to stay pressed.
    for (const Case c : {Case{"too many empty events", 49, 0}, Case{"after failures", 0, 3}}) {
        SimLink fresh;
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        const std::uint8_t index = fresh.mouse->addFeature(0x1B04);
        auto& state = own.controlsStateByReceiver[LogitechHIDPPBackend::divertReceiverKey(fresh.path(), 1)];
        state.preferredPath = fresh.path();
        state.noEventCount = c.noEventCount;
        state.failureCount = c.failureCount;
        // Opened before the release is injected, so that the report is already waiting when the
        // poll starts.
        own.acquireSession(fresh.path());
        Bytes release(20, 0);
        release[0] = 0x11;
        release[1] = 1;
        release[2] = index;
        fresh.receiver->inject(release);
        EXPECT_EQ(own.pollDivertedCIDs(0, 0, 1, cids, fresh.path()), Result::event({})) << c.name;
        EXPECT_FALSE(state.preferredPath) << c.name << ": the next poll rescans";
    }
}

TEST_F(DivertFixture, SplitPhaseContextOnlyWhenEverythingIsDiverted) {
    // Preparing does not divert anything itself. Until a full poll has done so there is no
    // context, and the caller has to fall back to that poll.
    EXPECT_FALSE(backend.prepareDivertedPoll(link.path(), 1, cids));
    EXPECT_EQ(poll(), Result::idle());
    const auto context = backend.prepareDivertedPoll(link.path(), 1, cids);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->controlsFeatureIndex, controls);
    EXPECT_FALSE(backend.prepareDivertedPoll(link.path(), 1, {0x0053, 0x00C4, 0x0056}))
        << "one not yet diverted";

    press({0x00C4});
    // The wait is static and gets the session and feature index from the context; the outcome is
    // handed back by finishDivertedPoll in a separate step.
    EXPECT_EQ(LogitechHIDPPBackend::waitDivertedPollEvent(backend, *context->session, 1, controls),
              Result::event({0x00C4}));
    // Idle keeps the session active. No value means the wait failed, so the next call ends the
    // session's active state and starts a 2-second cooldown.
    backend.finishDivertedPoll(context->receiverKey, Result::idle());
    EXPECT_TRUE(backend.controlsStateByReceiver[key()].activeSessionPath);
    backend.finishDivertedPoll(context->receiverKey, std::nullopt);
    EXPECT_FALSE(backend.controlsStateByReceiver[key()].activeSessionPath);
    EXPECT_EQ(backend.controlsStateByReceiver[key()].cooldownUntil, link.clock.uptime() + 2.0);
}

TEST_F(DivertFixture, ReleaseGivesTheControlsBack) {
    EXPECT_EQ(poll(), Result::idle());
    backend.releaseDivertedControls(link.path(), 1, {0x0053});
    // 0x02 differs from the diverting 0x03 only in the lowest bit, which is the diversion itself.
    EXPECT_EQ(cidReports().back(), (std::pair<std::uint16_t, std::uint8_t>{0x0053, 0x02}));
    EXPECT_FALSE(backend.prepareDivertedPoll(link.path(), 1, cids)) << "0x53 must be diverted again";
    EXPECT_EQ(poll(), Result::idle());
    // That 0x53 comes last also shows that 0xC4 was left alone: ids are sent in ascending order,
    // so diverting both again would end with 0xC4.
    EXPECT_EQ(cidReports().back(), (std::pair<std::uint16_t, std::uint8_t>{0x0053, 0x03}));
}

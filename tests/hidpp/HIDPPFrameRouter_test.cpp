/*
 * Tests HIDPPFrameRouter, which shows each incoming report to an observer and then either gives it
 * to the transaction waiting for it or queues it for takeQueuedEvent. The tests play the device
 * through deliver, often from inside the send callback, so that a reply arrives while its request
 * is still going out. Time comes from a manual clock, so timeouts are checked exactly and without
 * real delay; tests that wait with a timeout of -1 use a second thread.
 */
#include "core_kit/Clock.h"
#include "hidpp/HIDPPFrameRouter.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPWaitClock.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte 3 stays 0, with neither function nor software id, which is what makes the report an event
// and not a reply. The marker in byte 5 lets a test tell otherwise equal events apart.
Bytes event(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint8_t marker) {
    Bytes report(20, 0);
    report[0] = 0x11;
    report[1] = deviceIndex;
    report[2] = featureIndex;
    report[5] = marker;
    return report;
}

struct RouterFixture : ::testing::Test {
    // The order of these members matters: waitClock refers to clock, and the router uses waitClock
    // and fills observed, so each has to exist before the next is built.
    ManualClock clock;
    ManualHIDPPWaitClock waitClock{clock};
    std::vector<Bytes> observed;
    HIDPPFrameRouter router{
        waitClock, [this](ReportBytes report) { observed.emplace_back(report.begin(), report.end()); }};

    void deliver(const Bytes& report) { router.handleInputReport(report); }
};

// Byte 3 is 0x22, function 0x20 with software id 2; the matcher below asks for function 0x20 of
// feature 0x04 on device 0xFF.
const Bytes reply{0x11, 0xFF, 0x04, 0x22, 0x01, 0x02, 0x03};
auto matchesReply = [](ReportBytes report) { return matchFeatureReply(report, 0xFF, 0x04, 0x20); };

} // namespace

TEST_F(RouterFixture, ReplyDuringSendIsTakenEvenWithTimeoutZero) {
    int sends = 0;
    // A positive result from send counts as sent, and a negative one, as in a later test, as
    // failed.
    auto send = [&] {
        ++sends;
        deliver(reply);
        return 7;
    };
    const auto got = router.transact(0, matchesReply, send);
    ASSERT_TRUE(got);
    EXPECT_EQ(sends, 1);
    EXPECT_EQ((*got)[4], 0x01);
    EXPECT_EQ(router.queuedCount(), 0);
    EXPECT_EQ(observed.size(), 1u) << "the observer sees the reply too";
    EXPECT_EQ(waitClock.expiredWaits(), 0u) << "a reply already pending is not waited for";
}

TEST_F(RouterFixture, TimeoutZeroWithoutReplyDoesNotWait) {
    auto send = [] { return 7; };
    EXPECT_FALSE(router.transact(0, matchesReply, send));
    EXPECT_EQ(clock.uptime(), 0.0);
}

TEST_F(RouterFixture, PositiveTimeoutRunsOutOnTheInjectedClock) {
    auto send = [] { return 7; };
    EXPECT_FALSE(router.transact(60, matchesReply, send));
    // Timeouts are given in milliseconds and the clock counts seconds, so 60 shows as 0.060.
    EXPECT_NEAR(clock.uptime(), 0.060, 1e-9);
}

TEST_F(RouterFixture, FailedSendReturnsNothingAndDropsARacingReply) {
    auto send = [&] {
        deliver(reply);
        return -1;
    };
    EXPECT_FALSE(router.transact(60, matchesReply, send));
    EXPECT_EQ(router.queuedCount(), 0) << "the raced-in reply was the pending one and is discarded";
    EXPECT_EQ(clock.uptime(), 0.0);
}

TEST_F(RouterFixture, NegativeTimeoutWaitsUntilTheReplyArrives) {
    // Fulfilled inside send, when the transaction is already accepting its reply. If the reply
    // were delivered earlier it would go to the queue, and the wait without a limit would never
    // end.
    std::promise<void> sent;
    auto waiting = std::async(std::launch::async, [&] {
        auto send = [&] {
            sent.set_value();
            return 7;
        };
        return router.transact(-1, matchesReply, send);
    });
    sent.get_future().wait();
    deliver(event(0xFF, 0x09, 1)); // not the reply: queued
    deliver(reply);
    const auto got = waiting.get();
    ASSERT_TRUE(got);
    EXPECT_EQ(router.queuedCount(), 1);
}

TEST_F(RouterFixture, CloseWakesEveryWaiterWithNothing) {
    std::promise<void> sent;
    auto transaction = std::async(std::launch::async, [&] {
        auto send = [&] {
            sent.set_value();
            return 7;
        };
        return router.transact(-1, matchesReply, send);
    });
    // This thread may begin waiting before or after close(). Both must end with nothing, or get()
    // below would block forever.
    auto poller = std::async(std::launch::async, [&] { return router.takeQueuedEvent(-1, 0x06); });
    sent.get_future().wait();
    router.close();
    EXPECT_FALSE(transaction.get());
    EXPECT_FALSE(poller.get());
    EXPECT_TRUE(router.isClosed());
}

TEST_F(RouterFixture, ClosedRouterSendsNothingAndDropsReports) {
    // Leaves one event queued, so that the count of 0 after close() shows that closing empties the
    // queue.
    deliver(event(0xFF, 0x06, 1));
    router.close();
    EXPECT_EQ(router.queuedCount(), 0);
    int sends = 0;
    auto send = [&] {
        ++sends;
        return 7;
    };
    EXPECT_FALSE(router.transact(-1, matchesReply, send));
    EXPECT_EQ(sends, 0);
    observed.clear();
    deliver(event(0xFF, 0x06, 2));
    EXPECT_TRUE(observed.empty()) << "a closed router does not call the observer";
    EXPECT_FALSE(router.takeQueuedEvent(0, 0x06));
}

TEST_F(RouterFixture, SixtyFiveUnclaimedReportsKeepTheLastSixtyFour) {
    for (int i = 0; i < 65; ++i)
        deliver(event(0xFF, 0x06, static_cast<std::uint8_t>(i)));
    EXPECT_EQ(router.queuedCount(), 64);
    // Position 0 of queuedReport is the oldest report kept, not a fixed slot: once marker 0 is
    // dropped the head moves to 1, and positions 0 to 63 hold markers 1 to 64.
    EXPECT_EQ(router.queueHead(), 1);
    EXPECT_EQ(router.queuedReport(0)->bytes[5], 1) << "the first report is gone";
    EXPECT_EQ(router.queuedReport(63)->bytes[5], 64);
}

TEST_F(RouterFixture, SecondMatchingReportGoesToTheQueue) {
    auto send = [&] {
        // The first copy becomes the pending reply; the second finds that place taken and is
        // queued, not lost.
        deliver(reply);
        deliver(reply);
        return 7;
    };
    EXPECT_TRUE(router.transact(60, matchesReply, send));
    EXPECT_EQ(router.queuedCount(), 1);
}

TEST_F(RouterFixture, TakingEventsKeepsTheOrderOfTheRest) {
    deliver(event(0xFF, 0x06, 1));
    deliver(event(0xFF, 0x07, 2));
    deliver(event(0xFF, 0x06, 3));
    // Both reports carry feature 0x07 but are no events: this one is a short report, and the next
    // has a function in byte 3. They stay queued when 0x07 is asked for.
    Bytes shortOne(11, 0);
    shortOne[0] = 0x10;
    shortOne[1] = 0xFF;
    shortOne[2] = 0x07;
    deliver(shortOne);
    Bytes withFunction = event(0xFF, 0x07, 9);
    withFunction[3] = 0x10;
    deliver(withFunction);

    const auto middle = router.takeQueuedEvent(0, 0x07);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->bytes[5], 2);
    EXPECT_EQ(router.queuedCount(), 4);
    EXPECT_EQ(router.queuedReport(0)->bytes[5], 1);
    EXPECT_EQ(router.queuedReport(1)->bytes[5], 3);
    EXPECT_FALSE(router.takeQueuedEvent(0, 0x07))
        << "short reports and reports with a function byte are not events";
    EXPECT_EQ(router.takeQueuedEvent(0, 0x06)->bytes[5], 1);
    EXPECT_EQ(router.takeQueuedEvent(0, 0x06)->bytes[5], 3);
    EXPECT_FALSE(router.takeQueuedEvent(0, 0x06));
}

TEST_F(RouterFixture, SlotVariantMatchesItsDeviceIndexAndTimesOutOnTheClock) {
    deliver(event(0x02, 0x06, 1));
    EXPECT_FALSE(router.takeQueuedEvent(0, 0x06)) << "the direct form wants device index 0xFF";
    // The failed take above left the event in the queue, so the form that names device index 0x02
    // still finds it.
    EXPECT_TRUE(router.takeQueuedEvent(0, 0x02, 0x06));
    EXPECT_FALSE(router.takeQueuedEvent(300, 0x02, 0x06));
    EXPECT_NEAR(clock.uptime(), 0.300, 1e-9);
}

TEST_F(RouterFixture, ALateReplyIsQueuedAndNeverAnswersTheNextTransaction) {
    // First lookup with software id 0x0A gets no answer in time.
    auto lost = [] { return 7; };
    // The software id is the only thing that tells the two lookups apart, since both go to slot 1
    // and the root feature.
    auto firstMatcher = [](ReportBytes report) { return matchFeatureIndexReply(report, 0x01, 0x0A); };
    EXPECT_FALSE(router.transact(60, firstMatcher, lost));
    // Its answer arrives late, between transactions: queued, not pending.
    deliver({0x10, 0x01, 0x00, 0x0A, 0x05, 0x00, 0x00});
    EXPECT_EQ(router.queuedCount(), 1);
    // The next lookup uses software id 0x0B; the late reply is not taken, its own answer is.
    auto secondMatcher = [](ReportBytes report) { return matchFeatureIndexReply(report, 0x01, 0x0B); };
    auto answered = [&] {
        deliver({0x10, 0x01, 0x00, 0x0A, 0x05, 0x00, 0x00}); // another stray copy of the old answer
        deliver({0x10, 0x01, 0x00, 0x0B, 0x09, 0x00, 0x00});
        return 7;
    };
    const auto got = router.transact(60, secondMatcher, answered);
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)[4], 0x09);
    // Both copies of the old answer remain queued: the late one and the one that came during the
    // second send.
    EXPECT_EQ(router.queuedCount(), 2);
}

TEST_F(RouterFixture, SetCidReportingErrorStaysQueuedAndTheTransactionTimesOut) {
    Bytes error(20, 0);
    error[0] = 0x11;
    error[1] = 0xFF;
    // 0xFF in the feature position marks an error reply; the feature index and the function byte
    // of the refused request follow, then the error code. The matcher does not accept it, so the
    // transaction waits out the full 180 ms and does not end early.
    error[2] = 0xFF;
    error[3] = 0x07;
    error[4] = 0x3A;
    error[5] = 0x05;
    auto matcher = [](ReportBytes report) { return matchSetCidReportingReply(report, 0xFF, 0x07, 0x00C4); };
    auto send = [&] {
        deliver(error);
        return 20;
    };
    EXPECT_FALSE(router.transact(180, matcher, send));
    EXPECT_EQ(router.queuedCount(), 1);
    EXPECT_NEAR(clock.uptime(), 0.180, 1e-9);
}

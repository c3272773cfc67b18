/*
 * Sends hand-made wheel events through the tap of a running service and checks what becomes of
 * them. An event that comes back was passed on, perhaps reversed or turned sideways; an empty
 * result means the step was swallowed, for instance by a glide, a handler or a composed action.
 * Tests change the fixture's fields between events and the service reads them through its host.
 * Virtual time matters, since the gap before an event decides about jitter and frames run only
 * when a test fires them.
 */
#include "SmoothScrollServiceFixture.h"

namespace velmora {
namespace {

using ChainTest = SmoothScrollServiceFixture;

TEST_F(ChainTest, OwnEventsPassUntouchedAndPansGoThroughTheChain) {
    settings.reverseVertical = true;
    auto own = notch(1);
    own.userData = kOwnScrollEventMarker;
    EXPECT_EQ(deliver(own), own);
    auto pan = notch(0, 1);
    pan.userData = kPanScrollEventMarker;
    EXPECT_FALSE(deliver(pan)) << "smoothed like a hardware step";
    EXPECT_TRUE(link().isRunning());
}

TEST_F(ChainTest, ATapThatCannotAttachLeavesTheWheelAloneAndStartsNoFrameClock) {
    service.reset();
    // The service from SetUp has already made a link, so the pointer is cleared to show whether
    // the new service makes one. The check below reads lastLink itself because link() would
    // dereference null.
    links.lastLink = nullptr;
    taps.attachable = false; // e.g. the virtual scroll device could not be made
    build();
    service->start();
    EXPECT_EQ(links.lastLink, nullptr);
}

TEST_F(ChainTest, WithTheMasterSwitchOffEveryEventPassesUntouched) {
    settings.reverseVertical = true;
    master.setOn(false);
    const auto event = points(-30);
    EXPECT_EQ(deliver(event), event);
    EXPECT_EQ(link().startCount(), 0);
}

TEST_F(ChainTest, ContinuousEventsPassUntouchedAlsoWithReversal) {
    settings.reverseVertical = settings.reverseHorizontal = true;
    auto event = points(12, -4);
    event.continuous = true;
    EXPECT_EQ(deliver(event), event);
    EXPECT_FALSE(service->engineSnapshot().isScrolling);
}

TEST_F(ChainTest, PassingOnAppliesTheReverseSettingsAndShiftSwapsTheVerticalOne) {
    smoothingHere = false;
    struct Case {
        bool reverseVertical, reverseHorizontal, shift;
        double lineY, pointY, lineX, pointX;
    };
    // With Shift the vertical delta follows reverseHorizontal: the fourth row keeps 3 and 30
    // although reverseVertical is on, and the fifth flips them although it is off. The horizontal
    // delta follows its own setting in every row.
    const Case cases[] = {
        {false, false, false, 3, 30, -1, -10}, {true, false, false, -3, -30, -1, -10},
        {false, true, false, 3, 30, 1, 10},    {true, false, true, 3, 30, -1, -10},
        {false, true, true, -3, -30, 1, 10},
    };
    for (const auto& c : cases) {
        settings.reverseVertical = c.reverseVertical;
        settings.reverseHorizontal = c.reverseHorizontal;
        auto event = points(30, -10, c.shift ? SmoothScrollService::kShiftFlag : 0);
        event.lineY = 3;
        event.lineX = -1;
        const auto passed = deliver(event, 0.5);
        ASSERT_TRUE(passed);
        EXPECT_EQ(std::tie(passed->lineY, passed->pointY, passed->lineX, passed->pointX),
                  std::tie(c.lineY, c.pointY, c.lineX, c.pointX))
            << c.reverseVertical << c.reverseHorizontal << c.shift;
    }
    EXPECT_EQ(link().startCount(), 0);
}

TEST_F(ChainTest, AHeldModifierBypassesSmoothingStopsTheGlideAndStillReverses) {
    settings.reverseVertical = true;
    EXPECT_FALSE(deliver(notch(1)));
    ASSERT_TRUE(link().isRunning());
    // The event comes back to the application with the modifier's meaning intact, so the reversal
    // has to be applied to the event itself, 20 to -20, and not to a glide.
    const auto passed = deliver(points(20, 0, 0x100000)); // Command
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->pointY, -20);
    EXPECT_FALSE(link().isRunning());
    EXPECT_FALSE(service->engineSnapshot().isScrolling);
}

TEST_F(ChainTest, TheJitterFilterDropsShortSmallReversalsOnly) {
    struct Step {
        double delta, after;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double buffer; // the engine's vertical target after the steps
    };
    // The limit is 8 after a step of 100 and 48 after 600, 8 percent in both. In the first row
    // both +3 steps are raised to 33.6, giving 181.44, and the -1 neither subtracts nor restarts.
    // In the second the accepted reversal drops the old target of 270 and leaves -108.
    const Case cases[] = {
        {"+3 -1 +3: the -1 is jitter", {{3, 0.5}, {-1, 0.03}, {3, 0.03}}, 2 * 33.6 * 2.7},
        {"-40 after +100 passes: 40 > 8", {{100, 0.5}, {-40, 0.05}}, -40 * 2.7},
        {"-40 after +600 is jitter: 40 <= 48", {{600, 0.5}, {-40, 0.05}}, 600 * 2.7},
        {"outside the 0.09 s window it passes", {{3, 0.5}, {-1, 0.1}}, -33.6 * 2.7},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh service, or the target and last step of the case before would
        // count. The old one is stopped first because build() constructs the new service before
        // the old one is destroyed.
        service->stop();
        build();
        service->start();
        for (const auto& step : c.steps)
            deliver(points(step.delta), step.after);
        EXPECT_NEAR(service->engineSnapshot().bufferY, c.buffer, 1e-9) << c.name;
    }
}

TEST_F(ChainTest, AJitterRejectedVerticalStepWithASidewaysPartTakesTheHandlerStep) {
    handlers.push_back(handler(HorizontalScrollDirection::left, std::nullopt, false, QStringLiteral("left")));
    deliver(points(30));
    // The -1 follows the +30 by 0.02 s and is dropped as jitter, but the 6 in the same event still
    // counts and, being positive, runs the left handler.
    EXPECT_FALSE(deliver(points(-1, 6), 0.02));
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("left")});
}

TEST_F(ChainTest, TheFirstStepStartsTheFrameClockLaterStepsOnlyFeedTheGlide) {
    EXPECT_FALSE(deliver(notch(1)));
    EXPECT_FALSE(deliver(notch(1), 0.05));
    EXPECT_FALSE(deliver(notch(1), 0.05));
    EXPECT_EQ(link().startCount(), 1);
    EXPECT_NEAR(service->engineSnapshot().bufferY, 3 * 90.72, 1e-9);
}

TEST_F(ChainTest, TheGlideIsPostedFrameByFrameAndTheClockStopsAtItsEnd) {
    deliver(notch(1));
    const int frames = runFrames(60);
    // The same 59 frames and 89 pixels as the bare engine at 60 Hz. This holds only while the
    // defaults of ScrollSettings agree with the step, gain and duration used in the engine test.
    EXPECT_EQ(frames, 59);
    EXPECT_FALSE(link().isRunning());
    EXPECT_EQ(postedVertical(), 89 * SmoothScrollService::kHiResPerPixel);
    for (const auto& [vertical, horizontal] : poster.posted)
        EXPECT_TRUE(vertical != 0 || horizontal != 0) << "a frame with nothing to move posts nothing";
    EXPECT_LT(poster.posted.size(), std::size_t(frames));
}

TEST_F(ChainTest, WithoutAFrameClockOrOneThatFailsToStartTheStepPassesReversed) {
    settings.reverseVertical = true;
    service->stop();
    links.available = false;
    build();
    service->start();
    auto passed = deliver(points(20));
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->pointY, -20);

    service->stop();
    links.available = true;
    build();
    service->start();
    // This time a link exists but refuses to start. The engine must be left at rest, since a glide
    // without frames would neither move nor end.
    link().setStartFails(true);
    passed = deliver(points(20));
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->pointY, -20);
    EXPECT_FALSE(service->engineSnapshot().isScrolling);
}

TEST_F(ChainTest, SmoothingOffForTheFrontmostApplicationEndsAGlide) {
    deliver(notch(1));
    smoothingHere = false;
    const auto event = notch(1);
    EXPECT_EQ(deliver(event), event);
    EXPECT_FALSE(link().isRunning());
    EXPECT_FALSE(service->engineSnapshot().isScrolling);
}

TEST_F(ChainTest, TheHealthCheckRestartsAStalledClockAndReenablesTheTap) {
    deliver(notch(1));
    tap().setEnabled(false);
    clock.advance(1.0); // no frame for a second while gliding
    // A second has passed without link().fire(), which is how a stalled clock looks to the check.
    // One stop and a second start show that the existing link was restarted.
    scheduler.advance(SmoothScrollService::kHealthCheckInterval);
    EXPECT_TRUE(tap().isEnabled());
    EXPECT_EQ(link().stopCount(), 1);
    EXPECT_EQ(link().startCount(), 2);
    EXPECT_TRUE(link().isRunning());

    link().stop(); // not running while the engine glides: started at the next check
    scheduler.advance(SmoothScrollService::kHealthCheckInterval);
    EXPECT_TRUE(link().isRunning());
    EXPECT_EQ(link().startCount(), 3);
}

// A running service wakes nobody while the wheel rests: the health check is armed by a glide and ends
// with it.
TEST_F(ChainTest, TheHealthCheckRunsOnlyWhileAGlideIsUnderWay) {
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "started and idle";
    scheduler.advance(60);
    EXPECT_EQ(link().startCount(), 0);

    deliver(notch(1));
    deliver(notch(1), 0.05); // a second step of the same glide arms nothing more
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    EXPECT_GT(runFrames(60), 0);
    ASSERT_FALSE(link().isRunning());
    scheduler.advance(SmoothScrollService::kHealthCheckInterval); // the last check sees the glide ended
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(link().startCount(), 1) << "an ended glide is not restarted";

    deliver(notch(-1)); // the next glide arms it again
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    // Stopped in the middle of a glide, so the check that is still pending has to be cancelled
    // too.
    service->stop();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ChainTest, ComposedOutcomesSwallowOrTurnTheStepSideways) {
    wheelMappings = composedSession = true;
    service->recordScrollHint(QStringLiteral("mouse-A"), std::nullopt);
    composedAnswer = Outcome::consumed;
    EXPECT_FALSE(deliver(notch(1), 0.005));
    ASSERT_EQ(composedAsks.size(), 1u);
    EXPECT_EQ(composedAsks[0].first, ComposedPrimaryEvent::Kind::wheelUp);
    EXPECT_EQ(composedAsks[0].second, QStringLiteral("mouse-A"));
    EXPECT_EQ(link().startCount(), 0);

    composedAnswer = Outcome::horizontalScrollRight;
    handlers.push_back(
        handler(HorizontalScrollDirection::right, std::nullopt, false, QStringLiteral("right")));
    settings.reverseVertical = true; // the sideways step follows the horizontal setting only
    EXPECT_FALSE(deliver(notch(-2)));
    EXPECT_TRUE(ran.empty()) << "a composed step skips the handler step";
    // Sideways to the right is negative: the 2 is raised to 33.6, and 33.6 * 2.7 gives -90.72.
    EXPECT_NEAR(service->engineSnapshot().bufferX, -33.6 * 2.7, 1e-9);
    EXPECT_EQ(service->engineSnapshot().bufferY, 0);

    smoothingHere = false; // passed on: rewritten sideways
    const auto passed = deliver(notch(3), 0.5);
    ASSERT_TRUE(passed);
    // The outcome sets the direction, not the sign of the step: -2 above and 3 here both end up
    // negative, and the size of 3 lines is kept.
    EXPECT_EQ(std::tie(passed->lineY, passed->lineX), std::make_tuple(0.0, -3.0));
}

TEST_F(ChainTest, AStepTheInputRoadAlreadyOfferedIsNotAskedAgain) {
    wheelMappings = composedSession = true;
    auto step = notch(1);
    step.composedProbed = true;
    deliver(step);
    EXPECT_TRUE(composedAsks.empty());
}

} // namespace
} // namespace velmora

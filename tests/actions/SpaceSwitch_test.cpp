/*
 * Checks what a workspace switch sends to a simulated gesture poster, first as plain frame lists
 * from DockSwipe, then through SpaceSwitcher. The poster's settings choose the path: dock swipe
 * frames by default, legacy swipe events after setUsesDockSwipeEvents(false), and nothing at all
 * when the dock swipe functions are absent. Each test builds its own poster, so recorded events
 * never mix, while log lines are compared as a difference between two counts.
 */
#include "actions/SpaceSwitcher.h"
#include "core/DiagnosticStores.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Kind = SimGestureEventPoster::Kind;
using Event = SimGestureEventPoster::Event;
using Result = GestureEventPoster::DockSwipeResult;

using velmora::testing::logCount;

TEST(SpaceSwitchFrames, LeftIsPositiveRightIsNegativeVelocityOnlyOnLastFrame) {
    // Progress starts at 0.0, moves to 0.4 in size and stays there, so the last frame differs from
    // the middle one by its phase and its velocity. The earlier frames must hold nullopt rather
    // than 0.0, because the comparison tells an absent velocity from a zero one.
    EXPECT_EQ(DockSwipe::frames(SpaceSwitchDirection::right),
              (std::vector<DockSwipeFrame>{{DockSwipePhase::began, 0.0, std::nullopt},
                                           {DockSwipePhase::changed, -0.4, std::nullopt},
                                           {DockSwipePhase::ended, -0.4, -1.2}}));
    EXPECT_EQ(DockSwipe::frames(SpaceSwitchDirection::left),
              (std::vector<DockSwipeFrame>{{DockSwipePhase::began, 0.0, std::nullopt},
                                           {DockSwipePhase::changed, 0.4, std::nullopt},
                                           {DockSwipePhase::ended, 0.4, 1.2}}));
}

TEST(SpaceSwitchFrames, PhaseRawValuesAreTheGestureBits) {
    EXPECT_EQ(dockSwipePhaseFromRaw(1), DockSwipePhase::began);
    EXPECT_EQ(dockSwipePhaseFromRaw(2), DockSwipePhase::changed);
    EXPECT_EQ(dockSwipePhaseFromRaw(4), DockSwipePhase::ended);
    // Raw 3 joins the bits of began and changed (1 | 2) and raw 0 has no bit set; neither may map
    // to a phase.
    EXPECT_EQ(dockSwipePhaseFromRaw(3), std::nullopt);
    EXPECT_EQ(dockSwipePhaseFromRaw(0), std::nullopt);
}

TEST(SpaceSwitcher, DockSwipePathPostsThreeFramesAndLogsDirection) {
    SimGestureEventPoster poster;
    SpaceSwitcher switcher(poster);
    // Counted before the switch, so matching lines logged earlier in the same process do not
    // disturb the check for exactly one new line.
    const int before = logCount("dock_swipe_posted direction=right");
    switcher.switchSpace(SpaceSwitchDirection::right);
    EXPECT_EQ(poster.events(),
              (std::vector<Event>{{Kind::dockSwipe, GesturePhase::began, 0.0, std::nullopt},
                                  {Kind::dockSwipe, GesturePhase::changed, -0.4, std::nullopt},
                                  {Kind::dockSwipe, GesturePhase::ended, -0.4, -1.2}}));
    EXPECT_EQ(logCount("dock_swipe_posted direction=right"), before + 1);
}

TEST(SpaceSwitcher, MissingFunctionsAreResolvedOnceAndEverySwitchLogsUnavailable) {
    SimGestureEventPoster poster;
    poster.setDockSwipeFunctionsPresent(false);
    SpaceSwitcher switcher(poster);
    const int before = logCount("dock_swipe_private_api_unavailable");
    // Two switches through the same switcher: the failed lookup must be remembered, which keeps
    // resolveCount at 1, while the log line is written both times.
    switcher.switchSpace(SpaceSwitchDirection::left);
    switcher.switchSpace(SpaceSwitchDirection::right);
    EXPECT_TRUE(poster.events().empty()); // and no legacy fallback
    EXPECT_EQ(poster.resolveCount(), 1);
    EXPECT_EQ(logCount("dock_swipe_private_api_unavailable"), before + 2);
}

// One way for a single frame to fail. postedBefore follows from the order began, changed, ended: a
// failure at changed leaves 1 recorded event, one at ended leaves 2.
struct FrameFailureCase {
    GesturePhase failingPhase;
    Result result;
    const char* logLine;
    std::size_t postedBefore;
};

class SpaceSwitchFrameFailure : public ::testing::TestWithParam<FrameFailureCase> {};

TEST_P(SpaceSwitchFrameFailure, StopsAtTheFailingFrameWithoutFallback) {
    const auto& c = GetParam();
    SimGestureEventPoster poster;
    poster.setDockSwipeFailure(c.failingPhase, c.result);
    DockSwipe swipe(poster);
    const int before = logCount(c.logLine);
    EXPECT_FALSE(swipe.switchSpace(SpaceSwitchDirection::left));
    // A failing frame is not recorded and no later frame may follow it, so the size equals the
    // number of frames that came before it.
    EXPECT_EQ(poster.events().size(), c.postedBefore);
    EXPECT_TRUE(poster.events(Kind::legacySpaceSwipe).empty());
    EXPECT_EQ(logCount(c.logLine), before + 1);
}

// The velocity failure is paired with ended alone, since no other frame carries a velocity.
INSTANTIATE_TEST_SUITE_P(
    Frames, SpaceSwitchFrameFailure,
    ::testing::Values(FrameFailureCase{GesturePhase::began, Result::swipeEventCreateFailed,
                                       "dock_swipe_hid_event_create_failed phase=began", 0},
                      FrameFailureCase{GesturePhase::changed, Result::swipeEventCreateFailed,
                                       "dock_swipe_hid_event_create_failed phase=changed", 1},
                      FrameFailureCase{GesturePhase::ended, Result::velocityEventCreateFailed,
                                       "dock_swipe_velocity_event_create_failed", 2},
                      FrameFailureCase{GesturePhase::ended, Result::containerCreateFailed,
                                       "dock_swipe_cg_event_create_failed phase=ended", 2}));

TEST(SpaceSwitcher, LegacyPathUsesTheOppositeSignConvention) {
    SimGestureEventPoster poster;
    poster.setUsesDockSwipeEvents(false);
    SpaceSwitcher switcher(poster);
    switcher.switchSpace(SpaceSwitchDirection::right);
    // Right is +0.4 here but -0.4 on the dock swipe path. The legacy events also carry a velocity
    // from the start, 0.0 at began and then 1.2, so no field is nullopt.
    EXPECT_EQ(poster.events(), (std::vector<Event>{{Kind::legacySpaceSwipe, GesturePhase::began, 0.0, 0.0},
                                                   {Kind::legacySpaceSwipe, GesturePhase::changed, 0.4, 1.2},
                                                   {Kind::legacySpaceSwipe, GesturePhase::ended, 0.4, 1.2}}));
    // Drops the three events of the first switch, so that index 2 below is the ended event of the
    // second one.
    poster.clear();
    switcher.switchSpace(SpaceSwitchDirection::left);
    EXPECT_EQ(poster.events()[2], (Event{Kind::legacySpaceSwipe, GesturePhase::ended, -0.4, -1.2}));
    // The legacy path must not even look up the dock swipe functions.
    EXPECT_EQ(poster.resolveCount(), 0);
}

TEST(SpaceSwitcher, LegacyEventThatCannotBeCreatedIsSkippedAndTheRestArePosted) {
    SimGestureEventPoster poster;
    poster.setUsesDockSwipeEvents(false);
    // Fails the began event alone. On the dock swipe path a failed first frame ends the switch;
    // here the other two events must still go out.
    poster.setFailure([](const Event& event) { return event.phase == GesturePhase::began; });
    SpaceSwitcher(poster).switchSpace(SpaceSwitchDirection::right);
    // An ASSERT, because the indexed reads below would run past the end if fewer events were
    // posted.
    ASSERT_EQ(poster.events().size(), 2u);
    EXPECT_EQ(poster.events()[0].phase, GesturePhase::changed);
    EXPECT_EQ(poster.events()[1].phase, GesturePhase::ended);
}

} // namespace

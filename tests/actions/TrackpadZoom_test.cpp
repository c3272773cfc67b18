/*
 * Drives the trackpad zoom animator through whole gestures and checks the magnify events it posts
 * to a simulated poster. The fixture stands in for time, the main queue, the display link and the
 * fallback timer, so a frame happens when a test asks for one. The usual path is begin, which
 * posts at once and queues the start of pacing; runMain, which performs that start; update, which
 * adds distance; and then timer or link ticks, which turn the distance into changed events. Later
 * tests cover ticks racing with cancel on a second thread, the easing curve and distance model by
 * themselves, and the transport wrapped around the animator.
 */
#include "actions/TrackpadMagnificationAnimator.h"
#include "actions/TrackpadZoomTransport.h"
#include "core_kit/Clock.h"
#include "platform/sim/SimDisplayLink.h"
#include "platform/sim/SimGestureEventPoster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace velmora;

namespace {

using Event = SimGestureEventPoster::Event;
using Kind = SimGestureEventPoster::Kind;

// A fallback timer that ticks only when the test fires it.
struct ManualPacingTimer final : TrackpadPacingTimer {
    explicit ManualPacingTimer(std::function<void()> tick) : tick(std::move(tick)) {}
    void cancel() override { tick = nullptr; }
    std::function<void()> tick;
};

// The animator is declared last so that the fixture releases it first, while the timers and
// mainQueue its callbacks reach through `this` still exist.
class TrackpadZoom : public ::testing::Test {
protected:
    // SetUp has already built an animator without a display link; a test that wants one calls this
    // again, which replaces it. Availability is set before create because the link is obtained
    // during creation, not at the first begin.
    void makeAnimator(bool withDisplayLink) {
        links.available = withDisplayLink;
        animator = TrackpadMagnificationAnimator::create(
            {poster, &links, clock,
             [this](double interval, std::function<void()> tick) -> std::unique_ptr<TrackpadPacingTimer> {
                 EXPECT_DOUBLE_EQ(interval, 0.016);
                 auto timer = std::make_unique<ManualPacingTimer>(std::move(tick));
                 // The raw pointer is kept before ownership passes to the animator, so tests can
                 // fire a timer they do not own.
                 timers.push_back(timer.get());
                 ++timersMade;
                 return timer;
             },
             [this](std::function<void()> work) { mainQueue.push_back(std::move(work)); }});
    }
    void SetUp() override { makeAnimator(false); }

    void runMain() {
        while (!mainQueue.empty()) {
            // Work is taken off the queue before it runs, so an item may queue more work; the loop
            // then runs that too before returning.
            auto work = std::move(mainQueue.front());
            mainQueue.erase(mainQueue.begin());
            work();
        }
    }
    // Fires the newest fallback timer once per frame for `seconds` of virtual time.
    void pace(double seconds) {
        // The 1e-9 slack keeps rounding in the summed 0.016 steps from adding an extra frame.
        // Partial frames round up: 0.4 s gives 25 frames, while 0.1 s gives 7, or 0.112 s of
        // virtual time.
        for (double t = 0; t < seconds - 1e-9; t += 0.016) {
            // Time moves before the tick, so each tick sees one full frame elapsed.
            clock.advance(0.016);
            ASSERT_FALSE(timers.empty());
            if (timers.back()->tick) timers.back()->tick();
        }
    }
    std::vector<Event> magnify() const { return poster.events(Kind::magnify); }

    SimGestureEventPoster poster;
    SimDisplayLinkProvider links;
    ManualClock clock;
    std::vector<std::function<void()>> mainQueue;
    std::vector<ManualPacingTimer*> timers; // owned by the animator while it keeps them
    int timersMade = 0;
    std::shared_ptr<TrackpadMagnificationAnimator> animator;
};

// One begin call and the value its second event must carry. The first event carries initialDelta
// unchanged for every bundle.
struct BeginCase {
    std::optional<QString> bundleID;
    double initialDelta;
    double expectedChanged;
};

class TrackpadZoomBegin : public TrackpadZoom, public ::testing::WithParamInterface<BeginCase> {};

TEST_P(TrackpadZoomBegin, PostsBeganThenBoostedChangedForChromiumFamily) {
    const auto& c = GetParam();
    // Both events are expected without runMain: begin posts them itself and leaves only the pacing
    // for the main queue.
    EXPECT_EQ(animator->begin(c.bundleID, c.initialDelta), TrackpadZoomBeginOutcome::success);
    ASSERT_EQ(magnify().size(), 2u);
    EXPECT_EQ(magnify()[0].phase, GesturePhase::began);
    EXPECT_DOUBLE_EQ(magnify()[0].value, c.initialDelta);
    EXPECT_EQ(magnify()[1].phase, GesturePhase::changed);
    EXPECT_DOUBLE_EQ(magnify()[1].value, c.expectedChanged);
    EXPECT_TRUE(animator->isActive());
}

// The Chromium boost is not symmetric: 0.1 becomes 0.575 but -0.1 becomes -0.4125. A zero delta
// stays zero even for Chrome, and other or absent bundles pass their delta through.
INSTANTIATE_TEST_SUITE_P(Browsers, TrackpadZoomBegin,
                         ::testing::Values(BeginCase{QStringLiteral("com.google.Chrome.canary"), 0.1, 0.575},
                                           BeginCase{QStringLiteral("com.google.Chrome.canary"), -0.1,
                                                     -0.4125},
                                           BeginCase{QStringLiteral("com.brave.Browser"), 0.1, 0.575},
                                           BeginCase{QStringLiteral("com.google.Chrome"), 0.0, 0.0},
                                           BeginCase{QStringLiteral("com.apple.Safari"), 0.1, 0.1},
                                           BeginCase{std::nullopt, -0.1, -0.1}));

TEST(TrackpadZoomBrowsers, ChromiumFamilyIsASubstringTest) {
    // The match is case-sensitive and may fall anywhere in the identifier, so
    // "x.com.google.Chrome" counts and "com.google.chrome" does not. Empty and absent identifiers
    // both give false.
    const std::vector<std::pair<std::optional<QString>, bool>> cases = {
        {QStringLiteral("org.chromium.Chromium"), true},
        {QStringLiteral("company.thebrowser.Browser"), true},
        {QStringLiteral("com.operasoftware.OperaGX"), true},
        {QStringLiteral("com.microsoft.edgemac.Dev"), true},
        {QStringLiteral("com.vivaldi.Vivaldi"), true},
        {QStringLiteral("x.com.google.Chrome"), true},
        {QStringLiteral("com.google.chrome"), false},
        {QStringLiteral("org.mozilla.firefox"), false},
        {QString(), false},
        {std::nullopt, false}};
    for (const auto& [bundle, expected] : cases)
        EXPECT_EQ(TrackpadMagnificationAnimator::isChromiumBrowser(bundle), expected)
            << bundle.value_or("<none>").toStdString();
}

TEST_F(TrackpadZoom, BeganThatCannotBeCreatedSendsNothingAndStaysIdle) {
    poster.setFailure([](const Event&) { return true; });
    EXPECT_EQ(animator->begin(std::nullopt, 0.1), TrackpadZoomBeginOutcome::failedBeforeAnyFrame);
    EXPECT_FALSE(animator->isActive());
    // Posting works again before the cancel, so the empty log shows that cancel sent nothing, not
    // that its event was refused.
    poster.setFailure(nullptr);
    animator->cancel(true);
    EXPECT_TRUE(magnify().empty());
}

TEST_F(TrackpadZoom, PartialWriteCountsAsOpenSoCancelEndsIt) {
    // Only changed events fail, so began has already gone out when begin reports failure. The
    // gesture must stay active, or nothing would later close it.
    poster.setFailure([](const Event& event) { return event.phase == GesturePhase::changed; });
    EXPECT_EQ(animator->begin(std::nullopt, 0.1), TrackpadZoomBeginOutcome::failedAfterPartialWrite);
    EXPECT_TRUE(animator->isActive());
    animator->cancel(true);
    ASSERT_EQ(magnify().size(), 2u);
    EXPECT_EQ(magnify()[1], (Event{Kind::magnify, GesturePhase::ended, 0.0, std::nullopt}));
}

TEST_F(TrackpadZoom, PartialWriteIsEndedByTheNextBegin) {
    poster.setFailure([](const Event& event) { return event.phase == GesturePhase::changed; });
    animator->begin(std::nullopt, 0.1);
    poster.setFailure(nullptr);
    EXPECT_EQ(animator->begin(std::nullopt, 0.2), TrackpadZoomBeginOutcome::success);
    const auto events = magnify();
    // The four events are began from the first try, the ended that closes it, then began and
    // changed of the second. The refused changed is not in the log.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].phase, GesturePhase::ended);
    EXPECT_EQ(events[2].phase, GesturePhase::began);
}

TEST_F(TrackpadZoom, CancelPostsEndedOnlyForAnOpenGestureWhenAsked) {
    animator->cancel(true);
    EXPECT_TRUE(magnify().empty());
    animator->begin(std::nullopt, 0.1);
    animator->cancel(false);
    // Still just began and changed: cancel(false) adds no ended event.
    EXPECT_EQ(magnify().size(), 2u);
    animator->begin(std::nullopt, 0.1);
    animator->cancel(true);
    EXPECT_EQ(magnify().back(), (Event{Kind::magnify, GesturePhase::ended, 0.0, std::nullopt}));
    EXPECT_FALSE(animator->isActive());
}

TEST_F(TrackpadZoom, UpdateWhileIdleChangesNothing) {
    EXPECT_FALSE(animator->update(TrackpadZoomDirection::increase, 40));
    EXPECT_EQ(animator->model().totalDistance, 0.0);
    EXPECT_TRUE(mainQueue.empty());
}

TEST_F(TrackpadZoom, IncrementsOfOneRunSumToItsDistance) {
    animator->begin(std::nullopt, 0.05);
    runMain(); // pacing starts on the main queue: no display link, so the fallback timer
    ASSERT_EQ(timersMade, 1);
    // Drops the events posted by begin, so the sum below covers only the distance of this one
    // update.
    poster.clear();
    ASSERT_TRUE(animator->update(TrackpadZoomDirection::decrease, 40)); // 40 x 0.00125
    runMain();
    pace(0.4);
    double sum = 0;
    for (const auto& event : magnify()) {
        EXPECT_EQ(event.phase, GesturePhase::changed);
        // Increments no larger than epsilon are not posted one by one, yet the sum must still
        // reach the full distance.
        EXPECT_GT(std::abs(event.value), TrackpadMagnificationAnimator::epsilon);
        sum += event.value;
    }
    EXPECT_NEAR(sum, -0.05, 1e-6);
    // At 0.016 s a frame, 0.25 s spans about 16 frames; asking for 10 leaves room for frames too
    // small to post.
    EXPECT_GE(magnify().size(), 10u); // spread over the 0.25 s easing, one per frame
    EXPECT_FALSE(animator->model().isAnimating);
}

TEST_F(TrackpadZoom, ATickGapAdvancesTheModelByAtMostATenthOfASecond) {
    animator->begin(std::nullopt, 0.05);
    runMain();
    animator->update(TrackpadZoomDirection::increase, 40);
    // A two-second stall counts as 0.1 s. That is less than the 0.25 s easing, so the motion
    // continues instead of jumping to its end.
    clock.advance(2.0);
    timers.back()->tick();
    EXPECT_DOUBLE_EQ(animator->model().elapsed, 0.1);
    EXPECT_TRUE(animator->model().isAnimating);
}

TEST_F(TrackpadZoom, StepsInOneDirectionCarryTheUndeliveredRemainder) {
    animator->begin(std::nullopt, 0.05);
    runMain();
    animator->update(TrackpadZoomDirection::increase, 40);
    pace(0.1);
    // A copy is needed because the next update rewrites the model. Seven frames have run, so part
    // of the first 0.05 is still undelivered.
    const auto before = animator->model();
    animator->update(TrackpadZoomDirection::increase, 40);
    // The new run covers its own 0.05 plus what was left: had 0.03 been output, 0.02 would remain
    // and the total would be 0.07. Elapsed restarts at zero for the combined run.
    EXPECT_NEAR(animator->model().totalDistance, 0.05 + (before.totalDistance - before.outputValue), 1e-12);
    EXPECT_EQ(animator->model().elapsed, 0.0);
    animator->update(TrackpadZoomDirection::decrease, 40); // reversal drops the remainder
    EXPECT_DOUBLE_EQ(animator->model().totalDistance, -0.05);
}

TEST_F(TrackpadZoom, AStaleGenerationTickDoesNothing) {
    animator->begin(std::nullopt, 0.05);
    // The second begin moves the generation on, so a tick holding this value belongs to a gesture
    // that is over.
    const auto oldGeneration = animator->generation();
    animator->begin(std::nullopt, 0.05);
    animator->update(TrackpadZoomDirection::increase, 40);
    poster.clear();
    clock.advance(0.05);
    animator->tick(oldGeneration, clock.uptime());
    EXPECT_TRUE(magnify().empty());
    EXPECT_EQ(animator->model().elapsed, 0.0);
    // The same timestamp with the current generation does post, so the generation alone made the
    // earlier tick a no-op.
    animator->tick(animator->generation(), clock.uptime());
    EXPECT_EQ(magnify().size(), 1u);
}

TEST_F(TrackpadZoom, AStartDeferredForASupersededGestureDoesNothing) {
    animator->begin(std::nullopt, 0.05);
    animator->cancel(true); // the begin's deferred start is now stale
    runMain();
    EXPECT_EQ(timersMade, 0);
    EXPECT_FALSE(animator->isPacing());
}

TEST_F(TrackpadZoom, EndWaitsForTheMotionAndAnUpdateRevivesTheGesture) {
    animator->begin(std::nullopt, 0.05);
    runMain();
    animator->update(TrackpadZoomDirection::increase, 40);
    EXPECT_TRUE(animator->end());
    EXPECT_TRUE(animator->isEnding());
    // An update during the ending phase clears it, so a second end is needed before the gesture
    // can close.
    animator->update(TrackpadZoomDirection::increase, 40);
    EXPECT_FALSE(animator->isEnding());
    EXPECT_TRUE(animator->isActive());
    animator->end();
    // Gives 32 frames, well past the 0.25 s easing, so the pending end completes inside a tick.
    pace(0.5);
    EXPECT_FALSE(animator->isActive());
    const auto events = magnify();
    EXPECT_EQ(events.back(), (Event{Kind::magnify, GesturePhase::ended, 0.0, std::nullopt}));
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const Event& e) { return e.phase == GesturePhase::ended; }),
              1);
    EXPECT_FALSE(animator->hasFallbackTimer());
}

TEST_F(TrackpadZoom, EndWithNoMotionFinishesAtOnce) {
    animator->begin(std::nullopt, 0.05);
    // Without an update there is no motion to wait for, so ended goes out with no tick and no
    // runMain.
    EXPECT_TRUE(animator->end());
    EXPECT_FALSE(animator->isActive());
    EXPECT_EQ(magnify().back().phase, GesturePhase::ended);
    EXPECT_TRUE(animator->end()); // idle: still true, nothing posted
    EXPECT_EQ(magnify().size(), 3u);
}

TEST_F(TrackpadZoom, DisplayLinkPacesWhenItRunsAndStopsAfterFinish) {
    makeAnimator(true);
    auto* link = links.lastLink;
    ASSERT_NE(link, nullptr);
    animator->begin(std::nullopt, 0.05);
    runMain();
    EXPECT_TRUE(link->isRunning());
    EXPECT_EQ(timersMade, 0);
    // 80 x 0.00125 gives the 0.1 expected below.
    animator->update(TrackpadZoomDirection::increase, 80);
    poster.clear();
    double now = clock.uptime();
    // Twenty frames cover 0.32 s, longer than the easing. Time reaches the animator through the
    // link's timestamp; the manual clock stays where it was.
    for (int frame = 0; frame < 20; ++frame)
        link->fire(now += 0.016);
    double sum = 0;
    for (const auto& event : magnify())
        sum += event.value;
    EXPECT_NEAR(sum, 0.1, 1e-6);
    animator->end();
    // Drains the queue before checking the link, as starting and stopping the pacing may be
    // deferred to it.
    runMain();
    EXPECT_FALSE(link->isRunning());
}

TEST_F(TrackpadZoom, FallbackTimerPacesWhenTheDisplayLinkWillNotStart) {
    makeAnimator(true);
    // Set before runMain, because that is when the queued start tries the link and falls back to
    // the timer.
    links.lastLink->setStartFails(true);
    animator->begin(std::nullopt, 0.05);
    runMain();
    EXPECT_EQ(timersMade, 1);
    EXPECT_TRUE(animator->hasFallbackTimer());
    animator->cancel(true);
    EXPECT_FALSE(animator->hasFallbackTimer());
}

// Pacing ticks on another thread while the main thread opens and cancels gestures: once "ended" is
// out, no "changed" of that gesture may follow.
TEST_F(TrackpadZoom, NoChangedFollowsEnded) {
    std::atomic<bool> stop = false;
    std::thread pacer([&] {
        // The thread keeps its own time and never touches the manual clock, which the main thread
        // uses. It passes no generation, so its ticks are not tied to one gesture.
        double now = 0;
        while (!stop)
            animator->tick(std::nullopt, now += 0.004);
    });
    for (int i = 0; i < 300; ++i) {
        animator->begin(std::nullopt, 0.01);
        // 400 x 0.00125 is 0.5, enough motion for a tick to have something to post when the cancel
        // arrives.
        animator->update(TrackpadZoomDirection::increase, 400);
        animator->cancel(true);
    }
    stop = true;
    // Joining first means the log is complete before it is scanned in posting order.
    pacer.join();
    bool open = false;
    for (const auto& event : magnify()) {
        if (event.phase == GesturePhase::began) open = true;
        if (event.phase == GesturePhase::changed) {
            EXPECT_TRUE(open) << "changed after ended";
        }
        if (event.phase == GesturePhase::ended) open = false;
    }
}

TEST(TrackpadEasing, CurveIsClampedMonotoneAndEndsAtOne) {
    // Input below zero clamps to exactly the value at zero, and the static method agrees with the
    // free function. NaN is treated as zero and 7 as one.
    EXPECT_EQ(TrackpadMagnificationAnimator::easedProgress(0), trackpadEasedProgress(-1));
    EXPECT_NEAR(TrackpadMagnificationAnimator::easedProgress(0), 0.0, 1e-9);
    EXPECT_NEAR(TrackpadMagnificationAnimator::easedProgress(1), 1.0, 1e-9);
    EXPECT_NEAR(TrackpadMagnificationAnimator::easedProgress(std::nan("")), 0.0, 1e-9);
    EXPECT_NEAR(TrackpadMagnificationAnimator::easedProgress(7), 1.0, 1e-9);
    double previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const double value = TrackpadMagnificationAnimator::easedProgress(i / 100.0);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_GT(TrackpadMagnificationAnimator::easedProgress(0.5), 0.5); // eases out: fast start
}

TEST(TrackpadModel, IgnoresZeroAndNonFiniteDistances) {
    TrackpadMagnificationAnimationModel model;
    // NaN and the infinities need their own check, since comparing with zero lets them through and
    // one would spoil every later sum.
    for (double d : {0.0, double(INFINITY), -double(INFINITY), double(NAN)})
        model.appendDistance(d);
    EXPECT_FALSE(model.isAnimating);
    EXPECT_EQ(model.step(0.1), 0.0);
}

} // namespace

namespace {

// The composed-gesture router drives the animator through this transport: a cancelled zoom always ends.
TEST_F(TrackpadZoom, ComposedTransportOpensAndCancelsTheGesture) {
    TrackpadZoomTransport transport(*animator);
    // The transport takes the delta first and the bundle second, the reverse of the animator's
    // begin.
    EXPECT_EQ(transport.begin(0.1, std::nullopt), TrackpadZoomBeginOutcome::success);
    EXPECT_TRUE(transport.change(TrackpadZoomDirection::increase, 40));
    EXPECT_TRUE(transport.cancel());
    EXPECT_EQ(magnify().back(), (Event{Kind::magnify, GesturePhase::ended, 0.0, std::nullopt}));
    EXPECT_FALSE(animator->isActive());
    // After cancel the animator is idle, so change reports false, as update does.
    EXPECT_FALSE(transport.change(TrackpadZoomDirection::increase, 40));
}

} // namespace

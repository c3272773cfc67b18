/*
 * Drives the swipe code with tables of movements and expected hits. A finished movement is
 * classified by length and angle in one stateless-looking call, while the trigger mode engine is
 * fed a drag point by point and remembers what it has fired, so the rows of a timeline depend on
 * those before them. The session tests check the layer above, which measures from a fixed origin,
 * stores the newest point and holds an engine for a mode once that mode is used.
 */
#include "mouse_input/ActiveSwipeSession.h"
#include "mouse_input/SwipeSemanticsEngine.h"
#include "mouse_input/SwipeTriggerModeEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;

namespace {

// An empty expected value means the movement must be rejected. A hit carries the length along the
// dominant axis as a positive number, so -50.5 to the left gives 50.5.
struct ClassifyCase {
    double dx, dy;
    std::optional<SwipeHit> expected;
};

TEST(SwipeSemantics, ThresholdsAndAngles) {
    using D = SwipeDirection;
    // About 0.41421356, the steepest allowed ratio of the minor to the major axis. With a major
    // axis of 100, a minor of 41.42 gives 0.4142 and passes, while 41.43 gives 0.4143 and fails.
    // The row built from this value sits on the bound itself.
    const double tan225 = std::tan(22.5 * M_PI / 180);
    const ClassifyCase cases[] = {
        {50, 0, std::nullopt}, // horizontal threshold is strict
        {50.5, 0, SwipeHit{D::right, 50.5}},
        {-50.5, 0, SwipeHit{D::left, 50.5}},
        {0, 80, std::nullopt}, // vertical threshold is strict
        {0, 80.5, SwipeHit{D::down, 80.5}},
        {0, -80.5, SwipeHit{D::up, 80.5}},
        {79, 79.5, std::nullopt},              // vertical branch below 80
        {100, 41.42, SwipeHit{D::right, 100}}, // deviation bound is inclusive
        {100, 41.43, std::nullopt},
        {100, 100 * tan225, SwipeHit{D::right, 100}},
        {-100, -41.42, SwipeHit{D::left, 100}},
        {41.42, -100, SwipeHit{D::up, 100}},
        {41.43, 100, std::nullopt},
        {60, 60, std::nullopt},   // equal lengths: vertical, under 80
        {200, 200, std::nullopt}, // 45 degrees never swipes
        {0, 0, std::nullopt},
    };
    const SwipeSemanticsEngine engine;
    EXPECT_NEAR(engine.maxDeviationTangent(), 0.41421356, 1e-8);
    for (const auto& c : cases)
        EXPECT_EQ(engine.classify(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
}

// x and y are the pointer's position measured from the drag's origin, not a step from the row
// before, and t is an offset from the timeline's start.
struct Move {
    double t, x, y;
    std::optional<SwipeDirection> fires; // nullopt: nothing fires
};

struct ModeCase {
    const char* name;
    SwipeTriggerMode mode;
    std::vector<Move> moves;
};

TEST(SwipeTriggerMode, DragTimelines) {
    using D = SwipeDirection;
    using M = SwipeTriggerMode;
    // Interval step n lies at 40 + 70n, hence 40, 110, 180 and 250. In the "too soon" case, 115
    // and 120 are past 110 but come less than 0.15 after the last hit. 125 at 0.15 fires step 1,
    // and 130 is still step 1, so it stays quiet. After a reversal the step count starts over:
    // right had reached step 1 at 120, yet 50 fires again.
    const ModeCase cases[] = {
        {"release mode never fires early", M::onRelease, {{0, 200, 0, {}}, {1, 400, 0, {}}}},
        {"threshold at 39.9 is quiet, 40 fires", M::onThreshold, {{0, 39.9, 0, {}}, {0.1, 40, 0, D::right}}},
        {"interval fires at 40 too", M::onInterval, {{0, 39.9, 0, {}}, {0.1, 40, 0, D::right}}},
        {"threshold fires once and never after reversing",
         M::onThreshold,
         {{0, 45, 0, D::right}, {1, 200, 0, {}}, {2, -100, 0, {}}, {3, 0, -300, {}}}},
        {"threshold keeps its first direction", M::onThreshold, {{0, 0, -41, D::up}, {1, 0, 300, {}}}},
        {"equal deltas count as horizontal", M::onThreshold, {{0, -40, 40, D::left}}},
        {"interval steps at 40, 110, 180, 250",
         M::onInterval,
         {{0, 40, 0, D::right},
          {0.2, 109.9, 0, {}},
          {0.4, 110, 0, D::right},
          {0.6, 179, 0, {}},
          {0.8, 180, 0, D::right},
          {1.0, 250, 0, D::right}}},
        {"a crossing too soon is skipped and fires later at a higher step",
         M::onInterval,
         {{0, 40, 0, D::right},
          {0.1, 115, 0, {}},
          {0.149, 120, 0, {}},
          {0.15, 125, 0, D::right},
          {0.4, 130, 0, {}}}},
        {"reversal fires left at step 0, back right fires again at a lower step",
         M::onInterval,
         {{0, 40, 0, D::right},
          {0.2, 120, 0, D::right},
          {0.4, -45, 0, D::left},
          {0.6, 50, 0, D::right},
          {0.8, 60, 0, {}}}},
        {"vertical interval down", M::onInterval, {{0, 0, 40, D::down}, {0.2, 0, 110, D::down}}},
    };
    for (const auto& c : cases) {
        // A new engine for each case, since the steps and directions fired in one timeline would
        // silence hits in the next.
        SwipeTriggerModeEngine engine(c.mode);
        for (const auto& move : c.moves) {
            const auto hit = engine.evaluate({0, 0}, {move.x, move.y}, 100 + move.t);
            // Comparing optionals catches both a hit that should not come and one that fails to
            // come.
            EXPECT_EQ(hit ? std::optional(hit->direction) : std::nullopt, move.fires)
                << c.name << " at t=" << move.t;
            if (hit) {
                // The distance is the longer axis, not the diagonal: a move to (-40, 40) reports
                // 40.
                EXPECT_DOUBLE_EQ(hit->distance, std::max(std::abs(move.x), std::abs(move.y))) << c.name;
            }
        }
    }
}

TEST(SwipeTriggerMode, IntervalRecordsStepsPerDirection) {
    SwipeTriggerModeEngine engine(SwipeTriggerMode::onInterval);
    // A single jump of 185 lands on step 2, as 40 + 2 * 70 = 180, without separate hits for steps
    // 0 and 1. Time 0 also shows that the first hit does not wait for the minimum spacing.
    engine.evaluate({10, 10}, {10 + 185, 10}, 0);
    EXPECT_EQ(engine.lastTriggerStep(SwipeDirection::right), 2);
    EXPECT_EQ(engine.lastTriggerDirection(), SwipeDirection::right);
    // Absence has to differ from 0 here, because step 0 is a real step.
    EXPECT_FALSE(engine.lastTriggerStep(SwipeDirection::left));
    EXPECT_EQ(engine.lastTriggerTime(), 0.0);
}

TEST(ActiveSwipeSession, ReleaseModeNeverMarksTheDragAndThresholdDoes) {
    ActiveSwipeSession session(3, {100, 100});
    EXPECT_FALSE(session.evaluate(SwipeTriggerMode::onRelease, {300, 100}, 1));
    EXPECT_FALSE(session.didTriggerDuringDrag);
    EXPECT_EQ(session.latestPoint, QPointF(300, 100));
    // The session measures from its origin: 141 - 100 = 41 to the right. Measured from the
    // previous point at 300, it would be a move to the left.
    const auto hit = session.evaluate(SwipeTriggerMode::onThreshold, {141, 100}, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->direction, SwipeDirection::right);
    EXPECT_DOUBLE_EQ(hit->distance, 41);
    EXPECT_TRUE(session.didTriggerDuringDrag);
    // Each mode keeps its own engine across evaluations.
    EXPECT_TRUE(session.engine(SwipeTriggerMode::onThreshold)->didTriggerThreshold());
    // No evaluation has used the interval mode, so the session has no engine to give for it.
    EXPECT_FALSE(session.engine(SwipeTriggerMode::onInterval));
}

TEST(SwipeNames, RoundTrip) {
    for (auto d : {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up, SwipeDirection::down})
        EXPECT_EQ(swipeDirectionFromString(toString(d)), d);
    for (auto m : {SwipeTriggerMode::onRelease, SwipeTriggerMode::onThreshold, SwipeTriggerMode::onInterval})
        EXPECT_EQ(swipeTriggerModeFromString(toString(m)), m);
    // Parsing is case-sensitive, and an unknown name yields no value instead of a default.
    EXPECT_FALSE(swipeDirectionFromString("Left"));
    EXPECT_FALSE(swipeTriggerModeFromString("onDrag"));
}

} // namespace

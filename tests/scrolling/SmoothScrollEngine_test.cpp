/*
 * Exercises the engine's arithmetic with explicit times and no service around it. A wheel step
 * enters through ingest, which raises small steps, applies the gain and sets the target in
 * bufferY. Each tick then moves currentY toward that target and returns the whole pixels to scroll
 * in wheelY, while the phase controller decides when a quiet glide may end. Several tests write
 * engine fields directly to reach a state in the middle of a glide.
 */
#include "scrolling/SmoothScrollEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr double kStep = 33.6;
constexpr double kGain = 2.7;
constexpr double kDuration = 4.35;

TEST(SmoothScrollEngineTest, FrameFactorClampsTheDurationToOneToFive) {
    struct Case {
        double duration;
        double factor;
    };
    // A longer duration gives a smaller factor, so each frame covers less of the way. 0 and 9 lie
    // outside the range and must give the values of 1 and 5.
    const Case cases[] = {{0, 0.561471}, {1, 0.561471}, {4.35, 0.0853752}, {5, 0.0194193}, {9, 0.0194193}};
    for (const auto& c : cases)
        EXPECT_NEAR(SmoothScrollEngine::frameFactor(c.duration), c.factor, 1e-6) << c.duration;
}

TEST(SmoothScrollEngineTest, IngestRaisesSmallStepsAndRestartsOnAChangeOfDirection) {
    SmoothScrollEngine engine;
    EXPECT_TRUE(engine.ingest(0, 1, kStep, kGain, 0).shouldStart);
    EXPECT_NEAR(engine.bufferY, 90.72, 1e-9);
    engine.currentY = 20;
    EXPECT_FALSE(engine.ingest(0, 2, kStep, kGain, 0.01).shouldStart);
    EXPECT_NEAR(engine.bufferY, 181.44, 1e-9) << "same direction adds";
    EXPECT_EQ(engine.currentY, 20);
    engine.ingest(0, -50, kStep, kGain, 0.02);
    // A reversal drops the old target instead of subtracting from it: -50 * 2.7 = -135, where
    // adding to 181.44 would leave 46.44.
    EXPECT_NEAR(engine.bufferY, -135, 1e-9) << "a larger step is used unchanged";
    EXPECT_EQ(engine.currentY, 0);
    EXPECT_EQ(engine.inputDirectionY, -50);
}

TEST(SmoothScrollEngineTest, StepFloorAndGainAreClamped) {
    struct Case {
        double minStep, gain, delta, buffer;
    };
    // The floor is held between 1 and 100, the gain between 1 and 10. So a floor of 500 raises the
    // step 1 to 100, and a gain of 20 turns 10 into 100. The last row shows that raising keeps the
    // sign.
    const Case cases[] = {
        {0, 1, 0.5, 1}, {500, 1, 1, 100}, {1, 0.5, 10, 10}, {1, 20, 10, 100}, {1, 1, -0.2, -1}};
    for (const auto& c : cases) {
        SmoothScrollEngine engine;
        engine.ingest(0, c.delta, c.minStep, c.gain, 0);
        EXPECT_NEAR(engine.bufferY, c.buffer, 1e-9) << c.minStep << " " << c.gain << " " << c.delta;
    }
}

TEST(SmoothScrollEngineTest, AHorizontalStepLeavesTheVerticalAxisAlone) {
    SmoothScrollEngine engine;
    engine.ingest(0, 3, kStep, kGain, 0);
    engine.currentY = 12;
    engine.ingest(-40, 0, kStep, kGain, 0.05);
    EXPECT_NEAR(engine.bufferY, 90.72, 1e-9);
    EXPECT_EQ(engine.currentY, 12);
    EXPECT_EQ(engine.inputDirectionY, 33.6) << "the raised step";
    EXPECT_NEAR(engine.bufferX, -108, 1e-9);
}

TEST(SmoothScrollEngineTest, FirstFrameOutputsNothingAndTheSecondFollowsThroughTheCurve) {
    SmoothScrollEngine engine;
    engine.ingest(0, 1, kStep, kGain, 0);
    const double f = SmoothScrollEngine::frameFactor(kDuration);
    const auto first = engine.tick(kDuration, 1.0 / 60, 1.0);
    EXPECT_NEAR(engine.currentY, f * 90.72, 1e-9);
    EXPECT_EQ(first.outputY, 0);
    EXPECT_EQ(first.wheelY, 0);
    // The curve delays movement by a frame: the first tick moves currentY by 0.0853752 * 90.72,
    // about 7.75, yet outputs 0, and the second outputs 0.23 of that, about 1.78.
    const double firstStep = f * 90.72;
    const auto second = engine.tick(kDuration, 2.0 / 60, 1.0);
    EXPECT_NEAR(second.outputY, 0.23 * firstStep, 1e-9);
}

TEST(SmoothScrollEngineTest, FractionsOfAPixelAreCarriedWithTheirSign) {
    for (const double output : {0.4, -0.4}) {
        double residual = 0;
        std::vector<std::int32_t> emitted;
        // The residual runs 0.4, 0.8, 1.2, so the third call emits 1 and keeps 0.2. Rounding must
        // go toward zero on both sides: rounding down would emit -1 for the first -0.4.
        for (int i = 0; i < 3; ++i)
            emitted.push_back(SmoothScrollEngine::takeWholePixels(output, residual));
        const std::int32_t one = output > 0 ? 1 : -1;
        EXPECT_EQ(emitted, (std::vector<std::int32_t>{0, 0, one}));
        EXPECT_NEAR(residual, output / 2, 1e-9);
    }
    double residual = 0;
    EXPECT_EQ(SmoothScrollEngine::takeWholePixels(1e12, residual), INT32_MAX) << "beyond 32 bits: clamped";
}

TEST(SmoothScrollEngineTest, NoFrameEndsTheGlideWhileTheHandIsOnTheWheel) {
    SmoothScrollEngine engine;
    engine.ingest(0, 1, 1, 1, 0); // a one-pixel target: quiet from the start
    // With so little left to move, only the tracking phase keeps this glide alive. The loop ends
    // short of 0.2 s, where the next test finds the engine in momentum.
    for (double t = 0.01; t <= 0.18; t += 0.01)
        EXPECT_FALSE(engine.tick(kDuration, t, 1.0).shouldStop) << t;
    EXPECT_EQ(engine.phaseController.phase, ScrollPhaseController::Phase::tracking);
}

TEST(SmoothScrollEngineTest, AQuietGlideEndsAfterTheMomentumDelayAndLoudFramesRestartTheWait) {
    SmoothScrollEngine engine;
    engine.ingest(0, 1, 1, 1, 0);
    EXPECT_FALSE(engine.tick(kDuration, 0.2, 1.0).shouldStop); // momentum, quiet: deadline 0.32
    EXPECT_EQ(engine.phaseController.phase, ScrollPhaseController::Phase::momentum);
    // The wait is 0.12 s from the first quiet momentum frame: 0.2 + 0.12 = 0.32, and later 0.30 +
    // 0.12 = 0.42.
    EXPECT_NEAR(*engine.phaseController.momentumEndDeadline, 0.32, 1e-9);
    engine.bufferY += 50; // a loud frame clears the deadline
    EXPECT_FALSE(engine.tick(kDuration, 0.25, 1.0).shouldStop);
    EXPECT_FALSE(engine.phaseController.momentumEndDeadline.has_value());
    engine.bufferY = engine.currentY; // quiet again
    // The curve window still holds the movement of the loud frame. Left in place, it would go on
    // producing output although position and target now agree.
    engine.curveWindowY = {};
    EXPECT_FALSE(engine.tick(kDuration, 0.30, 1.0).shouldStop); // new deadline 0.42
    EXPECT_FALSE(engine.tick(kDuration, 0.41, 1.0).shouldStop);
    const auto end = engine.tick(kDuration, 0.42, 1.0);
    EXPECT_TRUE(end.shouldStop);
    EXPECT_FALSE(engine.isScrolling);
    EXPECT_EQ(engine.phaseController.phase, ScrollPhaseController::Phase::idle);
}

TEST(SmoothScrollEngineTest, ATickOnAResetEngineReturnsZerosAndNoStop) {
    SmoothScrollEngine engine;
    engine.phaseController.continuationThreshold = 0.3;
    engine.ingest(0, 5, kStep, kGain, 0);
    engine.reset();
    const auto result = engine.tick(kDuration, 1, 1.0);
    EXPECT_EQ(result.wheelY, 0);
    EXPECT_FALSE(result.shouldStop);
    EXPECT_EQ(engine.phaseController.continuationThreshold, 0.3) << "a reset keeps the timing constants";
    EXPECT_EQ(engine.bufferY, 0);
}

// One notch with the default settings, frames at a steady rate: how long the glide runs and how far.
struct GlideOutcome {
    int frames = 0;
    std::int32_t distance = 0;
};
GlideOutcome smoothEngineGlide(SmoothScrollEngine& engine, double hz, double start, double delta) {
    engine.ingest(0, delta, kStep, kGain, start);
    GlideOutcome outcome;
    // If the glide does not end within the limit, frames stays 0 and the comparison with the
    // expected count fails instead of the test hanging.
    for (int n = 1; n < 10000; ++n) {
        const auto result = engine.tick(kDuration, start + n / hz, 1.0);
        if (result.shouldStop) {
            outcome.frames = n;
            return outcome;
        }
        outcome.distance += result.wheelY;
    }
    return outcome;
}

TEST(SmoothScrollEngineTest, OneNotchGlidesAtSixtyAndAHundredTwentyHertz) {
    struct Case {
        double hz;
        int frames;
        std::int32_t distance;
    };
    // The frame factor is per frame, so at 120 Hz the same glide covers its distance in about half the time.
    const Case cases[] = {{60, 59, 89}, {120, 66, 90}};
    // 59 frames at 60 Hz last about 0.98 s, 66 frames at 120 Hz about 0.55 s. The distances leave
    // 1.72 and 0.72 pixels of the 90.72.
    for (const auto& c : cases) {
        SmoothScrollEngine engine;
        const auto outcome = smoothEngineGlide(engine, c.hz, 0, 1);
        EXPECT_EQ(outcome.frames, c.frames) << c.hz;
        EXPECT_EQ(outcome.distance, c.distance) << c.hz;
        EXPECT_LE(std::abs(90.72 - outcome.distance), 2.0) << "at most the dead zone and a fraction is left";
    }
}

TEST(SmoothScrollEngineTest, WhatAGlideLeftGoesToTheNextGlideInTheSameDirectionOnly) {
    SmoothScrollEngine same;
    std::int32_t total = 0;
    for (int notch = 0; notch < 4; ++notch)
        total += smoothEngineGlide(same, 60, notch * 2.0, 1).distance;
    // 4 * 90.72 is 362.88, so at least 361 whole pixels are needed. Four unconnected glides of 89
    // would reach only 356; carryY makes up the difference.
    EXPECT_GE(total, 4 * 90.72 - 2.0) << "four glides lose at most what the last one leaves";

    SmoothScrollEngine turned;
    smoothEngineGlide(turned, 60, 0, 1);
    ASSERT_GT(turned.carryY, 0);
    turned.ingest(0, -1, kStep, kGain, 2.0);
    EXPECT_EQ(turned.pixelResidualY, 0) << "a reversal does not scroll the old way first";
    EXPECT_EQ(turned.carryY, 0);

    SmoothScrollEngine interrupted;
    smoothEngineGlide(interrupted, 60, 0, 1);
    interrupted.reset(); // the service's resets (modifier, application, stop) drop it
    EXPECT_EQ(interrupted.carryY, 0);
}

} // namespace
} // namespace velmora

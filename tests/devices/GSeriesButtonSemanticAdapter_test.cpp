/*
 * Checks which buttons the adapter consumes, when a held button pans and what ends the repeat.
 * TiltFixture runs the adapter on a manual clock and scheduler, and its pan callback notes the
 * uptime and direction of a pan, or reports failure while panPossible is false. The tests feed
 * presses and releases to handleButton, advance the scheduler and compare what was noted. Virtual
 * time moves only through scheduler.advance, so the expected times are exact to the millisecond.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/GSeriesButtonSemanticAdapter.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

GSeriesHostButtonLayout tiltLayout() {
    // Buttons 0 L, 1 R, 2 WL, 3 WR, 4 T.
    return *GSeriesHostButtonLayout::fromButtons({{0, QStringLiteral("L")},
                                                  {1, QStringLiteral("R")},
                                                  {2, QStringLiteral("WL")},
                                                  {3, QStringLiteral("WR")},
                                                  {4, QStringLiteral("T")}});
}

struct TiltFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<std::pair<double, GSeriesPanDirection>> pans;
    bool panPossible = true;
    // Declared after the scheduler, pans and panPossible because it uses them: it is built after
    // them and destroyed before them. Returning false reports a pan that could not be made and
    // leaves no entry in pans.
    GSeriesButtonSemanticAdapter adapter{scheduler, [this](const QString&, GSeriesPanDirection direction) {
                                             if (!panPossible) return false;
                                             pans.emplace_back(clock.uptime(), direction);
                                             return true;
                                         }};
    const QString mouse = QStringLiteral("g502");
    double start = 0;
    void SetUp() override {
        adapter.registerLayout(tiltLayout(), mouse);
        start = clock.uptime();
    }
    std::vector<double> panTimes() const {
        std::vector<double> out;
        // Rounded to milliseconds because a sum such as 0.35 + 0.075 need not equal the literal
        // 0.425 exactly, and the tests compare for equality.
        for (const auto& [at, direction] : pans)
            out.push_back(std::round((at - start) * 1000) / 1000);
        return out;
    }
};

} // namespace

TEST_F(TiltFixture, AHeldTiltPansAtOnceAfterTheDelayThenRepeatedly) {
    struct Case {
        double holdFor;
        std::vector<double> pansAt;
    };
    // The second pan comes after 0.35 s and later ones 0.075 s apart, so a 0.5 s hold gives 0,
    // 0.35, 0.425 and 0.5. A pan due at the moment of release still counts, since advance runs it
    // before the release is handled.
    for (const Case& c : {Case{0.2, {0}}, Case{0.5, {0, 0.35, 0.425, 0.5}}, Case{0.35, {0, 0.35}}}) {
        pans.clear();
        start = clock.uptime();
        EXPECT_TRUE(adapter.handleButton(2, mouse, true));
        scheduler.advance(c.holdFor);
        EXPECT_TRUE(adapter.handleButton(2, mouse, false));
        scheduler.advance(1.0);
        EXPECT_EQ(panTimes(), c.pansAt) << c.holdFor;
        for (const auto& [at, direction] : pans)
            EXPECT_EQ(direction, GSeriesPanDirection::left);
    }
}

TEST_F(TiltFixture, ARepeatedPressNeitherPansNorRestartsTheTiming) {
    adapter.handleButton(3, mouse, true);
    scheduler.advance(0.3);
    // Had this press restarted the delay, the second pan would come at 0.65 s instead of 0.35 s.
    EXPECT_TRUE(adapter.handleButton(3, mouse, true));
    scheduler.advance(0.05);
    EXPECT_EQ(panTimes(), (std::vector<double>{0, 0.35}));
    EXPECT_EQ(pans.back().second, GSeriesPanDirection::right);
}

TEST_F(TiltFixture, OtherButtonsAndDevicesAreNotConsumed) {
    EXPECT_FALSE(adapter.handleButton(0, mouse, true)) << "system button";
    EXPECT_FALSE(adapter.handleButton(4, mouse, true)) << "silent button";
    EXPECT_TRUE(adapter.isSilentButton(4, mouse));
    EXPECT_FALSE(adapter.isSilentButton(2, mouse));
    EXPECT_FALSE(adapter.handleButton(2, QStringLiteral("other"), true));
    EXPECT_FALSE(adapter.handleButton(9, mouse, true));
    EXPECT_TRUE(pans.empty());
}

TEST_F(TiltFixture, AFailedFirstPanConsumesThePressWithoutRepeat) {
    panPossible = false;
    EXPECT_TRUE(adapter.handleButton(2, mouse, true));
    panPossible = true;
    scheduler.advance(1.0);
    EXPECT_TRUE(pans.empty());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TiltFixture, OwnersAndLayoutChanges) {
    adapter.handleButton(2, mouse, true);
    adapter.registerLayout(tiltLayout(), mouse, QStringLiteral("second"));
    scheduler.advance(0.36);
    EXPECT_EQ(pans.size(), 2u) << "same layout again: the repeat goes on";

    // Button 2 stays in the layout but now means WR, so going on with the repeat would pan for a
    // meaning the button no longer has.
    auto other = *GSeriesHostButtonLayout::fromButtons({{2, QStringLiteral("WR")}});
    adapter.registerLayout(other, mouse, QStringLiteral("third"));
    scheduler.advance(0.5);
    EXPECT_EQ(pans.size(), 2u) << "another layout stops it";

    adapter.registerLayout(tiltLayout(), mouse, QStringLiteral("third"));
    adapter.handleButton(2, mouse, true);
    adapter.unregisterLayout(mouse, QStringLiteral("second"));
    scheduler.advance(0.5);
    EXPECT_EQ(pans.size(), 3u) << "an owner leaving stops the repeat";
    EXPECT_TRUE(adapter.hasLayout(mouse));
    // An owner that never registered changes nothing, and the layout goes only with its last
    // owner, here the registration SetUp made without an owner name.
    adapter.unregisterLayout(mouse, QStringLiteral("nobody"));
    adapter.unregisterLayout(mouse, QStringLiteral("third"));
    EXPECT_TRUE(adapter.hasLayout(mouse)) << "the device's own registration remains";
    adapter.unregisterLayout(mouse);
    EXPECT_FALSE(adapter.hasLayout(mouse));
    EXPECT_FALSE(adapter.handleButton(2, mouse, true));
}

TEST_F(TiltFixture, StopAllKeepsLayouts) {
    adapter.handleButton(2, mouse, true);
    adapter.stopAll();
    scheduler.advance(1.0);
    EXPECT_EQ(pans.size(), 1u);
    EXPECT_TRUE(adapter.hasLayout(mouse));
}

/*
 * Tests how a sideways scroll finds the mouse it came from and the handler that serves it. Hints
 * of device activity go into a log with their times; a scroll is matched against the recent ones,
 * and the device found, or none, picks among the candidate handlers. The first tests feed the log
 * and the matching function directly; the later ones send scrolls, steps and pans through a
 * service whose clock, poster, handlers and overrides they set. Times are in seconds. Delivered
 * scrolls count left as positive, posted 120ths count right as positive.
 */
#include "SmoothScrollServiceFixture.h"
#include "support/LogWatch.h"

#include "scrolling/ScrollHints.h"

namespace velmora {
namespace {

const QString kMouseA = QStringLiteral("mouse-A");
const QString kMouseB = QStringLiteral("mouse-B");
constexpr auto kLeft = HorizontalScrollDirection::left;
constexpr auto kRight = HorizontalScrollDirection::right;

TEST(ScrollHintLogTest, TheComposedSourceIsTheOneMouseThatScrolledJustNow) {
    struct Case {
        const char* name;
        double ageA, ageB; // seconds before the scroll; negative: no hint
        std::optional<QString> source;
    };
    // In the first row the hints lie 0.005 s apart, inside the 0.02 s within which two mice cannot
    // be told apart; in the second they lie 0.04 s apart and A is taken. The third fails on age
    // alone, 0.04 s against a limit of 0.03 s.
    const Case cases[] = {
        {"two mice within 0.02 s", 0.01, 0.015, std::nullopt},
        {"the other hint is older", 0.01, 0.05, kMouseA},
        {"the newest is older than 0.03 s", 0.04, -1, std::nullopt},
        {"no hint", -1, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        ScrollHintLog log;
        const double now = 10;
        // Oldest first, as they were recorded.
        std::vector<std::pair<double, QString>> hints;
        if (c.ageA >= 0) hints.emplace_back(now - c.ageA, kMouseA);
        if (c.ageB >= 0) hints.emplace_back(now - c.ageB, kMouseB);
        std::sort(hints.begin(), hints.end());
        for (const auto& [time, device] : hints)
            log.record(device, std::nullopt, time);
        EXPECT_EQ(log.resolveComposedWheelSource(now), c.source) << c.name;
        EXPECT_TRUE(log.hints().empty()) << c.name << ": vertical hints are used up all the same";
    }
}

TEST(ScrollHintLogTest, HorizontalAttributionMatchesTheDirectionAndLooksAtTheFourNewest) {
    ScrollHintLog log;
    // A's hint is a left pan, B's below is a wheel hint without direction. For right B stands
    // alone; for left both fit, 0.005 s apart, so no mouse is named.
    log.record(kMouseA, kLeft, 10.000);
    EXPECT_EQ(log.attributeHorizontalScroll(kRight, 10.01), std::nullopt)
        << "a left pan says nothing of right";
    log.record(kMouseB, std::nullopt, 10.005);
    EXPECT_EQ(log.attributeHorizontalScroll(kRight, 10.01), kMouseB) << "a wheel hint counts for both";
    EXPECT_EQ(log.attributeHorizontalScroll(kLeft, 10.01), std::nullopt) << "A and B at the same moment";
    EXPECT_EQ(log.hints().size(), 2u) << "attribution uses nothing up";

    ScrollHintLog five;
    for (int i = 0; i < 5; ++i)
        five.record(kMouseA, kLeft, 20 + i * 0.001);
    // B is the newest at 20.006, but A's last hint at 20.004 is just 0.002 s older, so neither is
    // named. By 20.2 the newest is 0.194 s old, and the late query also empties the log.
    five.record(kMouseB, kLeft, 20.006);
    EXPECT_EQ(five.attributeHorizontalScroll(kLeft, 20.01), std::nullopt);
    EXPECT_EQ(five.attributeHorizontalScroll(kLeft, 20.2), std::nullopt) << "expired after 0.12 s";
    EXPECT_TRUE(five.hints().empty());
}

TEST(HorizontalHandlerChoiceTest, ABoundHandlerServesOnlyItsDeviceAnUnboundOneEveryScroll) {
    const auto bound = [](std::optional<QString> device, QString name) {
        return HorizontalScrollCandidate{kLeft, std::move(device), false, [] {}};
        (void)name;
    };
    const std::vector<HorizontalScrollCandidate> onlyX{bound(QStringLiteral("X"), {})};
    EXPECT_FALSE(SmoothScrollService::matchingHorizontalScrollHandler(onlyX, kLeft, QStringLiteral("Y")));
    EXPECT_FALSE(SmoothScrollService::matchingHorizontalScrollHandler(onlyX, kLeft, std::nullopt));
    EXPECT_TRUE(SmoothScrollService::matchingHorizontalScrollHandler(onlyX, kLeft, QStringLiteral("X")));
    // The unbound handler stands first in the list, so the answer X shows that a device match
    // beats order; Y falls back to the unbound one, known by its empty deviceID.
    const std::vector<HorizontalScrollCandidate> both{bound(std::nullopt, {}),
                                                      bound(QStringLiteral("X"), {})};
    EXPECT_EQ(
        SmoothScrollService::matchingHorizontalScrollHandler(both, kLeft, QStringLiteral("X"))->deviceID,
        QStringLiteral("X"));
    EXPECT_EQ(
        SmoothScrollService::matchingHorizontalScrollHandler(both, kLeft, QStringLiteral("Y"))->deviceID,
        std::nullopt);
    EXPECT_FALSE(SmoothScrollService::matchingHorizontalScrollHandler(both, kRight, QStringLiteral("X")));
}

using HorizontalStepTest = SmoothScrollServiceFixture;

TEST_F(HorizontalStepTest, StubsPassthroughsAndOverridesDecideWhetherAHandlerRuns) {
    struct Case {
        const char* name;
        bool stub;
        bool attributed; // a hint of mouse A just before the scroll
        bool frontmostKnown;
        bool passthrough, overridden;
        bool runs;
    };
    // In these rows a stub runs just when device and application are known and the override set
    // holds them; a plain handler runs unless a passthrough entry matches.
    const Case cases[] = {
        {"plain handler, no device", false, false, true, false, false, true},
        {"stub without a device", true, false, true, false, false, false},
        {"stub without an application", true, true, false, false, false, false},
        {"stub where the application overrides the tilt", true, true, true, false, true, true},
        {"stub where it does not", true, true, true, false, false, false},
        {"a passthrough tilt button wins", false, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        handlers = {handler(kLeft, std::nullopt, c.stub, QStringLiteral("left"))};
        overrides = {};
        const QString app = QStringLiteral("org.example.Editor");
        if (c.passthrough) overrides.passthrough.insert({kMouseA, app, std::int16_t(-2)});
        if (c.overridden) overrides.overridden.insert({kMouseA, app, std::int16_t(-2)});
        frontmost = c.frontmostKnown ? std::optional<QString>(app) : std::nullopt;
        // A second is more than the 0.12 s a hint lasts, so a hint from the row before cannot
        // attribute this scroll.
        clock.advance(1);
        if (c.attributed) service->recordScrollHint(kMouseA, std::nullopt);
        ran.clear();
        const auto passed = deliver(notch(0, 1), 0.005);
        EXPECT_EQ(ran.size(), c.runs ? 1u : 0u) << c.name;
        EXPECT_EQ(!passed.has_value(), true) << c.name << ": run or smoothed, never passed raw";
        service->stopDisplayLink();
    }
}

TEST_F(HorizontalStepTest, TheIdentificationSinkAndTheTestBusSeeEveryHorizontalStep) {
    std::vector<std::pair<HorizontalScrollDirection, std::optional<QString>>> seen;
    service->identificationScrollSink = [&](HorizontalScrollDirection d,
                                            const std::optional<QString>& device) {
        seen.emplace_back(d, device);
    };
    std::vector<MouseTestEvent> published;
    service->testEventBus().subscribe([&](const MouseTestEvent& e) { published.push_back(e); });
    service->recordScrollHint(kMouseB, kRight);
    // Negative is right, in agreement with the hint. The sink is given the attributed device,
    // while the bus event carries the signed amount, -2, and no device.
    deliver(notch(0, -2), 0.005);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(kRight, std::optional<QString>(kMouseB)));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], (MouseTestEvent{MouseTestEvent::HorizontalScroll{
                                MouseTestEvent::HorizontalScrollDirection::right, -2}}));
}

TEST_F(HorizontalStepTest, TheTenPixelStepFollowsTheHorizontalReverseWhileTheSwitchIsOn) {
    struct Case {
        HorizontalScrollDirection direction;
        bool reverse, masterOn;
        int posted; // 120ths, positive to the right
    };
    // Left posts -20 and reversing turns it into 20; in the last row reverse is set but the master
    // switch is off, so the step stays at -20.
    const Case cases[] = {{kLeft, false, true, -20},
                          {kRight, false, true, 20},
                          {kLeft, true, true, 20},
                          {kLeft, true, false, -20}};
    for (const auto& c : cases) {
        settings.reverseHorizontal = c.reverse;
        master.setOn(c.masterOn);
        poster.posted.clear();
        EXPECT_TRUE(service->postHorizontalStep(c.direction));
        EXPECT_EQ(poster.posted, (std::vector<std::pair<int, int>>{{0, c.posted}}));
    }
    poster.available = false;
    EXPECT_FALSE(service->postHorizontalStep(kLeft)) << "the action then fails instead of reporting success";
}

TEST_F(HorizontalStepTest, PanFailuresAreLoggedOncePerTwoSecondsPerDeviceAndDirection) {
    poster.available = false;
    testing::markLog(QStringLiteral("pan-failures"));
    const auto failures = [] {
        int count = 0;
        for (const auto& line : testing::logLinesSince(QStringLiteral("pan-failures")))
            count += line.contains(QStringLiteral("[GSeries] Pan event")) ? 1 : 0;
        return count;
    };
    EXPECT_FALSE(service->postGSeriesPan(kLeft, kMouseA));
    clock.advance(1.5);
    EXPECT_FALSE(service->postGSeriesPan(kLeft, kMouseA));
    // Left fails at 0 s and 1.5 s, and the second falls into the two-second window, leaving one
    // line. At 2.5 s left is logged again, and right, which has a window of its own, brings the
    // count to 3.
    EXPECT_EQ(failures(), 1);
    clock.advance(1.0);
    EXPECT_FALSE(service->postGSeriesPan(kLeft, kMouseA));
    EXPECT_FALSE(service->postGSeriesPan(kRight, kMouseA));
    EXPECT_EQ(failures(), 3);
}

TEST_F(HorizontalStepTest, APanIsAttributedToItsMouseAndRunsItsHandler) {
    handlers = {handler(kRight, kMouseA, false, QStringLiteral("A")),
                handler(kRight, kMouseB, false, QStringLiteral("B"))};
    // Both handlers serve the right direction and no hint was recorded beforehand, so the device
    // passed with the pan is what picks B.
    EXPECT_TRUE(service->postGSeriesPan(kRight, kMouseB));
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("B")});
}

// A road that must grab the tilt to see it grabs it only while tilt mappings are bound; the service is
// started again whenever mappings change.
TEST_F(HorizontalStepTest, TheTapWantsTheTiltOnlyWhileHandlersAreBound) {
    EXPECT_FALSE(tap().tiltWanted);
    handlers = {handler(kLeft, std::nullopt, false, QStringLiteral("left"))};
    service->start();
    EXPECT_TRUE(tap().tiltWanted);
    handlers.clear();
    service->start();
    EXPECT_FALSE(tap().tiltWanted);
    handlers = {handler(kRight, kMouseA, false, QStringLiteral("A"))};
    // Above, start updates a tap that is already there; after a stop a new one is made and must be
    // told about the tilt as well.
    service->stop();
    service->start(); // a new tap
    EXPECT_TRUE(tap().tiltWanted);
}

TEST_F(HorizontalStepTest, WithoutAWheelTapSmoothScrollingReportsItselfUnavailable) {
    // The fixture's service is put out of the way, then a second one is built without taps. Its
    // start must return normally and leave a reason in words, not just a false flag.
    service->stop();
    SmoothScrollService::Environment env;
    env.clock = &clock;
    env.scheduler = &scheduler;
    env.taps = nullptr;
    SmoothScrollService unavailable(std::move(env), SmoothScrollHost::standalone());
    unavailable.start();
    EXPECT_FALSE(unavailable.isAvailable());
    EXPECT_FALSE(unavailable.hasEventTap());
    EXPECT_FALSE(unavailable.unavailableReason().isEmpty());
}

} // namespace
} // namespace velmora

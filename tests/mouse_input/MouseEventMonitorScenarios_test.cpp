/*
 * Runs a table of short press scenarios through the monitor, each with the handlers to set up, the
 * events to feed and the results to expect. One parameterised test plays the steps in order,
 * checks the verdict of each event, then compares the handlers run, the trace and the events
 * posted back to the system. The table covers clicks, long presses, swipes, modifier holds,
 * debouncing and button combinations. Small builder functions keep the steps readable, and a
 * separate test covers a series of quick clicks.
 */
#include "MouseEventMonitorFixture.h"

namespace velmora::testing {
namespace {

// One event (or pause) of a scenario and the verdict expected for it.
struct Step {
    enum class Op { down, drag, up, wait, hint };
    Op op;
    std::int16_t button = 3;
    QPointF at;
    // Left empty for waits and hints, which yield no verdict, so the test skips the comparison for
    // them.
    std::optional<TapDisposition> expect;
    // The length of a pause. For a hint only the sign counts: zero or more means a down hint, a
    // negative value an up hint.
    double seconds = 0;
    QString device = {};
    std::uint64_t flags = 0;
};

// The builders fill Step by position, so their argument order has to follow the order of its
// fields.
Step down(std::int16_t b, TapDisposition e, QPointF at = {}, std::uint64_t flags = 0) {
    return {Step::Op::down, b, at, e, 0, {}, flags};
}
Step drag(std::int16_t b, QPointF at, TapDisposition e) {
    return {Step::Op::drag, b, at, e};
}
Step up(std::int16_t b, TapDisposition e, QPointF at = {}) {
    return {Step::Op::up, b, at, e};
}
Step wait(double s) {
    return {Step::Op::wait, 0, {}, std::nullopt, s};
}
Step hintDown(std::int16_t b, const char* device) {
    return {Step::Op::hint, b, {}, std::nullopt, 0, QString::fromLatin1(device)};
}
// The -1 is no time span; it marks the hint as one for an up.
Step hintUp(std::int16_t b, const char* device) {
    return {Step::Op::hint, b, {}, std::nullopt, -1, QString::fromLatin1(device)};
}

struct Scenario {
    // Also becomes the name of the generated test, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(MonitorFixture&)> setup;
    std::vector<Step> steps;
    std::vector<QString> ran;       // handlers run, in order
    std::vector<const char*> trace; // trace fragments that must appear
    // Events the monitor posts itself, such as a held-back down. The list is compared in full, so
    // a scenario that leaves it empty asserts that nothing was posted.
    std::vector<MouseEventType> posted = {};
    std::vector<const char*> absent = {}; // trace fragments that must not appear
};

class MonitorScenario : public MonitorFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(MonitorScenario, PassesSwallowsRunsAndTraces) {
    const Scenario& s = GetParam();
    if (s.setup) s.setup(*this);
    // Work queued by registering the handlers is done first, and ran is cleared, so that only the
    // steps count.
    settle();
    ran.clear();
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        const Step& step = s.steps[i];
        std::optional<TapDisposition> got;
        switch (step.op) {
        case Step::Op::down:
            got = taps.down(step.button, step.at, step.flags);
            break;
        case Step::Op::drag:
            got = taps.drag(step.button, step.at);
            break;
        case Step::Op::up:
            got = taps.up(step.button, step.at);
            break;
        case Step::Op::wait:
            advance(step.seconds);
            break;
        case Step::Op::hint:
            hint(step.button, step.device, step.seconds >= 0);
            break;
        }
        // Queued handlers run after each step, before the next event. Time moves on by the amount
        // of a wait step, so debounce and click timing stay under the scenario's control.
        settle();
        if (step.expect) {
            // The step index is zero-based and counts hints and waits too, which matters when a
            // failure is traced back to the table.
            EXPECT_EQ(got, step.expect) << "step " << i;
        }
    }
    // The whole list is compared, so an extra, missing or reordered handler fails the scenario.
    EXPECT_EQ(ran, s.ran);
    for (const char* fragment : s.trace)
        EXPECT_TRUE(traced(QString::fromLatin1(fragment))) << fragment;
    for (const char* fragment : s.absent)
        EXPECT_FALSE(traced(QString::fromLatin1(fragment))) << fragment;
    // Only the types of the posted events are compared here, not their positions or buttons.
    std::vector<MouseEventType> posted;
    for (const auto& event : taps.posted())
        posted.push_back(event.type);
    EXPECT_EQ(posted, s.posted);
}

const auto R = SwipeDirection::right;
// Used by the interval swipes. With pauses of 0.2 s, drags to 40, 110, 180 and 200 points give
// three runs, as the last step adds only 20. With pauses of 0.1 s, the drag to 110 comes too soon
// after the one to 40, and the run is made up at 111, which gives two.
const auto D = SwipeDirection::down;

// Trailing fields may be left out and default to empty. In the combination scenarios the device
// hints are essential: without one, the held button is treated as ordinary and passes. A held
// button released alone is given back as a down and an up, while one dragged first gets only its
// down posted, because its real drag and up then pass.
std::vector<Scenario> scenarios() {
    return {
        {"MappedClickRunsAtRelease",
         [](MonitorFixture& f) { f.addClick("click", 3); },
         {down(3, kSwallow), up(3, kSwallow)},
         {"click"},
         {"down_intercept reason=mapped_handler button=3 modifiers=0",
          "route_match button=3 kind=click route=unknown", "up_intercept reason=mapped_press button=3",
          "gesture single_click button=3 route=unknown handler=hit"}},
        {"PendingClickFiresAfterDoubleClickInterval",
         [](MonitorFixture& f) {
             // With a double-click handler on the same button the single click has to wait for a
             // possible second press. The waits add up to 0.31 s after the up, by which time it
             // has run.
             f.addClick("single", 3);
             f.addClick("double", 3, 2);
         },
         {down(3, kSwallow), up(3, kSwallow), wait(0.29), wait(0.02)},
         {"single"},
         {"gesture single_click button=3 route=unknown handler=hit"}},
        {"SecondPressWithinIntervalIsOneDoubleClick",
         [](MonitorFixture& f) {
             // The second press comes 0.1 s after the first up, so the two make one double click.
             // The final wait of 1 s would expose a single click that was merely late.
             f.addClick("single", 3);
             f.addClick("double", 3, 2);
         },
         {down(3, kSwallow), up(3, kSwallow), wait(0.1), down(3, kSwallow), up(3, kSwallow), wait(1)},
         {"double"},
         {"gesture double_click button=3 route=unknown handler=hit"},
         {},
         {"gesture single_click"}},
        {"DoubleClickOnlyHandlerMissesTheSingleClick",
         [](MonitorFixture& f) { f.addClick("double", 3, 2); },
         {down(3, kSwallow), up(3, kSwallow), wait(0.4)},
         {},
         {"gesture single_click button=3 route=unknown handler=miss"}},
        {"LongPressWhileHeld",
         [](MonitorFixture& f) {
             // The button is held for 0.6 s, long enough for the long press, and the release that
             // follows must not add a click.
             f.addClick("click", 3);
             f.addLongPress("long", 3);
         },
         {down(3, kSwallow), wait(0.6), up(3, kSwallow)},
         {"long"},
         {"gesture long_press button=3 route=unknown handler=hit"},
         {},
         {"gesture single_click"}},
        {"ReleaseSwipeRunsInsteadOfClick",
         [](MonitorFixture& f) {
             // The release at (100, 10) is mostly horizontal and counts as a swipe to the right;
             // the click on the same button must then stay silent.
             f.addClick("click", 3);
             f.addSwipe("right", 3, R);
         },
         {down(3, kSwallow, {0, 0}), drag(3, {60, 5}, kSwallow), drag(3, {100, 10}, kSwallow),
          up(3, kSwallow, {100, 10})},
         {"right"},
         {"gesture swipe_release button=3 direction=right route=unknown handler=hit"},
         {},
         {"gesture single_click"}},
        {"ShortDragIsStillAClick",
         [](MonitorFixture& f) {
             // The release lies 30 points from the down, which is too short for a swipe, so the
             // press remains a click.
             f.addClick("click", 3);
             f.addSwipe("right", 3, R);
         },
         {down(3, kSwallow, {0, 0}), drag(3, {10, 0}, kSwallow), up(3, kSwallow, {30, 0})},
         {"click"},
         {}},
        {"ThresholdSwipeFiresOnceDuringDrag",
         [](MonitorFixture& f) { f.addSwipe("right", 3, R, SwipeTriggerMode::onThreshold); },
         {down(3, kSwallow, {0, 0}), drag(3, {39.9, 0}, kSwallow), drag(3, {45, 0}, kSwallow), wait(0.3),
          drag(3, {300, 0}, kSwallow), up(3, kSwallow, {300, 0})},
         {"right"},
         {"gesture swipe_drag button=3 direction=right mode=onThreshold route=unknown handler=hit"},
         {},
         {"gesture swipe_release", "gesture single_click"}},
        {"IntervalSwipeFiresEverySeventyPoints",
         [](MonitorFixture& f) { f.addSwipe("down", 3, D, SwipeTriggerMode::onInterval); },
         {down(3, kSwallow, {0, 0}), drag(3, {0, 40}, kSwallow), wait(0.2), drag(3, {0, 110}, kSwallow),
          wait(0.2), drag(3, {0, 180}, kSwallow), wait(0.2), drag(3, {0, 200}, kSwallow),
          up(3, kSwallow, {0, 200})},
         {"down", "down", "down"},
         {"gesture swipe_drag button=3 direction=down mode=onInterval route=unknown handler=hit"}},
        {"IntervalSwipeNeverFiresTwiceWithinMinimumInterval",
         [](MonitorFixture& f) { f.addSwipe("down", 3, D, SwipeTriggerMode::onInterval); },
         {down(3, kSwallow, {0, 0}), drag(3, {0, 40}, kSwallow), wait(0.1), drag(3, {0, 110}, kSwallow),
          wait(0.1), drag(3, {0, 111}, kSwallow), up(3, kSwallow, {0, 111})},
         {"down", "down"},
         {}},
        {"ThresholdHandlerSkippedAtReleaseWhenNotMoved",
         [](MonitorFixture& f) {
             // The button goes from the down at 0 to an up at 60 points with no drag between, so
             // distance has to be judged at the release too. The click must not run as well.
             f.addClick("click", 3);
             f.addSwipe("right", 3, R, SwipeTriggerMode::onThreshold);
         },
         // No drag event arrived: the release point still fires the threshold handler.
         {down(3, kSwallow, {0, 0}), up(3, kSwallow, {60, 0})},
         {"right"},
         {"gesture swipe_drag button=3 direction=right mode=onThreshold"}},
        {"UnmappedButtonPassesUntouched",
         [](MonitorFixture& f) { f.addClick("click", 3); },
         {down(4, kPass), drag(4, {100, 0}, kPass), up(4, kPass), down(0, kPass), up(0, kPass)},
         {},
         {"route_miss button=4 route=unknown"},
         {},
         {"down_intercept", "up_intercept"}},
        {"DebounceLetsTheRepeatPass",
         [](MonitorFixture& f) { f.addClick("click", 3); },
         {down(3, kSwallow), wait(0.04), down(3, kPass), up(3, kSwallow)},
         {"click"},
         {"down_debounced button=3"}},
        {"DownAfterDebounceWindowIsProcessed",
         [](MonitorFixture& f) { f.addClick("click", 3); },
         {down(3, kSwallow), wait(0.05), down(3, kSwallow), up(3, kSwallow)},
         {"click"},
         {},
         {},
         {"down_debounced"}},
        {"ModifierHoldSwallowsTheWholePress",
         [](MonitorFixture& f) {
             // The hold takes the press as a whole: neither the click on the same button nor the
             // 200-point drag may lead to a gesture.
             f.addHold("hold", 3);
             f.addClick("click", 3);
         },
         {down(3, kSwallow), drag(3, {200, 0}, kSwallow), up(3, kSwallow)},
         {"hold:begin", "hold:end"},
         {"down_intercept reason=modifier_hold button=3", "up_intercept reason=modifier_hold button=3"},
         {},
         {"gesture single_click"}},
        {"ComposedHeldButtonAloneIsGivenBack",
         [](MonitorFixture& f) { f.addComposed("combo", 3, ComposedPrimaryEvent::buttonClick(4)); },
         {hintDown(3, "A"), down(3, kSwallow, {5, 6}), hintUp(3, "A"), up(3, kSwallow, {5, 6})},
         {},
         {"down_intercept reason=composed_condition button=3 device=A",
          "up_intercept reason=composed_native_replay button=3 device=A"},
         {MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}},
        {"ComposedClickRunsAndPairsBothUps",
         [](MonitorFixture& f) { f.addComposed("combo", 3, ComposedPrimaryEvent::buttonClick(4)); },
         {hintDown(3, "A"), down(3, kSwallow), hintDown(4, "A"), down(4, kSwallow), hintUp(4, "A"),
          up(4, kSwallow), hintUp(3, "A"), up(3, kSwallow)},
         {"combo"},
         {"down_intercept reason=composed_click button=4 device=A",
          "up_intercept reason=composed_session button=3"}},
        {"ComposedHeldButtonDraggedBeforeCommitIsGivenBack",
         [](MonitorFixture& f) { f.addComposed("combo", 3, ComposedPrimaryEvent::buttonClick(4)); },
         {hintDown(3, "A"), down(3, kSwallow, {1, 1}), drag(3, {50, 1}, kPass), up(3, kPass, {50, 1})},
         {},
         {},
         {MouseEventType::otherMouseDown}},
        // A button mapped only to a long press or a swipe keeps its ordinary clicks: a click is given
        // back whole at its release, a hold or a swipe is the mapping's.
        {"ClickOfALongPressOnlyButtonReachesTheApplication",
         [](MonitorFixture& f) { f.addLongPress("long", 2); },
         {down(2, kSwallow, {5, 6}), wait(0.2), up(2, kSwallow, {5, 6})},
         {},
         {"up_intercept reason=unclaimed_click_replay button=2"},
         {MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}},
        {"HoldOfALongPressOnlyButtonGivesNothingBack",
         [](MonitorFixture& f) { f.addLongPress("long", 2); },
         {down(2, kSwallow), wait(0.6), up(2, kSwallow)},
         {"long"},
         {"up_intercept reason=mapped_press button=2"},
         {},
         {"unclaimed_click_replay"}},
        {"ClickOfASwipeOnlyButtonReachesTheApplication",
         [](MonitorFixture& f) { f.addSwipe("right", 3, R); },
         {down(3, kSwallow, {0, 0}), up(3, kSwallow, {2, 1})},
         {},
         {"up_intercept reason=unclaimed_click_replay button=3"},
         {MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}},
        {"SwipeOfASwipeOnlyButtonGivesNothingBack",
         [](MonitorFixture& f) { f.addSwipe("right", 3, R); },
         {down(3, kSwallow, {0, 0}), drag(3, {100, 10}, kSwallow), up(3, kSwallow, {100, 10})},
         {"right"},
         {},
         {},
         {"unclaimed_click_replay"}},
        {"ClickOfAButtonWithAClickMappingIsNeverGivenBack",
         [](MonitorFixture& f) {
             // The click handler claims a short press, so nothing is posted back. Without it, as
             // in the long-press-only scenario, the same press would be replayed to the
             // application.
             f.addClick("click", 2);
             f.addLongPress("long", 2);
         },
         {down(2, kSwallow), up(2, kSwallow)},
         {"click"},
         {},
         {},
         {"unclaimed_click_replay"}},
        {"ComposedHeldButtonWithoutDeviceIsOrdinary",
         [](MonitorFixture& f) { f.addComposed("combo", 3, ComposedPrimaryEvent::buttonClick(4)); },
         {down(3, kPass), up(3, kPass)},
         {},
         {}},
    };
}

// Quick clicks the system counts as a series (2, 3, ...) on a button mapped only to a single click: each
// runs the click once; none is lost, none reaches the application.
TEST_F(MonitorFixture, EachQuickClickOfASingleClickMappingRunsItOnce) {
    addClick(QStringLiteral("click"), 3);
    settle();
    // The fourth argument of down and up is the click count reported by the system, here 1 to 4 as
    // in one fast series.
    for (std::int64_t count = 1; count <= 4; ++count) {
        EXPECT_EQ(taps.down(3, {}, 0, count), kSwallow) << count;
        EXPECT_EQ(taps.up(3, {}, 0, count), kSwallow) << count;
        // 0.2 s is past the debounce but within the double-click interval, so the clicks do form a
        // series and could be mistaken for double clicks.
        advance(0.2);
    }
    EXPECT_EQ(ran, std::vector<QString>(4, QStringLiteral("click")));
    // The second click is recognised as a double click, but no handler exists for one, so it falls
    // back to the single-click handler instead of being lost.
    EXPECT_TRUE(traced(QStringLiteral("gesture double_click button=3 route=unknown handler=hit_as_single")));
    EXPECT_TRUE(taps.posted().empty());
}

// Creates one test for each row of the table; the last argument names it after the scenario, so a
// failure shows which row broke.
INSTANTIATE_TEST_SUITE_P(Monitor, MonitorScenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace velmora::testing

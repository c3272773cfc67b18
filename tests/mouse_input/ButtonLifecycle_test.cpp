/*
 * Checks how button presses and releases become single clicks, double clicks and long presses, on
 * a manual clock so that no test waits for real time. Steps drive a ButtonLifecycleCoordinator,
 * its timers run on a ManualScheduler, and the outputs are recorded as text. Most cases are rows
 * of a timeline table; the rest cover resets, several devices, mismatched releases and events
 * handled late. Time moves only through the scheduler's advance, so the order of steps and
 * advances decides which timer fires first.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ButtonLifecycleCoordinator.h"

#include <gtest/gtest.h>

#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace velmora;

namespace {

using Engine = ButtonLifecycleEngine;

QString routeText(const InputRoute& route) {
    return route.isUnknown() ? "unknown" : *route.deviceID;
}

// "single b3 m0 A" style, so timelines read as one line per output.
QString describe(const Engine::Output& output) {
    // A long press is printed without modifiers, while the two click kinds share one format.
    // Modifiers appear in decimal, so 0x100 reads as m256 in the expected lines.
    return std::visit(
        [](const auto& o) -> QString {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, Engine::LongPress>)
                return QString("long b%1 %2").arg(o.button).arg(routeText(o.route));
            else
                return QString("%1 b%2 m%3 %4")
                    .arg(std::is_same_v<T, Engine::SingleClick> ? "single" : "double")
                    .arg(o.button)
                    .arg(o.modifiers)
                    .arg(routeText(o.route));
        },
        output);
}

// One input at an absolute time in seconds. The defaults describe a plain first press of device A
// that may long-press, so a table row spells out just what differs. For an up, the modifiers and
// click count are not passed on.
struct Step {
    enum Kind { down, up, upImmediate, cancelLongPress } kind;
    double at;
    std::uint32_t modifiers = 0;
    InputRoute route = InputRoute::device("A");
    std::int64_t clickCount = 1;
    bool allowLongPress = true;
    bool canTriggerLongPress = true;
};

// The steps must be in ascending time, because run advances the clock by the difference to the
// previous one.
struct Timeline {
    const char* name;
    Engine::Config config;
    std::vector<Step> steps;
    std::vector<QString> expected; // "<time> <output>"
};

// Ties clock, scheduler and coordinator together and collects what the coordinator emits. The
// handlers from record keep a pointer to this object, so it has to outlive every timer that may
// still call them.
class LifecycleFixture {
public:
    explicit LifecycleFixture(Engine::Config config) : scheduler(clock), coordinator(config, scheduler) {}

    // The key's device is separate from the route of each step. Passing nullopt puts presses from
    // different devices into one engine, which the test of incompatible routes needs.
    void run(const std::vector<Step>& steps, double until, std::optional<QString> keyDevice = QString("A")) {
        const ButtonLifecycleKey key{keyDevice, 3};
        for (const Step& step : steps) {
            // Timers due before the step fire here, ahead of the input. With a step at 0.39 after
            // one at 0.1, the clock moves 0.29.
            scheduler.advance(step.at - clock.uptime());
            switch (step.kind) {
            case Step::down:
                coordinator.press(key,
                                  {3, step.modifiers, step.clickCount, step.route, step.allowLongPress,
                                   step.canTriggerLongPress},
                                  record());
                break;
            case Step::up:
            // Both kinds release the button; upImmediate merely sets the flag that asks for a
            // single click at once instead of waiting for a second press.
            case Step::upImmediate:
                coordinator.release(key, 3, step.route, step.kind == Step::upImmediate, record());
                break;
            case Step::cancelLongPress:
                coordinator.cancelLongPress(keyDevice, 3);
                break;
            }
        }
        // Runs out the time after the last step, so that a click still waiting for its
        // double-click window can appear.
        scheduler.advance(until - clock.uptime());
    }

    Engine::OutputHandler record() {
        return [this](const Engine::Output& output) {
            // Stamps the output with the time at which it was emitted, not the time of the input.
            // Three significant digits hide floating-point noise, so sums such as 0.1 + 0.3 print
            // as 0.4.
            outputs.push_back(QString::number(clock.uptime(), 'g', 3) + " " + describe(output));
        };
    }

    // The order of these three matters: the scheduler is built from the clock and the coordinator
    // from the scheduler.
    ManualClock clock;
    ManualScheduler scheduler;
    ButtonLifecycleCoordinator coordinator;
    std::vector<QString> outputs;
};

// The tables show how the two differ: an up at 0.1 gives its single click at 0.4 with physical
// timing and at 0.35 with virtual timing. The long press comes at 0.5 with both.
const Engine::Config physical = Engine::Config::physical();
const Engine::Config virtualTiming = Engine::Config::virtualButton();

// The double-click window runs from the up to the next down. An up at 0.1 and a down at 0.39 are
// 0.29 apart: a double click with physical timing, whose window is 0.3, but two singles with
// virtual timing, whose window is 0.25. The second of those singles comes at 0.5 + 0.25 = 0.75. A
// press that may not long-press still waits out the window, so an up at 1.0 gives a click at 1.3.
const Timeline timelines[] = {
    {"single click after the double-click window",
     physical,
     {{Step::down, 0}, {Step::up, 0.1}},
     {"0.4 single b3 m0 A"}},
    {"second press within 0.3 s is a double click at its up",
     physical,
     {{Step::down, 0}, {Step::up, 0.1}, {Step::down, 0.39}, {Step::up, 0.5}},
     {"0.5 double b3 m0 A"}},
    {"0.29 s gap with virtual timing is two single clicks",
     virtualTiming,
     {{Step::down, 0}, {Step::up, 0.1}, {Step::down, 0.39}, {Step::up, 0.5}},
     {"0.35 single b3 m0 A", "0.75 single b3 m0 A"}},
    {"long press at 0.5 s while held, nothing at the up",
     physical,
     {{Step::down, 0}, {Step::up, 1.0}},
     {"0.5 long b3 A"}},
    {"long press with virtual timing", virtualTiming, {{Step::down, 0}, {Step::up, 0.7}}, {"0.5 long b3 A"}},
    {"held 0.5 s without long presses wanted is a click",
     physical,
     {{Step::down, 0, 0, InputRoute::device("A"), 1, true, false}, {Step::up, 1.0}},
     {"1.3 single b3 m0 A"}},
    {"no long-press timer when not allowed",
     physical,
     {{Step::down, 0, 0, InputRoute::device("A"), 1, false, true}, {Step::up, 1.0}},
     {"1.3 single b3 m0 A"}},
    {"second press of a double click never long-presses",
     physical,
     {{Step::down, 0}, {Step::up, 0.1}, {Step::down, 0.2}, {Step::up, 3.0}},
     {"3 double b3 m0 A"}},
    {"click count 0 counts as 1 and may long-press",
     physical,
     {{Step::down, 0, 0, InputRoute::device("A"), 0}, {Step::up, 0.6}},
     {"0.5 long b3 A"}},
    {"system click count 2 without a pending click is a double click",
     physical,
     {{Step::down, 0, 0, InputRoute::device("A"), 2}, {Step::up, 0.1}},
     {"0.1 double b3 m0 A"}},
    {"no double-click handler: single click at the up",
     physical,
     {{Step::down, 0}, {Step::upImmediate, 0.1}},
     {"0.1 single b3 m0 A"}},
    {"other modifiers flush the first click and the second press still clicks",
     physical,
     {{Step::down, 0}, {Step::up, 0.1}, {Step::down, 0.2, 0x100}, {Step::up, 0.3, 0x100}},
     {"0.2 single b3 m0 A", "0.6 single b3 m256 A"}},
    {"unknown second press joins the device's pending click",
     physical,
     {{Step::down, 0},
      {Step::up, 0.1},
      {Step::down, 0.2, 0, InputRoute::unknown()},
      {Step::up, 0.3, 0, InputRoute::unknown()}},
     {"0.3 double b3 m0 A"}},
    {"a drag cancels the long press but the press still clicks",
     physical,
     {{Step::down, 0}, {Step::cancelLongPress, 0.2}, {Step::up, 1.0}},
     {"1.3 single b3 m0 A"}},
    {"up with unknown route keeps the press's route",
     physical,
     {{Step::down, 0}, {Step::upImmediate, 0.1, 0, InputRoute::unknown()}},
     {"0.1 single b3 m0 A"}},
};

TEST(ButtonLifecycle, Timelines) {
    for (const Timeline& t : timelines) {
        LifecycleFixture f(t.config);
        // The last step in the table is at 3.0, so running to 5.0 leaves room for each remaining
        // window and would also reveal a late, unwanted output.
        f.run(t.steps, 5.0);
        EXPECT_EQ(f.outputs, t.expected) << t.name;
        // Idle engines are dropped after an output; one reset by a silent release stays for reuse.
        const auto phase = f.coordinator.phase(QString("A"), 3);
        EXPECT_TRUE(!phase || *phase == Engine::Phase::idle()) << t.name;
        // A timer left over here would mean that a finished press could still emit something
        // later.
        EXPECT_EQ(f.scheduler.pendingCount(), 0u) << t.name;
    }
}

TEST(ButtonLifecycle, IncompatibleRoutesInOneEngineFlushTheFirstClick) {
    // The key has no device, so A and B share an engine. The press from B at 0.2 cannot complete
    // A's click and pushes it out at once, before its window would end at 0.4. B's own click
    // follows at 0.3 + 0.3 = 0.6.
    LifecycleFixture f(physical);
    f.run({{Step::down, 0},
           {Step::up, 0.1},
           {Step::down, 0.2, 0, InputRoute::device("B")},
           {Step::up, 0.3, 0, InputRoute::device("B")}},
          2.0, std::nullopt);
    EXPECT_EQ(f.outputs, (std::vector<QString>{"0.2 single b3 m0 A", "0.6 single b3 m0 B"}));
}

TEST(ButtonLifecycle, ReleaseAfterLongPressIsSilentAndKeepsTheIdleEngine) {
    LifecycleFixture f(physical);
    // Ends at 0.6 with the button still down, just after the long press at 0.5.
    f.run({{Step::down, 0}}, 0.6);
    ASSERT_EQ(f.outputs, std::vector<QString>{"0.5 long b3 A"});
    EXPECT_EQ(f.coordinator.phase(QString("A"), 3)->kind, Engine::Phase::Kind::longPressTriggered);
    f.coordinator.release({QString("A"), 3}, 3, InputRoute::device("A"), false, f.record());
    // The count stays at one: the long press has used up this press, so its release adds no click.
    EXPECT_EQ(f.outputs.size(), 1u);
    EXPECT_EQ(f.coordinator.phase(QString("A"), 3), Engine::Phase::idle());
    EXPECT_TRUE(f.coordinator.hasEngine({QString("A"), 3}));
}

TEST(ButtonLifecycle, ResetAllDropsPendingClickAndStaleTimersDoNothing) {
    LifecycleFixture f(physical);
    // Stops at 0.2, while the click still waits for its window to end at 0.4.
    f.run({{Step::down, 0}, {Step::up, 0.1}}, 0.2);
    f.coordinator.resetAll();
    // Moves well past 0.4, so a timer that survived the reset would have had its chance to emit
    // the click.
    f.scheduler.advance(2);
    EXPECT_TRUE(f.outputs.empty());
    EXPECT_EQ(f.coordinator.engineCount(), 0u);
}

TEST(ButtonLifecycle, DiscardDuringLongPressWaitEmitsNothing) {
    LifecycleFixture f(physical);
    // The press is 0.2 s old here and its long press is due at 0.5, so the discard has to take the
    // waiting timer with it.
    f.run({{Step::down, 0}}, 0.2);
    f.coordinator.discard(QString("A"), 3);
    f.scheduler.advance(2);
    EXPECT_TRUE(f.outputs.empty());
    EXPECT_EQ(f.scheduler.pendingCount(), 0u);
}

TEST(ButtonLifecycle, DevicesHaveSeparateEnginesAndAbsentDeviceIsNotGuessed) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ButtonLifecycleCoordinator coordinator(physical, scheduler);
    std::vector<QString> outputs;
    auto record = [&](const Engine::Output& o) { outputs.push_back(describe(o)); };
    coordinator.press({QString("A"), 3}, {3, 0, 1, InputRoute::device("A")}, record);
    // A press without a device can be matched to an engine while a single device holds that
    // button.
    EXPECT_EQ(coordinator.resolvedKey(std::nullopt, 3), (ButtonLifecycleKey{QString("A"), 3}));
    coordinator.press({QString("B"), 3}, {3, 0, 1, InputRoute::device("B")}, record);
    // With A and B both holding button 3 the match is ambiguous, so neither is chosen; phase
    // follows the same rule.
    EXPECT_FALSE(coordinator.resolvedKey(std::nullopt, 3));
    EXPECT_FALSE(coordinator.phase(std::nullopt, 3));
    // A named device without an engine stays unmatched and is not given another device's engine.
    EXPECT_FALSE(coordinator.resolvedKey(QString("C"), 3));
    // A is released at 0 and B at 0.1, so their windows end at 0.3 and 0.4. The check at 0.35
    // falls between them and must see A's click alone; the one at 0.45 sees both.
    coordinator.release({QString("A"), 3}, 3, InputRoute::device("A"), false, record);
    scheduler.advance(0.1);
    coordinator.release({QString("B"), 3}, 3, InputRoute::device("B"), false, record);
    scheduler.advance(0.25);
    EXPECT_EQ(outputs, std::vector<QString>{"single b3 m0 A"}); // A's window closed on its own timer
    scheduler.advance(0.1);
    EXPECT_EQ(outputs, (std::vector<QString>{"single b3 m0 A", "single b3 m0 B"}));
}

TEST(ButtonLifecycle, MismatchedReleaseResetsSilently) {
    LifecycleFixture f(physical);
    f.coordinator.press({QString("A"), 3}, {3, 0, 1, InputRoute::device("A")}, f.record());
    // The key names button 3 but the release reports button 4. The engine returns to idle without
    // a click, and the 2 s that follow show that no long press comes either.
    f.coordinator.release({QString("A"), 3}, 4, InputRoute::device("A"), false, f.record());
    f.scheduler.advance(2);
    EXPECT_TRUE(f.outputs.empty());
    EXPECT_EQ(f.coordinator.phase(QString("A"), 3), Engine::Phase::idle());
}

// Everything handled at 5 s, in one burst after a freeze: the events' own times tell a hold from a
// click, which the long-press timer (started on arrival) cannot.
TEST(ButtonLifecycleBurst, EventTimesTellAHoldFromAClickHandledLate) {
    // An event with the time at which it happened, which is apart from the clock time at which the
    // test hands it over.
    struct BurstStep {
        bool down;
        std::optional<double> at; // when it happened
        bool canTriggerLongPress = true;
    };
    struct BurstCase {
        const char* name;
        std::vector<BurstStep> steps;
        std::vector<QString> expected;
    };
    // Outputs carry the handling time, so they start at 5. Held from 1.0 to 1.6 is 0.6 s, past the
    // 0.5 s limit, and gives a long press at once. A gap of 0.37 s between up and next down splits
    // two clicks: the first is emitted at 5 and the last waits its window until 5.3. A gap of
    // exactly 0.3 s, from 1.08 to 1.38, still counts as a double click. Without event times the
    // release counts as a click.
    const std::vector<BurstCase> cases = {
        {"held 0.6 s", {{true, 1.0}, {false, 1.6}}, {"5 long b3 A"}},
        {"held 0.2 s", {{true, 1.0}, {false, 1.2}}, {"5.3 single b3 m0 A"}},
        {"held 0.6 s, no long press wanted", {{true, 1.0, false}, {false, 1.6}}, {"5.3 single b3 m0 A"}},
        {"times unknown", {{true, std::nullopt}, {false, std::nullopt}}, {"5.3 single b3 m0 A"}},
        {"double click", {{true, 1.0}, {false, 1.08}, {true, 1.16}, {false, 1.24}}, {"5 double b3 m0 A"}},
        // Two clicks the timer had no chance to part: the second press came 0.37 s after the first up.
        {"two clicks 0.45 s apart",
         {{true, 1.0}, {false, 1.08}, {true, 1.45}, {false, 1.53}},
         {"5 single b3 m0 A", "5.3 single b3 m0 A"}},
        {"second press right at the end of the interval",
         {{true, 1.0}, {false, 1.08}, {true, 1.38}, {false, 1.46}},
         {"5 double b3 m0 A"}},
        {"four clicks 0.6 s apart",
         {{true, 1.0},
          {false, 1.08},
          {true, 1.6},
          {false, 1.68},
          {true, 2.2},
          {false, 2.28},
          {true, 2.8},
          {false, 2.88}},
         {"5 single b3 m0 A", "5 single b3 m0 A", "5 single b3 m0 A", "5.3 single b3 m0 A"}},
    };
    for (const BurstCase& c : cases) {
        LifecycleFixture f(physical);
        // Moves the clock before the first step and not again inside the loop, so all steps of a
        // case arrive at the same moment and no timer can fire between them.
        f.scheduler.advance(5.0);
        const ButtonLifecycleKey key{QString("A"), 3};
        for (const BurstStep& step : c.steps) {
            if (step.down)
                f.coordinator.press(
                    key, {3, 0, 1, InputRoute::device("A"), true, step.canTriggerLongPress, step.at},
                    f.record());
            else
                f.coordinator.release(key, 3, InputRoute::device("A"), false, f.record(), step.at);
        }
        // Lets the last double-click window end, and gives a long-press timer that was wrongly
        // left running the time to show itself.
        f.scheduler.advance(2.0);
        EXPECT_EQ(f.outputs, c.expected) << c.name;
    }
}

} // namespace

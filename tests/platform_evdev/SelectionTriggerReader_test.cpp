/*
 * Checks how mouse button transitions become selection triggers, first in the reader alone and
 * then along the whole path. The table test replays written steps through a SelectionTriggerReader
 * and compares what the releases bring. The fixture tests send evdev frames through a fake kernel;
 * a mouse tap picks them up, EvdevButtonRelay passes them on, and EvdevGlobalInputMonitor calls
 * the handlers added to it. Fixture and monitor share one relay, and both tests add their handler
 * before start() attaches the tap. RawButtonDemand is shared state too: it records which buttons
 * somebody wants reported.
 */
#include "platform/RawButtonDemand.h"
#include "platform/linux/EvdevGlobalInputMonitor.h"
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/SelectionTriggerReader.h"
#include "support/LogWatch.h"

#include "EvdevSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// One raw transition: button (monitor numbering), down, event time, pointer, modifier flags if known.
struct Step {
    // In the cases below 0 is the left button, 1 the right, 2 the middle and 3 a side button.
    // These are not the BTN_ codes that the fixture sends.
    std::int16_t button;
    bool down;
    // Only a press hands its time to the reader. release() takes no time, so the times written for
    // releases just make a case readable and cannot change its result.
    double at;
    // Steps that give no position all sit at (0, 0), so such a case has no travel.
    QPointF where = {};
    // Unset means the modifiers are unknown, while 0 means they are known and none is held. Only a
    // press passes them on.
    std::optional<std::uint64_t> flags = std::nullopt;
};

using Kind = SelectionTriggerReader::Kind;
constexpr std::uint64_t shift = SelectionTriggerReader::shiftFlag;

struct Case {
    const char* name;
    std::vector<Step> steps;
    // What each release brought, in order (nothing: no trigger).
    std::vector<std::optional<Kind>> releases;
};

// Replays one case in a fresh reader, so no click series carries over from the case before. A
// release that triggers nothing still adds an empty entry, so the result has one entry per release
// and must match the expected list in length as well as in content.
std::vector<std::optional<Kind>> read(const std::vector<Step>& steps) {
    SelectionTriggerReader reader;
    std::vector<std::optional<Kind>> releases;
    for (const Step& step : steps) {
        if (step.down)
            reader.press(step.button, step.at, step.where, step.flags);
        else
            releases.push_back(reader.release(step.button, step.where));
    }
    return releases;
}

TEST(SelectionTriggerReader, EachReleaseIsJudgedByItsPressesTimesAndThePointersTravel) {
    // Several cases sit near a limit. Presses at 1.0 and 1.499 are 0.499 s apart and still make a
    // double click, while presses at 1.0 and 1.5 start anew. A move from (100, 100) to (110, 90)
    // remains a click, but 40 units upward is a drag.
    const std::vector<Case> cases = {
        {"plain click", {{0, true, 1.0}, {0, false, 1.1}}, {Kind::click}},
        {"drag to the right", {{0, true, 1.0, {100, 100}}, {0, false, 1.4, {180, 102}}}, {Kind::drag}},
        {"drag upward", {{0, true, 1.0, {100, 100}}, {0, false, 1.4, {100, 60}}}, {Kind::drag}},
        {"a tremble within the drag threshold is a click",
         {{0, true, 1.0, {100, 100}}, {0, false, 1.1, {110, 90}}},
         {Kind::click}},
        {"a long hold without moving is a click", {{0, true, 1.0}, {0, false, 9.0}}, {Kind::click}},
        {"double click",
         {{0, true, 1.0}, {0, false, 1.08}, {0, true, 1.2}, {0, false, 1.28}},
         {Kind::click, Kind::doubleClick}},
        {"triple click",
         {{0, true, 1.0},
          {0, false, 1.08},
          {0, true, 1.2},
          {0, false, 1.28},
          {0, true, 1.4},
          {0, false, 1.48}},
         {Kind::click, Kind::doubleClick, Kind::tripleClick}},
        {"second press just inside the interval",
         {{0, true, 1.0}, {0, false, 1.1}, {0, true, 1.499}, {0, false, 1.6}},
         {Kind::click, Kind::doubleClick}},
        {"second press at the interval starts anew",
         {{0, true, 1.0}, {0, false, 1.1}, {0, true, 1.5}, {0, false, 1.6}},
         {Kind::click, Kind::click}},
        {"second press far from the first is no double click",
         {{0, true, 1.0, {100, 100}},
          {0, false, 1.05, {100, 100}},
          {0, true, 1.2, {200, 100}},
          {0, false, 1.25, {200, 100}}},
         {Kind::click, Kind::click}},
        {"a right press between ends the series",
         {{0, true, 1.0},
          {0, false, 1.05},
          {1, true, 1.1},
          {1, false, 1.15},
          {0, true, 1.2},
          {0, false, 1.25}},
         {Kind::click, Kind::rightClick, Kind::click}},
        {"a drag after a click is a drag, and ends the series",
         {{0, true, 1.0, {100, 100}},
          {0, false, 1.05, {100, 100}},
          {0, true, 1.2, {100, 100}},
          {0, false, 1.4, {160, 100}},
          {0, true, 1.5, {160, 100}},
          {0, false, 1.55, {160, 100}}},
         {Kind::click, Kind::drag, Kind::click}},
        {"shift-click where the modifiers are known",
         {{0, true, 1.0, {}, 0}, {0, false, 1.1}, {0, true, 3.0, {}, shift}, {0, false, 3.1}},
         {Kind::click, Kind::shiftClick}},
        {"control alone is a plain click", {{0, true, 1.0, {}, 0x40000}, {0, false, 1.1}}, {Kind::click}},
        {"a shift-drag is a drag", {{0, true, 1.0, {0, 0}, shift}, {0, false, 1.3, {90, 0}}}, {Kind::drag}},
        {"modifiers unknown: a shift-click cannot be told from a click",
         {{0, true, 1.0}, {0, false, 1.1}},
         {Kind::click}},
        {"right click", {{1, true, 1.0}, {1, false, 1.1}}, {Kind::rightClick}},
        {"middle and side buttons bring nothing",
         {{2, true, 1.0}, {2, false, 1.1}, {3, true, 2.0}, {3, false, 2.1}},
         {std::nullopt, std::nullopt}},
        {"a release whose press went unseen brings nothing",
         {{0, false, 1.0}, {1, false, 1.1}},
         {std::nullopt, std::nullopt}},
        {"a middle click between two left clicks ends the series",
         {{0, true, 1.0},
          {0, false, 1.05},
          {2, true, 1.1},
          {2, false, 1.12},
          {0, true, 1.2},
          {0, false, 1.25}},
         {Kind::click, std::nullopt, Kind::click}},
    };
    // A mismatch does not stop the loop, so one run reports all failing cases by name.
    for (const Case& c : cases)
        EXPECT_EQ(read(c.steps), c.releases) << c.name;
}

// The road's own reading, end to end over the fake kernel: the tap's relay carries where the pointer was
// and the modifiers, and the monitor tells its handlers of each release that may have changed a selection.
class EvdevSelectionTriggers : public ::testing::Test {
protected:
    void SetUp() override { kernel.plugMouse(evdevTestMouse()); }
    // Hands modifierFlags over before the tap is created, so a test that wants modifiers shown
    // must set it before calling this.
    void start() {
        taps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel, 2000ms, relay);
        taps->setModifierFlags(modifierFlags);
        // The callback lets events pass: the tap is here to feed the relay, not to hold anything
        // back.
        tap = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                              [](const MouseEvent&) { return TapDisposition::pass; });
        tap->setInterceptedButtons({false, {}});
        ASSERT_TRUE(tap->attach());
        // Frames are sent only once the mouse is grabbed, so that the tap is already reading when
        // the first one comes.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed(mouse); }));
    }
    // Takes an evdev code such as BTN_LEFT and sends press and release as two frames, so they
    // arrive as separate transitions.
    void click(std::uint16_t code) {
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, code, 1)});
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, code, 0)});
    }

    // Members are destroyed in reverse order: the tap goes first, then the taps object, and only
    // then the relay and kernel it was given.
    FakeInputKernel kernel;
    const std::string mouse = "/dev/input/event7";
    EvdevButtonRelay relay;
    // Left unset, the session shows no modifiers, which is the situation in the first test below.
    ModifierFlagsReader modifierFlags;
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<MouseEventTap> tap;
};

TEST_F(EvdevSelectionTriggers, ADragAClickAndARightClickTriggerAMiddleClickDoesNot) {
    LogWatch log;
    EvdevGlobalInputMonitor monitor(relay);
    EXPECT_TRUE(monitor.isAvailable());
    EXPECT_FALSE(monitor.pointerLocation()) << "summed relative motion is no screen position";
    int triggers = 0;
    const auto token = monitor.addMonitor([&] { ++triggers; });
    ASSERT_NE(token, 0u);
    // Adding a handler must raise the demand for the left and right buttons, and removing it must
    // drop the demand again, as checked further down.
    EXPECT_TRUE(RawButtonDemand::shared().wants(RawButtonDemand::Reach::leftAndRight));
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton()) << "no other button is looked at";
    start();

    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 40), fakeEvent(EV_REL, REL_Y, 3)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return triggers == 1; })) << "the drag's release";
    // A click that brings nothing cannot be waited for, so the right click sent after it gives the
    // wait its end.
    click(BTN_MIDDLE); // a paste selects nothing
    click(BTN_RIGHT);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return triggers == 2; })) << "the right click's release";
    click(BTN_LEFT);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return triggers == 3; }))
        << "a plain click may end a selection";
    EXPECT_EQ(triggers, 3) << "the middle click brought none";
    EXPECT_EQ(
        int(log.matching(QStringLiteral("a selection made with the keyboard brings no capture")).size()), 1);
    // Expected once here because modifierFlags is unset; the next test sets it and expects no such
    // line.
    EXPECT_EQ(int(log.matching(QStringLiteral("a Shift-click is seen as a plain click")).size()), 1);

    monitor.removeMonitor(token);
    EXPECT_FALSE(RawButtonDemand::shared().wants(RawButtonDemand::Reach::leftAndRight));
    // The removed handler no longer asks for buttons, so without this hold the click might not be
    // relayed at all and the handler's silence would prove nothing. The named variable keeps the
    // hold until the test ends.
    const RawButtonDemand::Hold relayed = RawButtonDemand::shared().hold(); // the click and the marker too
    click(BTN_LEFT);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 1)}); // a marker: once it came, the click had too
    std::vector<bool> marker;
    // Subscribed between the side button's press and release, so at least the release is seen,
    // even if the press was relayed earlier.
    relay.subscribeEveryNode([&](const EvdevRawButton& button) { marker.push_back(button.down); });
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !marker.empty(); }));
    EXPECT_EQ(triggers, 3) << "a removed handler is never called";
}

TEST_F(EvdevSelectionTriggers, WhereTheSessionShowsModifiersAShiftClickCarriesThemToTheMonitor) {
    std::atomic<std::uint64_t> held = SelectionTriggerReader::shiftFlag;
    // Must be set before start(), which passes it to the taps.
    modifierFlags = [&held] { return held.load(); };
    std::vector<EvdevRawButton> raw;
    relay.subscribeEveryNode([&](const EvdevRawButton& button) { raw.push_back(button); });
    LogWatch log;
    EvdevGlobalInputMonitor monitor(relay);
    int triggers = 0;
    monitor.addMonitor([&] { ++triggers; });
    start();
    // Moves the pointer before the click, so the press should carry the summed x of 25.
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 25)});
    click(BTN_LEFT);
    // The monitor and the test's own subscriber are served separately, so the wait asks for both:
    // one trigger, and two transitions for press and release.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return triggers == 1 && raw.size() == 2; }));
    ASSERT_TRUE(raw[0].down);
    EXPECT_EQ(raw[0].flags, std::optional<std::uint64_t>(SelectionTriggerReader::shiftFlag));
    EXPECT_DOUBLE_EQ(raw[0].x, 25);
    EXPECT_GT(raw[1].timestamp, 0);
    EXPECT_EQ(int(log.matching(QStringLiteral("a Shift-click is seen as a plain click")).size()), 0);
}

} // namespace

#include "platform/RawButtonDemand.h"
#include "platform/linux/EvdevButtonRelay.h"
#include "platform/linux/EvdevMouseEventTaps.h"

#include "EvdevSupport.h"
#include "core/DiagnosticStores.h"
#include "core_kit/Clock.h"

#include <cmath>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <random>
#include <thread>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The button tap over the fake kernel, answered by a scripted main thread.
class EvdevTap : public ::testing::Test {
protected:
    void SetUp() override { kernel.plugMouse(evdevTestMouse()); }
    void TearDown() override {
        tap.reset();
        taps.reset();
    }

    void start(InterceptedButtons buttons, std::chrono::milliseconds bound = 2000ms) {
        taps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel, bound);
        taps->setModifierFlags(modifierFlags);
        tap = taps->createTap(
            {kButtonTapEventMask, EventTapPlacement::headInsert, false}, [this](const MouseEvent& e) {
                seen.push_back(e);
                return e.type == MouseEventType::tapDisabledByTimeout ? TapDisposition::pass : answer(e);
            });
        tap->setInterceptedButtons(buttons);
        tap->setWheelStepHandler([this](const WheelStep& step) {
            steps.push_back(step);
            return wheelAnswer;
        });
        ASSERT_TRUE(tap->attach());
        // Grabbed first, then cloned: the clone tells the mouse is served.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return cloned(); }))
            << "the mouse was never grabbed and cloned";
    }
    bool cloned() const {
        for (const auto& device : kernel.virtualDevices())
            if (device.created && device.name.rfind(kCloneName, 0) == 0) return kernel.isGrabbed(mouse);
        return false;
    }
    std::vector<EvdevFrame> cloneFrames() const { return evdevFrames(kernel.framesOf(kCloneName)); }
    bool waitForCloneFrames(std::size_t count) {
        return FakeInputKernel::waitFor([&] { return kernel.framesOf(kCloneName).size() >= count; });
    }
    std::vector<MouseEventType> seenTypes() const {
        std::vector<MouseEventType> types;
        for (const auto& e : seen)
            if (e.type != MouseEventType::otherMouseDragged) types.push_back(e.type);
        return types;
    }
    // A frame the monitor must answer: sent, then the main loop runs until its answer went out.
    void answerLate(TapDisposition late);
    void keptBack(TapDisposition late);
    void sendAndSettle(const std::vector<input_event>& events, std::size_t seenAfter) {
        kernel.sendFrame(mouse, events);
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seenTypes().size() >= seenAfter; }));
    }

    FakeInputKernel kernel;
    const std::string mouse = "/dev/input/event7";
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<MouseEventTap> tap;
    std::vector<MouseEvent> seen;
    std::vector<WheelStep> steps;
    std::function<TapDisposition(const MouseEvent&)> answer = [](const MouseEvent&) {
        return TapDisposition::pass;
    };
    WheelStepDisposition wheelAnswer = WheelStepDisposition::pass;
    ModifierFlagsReader modifierFlags; // null: a Wayland session, nobody tells the modifiers
};

TEST_F(EvdevTap, GrabsEachMouseBehindAClonedVirtualDeviceAndNeverItsOwnDevices) {
    EvdevMouseNode own = evdevTestMouse("/dev/input/event9");
    own.name = QStringLiteral("Velmora virtual keyboard");
    own.vendorID = kOwnVirtualVendorID;
    kernel.plugMouse(own);
    start({});

    EXPECT_FALSE(kernel.isGrabbed("/dev/input/event9")) << "our own virtual device was grabbed";
    const auto devices = kernel.virtualDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, "Velmora virtual mouse (Logi Test Mouse)");
    EXPECT_EQ(devices[0].vendor, kOwnVirtualVendorID);
    EXPECT_TRUE(devices[0].created);
    for (int key : {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA})
        EXPECT_TRUE(devices[0].keys.contains(key)) << key;
    for (int axis : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
        EXPECT_TRUE(devices[0].relativeAxes.contains(axis)) << axis;

    kernel.plugMouse(evdevTestMouse("/dev/input/event8")); // hot plug
    EXPECT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed("/dev/input/event8"); }));
    tap.reset();
    EXPECT_FALSE(kernel.isGrabbed(mouse)) << "a stopped tap keeps the mouse grabbed";
    for (const auto& device : kernel.virtualDevices())
        EXPECT_TRUE(device.destroyed);
}

TEST_F(EvdevTap, ButtonsWithoutHandlersMotionAndWheelPassUnchangedInOrderWithoutAQuestion) {
    start({false, {2}});
    const std::vector<std::vector<input_event>> sent = {
        {fakeEvent(EV_REL, REL_X, 5), fakeEvent(EV_REL, REL_Y, -3)},
        {fakeEvent(EV_MSC, MSC_SCAN, 0x90001), fakeEvent(EV_KEY, BTN_LEFT, 1)},
        {fakeEvent(EV_REL, REL_X, 1)},
        {fakeEvent(EV_MSC, MSC_SCAN, 0x90001), fakeEvent(EV_KEY, BTN_LEFT, 0)},
        {fakeEvent(EV_REL, REL_WHEEL, -1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, -120)},
        {fakeEvent(EV_REL, REL_HWHEEL_HI_RES, 30)},
        {fakeEvent(EV_KEY, BTN_SIDE, 1), fakeEvent(EV_REL, REL_Y, 2)},
        {fakeEvent(EV_KEY, BTN_SIDE, 0)},
    };
    for (const auto& frame : sent)
        kernel.sendFrame(mouse, frame);
    ASSERT_TRUE(waitForCloneFrames(sent.size()));

    std::vector<EvdevFrame> expected;
    for (const auto& frame : sent)
        expected.push_back(evdevFrame(frame));
    EXPECT_EQ(cloneFrames(), expected);
    EXPECT_TRUE(seen.empty()) << "buttons without handlers were put to the main thread";
}

// A grabbed mouse whose middle button the tap intercepts, and what its relay carries.
class EvdevTapRelay : public ::testing::Test {
protected:
    void SetUp() override {
        kernel.plugMouse(evdevTestMouse());
        relay.subscribe(mouse, [this](const EvdevRawButton& button) {
            relayed.emplace_back(button.button, button.down);
        });
        taps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel, 2000ms, relay);
        tap = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                              [](const MouseEvent&) { return TapDisposition::pass; });
        tap->setInterceptedButtons({false, {2}});
        ASSERT_TRUE(tap->attach());
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed(mouse); }));
    }

    FakeInputKernel kernel;
    const std::string mouse = "/dev/input/event7";
    EvdevButtonRelay relay;
    std::vector<std::pair<std::int16_t, bool>> relayed;
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<MouseEventTap> tap;
};

// While the program needs every button, the HID queues hear every button of a grabbed mouse through the
// relay: those nobody asks about a moment later, together, yet never after a press the main thread is
// asked about, nor lost when nothing follows them.
TEST_F(EvdevTapRelay, ButtonsNobodyAsksAboutReachTheRelayInTheMousesOrderEvenWhenNothingFollows) {
    const RawButtonDemand::Hold everyButton = RawButtonDemand::shared().hold();
    // A right click nobody asks about, then a middle press the main thread is asked about at once.
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 0)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return relayed.size() >= 3; }));
    const std::vector<std::pair<std::int16_t, bool>> inOrder = {{1, true}, {1, false}, {2, true}};
    EXPECT_EQ(relayed, inOrder);

    // The middle button's release and a side click, and then nothing: they still come, in order.
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 0)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return relayed.size() >= 6; }))
        << "buttons held for the relay never went out once the mouse was quiet";
    const std::vector<std::pair<std::int16_t, bool>> all = {{1, true},  {1, false}, {2, true},
                                                            {2, false}, {3, true},  {3, false}};
    EXPECT_EQ(relayed, all);
}

// Without that need only the intercepted buttons reach the relay; a press carried while the need lasted
// has its release carried after it ended.
TEST_F(EvdevTapRelay, OnlyInterceptedButtonsReachTheRelayUnlessEveryButtonIsNeeded) {
    // A right click nobody asks about, then a middle click: the middle click alone (the reader reads in
    // order, so the right click was decided once the middle click has come).
    using Relayed = std::vector<std::pair<std::int16_t, bool>>;
    const auto clickOf = [&](int code) {
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, std::uint16_t(code), 1)});
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, std::uint16_t(code), 0)});
    };
    clickOf(BTN_RIGHT);
    clickOf(BTN_MIDDLE);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return relayed.size() >= 2; }));
    EXPECT_EQ(relayed, (Relayed{{2, true}, {2, false}}));

    // A side press while every button is needed, released after the need ended: both reach it.
    {
        const RawButtonDemand::Hold everyButton = RawButtonDemand::shared().hold();
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 1)});
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return relayed.size() >= 3; }));
    }
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 0)});
    clickOf(BTN_RIGHT);
    clickOf(BTN_MIDDLE);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return relayed.size() >= 6; }));
    EXPECT_EQ(relayed, (Relayed{{2, true}, {2, false}, {3, true}, {3, false}, {2, true}, {2, false}}));
}

// Its events carry no modifier flags: a button whose handlers all want a modifier is never asked about.
TEST_F(EvdevTap, AButtonMappedOnlyWithModifiersPassesWithoutAQuestion) {
    answer = [](const MouseEvent&) { return TapDisposition::swallow; };
    start({false, {2, 3}, {{2, {0x40000}}}});
    const std::vector<std::vector<input_event>> sent = {{fakeEvent(EV_KEY, BTN_MIDDLE, 1)},
                                                        {fakeEvent(EV_KEY, BTN_MIDDLE, 0)}};
    for (const auto& frame : sent)
        kernel.sendFrame(mouse, frame);
    ASSERT_TRUE(waitForCloneFrames(sent.size()));
    EXPECT_EQ(cloneFrames(), (std::vector<EvdevFrame>{evdevFrame(sent[0]), evdevFrame(sent[1])}));
    EXPECT_TRUE(seen.empty());
    sendAndSettle({fakeEvent(EV_KEY, BTN_SIDE, 1)}, 1); // no table for it: asked, as before
    EXPECT_EQ(seen[0].buttonNumber, 3);
}

// In an X11 session the server tells the keyboard's modifiers: Control+middle is asked about and
// carries Control; the plain middle press, not mapped, passes without a question.
TEST_F(EvdevTap, InAnX11SessionPressesCarryTheModifiersTheServerHolds) {
    std::atomic<std::uint64_t> held = 0x40000;
    modifierFlags = [&held] { return held.load(); };
    answer = [](const MouseEvent&) { return TapDisposition::swallow; };
    start({false, {2}, {{2, {0x40000}}}});
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 1);
    EXPECT_EQ(seen[0].flags & kHandlerModifierFlags, 0x40000u);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seen.size() >= 2; }));
    EXPECT_TRUE(cloneFrames().empty()) << "the Control+click was swallowed";

    held = 0;
    const std::size_t asked = seen.size();
    const std::vector<std::vector<input_event>> plain = {{fakeEvent(EV_KEY, BTN_MIDDLE, 1)},
                                                         {fakeEvent(EV_KEY, BTN_MIDDLE, 0)}};
    for (const auto& frame : plain)
        kernel.sendFrame(mouse, frame);
    ASSERT_TRUE(waitForCloneFrames(plain.size()));
    EXPECT_EQ(seen.size(), asked) << "a plain click is not the mapping's";
}

TEST_F(EvdevTap, SwallowedPressAndItsReleaseStayOffTheCloneWhileItsMotionGoesOn) {
    answer = [](const MouseEvent&) { return TapDisposition::swallow; };
    start({false, {2}});

    sendAndSettle({fakeEvent(EV_REL, REL_X, 2), fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 1);
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 4)});
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}, 2);
    ASSERT_TRUE(waitForCloneFrames(2));
    EXPECT_EQ(cloneFrames(), (std::vector<EvdevFrame>{evdevFrame({fakeEvent(EV_REL, REL_X, 2)}),
                                                      evdevFrame({fakeEvent(EV_REL, REL_X, 4)})}));
    EXPECT_EQ(seenTypes(), (std::vector{MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}));
    EXPECT_EQ(seen[0].buttonNumber, 2);
    EXPECT_TRUE(FakeInputKernel::waitFor([&] { return seen.size() > 2; }))
        << "the drag never reached the monitor";

    answer = [](const MouseEvent&) { return TapDisposition::pass; };
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 3);
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}, 4);
    ASSERT_TRUE(waitForCloneFrames(4));
    const auto frames = cloneFrames();
    EXPECT_EQ(frames[2], evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}));
    EXPECT_EQ(frames[3], evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}));
}

TEST_F(EvdevTap, ReplayedPressGoesOutOnTheCloneAndThePhysicalReleaseFollowsIt) {
    answer = [](const MouseEvent&) { return TapDisposition::swallow; };
    start({false, {3}});
    sendAndSettle({fakeEvent(EV_KEY, BTN_SIDE, 1)}, 1);
    MouseEvent replay;
    replay.type = MouseEventType::otherMouseDown;
    replay.buttonNumber = 3;
    taps->postReplayedEvent(replay);
    taps->postReplayedEvent(replay); // never a second press of a held button
    sendAndSettle({fakeEvent(EV_KEY, BTN_SIDE, 0)}, 2);
    ASSERT_TRUE(waitForCloneFrames(2));
    EXPECT_EQ(cloneFrames(), (std::vector<EvdevFrame>{evdevFrame({fakeEvent(EV_KEY, BTN_SIDE, 1)}),
                                                      evdevFrame({fakeEvent(EV_KEY, BTN_SIDE, 0)})}));
}

// A slow main thread costs latency, not the tap nor a leaked press: a press the main thread has not
// even begun on at the bound is kept back while its motion and release go on (the release without a
// second wait); the main thread hears of both later, in order, and its answer decides: a swallow keeps
// the press off the clone, a pass gives the click back after what went out meanwhile. The next press is
// asked as before.
void EvdevTap::keptBack(TapDisposition late) {
    answer = [late](const MouseEvent&) { return late; };
    start({false, {2}}, 20ms);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 3)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 0)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    // The main loop does not run: no answer can come.
    ASSERT_TRUE(kernel.waitForFrameCount(kCloneName, 2));
    const EvdevFrame motion = evdevFrame({fakeEvent(EV_REL, REL_X, 3)});
    const EvdevFrame left = evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 1)});
    EXPECT_EQ(cloneFrames(), (std::vector<EvdevFrame>{motion, left})) << "the unanswered press passed";
    EXPECT_TRUE(seen.empty());

    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seenTypes().size() >= 2; }));
    EXPECT_EQ(seenTypes(), (std::vector{MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}))
        << "the main thread never heard of the kept-back press and its release";
    std::vector<EvdevFrame> expected{motion, left};
    if (late == TapDisposition::pass) {
        ASSERT_TRUE(kernel.waitForFrameCount(kCloneName, 4)) << "a passed press was not given back";
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}));
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}));
    }
    EXPECT_EQ(cloneFrames(), expected);

    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 3); // answered in time: as before
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}, 4);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 0)});
    ASSERT_TRUE(
        kernel.waitForFrameCount(kCloneName, expected.size() + 1 + (late == TapDisposition::pass ? 2 : 0)));
    if (late == TapDisposition::pass) {
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}));
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}));
    }
    expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 0)}));
    EXPECT_EQ(cloneFrames(), expected);
    EXPECT_EQ(seenTypes().size(), 4u);
}

TEST_F(EvdevTap, APressUntakenAtTheBoundAndSwallowedLateNeverReachesTheClone) {
    keptBack(TapDisposition::swallow);
}

TEST_F(EvdevTap, APressUntakenAtTheBoundAndPassedLateIsGivenBackAsItsClick) {
    keptBack(TapDisposition::pass);
}

// Stuck while answering: past the bound the press is kept back (the answer may be running its action)
// and the reader goes on; the late answer decides: a swallow keeps it, a pass gives it back.
void EvdevTap::answerLate(TapDisposition late) {
    answer = [&, late](const MouseEvent& e) {
        // Held until the frame after the press went out, so the bound went by.
        if (isButtonDown(e.type)) {
            EXPECT_TRUE(kernel.waitForFrameCount(kCloneName, 1, 5000ms)) << "the reader waited";
        }
        return late;
    };
    start({false, {2}}, 20ms);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 3)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !seen.empty(); }));
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}, 2);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)}); // unmapped: the last frame
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        const auto frames = kernel.framesOf(kCloneName);
        return !frames.empty() && frames.back().front().code == BTN_LEFT;
    }));
    std::vector<EvdevFrame> expected{evdevFrame({fakeEvent(EV_REL, REL_X, 3)})};
    if (late == TapDisposition::pass) {
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}));
        expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_MIDDLE, 0)}));
    }
    expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 1)}));
    EXPECT_EQ(cloneFrames(), expected);
    EXPECT_TRUE(tap->isEnabled());
}

TEST_F(EvdevTap, APressSwallowedByALateAnswerStaysOffTheClone) {
    answerLate(TapDisposition::swallow);
}

TEST_F(EvdevTap, APressPassedByALateAnswerIsGivenBackInOrder) {
    answerLate(TapDisposition::pass);
}

// Presses of a mapped click never wait: swallowed on the reader's thread while the main thread does not
// run, and told to it afterwards, each once and in order with its release.
TEST_F(EvdevTap, MappedClicksAreSwallowedWithoutTheMainThreadAndToldInOrderLater) {
    InterceptedButtons table{false, {1}};
    table.handledModifiers[1] = {0};
    table.swallowedModifiers[1] = {0};
    start(table, 20ms);
    for (int i = 0; i < 3; ++i) {
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 1)});
        kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 1)});
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 0)});
    }
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    ASSERT_TRUE(kernel.waitForFrameCount(kCloneName, 4)); // the main loop does not run
    const EvdevFrame motion = evdevFrame({fakeEvent(EV_REL, REL_X, 1)});
    EXPECT_EQ(cloneFrames(), (std::vector<EvdevFrame>{motion, motion, motion,
                                                      evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 1)})}));
    EXPECT_TRUE(seen.empty());

    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        return std::count_if(seen.begin(), seen.end(),
                             [](const MouseEvent& e) { return isButtonUp(e.type); }) == 3;
    }));
    std::vector<MouseEventType> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {MouseEventType::rightMouseDown, MouseEventType::rightMouseUp});
    std::vector<MouseEventType> told;
    for (const MouseEvent& e : seen)
        if (e.type != MouseEventType::rightMouseDragged) told.push_back(e.type);
    EXPECT_EQ(told, expected);
    for (const MouseEvent& e : seen)
        if (isButtonDown(e.type)) {
            EXPECT_TRUE(e.swallowedByTap);
        }
    EXPECT_EQ(kernel.framesOf(kCloneName).size(), 4u);
}

// Clicks milliseconds apart, read in one go while the main thread does not run: each unmapped press and
// release goes out once and in order, each mapped click is told once, and presses less than half a
// second apart count up as a double and a triple click.
TEST_F(EvdevTap, QuickClicksAreEachPassedOrToldOnceInOrderAndCountedAsRepeats) {
    InterceptedButtons table{false, {3}};
    table.handledModifiers[3] = {0};
    table.swallowedModifiers[3] = {0};
    start(table, 20ms);
    const double at = std::floor(Clock::system().uptime()) - 2.0;
    auto stamped = [](std::uint16_t code, int value, double time) {
        input_event event = fakeEvent(EV_KEY, code, value);
        event.input_event_sec = decltype(event.input_event_sec)(time);
        event.input_event_usec =
            decltype(event.input_event_usec)(std::lround((time - std::floor(time)) * 1e6));
        return event;
    };
    struct Press {
        std::uint16_t code;
        double down, up; // seconds after `at`
    };
    const Press presses[] = {
        {BTN_RIGHT, 0.000, 0.000}, {BTN_RIGHT, 0.000, 0.002}, // back to back, a bounce
        {BTN_SIDE, 0.010, 0.012},  {BTN_SIDE, 0.012, 0.015},  {BTN_SIDE, 0.055, 0.060},
        {BTN_RIGHT, 0.061, 0.064}, {BTN_SIDE, 0.700, 0.703}, // half a second later: a click of its own
        {BTN_RIGHT, 0.703, 0.703},
    };
    std::vector<EvdevFrame> expected;
    for (const Press& press : presses) {
        kernel.sendFrame(mouse, {stamped(press.code, 1, at + press.down)});
        kernel.sendFrame(mouse, {stamped(press.code, 0, at + press.up)});
        if (press.code == BTN_RIGHT) {
            expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_RIGHT, 1)}));
            expected.push_back(evdevFrame({fakeEvent(EV_KEY, BTN_RIGHT, 0)}));
        }
    }
    ASSERT_TRUE(kernel.waitForFrameCount(kCloneName, expected.size())); // the main loop does not run
    EXPECT_EQ(cloneFrames(), expected);

    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seenTypes().size() >= 8; }));
    std::vector<std::pair<MouseEventType, std::int64_t>> told;
    for (const MouseEvent& e : seen)
        if (e.type != MouseEventType::otherMouseDragged)
            told.emplace_back(e.type, isButtonDown(e.type) ? e.clickCount : 0);
    using T = MouseEventType;
    EXPECT_EQ(told, (std::vector<std::pair<MouseEventType, std::int64_t>>{{T::otherMouseDown, 1},
                                                                          {T::otherMouseUp, 0},
                                                                          {T::otherMouseDown, 2},
                                                                          {T::otherMouseUp, 0},
                                                                          {T::otherMouseDown, 3},
                                                                          {T::otherMouseUp, 0},
                                                                          {T::otherMouseDown, 1},
                                                                          {T::otherMouseUp, 0}}));
    EXPECT_EQ(kernel.framesOf(kCloneName).size(), expected.size()) << "a mapped press reached the clone";
}

// A series counts presses of one button only: another button's press, told or not, or a move beyond the
// drag threshold starts a new count.
TEST_F(EvdevTap, ASeriesOfClicksEndsAtAnotherButtonsPressOrAMoveAway) {
    InterceptedButtons table{false, {3}};
    table.handledModifiers[3] = {0};
    table.swallowedModifiers[3] = {0};
    start(table, 20ms);
    const double at = std::floor(Clock::system().uptime()) - 10.0;
    auto stamped = [](std::uint16_t code, int value, double time) {
        input_event event = fakeEvent(EV_KEY, code, value);
        event.input_event_sec = decltype(event.input_event_sec)(time);
        event.input_event_usec =
            decltype(event.input_event_usec)(std::lround((time - std::floor(time)) * 1e6));
        return event;
    };
    struct Between {
        const char* name;
        std::optional<std::uint16_t> otherButton;
        int move;
        std::int64_t secondCount;
    };
    const Between cases[] = {
        {"nothing", std::nullopt, 0, 2},
        {"a press of the left button", BTN_LEFT, 0, 1},
        {"a move of 4 points", std::nullopt, 4, 2},
        {"a move of 40 points", std::nullopt, 40, 1},
    };
    std::vector<std::int64_t> expected;
    double t = at;
    for (const Between& c : cases) {
        kernel.sendFrame(mouse, {stamped(BTN_SIDE, 1, t)});
        kernel.sendFrame(mouse, {stamped(BTN_SIDE, 0, t + 0.08)});
        if (c.otherButton) {
            kernel.sendFrame(mouse, {stamped(*c.otherButton, 1, t + 0.12)});
            kernel.sendFrame(mouse, {stamped(*c.otherButton, 0, t + 0.16)});
        }
        if (c.move) kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, c.move)});
        kernel.sendFrame(mouse, {stamped(BTN_SIDE, 1, t + 0.2)});
        kernel.sendFrame(mouse, {stamped(BTN_SIDE, 0, t + 0.28)});
        expected.insert(expected.end(), {1, c.secondCount});
        t += 1.0; // the next case starts a series of its own
    }
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        return std::count_if(seen.begin(), seen.end(),
                             [](const MouseEvent& e) { return isButtonUp(e.type); }) == long(expected.size());
    }));
    std::vector<std::int64_t> counts;
    for (const MouseEvent& e : seen)
        if (isButtonDown(e.type)) counts.push_back(e.clickCount);
    EXPECT_EQ(counts, expected) << "cases: nothing, left press, 4 points, 40 points between two side clicks";
}

TEST_F(EvdevTap, StoppingWhileThePressWaitsForTheMainThreadEndsTheWaitAtOnce) {
    std::atomic<bool> read{false};
    kernel.readObserver = [&] { read = true; };
    start({false, {2}}, std::chrono::minutes(10)); // a wait to the bound would outlast the test's time limit
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!read && std::chrono::steady_clock::now() < giveUp) // the main loop must not run: no answer
        std::this_thread::yield();
    ASSERT_TRUE(read);
    tap.reset();
    EXPECT_FALSE(kernel.isGrabbed(mouse));
    kernel.readObserver = nullptr;
}

TEST_F(EvdevTap, UnpluggedWhileHeldLeavesNoButtonDownOnTheCloneAndEndsThePress) {
    start({false, {2}});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 1);
    ASSERT_TRUE(waitForCloneFrames(2));

    kernel.unplugMouse(mouse);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.virtualDevices()[0].destroyed; }));
    const auto frames = cloneFrames();
    ASSERT_EQ(frames.size(), 3u);
    EvdevFrame released = frames[2];
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released,
              (EvdevFrame{{EV_SYN, SYN_REPORT, 0}, {EV_KEY, BTN_LEFT, 0}, {EV_KEY, BTN_MIDDLE, 0}}));
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seenTypes().size() >= 2; }));
    EXPECT_EQ(seenTypes()[1], MouseEventType::otherMouseUp) << "the monitor never heard the press end";
}

// A device going away has the kernel let go of what it held, in a frame it closes with SYN_REPORT 1:
// that release is told as the end of a press whose mouse went, a user's release as a release.
TEST_F(EvdevTap, TheKernelsReleaseOfAVanishingMouseIsToldAsSuch) {
    InterceptedButtons table{false, {1}};
    table.handledModifiers[1] = {0};
    table.swallowedModifiers[1] = {0};
    start(table, 20ms);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 0)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 0)}, 1);
    std::vector<bool> gone;
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        QCoreApplication::processEvents();
        gone.clear();
        for (const MouseEvent& e : seen)
            if (isButtonUp(e.type)) gone.push_back(e.deviceGone);
        return gone.size() == 2;
    }));
    EXPECT_EQ(gone, (std::vector<bool>{false, true}));
}

// udev lists a node only once its properties are written: a listing that misses a mouse whose node
// still reads is no unplug. A mouse plugged in again at the same node is grabbed again.
TEST_F(EvdevTap, AMouseLeftOutOfAListingKeepsItsGrabAndOneReplugged) {
    start({});
    kernel.setListed(mouse, false);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 1)});
    ASSERT_TRUE(waitForCloneFrames(1)) << "the mouse was let go while its node still read";
    kernel.setListed(mouse, true);
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_RIGHT, 0)});
    ASSERT_TRUE(waitForCloneFrames(2));
    EXPECT_TRUE(kernel.isGrabbed(mouse));
    EXPECT_EQ(kernel.openCount(mouse), 1);
    ASSERT_EQ(kernel.virtualDevices().size(), 1u);
    EXPECT_FALSE(kernel.virtualDevices()[0].destroyed);

    kernel.unplugMouse(mouse);
    kernel.plugMouse(evdevTestMouse(mouse));
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        const auto devices = kernel.virtualDevices();
        return devices.size() == 2 && devices[0].destroyed && devices[1].created && kernel.isGrabbed(mouse);
    })) << "the re-plugged mouse was not grabbed again";
}

// A listing made before udev told of an unplug still names the mouse's node, whose number the kernel
// may have given to the next device made (our own virtual keyboard): that device is never grabbed nor
// cloned under the mouse's name. Once the node is the listed mouse again, it is grabbed.
TEST_F(EvdevTap, ANodeWhoseNumberWentToAnotherDeviceIsNotGrabbed) {
    const std::string reused = "/dev/input/event9";
    kernel.plugMouse(evdevTestMouse(reused));
    kernel.setNodeIdentity(reused, QStringLiteral("Velmora virtual keyboard"), kOwnVirtualVendorID, 1);
    start({});
    EXPECT_FALSE(kernel.isGrabbed(reused)) << "another device at the listed node was grabbed";
    EXPECT_EQ(kernel.virtualDevices().size(), 1u) << "a clone was made for the device that went";

    kernel.setNodeIdentity(reused, QStringLiteral("Logi Test Mouse"), 0x046d, 0xc52b);
    kernel.setListed(reused, true); // udev tells of the change
    EXPECT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed(reused); }));
}

TEST_F(EvdevTap, ButtonsReleasedWhileTheKernelLostEventsAreReleasedOnTheClone) {
    start({false, {2}});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    sendAndSettle({fakeEvent(EV_KEY, BTN_MIDDLE, 1)}, 1);
    ASSERT_TRUE(waitForCloneFrames(2));

    kernel.dropEvents(mouse, {});                           // both releases were lost
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 1)}); // the rest of the broken frame
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 2)});
    ASSERT_TRUE(waitForCloneFrames(4));
    const auto frames = cloneFrames();
    EXPECT_EQ(frames[2], evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 0), fakeEvent(EV_KEY, BTN_MIDDLE, 0)}));
    EXPECT_EQ(frames[3], evdevFrame({fakeEvent(EV_REL, REL_X, 2)})) << "a broken frame went out";
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seenTypes().size() >= 2; }));
    EXPECT_EQ(seenTypes()[1], MouseEventType::otherMouseUp) << "the monitor never heard the press end";
}

// Motion lost to the kernel's overflowing queue, with no button held to release, is still told: once
// for the burst, when the mouse's reports reach the clone again.
TEST_F(EvdevTap, ReportsLostOnTheWayToTheCloneAreToldOncePerBurst) {
    start({false, {2}});
    auto lossLines = [] {
        QStringList lines;
        for (const QString& line : DiagnosticLogStore::shared().lines(50))
            if (line.contains(QLatin1String("evdev_clone_reports_lost node=/dev/input/event7")))
                lines << line;
        return lines;
    };
    const QStringList before = lossLines();
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 1)});
    for (int overflow = 0; overflow < 2; ++overflow) {
        kernel.dropEvents(mouse, {});
        kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 1)}); // the rest of the broken frame
    }
    ASSERT_TRUE(waitForCloneFrames(1));
    EXPECT_EQ(lossLines(), before) << "told before the burst ended";
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 3)});
    ASSERT_TRUE(waitForCloneFrames(2));
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return lossLines().size() > before.size(); }));
    const QStringList after = lossLines();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(after.last().contains(QLatin1String("reports=2 cause=kernel_queue_overflow")))
        << after.last().toStdString();
    EXPECT_EQ(cloneFrames()[1], evdevFrame({fakeEvent(EV_REL, REL_X, 3)}));
}

TEST_F(EvdevTap, WheelStepsWhileAWatchedPressIsHeldAreOfferedAndFollowTheAnswer) {
    start({false, {3}});
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_WHEEL, 1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, 120)});
    ASSERT_TRUE(waitForCloneFrames(1));
    EXPECT_TRUE(steps.empty()) << "a wheel step was offered with no press held";

    sendAndSettle({fakeEvent(EV_KEY, BTN_SIDE, 1)}, 1);
    wheelAnswer = WheelStepDisposition::swallow;
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_WHEEL, 1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, 120)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return steps.size() == 1; }));
    EXPECT_EQ(steps[0].deltaY, 1);
    kernel.sendFrame(mouse,
                     {fakeEvent(EV_REL, REL_WHEEL_HI_RES, 60), fakeEvent(EV_REL, REL_X, 1)}); // between steps
    wheelAnswer = WheelStepDisposition::scrollLeft;
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_WHEEL, 1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, 120)});
    ASSERT_TRUE(waitForCloneFrames(4));
    EXPECT_EQ(steps.size(), 2u) << "a high-resolution part between steps was offered as a step";
    const auto frames = cloneFrames();
    EXPECT_EQ(frames[2], evdevFrame({fakeEvent(EV_REL, REL_X, 1)}))
        << "the swallowed step's remainder went out";
    EXPECT_EQ(frames[3],
              evdevFrame({fakeEvent(EV_REL, REL_HWHEEL, -1), fakeEvent(EV_REL, REL_HWHEEL_HI_RES, -120)}));
}

// 2,000 random presses and releases, the main thread answering late or stalling past the bound at
// random (the tap then disables itself and is enabled again, as the monitor does). Whatever the
// timing: every unmapped press and release reaches the clone once, in order; every press of the
// mapped button is held back and decided once by the monitor, late or not, and none reaches the
// clone; nothing stays down.
TEST_F(EvdevTap, RandomStallsOfTheMainThreadLoseDoubleOrReorderNothing) {
    constexpr auto bound = 20ms;
    std::mt19937 random(27);
    const std::vector<std::uint16_t> codes{BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE};
    std::set<std::uint16_t> down;
    std::vector<std::pair<std::uint16_t, int>> unmappedSent;
    int mappedPresses = 0, mappedDowns = 0;
    answer = [&](const MouseEvent& e) {
        if (e.type == MouseEventType::otherMouseDown) {
            ++mappedDowns;
            if (random() % 8 == 0) std::this_thread::sleep_for(2 * bound); // a stall, not a wait
        }
        return TapDisposition::swallow;
    };
    start({false, {3}}, bound);
    auto send = [&](std::uint16_t code, int value) {
        kernel.sendFrame(mouse, {fakeEvent(EV_KEY, code, value)});
        if (code != BTN_SIDE) unmappedSent.emplace_back(code, value);
        mappedPresses += code == BTN_SIDE && value == 1;
        for (unsigned spins = random() % 3; spins > 0; --spins)
            QCoreApplication::processEvents();
        if (!seen.empty() && seen.back().type == MouseEventType::tapDisabledByTimeout) tap->setEnabled(true);
    };
    for (int i = 0; i < 2000; ++i) {
        const std::uint16_t code = codes[random() % codes.size()];
        const bool press = !down.contains(code);
        press ? (void)down.insert(code) : (void)down.erase(code);
        send(code, press ? 1 : 0);
    }
    for (std::uint16_t code : std::set(down))
        send(code, 0);
    send(BTN_EXTRA, 1); // the end, unmapped: once it is out, the reader went through everything
    send(BTN_EXTRA, 0);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        const auto frames = kernel.framesOf(kCloneName);
        return !frames.empty() && frames.back().front().code == BTN_EXTRA && frames.back().front().value == 0;
    }));

    // Presses kept back at the bound are answered as the main loop gets to them.
    EXPECT_TRUE(FakeInputKernel::waitFor([&] { return mappedDowns >= mappedPresses; }));
    std::vector<std::pair<std::uint16_t, int>> unmappedOut;
    int clonePresses = 0;
    bool cloneSideDown = false;
    for (const auto& frame : kernel.framesOf(kCloneName))
        for (const input_event& event : frame) {
            if (event.type != EV_KEY) continue;
            if (event.code != BTN_SIDE) {
                unmappedOut.emplace_back(event.code, event.value);
                continue;
            }
            ASSERT_NE(bool(event.value), cloneSideDown) << "a doubled press or a release of nothing";
            cloneSideDown = event.value;
            clonePresses += event.value;
        }
    EXPECT_EQ(unmappedOut, unmappedSent);
    EXPECT_FALSE(cloneSideDown) << "the mapped button stayed down";
    EXPECT_LE(mappedDowns, mappedPresses) << "a press was asked about twice";
    EXPECT_LE(clonePresses, mappedPresses);
    EXPECT_EQ(clonePresses + mappedDowns, mappedPresses)
        << "a mapped press passed and was decided, or neither";
    EXPECT_EQ(clonePresses, 0) << "a press the monitor swallows reached the clone";
    EXPECT_GT(mappedPresses, 150);
}

// A frame read late (a starved reader) keeps the kernel's time of the event, on the monotonic clock.
TEST_F(EvdevTap, EventsCarryTheKernelTimeTheyHappenedAt) {
    answer = [](const MouseEvent&) { return TapDisposition::swallow; };
    start({false, {3}});
    // Asked for right after the clone is made, which is what start() waits for.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.clockOf(mouse) == CLOCK_MONOTONIC; }));
    auto stamped = [](std::uint16_t code, int value, double at) {
        input_event event = fakeEvent(EV_KEY, code, value);
        event.input_event_sec = decltype(event.input_event_sec)(at);
        event.input_event_usec = decltype(event.input_event_usec)(std::lround((at - std::floor(at)) * 1e6));
        return event;
    };
    const double pressedAt = std::floor(Clock::system().uptime()) - 2.0; // two seconds ago and more
    sendAndSettle({stamped(BTN_SIDE, 1, pressedAt)}, 1);
    sendAndSettle({stamped(BTN_SIDE, 0, pressedAt + 0.25)}, 2);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_NEAR(seen[0].timestamp, pressedAt, 1e-6);
    EXPECT_NEAR(seen[1].timestamp, pressedAt + 0.25, 1e-6);
}

} // namespace

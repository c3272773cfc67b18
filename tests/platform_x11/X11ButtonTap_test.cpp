#include "platform/RawButtonDemand.h"
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11ButtonTapClock.h"
#include "platform/linux/X11MouseButtons.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "platform/linux/X11RawButtonRelay.h"
#include "platform/linux/X11SharedDisplay.h"
#include "support/LogWatch.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <thread>

#include "support/X11DeviceProperties.h"
#include "support/X11TestClient.h"
#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
}

// Real device motion (xdotool warps the pointer, which raw events never show).
void movePointer(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

bool hasPress(const X11TestClient& client, unsigned button) {
    for (const XEvent& e : client.received())
        if (e.type == ButtonPress && e.xbutton.button == button) return true;
    return false;
}

// A private X server with the test's window under the pointer and a button tap whose answers the
// test chooses per event.
class X11ButtonTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        xdotool({"mousemove", "50", "50"});
        // A loaded machine answers late; the stuck-thread test waits the bound out.
        taps = std::make_unique<X11MouseEventTaps>(1000ms);
        ASSERT_TRUE(taps->isConnected());
    }
    void startTap(InterceptedButtons buttons, std::set<unsigned> expectedGrabs) {
        auto created = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                                       [this](const MouseEvent& e) { return answer(e); });
        ASSERT_TRUE(created);
        tap.reset(static_cast<X11ButtonTap*>(created.release()));
        tap->setInterceptedButtons(buttons);
        ASSERT_TRUE(tap->attach());
        ASSERT_TRUE(waitUntil([&] { return tap->grabbedButtons() == expectedGrabs; }));
    }
    TapDisposition answer(const MouseEvent& event) {
        seen.push_back(event);
        if (onEvent) onEvent(event);
        return event.type == MouseEventType::otherMouseDown && event.buttonNumber == 2
                   ? TapDisposition::swallow
                   : TapDisposition::pass;
    }
    bool sawType(MouseEventType type, std::size_t count = 1) {
        return waitUntil([&] {
            return std::size_t(std::count_if(seen.begin(), seen.end(),
                                             [&](auto& e) { return e.type == type; })) >= count;
        });
    }

    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<X11MouseEventTaps> taps;
    std::unique_ptr<X11ButtonTap> tap;
    std::vector<MouseEvent> seen;
    std::function<void(const MouseEvent&)> onEvent;
};

TEST_F(X11ButtonTapTest, ASwallowedPressNeverReachesTheClientAndAPassedOneIsReplayedToIt) {
    startTap({false, {1, 2}}, {2, 3}); // right and middle
    xdotool({"click", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    xdotool({"click", "3"});
    ASSERT_TRUE(sawType(MouseEventType::rightMouseUp));
    xdotool({"click", "1"}); // not grabbed: straight to the client, never asked about
    client->waitFor([](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == 1; });
    EXPECT_FALSE(hasPress(*client, 2)) << "the swallowed middle press reached the client";
    EXPECT_TRUE(hasPress(*client, 3));
    EXPECT_TRUE(hasPress(*client, 1));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, MouseEventType::otherMouseDown);
    EXPECT_EQ(seen[0].buttonNumber, 2);
    EXPECT_EQ(seen[0].location, QPointF(50, 50));
    EXPECT_EQ(seen[2].type, MouseEventType::rightMouseDown);

    // With CapsLock and NumLock on and Shift held, the grab still holds the press.
    XkbLockModifiers(client->display(), XkbUseCoreKbd, LockMask | Mod2Mask, LockMask | Mod2Mask);
    XSync(client->display(), False);
    xdotool({"keydown", "shift", "click", "2", "keyup", "shift"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp, 2));
    const auto down = std::find_if(seen.begin() + 4, seen.end(),
                                   [](auto& e) { return e.type == MouseEventType::otherMouseDown; });
    ASSERT_NE(down, seen.end());
    EXPECT_EQ(down->flags & 0x30000, 0x30000u) << "shift and caps lock in the flags";

    // A held swallowed press: its drags and its release come to the tap.
    seen.clear();
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseDown));
    movePointer(client->display(), 80, 90);
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto& e) {
        return e.type == MouseEventType::otherMouseDragged && e.location == QPointF(80, 90);
    }));
    client->drain(100ms);
    EXPECT_FALSE(hasPress(*client, 2));

    // Our own replay passes unseen by the tap.
    seen.clear();
    MouseEvent replay{MouseEventType::otherMouseDown, 2, {80, 90}};
    taps->postReplayedEvent(replay);
    replay.type = MouseEventType::otherMouseUp;
    taps->postReplayedEvent(replay);
    client->waitFor([](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == 2; });
    EXPECT_TRUE(hasPress(*client, 2));
    waitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(seen.empty());
}

TEST_F(X11ButtonTapTest, GrabsFollowThePublishedSet) {
    startTap({false, {2}}, {2});
    tap->setInterceptedButtons({false, {0, 3}});
    EXPECT_TRUE(waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{1, 8}; }));
    tap->setInterceptedButtons({true, {}});
    EXPECT_TRUE(waitUntil([&] {
        return tap->grabbedButtons().contains(2) && tap->grabbedButtons().contains(3) &&
               !tap->grabbedButtons().contains(4);
    })) << "all buttons but the wheel";
    tap->setEnabled(false);
    EXPECT_TRUE(waitUntil([&] { return tap->grabbedButtons().empty(); })) << "a disabled tap holds no grab";
    xdotool({"click", "2"});
    EXPECT_EQ(client->waitFor([](const XEvent& e) { return e.type == ButtonPress; }).xbutton.button, 2u);
}

// Another client holds the middle button's grab when the tap starts (a menu, another tool, a test's
// probe): the tap gets it once that client lets go, instead of never.
TEST_F(X11ButtonTapTest, AGrabAnotherClientHeldIsTakenOnceItIsFree) {
    Display* other = client->display();
    const Window root = DefaultRootWindow(other);
    XGrabButton(other, 2, AnyModifier, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                None);
    XSync(other, False);
    LogWatch log;
    startTap({false, {2}}, {});
    ASSERT_TRUE(waitUntil([&] { return log.contains("x11_button_grab_refused button=2"); }));
    XUngrabButton(other, 2, AnyModifier, root);
    XSync(other, False);
    EXPECT_TRUE(waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{2}; }))
        << "the refused grab was never tried again";
    EXPECT_TRUE(log.contains("x11_button_grab_granted button=2"));
}

TEST_F(X11ButtonTapTest, AStuckMainThreadNeverLeavesThePointerFrozenNorAPressWithTwoOutcomes) {
    startTap({false, {2}}, {2});
    bool clickedWhileStuck = false;
    onEvent = [&](const MouseEvent& event) {
        if (event.type != MouseEventType::otherMouseDown) return;
        // Stuck while answering: past the bound the tap keeps the press (the answer may be running its
        // action) and thaws the pointer, so a click of another button made now reaches the window. The
        // wait is generous only so that a loaded machine does not fail it.
        XTestFakeButtonEvent(client->display(), 1, True, CurrentTime);
        XTestFakeButtonEvent(client->display(), 1, False, CurrentTime);
        XSync(client->display(), False);
        const XEvent press = client->waitFor(
            [](const XEvent& e) { return e.type == ButtonPress && e.xbutton.button == 1; }, 5s);
        clickedWhileStuck = press.type == ButtonPress;
    };
    xdotool({"click", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    EXPECT_TRUE(clickedWhileStuck);
    client->drain(200ms);
    EXPECT_FALSE(hasPress(*client, 2)) << "the press the late answer swallowed reached the window too";
    EXPECT_TRUE(tap->isEnabled());
    EXPECT_EQ(tap->grabbedButtons(), std::set<unsigned>{2});

    // Never taken up (the main loop does not run while the click is made): the press passes at the
    // bound, and the main thread never hears of it; the next one is asked again.
    onEvent = nullptr;
    seen.clear();
    xdotool({"click", "2"});
    const XEvent passed =
        client->waitFor([](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == 2; }, 5s);
    EXPECT_EQ(passed.type, ButtonRelease) << "the unanswered press never passed";
    EXPECT_TRUE(hasPress(*client, 2));
    xdotool({"click", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    EXPECT_EQ(seen.size(), 2u) << "the passed press was asked about after all";
    EXPECT_EQ(tap->grabbedButtons(), std::set<unsigned>{2});
}

// Raw motion wakes the tap's thread at every event: it is selected only while a held press has drags
// to report, never for a press of a button with clicks alone, and let go of at the release.
TEST_F(X11ButtonTapTest, RawMotionIsReadOnlyWhileAHeldPressNeedsItsDrags) {
    InterceptedButtons buttons{false, {1, 2}};
    buttons.handledModifiers[1] = {0}; // right: plain clicks only, swallowed on the tap's thread
    buttons.swallowedModifiers[1] = {0};
    buttons.withoutDrags = {1};
    startTap(buttons, {2, 3});
    const auto dragsOf = [&](MouseEventType type) {
        return std::count_if(seen.begin(), seen.end(), [&](auto& e) { return e.type == type; });
    };
    movePointer(client->display(), 60, 60);
    waitUntil([] { return false; }, 100ms);
    EXPECT_FALSE(tap->readsMotion()) << "motion read with nothing held";

    xdotool({"mousedown", "3"});
    ASSERT_TRUE(sawType(MouseEventType::rightMouseDown));
    movePointer(client->display(), 70, 75);
    waitUntil([] { return false; }, 150ms);
    EXPECT_FALSE(tap->readsMotion()) << "motion read for a held press of clicks alone";
    EXPECT_EQ(dragsOf(MouseEventType::rightMouseDragged), 0);
    xdotool({"mouseup", "3"});
    ASSERT_TRUE(sawType(MouseEventType::rightMouseUp));

    xdotool({"mousedown", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseDown));
    EXPECT_TRUE(waitUntil([&] { return tap->readsMotion(); })) << "a held swipe button reads no motion";
    movePointer(client->display(), 90, 95);
    EXPECT_TRUE(waitUntil([&] {
        return std::any_of(seen.begin(), seen.end(), [](auto& e) {
            return e.type == MouseEventType::otherMouseDragged && e.location == QPointF(90, 95);
        });
    }));
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    EXPECT_TRUE(waitUntil([&] { return !tap->readsMotion(); })) << "motion still read after the release";
    const auto drags = dragsOf(MouseEventType::otherMouseDragged);
    movePointer(client->display(), 40, 45);
    waitUntil([] { return false; }, 150ms);
    EXPECT_EQ(dragsOf(MouseEventType::otherMouseDragged), drags) << "a drag after the release";
    client->drain(100ms);
}

// The pointer moves while the press is still being decided, before the tap reads motion: the press is
// dragged all the same, to where the pointer went (a long press must not fire after a drag).
TEST_F(X11ButtonTapTest, AMoveMadeBeforeMotionIsReadStillDragsThePress) {
    startTap({false, {2}}, {2});
    onEvent = [&](const MouseEvent& event) {
        if (event.type == MouseEventType::otherMouseDown) movePointer(client->display(), 110, 120);
    };
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseDown));
    onEvent = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        return std::any_of(seen.begin(), seen.end(), [](auto& e) {
            return e.type == MouseEventType::otherMouseDragged && e.location == QPointF(110, 120);
        });
    })) << "the move made while the press was decided was lost";
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));

    // Held without moving: no drag is made up.
    seen.clear();
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseDown));
    ASSERT_TRUE(waitUntil([&] { return tap->readsMotion(); }));
    waitUntil([] { return false; }, 100ms);
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(sawType(MouseEventType::otherMouseUp));
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](auto& e) { return e.type == MouseEventType::otherMouseDragged; }),
              0);
    client->drain(100ms);
}

namespace {

// Right-button clicks alone, swallowed on the tap's thread: grabbed without freezing the pointer.
InterceptedButtons mappedRightClicks() {
    InterceptedButtons buttons{false, {1}};
    buttons.handledModifiers[1] = {0};
    buttons.swallowedModifiers[1] = {0};
    buttons.withoutDrags = {1};
    return buttons;
}

struct RelayRecord {
    explicit RelayRecord(int device)
        : subscription(X11RawButtonRelay::shared().subscribe(device, [this](const X11RawButton& button) {
              heard.push_back({button.xButton, button.down});
          })) {}
    ~RelayRecord() { X11RawButtonRelay::shared().unsubscribe(subscription); }
    std::vector<std::pair<unsigned, bool>> heard;
    X11RawButtonRelay::Subscription subscription;
};

} // namespace

// Raw buttons wake the tap's thread at every click of any button: they are read only while a press is
// held, its click series can go on, a grab freezes the pointer or someone needs every button.
TEST_F(X11ButtonTapTest, RawButtonsAreReadOnlyWhileSomethingNeedsThem) {
    startTap(mappedRightClicks(), {3});
    EXPECT_TRUE(waitUntil([&] { return !tap->readsButtons(); })) << "read with nothing held";
    const int xtest = deviceIdNamed(client->display(), "Virtual core XTEST pointer");
    RelayRecord relay(xtest);
    xdotool({"click", "2"});
    ASSERT_EQ(
        client->waitFor([](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == 2; })
            .type,
        ButtonRelease);
    EXPECT_FALSE(tap->readsButtons()) << "an unmapped click made them read";

    xdotool({"mousedown", "3"});
    ASSERT_TRUE(sawType(MouseEventType::rightMouseDown));
    EXPECT_TRUE(tap->readsButtons()) << "not read while the press is held";
    xdotool({"mouseup", "3"});
    ASSERT_TRUE(sawType(MouseEventType::rightMouseUp)) << "the raw release never came";
    EXPECT_TRUE(waitUntil([&] { return !tap->readsButtons(); })) << "still read once the series is over";
    EXPECT_EQ(relay.heard, (std::vector<std::pair<unsigned, bool>>{{3, true}, {3, false}}))
        << "the mapped press was not told with its device";

    {
        const RawButtonDemand::Hold everyButton = RawButtonDemand::shared().hold();
        EXPECT_TRUE(waitUntil([&] { return tap->readsButtons(); }))
            << "not read while every button is needed";
        relay.heard.clear();
        xdotool({"click", "2"});
        EXPECT_TRUE(waitUntil([&] { return relay.heard.size() == 2; }));
        EXPECT_EQ(relay.heard, (std::vector<std::pair<unsigned, bool>>{{2, true}, {2, false}}));
    }
    EXPECT_TRUE(waitUntil([&] { return !tap->readsButtons(); })) << "still read once nobody needs them";

    // A frozen press's raw release may come before its core press: read from before the grab.
    tap->setInterceptedButtons({false, {1, 2}});
    ASSERT_TRUE(waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{2, 3}; }));
    EXPECT_TRUE(tap->readsButtons());
    client->drain(100ms);
}

// Clicks made while the server listens to another client alone, as when the program was stopped: raw
// buttons were not read, and the tap reads the press only once it may ask the server again. What the
// server says then makes each one click, of the device that made it.
TEST_F(X11ButtonTapTest, APressReadWithoutItsRawPressIsReadBackFromTheServer) {
    startTap(mappedRightClicks(), {3});
    ASSERT_TRUE(waitUntil([&] { return !tap->readsButtons(); }));
    Display* display = client->display();
    const int xtest = deviceIdNamed(display, "Virtual core XTEST pointer");
    RelayRecord relay(xtest);
    const auto count = [&](MouseEventType type) {
        return std::count_if(seen.begin(), seen.end(), [&](auto& e) { return e.type == type; });
    };

    // Still held when read back.
    XGrabServer(display);
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XUngrabServer(display);
    XSync(display, False);
    ASSERT_TRUE(sawType(MouseEventType::rightMouseDown));
    EXPECT_TRUE(waitUntil([&] { return !relay.heard.empty(); }));
    EXPECT_EQ(relay.heard, (std::vector<std::pair<unsigned, bool>>{{3, true}})) << "the press's device";
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(sawType(MouseEventType::rightMouseUp));

    // Let go already when read back: a click, told once.
    ASSERT_TRUE(waitUntil([&] { return !tap->readsButtons(); }));
    XGrabServer(display);
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    XUngrabServer(display);
    XSync(display, False);
    ASSERT_TRUE(sawType(MouseEventType::rightMouseUp, 2));
    waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(count(MouseEventType::rightMouseDown), 2);
    EXPECT_EQ(count(MouseEventType::rightMouseUp), 2);
    EXPECT_EQ(seen.back().type, MouseEventType::rightMouseUp);
    EXPECT_EQ(relay.heard,
              (std::vector<std::pair<unsigned, bool>>{{3, true}, {3, false}, {3, true}, {3, false}}));
    EXPECT_FALSE(hasPress(*client, 3)) << "a swallowed press reached the window";
    // Nothing stays held: the button is free for the next click.
    xdotool({"click", "3"});
    EXPECT_TRUE(sawType(MouseEventType::rightMouseUp, 3));
    client->drain(100ms);
}

namespace {

// Whether this process's shared connection has raw motion selected on the root window (the server's
// answer, not our record of it).
bool sharedConnectionSelectsRawMotion() {
    Display* display = X11SharedDisplay::acquire()->get();
    int count = 0;
    XIEventMask* masks = XIGetSelectedEvents(display, DefaultRootWindow(display), &count);
    bool selected = false;
    for (int i = 0; masks && i < count; ++i)
        selected =
            selected || (masks[i].mask_len > XI_RawMotion / 8 && XIMaskIsSet(masks[i].mask, XI_RawMotion));
    if (masks) XFree(masks);
    return selected;
}

} // namespace

TEST_F(X11ButtonTapTest, TheMovementTapReportsMotionWhileEnabled) {
    std::vector<MouseEvent> moves;
    auto movement = taps->createTap({kMovementTapEventMask, EventTapPlacement::headInsert, true},
                                    [&](const MouseEvent& e) {
                                        moves.push_back(e);
                                        return TapDisposition::pass;
                                    });
    ASSERT_TRUE(movement && movement->attach());
    movePointer(client->display(), 120, 130);
    ASSERT_TRUE(waitUntil([&] { return !moves.empty() && moves.back().location == QPointF(120, 130); }));
    EXPECT_EQ(moves.back().type, MouseEventType::mouseMoved);
    EXPECT_EQ(taps->pointerLocation(), QPointF(120, 130));
    EXPECT_TRUE(sharedConnectionSelectsRawMotion());
    movement->setEnabled(false);
    EXPECT_FALSE(sharedConnectionSelectsRawMotion()) << "a disabled movement tap is still sent motion";
    const std::size_t before = moves.size();
    movePointer(client->display(), 20, 30);
    waitUntil([] { return false; }, 150ms);
    EXPECT_EQ(moves.size(), before);
    // Enabled again (the next swipe): motion is reported again, and where the pointer went meanwhile
    // at once.
    movement->setEnabled(true);
    EXPECT_TRUE(sharedConnectionSelectsRawMotion());
    EXPECT_TRUE(waitUntil([&] { return !moves.empty() && moves.back().location == QPointF(20, 30); }));
    movePointer(client->display(), 60, 70);
    EXPECT_TRUE(waitUntil([&] { return !moves.empty() && moves.back().location == QPointF(60, 70); }));
}

TEST(X11MouseButtons, NumberingBetweenXAndTheMonitor) {
    struct Case {
        std::int16_t monitor;
        unsigned x;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{2, 2}, Case{3, 8}, Case{4, 9}, Case{5, 10}}) {
        EXPECT_EQ(xButtonForMonitor(c.monitor), c.x);
        EXPECT_EQ(monitorButtonForX(c.x), c.monitor);
    }
    for (unsigned wheel = 4; wheel <= 7; ++wheel)
        EXPECT_FALSE(monitorButtonForX(wheel)) << wheel;
    EXPECT_EQ(xButtonsFor({true, {}}, 9), (std::set<unsigned>{1, 2, 3, 8, 9}));
    EXPECT_EQ(mouseEventType(3, ButtonPhase::dragged), MouseEventType::otherMouseDragged);
}

// Server times become the monotonic time the event happened, read however late.
TEST(X11ButtonTapClock, ServerTimesBecomeWhenTheEventHappened) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, double>> reads; // server ms, monotonic time read at
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        // A local server counts on the same clock: a burst read 1 s late keeps its spacing.
        {"same clock, burst after a stop", {{100000, 101.0}, {100160, 101.001}}, {100.0, 100.16}},
        // The 32-bit counter wrapped (49.7 days of uptime): still the low bits of the same clock.
        {"same clock across the wrap",
         {{4294967000u, 4294967.5}, {200, 4294967.8}},
         {4294967.0, 4294967.496}},
        // A remote server's clock is unrelated: the smallest lag seen becomes the offset.
        {"other clock", {{5000, 900.3}, {5100, 900.35}, {5200, 900.6}}, {900.3, 900.35, 900.45}},
    };
    for (const Case& c : cases) {
        X11ButtonTapClock clock;
        for (std::size_t i = 0; i < c.reads.size(); ++i)
            EXPECT_NEAR(clock.toUptime(c.reads[i].first, c.reads[i].second), c.expected[i],
                        0.0015) // the server counts whole ms
                << c.name << " #" << i;
    }
}

} // namespace

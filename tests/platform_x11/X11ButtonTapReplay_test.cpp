#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseEventTaps.h"

#include <gtest/gtest.h>

#include <functional>

// Xlib's macros after Qt's headers.
#include "support/X11TestClient.h"

#include "support/X11DevicePointer.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The buttons the server's pointer has down right now.
unsigned replayButtonsDown(Display* display) {
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned state = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &state);
    return state & (Button1Mask | Button2Mask | Button3Mask);
}

std::size_t replayCount(const X11TestClient& client, int type, unsigned button) {
    return std::size_t(
        std::count_if(client.received().begin(), client.received().end(),
                      [&](const XEvent& e) { return e.type == type && e.xbutton.button == button; }));
}

// A private X server, the test's window under the pointer, the real X11 taps, and a "mouse": the
// server's own pointer device driven through XTest, apart from the XTest device the replays use.
// The tap's owner is played by the test: it holds back every middle and right press and gives the last
// one back the way the monitor does with a composed mapping's held press (on its first drag, or after
// its release). Run with both kinds of grab: every press asked about (the pointer frozen until the owner
// answers), and presses of mapped clicks swallowed at once (grabbed without a freeze, for their modifiers
// only), given back as the monitor gives back a press of a device the mapping is not bound to.
class X11ButtonTapReplay : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        mouse = std::make_unique<X11DevicePointer>(client->display());
        ASSERT_TRUE(mouse->ok()) << "no pointer device of the server's own";
        mouse->moveTo(50, 50);
        mouse->sync();
        taps = std::make_unique<X11MouseEventTaps>(2000ms);
        auto created = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                                       [this](const MouseEvent& e) { return answer(e); });
        ASSERT_TRUE(created);
        tap.reset(static_cast<X11ButtonTap*>(created.release()));
        InterceptedButtons table{false, {1, 2}};
        if (swallowedAtOnce()) {
            table.handledModifiers = {{1, {0}}, {2, {0}}};
            table.swallowedModifiers = table.handledModifiers;
        }
        tap->setInterceptedButtons(table);
        ASSERT_TRUE(tap->attach());
        ASSERT_TRUE(waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{2, 3}; }));
    }
    static bool swallowedAtOnce() { return GetParam(); }
    TapDisposition answer(const MouseEvent& event) {
        seen.push_back(event);
        if (isButtonDown(event.type)) {
            heldBack = event;
            return TapDisposition::swallow;
        }
        if (event.type == MouseEventType::otherMouseDragged && giveBackOnDrag && heldBack) {
            if (letGoAsGivenBack) { // the user's release is made before the replay is
                mouse->button(2, false);
                mouse->sync();
            }
            taps->postReplayedEvent(*heldBack);
            heldBack.reset();
        }
        if (isButtonUp(event.type) && heldBack && monitorButtonOf(event) == monitorButtonOf(*heldBack)) {
            taps->postReplayedEvent(*heldBack);
            MouseEvent up = event;
            taps->postReplayedEvent(up);
            heldBack.reset();
            if (stopOnGiveBack) tap.reset(); // as the monitor's stop does, right after giving back
        }
        return TapDisposition::pass;
    }
    // The first event the window received that matches, read while the main loop runs (the tap's owner
    // answers there); type 0 when none came within the bound.
    XEvent received(const std::function<bool(const XEvent&)>& matches) {
        XEvent found{};
        waitUntil([&] {
            client->drain(2ms);
            const auto it = std::find_if(client->received().begin(), client->received().end(), matches);
            if (it != client->received().end()) found = *it;
            return it != client->received().end();
        });
        return found;
    }
    std::size_t count(MouseEventType type) const {
        return std::size_t(std::count_if(seen.begin(), seen.end(), [&](auto& e) { return e.type == type; }));
    }

    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<X11DevicePointer> mouse;
    std::unique_ptr<X11MouseEventTaps> taps;
    std::unique_ptr<X11ButtonTap> tap;
    std::vector<MouseEvent> seen;
    std::optional<MouseEvent> heldBack;
    bool giveBackOnDrag = false;
    bool letGoAsGivenBack = false;
    bool stopOnGiveBack = false;
};

// Given back on its first drag while the button is still down: the application gets the press where
// it was made, the drag from there, and the user's own release; the tap's owner gets that release too.
TEST_P(X11ButtonTapReplay, AHeldBackPressGivenBackOnItsDragReachesTheApplicationWithItsDragAndRelease) {
    giveBackOnDrag = true;
    mouse->button(2, true);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseDown) == 1; }));
    mouse->moveTo(80, 90);
    mouse->sync();
    const XEvent press = received([](const XEvent& e) { return e.type == ButtonPress; });
    ASSERT_EQ(press.type, ButtonPress) << "the given-back press never reached the application";
    EXPECT_EQ(press.xbutton.button, 2u);
    EXPECT_EQ(press.xbutton.x_root, 50) << "pressed where the pointer is now, not where it was pressed";
    EXPECT_EQ(press.xbutton.y_root, 50);
    // The pointer goes back to where the user has it: the application sees that as the drag.
    const XEvent back = received([](const XEvent& e) {
        return e.type == MotionNotify && e.xmotion.x_root == 80 && e.xmotion.y_root == 90;
    });
    EXPECT_TRUE(back.xmotion.state & Button2Mask) << "no drag back to where the pointer is";

    mouse->moveTo(120, 130);
    mouse->sync();
    const XEvent drag = received([](const XEvent& e) {
        return e.type == MotionNotify && e.xmotion.x_root == 120 && e.xmotion.y_root == 130;
    });
    ASSERT_EQ(drag.type, MotionNotify) << "the drag did not reach the application";
    EXPECT_TRUE(drag.xmotion.state & Button2Mask);
    mouse->button(2, false);
    mouse->sync();
    const XEvent release = received([](const XEvent& e) { return e.type == ButtonRelease; });
    ASSERT_EQ(release.type, ButtonRelease) << "the release did not reach the application";
    EXPECT_EQ(release.xbutton.x_root, 120);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));

    // Once each, and nothing stays held: the next press is the tap's again.
    client->drain(100ms);
    EXPECT_EQ(replayCount(*client, ButtonPress, 2), 1u);
    EXPECT_EQ(replayCount(*client, ButtonRelease, 2), 1u);
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u) << "the replay came back to the tap's owner";
    giveBackOnDrag = false;
    seen.clear();
    mouse->button(2, true);
    mouse->button(2, false, 30);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u);
}

// Given back after its release, with the pointer moved on since: the click lands where it was pressed
// and the pointer is put back where the user left it.
TEST_P(X11ButtonTapReplay, AClickGivenBackAfterItsReleaseLandsWhereItWasPressed) {
    mouse->button(2, true);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseDown) == 1; }));
    mouse->moveTo(150, 160);
    mouse->button(2, false);
    mouse->sync();
    const XEvent press = received([](const XEvent& e) { return e.type == ButtonPress; });
    ASSERT_EQ(press.type, ButtonPress);
    EXPECT_EQ(press.xbutton.x_root, 50);
    EXPECT_EQ(press.xbutton.y_root, 50);
    const XEvent release = received([](const XEvent& e) { return e.type == ButtonRelease; });
    ASSERT_EQ(release.type, ButtonRelease);
    EXPECT_EQ(release.xbutton.x_root, 50) << "released away from the press: a drag, not a click";
    EXPECT_TRUE(waitUntil([&] { return taps->pointerLocation() == QPointF(150, 160); }))
        << "the pointer was left where the click was made";
    client->drain(100ms);
    EXPECT_EQ(replayCount(*client, ButtonPress, 2), 1u);
    EXPECT_EQ(replayCount(*client, ButtonRelease, 2), 1u);
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u);
    EXPECT_EQ(count(MouseEventType::otherMouseUp), 1u);
}

// Given back just as the tap stops: the click is still made (its release waited behind the press),
// nothing stays down, and the pointer is back where the user left it.
TEST_P(X11ButtonTapReplay, AClickGivenBackAsTheTapStopsIsStillMade) {
    stopOnGiveBack = true;
    mouse->button(2, true);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseDown) == 1; }));
    mouse->moveTo(150, 160);
    mouse->button(2, false);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return !tap; }));
    const XEvent press = received([](const XEvent& e) { return e.type == ButtonPress; });
    ASSERT_EQ(press.type, ButtonPress) << "the given-back press was lost at the stop";
    EXPECT_EQ(press.xbutton.x_root, 50);
    const XEvent release = received([](const XEvent& e) { return e.type == ButtonRelease; });
    ASSERT_EQ(release.type, ButtonRelease) << "the given-back release was lost at the stop";
    EXPECT_EQ(release.xbutton.x_root, 50);
    EXPECT_EQ(replayButtonsDown(client->display()), 0u) << "a button was left down";
    EXPECT_EQ(taps->pointerLocation(), QPointF(150, 160));
}

// Given back on its first drag just as the user lets go: the device no longer holds the button, so the
// press is given back as a click; nothing stays down, the owner hears the user's release once, and the
// button is not taken as still held (no drags after its release).
TEST_P(X11ButtonTapReplay, APressGivenBackOnItsDragAsTheUserLetsGoEndsAsAClick) {
    giveBackOnDrag = true;
    letGoAsGivenBack = true;
    mouse->button(2, true);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseDown) == 1; }));
    mouse->moveTo(80, 90);
    mouse->sync();
    const XEvent press = received([](const XEvent& e) { return e.type == ButtonPress; });
    ASSERT_EQ(press.type, ButtonPress) << "the given-back press never reached the application";
    EXPECT_EQ(press.xbutton.x_root, 50);
    const XEvent release = received([](const XEvent& e) { return e.type == ButtonRelease; });
    ASSERT_EQ(release.type, ButtonRelease) << "nothing released the given-back press";
    EXPECT_EQ(replayButtonsDown(client->display()), 0u) << "a button was left down";
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));

    // The motion's drag, if any, reaches the owner before the next press does.
    giveBackOnDrag = letGoAsGivenBack = false;
    seen.clear();
    mouse->moveTo(200, 200);
    mouse->button(2, true);
    mouse->button(2, false, 30);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u);
    EXPECT_EQ(count(MouseEventType::otherMouseDragged), 0u) << "the button still counted as held";
}

// A click given back while another swallowed press is still down waits for that press's release: our
// grab, which that press holds, keeps its release from the application (which never had its press).
TEST_P(X11ButtonTapReplay, AClickGivenBackWhileAnotherPressIsHeldKeepsThatPressFromTheApplication) {
    mouse->button(2, true);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseDown) == 1; }));
    mouse->button(3, true);
    mouse->button(3, false, 10);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::rightMouseUp) == 1; }));
    mouse->button(2, false);
    mouse->sync();
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));
    const XEvent release =
        received([](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == 3; });
    ASSERT_EQ(release.type, ButtonRelease) << "the given-back click never reached the application";
    XSync(client->display(), False); // whatever the server sent the window before the owner heard the up
    client->drain(0ms);
    EXPECT_EQ(replayCount(*client, ButtonPress, 3), 1u);
    EXPECT_EQ(replayCount(*client, ButtonRelease, 2), 0u)
        << "the held press's release reached the application";
    EXPECT_EQ(replayCount(*client, ButtonPress, 2), 0u);
    EXPECT_EQ(replayButtonsDown(client->display()), 0u);
}

// A press with modifiers no mapping of its button uses: asked about where every press is, and never
// taken where only the mapped clicks' modifiers are grabbed (it reaches the application directly).
TEST_P(X11ButtonTapReplay, APressWithOtherModifiersIsTakenOnlyWhereEveryPressIsAsked) {
    Display* display = client->display();
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    mouse->button(2, true);
    mouse->button(2, false, 10);
    mouse->sync();
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
    if (swallowedAtOnce()) {
        const XEvent release = received([](const XEvent& e) { return e.type == ButtonRelease; });
        ASSERT_EQ(release.type, ButtonRelease) << "the Shift-click never reached the application";
        EXPECT_EQ(replayCount(*client, ButtonPress, 2), 1u);
        EXPECT_TRUE(seen.empty()) << "the tap took a press no mapping uses";
    } else {
        ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1; }));
        EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u);
        EXPECT_TRUE(seen.front().flags & 0x20000) << "Shift not in the press's flags";
    }
    // The raw release can come before the server has played the release queued behind the freeze.
    EXPECT_TRUE(waitUntil([&] { return replayButtonsDown(display) == 0u; })) << "a button was left down";
}

INSTANTIATE_TEST_SUITE_P(Grabs, X11ButtonTapReplay, ::testing::Values(false, true), [](const auto& param) {
    return std::string(param.param ? "SwallowedAtOnce" : "EveryPressAsked");
});

} // namespace

#include "MappedMouseOnX11.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program binary with a Command+C mapping on the middle button of a mouse it knows (the X
// server's XTest pointer dressed as one), stopped with SIGSTOP while the user clicks, as a frozen or
// starved desktop session would leave it.
class ClicksAcrossAStop : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to press keys and buttons";
        ASSERT_NO_FATAL_FAILURE(storeMapping(clickTrigger(2)));
        // Without a tray the settings window opens at start (onboarding done); its mouse page reloads
        // the mappings, which starts the button tap anew: the stop must not fall into that.
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
};

TEST_F(ClicksAcrossAStop, AMappedClickDuringAOneSecondStopRunsOnceAndTheNextClickOnceMore) {
    Display* display = client->display();
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    stopped = true;
    // The server spaces the clicks (each request waits its delay after the previous one); the stop
    // lasts until all of them are done and a second has passed.
    XTestFakeButtonEvent(display, 2, True, 100);
    XTestFakeButtonEvent(display, 2, False, 60);
    // Unmapped, never grabbed, but queued behind the pointer the stopped program's grab keeps frozen.
    XTestFakeButtonEvent(display, 3, True, 200);
    XTestFakeButtonEvent(display, 3, False, 60);
    XTestFakeRelativeMotionEvent(display, 0, 0, 600);
    XSync(display, False);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    stopped = false;
    EXPECT_TRUE(waitForRelease(*client, 3, 5000ms)) << "the unmapped click made during the stop was lost";

    const auto superCs = [&](int count) {
        return waitUntil(
            [&] {
                client->drain(0ms);
                return countKey(*client, KeyPress, XK_c) >= count;
            },
            5000ms);
    };
    EXPECT_TRUE(superCs(1)) << "the click made during the stop never ran";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "the mapped press reached the window";

    xdotool({"click", "2"});
    EXPECT_TRUE(superCs(2));
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 2) << "the next click ran no action, or two";
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0);
    EXPECT_EQ(countButton(*client, ButtonPress, 3), 1);
}

} // namespace

namespace {

// The program with a composed mapping (hold left, click right: Command+C) on the XTest pointer dressed
// as a mouse it knows, stopped with SIGSTOP while the user makes the gesture.
class ComposedGestureAcrossAStop : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(storeMapping(QStringLiteral(
            R"({"gestureType":{"type":"composed","heldButton":0,"primaryEvent":{"type":"buttonClick","button":1}}})")));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        // The settings window's mouse page reloads the mappings, which starts the button tap anew.
        ASSERT_TRUE(program.waitForLog("modifier_hold_force_release reason=mapping_reload"));
        // A composed gesture needs its presses attributed to the mouse: its raw input must be heard.
        ASSERT_TRUE(program.waitForLog("[HIDRawMonitor] queue started"));
        ASSERT_TRUE(program.waitForLog("Mouse connected: Virtual core XTEST pointer"));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 1)) << "the left button was never grabbed";
        ASSERT_TRUE(waitForButtonGrab(client->display(), 3)) << "the right button was never grabbed";
    }
};

TEST_F(ComposedGestureAcrossAStop, HoldLeftClickRightMadeDuringAOneSecondStopRunsOnceWhenItResumes) {
    Display* display = client->display();
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    stopped = true;
    XTestFakeButtonEvent(display, 1, True, 100);
    XTestFakeButtonEvent(display, 3, True, 150);
    XTestFakeButtonEvent(display, 3, False, 80);
    XTestFakeButtonEvent(display, 1, False, 150);
    XTestFakeRelativeMotionEvent(display, 0, 0, 600);
    XSync(display, False);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    stopped = false;
    EXPECT_TRUE(waitForSuperC(*client, 5000ms)) << "the gesture made during the stop never ran";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
    EXPECT_EQ(countButton(*client, ButtonPress, 3), 0) << "the gesture's right click reached the window";
    EXPECT_EQ(countButton(*client, ButtonPress, 1), 0) << "the held left press reached the window";
}

} // namespace

namespace {

// The program with only a double click (Command+C) mapped on the middle button, stopped with SIGSTOP
// while the user makes single clicks: what the user did is judged by when it was done, not by when the
// program got to it.
class DoubleClickMappingAcrossAStop : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(storeMapping(clickTrigger(2, 2)));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
};

TEST_F(DoubleClickMappingAcrossAStop, FourSingleClicksDuringAStopRunNoDoubleClickAction) {
    Display* display = client->display();
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGSTOP), 0);
    stopped = true;
    // Four single clicks 0.6 s apart, each held 80 ms; the stop lasts 2.5 s in all.
    XTestFakeButtonEvent(display, 2, True, 100);
    XTestFakeButtonEvent(display, 2, False, 80);
    for (int i = 0; i < 3; ++i) {
        XTestFakeButtonEvent(display, 2, True, 520);
        XTestFakeButtonEvent(display, 2, False, 80);
    }
    XTestFakeRelativeMotionEvent(display, 0, 0, 500);
    XSync(display, False);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGCONT), 0);
    stopped = false;
    settle(*client, 1500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0)
        << "single clicks made during the stop ran a double click";

    // The mapping works: a double click made now (clicks 200 ms apart) runs it once.
    XTestFakeButtonEvent(display, 2, True, 0);
    XTestFakeButtonEvent(display, 2, False, 80);
    XTestFakeButtonEvent(display, 2, True, 120);
    XTestFakeButtonEvent(display, 2, False, 80);
    XSync(display, False);
    EXPECT_TRUE(waitForSuperC(*client, 5000ms)) << "a double click ran nothing";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
}

} // namespace

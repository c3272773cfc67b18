#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QJsonObject>

#include <csignal>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program binary with a Command+C mapping on the middle button of a mouse it knows (the X
// server's XTest pointer dressed as one), stopped with SIGSTOP while the user clicks, as a frozen or
// starved desktop session would leave it.
class ClicksAcrossAStop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        xdotool({"mousemove", "50", "50"});
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

        ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
        row.deviceID = QStringLiteral("4660:22136:");
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();

        // Without a tray the settings window opens at start (onboarding done); its mouse page reloads
        // the mappings, which starts the button tap anew: the stop must not fall into that.
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
    void TearDown() override {
        if (stopped) ::kill(pid_t(program.processId()), SIGCONT);
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    bool stopped = false;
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
class ComposedGestureAcrossAStop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

        ActionMapping row = shortcutMapping(
            "mouse",
            R"({"gestureType":{"type":"composed","heldButton":0,"primaryEvent":{"type":"buttonClick","button":1}}})");
        row.deviceID = QStringLiteral("4660:22136:");
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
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
    void TearDown() override {
        if (stopped) ::kill(pid_t(program.processId()), SIGCONT);
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    bool stopped = false;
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
class DoubleClickMappingAcrossAStop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

        ActionMapping row = shortcutMapping("mouse", clickTrigger(2, 2));
        row.deviceID = QStringLiteral("4660:22136:");
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
    void TearDown() override {
        if (stopped) ::kill(pid_t(program.processId()), SIGCONT);
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    bool stopped = false;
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

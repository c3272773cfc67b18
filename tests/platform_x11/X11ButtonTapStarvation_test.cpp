#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseEventTaps.h"

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The X server processes a fake event `delayMs` after the previous request: spacing comes from the
// server, and XSync waits for it to be done, so the test never sleeps.
void starvationFakeButton(Display* display, unsigned button, bool down, unsigned long delayMs = 0) {
    XTestFakeButtonEvent(display, button, down ? True : False, delayMs);
}

// The real X11 taps with a hook that runs on the main thread before each event reaches its owner:
// the test holds the main thread there, as a starved or stopped program would be held.
class StarvationTaps final : public MouseEventTaps {
public:
    explicit StarvationTaps(std::chrono::milliseconds bound) : inner(bound) {}
    std::unique_ptr<MouseEventTap> createTap(const EventTapOptions& options, Callback callback) override {
        auto tap = inner.createTap(options, [this, callback](const MouseEvent& event) {
            if (beforeEvent) beforeEvent(event);
            return callback(event);
        });
        if (!options.listenOnly) buttonTap = static_cast<X11ButtonTap*>(tap.get());
        return tap;
    }
    void postReplayedEvent(const MouseEvent& event) override { inner.postReplayedEvent(event); }
    QPointF pointerLocation() const override { return inner.pointerLocation(); }

    X11MouseEventTaps inner;
    X11ButtonTap* buttonTap = nullptr;
    std::function<void(const MouseEvent&)> beforeEvent;
};

QCoro::Task<void> starvationRecord(std::vector<QString>* log, QString name) {
    log->push_back(name);
    co_return;
}

bool starvationHasPress(const X11TestClient& client, unsigned button) {
    for (const XEvent& e : client.received())
        if (e.type == ButtonPress && e.xbutton.button == button) return true;
    return false;
}

// A private X server, the test's window under the pointer, the real X11 taps and the monitor with
// the real clock and timers. The main thread's stops are made by the test: it blocks in the hook.
// The answer bound is long because a stopped program's tap thread stops too and never times out.
class X11Starvation : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        taps = std::make_unique<StarvationTaps>(5000ms);
        ASSERT_TRUE(taps->inner.isConnected());
        MouseEventMonitor::Environment env;
        env.clock = &Clock::system();
        env.scheduler = &scheduler;
        env.taps = taps.get();
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(env);
    }
    void TearDown() override {
        if (monitor) monitor->stop();
        monitor.reset();
    }
    // A mapped click of X button 8 (the monitor's 3), swallowed and run as `name`.
    void mapAndStart(std::int16_t clickCount) {
        auto* log = &ran;
        const QString name = clickCount == 2 ? QStringLiteral("double") : QStringLiteral("click");
        monitor->registerHandler(QUuid::createUuid(), {3, 0, clickCount, HandlerRoutingScope::any(), false,
                                                       [log, name] { return starvationRecord(log, name); }});
        monitor->start();
        ASSERT_TRUE(taps->buttonTap);
        ASSERT_TRUE(waitUntil([&] { return taps->buttonTap->grabbedButtons() == std::set<unsigned>{8}; }));
    }
    std::size_t count(MouseEventType type) const {
        return std::size_t(std::count_if(seen.begin(), seen.end(), [&](auto& e) { return e.type == type; }));
    }

    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<StarvationTaps> taps;
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    QtScheduler scheduler;
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    std::unique_ptr<MouseEventMonitor> monitor;
    std::vector<QString> ran;
    std::vector<MouseEvent> seen;
};

// While the first press waits for the main thread the pointer is frozen: the second click's raw
// release reaches the tap before its core press. That press still ends, with its own release.
TEST_F(X11Starvation, ARawReleaseBeforeItsCorePressEndsThatPress) {
    mapAndStart(1);
    Display* display = client->display();
    bool injected = false;
    taps->beforeEvent = [&](const MouseEvent& event) {
        seen.push_back(event);
        if (event.type != MouseEventType::otherMouseDown || injected) return;
        injected = true; // the main thread is held here while the whole second click happens
        starvationFakeButton(display, 8, false, 60);
        starvationFakeButton(display, 8, true, 600); // past the double-click time: a click of its own
        starvationFakeButton(display, 8, false, 60);
        XSync(display, False);
    };
    starvationFakeButton(display, 8, true);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 2; }))
        << "downs " << count(MouseEventType::otherMouseDown) << " ups "
        << count(MouseEventType::otherMouseUp);
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 2; })) << ran.size();
    EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("click"), QStringLiteral("click")}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_LT(seen[0].timestamp, seen[1].timestamp);
    EXPECT_LT(seen[2].timestamp, seen[3].timestamp) << "the early release keeps its own time";
    // The server waited 660 ms at least between the presses (more on a loaded machine); the main
    // thread got both within a few.
    EXPECT_GE(seen[2].timestamp - seen[0].timestamp, 0.659) << "times are when the server had them";

    // The next click runs once, and nothing of any of them reached the window.
    taps->beforeEvent = [&](const MouseEvent& event) { seen.push_back(event); };
    starvationFakeButton(display, 8, true, 600);
    starvationFakeButton(display, 8, false, 30);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 3; }));
    ASSERT_TRUE(waitUntil([&] { return ran.size() >= 3; }));
    client->drain(100ms);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_FALSE(starvationHasPress(*client, 8));
}

// A double click made while the main thread was stopped for a second arrives in one burst: its
// action runs once and neither press reaches the window.
TEST_F(X11Starvation, ADoubleClickQueuedDuringAStopRunsItsActionOnce) {
    mapAndStart(2);
    Display* display = client->display();
    bool stopped = false;
    taps->beforeEvent = [&](const MouseEvent& event) {
        seen.push_back(event);
        if (stopped) return;
        stopped = true; // held from the first press on, for a second in all
        starvationFakeButton(display, 8, false, 80);
        starvationFakeButton(display, 8, true, 80);
        starvationFakeButton(display, 8, false, 80);
        XTestFakeRelativeMotionEvent(display, 0, 0, 760);
        XSync(display, False);
    };
    starvationFakeButton(display, 8, true);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !ran.empty(); }));
    client->drain(100ms);
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("double")});
    EXPECT_FALSE(starvationHasPress(*client, 8)) << "a press of the double click reached the window";
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 2u);
}

// Two clicks made while the program was stopped each run once, in order; the next click after the
// stop runs once and does not run an earlier one again.
TEST_F(X11Starvation, ClicksDuringAStopRunOnceAndTheNextClickDoesNotRepeatThem) {
    mapAndStart(1);
    Display* display = client->display();
    // The main thread is stopped here, in the test body, while the clicks happen.
    starvationFakeButton(display, 8, true);
    starvationFakeButton(display, 8, false, 60);
    starvationFakeButton(display, 8, true, 600);
    starvationFakeButton(display, 8, false, 60);
    XTestFakeRelativeMotionEvent(display, 0, 0, 600);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return ran.size() >= 2; }));
    taps->beforeEvent = [&](const MouseEvent& event) { seen.push_back(event); };
    starvationFakeButton(display, 8, true, 600);
    starvationFakeButton(display, 8, false, 30);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) == 1 && ran.size() >= 3; }));
    client->drain(100ms);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u);
    EXPECT_FALSE(starvationHasPress(*client, 8));
}

// A press whose modifiers no handler of its button uses is decided on the tap's thread: it reaches the
// window while the main thread is held, and presses queued behind a late answer are not held up again
// (the server drops events queued across a second freeze behind a replay).
TEST_F(X11Starvation, PressesNobodyHandlesPassWithoutTheMainThreadAndNoneIsLost) {
    auto* log = &ran;
    monitor->registerHandler(QUuid::createUuid(),
                             {3, 0x40000 >> 12, 1, HandlerRoutingScope::any(), false,
                              [log] { return starvationRecord(log, QStringLiteral("control-click")); }});
    monitor->start();
    ASSERT_TRUE(taps->buttonTap);
    ASSERT_TRUE(waitUntil([&] { return taps->buttonTap->grabbedButtons() == std::set<unsigned>{8}; }));
    Display* display = client->display();
    taps->beforeEvent = [&](const MouseEvent& event) { seen.push_back(event); };

    // The main thread is held in the test body, reading the window's events only.
    starvationFakeButton(display, 8, true);
    starvationFakeButton(display, 8, false, 30);
    XSync(display, False);
    EXPECT_EQ(client->waitFor([](const XEvent& e) { return e.type == ButtonRelease; }).xbutton.button, 8u);
    EXPECT_TRUE(starvationHasPress(*client, 8)) << "a press nobody handles waited for the main thread";

    // A control-click answered late (the main thread is held for the whole sequence and 150 ms at each
    // press it hears of), with a plain double click queued behind its freeze.
    const unsigned control = XKeysymToKeycode(display, XK_Control_L);
    taps->beforeEvent = [&](const MouseEvent& event) {
        seen.push_back(event);
        if (!isButtonDown(event.type)) return;
        XTestFakeRelativeMotionEvent(display, 0, 0, 150);
        XSync(display, False);
    };
    client->drain(50ms);
    seen.clear();
    const std::size_t before = client->received().size();
    XTestFakeKeyEvent(display, control, True, 600); // past the double-click time of the first click
    starvationFakeButton(display, 8, true, 10);
    starvationFakeButton(display, 8, false, 40);
    XTestFakeKeyEvent(display, control, False, 10);
    starvationFakeButton(display, 8, true, 80);
    starvationFakeButton(display, 8, false, 60);
    starvationFakeButton(display, 8, true, 80);
    starvationFakeButton(display, 8, false, 60);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return count(MouseEventType::otherMouseUp) >= 1 && ran.size() == 1; }))
        << "downs " << count(MouseEventType::otherMouseDown) << " ups " << count(MouseEventType::otherMouseUp)
        << " ran " << ran.size();
    client->drain(300ms);
    std::size_t presses = 0, releases = 0;
    for (std::size_t i = before; i < client->received().size(); ++i) {
        const XEvent& e = client->received()[i];
        presses += e.type == ButtonPress && e.xbutton.button == 8;
        releases += e.type == ButtonRelease && e.xbutton.button == 8;
    }
    EXPECT_EQ(presses, 2u) << "the plain double click lost a press, or the control-click reached the window";
    EXPECT_EQ(releases, 2u);
    EXPECT_EQ(count(MouseEventType::otherMouseDown), 1u) << "a plain press was asked about";
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("control-click")});
}

} // namespace

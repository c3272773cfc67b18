/*
 * Runs a MouseEventMonitor over real X11 button taps inside the test process, without the program
 * binary, and feeds it injected button events on a private X server. Wheel up during a middle hold
 * must run the handler and stay hidden from the client window, while wheel down must reach it. The
 * handler is registered before the monitor starts, and the raw hints that name the mouse come
 * before the X press and release they belong to.
 */
#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/linux/X11MouseEventTaps.h"

#include <QTemporaryDir>

#include "E2eSupport.h"
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The coroutine keeps a copy of the pointer, not of the counter, so the counter has to outlive the
// task.
QCoro::Task<void> noteHoldAndWheelRun(int* runs) {
    ++*runs;
    co_return;
}

// X11 reports one wheel step as a press and release of a button: 4 for up, 5 for down. XSync
// returns once the server has processed both.
void clickWheelOnX(Display* display, unsigned button) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

// The monitor over the X11 road's button tap on a private X server, with one hold-and-wheel mapping:
// middle held, wheel up.
TEST(HoldAndWheelOnX11, TheMappedStepRunsItsActionAndTheOtherWheelReachesTheApplication) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    ASSERT_TRUE(hasXdotool()) << "needs xdotool to press buttons";
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    xdotool({"mousemove", "50", "50"});
    X11MouseEventTaps taps;
    ASSERT_TRUE(taps.isConnected());
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    QtScheduler scheduler;
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    // The environment holds plain pointers to the locals above, so the monitor is declared after
    // them and destroyed before them.
    MouseEventMonitor::Environment env;
    env.clock = &Clock::system();
    env.scheduler = &scheduler;
    env.taps = &taps;
    env.modifierHolds = &holds;
    env.masterSwitch = &master;
    env.hooks.isAccessibilityTrusted = [] { return true; };
    MouseEventMonitor monitor(env);
    int runs = 0;
    MouseEventMonitor::ComposedHandler handler{
        2, std::nullopt, QStringLiteral("composed-e2e"), false, std::nullopt, std::nullopt, [&runs] {
            return noteHoldAndWheelRun(&runs);
        }};
    ASSERT_TRUE(monitor.registerComposedHandler(QUuid::createUuid(), std::move(handler),
                                                ComposedPrimaryEvent::wheelUp()));
    monitor.start();
    ASSERT_TRUE(waitForButtonGrab(client.display(), 2));

    // The raw side names the mouse (composed gestures are per device).
    monitor.inputNormalizer().recordRawHint(2, QStringLiteral("mouse-A"), true, Clock::system().uptime());
    xdotool({"mousedown", "2"});
    settle(client, 200ms);
    clickWheelOnX(client.display(), 4);
    EXPECT_TRUE(waitUntil([&] { return runs == 1; })) << "the hold-and-wheel mapping never ran";
    clickWheelOnX(client.display(), 5); // not mapped: scrolls the application
    EXPECT_TRUE(
        waitForEvent(client, [](const XEvent& e) { return e.type == ButtonPress && e.xbutton.button == 5; }));
    monitor.inputNormalizer().recordRawHint(2, QStringLiteral("mouse-A"), false, Clock::system().uptime());
    xdotool({"mouseup", "2"});
    settle(client, 300ms);
    // Counted again after the release and a pause, so a second run caused by wheel down or by
    // letting go would show.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(countButton(client, ButtonPress, 4), 0) << "the mapped step also scrolled the application";
    EXPECT_EQ(countButton(client, ButtonPress, 2), 0) << "the held press reached the application";
    EXPECT_EQ(countButton(client, ButtonRelease, 2), 0);
    monitor.stop();
}

} // namespace

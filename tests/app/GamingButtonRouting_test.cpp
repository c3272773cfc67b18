/*
 * Takes a simulated gaming mouse from connection to button press and checks where the press ends
 * up: as a sideways pan, as a binding, or with the system. The fixture joins the device manager,
 * the gaming runtime, the routing and the mouse monitor. Connecting the mouse captures it, and the
 * routing then makes the monitor's tap claim its extra buttons. A press is a device hint followed
 * by a tap event, and the returned disposition tells whether the system would see it.
 */
#include "devices/MouseDeviceManagerFixture.h"
#include "mouse_input/MouseEventMonitorFixture.h"

#include "app/GamingButtonRouting.h"
#include "devices/GSeriesDeviceRuntime.h"
#include "hidpp/GSeriesCaptureCommands.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/SimGamingMice.h"

using namespace velmora;

namespace {

constexpr std::int16_t gamingRoutingTiltLeft = 3;
constexpr std::int16_t gamingRoutingThumb = 5;

// A simulated wired gaming mouse captured by the real gaming-mouse runtime, whose button events go
// through the real mouse monitor (over a grab-style simulated tap) with the routing between them; the
// monitor's virtual time drives both.
class GamingButtonRoutingTest : public devicetest::MouseDeviceManagerTest {
protected:
    GamingButtonRoutingTest() {
        // With grab semantics it matters which buttons the tap claims, which is what tapClaims
        // looks at. This is set before the monitor is started.
        rig.taps.setGrabSemantics(true);

        GSeriesDeviceRuntime::Environment env;
        env.manager = manager.get();
        env.commands = commands;
        env.clock = &rig.clock;
        env.scheduler = &rig.scheduler;
        // The path and the number 42 are the ones given to plugWired below, and 42 is also the
        // usbHost set in connectCapturedMouse. Keep them equal, as they lead the runtime from the
        // connected device to the simulated mouse.
        env.pathCandidates = [](int, int, bool) {
            return std::vector<LogitechHIDPPPathCandidate>{{42, QStringLiteral("wired-g502"), 2}};
        };
        // Background work and work for the main thread both run in place, so the capture needs no
        // real thread and its steps come in a fixed order. Only what waits for time is left to the
        // rig's scheduler.
        env.runInBackground = [](std::function<void()> work) { work(); };
        env.postToMain = [](std::function<void()> work) { work(); };
        env.startMouseMonitor = [this] { rig.monitor->start(); };
        env.emitPan = [this](const QString& deviceID, GSeriesPanDirection direction) {
            pans.emplace_back(deviceID, direction);
            return true;
        };
        runtime = std::make_unique<GSeriesDeviceRuntime>(env);
        // The routing is built on the runtime's adapter, so it has to be created after the runtime
        // and destroyed before it.
        routing = std::make_unique<GamingButtonRouting>(runtime->adapter(), *rig.monitor);
        manager->setGamingDeviceWork(runtime.get());
        // Comes last, so that the manager already has its gaming work when the HID runtime is no
        // longer suspended.
        manager->setHIDRuntimeSuspended(false);
    }
    ~GamingButtonRoutingTest() override {
        // The manager belongs to the base fixture and outlives this body, and it was given a plain
        // pointer to the runtime. That pointer is cleared first; then the routing goes, and only
        // then the runtime whose adapter it uses.
        manager->setGamingDeviceWork(nullptr);
        routing.reset();
        runtime.reset();
    }

    MouseDevice connectCapturedMouse() {
        hid = devicetest::mouse(0x046D, 0xC08B, "G502 HERO", 21, "G502SN");
        hid->usbHost = 42;
        manager->deviceConnected(hid);
        const QString id = manager->connectedDevices().back().id;
        manager->updateConnectedDevice(
            id, [](MouseDevice& d) { d.profile = velmora::testing::simGamingProfile(true); });
        // Read again after the update, because connectedDevices must be asked anew for a device
        // that carries the profile just set.
        const MouseDevice device = manager->connectedDevices().back();
        manager->gamingDeviceWork()->refreshWiredBinding(device, hid);
        // Lets the capture run to its end, so that a caller can expect host mode as soon as this
        // returns.
        rig.settle();
        return device;
    }
    // Without an active tap nothing is claimed, so the answer is false and the test can go on.
    bool tapClaims(std::int16_t button) const {
        const SimMouseEventTap* tap = rig.taps.activeTap();
        return tap && tap->interceptedButtons().buttons.contains(button);
    }
    TapDisposition press(std::int16_t button, const QString& device, bool isDown) {
        // The tap event carries only the button number. The hint tells which device it comes from,
        // so it has to be given first.
        rig.hint(button, device, isDown);
        return isDown ? rig.taps.down(button) : rig.taps.up(button);
    }

    // The order of these members matters: `sim` uses the rig's clock, `simMouse` is a reference
    // into `sim`, and `commands` uses both the workers of `sim` and the rig's clock. Each must
    // stay below what it is built from.
    velmora::testing::MonitorRig rig;
    velmora::testing::SimGamingMice sim{rig.clock};
    SimGSeriesMouse& simMouse = sim.plugWired(QStringLiteral("wired-g502"), 42, {.buttonCount = 6});
    std::shared_ptr<GSeriesCaptureCommands> commands =
        std::make_shared<GSeriesCaptureCommands>(*sim.workers, rig.clock, nullptr);
    std::shared_ptr<SimHIDDevice> hid;
    std::vector<std::pair<QString, GSeriesPanDirection>> pans;
    std::unique_ptr<GSeriesDeviceRuntime> runtime;
    std::unique_ptr<GamingButtonRouting> routing;
};

} // namespace

TEST_F(GamingButtonRoutingTest, ATiltPressOfACapturedMousePansSidewaysUntilReleased) {
    // Nothing captured: the tap does not even see the tilt button.
    rig.monitor->start();
    EXPECT_FALSE(tapClaims(gamingRoutingTiltLeft));

    const MouseDevice device = connectCapturedMouse();
    ASSERT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    const QString logical = device.logicalDeviceID;
    EXPECT_TRUE(tapClaims(gamingRoutingTiltLeft));
    EXPECT_TRUE(tapClaims(gamingRoutingThumb));

    EXPECT_EQ(press(gamingRoutingTiltLeft, logical, true), velmora::testing::kSwallow);
    ASSERT_EQ(pans.size(), 1u);
    EXPECT_EQ(pans.front(), std::make_pair(logical, GSeriesPanDirection::left));
    rig.advance(0.5); // the repeat: 0.35, 0.425, 0.5
    // One pan from the press itself and three from the repeat, which starts after 0.35 s and goes
    // on every 0.075 s, make four.
    EXPECT_EQ(pans.size(), 4u);
    EXPECT_EQ(press(gamingRoutingTiltLeft, logical, false), velmora::testing::kSwallow);
    rig.advance(1.0);
    EXPECT_EQ(pans.size(), 4u) << "the release ends the repeat";

    // Another mouse's button 3 is an ordinary button.
    EXPECT_EQ(press(gamingRoutingTiltLeft, QStringLiteral("other-mouse"), true), velmora::testing::kPass);
    EXPECT_EQ(press(gamingRoutingTiltLeft, QStringLiteral("other-mouse"), false), velmora::testing::kPass);
    EXPECT_EQ(pans.size(), 4u);

    // Unplugged: the layout goes, the monitor loses the routing and the tap its claimed buttons.
    manager->deviceDisconnected(device.id);
    EXPECT_FALSE(tapClaims(gamingRoutingTiltLeft));
    EXPECT_EQ(press(gamingRoutingTiltLeft, logical, true), velmora::testing::kPass);
    EXPECT_EQ(pans.size(), 4u);
}

TEST_F(GamingButtonRoutingTest, TheThumbOfACapturedMouseRunsItsBindingAndIsKeptFromTheSystemUnbound) {
    const MouseDevice device = connectCapturedMouse();
    ASSERT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    const QString logical = device.logicalDeviceID;

    // Unbound, the thumb (silent in host mode) never reaches the system as a plain click.
    EXPECT_EQ(press(gamingRoutingThumb, logical, true), velmora::testing::kSwallow);
    EXPECT_EQ(press(gamingRoutingThumb, logical, false), velmora::testing::kSwallow);
    EXPECT_TRUE(rig.ran.empty());
    EXPECT_TRUE(pans.empty());

    // Bound: the press runs the thumb binding.
    rig.advance(1.0);
    rig.addClick(QStringLiteral("thumb"), gamingRoutingThumb);
    // Pending work is run once after the binding is added and again after the release, so that the
    // press meets the new binding and the list is read when the binding has run.
    rig.settle();
    EXPECT_EQ(press(gamingRoutingThumb, logical, true), velmora::testing::kSwallow);
    EXPECT_EQ(press(gamingRoutingThumb, logical, false), velmora::testing::kSwallow);
    rig.settle();
    EXPECT_EQ(rig.ran, std::vector<QString>{QStringLiteral("thumb")});
    EXPECT_TRUE(pans.empty());
}

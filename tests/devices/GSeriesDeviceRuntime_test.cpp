#include "MouseDeviceManagerFixture.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/GSeriesDeviceRuntime.h"
#include "hidpp/GSeriesCaptureCommands.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/SimGamingMice.h"

using namespace velmora;

namespace {

// The device manager with the gaming-mouse runtime doing its gaming work, over a simulated wired gaming mouse
// behind real path workers, on virtual time with the background work run at once.
class GSeriesDeviceRuntimeTest : public devicetest::MouseDeviceManagerTest {
protected:
    GSeriesDeviceRuntimeTest() {
        GSeriesDeviceRuntime::Environment env;
        env.manager = manager.get();
        env.commands = commands;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.pathCandidates = [](int, int, bool) {
            return std::vector<LogitechHIDPPPathCandidate>{{42, QStringLiteral("wired-g502"), 2}};
        };
        env.retireWorker = [this](const QString& path) { retired << path; };
        env.runInBackground = [this](std::function<void()> work) {
            if (hold) {
                held.push_back(std::move(work));
            } else {
                work();
            }
        };
        env.postToMain = [](std::function<void()> work) { work(); };
        runtime = std::make_unique<GSeriesDeviceRuntime>(env);
        manager->setGamingDeviceWork(runtime.get());
        manager->setHIDRuntimeSuspended(false);
    }
    ~GSeriesDeviceRuntimeTest() override { manager->setGamingDeviceWork(nullptr); }

    // A wired G502 on USB device 42 whose profile gives a host layout.
    MouseDevice connectMouse() {
        hid = devicetest::mouse(0x046D, 0xC08B, "G502 HERO", 21, "G502SN");
        hid->usbHost = 42;
        manager->deviceConnected(hid);
        const QString id = manager->connectedDevices().back().id;
        manager->updateConnectedDevice(
            id, [](MouseDevice& d) { d.profile = velmora::testing::simGamingProfile(); });
        const MouseDevice device = manager->connectedDevices().back();
        manager->gamingDeviceWork()->refreshWiredBinding(device, hid);
        scheduler.runDue();
        return device;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    velmora::testing::SimGamingMice sim{clock};
    SimGSeriesMouse& simMouse = sim.plugWired(QStringLiteral("wired-g502"), 42);
    std::shared_ptr<GSeriesCaptureCommands> commands =
        std::make_shared<GSeriesCaptureCommands>(*sim.workers, clock, nullptr);
    bool hold = false; // background work waits in `held`
    std::vector<std::function<void()>> held;
    QStringList retired;
    std::shared_ptr<SimHIDDevice> hid;
    std::unique_ptr<GSeriesDeviceRuntime> runtime;
};

} // namespace

TEST_F(GSeriesDeviceRuntimeTest, AConnectedWiredMouseIsBoundCapturedAndReleasedOnDisconnect) {
    const MouseDevice device = connectMouse();
    ASSERT_TRUE(runtime->binder().endpoint(device.id));
    EXPECT_TRUE(runtime->orchestrator().isActive(device.id));
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    EXPECT_TRUE(runtime->adapter().hasLayout(device.logicalDeviceID));

    manager->deviceDisconnected(device.id);
    EXPECT_FALSE(runtime->binder().endpoint(device.id));
    EXPECT_FALSE(runtime->orchestrator().isActive(device.id));
    EXPECT_FALSE(runtime->orchestrator().isHostCandidate(device.id));
    EXPECT_FALSE(runtime->adapter().hasLayout(device.logicalDeviceID));
    EXPECT_EQ(retired, QStringList{QStringLiteral("wired-g502")});
    std::lock_guard guard(commands->ownership().lock);
    EXPECT_FALSE(commands->ownership().hasEntry(device.id));
}

TEST_F(GSeriesDeviceRuntimeTest, GivingUpRestoresOnboardAndAResumeCapturesAgain) {
    const MouseDevice device = connectMouse();
    ASSERT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    manager->gamingDeviceWork()->giveUp();
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::onboard);
    EXPECT_FALSE(runtime->orchestrator().isActive(device.id));
    EXPECT_FALSE(runtime->adapter().hasLayout(device.logicalDeviceID));
    // Resume: the binding survived, so the pass captures at once.
    manager->setHIDRuntimeSuspended(false);
    manager->gamingDeviceWork()->reevaluateCapture();
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::host);
}

// The HID runtime stops and comes back before the give-up restore has run: the capture the resume asks
// for waits for the restore, even when the pool would run it first, so the mouse ends in host mode.
TEST_F(GSeriesDeviceRuntimeTest, AResumeDuringTheGiveUpRestoreIsNotUndoneByIt) {
    const MouseDevice device = connectMouse();
    ASSERT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    hold = true;
    manager->gamingDeviceWork()->giveUp();
    manager->setHIDRuntimeSuspended(false);
    manager->gamingDeviceWork()->reevaluateCapture();
    ASSERT_EQ(held.size(), 1u) << "the capture waits for the restore";
    while (!held.empty()) {
        auto work = std::move(held.back());
        held.pop_back();
        work();
    }
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    EXPECT_EQ(simMouse.modeWrites(), 3); // host, onboard, host
    EXPECT_TRUE(runtime->orchestrator().isActive(device.id));
    EXPECT_TRUE(runtime->adapter().hasLayout(device.logicalDeviceID));
}

TEST_F(GSeriesDeviceRuntimeTest, AWakeRebindsAndRetriesFast) {
    const MouseDevice device = connectMouse();
    ASSERT_TRUE(runtime->orchestrator().isActive(device.id));
    runtime->wakeRecovery();
    EXPECT_FALSE(runtime->binder().endpoint(device.id));
    EXPECT_TRUE(retired.isEmpty());
    // The device connects again after the wake: bound and captured anew.
    manager->gamingDeviceWork()->refreshWiredBinding(manager->connectedDevices().back(), hid);
    scheduler.runDue();
    EXPECT_TRUE(runtime->orchestrator().isActive(device.id));
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::host);
}

// A receiver link that dropped and came back: the mouse forgot host mode, its capture state goes at the
// event, and the recovery's retry captures it again after the first retry pause (forced).
TEST_F(GSeriesDeviceRuntimeTest, TheOnlineRecoveryForgetsTheCaptureAndRetriesItOnVirtualTime) {
    const MouseDevice device = connectMouse();
    ASSERT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    simMouse.setMode(SimGSeriesMouse::onboard); // what the mouse does when its link drops

    manager->gamingDeviceWork()->forgetAfterLinkDrop(device);
    EXPECT_FALSE(runtime->orchestrator().isActive(device.id));
    EXPECT_FALSE(runtime->adapter().hasLayout(device.logicalDeviceID));
    EXPECT_TRUE(runtime->orchestrator().isHostCandidate(device.id));

    manager->gamingDeviceWork()->retryAfterOnline(manager->connectedDevices().back());
    ASSERT_TRUE(runtime->orchestrator().hasRetryTask(device.id));
    scheduler.advance(GSeriesCaptureOrchestrator::regularRetryDelays[0] - 0.01);
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::onboard);
    scheduler.advance(0.01);
    EXPECT_EQ(simMouse.mode(), SimGSeriesMouse::host);
    EXPECT_TRUE(runtime->orchestrator().isActive(device.id));
    EXPECT_TRUE(runtime->adapter().hasLayout(device.logicalDeviceID));
    EXPECT_FALSE(runtime->orchestrator().hasRetryTask(device.id));
    EXPECT_FALSE(runtime->orchestrator().retryState(device.id)) << "a success ends the retries";

    // A mouse whose profile gives no host layout gets no retry (nor its log line).
    manager->updateConnectedDevice(device.id, [](MouseDevice& d) { d.profile.reset(); });
    manager->gamingDeviceWork()->retryAfterOnline(manager->connectedDevices().back());
    EXPECT_FALSE(runtime->orchestrator().hasRetryTask(device.id));
}

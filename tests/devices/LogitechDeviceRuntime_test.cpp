#include "MouseDeviceManagerFixture.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "actions/Trigger.h"
#include "core/AppLog.h"
#include "core/DiagnosticStores.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "core_kit/Scheduler.h"
#include "devices/AppliedDPIStore.h"
#include "devices/BLEMouseRuntime.h"
#include "devices/CapabilityRegistry.h"
#include "devices/LogitechDeviceRuntime.h"
#include "hidpp/HIDPPWaitClock.h"
#include "hidpp/LogitechHIDPPService.h"
#include "mouse_input/HIDRawMonitor.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/VirtualButtonInputRuntime.h"
#include "platform/Platform.h"
#include "platform/sim/SimBluetoothDeviceDirectory.h"
#include "platform/sim/SimHIDPPNode.h"
#include "platform/sim/SimMediaKeyPoster.h"
#include "platform/sim/SimMouseEventTaps.h"

#include <QRegularExpression>
#include <QThreadPool>

#include <atomic>
#include <cmath>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* runtimeDatabase = R"({"devices": [{
    "vendorID": 1133, "productID": 45081, "vendorIDHex": "046D", "productIDHex": "B019",
    "brand": "Logitech", "model": "MX Master 3",
    "buttons": [
        {"id": 0, "name": "Left", "slot": "L", "icon": "", "configurable": false},
        {"id": 3, "cid": 83, "name": "Thumb", "slot": "T", "icon": "", "configurable": true},
        {"id": 5, "cid": 196, "name": "Mode shift", "slot": "SM", "icon": "", "configurable": true}
    ]}]})";

HIDPPNodeInfo runtimeReceiverNode() {
    HIDPPNodeInfo info;
    info.transportRegistryID = 77;
    info.path = QStringLiteral("DevSrvsID:4101");
    info.devnode = QStringLiteral("/dev/hidraw-sim");
    info.vendorID = 0x046D;
    info.productID = 0xC52B;
    info.usagePairs = {{0xFF00, 0x0001}, {0xFF00, 0x0002}};
    info.primaryUsagePage = 0xFF00;
    info.primaryUsage = 0x0001;
    info.declaresHIDPPReports = true;
    return info;
}

// A mouse answering its name 16 characters at a time, battery, DPI, SmartShift and diverted controls.
std::shared_ptr<SimHIDPPDevice> runtimeMouse(const std::string& name) {
    auto device = std::make_shared<SimHIDPPDevice>(QString::fromStdString(name));
    device->addFeature(0x0005);
    device->setFunctionReply(0x0005, 0x00, {static_cast<std::uint8_t>(name.size())});
    device->setFunctionHandler(0x0005, 0x10, [name](const Bytes& params) {
        Bytes out;
        for (std::size_t at = params.empty() ? 0 : params[0]; at < name.size() && out.size() < 16; ++at)
            out.push_back(static_cast<std::uint8_t>(name[at]));
        out.resize(16, 0);
        return out;
    });
    device->addFeature(0x1004);
    device->setFunctionReply(0x1004, 0x10, {80});
    device->addFeature(0x2201);
    device->setFunctionReply(0x2201, 0x20, {0x00, 0x06, 0x40, 0x03, 0xE8});
    device->setFunctionReply(0x2201, 0x10, {0x00, 0x00, 0xC8, 0xE0, 0x32, 0x1F, 0x40, 0x00, 0x00});
    device->addFeature(0x2110);
    device->setFunctionReply(0x2110, 0x00, {0x02, 0x0A, 0x00});
    device->addFeature(0x1B04);
    return device;
}

class LogitechRuntimeTest : public MouseDeviceManagerTest {
protected:
    LogitechRuntimeTest() {
        writeFile(dir.path() + "/MouseDatabase.json", runtimeDatabase);
        database.load();
        receiver->pair(1, mouse1);
        receiver->pair(2, mouse2);
        receiver->setReceiverRegister(0x00, {0x00, 0x00, 0x00});
        nodes.attach(receiver);
        LogitechDeviceRuntime::Environment env;
        env.service = &service;
        env.manager = manager.get();
        env.database = &database;
        env.identities = &receivers;
        env.capabilities = &capabilities;
        env.appliedDPIs = &appliedDPIs;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.runInBackground = [this](std::function<void()> work) {
            if (holdBackground) {
                heldWork.push_back(std::move(work));
            } else {
                QThreadPool::globalInstance()->start(std::move(work));
            }
        };
        runtime = std::make_unique<LogitechDeviceRuntime>(std::move(env), host);
        // The runtime alone does the device work: no gaming or Bluetooth LE runtime.
        manager->setHIDPPDeviceWork(runtime.get());
        manager->setGamingDeviceWork(nullptr);
        manager->setBluetoothDeviceWork(nullptr);
        usbMouse->usbHost = 77;
    }
    ~LogitechRuntimeTest() override {
        manager->setHIDPPDeviceWork(nullptr);
        manager->setGamingDeviceWork(nullptr);
        runtime.reset();
        settle();
    }

    // Runs background HID++ steps, their deliveries and the jobs due now, until nothing moves.
    void settle(int rounds = 12) {
        for (int round = 0; round < rounds; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            if (auto worker = service.usbWorkers().existingWorker(receiver->info().path))
                worker->queue().waitUntilIdle();
            if (inputChain.waitUntilIdle) inputChain.waitUntilIdle();
            QCoreApplication::processEvents();
            scheduler.runDue();
        }
    }
    void plug() {
        hid.attach(usbMouse);
        manager->inputMonitoringEnabled = true;
        manager->refreshHIDRuntime();
        settle();
    }
    Bytes divertedEvent(std::vector<std::uint16_t> pressed) const {
        Bytes event(20, 0);
        event[0] = 0x11;
        event[1] = 1;
        event[2] = *mouse1->featureIndex(0x1B04);
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            event[4 + 2 * i] = static_cast<std::uint8_t>(pressed[i] >> 8);
            event[5 + 2 * i] = static_cast<std::uint8_t>(pressed[i] & 0xFF);
        }
        return event;
    }
    // The hooks' calls go to the log too, so one list keeps the true order of everything observable.
    void effect(const QString& text) {
        effects << text;
        logInfo("[Effect] " + text);
    }
    // The observable effects since `marker`: the hooks' calls and the runtime's log lines, in order.
    QStringList effectsSince(const QString& marker, int) const {
        QStringList out;
        for (const QString& line : messagesSince(marker)) {
            if (line.startsWith("[Effect] ")) out << line.mid(9);
            for (const char* prefix :
                 {"[HID++] receiverIndex=", "[HID++] receiver online monitor armed", "[HID++] divert reader",
                  "[HID++] receiver online event", "[HID++] receiver online recovery",
                  "🎚️ [HID++] mode switch", "🎚️ [Wheel] toggled", "[HID++] receiver battery",
                  "🎯 [DPI] device DPI", "Mouse disconnected"}) {
                if (line.startsWith(QString::fromUtf8(prefix))) out << line;
            }
            for (const QString& prefix : extraEffectPrefixes) {
                if (line.startsWith(prefix)) out << line;
            }
        }
        return out;
    }
    // The program around the runtime: each call is an effect, and goes on to the input chain when a
    // test builds one.
    class ProgramHost final : public LogitechDeviceRuntimeHost {
    public:
        explicit ProgramHost(LogitechRuntimeTest& test) : test_(test) {}
        std::optional<int> storedUserDPI(const QString& logical) const override {
            if (const auto other = test_.storedDPIByLogicalID.find(logical);
                other != test_.storedDPIByLogicalID.end())
                return other->second;
            return logical == test_.logicalID ? test_.storedUserDPI : std::nullopt;
        }
        void persistUserDPI(const QString& logical, int dpi) override {
            test_.effect(QStringLiteral("userDPI:%1:%2").arg(logical).arg(dpi));
        }
        std::optional<QString> cachedDPICapability(const QString& logical) const override {
            const auto cached = test_.dpiCapabilityByLogicalID.find(logical);
            if (cached == test_.dpiCapabilityByLogicalID.end()) return std::nullopt;
            return cached->second;
        }
        void cacheDPICapability(const QString& logical, const QString& json) override {
            test_.dpiCapabilityByLogicalID[logical] = json;
        }
        void publishVirtualButton(const QString& logical, std::int16_t button, bool isDown) override {
            test_.effect(
                QStringLiteral("virtual:%1:%2:%3").arg(logical).arg(button).arg(isDown ? "down" : "up"));
            if (test_.inputChain.publishVirtualButton)
                test_.inputChain.publishVirtualButton(logical, button, isDown);
        }
        bool hasHandler(std::int16_t button, const QString& logical) const override {
            return test_.inputChain.hasHandler ? test_.inputChain.hasHandler(button, logical) : test_.smBound;
        }
        void releaseVirtualButtons(const QString& logical) override {
            test_.effect("release:" + logical);
            if (test_.inputChain.releaseVirtualButtons) test_.inputChain.releaseVirtualButtons(logical);
        }
        void thumbButtonChanged(const MouseDevice& device, bool isDown) override {
            test_.effect(
                QStringLiteral("thumb:%1:%2").arg(device.logicalDeviceID).arg(isDown ? "down" : "up"));
        }
        std::optional<QString> frontmostBundleID() const override { return test_.frontmost; }
        std::set<std::int16_t> passthroughButtons(const QString& logical,
                                                  const QString& bundleID) const override {
            auto found = test_.passthrough.find(logical + "|" + bundleID);
            return found == test_.passthrough.end() ? std::set<std::int16_t>{} : found->second;
        }
        void watchActivity(std::uint64_t registryID, std::function<void()> handler) override {
            if (test_.inputChain.watchActivity)
                test_.inputChain.watchActivity(registryID, std::move(handler));
        }
        void endActivityWatch(std::uint64_t registryID) override {
            if (test_.inputChain.endActivityWatch) test_.inputChain.endActivityWatch(registryID);
        }

    private:
        LogitechRuntimeTest& test_;
    };

    const QString deviceID = "1133:50475:";
    const QString logicalID = "receiver:1133:50475:mx master 3";

    ManualClock clock;
    ManualHIDPPWaitClock waitClock{clock};
    ManualScheduler scheduler{clock};
    SimHIDPPNodeDirectory nodes;
    std::shared_ptr<SimHIDPPNode> receiver = SimHIDPPNode::makeReceiver(runtimeReceiverNode());
    std::shared_ptr<SimHIDPPDevice> mouse1 = runtimeMouse("MX Master 3");
    std::shared_ptr<SimHIDPPDevice> mouse2 = runtimeMouse("MX Anywhere 3");
    LogitechHIDPPService service{{&nodes, &clock, &waitClock}};
    std::shared_ptr<SimHIDDevice> usbMouse = mouse(1133, 50475, "MX Master 3", 21);
    CapabilityRegistry capabilities;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    AppliedDPIStore appliedDPIs{defaults};
    std::optional<int> storedUserDPI;
    std::map<QString, int> storedDPIByLogicalID;         // other mice's stored DPI
    std::map<QString, QString> dpiCapabilityByLogicalID; // the records' cached DPI capability (JSON)
    ProgramHost host{*this};
    std::unique_ptr<LogitechDeviceRuntime> runtime;
    QStringList effects;
    bool smBound = false;
    std::optional<QString> frontmost;
    std::map<QString, std::set<std::int16_t>> passthrough; // "<logical id>|<bundle id>"
    bool holdBackground = false;
    std::vector<std::function<void()>> heldWork;
    // Where the runtime's button and activity calls go on, when a test wires the program's input chain
    // behind it (unset: the calls are only recorded).
    struct InputChain {
        std::function<void(const QString&, std::int16_t, bool)> publishVirtualButton;
        std::function<bool(std::int16_t, const QString&)> hasHandler;
        std::function<void(const QString&)> releaseVirtualButtons;
        std::function<void(std::uint64_t, std::function<void()>)> watchActivity;
        std::function<void(std::uint64_t)> endActivityWatch;
        std::function<void()> waitUntilIdle; // its own queues, in settle()
    } inputChain;
    QStringList extraEffectPrefixes; // further log lines that count as effects
};

int effectIndex(const QStringList& list, const QString& prefix) {
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].startsWith(prefix)) return i;
    }
    return -1;
}

} // namespace

// The connection itself records what the mouse's record shows: a Bluetooth LE mouse, which no receiver
// step ever reaches, has its snapshot from the moment it connects.
TEST_F(LogitechRuntimeTest, AConnectedMouseHasItsCapabilitiesFromTheConnection) {
    manager->deviceConnected(mouse(0x046D, 0xB025, "MX Anywhere 3", 11, "F0-11-22-33-44-55", "Bluetooth"));
    ASSERT_EQ(manager->connectedDevices().size(), 1u);
    const MouseDevice& ble = manager->connectedDevices().front();
    ASSERT_EQ(ble.transportTypeRaw, "ble");
    EXPECT_TRUE(capabilities.capabilities(ble.logicalDeviceID).count(DeviceCapability::bleBattery));
}

TEST_F(LogitechRuntimeTest, FromPlugToUnplug) {
    // Plug: identity, bind, online monitor, then the reader, battery and DPI.
    markLog("plug");
    plug();
    QStringList seen = effectsSince("plug", 0);
    const int bound =
        effectIndex(seen, "[HID++] receiverIndex=1 bound (HID++2 live) for deviceID=" + deviceID);
    const int armed = effectIndex(seen, "[HID++] receiver online monitor armed deviceID=" + deviceID);
    ASSERT_GE(bound, 0) << seen.join('\n').toStdString();
    EXPECT_GT(armed, bound);
    for (const QString& after : {QString("[HID++] divert reader started for " + deviceID),
                                 QString("[HID++] receiver battery deviceID=" + deviceID + " level=80"),
                                 QString("🎯 [DPI] device DPI current=1600")})
        EXPECT_GT(effectIndex(seen, after), armed) << after.toStdString();
    const MouseDevice& record = manager->connectedDevices().front();
    EXPECT_EQ(record.profile->model, "MX Master 3");
    EXPECT_EQ(record.batteryLevel, 80);
    EXPECT_EQ(record.currentDPI, 1600);
    EXPECT_EQ(record.dpiRange, (MouseDevice::DPIRange{200, 8000}));
    EXPECT_EQ(record.supportsScrollWheelMode, true);
    EXPECT_TRUE(runtime->hasDivertReader(deviceID));
    EXPECT_EQ(capabilities.capabilities(logicalID),
              (std::set<DeviceCapability>{
                  DeviceCapability::batteryReadable, DeviceCapability::hidppBattery,
                  DeviceCapability::receiverIdentityResolved, DeviceCapability::profileResolved,
                  DeviceCapability::hidppModeSwitch, DeviceCapability::detectedButtons}));

    // An online event of the other paired device reaches nobody; this device's starts a recovery.
    int from = static_cast<int>(effects.size());
    markLog("online");
    receiver->announceConnection(2, true);
    receiver->announceConnection(1, true);
    settle();
    const QStringList online = effectsSince("online", from);
    EXPECT_EQ(online,
              (QStringList{"[HID++] receiver online event deviceID=" + deviceID + " epoch=1",
                           "[HID++] receiver online recovery done deviceID=" + deviceID + " epoch=1"}));

    // The mode-shift button, diverted, arrives as a virtual button; unbound, its press switches the wheel.
    from = static_cast<int>(effects.size());
    markLog("press");
    receiver->inject(divertedEvent({0x00C4}));
    scheduler.advance(0.05);
    settle();
    receiver->inject(divertedEvent({}));
    scheduler.advance(0.05);
    settle();
    seen = effectsSince("press", from);
    const QString model = " for MX Master 3 bound=false capture=false";
    EXPECT_EQ(seen,
              (QStringList{"virtual:" + logicalID + ":5:down", "🎚️ [HID++] mode switch down" + model,
                           "🎚️ [Wheel] toggled MX Master 3 -> freespin",
                           "virtual:" + logicalID + ":5:up", "🎚️ [HID++] mode switch up" + model}));

    // Sleep stops the reader and releases the device's virtual buttons; wake probes again.
    from = static_cast<int>(effects.size());
    markLog("sleep");
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    settle();
    EXPECT_EQ(effectsSince("sleep", from), QStringList{"release:" + logicalID});
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    EXPECT_TRUE(runtime->maintenanceDeadlines().empty()) << "nothing is scheduled while suspended";

    markLog("wake");
    service.invalidateUSBSessionsOnWake();
    runtime->wakeRecovery();
    EXPECT_FALSE(runtime->readiness().at(deviceID).endpoint);
    manager->systemDidWake(true);
    settle();
    seen = effectsSince("wake", static_cast<int>(effects.size()));
    EXPECT_GE(effectIndex(seen, "[HID++] receiverIndex=1 bound"), 0) << seen.join('\n').toStdString();
    EXPECT_GT(effectIndex(seen, "[HID++] divert reader started"),
              effectIndex(seen, "[HID++] receiverIndex=1 bound"));
    EXPECT_TRUE(runtime->hasDivertReader(deviceID));

    // Unplug: the reader stops, its buttons are released, the device is gone.
    from = static_cast<int>(effects.size());
    markLog("unplug");
    hid.detach(usbMouse);
    settle();
    seen = effectsSince("unplug", from);
    EXPECT_EQ(seen, (QStringList{"release:" + logicalID, "[HID++] divert reader stopped for " + deviceID,
                                 "Mouse disconnected: MX Master 3"}));
    EXPECT_LT(effectIndex(seen, "[HID++] divert reader stopped"), effectIndex(seen, "Mouse disconnected"));
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    EXPECT_TRUE(runtime->readiness().empty());
}

TEST_F(LogitechRuntimeTest, IdentityBackOffAndDormancy) {
    receiver->unpair(1);
    receiver->unpair(2);
    plug();
    struct Case {
        int attempts;
        double backoff;
    };
    for (const Case c :
         {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{4, 8}, Case{5, 16}, Case{6, 30}, Case{19, 30}}) {
        auto& state =
            const_cast<LogitechDeviceRuntime::ReceiverReadinessState&>(runtime->readiness().at(deviceID));
        state.identityAttempts = c.attempts;
        state.profileResolvedByHIDPP1 = false;
        runtime->handleReceiverIdentityResult(deviceID, 77, std::nullopt);
        EXPECT_DOUBLE_EQ(runtime->readiness().at(deviceID).nextIdentityRetryAt - clock.uptime(), c.backoff)
            << c.attempts;
        EXPECT_TRUE(runtime->maintenanceDeadlines().count("identity:" + deviceID)) << c.attempts;
    }
    auto& state =
        const_cast<LogitechDeviceRuntime::ReceiverReadinessState&>(runtime->readiness().at(deviceID));
    state.identityAttempts = 20;
    markLog("dormant");
    runtime->refreshReceiverReadiness();
    runtime->refreshReceiverReadiness();
    EXPECT_FALSE(runtime->maintenanceDeadlines().count("identity:" + deviceID)) << "dormant at 20 attempts";
    EXPECT_EQ(messagesSince("dormant").filter("receiver identity dormant").size(), 1) << "logged once";

    runtime->receiverActivity(deviceID, 999); // another receiver's input
    EXPECT_EQ(runtime->readiness().at(deviceID).identityAttempts, 20);
    runtime->receiverActivity(deviceID, 21);
    EXPECT_EQ(runtime->readiness().at(deviceID).identityAttempts, 0) << "re-armed by the receiver's input";
    EXPECT_EQ(runtime->maintenanceDeadlines().at("identity:" + deviceID), clock.uptime());
}

TEST_F(LogitechRuntimeTest, OnlineMonitorRetriesQuicklyThenWithABoundedBackOffNeverStopping) {
    plug();
    ASSERT_TRUE(runtime->readiness().at(deviceID).onlineMonitorGeneration);
    const LogitechUSBEndpoint endpoint = *runtime->readiness().at(deviceID).endpoint;
    runtime->onlineMonitorInvalidated(endpoint.path,
                                      *runtime->readiness().at(deviceID).onlineMonitorGeneration + 5);
    EXPECT_TRUE(runtime->readiness().at(deviceID).onlineMonitorGeneration)
        << "another generation changes nothing";

    auto& state =
        const_cast<LogitechDeviceRuntime::ReceiverReadinessState&>(runtime->readiness().at(deviceID));
    state.onlineMonitorGeneration.reset();
    std::vector<double> delays;
    for (int failure = 0; failure < 9; ++failure) {
        state.onlineMonitorSetupInFlight = true;
        runtime->onlineMonitorSetupFinished(deviceID, endpoint, std::nullopt);
        const auto retry = runtime->readiness().at(deviceID).nextOnlineMonitorRetryAt;
        delays.push_back(retry ? std::round((*retry - clock.uptime()) * 100) / 100 : -1);
    }
    EXPECT_EQ(delays, (std::vector<double>{0.25, 1.0, 3.0, 6.0, 12.0, 24.0, 30.0, 30.0, 30.0}))
        << "-1: no retry";
    EXPECT_TRUE(runtime->maintenanceDeadlines().count("monitor:" + deviceID))
        << "a worker that gave up comes back";
    state.onlineMonitorSetupInFlight = true;
    runtime->onlineMonitorSetupFinished(deviceID, endpoint, 42);
    EXPECT_EQ(runtime->readiness().at(deviceID).onlineMonitorGeneration, 42u);
    EXPECT_EQ(runtime->readiness().at(deviceID).onlineMonitorFailureCount, 0)
        << "a setup that worked starts afresh";
}

TEST_F(LogitechRuntimeTest, AnIdentityOfAReceiverTheDeviceLeftIsDropped) {
    receiver->unpair(1);
    receiver->unpair(2);
    plug();
    LogitechReceiverIdentity identity;
    identity.receiverIndex = 1;
    identity.liveSlotConfirmed = true;
    identity.sourceTransportRegistryID = 76;
    identity.sourcePath = receiver->info().path;
    const double retryAt = runtime->readiness().at(deviceID).nextIdentityRetryAt;
    runtime->handleReceiverIdentityResult(deviceID, 76, identity);
    EXPECT_FALSE(runtime->readiness().at(deviceID).endpoint)
        << "the probe ran on receiver 76, the device is on 77";
    EXPECT_EQ(runtime->readiness().at(deviceID).nextIdentityRetryAt, retryAt);
}

TEST(LogitechDivertReaderDelay, SleepSequence) {
    int warming = 0;
    int failed = 0;
    std::vector<double> failures;
    for (int n = 0; n < 9; ++n)
        failures.push_back(LogitechDeviceRuntime::divertReaderDelay(std::nullopt, warming, failed));
    EXPECT_EQ(failures, (std::vector<double>{2, 4, 6, 8, 10, 12, 14, 15, 15}));
    EXPECT_EQ(LogitechDeviceRuntime::divertReaderDelay(DivertedCIDPollResult::idle(), warming, failed), 0.05);
    EXPECT_EQ(failed, 0) << "an answer resets the failures";
    EXPECT_EQ(LogitechDeviceRuntime::divertReaderDelay(std::nullopt, warming, failed), 2);
    EXPECT_EQ(LogitechDeviceRuntime::divertReaderDelay(DivertedCIDPollResult::event({}), warming, failed), 0);
    double last = 0;
    for (int n = 1; n <= 201; ++n) {
        last = LogitechDeviceRuntime::divertReaderDelay(DivertedCIDPollResult::warmingUp(), warming, failed);
        if (n == 200) {
            EXPECT_EQ(last, 0.05);
        }
    }
    EXPECT_EQ(last, 2.0) << "the 201st warm-up in a row";
}

TEST_F(LogitechRuntimeTest, AStaleReaderResultIsDropped) {
    plug();
    const auto& record = manager->connectedDevices().front();
    LogitechDeviceRuntime::ModeRefreshTarget target;
    target.deviceID = deviceID;
    target.logicalDeviceID = record.logicalDeviceID;
    target.smCID = 0x00C4;
    const int from = static_cast<int>(effects.size());
    runtime->divertPollResult(DivertedCIDPollResult::event({0x00C4}), target, QUuid::createUuid());
    EXPECT_EQ(effects.mid(from), QStringList{}) << "a result of another reader generation has no effect";
}

// A request the device clamped last launch is asked for as the value it reached, not again as itself;
// the user's request stays stored as it was.
TEST_F(LogitechRuntimeTest, AStoredClampedRequestIsAskedForAsTheValueTheDeviceReached) {
    std::vector<int> written;
    mouse1->setFunctionHandler(0x2201, 0x30, [&written](const Bytes& params) {
        written.push_back(params.size() > 2 ? (params[1] << 8) | params[2] : -1);
        return params;
    });
    // The sensor reads back what was last written (1600 before).
    mouse1->setFunctionHandler(0x2201, 0x20, [&written](const Bytes&) {
        const int current = written.empty() ? 1600 : written.back();
        return Bytes{0x00, static_cast<std::uint8_t>(current >> 8), static_cast<std::uint8_t>(current & 0xFF),
                     0x03, 0xE8};
    });
    storedUserDPI = 1050;
    appliedDPIs.set(logicalID, 1050, 1000);
    markLog("plug");
    plug();
    EXPECT_EQ(written, std::vector<int>{1000});
    EXPECT_EQ(manager->connectedDevices().front().currentDPI, 1000);
    EXPECT_TRUE(effects.contains("userDPI:" + logicalID + ":1050"));
    EXPECT_TRUE(messagesSince("plug").filter("hw clamped").isEmpty()) << "no clamp warning at launch";
    EXPECT_EQ(runtime->appliedDPI(deviceID), 1000) << "what the online recovery re-applies";

    // A new request is written as asked; the device's answer is stored beside it.
    runtime->writeDPI(deviceID, 1600);
    settle();
    EXPECT_EQ(written, (std::vector<int>{1000, 1600}));
    EXPECT_EQ(appliedDPIs.reachableDPI(logicalID, 1600), 1600);
}

namespace {
// Requests of one feature function to slot 1 of the receiver (any software id).
int runtimeRequestsTo(const SimHIDPPNode& node, std::uint8_t featureIndex, std::uint8_t function) {
    int count = 0;
    for (const Bytes& report : node.writtenReports())
        if (report.size() >= 4 && report[1] == 1 && report[2] == featureIndex &&
            (report[3] & 0xF0) == function)
            ++count;
    return count;
}
} // namespace

// The DPI capability is asked of the mouse once and then taken from its record: a known capability
// (or a known absence of one) costs no HID++ exchange on later connections.
TEST_F(LogitechRuntimeTest, ACachedDPICapabilitySkipsTheProbe) {
    const std::uint8_t dpi = *mouse1->featureIndex(0x2201);
    plug();
    ASSERT_TRUE(dpiCapabilityByLogicalID.count(logicalID)) << "the first probe's answer is cached";
    EXPECT_EQ(DPICapabilitySnapshot::fromJson(dpiCapabilityByLogicalID[logicalID]),
              (DPICapabilitySnapshot{true, 200, 8000, 50, std::nullopt, 1000}));

    struct Case {
        const char* name;
        QString json;
        std::optional<int> storedDPI;
        int listReads;    // getSensorDpiList requests
        int currentReads; // getSensorDpi requests
        std::optional<std::int64_t> currentDPI;
    };
    const Case cases[] = {
        {"capability and stored DPI: only the write is read back", dpiCapabilityByLogicalID[logicalID], 1600,
         0, 1, 1600},
        {"no DPI feature: nothing asked", QStringLiteral(R"({"supported":false})"), std::nullopt, 0, 0,
         std::nullopt},
        {"capability without stored DPI: the current value only", dpiCapabilityByLogicalID[logicalID],
         std::nullopt, 1, 1, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hid.detach(usbMouse);
        settle();
        dpiCapabilityByLogicalID[logicalID] = c.json;
        storedUserDPI = c.storedDPI;
        receiver->clearWrittenReports();
        hid.attach(usbMouse);
        manager->refreshHIDRuntime();
        settle();
        EXPECT_EQ(runtimeRequestsTo(*receiver, dpi, 0x10), c.listReads);
        EXPECT_EQ(runtimeRequestsTo(*receiver, dpi, 0x20), c.currentReads);
        ASSERT_EQ(manager->connectedDevices().size(), 1u);
        const MouseDevice& record = manager->connectedDevices().front();
        EXPECT_EQ(record.currentDPI, c.currentDPI);
        if (c.json.contains("true")) {
            EXPECT_EQ(record.dpiRange, (MouseDevice::DPIRange{200, 8000}));
            EXPECT_EQ(record.dpiStep, 50);
            EXPECT_EQ(record.defaultDPI, 1000);
        }
    }
}

TEST_F(LogitechRuntimeTest, ADamagedOrIncompleteCachedCapabilityIsIgnoredAndProbedAgain) {
    const std::uint8_t dpi = *mouse1->featureIndex(0x2201);
    struct Case {
        const char* name;
        QString json;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", QStringLiteral("{\"supported\":tr"), "cached capability unreadable"},
        {"supported is no boolean", QStringLiteral(R"({"supported":"yes"})"), "cached capability unreadable"},
        {"a range bound is text", QStringLiteral(R"({"supported":true,"rangeLow":"200"})"),
         "cached capability unreadable"},
        {"no step", QStringLiteral(R"({"supported":true,"rangeLow":200,"rangeHigh":8000,"defaultDPI":1000})"),
         "resolveDeviceDPI cache miss"},
        {"range reversed",
         QStringLiteral(R"({"supported":true,"rangeLow":9000,"rangeHigh":8000,"step":50,"defaultDPI":1000})"),
         "resolveDeviceDPI cache miss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hid.detach(usbMouse);
        settle();
        dpiCapabilityByLogicalID[logicalID] = c.json;
        receiver->clearWrittenReports();
        markLog(c.name);
        hid.attach(usbMouse);
        manager->inputMonitoringEnabled = true;
        manager->refreshHIDRuntime();
        settle();
        EXPECT_EQ(messagesSince(c.name).filter(QString::fromUtf8(c.logged)).size(), 1);
        EXPECT_EQ(runtimeRequestsTo(*receiver, dpi, 0x10), 1) << "probed again";
        EXPECT_EQ(manager->connectedDevices().front().dpiRange, (MouseDevice::DPIRange{200, 8000}));
        EXPECT_EQ(DPICapabilitySnapshot::fromJson(dpiCapabilityByLogicalID[logicalID]),
                  (DPICapabilitySnapshot{true, 200, 8000, 50, std::nullopt, 1000}))
            << "the probe's answer replaces it";
    }
}

TEST(DPICapabilitySnapshot, RoundTripsAndKeepsAbsentFieldsAbsent) {
    const DPICapabilitySnapshot full{true, 100, 800, 100, std::vector<int>{100, 200, 400, 800}, 400};
    EXPECT_EQ(DPICapabilitySnapshot::fromJson(full.toJson()), full);
    const DPICapabilitySnapshot none{};
    EXPECT_EQ(none.toJson(), QStringLiteral(R"({"supported":false})"));
    EXPECT_EQ(DPICapabilitySnapshot::fromJson(none.toJson()), none);
    EXPECT_FALSE(DPICapabilitySnapshot::fromJson(QStringLiteral("[]")));
    EXPECT_FALSE(DPICapabilitySnapshot::fromJson(QStringLiteral(R"({"supported":true,"discrete":[1.5]})")));
}

// A Logitech mouse without serial is taken for a receiver's; when no USB device stands above it (a
// device made by uhid has none) there is nothing to probe through: said once, no retry loop.
TEST_F(LogitechRuntimeTest, AMouseWithoutReceiverUSBDeviceIsSkippedOnceWithoutBusyRetries) {
    usbMouse->usbHost.reset();
    markLog("plug");
    plug();
    for (int second = 0; second < 30; ++second) {
        scheduler.advance(1.0);
        settle(2);
    }
    EXPECT_EQ(messagesSince("plug").filter("receiver probe skipped: no receiver registry id").size(), 1);
    EXPECT_FALSE(runtime->maintenanceDeadlines().count("identity:" + deviceID)) << "no identity job is due";
    EXPECT_TRUE(receiver->writtenReports().empty());
}

TEST_F(LogitechRuntimeTest, WheelToggleReportsWhetherItCouldStart) {
    EXPECT_FALSE(runtime->toggleScrollWheelMode("nobody"));
    hid.attach(usbMouse);
    receiver->unpair(1);
    receiver->unpair(2);
    manager->inputMonitoringEnabled = true;
    manager->refreshHIDRuntime();
    settle();
    markLog("toggle");
    EXPECT_FALSE(runtime->toggleScrollWheelMode(logicalID)) << "connected, but no HID++ link yet";
    EXPECT_EQ(
        messagesSince("toggle").filter("🎚️ [Wheel] toggle skip: no endpoint id=" + deviceID).size(), 1);
}

// Two quick toggles (a double press of the mode-shift button) run one after the other, the second reading
// what the first wrote: the wheel ends where it began. Each caller hears its answer after its write, and
// the lines name the mouse and the mode.
TEST_F(LogitechRuntimeTest, QuickWheelTogglesRunInTurnAndAnswerAfterTheirWrite) {
    plug();
    std::atomic<int> mode = 1; // free spin
    std::atomic<int> writes = 0;
    mouse1->setFunctionHandler(0x2110, 0x00, [&](const Bytes&) {
        return Bytes{static_cast<std::uint8_t>(mode.load()), 0x0A, 0x00};
    });
    mouse1->setFunctionHandler(0x2110, 0x10, [&](const Bytes& params) {
        ++writes;
        if (params.empty() || (params[0] != 1 && params[0] != 2)) return Bytes{0x00};
        mode = params[0];
        return Bytes{params[0]};
    });
    holdBackground = true;
    std::vector<bool> answers;
    markLog("toggle");
    ASSERT_TRUE(runtime->toggleScrollWheelMode(logicalID, [&](bool ok) { answers.push_back(ok); }));
    ASSERT_TRUE(runtime->toggleScrollWheelMode(deviceID, [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(heldWork.size(), 1u) << "the second waits for the first";
    EXPECT_TRUE(answers.empty());
    while (!heldWork.empty()) {
        auto work = std::move(heldWork.front());
        heldWork.erase(heldWork.begin());
        work();
        settle(2);
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(mode, 1) << "two toggles: back to free spin";
    EXPECT_EQ(messagesSince("toggle").filter("🎚️ [Wheel]"),
              (QStringList{"🎚️ [Wheel] toggled MX Master 3 -> ratchet",
                           "🎚️ [Wheel] toggled MX Master 3 -> freespin"}));

    // A write the mouse refuses is said, and its caller hears it.
    mouse1->failNextCalls(0x2110, 0x10, 1, 0x05);
    markLog("refused");
    ASSERT_TRUE(runtime->toggleScrollWheelMode(logicalID, [&](bool ok) { answers.push_back(ok); }));
    while (!heldWork.empty()) {
        auto work = std::move(heldWork.front());
        heldWork.erase(heldWork.begin());
        work();
        settle(2);
    }
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(messagesSince("refused").filter("🎚️ [Wheel]"),
              QStringList{"🎚️ [Wheel] toggle write failed MX Master 3"});
}

namespace {

class LogitechPassthroughTest : public LogitechRuntimeTest {
protected:
    // What the program set on slot 1's controls, in order: "divert:<cid>" or "release:<cid>".
    QStringList cidReporting() const {
        QStringList out;
        const std::uint8_t index = *mouse1->featureIndex(0x1B04);
        for (const Bytes& report : receiver->writtenReports()) {
            if (report.size() < 7 || report[1] != 1 || report[2] != index || (report[3] & 0xF0) != 0x30)
                continue;
            const int cid = (report[4] << 8) | report[5];
            out << QString("%1:%2").arg(report[6] == 0x03 ? "divert" : "release").arg(cid);
        }
        return out;
    }
    void bringToFront(std::optional<QString> bundleID, std::set<std::int16_t> buttons = {}) {
        frontmost = bundleID;
        if (bundleID) passthrough[logicalID + "|" + *bundleID] = std::move(buttons);
        runtime->refreshDivertReaders();
        settle();
    }
    // The reader's next poll is queued and held before it reaches the device, then let go.
    void holdNextPoll() {
        holdBackground = true;
        scheduler.advance(0.05);
        ASSERT_EQ(heldWork.size(), 1u);
    }
    void runHeldPoll() {
        holdBackground = false;
        for (auto& work : heldWork)
            QThreadPool::globalInstance()->start(std::move(work));
        heldWork.clear();
        settle();
        scheduler.advance(1.0);
        settle();
    }
    const QString editor = "com.example.editor";
};

} // namespace

// While an application passes both diverted buttons through, the mouse gets its controls back once,
// however often the readers are refreshed; in another application they are diverted again.
TEST_F(LogitechPassthroughTest, BothButtonsPassedThroughAreReleasedOnceAndDivertedAfter) {
    plug();
    ASSERT_TRUE(runtime->hasDivertReader(deviceID));
    EXPECT_EQ(cidReporting(), (QStringList{"divert:83", "divert:196"}));
    receiver->clearWrittenReports();

    markLog("front");
    bringToFront(editor, {3, 5});
    bringToFront(editor, {3, 5});
    runtime->refreshDivertReaders();
    settle();
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"})) << "once, however often refreshed";
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    const QStringList lines = messagesSince("front");
    EXPECT_TRUE(lines.contains("[HID++] passthrough SM cid=196 app=" + editor + " device=" + logicalID));
    EXPECT_TRUE(lines.contains("[HID++] passthrough T cid=83 app=" + editor + " device=" + logicalID));

    receiver->clearWrittenReports();
    bringToFront(QString("com.example.browser"));
    ASSERT_TRUE(runtime->hasDivertReader(deviceID));
    EXPECT_EQ(cidReporting(), (QStringList{"divert:83", "divert:196"})) << "diverted again in another app";
    EXPECT_FALSE(runtime->controlRelease().clearAttemptedDeviceIDs().count(deviceID))
        << "a later loss releases again";

    // Back in the editor: released once more, since the controls were diverted in between.
    receiver->clearWrittenReports();
    bringToFront(editor, {3, 5});
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"}));
}

// Quitting stops the readers and gives every diverted control back: a control left diverted produces
// nothing once the program is gone.
TEST_F(LogitechPassthroughTest, QuittingGivesEveryDivertedControlBack) {
    plug();
    ASSERT_TRUE(runtime->hasDivertReader(deviceID));
    receiver->clearWrittenReports();
    markLog("quit");
    const auto giveBack = runtime->giveBackDivertedControls();
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    giveBack();
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"}));
    EXPECT_EQ(messagesSince("quit").filter("[HID++] diverted controls given back on quit").size(), 1);
    scheduler.advance(1.0);
    settle();
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"})) << "nothing diverted again";
}

// A mouse that does not take its controls back is said so, never reported as given back.
TEST_F(LogitechPassthroughTest, AControlTheMouseDoesNotTakeBackOnQuitIsReportedSo) {
    plug();
    ASSERT_TRUE(runtime->hasDivertReader(deviceID));
    mouse1->setFunctionError(0x1B04, 0x30, 0x05);
    markLog("quit");
    runtime->giveBackDivertedControls()();
    const QStringList lines = messagesSince("quit");
    EXPECT_EQ(lines.filter("[HID++] diverted controls not given back on quit").size(), 1);
    EXPECT_TRUE(lines.filter("[HID++] diverted controls given back").isEmpty());
}

// A poll queued just before the quit would divert the given-back controls again (the mouse's own
// buttons then dead until it loses power): nothing is diverted after the give-back.
TEST_F(LogitechPassthroughTest, APollQueuedJustBeforeQuitDivertsNothingAfterTheGiveBack) {
    plug();
    receiver->clearWrittenReports();
    holdNextPoll();
    markLog("quit");
    runtime->giveBackDivertedControls()();
    runHeldPoll();
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"}))
        << "diverted again after the give-back";
    const QStringList lines = messagesSince("quit");
    EXPECT_EQ(lines.filter("[HID++] diverted controls given back on quit").size(), 1)
        << lines.join('\n').toStdString();
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    runtime->refreshDivertReaders();
    settle();
    EXPECT_FALSE(runtime->hasDivertReader(deviceID)) << "a reader started after the quit's give-back";
}

// A control the mouse does not take back is named with the reason.
TEST_F(LogitechPassthroughTest, AControlNotGivenBackIsNamedWithItsReason) {
    plug();
    mouse1->setFunctionError(0x1B04, 0x30, 0x05);
    markLog("quit");
    runtime->giveBackDivertedControls()();
    const QStringList lines =
        messagesSince("quit").filter("[HID++] diverted controls not given back on quit");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("controls=0x0053,0x00c4 reason=the mouse did not acknowledge it"))
        << lines[0].toStdString();
}

// A pause gives the controls back as the quit does, and a poll queued before it diverts nothing; once
// resumed the readers divert again.
TEST_F(LogitechPassthroughTest, APauseGivesTheControlsBackUntilResumed) {
    plug();
    receiver->clearWrittenReports();
    holdNextPoll();
    markLog("pause");
    manager->setHIDRuntimeSuspended(true);
    runHeldPoll();
    EXPECT_EQ(cidReporting(), (QStringList{"release:83", "release:196"}));
    EXPECT_EQ(messagesSince("pause").filter("[HID++] diverted controls given back on pause").size(), 1);

    receiver->clearWrittenReports();
    manager->setHIDRuntimeSuspended(false);
    runtime->refreshDivertReaders(); // as the program does once its tap runs again
    settle();
    scheduler.advance(1.0);
    settle();
    EXPECT_TRUE(runtime->hasDivertReader(deviceID));
    EXPECT_EQ(cidReporting(), (QStringList{"divert:83", "divert:196"}))
        << "not diverted again once resumed\n"
        << messagesSince("pause").join('\n').toStdString();
}

// One button passed through: only its control goes back to the mouse; the reader keeps the other.
TEST_F(LogitechPassthroughTest, OneButtonPassedThroughIsReleasedAloneAndTheReaderKeepsTheOther) {
    plug();
    receiver->clearWrittenReports();
    bringToFront(editor, {3});
    bringToFront(editor, {3});
    EXPECT_EQ(cidReporting(), QStringList{"release:83"});
    const auto target = runtime->divertReaderTarget(deviceID);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->smCID, std::optional<std::uint16_t>(0x00C4));
    EXPECT_FALSE(target->thumbCID);

    // The mode switch still arrives as its virtual button; the thumb is the mouse's own now.
    const int from = static_cast<int>(effects.size());
    receiver->inject(divertedEvent({0x00C4}));
    scheduler.advance(0.05);
    settle();
    EXPECT_EQ(effects.mid(from).filter("virtual:"), QStringList{"virtual:" + logicalID + ":5:down"});

    receiver->clearWrittenReports();
    bringToFront(std::nullopt);
    EXPECT_EQ(cidReporting(), QStringList{"divert:83"}) << "only the released control is diverted again";
    EXPECT_EQ(runtime->divertReaderTarget(deviceID)->thumbCID, std::optional<std::uint16_t>(83));
}

// A poll of the old reader still running would divert the released control again: the release waits
// until that poll has returned.
TEST_F(LogitechPassthroughTest, TheReleaseWaitsForThePollInFlight) {
    plug();
    receiver->clearWrittenReports();
    holdBackground = true;
    scheduler.advance(0.05); // the reader's next poll starts and is held before it reaches the device
    ASSERT_EQ(heldWork.size(), 1u);
    bringToFront(editor, {3});
    EXPECT_EQ(cidReporting(), QStringList{}) << "nothing sent while the old poll is out";

    holdBackground = false;
    for (auto& work : heldWork)
        QThreadPool::globalInstance()->start(std::move(work));
    heldWork.clear();
    settle();
    EXPECT_EQ(cidReporting(), QStringList{"release:83"}) << "released after the poll, never diverted again";
}

// A recovery whose steps the mouse refuses (busy after waking) while its session stays runs again after
// a bounded back-off: the mouse is never left unrecovered.
TEST_F(LogitechRuntimeTest, ARecoveryTheMouseRefusedRunsAgainAfterABackOff) {
    storedUserDPI = 1000;
    appliedDPIs.set(logicalID, 1000, 1000);
    plug();
    ASSERT_TRUE(runtime->appliedDPI(deviceID)) << "the recovery writes it again";
    markLog("busy");
    mouse1->failNextCalls(0x2201, 0x30, 1, 0x08);
    receiver->announceConnection(1, true);
    settle();
    EXPECT_EQ(messagesSince("busy")
                  .filter("receiver online recovery failed deviceID=" + deviceID + " retry in 1s")
                  .size(),
              1);
    EXPECT_TRUE(messagesSince("busy").filter("recovery done").isEmpty());
    scheduler.advance(1.0);
    settle();
    EXPECT_EQ(messagesSince("busy").filter("receiver online recovery done deviceID=" + deviceID).size(), 1)
        << "the second run, once the mouse answers";

    markLog("again");
    mouse1->failNextCalls(0x2201, 0x30, 2, 0x08);
    receiver->announceConnection(1, true);
    settle();
    EXPECT_EQ(messagesSince("again").filter("retry in 1s").size(), 1) << "the back-off starts afresh";
    scheduler.advance(1.0);
    settle();
    EXPECT_EQ(messagesSince("again").filter("retry in 2s").size(), 1) << "and grows";
    scheduler.advance(2.0);
    settle();
    EXPECT_EQ(messagesSince("again").filter("receiver online recovery done").size(), 1);
    EXPECT_TRUE(messagesSince("again").filter("gave up").isEmpty());
}

// A recovery still running when the system sleeps and wakes reports into a runtime that has started
// over: its battery reading and its "done" are dropped.
TEST_F(LogitechRuntimeTest, ARecoveryReturningAfterWakeHasNoEffect) {
    plug();
    holdBackground = true;
    receiver->announceConnection(1, true);
    settle();
    ASSERT_EQ(heldWork.size(), 1u) << "the recovery is out";
    mouse1->setFunctionReply(0x1004, 0x10, {30});

    markLog("wake");
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    runtime->wakeRecovery();
    holdBackground = false;
    for (auto& work : heldWork)
        QThreadPool::globalInstance()->start(std::move(work));
    heldWork.clear();
    settle();
    EXPECT_TRUE(messagesSince("wake").filter("receiver online recovery").isEmpty());
    EXPECT_EQ(manager->connectedDevices().front().batteryLevel, 80) << "the stale reading is not applied";
    const auto& state = runtime->readiness().at(deviceID);
    EXPECT_EQ(state.receiverIndex, std::optional<std::uint8_t>(1));
    EXPECT_FALSE(state.endpoint);
    EXPECT_EQ(state.nextIdentityRetryAt, clock.uptime()) << "the known slot is probed again at once";
}

// Only configurable slots are diverted, a thumb without a control id is not; a mouse left with nothing
// to divert gets back, once, what its reader diverted.
TEST_F(LogitechPassthroughTest, ProfileSlotsDecideWhatIsDivertedAndNothingLeftIsReleasedOnce) {
    plug();
    receiver->clearWrittenReports();
    const auto editButton = [this](const QString& slot,
                                   const std::function<void(MouseProfile::MouseButton&)>& edit) {
        manager->updateConnectedDevice(deviceID, [&](MouseDevice& record) {
            for (auto& button : record.profile->buttons) {
                if (button.slot == slot) edit(button);
            }
        });
        runtime->refreshDivertReaders();
        settle();
    };
    editButton("SM", [](auto& button) { button.configurable = false; });
    auto target = runtime->divertReaderTarget(deviceID);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->smCID);
    EXPECT_EQ(target->thumbCID, std::optional<std::uint16_t>(83));
    EXPECT_EQ(cidReporting(), QStringList{"release:196"}) << "the dropped mode switch alone";

    editButton("T", [](auto& button) { button.cid.reset(); });
    runtime->refreshDivertReaders();
    settle();
    EXPECT_FALSE(runtime->hasDivertReader(deviceID));
    EXPECT_EQ(cidReporting(), (QStringList{"release:196", "release:83"}))
        << "nothing left: the thumb the reader diverted goes back, not the profile's guess";
    runtime->refreshDivertReaders();
    settle();
    EXPECT_EQ(cidReporting().size(), 2) << "once";
}

namespace {

// The mouse event monitor asks the runtime to re-evaluate its diverted buttons, as in the program.
class LogitechChainDiversion final : public ButtonDiversion {
public:
    explicit LogitechChainDiversion(std::unique_ptr<LogitechDeviceRuntime>& runtime) : runtime_(runtime) {}
    void refreshDivertReaders() override {
        if (runtime_) runtime_->refreshDivertReaders();
    }

private:
    std::unique_ptr<LogitechDeviceRuntime>& runtime_;
};

class LogitechChainFrontmost final : public FrontmostApplication {
public:
    explicit LogitechChainFrontmost(const std::optional<QString>& value) : value_(value) {}
    std::optional<QString> bundleID() const override { return value_; }

private:
    const std::optional<QString>& value_;
};

// The program's input chain behind the runtime: the raw HID monitor over the same simulated HID manager,
// the virtual-button runtime, the mouse event monitor and the action dispatcher over the fixture's
// store, all wired as the application wires them, on the fixture's virtual time.
class LogitechInputChainTest : public LogitechRuntimeTest,
                               private HIDRawMonitorOutputs,
                               private MouseDeviceManagerHost {
protected:
    LogitechInputChainTest() {
        SettingsStore::shared().setSessionDiagnosticsEnabled(true); // the dispatcher's traces
        traceMarker = QUuid::createUuid().toString();
        AppLog::shared().trace(QStringLiteral("Test"), traceMarker);
        monitor.setAppOverrideLookup(&overrides);

        manager->setHost(this);

        inputChain.publishVirtualButton = [this](const QString& logical, std::int16_t button, bool isDown) {
            virtualButtons.start();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            virtualButtons.bus().publish(
                isDown ? RawInputEvent::buttonDown(logical, button, InputSourceKind::hidppStream, now)
                       : RawInputEvent::buttonUp(logical, button, InputSourceKind::hidppStream, now));
        };
        inputChain.hasHandler = [this](std::int16_t button, const QString& logical) {
            return monitor.hasHandler(button, logical);
        };
        inputChain.releaseVirtualButtons = [this](const QString& logical) {
            virtualButtons.releaseAll(logical);
        };
        inputChain.watchActivity = [this](std::uint64_t registryID, std::function<void()> handler) {
            rawMonitor.watchActivity(registryID, std::move(handler));
            rawMonitor.installDormantActivityElements(registryID);
        };
        inputChain.endActivityWatch = [this](std::uint64_t registryID) {
            rawMonitor.endActivityWatch(registryID);
        };
        inputChain.waitUntilIdle = [this] { virtualButtons.waitUntilIdle(); };
        extraEffectPrefixes = {"Loaded ", "Unregistered "};
        mediaKeys().posted.clear();
    }
    ~LogitechInputChainTest() override {
        // Nothing below may reach the chain once it goes.
        runtime.reset();
        manager->stop();
        manager->setHost(nullptr);
        inputChain = {};
        settle();
        SettingsStore::shared().setSessionDiagnosticsEnabled(false);
    }

    static SimMediaKeyPoster& mediaKeys() {
        return static_cast<SimMediaKeyPoster&>(*Platform::current().mediaKeyPoster);
    }
    ActionMapping storeMapping(std::int16_t button, const QString& device) {
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.triggerType = QStringLiteral("mouse");
        row.triggerData =
            QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":1,"modifiers":0,"type":"click"}})")
                .arg(button);
        row.actionType = QStringLiteral("mediaControl");
        row.actionData = QStringLiteral(R"({"controlType":"playPause"})");
        row.deviceID = device;
        row.name = QStringLiteral("Mode shift plays");
        context.insert(row);
        context.save();
        return row;
    }
    // The dispatcher's traces since the fixture began, without their prefix.
    QStringList dispatcherTraces() const {
        QStringList out;
        bool after = false;
        for (const auto& [time, line] :
             InputTraceStore::shared().timelineLines(InputTraceStore::maxEntries)) {
            if (line == QStringLiteral("[Test] ") + traceMarker)
                after = true;
            else if (after && line.startsWith(QStringLiteral("[Dispatcher] ")))
                out << line.mid(13);
        }
        return out;
    }

    // HIDRawMonitorOutputs, as the program answers them.
    std::vector<MouseDevice> connectedDevices() const override { return manager->connectedDevices(); }
    void rawPressHint(std::int16_t button, const QString& deviceID, bool isDown,
                      std::optional<double> eventTime) override {
        monitor.inputNormalizer().recordRawHint(button, deviceID, isDown, eventTime);
    }
    void identificationButton(std::int16_t, const QString&, bool) override {}
    void scrollHint(const QString&, std::optional<bool>) override {}
    void publishVirtualButton(const RawInputEvent& event) override { virtualButtons.bus().publish(event); }
    void startVirtualButtons() override { virtualButtons.start(); }

    // MouseDeviceManagerHost, as the program answers it.
    void loadMappings(const MouseDevice& device) override { dispatcher.loadMappings(device); }
    void unregisterDeviceMappings(const QString& id) override { dispatcher.unregisterDeviceMappings(id); }
    void cancelComposedSessions(const QString& id) override { monitor.cancelComposedSessions(id); }
    void resetSessions() override { monitor.resetSessions(); }
    void forceReleaseModifierHolds(const QString& reason) override { holds.forceReleaseAll(reason); }
    void releaseVirtualButtons(const QString& id) override { virtualButtons.releaseAll(id); }
    void releaseAllVirtualButtons() override { virtualButtons.releaseAll(); }
    void acquireRawHIDMonitor() override { rawMonitor.acquire(); }
    void releaseRawHIDMonitor() override { rawMonitor.release(); }
    void clearRoutingCache() override { rawMonitor.removeAllRoutingSnapshots(); }

    QString traceMarker;
    StoreContext& context = persistence.viewContext();
    MasterSwitch master{defaults};
    SimMouseEventTaps taps;
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    LogitechChainFrontmost frontmostApp{frontmost};
    LogitechChainDiversion diversion{runtime};
    MouseEventMonitor monitor{[this] {
        MouseEventMonitor::Environment env;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.taps = &taps;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.frontmost = &frontmostApp;
        env.diversion = &diversion;
        env.hooks.isAccessibilityTrusted = [] { return true; };
        return env;
    }()};
    // Its outputs reach the monitor on the main thread; each step is also an effect, to keep the order.
    VirtualButtonInputRuntime virtualButtons{
        [this](const VirtualButtonInputRuntime::Outputs& outputs) {
            for (const auto& output : outputs)
                effect(QStringLiteral("monitor:%1:%2:%3")
                           .arg(output.deviceID)
                           .arg(output.button)
                           .arg(output.kind == VirtualButtonOutput::Kind::virtualDown ? "down" : "up"));
            VirtualButtonInputRuntime::dispatchOutputs(outputs, monitor);
        },
        "com.harbex.Velmora.test.LogitechChain.Bus", "com.harbex.Velmora.test.LogitechChain.Queue"};
    HIDRawMonitor rawMonitor{{&hid, {}}, *this};
    AppGestureOverrideStore overrides{context};
    HorizontalScrollTriggerTable scrollHandlers;
    // The program's host: the fixture's frontmost application, the manager's mice, the runtime's wheel.
    class ChainHost final : public ActionDispatcherHost {
    public:
        explicit ChainHost(LogitechInputChainTest& test) : test_(test) {}
        std::optional<QString> frontmostBundleID() const override { return test_.frontmost; }
        std::vector<MouseDevice> connectedDevices() const override {
            return test_.manager->connectedDevices();
        }
        bool toggleScrollWheelMode(const QString& device, std::function<void(bool)> done) override {
            return test_.runtime && test_.runtime->toggleScrollWheelMode(device, std::move(done));
        }

    private:
        LogitechInputChainTest& test_;
    } host{*this};
    ActionDispatcher dispatcher{[this] {
                                    ActionDispatcher::Environment env;
                                    env.context = &context;
                                    env.overrideStore = &overrides;
                                    env.monitor = &monitor;
                                    env.scrollHandlers = &scrollHandlers;
                                    env.modifierHolds = &holds;
                                    env.masterSwitch = &master;
                                    env.notifications = &notifications;
                                    return env;
                                }(),
                                host};
    // The feedback of a finished action, with the media keys posted by then.
    ScopedObserver executed{notifications, QString::fromLatin1(Notifications::actionDidExecute),
                            [this](const Notification& n) {
                                effect(QStringLiteral("executed:%1 keys=%2")
                                           .arg(n.userInfo.value(QStringLiteral("title")).toString())
                                           .arg(mediaKeys().posted.size()));
                            }};
};

} // namespace

// The mode-shift button bound to a stored mapping: diverted, its press and release travel through the
// virtual-button runtime and the mouse event monitor, and the dispatcher runs the mapping once, on the
// release, instead of the button switching the wheel.
TEST_F(LogitechInputChainTest, ADivertedButtonRunsItsStoredMappingOnce) {
    const ActionMapping mapping = storeMapping(5, logicalID);
    markLog("plug");
    plug();
    QStringList seen = effectsSince("plug", 0);
    const int loaded = effectIndex(seen, "Loaded 1 mappings for device: " + logicalID);
    const int bound = effectIndex(seen, "[HID++] receiverIndex=1 bound");
    const int reader = effectIndex(seen, "[HID++] divert reader started for " + deviceID);
    ASSERT_GE(loaded, 0) << seen.join('\n').toStdString();
    EXPECT_GT(bound, loaded) << "the mapping is live before the HID++ link binds";
    EXPECT_GT(reader, bound);
    EXPECT_TRUE(monitor.hasHandler(5, logicalID));
    EXPECT_TRUE(rawMonitor.isRunning()) << "the device manager holds the raw monitor";
    EXPECT_GE(rawMonitor.observedDeviceCount(), 1u);

    const int from = static_cast<int>(effects.size());
    markLog("press");
    receiver->inject(divertedEvent({0x00C4}));
    scheduler.advance(0.05);
    settle();
    receiver->inject(divertedEvent({}));
    scheduler.advance(0.05);
    settle();
    seen = effectsSince("press", from);
    const QString model = " for MX Master 3 bound=true capture=false";
    EXPECT_EQ(seen,
              (QStringList{"virtual:" + logicalID + ":5:down", "🎚️ [HID++] mode switch down" + model,
                           "monitor:" + logicalID + ":5:down", "virtual:" + logicalID + ":5:up",
                           "🎚️ [HID++] mode switch up" + model, "monitor:" + logicalID + ":5:up",
                           "executed:Play/Pause keys=2"}))
        << "bound, the button no longer switches the wheel";
    ASSERT_EQ(mediaKeys().posted.size(), 2u);
    EXPECT_TRUE(mediaKeys().posted[0].down);
    EXPECT_FALSE(mediaKeys().posted[1].down);
    const QString id = mappingIDText(*mapping.id);
    const QStringList runs = dispatcherTraces().filter(id).filter(QRegularExpression("^execute_"));
    ASSERT_EQ(runs.size(), 2) << runs.join('\n').toStdString();
    EXPECT_TRUE(runs[0].startsWith("execute_start id=" + id + " action=MediaControlAction"));
    EXPECT_EQ(runs[1], "execute_done id=" + id + " action=MediaControlAction");

    // Unplugged while the button is held: its release still reaches the monitor, but the mapping is
    // gone by then and nothing runs.
    receiver->inject(divertedEvent({0x00C4}));
    scheduler.advance(0.05);
    settle();
    ASSERT_EQ(effects.last(), "monitor:" + logicalID + ":5:down");
    markLog("unplug");
    const int before = static_cast<int>(effects.size());
    hid.detach(usbMouse);
    settle();
    seen = effectsSince("unplug", before);
    EXPECT_EQ(seen, (QStringList{"release:" + logicalID, "[HID++] divert reader stopped for " + deviceID,
                                 "Mouse disconnected: MX Master 3",
                                 "Unregistered 1 mappings for device: " + logicalID,
                                 "monitor:" + logicalID + ":5:up"}))
        << seen.join('\n').toStdString();
    EXPECT_FALSE(monitor.hasHandler(5, logicalID));
    EXPECT_EQ(mediaKeys().posted.size(), 2u) << "the release of an unplugged mouse runs nothing";
    EXPECT_EQ(dispatcherTraces().filter(id).filter(QRegularExpression("^execute_")).size(), 2);
}

// The gaming-mouse steps the online recovery takes, as effects; the manager's other gaming steps are
// not watched here.
class LogitechRuntimeGamingSteps final : public GamingDeviceWork {
public:
    explicit LogitechRuntimeGamingSteps(std::function<void(const QString&)> effect)
        : effect_(std::move(effect)) {}
    void forgetAfterLinkDrop(const MouseDevice& d) override { effect_("forgetGSeries:" + d.id); }
    void retryAfterOnline(const MouseDevice& d) override { effect_("retryGSeries:" + d.id); }
    void refreshWiredBinding(const MouseDevice&, const HIDDevicePtr&) override {}
    void reevaluateCapture() override {}
    void deviceReleased(const MouseDevice&) override {}
    void giveUp() override {}

private:
    std::function<void(const QString&)> effect_;
};

// The gaming-mouse steps of the online recovery: the capture state is forgotten at the event, and the
// capture retry comes only after the recovery's steps went through, before it is done; a recovery that
// turns stale retries nothing.
TEST_F(LogitechRuntimeTest, TheOnlineRecoveryForgetsTheGamingCaptureAndRetriesItAfterItsSteps) {
    LogitechRuntimeGamingSteps gaming([this](const QString& text) { effect(text); });
    manager->setGamingDeviceWork(&gaming);
    plug();

    int from = static_cast<int>(effects.size());
    markLog("online");
    receiver->announceConnection(1, true);
    settle();
    EXPECT_EQ(effectsSince("online", from),
              (QStringList{"[HID++] receiver online event deviceID=" + deviceID + " epoch=1",
                           "forgetGSeries:" + deviceID, "retryGSeries:" + deviceID,
                           "[HID++] receiver online recovery done deviceID=" + deviceID + " epoch=1"}));

    holdBackground = true;
    from = static_cast<int>(effects.size());
    markLog("stale");
    receiver->announceConnection(1, false);
    settle();
    receiver->announceConnection(1, true);
    settle();
    ASSERT_EQ(heldWork.size(), 1u) << "the recovery is out";
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    holdBackground = false;
    for (auto& work : heldWork)
        QThreadPool::globalInstance()->start(std::move(work));
    heldWork.clear();
    settle();
    const QStringList stale = effectsSince("stale", from);
    EXPECT_EQ(stale.filter("forgetGSeries:"), QStringList{"forgetGSeries:" + deviceID});
    EXPECT_TRUE(stale.filter("retryGSeries:").isEmpty()) << stale.join('\n').toStdString();
}

// --- Bluetooth LE mice ---

namespace {

// The receiver fixture with an MX Master 3 on Bluetooth LE beside it: BlueZ shows it connected, its
// hidraw node carries its address, and the runtime polls and writes it over its own link.
class LogitechBLERuntimeTest : public LogitechRuntimeTest {
protected:
    LogitechBLERuntimeTest() {
        HIDPPNodeInfo info;
        info.path = QStringLiteral("DevSrvsID:bt-31");
        info.devnode = QStringLiteral("/dev/hidraw-bt31");
        info.vendorID = 0x046D;
        info.productID = 45081;
        info.declaresHIDPPReports = true;
        info.uniqueID = QStringLiteral("f0:00:00:00:00:31");
        bleNode = SimHIDPPNode::makeWiredDevice(info, bleMouse);
        nodes.attach(bleNode);
        bluetooth.upsert({QStringLiteral("/org/bluez/hci0/dev_F0_00_00_00_00_31"),
                          QStringLiteral("MX Master 3"), QStringLiteral("F0:00:00:00:00:31"), 0x046D, 45081,
                          true, 60});
        BLEMouseRuntime::Environment env;
        env.manager = manager.get();
        env.bluetooth = &bluetooth;
        env.capabilities = &capabilities;
        // Outcomes of requests made on pool threads reach the link's state on the main thread, as in
        // the program.
        env.channel = {nullptr, &nodes, &scheduler, &waitClock,
                       [](std::function<void()> task) { postToMain(std::move(task)); }};
        env.logitechMouseConnected = [this](const MouseDevice& device) {
            runtime->bleMouseConnected(device);
        };
        env.logitechWheelSupportRecheck = [this](const MouseDevice& device) {
            runtime->recheckBLEWheelSupport(device);
        };
        ble = std::make_unique<BLEMouseRuntime>(std::move(env));
        runtime->setBLEDevices(ble->devices());
        manager->setBluetoothDeviceWork(ble.get());
    }
    ~LogitechBLERuntimeTest() override {
        manager->setBluetoothDeviceWork(nullptr);
        runtime->setBLEDevices(nullptr);
        ble.reset();
    }

    // The mouse as the HID layer announces it; returns its record.
    MouseDevice connectBLE() {
        hid.attach(bleHID);
        manager->inputMonitoringEnabled = true;
        manager->refreshHIDRuntime();
        settle();
        for (const MouseDevice& device : manager->connectedDevices())
            if (device.transportTypeRaw == QStringLiteral("ble")) return device;
        ADD_FAILURE() << "no Bluetooth LE record";
        return {};
    }
    Bytes bleDivertedEvent(std::vector<std::uint16_t> pressed) const {
        Bytes event(20, 0);
        event[0] = 0x11;
        event[1] = 0xFF;
        event[2] = *bleMouse->featureIndex(0x1B04);
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            event[4 + 2 * i] = static_cast<std::uint8_t>(pressed[i] >> 8);
            event[5 + 2 * i] = static_cast<std::uint8_t>(pressed[i] & 0xFF);
        }
        return event;
    }
    // Requests written to a node for one feature's function (any software id).
    static int writesTo(const SimHIDPPNode& node, std::uint8_t featureIndex, std::uint8_t function) {
        int count = 0;
        for (const auto& report : node.writtenReports())
            if (report.size() >= 4 && report[2] == featureIndex && (report[3] & 0xF0) == function) ++count;
        return count;
    }
    void press(const Bytes& event) {
        bleNode->inject(event);
        scheduler.advance(0.05);
        settle();
    }
    std::optional<MouseDevice> record(const QString& id) const {
        for (const MouseDevice& device : manager->connectedDevices())
            if (device.id == id) return device;
        return std::nullopt;
    }

    SimBluetoothDeviceDirectory bluetooth;
    std::shared_ptr<SimHIDPPDevice> bleMouse = runtimeMouse("MX Master 3");
    std::shared_ptr<SimHIDPPNode> bleNode;
    std::unique_ptr<BLEMouseRuntime> ble;
    std::shared_ptr<SimHIDDevice> bleHID =
        velmora::devicetest::mouse(1133, 45081, "MX Master 3", 31, "F0-00-00-00-00-31", "Bluetooth");
};

} // namespace

// A diverted control of a Bluetooth LE mouse reaches the gesture engines as a virtual button, as a
// receiver mouse's does: the reader diverts the profile's controls on the mouse's own link, and the
// mode shift without a gesture of its own switches the wheel over that link.
// Quitting gives a Bluetooth LE mouse's diverted controls back on its own link.
TEST_F(LogitechBLERuntimeTest, QuittingGivesTheDivertedControlsBackOnTheMousesLink) {
    const MouseDevice mouse = connectBLE();
    ASSERT_TRUE(runtime->hasDivertReader(mouse.id));
    ASSERT_EQ(ble->devices()->divertedControls(mouse.id), (std::set<std::uint16_t>{83, 196}));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    bleNode->clearWrittenReports();
    const auto giveBack = runtime->giveBackDivertedControls();
    EXPECT_FALSE(runtime->hasDivertReader(mouse.id));
    giveBack();
    EXPECT_EQ(writesTo(*bleNode, *bleMouse->featureIndex(0x1B04), 0x30), 2);
    EXPECT_TRUE(ble->devices()->divertedControls(mouse.id).empty());
}

TEST_F(LogitechBLERuntimeTest, DivertedControlsOfABluetoothMouseBecomeVirtualButtons) {
    markLog("connect");
    const MouseDevice mouse = connectBLE();
    ASSERT_TRUE(runtime->hasDivertReader(mouse.id)) << messagesSince("connect").join('\n').toStdString();
    EXPECT_FALSE(runtime->divertReaderTarget(mouse.id)->endpoint);
    const std::uint8_t controls = *bleMouse->featureIndex(0x1B04);
    EXPECT_EQ(writesTo(*bleNode, controls, 0x30), 2) << "thumb and mode shift diverted once";
    EXPECT_EQ(ble->devices()->divertedControls(mouse.id), (std::set<std::uint16_t>{83, 196}));

    markLog("press");
    const int from = static_cast<int>(effects.size());
    press(bleDivertedEvent({83}));
    press(bleDivertedEvent({}));
    press(bleDivertedEvent({196}));
    press(bleDivertedEvent({}));
    const QString logical = mouse.logicalDeviceID;
    const QStringList seen = effectsSince("press", from);
    // The thumb goes to the program's thumb-button path, the mode shift becomes a virtual button.
    EXPECT_EQ(seen.filter("thumb:"), (QStringList{"thumb:" + logical + ":down", "thumb:" + logical + ":up"}))
        << seen.join('\n').toStdString();
    EXPECT_EQ(seen.filter("virtual:"),
              (QStringList{"virtual:" + logical + ":5:down", "virtual:" + logical + ":5:up"}))
        << seen.join('\n').toStdString();
    EXPECT_EQ(seen.filter("🎚️ [Wheel]"), QStringList{"🎚️ [Wheel] toggled MX Master 3 -> freespin"});
    EXPECT_EQ(writesTo(*bleNode, *bleMouse->featureIndex(0x2110), 0x10), 1);
    EXPECT_TRUE(receiver->writtenReports().empty() || writesTo(*receiver, controls, 0x30) == 0);

    // The profile's thumb passes through for the frontmost application: only it goes back, on the
    // mouse's own link, once the poll still out has returned; the reader keeps the mode shift.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    bleNode->clearWrittenReports();
    holdBackground = true;
    scheduler.advance(0.05); // the reader's next poll starts and is held before it reaches the mouse
    ASSERT_EQ(heldWork.size(), 1u);
    frontmost = QStringLiteral("com.example.editor");
    passthrough[logical + "|com.example.editor"] = {3};
    runtime->refreshDivertReaders();
    settle(1);
    EXPECT_TRUE(bleNode->writtenReports().empty()) << "nothing sent while the old poll is out";
    holdBackground = false;
    // The old poll reaches the mouse last, after everything queued behind it.
    const auto held = std::move(heldWork);
    heldWork.clear();
    for (auto work = held.rbegin(); work != held.rend(); ++work)
        (*work)();
    settle();
    QStringList reporting;
    for (const auto& report : bleNode->writtenReports())
        if (report.size() >= 7 && report[2] == controls && (report[3] & 0xF0) == 0x30)
            reporting << QStringLiteral("%1:%2").arg((report[4] << 8) | report[5]).arg(report[6]);
    EXPECT_EQ(reporting, QStringList{"83:2"}) << "given back after the poll, never diverted again";
    EXPECT_EQ(ble->devices()->divertedControls(mouse.id), std::set<std::uint16_t>{196});
    EXPECT_EQ(runtime->divertReaderTarget(mouse.id)->smCID, std::optional<std::uint16_t>(196));

    // Unplugged: the reader stops and the mouse's buttons are released.
    markLog("gone");
    hid.detach(bleHID);
    settle();
    EXPECT_FALSE(runtime->hasDivertReader(mouse.id));
    EXPECT_TRUE(effectsSince("gone", 0).contains("release:" + logical));
}

// DPI over Bluetooth LE through the reconciler: the stored DPI at connect, a change, and writes the
// device does not confirm, which are never taken as success.
TEST_F(LogitechBLERuntimeTest, DPIWritesCountOnlyWhatTheMouseConfirms) {
    // The logical id is known once the mouse was announced: the DPI is stored for the next connection.
    MouseDevice mouse = connectBLE();
    hid.detach(bleHID);
    settle();
    storedDPIByLogicalID[mouse.logicalDeviceID] = 1600;
    const std::uint8_t dpiIndex = *bleMouse->featureIndex(0x2201);
    const int before = writesTo(*bleNode, dpiIndex, 0x30);
    markLog("connect");
    mouse = connectBLE();
    EXPECT_EQ(writesTo(*bleNode, dpiIndex, 0x30), before + 1);
    EXPECT_EQ(record(mouse.id)->currentDPI, 1600);
    EXPECT_TRUE(effectsSince("connect", 0).contains("userDPI:" + mouse.logicalDeviceID + ":1600"));
    EXPECT_EQ(runtime->appliedDPI(mouse.id), 1600);

    // A change goes to this mouse alone.
    runtime->writeDPI(mouse.id, 800);
    settle();
    EXPECT_EQ(record(mouse.id)->currentDPI, 800);
    EXPECT_EQ(writesTo(*bleNode, dpiIndex, 0x30), before + 2);
    EXPECT_EQ(writesTo(*receiver, *mouse1->featureIndex(0x2201), 0x30), 0);

    // The reply shows another value and so does the read-back: the device's value is what it has,
    // never the value asked for.
    bleMouse->setFunctionReply(0x2201, 0x30, {0x00, 0x03, 0xE8});
    bleMouse->setFunctionReply(0x2201, 0x20, {0x00, 0x03, 0xE8});
    runtime->writeDPI(mouse.id, 3200);
    settle();
    EXPECT_EQ(record(mouse.id)->currentDPI, 1000);
    EXPECT_FALSE(runtime->dpiReconciler().intent(mouse.id)) << "the device's limit: no more retries";

    // The reply disagrees and the read-back fails, or the write is refused: a failure, retried later.
    const struct {
        const char* what;
        std::function<void()> script;
    } failures[] = {
        {"unconfirmed", [&] { bleMouse->setFunctionError(0x2201, 0x20, 0x05); }},
        {"refused", [&] { bleMouse->setFunctionError(0x2201, 0x30, 0x02); }},
    };
    for (const auto& failure : failures) {
        failure.script();
        markLog(failure.what);
        runtime->writeDPI(mouse.id, 2400);
        settle(3);
        EXPECT_EQ(record(mouse.id)->currentDPI, 1000) << failure.what;
        EXPECT_TRUE(runtime->dpiReconciler().intent(mouse.id)) << failure.what;
        EXPECT_TRUE(runtime->dpiReconciler().hasRetry(mouse.id)) << failure.what;
        const QStringList seen = effectsSince(failure.what, 0);
        EXPECT_TRUE(seen.filter("userDPI:").isEmpty()) << failure.what;
        EXPECT_FALSE(recentLogMessages(80).filter("tick write failed deviceID=" + mouse.id).isEmpty())
            << failure.what;
    }
}

// The wheel-mode toggle of a Bluetooth LE mouse: confirmed by the reply or a read-back, else it fails
// with its warning, never a "toggled" line.
TEST_F(LogitechBLERuntimeTest, TheWheelToggleOfABluetoothMouseNeedsTheMousesConfirmation) {
    const MouseDevice mouse = connectBLE();
    const struct {
        const char* what;
        std::vector<std::uint8_t> current; // function 0x00
        std::vector<std::uint8_t> reply;   // function 0x10
        QString expected;
    } cases[] = {
        {"ratchet to free spin", {0x02, 0x0A, 0x00}, {0x01}, "toggled MX Master 3 -> freespin"},
        {"free spin to ratchet", {0x01, 0x0A, 0x00}, {0x02}, "toggled MX Master 3 -> ratchet"},
        {"answer without the mode", {0x01, 0x0A, 0x00}, {0x00}, "toggle write failed MX Master 3"},
    };
    for (const auto& c : cases) {
        bleMouse->setFunctionReply(0x2110, 0x00, c.current);
        bleMouse->setFunctionReply(0x2110, 0x10, c.reply);
        markLog(c.what);
        EXPECT_TRUE(runtime->toggleScrollWheelMode(mouse.logicalDeviceID)) << c.what;
        settle(3);
        const QStringList wheel = messagesSince(c.what).filter("🎚️ [Wheel]");
        ASSERT_EQ(wheel.size(), 1) << c.what << wheel.join('\n').toStdString();
        EXPECT_TRUE(wheel.front().contains(c.expected)) << c.what << wheel.front().toStdString();
    }
}

// A Bluetooth LE mouse's DPI range, steps and wheel-mode support are read over its own link once it
// is ready, as a receiver mouse's are over its slot.
TEST_F(LogitechBLERuntimeTest, ABluetoothMouseGetsItsCapabilitiesReadOverItsOwnLink) {
    const MouseDevice mouse = connectBLE();
    scheduler.advance(LogitechDeviceRuntime::bleProbeReadyCheckSeconds);
    settle();
    const auto read = record(mouse.id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->currentDPI, 1600);
    EXPECT_EQ(read->defaultDPI, 1000);
    EXPECT_EQ(read->dpiRange, (MouseDevice::DPIRange{200, 8000}));
    EXPECT_EQ(read->dpiStep, 50);
    EXPECT_EQ(read->supportsScrollWheelMode, true);
    EXPECT_EQ(writesTo(*bleNode, *bleMouse->featureIndex(0x2201), 0x10), 1)
        << "the list, on the mouse's link";
    EXPECT_EQ(writesTo(*bleNode, *bleMouse->featureIndex(0x2110), 0x00), 1);
}

// A capability the mouse does not answer stays unknown, with a warning; the other one is still read.
namespace {
struct BLECapabilityFailure {
    const char* what;
    std::function<void(SimHIDPPDevice&)> script;
    bool dpiKnown;
    bool wheelKnown;
    const char* warning;
};
const BLECapabilityFailure bleCapabilityFailures[] = {
    {"sensor DPI refused", [](SimHIDPPDevice& d) { d.setFunctionError(0x2201, 0x20, 0x05); }, false, true,
     "🎯 [DPI] BLE capability read failed"},
    {"DPI feature lookup refused", [](SimHIDPPDevice& d) { d.setGetFeatureError(0x2201, 0x05); }, false, true,
     "🎯 [DPI] BLE capability read failed"},
    {"wheel feature lookup refused", [](SimHIDPPDevice& d) { d.setGetFeatureError(0x2110, 0x05); }, true,
     false, "🎚️ [Wheel] BLE capability read failed"},
};
class LogitechBLECapabilityFailureTest : public LogitechBLERuntimeTest,
                                         public ::testing::WithParamInterface<std::size_t> {};
} // namespace

TEST_P(LogitechBLECapabilityFailureTest, ACapabilityReadThatFailsLeavesItUnknown) {
    const BLECapabilityFailure& c = bleCapabilityFailures[GetParam()];
    c.script(*bleMouse);
    markLog(c.what);
    const MouseDevice mouse = connectBLE();
    scheduler.advance(LogitechDeviceRuntime::bleProbeReadyCheckSeconds);
    settle();
    const auto read = record(mouse.id);
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(read->dpiRange.has_value(), c.dpiKnown) << c.what;
    EXPECT_EQ(read->dpiStep.has_value(), c.dpiKnown) << c.what;
    EXPECT_EQ(read->currentDPI.has_value(), c.dpiKnown) << c.what;
    EXPECT_EQ(read->supportsScrollWheelMode.has_value(), c.wheelKnown) << c.what;
    const QStringList seen = messagesSince(c.what);
    EXPECT_EQ(seen.filter(QString::fromUtf8(c.warning)).size(), 1) << c.what << seen.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LogitechBLECapabilityFailureTest,
                         ::testing::Range<std::size_t>(0, std::size(bleCapabilityFailures)));

// After a system wake the wheel-mode support of a connected Bluetooth LE mouse is read again.
TEST_F(LogitechBLERuntimeTest, TheWakeReadsTheWheelSupportOfABluetoothMouseAgain) {
    const MouseDevice mouse = connectBLE();
    scheduler.advance(LogitechDeviceRuntime::bleProbeReadyCheckSeconds);
    settle();
    const std::uint8_t wheel = *bleMouse->featureIndex(0x2110);
    const int before = writesTo(*bleNode, wheel, 0x00);
    manager->updateConnectedDevice(mouse.id,
                                   [](MouseDevice& record) { record.supportsScrollWheelMode.reset(); });
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    settle();
    manager->systemDidWake(true);
    scheduler.advance(LogitechDeviceRuntime::bleProbeReadyCheckSeconds);
    settle();
    EXPECT_EQ(writesTo(*bleNode, wheel, 0x00), before + 1);
    EXPECT_EQ(record(mouse.id)->supportsScrollWheelMode, true);
}

// Button identification hears the diverted controls a poll finds pressed, under the mouse's logical id,
// only while its listener is set; a poll with every control released and a stale reader's result tell
// it nothing.
TEST_F(LogitechRuntimeTest, IdentificationHearsThePressedDivertedControlsWhileItListens) {
    plug();
    std::vector<std::pair<QString, std::set<std::uint16_t>>> heard;
    runtime->setPressedControlsListener([&](const QString& logical, const std::set<std::uint16_t>& controls) {
        heard.emplace_back(logical, controls);
    });
    const auto poll = [this](std::vector<std::uint16_t> pressed) {
        receiver->inject(divertedEvent(std::move(pressed)));
        scheduler.advance(0.05);
        settle();
    };
    poll({0x00C4, 0x0053});
    poll({});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, logicalID);
    EXPECT_EQ(heard[0].second, (std::set<std::uint16_t>{0x0053, 0x00C4}));

    LogitechDeviceRuntime::ModeRefreshTarget stale = *runtime->divertReaderTarget(deviceID);
    runtime->divertPollResult(DivertedCIDPollResult::event({0x00C4}), stale, QUuid::createUuid());
    EXPECT_EQ(heard.size(), 1u) << "another reader generation";

    runtime->setPressedControlsListener(nullptr);
    poll({0x00C4});
    poll({});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(runtime->hasDivertReader(deviceID)) << "the reader goes on without a listener";
}

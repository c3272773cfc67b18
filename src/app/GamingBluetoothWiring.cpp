/*
 * Builds the gaming-mouse and Bluetooth LE runtimes and joins them to the device manager, the
 * HID++ runtime, the mouse monitor and the display sleep notices. The constructor deals with crash
 * markers first, then fills an Environment of pointers and callbacks for each runtime, and hands
 * both to the manager only once they are complete. The destructor cuts those links before it
 * destroys the runtimes. commands_ has shared ownership because tasks on pool threads use it and
 * may outlast this object.
 */
#include "app/GamingBluetoothWiring.h"

#include "app/DisplaySleepState.h"
#include "app/FirstRunAndFeedback.h"
#include "app/GamingButtonRouting.h"
#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "core_kit/Scheduler.h"
#include "devices/BLEMouseRuntime.h"
#include "devices/CapabilityRegistry.h"
#include "devices/GSeriesDeviceRuntime.h"
#include "devices/LogitechDeviceRuntime.h"
#include "devices/MouseDeviceManager.h"
#include "hidpp/GSeriesCaptureCommands.h"
#include "hidpp/HIDPPWaitClock.h"
#include "hidpp/LogitechHIDPPService.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"
#include "platform/ScrollEventPoster.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

namespace velmora {

namespace {
constexpr int gamingWiringPanStep = 120; // one notch sideways per tilt step

// The marker file lies beside the store: for a store at "/data/app/main.db" it is
// "/data/app/gseries-capture.json".
QString gamingWiringMarkerPath() {
    return QFileInfo(PersistenceController::defaultStorePath())
        .dir()
        .filePath(QStringLiteral("gseries-capture.json"));
}
} // namespace

namespace {
std::optional<DiagnosticsExportService::ReceiverReadiness>
gamingReadiness(const LogitechDeviceRuntime& runtime, const QString& deviceID) {
    const auto entry = runtime.readiness().find(deviceID);
    if (entry == runtime.readiness().end()) return std::nullopt;
    DiagnosticsExportService::ReceiverReadiness readiness;
    // An entry may exist before its receiver index is known. The index then keeps its default and
    // the attempts are still reported, whereas a device without an entry gives nullopt.
    if (entry->second.receiverIndex) readiness.receiverIndex = int(*entry->second.receiverIndex);
    readiness.identityAttempts = entry->second.identityAttempts;
    return readiness;
}
} // namespace

GamingBluetoothWiring::GamingBluetoothWiring(LogitechDeviceRuntime& runtime) {
    auto& platform = Platform::current();
    auto& service = LogitechHIDPPService::shared();
    auto& manager = MouseDeviceManager::shared();
    commands_ = std::make_shared<GSeriesCaptureCommands>(
        service.usbWorkers(), Clock::system(),
        std::make_unique<GSeriesCaptureMarkerStore>(gamingWiringMarkerPath()));
    // Before any capture of this run: what a crashed run left in host mode goes back to onboard. Off
    // the main thread (each marker may cost HID++ time-outs); captures wait for it. With nothing marked
    // (only a capture writes a marker, and none has run yet) there is nothing to hold and no thread.
    if (commands_->hasCrashMarkers()) {
        // Called here and not in the task, so the restore counts as begun before the constructor
        // goes on, however late the pool starts the task.
        commands_->beginCrashRestore();
        // The task holds its own shared pointer and not `this`, so it can finish after the wiring
        // is gone.
        QThreadPool::globalInstance()->start([commands = commands_] {
            if (const int restored = commands->restoreAfterCrash(); restored > 0)
                logInfo(QStringLiteral("🎮 [GSeries] restored onboard mode left by the previous run: ") +
                        QString::number(restored));
        });
    }

    GSeriesDeviceRuntime::Environment gaming;
    gaming.manager = &manager;
    gaming.commands = commands_;
    gaming.clock = &Clock::system();
    gaming.scheduler = &Scheduler::main();
    // Looks the device up at each call, so an endpoint found after construction is seen too.
    gaming.receiverEndpoint = [&runtime](const QString& deviceID) -> std::optional<LogitechUSBEndpoint> {
        const auto entry = runtime.readiness().find(deviceID);
        if (entry == runtime.readiness().end()) return std::nullopt;
        return entry->second.endpoint;
    };
    gaming.pathCandidates = [&service](int vendorID, int productID, bool refresh) {
        return service.pathCandidates(vendorID, productID, refresh);
    };
    // The id and generation of the worker just found go along with the path, so the request names
    // that very worker and not whichever one holds the path. With no worker there is nothing to
    // retire.
    gaming.retireWorker = [&service](const QString& path) {
        if (auto worker = service.usbWorkers().existingWorker(path))
            service.usbWorkers().retireWorker(path, worker->id(), worker->generation());
    };
    gaming.refreshDivertReaders = [&runtime] { runtime.refreshDivertReaders(); };
    gaming.startMouseMonitor = [] { MouseEventMonitor::shared().start(); };
    // A missing poster gives false. A step to the right posts 0 and 120, any other direction 0 and
    // -120; the first value stays 0 so that nothing scrolls vertically.
    gaming.emitPan = [](const QString&, GSeriesPanDirection direction) {
        ScrollEventPoster* poster = Platform::current().scrollEventPoster.get();
        return poster && poster->postWheel(0, direction == GSeriesPanDirection::right ? gamingWiringPanStep
                                                                                      : -gamingWiringPanStep);
    };
    // Must exist before buttons_, which keeps a reference to its adapter.
    gseries_ = std::make_unique<GSeriesDeviceRuntime>(std::move(gaming));
    buttons_ = std::make_unique<GamingButtonRouting>(gseries_->adapter(), MouseEventMonitor::shared());

    BLEMouseRuntime::Environment bluetooth;
    bluetooth.manager = &manager;
    bluetooth.bluetooth = platform.bluetoothDevices.get();
    bluetooth.capabilities = &CapabilityRegistry::shared();
    bluetooth.channel.nodes = platform.hidppNodes.get();
    bluetooth.channel.scheduler = &Scheduler::main();
    bluetooth.channel.waitClock = &HIDPPWaitClock::steady();
    bluetooth.channel.post = [](std::function<void()> task) { postToMain(std::move(task)); };
    // The observers below report only changes, so displays that are already asleep must be read
    // here.
    bluetooth.displayAwake = !DisplaySleepState::shared().isAsleep();
    bluetooth.logitechMouseConnected = [&runtime](const MouseDevice& device) {
        runtime.bleMouseConnected(device);
    };
    bluetooth.logitechWheelSupportRecheck = [&runtime](const MouseDevice& device) {
        runtime.recheckBLEWheelSupport(device);
    };
    ble_ = std::make_unique<BLEMouseRuntime>(std::move(bluetooth));
    runtime_ = &runtime;
    // The links are lent, not given: they belong to ble_, and the destructor withdraws them before
    // ble_ goes.
    runtime.setBLEDevices(ble_->devices());
    // Both handlers use ble_ without a test, so they are set up only after it exists.
    displaysSlept_ = ScopedObserver(NotificationCenter::shared(), Notifications::displaySleepStateDidSleep,
                                    [this](const Notification&) { ble_->setDisplayAwake(false); });
    displaysWoke_ = ScopedObserver(NotificationCenter::shared(), Notifications::displaySleepStateDidWake,
                                   [this](const Notification&) { ble_->setDisplayAwake(true); });

    // Done last, because the manager may call the runtimes as soon as it has them.
    manager.setGamingDeviceWork(gseries_.get());
    manager.setBluetoothDeviceWork(ble_.get());
    setDiagnosticsRuntimeFacts(
        {[&runtime](const QString& deviceID) { return gamingReadiness(runtime, deviceID); },
         [this] { return bleHIDPPSnapshots(); }});
}

std::vector<DiagnosticsExportService::BLEHIDPPSnapshot> GamingBluetoothWiring::bleHIDPPSnapshots() const {
    std::vector<DiagnosticsExportService::BLEHIDPPSnapshot> out;
    BLEHIDPPChannel* channel = ble_ ? ble_->channel() : nullptr;
    if (!channel) return out;
    // Filled by position, so the order must match the members of BLEHIDPPSnapshot; swapping two
    // neighbours of the same type would still compile.
    for (const auto& link : channel->machine().snapshots())
        out.push_back({link.deviceKey, link.phaseName, link.generation, link.hasLease, link.displayAwake,
                       link.centralPoweredOn, link.managerEpoch, link.desiredOnline,
                       link.consecutiveRequestFailures, link.lastFailure});
    return out;
}

GamingBluetoothWiring::~GamingBluetoothWiring() {
    // The manager outlives this object: it must not reach the runtimes after they go.
    setDiagnosticsRuntimeFacts({});
    auto& manager = MouseDeviceManager::shared();
    manager.setGamingDeviceWork(nullptr);
    manager.setBluetoothDeviceWork(nullptr);
    runtime_->setBLEDevices(nullptr);
    ble_.reset();
    // Goes before gseries_, since its destructor still calls the adapter that gseries_ owns.
    buttons_.reset();
    gseries_.reset();
}

void GamingBluetoothWiring::restoreOnboardModes(std::function<void()> done) {
    std::shared_ptr<GSeriesCaptureCommands> commands = commands_;
    // The other Logitech mice get their diverted controls back in the same wait.
    auto giveBack = runtime_->giveBackDivertedControls();
    // Both steps run in turn on one pool thread, so done() means that both have finished. giveBack
    // was made on the calling thread and is only run here; nothing in the task touches `this`.
    QThreadPool::globalInstance()->start([commands, giveBack = std::move(giveBack), done = std::move(done)] {
        commands->disableAllGSeriesCapture();
        giveBack();
        done();
    });
}

// Goes to the adapter directly, so it works whether or not the routing is set on the monitor.
void GamingBluetoothWiring::resetGamingMouseAdapter() {
    gseries_->adapter().stopAll();
}

void GamingBluetoothWiring::wakeRecovery() {
    gseries_->wakeRecovery();
}

void GamingBluetoothWiring::handleApplicationLaunchOrQuitForGHub() {
    gseries_->orchestrator().handleApplicationLaunchOrQuitForGHub();
}

} // namespace velmora

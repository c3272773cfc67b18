/*
 * Wires an adapter, a capture orchestrator and a wired endpoint binder into one runtime for gaming
 * mice. The constructor turns the supplied environment into the hooks these objects call, and the
 * manager's signal and device events then drive them. Releasing a device clears its capture state,
 * ownership, binding and layout, while a link drop clears just capture and layout. Receiver
 * endpoints are remembered between signals, so that a change in the device list reevaluates only
 * devices whose endpoint is new or different. The three objects refer to one another, which fixes
 * the order of construction and teardown.
 */
#include "devices/GSeriesDeviceRuntime.h"

#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "core_kit/Scheduler.h"
#include "hidpp/GSeriesCaptureCommands.h"

#include <QThreadPool>

namespace velmora {

GSeriesDeviceRuntime::GSeriesDeviceRuntime(Environment environment) : env_(std::move(environment)) {
    // The caller must supply these four, since they are dereferenced without further checks. The
    // two thread hooks may be empty and get defaults below.
    Q_ASSERT(env_.manager && env_.commands && env_.clock && env_.scheduler);
    if (!env_.runInBackground)
        env_.runInBackground = [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        };
    if (!env_.postToMain) env_.postToMain = [](std::function<void()> task) { postToMain(std::move(task)); };
    // Built first because the orchestrator and the binder both take a reference to it.
    adapter_ = std::make_unique<GSeriesButtonSemanticAdapter>(*env_.scheduler, env_.emitPan);

    MouseDeviceManager* manager = env_.manager;
    // The hooks below capture this shared pointer by value, so a hook copied into background work
    // keeps the commands alive without needing the runtime.
    std::shared_ptr<GSeriesCaptureCommands> commands = env_.commands;
    GSeriesCaptureOrchestrator::Dependencies deps;
    deps.connectedDevices = [manager] { return manager->connectedDevices(); };
    deps.hidRuntimeSuspended = [manager] { return manager->hidRuntimeSuspended(); };
    deps.receiverEndpoint = env_.receiverEndpoint;
    // Reads binder_ at call time, because the binder takes the orchestrator by reference and so
    // can only be built after it. This hook must not run before binder_ is set.
    deps.wiredEndpoint = [this](const QString& id) { return binder_->endpoint(id); };
    // The vendor's suite has no Linux build: no running application is ever it.
    deps.runningApplicationIDs = [] { return QStringList(); };
    deps.ensureCapture = [commands](const GSeriesHostCapture::Request& request) {
        return commands->ensureCapture(request);
    };
    deps.restoreOnboard = [commands](const LogitechUSBEndpoint& endpoint, const QString& ownershipID) {
        return commands->restoreOnboard(endpoint, ownershipID);
    };
    deps.runInBackground = env_.runInBackground;
    deps.postToMain = env_.postToMain;
    deps.refreshDivertReaders = env_.refreshDivertReaders;
    deps.startMouseMonitor = env_.startMouseMonitor;
    orchestrator_ =
        std::make_unique<GSeriesCaptureOrchestrator>(deps, *env_.clock, *env_.scheduler, *adapter_);

    WiredGSeriesEndpointBinder::Dependencies bind;
    bind.connectedDevices = deps.connectedDevices;
    bind.pathCandidates = env_.pathCandidates;
    bind.updateAuthoritativeEndpoint = [commands](const LogitechUSBEndpoint& endpoint, const QString& owner) {
        // The ownership record has its own lock, which must be held around each change;
        // deviceReleased takes the same one.
        std::lock_guard guard(commands->ownership().lock);
        commands->ownership().updateAuthoritativeEndpoint(endpoint, owner);
    };
    bind.retireWorker = env_.retireWorker;
    bind.runInBackground = env_.runInBackground;
    bind.postToMain = env_.postToMain;
    binder_ = std::make_unique<WiredGSeriesEndpointBinder>(bind, *env_.scheduler, *orchestrator_, *adapter_);

    // The identity probe stores a receiver mouse's endpoint on its record: capture may start then.
    devicesChanged_ = QObject::connect(manager, &MouseDeviceManager::connectedDevicesChanged,
                                       [this] { receiverEndpointsMayHaveChanged(); });
}

GSeriesDeviceRuntime::~GSeriesDeviceRuntime() {
    *alive_ = false;
    // Disconnecting first keeps a manager signal from reaching a partly torn down runtime. The
    // objects then go in reverse order of construction, as each was given references to those
    // built before it.
    QObject::disconnect(devicesChanged_);
    binder_.reset();
    orchestrator_.reset();
    adapter_.reset();
}

void GSeriesDeviceRuntime::refreshWiredBinding(const MouseDevice& device, const HIDDevicePtr& hidDevice) {
    // A registry ID of 0 stands for both a missing HID device and one that reports no ID.
    binder_->schedule(device, hidDevice ? hidDevice->usbHostRegistryID().value_or(0) : 0);
}

void GSeriesDeviceRuntime::reevaluateCapture() {
    orchestrator_->reevaluate(GSeriesCaptureOrchestrator::Reason::all());
}

void GSeriesDeviceRuntime::receiverEndpointsMayHaveChanged() {
    if (!env_.receiverEndpoint) return;
    std::map<QString, LogitechUSBEndpoint> current;
    std::vector<QString> newlyKnown;
    for (const MouseDevice& device : env_.manager->connectedDevices()) {
        const auto endpoint = env_.receiverEndpoint(device.id);
        if (!endpoint) continue;
        current[device.id] = *endpoint;
        const auto known = knownReceiverEndpoints_.find(device.id);
        // With A at e1 and B at e2 known, a pass that finds A at e1, B at e3 and C at e4 picks B
        // and C. A device without an endpoint drops out of the map, so it counts as new when one
        // returns.
        if (known == knownReceiverEndpoints_.end() || !(known->second == *endpoint))
            newlyKnown.push_back(device.id);
    }
    // Stored before any reevaluation, so that a nested call would compare against the new
    // endpoints and not pick the same devices again.
    knownReceiverEndpoints_ = std::move(current);
    for (const QString& id : newlyKnown)
        orchestrator_->reevaluate(GSeriesCaptureOrchestrator::Reason::device(id));
}

void GSeriesDeviceRuntime::deviceReleased(const MouseDevice& device) {
    orchestrator_->forgetDevice(device.id, true);
    // Both endpoints are looked up before the binder and the map forget the device, as the release
    // below needs them. A wired endpoint wins over a receiver one.
    const auto wired = binder_->endpoint(device.id);
    const auto receiver = knownReceiverEndpoints_.find(device.id);
    // The mouse is gone: its ownership goes with it (the crash marker stays for the next start).
    if (const auto endpoint =
            wired ? wired
                  : (receiver != knownReceiverEndpoints_.end() ? std::optional(receiver->second)
                                                               : std::nullopt)) {
        std::lock_guard guard(env_.commands->ownership().lock);
        env_.commands->ownership().release(device.id, *endpoint);
    }
    if (wired && env_.retireWorker) env_.retireWorker(wired->path);
    binder_->forget(device.id);
    if (receiver != knownReceiverEndpoints_.end()) knownReceiverEndpoints_.erase(receiver);
    adapter_->unregisterLayout(device.logicalDeviceID, device.id);
}

void GSeriesDeviceRuntime::forgetAfterLinkDrop(const MouseDevice& device) {
    // Unlike deviceReleased, this keeps ownership, the wired binding and the known receiver
    // endpoint. An unchanged endpoint therefore does not count as new afterwards, and
    // retryAfterOnline has to ask for the capture.
    orchestrator_->forgetDevice(device.id);
    adapter_->unregisterLayout(device.logicalDeviceID, device.id);
}

void GSeriesDeviceRuntime::retryAfterOnline(const MouseDevice& device) {
    if (!device.profile || !gSeriesHostButtonLayout(*device.profile)) return;
    // Enters the orchestrator's retry path by presenting the host capture as one that failed
    // transiently.
    orchestrator_->scheduleRetry(device.id, GSeriesCaptureResult::transientFailure,
                                 GSeriesCaptureTarget::host, true);
}

void GSeriesDeviceRuntime::giveUp() {
    adapter_->stopAll();
    for (const MouseDevice& device : env_.manager->connectedDevices())
        adapter_->unregisterLayout(device.logicalDeviceID, device.id);
    // The orchestrator fences the restore: it waits for captures still running and holds new ones.
    std::shared_ptr<GSeriesCaptureCommands> commands = env_.commands;
    orchestrator_->giveUp([commands] { commands->disableAllGSeriesCapture(); });
}

void GSeriesDeviceRuntime::wakeRecovery() {
    // Computed once so that all devices share one deadline: at an uptime of 100.0 it is 101.0.
    const double deadline = env_.clock->uptime() + wakeFastRetryWindow;
    for (const MouseDevice& device : env_.manager->connectedDevices())
        if (device.profile && gSeriesHostButtonLayout(*device.profile))
            orchestrator_->setWakeFastRetryDeadline(device.id, deadline);
    binder_->invalidateAll();
}

} // namespace velmora

/*
 * Goes over the connected devices and starts a background capture, yield or onboard restore for
 * those that qualify; the result comes back on the main thread and updates the state sets. A
 * failed run schedules a timer that asks for another pass with a retry reason. Captures and yields
 * share one request id per device, so a newer run overrides an older one, while invalid-layout
 * restores have their own registry. Runs are counted from start to delivery, and a give-up waits
 * for that count to reach zero before it restores.
 */
#include "devices/GSeriesCaptureOrchestrator.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/GSeriesButtonSemanticAdapter.h"
#include "devices/MouseDevice.h"

#include <utility>

namespace velmora {

namespace {
constexpr std::int64_t orchestratorLogitechVendorID = 0x046D;

QString orchestratorTargetName(GSeriesCaptureTarget target) {
    return target == GSeriesCaptureTarget::host ? QStringLiteral("host") : QStringLiteral("onboard");
}

QString orchestratorModelName(const MouseDevice& device) {
    return device.profile ? device.profile->model : device.deviceName;
}

// A device without a profile is treated like one whose buttons give no layout: it is not captured,
// and it is restored if it was a host candidate.
std::optional<GSeriesHostButtonLayout> orchestratorLayout(const MouseDevice& device) {
    if (!device.profile) return std::nullopt;
    return gSeriesHostButtonLayout(*device.profile);
}
} // namespace

GSeriesCaptureOrchestrator::GSeriesCaptureOrchestrator(Dependencies dependencies, Clock& clock,
                                                       Scheduler& scheduler,
                                                       GSeriesButtonSemanticAdapter& adapter)
    : deps_(std::move(dependencies)), clock_(clock), scheduler_(scheduler), adapter_(adapter) {}

// Clears the flag first, so a result or timer that arrives later returns before it uses a member.
// Runs already started are not waited for.
GSeriesCaptureOrchestrator::~GSeriesCaptureOrchestrator() {
    *alive_ = false;
    for (const auto& [id, timer] : retryTasks_)
        scheduler_.cancel(timer);
}

// work may run off the main thread and so must not touch members; deliver may. Without the two
// hooks everything runs inside this call, so callers have to store their request id or stage
// before they call it.
template <typename T>
void GSeriesCaptureOrchestrator::inBackground(std::function<T()> work, std::function<void(T)> deliver) {
    std::weak_ptr<bool> alive = alive_;
    // Copied into the job, which then reads no member in the background and can outlive the
    // orchestrator.
    auto post = deps_.postToMain;
    ++runsInFlight_;
    auto job = [this, alive, post, work = std::move(work), deliver = std::move(deliver)] {
        T value = work();
        auto back = [this, alive, value = std::move(value), deliver] {
            if (auto still = alive.lock(); !still || !*still) return;
            // The result is handled before the run is counted as ended, so a waiting give-up
            // cannot start its restore ahead of it.
            deliver(value);
            backgroundRunEnded();
        };
        if (post) {
            post(std::move(back));
        } else {
            back();
        }
    };
    if (deps_.runInBackground) {
        deps_.runInBackground(std::move(job));
    } else {
        job();
    }
}

void GSeriesCaptureOrchestrator::backgroundRunEnded() {
    --runsInFlight_;
    // With two runs out when giving up, the count goes 2, 1, 0 and the second end starts the
    // restore.
    if (giveUp_ == GiveUpStage::waitingForRuns && runsInFlight_ == 0) startGiveUpRestore();
}

void GSeriesCaptureOrchestrator::giveUp(std::function<void()> restoreAll) {
    // Clearing the request ids makes late capture and yield results be ignored, while their runs
    // stay counted and are still waited for.
    reset();
    if (giveUp_ != GiveUpStage::none) return; // the restore to come gives back everything captured
    giveUp_ = GiveUpStage::waitingForRuns;
    giveUpRestore_ = std::move(restoreAll);
    if (runsInFlight_ == 0) startGiveUpRestore();
}

void GSeriesCaptureOrchestrator::startGiveUpRestore() {
    // The stage is set before the run starts: without background hooks the restore ends inside
    // inBackground, which puts the stage back to none.
    giveUp_ = GiveUpStage::restoring;
    auto restore = std::move(giveUpRestore_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    giveUpRestore_ = nullptr;
    inBackground<bool>(
        [restore] {
            if (restore) restore();
            return true;
        },
        [this](bool) { giveUpRestoreEnded(); });
}

void GSeriesCaptureOrchestrator::giveUpRestoreEnded() {
    giveUp_ = GiveUpStage::none;
    // The flag is cleared before the pass runs. However many passes were asked for, and for
    // whatever reason, they become one full pass.
    if (!std::exchange(passAskedDuringGiveUp_, false)) return;
    reevaluate(Reason::all());
}

std::optional<GSeriesRetryState> GSeriesCaptureOrchestrator::retryState(const QString& id) const {
    const auto it = retryStates_.find(id);
    if (it == retryStates_.end()) return std::nullopt;
    return it->second;
}

// Asks for the device list anew, so a result handler sees the device as it is now and not as it
// was when the run started.
std::optional<MouseDevice> GSeriesCaptureOrchestrator::connectedDevice(const QString& deviceID) const {
    if (!deps_.connectedDevices) return std::nullopt;
    for (const MouseDevice& device : deps_.connectedDevices())
        if (device.id == deviceID) return device;
    return std::nullopt;
}

std::optional<LogitechUSBEndpoint> GSeriesCaptureOrchestrator::endpointFor(const MouseDevice& device) const {
    if (device.transportTypeRaw == QStringLiteral("usbWired"))
        return deps_.wiredEndpoint ? deps_.wiredEndpoint(device.id) : std::nullopt;
    return deps_.receiverEndpoint ? deps_.receiverEndpoint(device.id) : std::nullopt;
}

void GSeriesCaptureOrchestrator::refreshDivertReaders() {
    if (deps_.refreshDivertReaders) deps_.refreshDivertReaders();
}

void GSeriesCaptureOrchestrator::cancelRetryTask(const QString& deviceID) {
    if (auto it = retryTasks_.find(deviceID); it != retryTasks_.end()) {
        scheduler_.cancel(it->second);
        retryTasks_.erase(it);
    }
}

// The state holds the attempt count, so after this the next failure waits 3 s again;
// cancelRetryTask alone keeps the count.
void GSeriesCaptureOrchestrator::dropRetry(const QString& deviceID) {
    cancelRetryTask(deviceID);
    retryStates_.erase(deviceID);
}

// The adapter keys layouts by logical id with the device id as owner, hence the lookup.
void GSeriesCaptureOrchestrator::unregisterLayout(const QString& deviceID) {
    const auto device = connectedDevice(deviceID);
    adapter_.unregisterLayout(device ? device->logicalDeviceID : deviceID, deviceID);
}

void GSeriesCaptureOrchestrator::reevaluate(const Reason& reason) {
    // A pass refused here is not remembered, unlike one asked for during a give-up.
    if (deps_.hidRuntimeSuspended && deps_.hidRuntimeSuspended()) return;
    if (isGivingUp()) {
        passAskedDuringGiveUp_ = true;
        return;
    }
    // A change reason brings the new state along; any other reason looks at the running
    // applications, and a missing hook counts as none running.
    const bool gHub =
        reason.kind == ReasonKind::gHubRunningChanged
            ? reason.gHubRunning
            : isGHubRunning(deps_.runningApplicationIDs ? deps_.runningApplicationIDs() : QStringList());
    gHubIsRunning_ = gHub;
    const bool oneDevice = reason.kind == ReasonKind::device || reason.kind == ReasonKind::profileChanged ||
                           reason.kind == ReasonKind::retry;
    // A retry passes on the force of the attempt that failed; device and G HUB reasons do not
    // force.
    bool force = false;
    if (reason.kind == ReasonKind::profileChanged || reason.kind == ReasonKind::all) force = true;
    if (reason.kind == ReasonKind::retry) force = reason.force;

    const std::vector<MouseDevice> devices =
        deps_.connectedDevices ? deps_.connectedDevices() : std::vector<MouseDevice>{};
    for (const MouseDevice& device : devices) {
        if (device.vendorID != orchestratorLogitechVendorID ||
            device.transportTypeRaw == QStringLiteral("ble") || !device.isConnected)
            continue;
        if (oneDevice && device.id != reason.deviceID) continue;
        // A fresh reason starts the retry count over. A retry must keep it, or the limit of three
        // would not be reached.
        if (reason.kind != ReasonKind::retry) dropRetry(device.id);
        const auto endpoint = endpointFor(device);
        // No retry is scheduled without an endpoint, so a later pass has to pick the device up.
        if (!endpoint) continue;
        const auto layout = orchestratorLayout(device);
        if (reason.kind == ReasonKind::retry) {
            // A retry lasts only while its goal does: set toward host, it is dropped here if G HUB
            // has started since, because onboard is now wanted.
            const auto wanted = gHub || !layout ? GSeriesCaptureTarget::onboard : GSeriesCaptureTarget::host;
            if (wanted != reason.target) {
                dropRetry(device.id);
                continue;
            }
        }
        if (!layout) {
            if (hostCandidates_.count(device.id)) restoreOnboardForInvalidLayout(device, *endpoint);
            continue;
        }
        // Even a forced pass skips an unsupported device, until forgetDevice or reset clears the
        // entry.
        if (unsupported_.count(device.id)) continue;
        hostCandidates_.insert(device.id);
        if (!gHub) {
            yielded_.erase(device.id);
            startCapture(device, *endpoint, *layout, force);
        } else {
            startYield(device, *endpoint);
        }
    }
    refreshDivertReaders();
}

void GSeriesCaptureOrchestrator::startCapture(const MouseDevice& device, const LogitechUSBEndpoint& endpoint,
                                              const GSeriesHostButtonLayout& layout, bool force) {
    const QUuid requestID = QUuid::createUuid();
    // Replaces the id of any earlier capture or yield, whose result is then ignored.
    requestIDs_[device.id] = requestID;
    GSeriesHostCapture::Request request{
        endpoint, layout.remapTargets, orchestratorModelName(device), active_.count(device.id) > 0, force,
        device.id};
    auto ensure = deps_.ensureCapture;
    const QString deviceID = device.id;
    inBackground<GSeriesCaptureResult>(
        [ensure, request] {
            // A missing hook or a worker without a result counts as a transient failure and is
            // retried.
            const auto result = ensure ? ensure(request) : std::nullopt;
            const GSeriesCaptureResult outcome = result.value_or(GSeriesCaptureResult::transientFailure);
            if (outcome == GSeriesCaptureResult::unsupported)
                logInfo(QStringLiteral("🎮 [GSeries] 捕获未就绪 device=") + request.ownershipID +
                        QStringLiteral(" result=unsupported"));
            return outcome;
        },
        [this, deviceID, requestID, logicalID = device.logicalDeviceID, layout,
         force](GSeriesCaptureResult result) {
            handleCaptureResult(deviceID, requestID, result, logicalID, layout, force);
        });
}

void GSeriesCaptureOrchestrator::handleCaptureResult(const QString& deviceID, const QUuid& requestID,
                                                     GSeriesCaptureResult result,
                                                     const QString& logicalDeviceID,
                                                     const GSeriesHostButtonLayout& layout, bool force) {
    using R = GSeriesCaptureResult;
    const auto stored = requestIDs_.find(deviceID);
    // If a profile change starts capture B while A still runs, A's result finds B's id here and
    // changes nothing.
    if (stored == requestIDs_.end() || stored->second != requestID) return;
    requestIDs_.erase(stored);
    switch (result) {
    case R::active:
        active_.insert(deviceID);
        unsupported_.erase(deviceID);
        wakeFastRetryDeadlines_.erase(deviceID);
        dropRetry(deviceID);
        break;
    case R::activeNeedsRetry:
        active_.insert(deviceID);
        unsupported_.erase(deviceID);
        // The device counts as captured and gets its layout below, yet another attempt toward host
        // is still planned.
        scheduleRetry(deviceID, result, GSeriesCaptureTarget::host, force);
        break;
    case R::unsupported:
        active_.erase(deviceID);
        unsupported_.insert(deviceID);
        // No longer a candidate, so a layout that turns invalid later does not set off an onboard
        // restore.
        hostCandidates_.erase(deviceID);
        wakeFastRetryDeadlines_.erase(deviceID);
        dropRetry(deviceID);
        break;
    case R::transientFailure:
        active_.erase(deviceID);
        scheduleRetry(deviceID, result, GSeriesCaptureTarget::host, force);
        break;
    }
    // The device may have left or been yielded during the run, so a successful capture alone is
    // not enough to register the layout.
    const auto device = connectedDevice(deviceID);
    const bool captured = result == R::active || result == R::activeNeedsRetry;
    if (captured && device && device->isConnected && !yielded_.count(deviceID)) {
        adapter_.registerLayout(layout, logicalDeviceID, deviceID);
        if (deps_.startMouseMonitor) deps_.startMouseMonitor();
    } else {
        adapter_.unregisterLayout(logicalDeviceID, deviceID);
    }
    refreshDivertReaders();
}

void GSeriesCaptureOrchestrator::startYield(const MouseDevice& device, const LogitechUSBEndpoint& endpoint) {
    // Remembers whether the device was captured, since its active entry is gone by the time the
    // result arrives.
    const bool wasActive = active_.erase(device.id) > 0;
    const QUuid requestID = QUuid::createUuid();
    requestIDs_[device.id] = requestID;
    adapter_.unregisterLayout(device.logicalDeviceID, device.id);
    // insert succeeds only the first time, so repeated passes while G HUB runs log this once; a
    // new capture clears the entry.
    if (yielded_.insert(device.id).second)
        logInfo(QStringLiteral("🎮 [GSeries] G HUB 在运行，让位不接管 device=") + device.id);
    auto restore = deps_.restoreOnboard;
    const QString deviceID = device.id;
    inBackground<bool>(
        [restore, endpoint, deviceID] { return restore && restore(endpoint, deviceID).value_or(false); },
        [this, deviceID, requestID, wasActive](bool ok) {
            handleYieldResult(deviceID, requestID, ok, wasActive);
        });
}

void GSeriesCaptureOrchestrator::handleYieldResult(const QString& deviceID, const QUuid& requestID, bool ok,
                                                   bool wasActive) {
    const auto stored = requestIDs_.find(deviceID);
    if (stored == requestIDs_.end() || stored->second != requestID) return;
    requestIDs_.erase(stored);
    // An unset optional also differs from true. Once G HUB has ended, a failed restore must not
    // plan a retry toward onboard.
    if (gHubIsRunning_ != true) return;
    settleOnboardRestore(deviceID, ok, wasActive);
    if (ok) wakeFastRetryDeadlines_.erase(deviceID);
    refreshDivertReaders();
}

void GSeriesCaptureOrchestrator::restoreOnboardForInvalidLayout(const MouseDevice& device,
                                                                const LogitechUSBEndpoint& endpoint) {
    // One restore per device at a time: a second pass while one is pending starts nothing.
    if (endpoint.path.isEmpty() || invalidLayoutRestores_.hasPendingRequest(device.id)) return;
    // Disowns a capture still running, whose result could otherwise register its old layout again.
    requestIDs_.erase(device.id);
    logError(QStringLiteral("🎮 [GSeries] ") + orchestratorModelName(device) +
             QStringLiteral(" host layout 无效，恢复 onboard device=") + device.id);
    const bool wasActive = active_.count(device.id) > 0;
    const auto requestID = invalidLayoutRestores_.beginRequest(device.id);
    if (!requestID) return;
    auto restore = deps_.restoreOnboard;
    const QString deviceID = device.id;
    inBackground<bool>(
        [restore, endpoint, deviceID] { return restore && restore(endpoint, deviceID).value_or(false); },
        [this, deviceID, id = *requestID, wasActive](bool ok) {
            finishInvalidLayoutRestore(deviceID, id, ok, wasActive);
        });
}

void GSeriesCaptureOrchestrator::finishInvalidLayoutRestore(const QString& deviceID, const QUuid& requestID,
                                                            bool ok, bool wasActive) {
    if (!invalidLayoutRestores_.finishRequest(deviceID, requestID)) return;
    settleOnboardRestore(deviceID, ok, wasActive);
    // After a failure the device stays a host candidate, which the retry pass needs in order to
    // reach the restore branch again.
    if (ok) {
        active_.erase(deviceID);
        hostCandidates_.erase(deviceID);
        unregisterLayout(deviceID);
    }
    refreshDivertReaders();
}

void GSeriesCaptureOrchestrator::settleOnboardRestore(const QString& deviceID, bool ok, bool wasActive) {
    if (ok) {
        dropRetry(deviceID);
        return;
    }
    // Both results are retried alike; the choice shows only in the log line.
    scheduleRetry(deviceID,
                  wasActive ? GSeriesCaptureResult::activeNeedsRetry : GSeriesCaptureResult::transientFailure,
                  GSeriesCaptureTarget::onboard, false);
}

void GSeriesCaptureOrchestrator::scheduleRetry(const QString& deviceID, GSeriesCaptureResult result,
                                               GSeriesCaptureTarget target, bool force) {
    if (result != GSeriesCaptureResult::activeNeedsRetry && result != GSeriesCaptureResult::transientFailure)
        return;
    // Replaces just the timer, so a device has at most one pending; the state stays because the
    // attempt count is read from it.
    cancelRetryTask(deviceID);
    int attempt = 0;
    // A state kept for the other target leaves attempt at 0: two failed host attempts do not
    // shorten the retries toward onboard.
    if (const auto state = retryStates_.find(deviceID); state == retryStates_.end()) {
        logInfo(QStringLiteral("🎮 [GSeries] 捕获未就绪，开始有限恢复 device=") + deviceID +
                QStringLiteral(" target=") + orchestratorTargetName(target) + QStringLiteral(" result=") +
                gSeriesCaptureResultName(result));
    } else if (state->second.target == target) {
        attempt = state->second.regularAttemptIndex;
    }
    double delay = 0;
    const auto fast = wakeFastRetryDeadlines_.find(deviceID);
    // Before the deadline retries come every 0.05 s and use up no attempt; from the deadline on,
    // the regular delays apply.
    if (fast != wakeFastRetryDeadlines_.end() && clock_.uptime() < fast->second) {
        delay = fastRetryDelay;
    } else if (attempt >= 3) {
        // Attempts 0, 1 and 2 wait 3, 10 and 30 s; the next failure stops here, which also keeps
        // the index inside the three delays.
        retryStates_.erase(deviceID);
        wakeFastRetryDeadlines_.erase(deviceID);
        logWarning(QStringLiteral("🎮 [GSeries] 恢复重试已耗尽 device=") + deviceID +
                   QStringLiteral(" target=") + orchestratorTargetName(target));
        return;
    } else {
        delay = regularRetryDelays[attempt];
        ++attempt;
    }
    retryStates_[deviceID] = GSeriesRetryState{target, attempt};
    std::weak_ptr<bool> alive = alive_;
    retryTasks_[deviceID] = scheduler_.schedule(delay, [this, alive, deviceID, target, force] {
        if (auto still = alive.lock(); !still || !*still) return;
        // This timer has run, so its entry goes before the pass, which may store a new one for the
        // same device.
        retryTasks_.erase(deviceID);
        reevaluate(Reason::retry(deviceID, target, force));
    });
}

void GSeriesCaptureOrchestrator::handleApplicationLaunchOrQuitForGHub() {
    const bool running =
        isGHubRunning(deps_.runningApplicationIDs ? deps_.runningApplicationIDs() : QStringList());
    // Before the first pass the stored state is unset and equals neither value, so the first call
    // re-evaluates even if G HUB is not running.
    if (gHubIsRunning_ == running) return;
    reevaluate(Reason::gHubRunningChanged(running));
}

// Sets no timer itself; the deadline takes effect when a failure next schedules a retry.
void GSeriesCaptureOrchestrator::setWakeFastRetryDeadline(const QString& deviceID, double uptime) {
    wakeFastRetryDeadlines_[deviceID] = uptime;
}

void GSeriesCaptureOrchestrator::forgetDevice(const QString& deviceID, bool disconnected) {
    if (disconnected) {
        hostCandidates_.erase(deviceID);
        yielded_.erase(deviceID);
        wakeFastRetryDeadlines_.erase(deviceID);
    }
    // Without its id, a capture or yield still running has its result ignored, though the run
    // stays in the count.
    requestIDs_.erase(deviceID);
    active_.erase(deviceID);
    unsupported_.erase(deviceID);
    invalidLayoutRestores_.forget(deviceID);
    dropRetry(deviceID);
}

// The run count and the give-up stage are left alone: runs still out have to be counted as they
// end, and giveUp calls this before it looks at either.
void GSeriesCaptureOrchestrator::reset() {
    for (const auto& [id, timer] : retryTasks_)
        scheduler_.cancel(timer);
    retryTasks_.clear();
    retryStates_.clear();
    hostCandidates_.clear();
    unsupported_.clear();
    active_.clear();
    yielded_.clear();
    requestIDs_.clear();
    wakeFastRetryDeadlines_.clear();
    invalidLayoutRestores_ = {};
}

} // namespace velmora

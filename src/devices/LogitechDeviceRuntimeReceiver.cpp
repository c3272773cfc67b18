// The runtime's receiver work: readiness, identity probes and their maintenance, the online monitor and its
// recovery.
#include "devices/LogitechDeviceRuntime.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/AppliedDPIStore.h"
#include "devices/CapabilityRegistry.h"
#include "devices/HexText.h"
#include "devices/LogitechDeviceRuntimeParts.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseTransportType.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/BLEHIDPPDevices.h"
#include "hidpp/LogitechHIDPPService.h"
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <qcoro/qcorotask.h>

namespace velmora {

// Takes a mouse behind a Logitech receiver from first sight to a live, monitored session, and
// restores it when its link returns. Progress is kept per device in readiness_;
// refreshReceiverReadiness() turns it into maintenance deadlines, and runDueMaintenanceJobs()
// starts what is due and refreshes again. A successful identity probe leads to bindEndpoint(),
// which arms the online monitor, whose generation then identifies the session. Online notices of
// that session start a recovery. Slow calls run in the background, and their handlers check that
// the device still stands where it did before they change its state.
void LogitechDeviceRuntime::seedReceiverReadiness(const QString& deviceID) {
    if (!readiness_.count(deviceID)) {
        ReceiverReadinessState state;
        state.nextIdentityRetryAt = env_.clock->uptime();
        readiness_[deviceID] = state;
    }
    refreshReceiverReadiness();
}

// Creates no entry for an unknown device and does not refresh, so the maintenance deadlines follow
// only at the next refreshReceiverReadiness().
void LogitechDeviceRuntime::resetReceiverReadiness(const QString& deviceID) {
    auto entry = readiness_.find(deviceID);
    if (entry == readiness_.end()) return;
    entry->second.reset(env_.clock->uptime());
}

// Rebuilds the whole deadline map and the set of dormant watches from readiness_ instead of
// patching them, so it can be called after any state change. A job whose condition no longer holds
// drops out simply by not being added again.
void LogitechDeviceRuntime::refreshReceiverReadiness() {
    // While HID work is suspended no deadline may stay and no watch may remain armed. The
    // readiness entries themselves are kept, so the first refresh after the suspension can
    // schedule from them.
    if (env_.manager->hidRuntimeSuspended()) {
        maintenance_->setDeadlines({});
        maintenance_->stop();
        armDormantIdentityWatch({});
        return;
    }
    startMissingBLEDivertReaders();
    const double now = env_.clock->uptime();
    DeviceMaintenanceScheduler::Deadlines next;
    std::map<QString, std::uint64_t> watches;
    bool anyReceiver = false;
    const auto& registryIDs = env_.manager->receiverRegistryIDByDeviceID();
    const auto& transports = env_.manager->receiverTransportRegistryIDByDeviceID();
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!runtimeIsReceiverDevice(candidate)) continue;
        anyReceiver = true;
        auto entry = readiness_.find(candidate.id);
        if (entry == readiness_.end()) continue;
        // Without the receiver's USB device there is nothing to probe through: an identity job due
        // now would run again at once, forever. The device's next announcement with one rearms it.
        if (!transports.count(candidate.id)) {
            // The flag keeps this to one warning, since refreshes are frequent and would otherwise
            // repeat it while the receiver's USB device is absent.
            if (!entry->second.identitySkipLogged) {
                entry->second.identitySkipLogged = true;
                logWarning(
                    QStringLiteral("[HID++] receiver probe skipped: no receiver registry id deviceID=") +
                    candidate.id);
            }
            continue;
        }
        const ReceiverReadinessState& state = entry->second;
        const bool probing = probes_.isActive(candidate.id, ProbeKind::identity);
        // A device is exhausted after 20 started probes without a bound receiver index. It then
        // gets no identity deadline but a watch on the receiver's input, which costs nothing until
        // the mouse is used.
        const bool exhausted =
            state.identityAttempts >= runtimeDormantIdentityAttempts && !state.receiverIndex;
        if (exhausted && !probing) {
            if (auto registry = registryIDs.find(candidate.id); registry != registryIDs.end())
                watches[candidate.id] = registry->second;
        }
        // A running probe gets no deadline, or the same job would fall due again before its answer
        // came. A bound endpoint ends identity probing.
        if (!probing && !state.endpoint && !exhausted)
            next[DeviceMaintenanceJob::identity(candidate.id)] = state.nextIdentityRetryAt;
        // The monitor is due only when an endpoint is bound, no monitor is armed, no setup is
        // running and a retry time was set. The first setup needs no deadline, because
        // bindEndpoint() arms it directly.
        if (state.endpoint && !state.onlineMonitorGeneration && !state.onlineMonitorSetupInFlight &&
            state.nextOnlineMonitorRetryAt)
            next[DeviceMaintenanceJob::onlineMonitor(candidate.id)] = *state.nextOnlineMonitorRetryAt;
    }
    armDormantIdentityWatch(watches);
    if (anyReceiver) {
        // A battery job that just ran has left the map: it comes back 60 s later.
        const auto battery = maintenance_->deadline(DeviceMaintenanceJob::receiverBattery());
        // An existing deadline is kept, so frequent refreshes do not push the battery read away:
        // set at uptime 100 it is due at 160, and a refresh at 130 still leaves 160.
        next[DeviceMaintenanceJob::receiverBattery()] = battery ? *battery : now + runtimeBatteryInterval;
    }
    // An unchanged map leaves the running timer alone.
    if (next == maintenance_->deadlines()) return;
    maintenance_->setDeadlines(std::move(next));
    maintenance_->reschedule();
}

std::map<QString, double> LogitechDeviceRuntime::maintenanceDeadlines() const {
    std::map<QString, double> named;
    for (const auto& [job, deadline] : maintenance_->deadlines())
        named[job.name()] = deadline;
    return named;
}

// A job may outlive the state it was scheduled for, so each one looks up its device or endpoint
// again and does nothing when that is gone. The closing refresh schedules whatever comes next,
// including the battery job.
void LogitechDeviceRuntime::runDueMaintenanceJobs(const std::vector<DeviceMaintenanceJob>& due) {
    for (const DeviceMaintenanceJob& job : due) {
        switch (job.kind) {
        case DeviceMaintenanceJob::Kind::receiverIdentity:
            if (auto found = device(job.deviceID)) startReceiverIdentityProbe(*found);
            break;
        case DeviceMaintenanceJob::Kind::receiverOnlineMonitor:
            if (auto entry = readiness_.find(job.deviceID);
                entry != readiness_.end() && entry->second.endpoint)
                armOnlineMonitor(job.deviceID, *entry->second.endpoint);
            break;
        case DeviceMaintenanceJob::Kind::receiverBattery:
            refreshReceiverBatteries();
            break;
        }
    }
    refreshReceiverReadiness();
}

// Brings the armed watches in line with the wanted ones: first it ends those that are no longer
// wanted or have moved to another receiver, then it arms the new ones. With device A watched on 5
// and wanted on 7, the watch on 5 ends and the second loop arms 7. An empty map ends them all.
void LogitechDeviceRuntime::armDormantIdentityWatch(const std::map<QString, std::uint64_t>& watches) {
    for (auto it = activityWatchByDeviceID_.begin(); it != activityWatchByDeviceID_.end();) {
        auto wanted = watches.find(it->first);
        if (wanted != watches.end() && wanted->second == it->second) {
            ++it;
            continue;
        }
        host_.endActivityWatch(it->second);
        it = activityWatchByDeviceID_.erase(it);
    }
    for (const auto& [deviceID, registryID] : watches) {
        if (activityWatchByDeviceID_.count(deviceID)) continue;
        // Recorded before the watch starts, because the handler may run at once on another thread
        // and receiverActivity() accepts only a recorded watch.
        activityWatchByDeviceID_[deviceID] = registryID;
        std::weak_ptr<bool> alive = alive_;
        host_.watchActivity(registryID, [this, alive, deviceID, registryID] {
            // The handler may run on any thread, while the runtime's maps belong to the main
            // thread; the hop and the alive check both come before the first use of a member.
            postToMain([this, alive, deviceID, registryID] {
                if (auto still = alive.lock(); still && *still) receiverActivity(deviceID, registryID);
            });
        });
        logInfo(QStringLiteral("[HID++] receiver identity dormant; waiting for input deviceID=") + deviceID);
    }
}

void LogitechDeviceRuntime::receiverActivity(const QString& deviceID, std::uint64_t registryID) {
    auto watch = activityWatchByDeviceID_.find(deviceID);
    // A notice already posted when its watch was ended or moved to another receiver still arrives
    // here. The registry id tells it from the current watch.
    if (watch == activityWatchByDeviceID_.end() || watch->second != registryID) return;
    // The watch runs once and is spent by now, so it is only forgotten here, without
    // endActivityWatch().
    activityWatchByDeviceID_.erase(watch);
    auto entry = readiness_.find(deviceID);
    if (entry != readiness_.end() && entry->second.identityAttempts >= runtimeDormantIdentityAttempts &&
        !entry->second.receiverIndex) {
        // Back to zero, which grants another 20 attempts and restarts the back-off at one second.
        // The conditions above are tested again because the device may have been bound or reset
        // while it was watched.
        entry->second.identityAttempts = 0;
        entry->second.nextIdentityRetryAt = env_.clock->uptime();
        logInfo(QStringLiteral("[HID++] receiver activity rearmed identity probe deviceID=") + deviceID);
    }
    refreshReceiverReadiness();
}

// --- Identity ---

void LogitechDeviceRuntime::startReceiverIdentityProbe(const MouseDevice& target) {
    if (probes_.isActive(target.id, ProbeKind::identity)) return;
    const auto& transports = env_.manager->receiverTransportRegistryIDByDeviceID();
    auto transport = transports.find(target.id);
    if (transport == transports.end()) return; // said once by refreshReceiverReadiness()
    // Counted at the start and not at the answer, so the back-off of a first failed probe sees 1.
    // The early returns above use up no attempt.
    if (auto entry = readiness_.find(target.id); entry != readiness_.end()) ++entry->second.identityAttempts;
    std::set<int> productIDs;
    QSet<QString> modelNames;
    if (env_.database) {
        productIDs = env_.database->productIDs(target.vendorID);
        modelNames = env_.database->models(target.vendorID);
    }
    IdentityProbeRequest request;
    request.vendorID = static_cast<int>(target.vendorID);
    request.productID = static_cast<int>(target.productID);
    request.transportRegistryID = transport->second;
    request.knownProductIDs = std::move(productIDs);
    request.knownModelNames = std::move(modelNames);
    request.onlySlot = env_.manager->receiverSlot(target.id);
    // The registry id is captured with the probe, so that the answer can be compared with the
    // receiver the device is on when it arrives.
    const std::uint64_t registryID = request.transportRegistryID;
    const QString deviceID = target.id;
    using Answer = std::optional<LogitechReceiverIdentity>;
    probes_.start<Answer>(
        deviceID, ProbeKind::identity,
        [probeService = probeService_,
         request](const CancellationToken& cancellation) -> std::optional<Answer> {
            // Two levels of optional: the outer one is empty when the probe was cancelled before
            // it began, while a probe that finds no identity still gives an answer, an empty one,
            // which is handled as a failed attempt.
            if (cancellation.isCancelled()) return std::nullopt;
            return probeService->resolveIdentity(request);
        },
        [this, deviceID, registryID](Answer identity) {
            handleReceiverIdentityResult(deviceID, registryID, identity);
        });
    // The probe is active now, so this refresh takes the identity job out of the deadlines.
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::handleReceiverIdentityResult(
    const QString& deviceID, std::uint64_t registryID,
    const std::optional<LogitechReceiverIdentity>& identity) {
    // The device may have been removed while the probe ran; its answer is then dropped.
    const auto found = device(deviceID);
    if (!found) return;
    // A probe of a receiver the device has since left says nothing about where it is now.
    const auto& transports = env_.manager->receiverTransportRegistryIDByDeviceID();
    if (auto current = transports.find(deviceID);
        current == transports.end() || current->second != registryID) {
        refreshReceiverReadiness();
        return;
    }
    const double now = env_.clock->uptime();
    auto entry = readiness_.find(deviceID);
    if (!identity) {
        // A profile is already known here and only the live slot is awaited, so the delay stays at
        // a fixed 3 seconds and no warning is written.
        if (entry != readiness_.end() && entry->second.profileResolvedByHIDPP1) {
            entry->second.nextIdentityRetryAt = now + runtimeHIDPP1RetryDelay;
        } else {
            const int attempts = entry != readiness_.end() ? entry->second.identityAttempts : 1;
            // The delay doubles from one second up to 30: attempt 1 waits 1 s, attempt 4 waits 8
            // s, attempt 5 waits 16 s, and attempt 6 would wait 32 s but is held at 30.
            const double backoff = std::min(std::pow(2.0, attempts - 1), 30.0);
            if (entry != readiness_.end()) entry->second.nextIdentityRetryAt = now + backoff;
            logWarning(QStringLiteral("[HID++] receiver probe no result attempt=") +
                       QString::number(attempts) + QStringLiteral(" backoff=") +
                       QString::number(static_cast<int>(backoff)) + QStringLiteral("s logicalID=") +
                       found->logicalDeviceID);
        }
        refreshReceiverReadiness();
        return;
    }
    if (identity->resolvedProductID && env_.identities)
        env_.identities->setProductID(*identity->resolvedProductID, found->logicalDeviceID);
    // An endpoint is built only from a slot confirmed live, with an index and a path, and read
    // through the same receiver this probe was started on. If one of these is missing, the answer
    // can still supply a profile but binds nothing.
    std::optional<LogitechUSBEndpoint> endpoint;
    if (identity->liveSlotConfirmed && identity->receiverIndex &&
        identity->sourceTransportRegistryID == registryID && identity->sourcePath)
        endpoint = LogitechUSBEndpoint{registryID, *identity->sourcePath, *identity->receiverIndex};

    bool mapped = false;
    std::optional<MouseProfile> profile;
    QString source;
    if (identity->resolvedProductID && env_.database) {
        const auto resolution = env_.database->resolveProfile(found->vendorID, *identity->resolvedProductID,
                                                              found->logicalDeviceID);
        if (resolution.profile) {
            profile = resolution.profile;
            source = resolution.source;
            mapped = true;
            logInfo(QStringLiteral("[HID++] receiver mapped to ") + profile->brand + QLatin1Char(' ') +
                    profile->model + QStringLiteral(" (pid=0x") + hex4(*identity->resolvedProductID) +
                    QLatin1Char(')'));
        }
    }
    // Runs after the product id lookup and replaces its result, so a model hint that matches a
    // profile wins over the product id. A hint without a match leaves the earlier profile in
    // place.
    if (identity->modelHint && env_.database) {
        if (auto candidate = env_.database->matchProfile(found->vendorID, *identity->modelHint)) {
            logInfo(QStringLiteral("[HID++] receiver mapped by model hint to ") + candidate->brand +
                    QLatin1Char(' ') + candidate->model);
            profile = std::move(candidate);
            source = QStringLiteral("hidpp");
            mapped = true;
        }
    }
    // The hint is overwritten even when this answer has none, but the profile only when one was
    // found, so a weaker answer does not wipe a known profile.
    updateDevice(deviceID, [&](MouseDevice& record) {
        record.lastHidppModelHint = identity->modelHint;
        if (profile) {
            record.profile = profile;
            record.profileSource = source;
        }
    });

    if (identity->receiverIndex && identity->liveSlotConfirmed && endpoint) {
        if (auto current = device(deviceID)) bindEndpoint(*current, *endpoint);
    } else if (!identity->liveSlotConfirmed && mapped) {
        // The mouse is known from the pairing table but its live slot is not, so probing goes on
        // every 3 seconds. These probes still count as attempts and end in the dormant watch like
        // any others.
        if (entry != readiness_.end()) {
            entry->second.profileResolvedByHIDPP1 = true;
            entry->second.nextIdentityRetryAt = now + runtimeHIDPP1RetryDelay;
        }
        logInfo(QStringLiteral(
                    "ℹ️ [HID++] HID++1 only identity (static pairing table): profile updated, awaiting "
                    "HID++2 for live slot for deviceID=") +
                deviceID);
    } else {
        logWarning(QStringLiteral("[HID++] receiverIndex rejected for deviceID=") + deviceID +
                   QStringLiteral(" pid=") +
                   (identity->resolvedProductID ? QStringLiteral("0x") + hex4(*identity->resolvedProductID)
                                                : QStringLiteral("nil")) +
                   QStringLiteral(" modelHint=") + identity->modelHint.value_or(QStringLiteral("nil")));
    }
    // Only a live slot without a profile is reported as unmatched; an answer that is not live may
    // yet be completed by a later probe.
    if (!mapped && identity->liveSlotConfirmed) {
        const QString pid = identity->resolvedProductID
                                ? QStringLiteral("0x") + hex4(*identity->resolvedProductID)
                                : QStringLiteral("n/a");
        const QString hint = identity->modelHint.value_or(QStringLiteral("n/a"));
        logWarning(QStringLiteral("[HID++] identity resolved but profile still missing (pid=") + pid +
                   QStringLiteral(", modelHint=") + hint + QLatin1Char(')'));
        logInfo(QStringLiteral("UNMATCHED_MOUSE logicalID=") + found->logicalDeviceID +
                QStringLiteral(" vid=0x") + hex4(found->vendorID) + QStringLiteral(" receiverPid=0x") +
                hex4(found->productID) + QStringLiteral(" hidppPid=") + pid +
                QStringLiteral(" hidppModelHint=") + hint + QStringLiteral(" productName=") +
                found->deviceName + QStringLiteral(" transport=") + found->transportTypeRaw);
    }
    refreshReceiverReadiness();
}

// Binding the same endpoint again keeps the armed monitor, since armOnlineMonitor() returns when a
// generation is present. A different endpoint first ends everything that belongs to the old slot.
void LogitechDeviceRuntime::bindEndpoint(const MouseDevice& target, const LogitechUSBEndpoint& endpoint) {
    ReceiverReadinessState& state = readiness_[target.id];
    if (state.endpoint && !(*state.endpoint == endpoint)) {
        tearDownDeviceRuntime(target.id);
        // Uses the old endpoint, so it must come before state.endpoint is overwritten below.
        env_.service->unregisterReceiverOnlineMonitor(*state.endpoint);
        state.onlineMonitorGeneration.reset();
        state.nextOnlineMonitorRetryAt.reset();
        state.onlineMonitorFailureCount = 0;
        // Cleared even if a setup for the old endpoint is still running, or the new slot could not
        // be armed. The old setup's answer is recognised by its endpoint in
        // onlineMonitorSetupFinished() and unregistered there.
        state.onlineMonitorSetupInFlight = false;
    }
    // The state must hold the new endpoint before armOnlineMonitor() is called, because that
    // method refuses an endpoint other than the stored one.
    state.receiverIndex = endpoint.receiverIndex;
    state.endpoint = endpoint;
    // From here on a failed probe of this device takes the fixed 3 second delay instead of the
    // growing one.
    state.profileResolvedByHIDPP1 = true;
    logInfo(QStringLiteral("[HID++] receiverIndex=") + QString::number(endpoint.receiverIndex) +
            QStringLiteral(" bound (HID++2 live) for deviceID=") + target.id);
    refreshCapabilities(target.id);
    armOnlineMonitor(target.id, endpoint);
}

// --- Online monitor ---

void LogitechDeviceRuntime::armOnlineMonitor(const QString& deviceID, const LogitechUSBEndpoint& endpoint) {
    if (env_.manager->hidRuntimeSuspended()) return;
    auto entry = readiness_.find(deviceID);
    // An entry without an endpoint compares unequal and is refused too. The other two conditions
    // allow one monitor or one setup at a time, so a due job and a fresh binding cannot both start
    // one.
    if (entry == readiness_.end() || entry->second.endpoint != endpoint ||
        entry->second.onlineMonitorGeneration || entry->second.onlineMonitorSetupInFlight)
        return;
    // Set before the work leaves the main thread, and cleared only by onlineMonitorSetupFinished()
    // or by a move to another endpoint. Until then refreshes schedule no further setup.
    entry->second.onlineMonitorSetupInFlight = true;
    entry->second.nextOnlineMonitorRetryAt.reset();
    LogitechHIDPPService* service = env_.service;
    inBackground<std::optional<std::uint64_t>>(
        [service, endpoint] { return service->startReceiverOnlineMonitor(endpoint); },
        [this, deviceID, endpoint](std::optional<std::uint64_t> generation) {
            onlineMonitorSetupFinished(deviceID, endpoint, generation);
        });
}

void LogitechDeviceRuntime::onlineMonitorSetupFinished(const QString& deviceID,
                                                       const LogitechUSBEndpoint& endpoint,
                                                       std::optional<std::uint64_t> generation) {
    auto entry = readiness_.find(deviceID);
    if (entry == readiness_.end() || entry->second.endpoint != endpoint) {
        // The device went or moved while the setup ran: its registration must not stay behind.
        if (generation) env_.service->unregisterReceiverOnlineMonitor(endpoint);
        return;
    }
    ReceiverReadinessState& state = entry->second;
    state.onlineMonitorSetupInFlight = false;
    if (generation) {
        state.onlineMonitorGeneration = generation;
        state.onlineMonitorFailureCount = 0;
        state.nextOnlineMonitorRetryAt.reset();
        logInfo(QStringLiteral("[HID++] receiver online monitor armed deviceID=") + deviceID +
                QStringLiteral(" generation=") + QString::number(*generation));
        // A session token is the endpoint together with the monitor generation, so work on the
        // slot starts only once the generation is stored above: divert readers, the DPI and the
        // device state.
        refreshReceiverReadiness();
        refreshDivertReaders();
        dpi_->kick(QStringLiteral("receiverIndex_bound:") + deviceID);
        readDeviceState(deviceID);
        return;
    }
    // Quick retries first, then a bounded back-off: a worker still draining (a busy mouse's requests
    // timing out one by one) comes back, and the mouse is never left without a monitor for good.
    static constexpr double retries[] = {0.25, 1.0, 3.0};
    const int failures = state.onlineMonitorFailureCount++;
    // The post-increment makes the first failure index 0, so the waits are 0.25, 1 and 3 seconds,
    // then 6, 12 and 24, and 30 from there on.
    const double delay = failures < 3 ? retries[failures] : std::min(3.0 * std::pow(2.0, failures - 2), 30.0);
    state.nextOnlineMonitorRetryAt = env_.clock->uptime() + delay;
    // The count passes 3 once per run of failures, so the warning is not repeated at each retry.
    if (failures == 3)
        logWarning(QStringLiteral("[HID++] receiver online monitor not armed after 3 tries; retrying every "
                                  "30 s at most deviceID=") +
                   deviceID);
    refreshReceiverReadiness();
}

// Matches by receiver path and generation and not by slot, so the loop does not stop at the first
// hit: several mice on one receiver may lose their monitor together.
void LogitechDeviceRuntime::onlineMonitorInvalidated(const QString& path, std::uint64_t generation) {
    if (env_.manager->hidRuntimeSuspended()) return;
    bool changed = false;
    const double now = env_.clock->uptime();
    for (auto& [deviceID, state] : readiness_) {
        if (!state.endpoint || state.endpoint->path != path || state.onlineMonitorGeneration != generation)
            continue;
        state.onlineMonitorGeneration.reset();
        // Called while readiness_ is being walked, so the teardown must not erase the entry. The
        // generation is cleared first, so the teardown already sees the device without a session.
        tearDownDeviceRuntime(deviceID);
        // The loss itself counts as the first failure: the setup is retried after 0.25 s, and if
        // that fails too the next wait is 1 s.
        state.onlineMonitorFailureCount = 1;
        state.nextOnlineMonitorRetryAt = now + 0.25;
        changed = true;
    }
    if (changed) refreshReceiverReadiness();
}

// --- Battery, DPI and wheel ---

bool LogitechDeviceRuntime::isUSBTokenCurrent(const QString& deviceID,
                                              const HIDPPUSBSessionToken& token) const {
    if (env_.manager->hidRuntimeSuspended()) return false;
    const auto found = device(deviceID);
    if (!found || !found->isConnected) return false;
    // The token fits only while the device still has the same endpoint and generation; a rebinding
    // or a newly armed monitor makes older tokens stale.
    return tokenFor(deviceID) == token;
}

void LogitechDeviceRuntime::receiverOnlineEvent(const ReceiverOnlineEvent& event) {
    if (env_.manager->hidRuntimeSuspended()) return;
    std::vector<QString> matches;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        auto entry = readiness_.find(candidate.id);
        if (!candidate.isConnected || entry == readiness_.end()) continue;
        if (entry->second.endpoint == event.endpoint &&
            entry->second.onlineMonitorGeneration == event.sessionGeneration)
            matches.push_back(candidate.id);
    }
    // A notice that fits no device, or more than one, is dropped, because nothing tells which
    // mouse it belongs to.
    if (matches.size() != 1) return;
    const QString deviceID = matches.front();
    RecoveryState& state = recoveries_[deviceID];
    // Epochs must rise. After 7 was accepted, a repeated 7 or a late 6 is ignored, so one
    // reconnection does not start two recoveries.
    if (state.latestAcceptedEpoch && *state.latestAcceptedEpoch >= event.onlineEpoch) return;
    // A recovery waiting to run again after a failure runs for this notice at once.
    if (state.retryTimer) {
        env_.scheduler->cancel(state.retryTimer);
        state.retryTimer = 0;
        // Clearing the active epoch makes the waiting recovery count as not running, so the code
        // below starts this notice directly instead of queuing it.
        state.activeEpoch.reset();
    }
    const bool running = state.activeEpoch.has_value();
    if (running) {
        // Holds one epoch, the latest: if 6 and 7 arrive while 5 is running, only 7 follows it.
        state.pendingEpoch = event.onlineEpoch;
    } else {
        state.activeEpoch = event.onlineEpoch;
    }
    state.latestAcceptedEpoch = event.onlineEpoch;
    logInfo(QStringLiteral("[HID++] receiver online event deviceID=") + deviceID + QStringLiteral(" epoch=") +
            QString::number(event.onlineEpoch));
    // The link dropped: a captured gaming mouse is back in onboard mode until the recovery captures it.
    if (GamingDeviceWork* gaming = env_.manager->gamingDeviceWork())
        if (const auto found = device(deviceID)) gaming->forgetAfterLinkDrop(*found);
    if (!running) startOnlineRecovery(deviceID, {event.endpoint, event.sessionGeneration}, event.onlineEpoch);
}

void LogitechDeviceRuntime::startOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token,
                                                std::uint64_t epoch) {
    // The run number ties the background answer to this start. Starting again replaces it and
    // cancelling removes it, so an older answer no longer matches and cannot finish a newer
    // recovery.
    const std::uint64_t run = nextRecoveryRun_++;
    recoveryRuns_[deviceID] = run;
    if (!isUSBTokenCurrent(deviceID, token)) {
        finishOnlineRecovery(deviceID, token, epoch, false);
        return;
    }
    // Read here on the main thread and passed by value; the background work gets no access to the
    // runtime's maps.
    const std::optional<int> dpi = appliedDPI(deviceID);
    LogitechHIDPPService* service = env_.service;
    struct Outcome {
        bool ok = false;
        std::optional<LogitechBatteryStatus> battery;
    };
    inBackground<Outcome>(
        [service, token, dpi]() -> Outcome {
            // Each step is refused once the token is stale, so a recovery never touches another slot.
            if (!QCoro::waitFor(service->resetDivertState(token))) return {};
            if (dpi && !QCoro::waitFor(service->writeDPI(token, *dpi))) return {};
            // A missing battery reading does not fail the recovery; only the divert reset and the
            // DPI write decide that.
            return {true, QCoro::waitFor(service->readBattery(token))};
        },
        [this, deviceID, token, epoch, run](Outcome outcome) {
            if (recoveryRuns_[deviceID] != run) return;
            // The token is tested again after the work, since the session may have ended in
            // between. The results then touch no record and the recovery counts as failed.
            const bool current = outcome.ok && isUSBTokenCurrent(deviceID, token);
            if (current && outcome.battery) {
                updateDevice(deviceID, [&](MouseDevice& record) {
                    // Zero or less is not taken as a level, so the last known one stays on the
                    // record.
                    if (outcome.battery->percentage > 0) record.batteryLevel = outcome.battery->percentage;
                });
            }
            if (GamingDeviceWork* gaming = env_.manager->gamingDeviceWork(); current && gaming)
                if (const auto found = device(deviceID)) gaming->retryAfterOnline(*found);
            finishOnlineRecovery(deviceID, token, epoch, current);
        });
}

void LogitechDeviceRuntime::finishOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token,
                                                 std::uint64_t epoch, bool ok) {
    auto entry = recoveries_.find(deviceID);
    // Only the recovery that is still the active one may finish; an answer whose epoch was
    // replaced or whose entry was removed changes nothing.
    if (entry == recoveries_.end() || entry->second.activeEpoch != epoch) return;
    if (!ok) {
        recoveryRuns_.erase(deviceID);
        // The token tells a passing failure from a lost session. With the session still there a
        // retry makes sense; without it the entry goes, and its accepted epoch with it.
        if (isUSBTokenCurrent(deviceID, token)) {
            // The mouse answered badly (busy, a reply lost) while its session stayed: the recovery runs
            // again after a bounded back-off, or at once for the next connection notice.
            RecoveryState& state = entry->second;
            // Waits of 1, 2, 4, 8 and 16 seconds, then 30 each time. A success sets the count back
            // to zero.
            const double delay = std::min(std::pow(2.0, state.failures++), 30.0);
            logInfo(QStringLiteral("[HID++] receiver online recovery failed deviceID=") + deviceID +
                    QStringLiteral(" retry in ") + QString::number(delay) + QLatin1Char('s'));
            std::weak_ptr<bool> alive = alive_;
            // The callback must name its own timer, but the id exists only once schedule() has
            // returned. The shared value is filled in afterwards and read when the timer fires.
            auto timer = std::make_shared<std::uint64_t>(0);
            *timer = env_.scheduler->schedule(delay, [this, alive, deviceID, token, epoch, timer] {
                if (auto still = alive.lock(); still && *still)
                    retryOnlineRecovery(deviceID, token, epoch, *timer);
            });
            // The active epoch stays set during the wait; together with a nonzero timer it means
            // waiting and not running, which is what receiverOnlineEvent() tests.
            state.retryTimer = *timer;
            return;
        }
        // The session went: the monitor armed on the next one recovers the mouse.
        recoveries_.erase(entry);
        logInfo(QStringLiteral("[HID++] receiver online recovery gave up deviceID=") + deviceID);
        return;
    }
    entry->second.failures = 0;
    logInfo(QStringLiteral("[HID++] receiver online recovery done deviceID=") + deviceID +
            QStringLiteral(" epoch=") + QString::number(epoch));
    // The queued epoch becomes the active one before the divert readers are refreshed, so a notice
    // arriving from here on queues behind it instead of starting a second run.
    const auto pending = entry->second.pendingEpoch;
    entry->second.activeEpoch = pending;
    entry->second.pendingEpoch.reset();
    recoveryRuns_.erase(deviceID);
    refreshDivertReaders();
    if (pending) startOnlineRecovery(deviceID, token, *pending);
}

// Both the timer and the epoch must match, so a callback that was already on its way when its
// timer was cancelled or replaced does nothing.
void LogitechDeviceRuntime::retryOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token,
                                                std::uint64_t epoch, std::uint64_t timer) {
    auto entry = recoveries_.find(deviceID);
    if (entry == recoveries_.end() || entry->second.retryTimer != timer || entry->second.activeEpoch != epoch)
        return;
    // Cleared before the start: a nonzero timer would make the next notice treat the running
    // recovery as a waiting one and start another beside it.
    entry->second.retryTimer = 0;
    startOnlineRecovery(deviceID, token, epoch);
}

// Timers are cancelled while their ids are still at hand. Clearing the run numbers makes answers
// still under way fail their comparison in startOnlineRecovery(), so they are dropped.
void LogitechDeviceRuntime::cancelAllOnlineRecoveries() {
    for (const auto& [deviceID, state] : recoveries_)
        if (state.retryTimer) env_.scheduler->cancel(state.retryTimer);
    recoveries_.clear();
    recoveryRuns_.clear();
}

// --- Divert readers ---

void LogitechDeviceRuntime::forgetReceiverState(const MouseDevice& device) {
    // The monitor is unregistered first, because its endpoint is known only from the entry erased
    // below. A setup still running has no generation yet; its answer finds no entry and is
    // unregistered by onlineMonitorSetupFinished().
    auto entry = readiness_.find(device.id);
    if (entry != readiness_.end() && entry->second.endpoint && entry->second.onlineMonitorGeneration)
        env_.service->unregisterReceiverOnlineMonitor(*entry->second.endpoint);
    readiness_.erase(device.id);
    heldReleases_.erase(device.id);
    releases_.forgetDevice(device.id);
    appliedDPIByDeviceID_.erase(device.id);
    dpi_->forget(device.id);
    if (auto watch = activityWatchByDeviceID_.find(device.id); watch != activityWatchByDeviceID_.end()) {
        // The host is told before the record goes, since the registry id it needs is stored there.
        host_.endActivityWatch(watch->second);
        activityWatchByDeviceID_.erase(watch);
    }
    stopDivertReader(device.id);
}

} // namespace velmora

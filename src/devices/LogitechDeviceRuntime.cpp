#include "devices/LogitechDeviceRuntime.h"

#include "core/AppLog.h"
#include "core/Clock.h"
#include "core/MainThread.h"
#include "core/Scheduler.h"
#include "devices/AppliedDPIStore.h"
#include "devices/CapabilityRegistry.h"
#include "devices/HexText.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseTransportType.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/BLEHIDPPDevices.h"
#include "hidpp/LogitechHIDPPService.h"

#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr int runtimeDormantIdentityAttempts = 20;
constexpr double runtimeBatteryInterval = 60.0;
constexpr double runtimeHIDPP1RetryDelay = 3.0;
constexpr std::uint16_t runtimeModeSwitchCID = 0x00C4;

bool runtimeIsReceiverDevice(const MouseDevice& device) {
    return device.vendorID == kLogitechVendorID && device.transportTypeRaw == QStringLiteral("usbReceiver");
}

std::optional<std::uint16_t> runtimeSlotCID(const MouseDevice& device, const QString& slot) {
    if (!device.profile) return std::nullopt;
    for (const auto& button : device.profile->buttons) {
        if (button.slot != slot || !button.configurable) continue;
        if (slot == QStringLiteral("SM")) return runtimeModeSwitchCID;
        if (!button.cid || *button.cid < 0 || *button.cid > 0xFFFF) return std::nullopt;
        return static_cast<std::uint16_t>(*button.cid);
    }
    return std::nullopt;
}

void runtimeApplyDPI(MouseDevice& device, const LogitechDPIInfo& info) {
    device.currentDPI = info.current;
    device.defaultDPI = info.defaultDPI;
    device.dpiRange = MouseDevice::DPIRange{info.low, info.high};
    device.dpiStep = info.step;
    if (info.discrete) {
        device.dpiDiscrete = std::vector<std::int64_t>(info.discrete->begin(), info.discrete->end());
    } else {
        device.dpiDiscrete.reset();
    }
}
} // namespace

LogitechDeviceRuntime::LogitechDeviceRuntime(Environment environment, LogitechDeviceRuntimeHost& host)
    : env_(std::move(environment)), host_(host),
      releases_([this](const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                       const std::set<std::uint16_t>& cids) { releaseControls(deviceID, endpoint, cids); }) {
    Q_ASSERT(env_.service && env_.manager && env_.clock && env_.scheduler);
    if (!env_.runInBackground) {
        env_.runInBackground = [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        };
    }
    // Both arrive on HID++ threads; the runtime's state lives on the main thread.
    std::weak_ptr<bool> alive = alive_;
    env_.service->setReceiverOnlineEventHandler([this, alive](const ReceiverOnlineEvent& event) {
        postToMain([this, alive, event] {
            if (auto still = alive.lock(); still && *still) receiverOnlineEvent(event);
        });
    });
    env_.service->setReceiverOnlineMonitorInvalidationHandler(
        [this, alive](const QString& path, std::uint64_t generation) {
            postToMain([this, alive, path, generation] {
                if (auto still = alive.lock(); still && *still) onlineMonitorInvalidated(path, generation);
            });
        });
    probeHardware_ = std::make_shared<LiveLogitechDeviceProbeHardware>(*env_.service);
    probeService_ = std::make_shared<LogitechDeviceProbeService>(
        probeHardware_, &LogitechDeviceProbeService::cancellableSleep);
    dpi_ = std::make_unique<DPIReconciler>(dpiDependencies(), *env_.scheduler);
    maintenance_ = std::make_unique<DeviceMaintenanceScheduler>(
        *env_.clock, *env_.scheduler,
        [this](const std::vector<DeviceMaintenanceJob>& due) { runDueMaintenanceJobs(due); });
}

DPIReconciler::Dependencies LogitechDeviceRuntime::dpiDependencies() {
    DPIReconciler::Dependencies deps;
    deps.writeTarget = [this](const QString& deviceID) -> std::optional<DPIWriteTarget> {
        if (auto ble = bleWriteTarget(deviceID)) return ble;
        const auto token = tokenFor(deviceID);
        if (!token) return std::nullopt;
        return DPIWriteTarget{DPIWriteTargetUSB{token->endpoint}};
    };
    deps.write = [this](const QString& deviceID, const DPIWriteTarget& target, int dpi,
                        std::function<void(std::optional<int>)> done) {
        if (const auto* ble = std::get_if<DPIWriteTargetBLE>(&target)) {
            writeBLEDPI(deviceID, *ble, dpi, std::move(done));
            return;
        }
        // The write goes to the slot's current session; a target that no longer is it writes nothing.
        const auto* usb = std::get_if<DPIWriteTargetUSB>(&target);
        const auto token = tokenFor(deviceID);
        if (!usb || !token || !(token->endpoint == usb->endpoint)) {
            done(std::nullopt);
            return;
        }
        LogitechHIDPPService* service = env_.service;
        inBackground<std::optional<int>>(
            [service, token = *token, dpi] { return QCoro::waitFor(service->writeDPI(token, dpi)); },
            [this, deviceID, token = *token, done = std::move(done)](std::optional<int> applied) {
                done(tokenFor(deviceID) == token ? applied : std::nullopt);
            });
    };
    deps.didApply = [this](const QString& deviceID, int dpi) {
        // Kept for the online recovery's re-apply: the device may not reach the request.
        appliedDPIByDeviceID_[deviceID] = dpi;
        updateDevice(deviceID, [&](MouseDevice& record) { record.currentDPI = dpi; });
    };
    deps.logicalDeviceID = [this](const QString& deviceID) -> std::optional<QString> {
        const auto found = device(deviceID);
        if (!found) return std::nullopt;
        return found->logicalDeviceID;
    };
    deps.persistUserDPI = [this](const QString& logicalID, int dpi) { host_.persistUserDPI(logicalID, dpi); };
    deps.persistAppliedDPI = [this](const QString& logicalID, int requested, int applied) {
        if (env_.appliedDPIs) env_.appliedDPIs->set(logicalID, requested, applied);
    };
    return deps;
}

LogitechDeviceRuntime::~LogitechDeviceRuntime() {
    *alive_ = false;
    env_.service->setReceiverOnlineEventHandler({});
    env_.service->setReceiverOnlineMonitorInvalidationHandler({});
    maintenance_.reset();
    for (auto& [id, reader] : divertReaders_) {
        if (reader.timer) env_.scheduler->cancel(reader.timer);
    }
}

template <typename T>
void LogitechDeviceRuntime::inBackground(std::function<T()> work, std::function<void(T)> deliver) {
    std::weak_ptr<bool> alive = alive_;
    env_.runInBackground([alive, work = std::move(work), deliver = std::move(deliver)] {
        T value = work();
        postToMain([alive, value = std::move(value), deliver] {
            const auto still = alive.lock();
            if (still && *still) deliver(value);
        });
    });
}

std::optional<MouseDevice> LogitechDeviceRuntime::device(const QString& deviceID) const {
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (candidate.id == deviceID) return candidate;
    }
    return std::nullopt;
}

void LogitechDeviceRuntime::updateDevice(const QString& deviceID,
                                         const std::function<void(MouseDevice&)>& change) {
    env_.manager->updateConnectedDevice(deviceID, change);
    refreshCapabilities(deviceID);
}

void LogitechDeviceRuntime::refreshCapabilities(const QString& deviceID) {
    if (!env_.capabilities) return;
    const auto found = device(deviceID);
    if (!found) return;
    const auto entry = readiness_.find(deviceID);
    env_.capabilities->update(*found, entry != readiness_.end() && entry->second.receiverIndex.has_value());
}

std::optional<HIDPPUSBSessionToken> LogitechDeviceRuntime::tokenFor(const QString& deviceID) const {
    auto entry = readiness_.find(deviceID);
    if (entry == readiness_.end() || !entry->second.endpoint || !entry->second.onlineMonitorGeneration)
        return std::nullopt;
    return HIDPPUSBSessionToken{*entry->second.endpoint, *entry->second.onlineMonitorGeneration};
}

// --- Readiness and the maintenance schedule ---

void LogitechDeviceRuntime::seedReceiverReadiness(const QString& deviceID) {
    if (!readiness_.count(deviceID)) {
        ReceiverReadinessState state;
        state.nextIdentityRetryAt = env_.clock->uptime();
        readiness_[deviceID] = state;
    }
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::resetReceiverReadiness(const QString& deviceID) {
    auto entry = readiness_.find(deviceID);
    if (entry == readiness_.end()) return;
    entry->second.reset(env_.clock->uptime());
}

void LogitechDeviceRuntime::refreshReceiverReadiness() {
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
        const bool exhausted =
            state.identityAttempts >= runtimeDormantIdentityAttempts && !state.receiverIndex;
        if (exhausted && !probing) {
            if (auto registry = registryIDs.find(candidate.id); registry != registryIDs.end())
                watches[candidate.id] = registry->second;
        }
        if (!probing && !state.endpoint && !exhausted)
            next[DeviceMaintenanceJob::identity(candidate.id)] = state.nextIdentityRetryAt;
        if (state.endpoint && !state.onlineMonitorGeneration && !state.onlineMonitorSetupInFlight &&
            state.nextOnlineMonitorRetryAt)
            next[DeviceMaintenanceJob::onlineMonitor(candidate.id)] = *state.nextOnlineMonitorRetryAt;
    }
    armDormantIdentityWatch(watches);
    if (anyReceiver) {
        // A battery job that just ran has left the map: it comes back 60 s later.
        const auto battery = maintenance_->deadline(DeviceMaintenanceJob::receiverBattery());
        next[DeviceMaintenanceJob::receiverBattery()] = battery ? *battery : now + runtimeBatteryInterval;
    }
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
        activityWatchByDeviceID_[deviceID] = registryID;
        std::weak_ptr<bool> alive = alive_;
        host_.watchActivity(registryID, [this, alive, deviceID, registryID] {
            postToMain([this, alive, deviceID, registryID] {
                if (auto still = alive.lock(); still && *still) receiverActivity(deviceID, registryID);
            });
        });
        logInfo(QStringLiteral("[HID++] receiver identity dormant; waiting for input deviceID=") + deviceID);
    }
}

void LogitechDeviceRuntime::receiverActivity(const QString& deviceID, std::uint64_t registryID) {
    auto watch = activityWatchByDeviceID_.find(deviceID);
    if (watch == activityWatchByDeviceID_.end() || watch->second != registryID) return;
    activityWatchByDeviceID_.erase(watch);
    auto entry = readiness_.find(deviceID);
    if (entry != readiness_.end() && entry->second.identityAttempts >= runtimeDormantIdentityAttempts &&
        !entry->second.receiverIndex) {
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
    const std::uint64_t registryID = request.transportRegistryID;
    const QString deviceID = target.id;
    using Answer = std::optional<LogitechReceiverIdentity>;
    probes_.start<Answer>(
        deviceID, ProbeKind::identity,
        [probeService = probeService_,
         request](const CancellationToken& cancellation) -> std::optional<Answer> {
            if (cancellation.isCancelled()) return std::nullopt;
            return probeService->resolveIdentity(request);
        },
        [this, deviceID, registryID](Answer identity) {
            handleReceiverIdentityResult(deviceID, registryID, identity);
        });
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::handleReceiverIdentityResult(
    const QString& deviceID, std::uint64_t registryID,
    const std::optional<LogitechReceiverIdentity>& identity) {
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
        if (entry != readiness_.end() && entry->second.profileResolvedByHIDPP1) {
            entry->second.nextIdentityRetryAt = now + runtimeHIDPP1RetryDelay;
        } else {
            const int attempts = entry != readiness_.end() ? entry->second.identityAttempts : 1;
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
    if (identity->modelHint && env_.database) {
        if (auto candidate = env_.database->matchProfile(found->vendorID, *identity->modelHint)) {
            logInfo(QStringLiteral("[HID++] receiver mapped by model hint to ") + candidate->brand +
                    QLatin1Char(' ') + candidate->model);
            profile = std::move(candidate);
            source = QStringLiteral("hidpp");
            mapped = true;
        }
    }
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
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::bindEndpoint(const MouseDevice& target, const LogitechUSBEndpoint& endpoint) {
    ReceiverReadinessState& state = readiness_[target.id];
    if (state.endpoint && !(*state.endpoint == endpoint)) {
        tearDownDeviceRuntime(target.id);
        env_.service->unregisterReceiverOnlineMonitor(*state.endpoint);
        state.onlineMonitorGeneration.reset();
        state.nextOnlineMonitorRetryAt.reset();
        state.onlineMonitorFailureCount = 0;
        state.onlineMonitorSetupInFlight = false;
    }
    state.receiverIndex = endpoint.receiverIndex;
    state.endpoint = endpoint;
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
    if (entry == readiness_.end() || entry->second.endpoint != endpoint ||
        entry->second.onlineMonitorGeneration || entry->second.onlineMonitorSetupInFlight)
        return;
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
        refreshReceiverReadiness();
        refreshDivertReaders();
        dpi_->kick(QStringLiteral("receiverIndex_bound:") + deviceID);
        readDeviceState(deviceID);
        return;
    }
    static constexpr double retries[] = {0.25, 1.0, 3.0};
    const int failures = state.onlineMonitorFailureCount++;
    if (failures < 3) {
        state.nextOnlineMonitorRetryAt = env_.clock->uptime() + retries[failures];
    } else {
        state.nextOnlineMonitorRetryAt.reset();
    }
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::onlineMonitorInvalidated(const QString& path, std::uint64_t generation) {
    if (env_.manager->hidRuntimeSuspended()) return;
    bool changed = false;
    const double now = env_.clock->uptime();
    for (auto& [deviceID, state] : readiness_) {
        if (!state.endpoint || state.endpoint->path != path || state.onlineMonitorGeneration != generation)
            continue;
        state.onlineMonitorGeneration.reset();
        tearDownDeviceRuntime(deviceID);
        state.onlineMonitorFailureCount = 1;
        state.nextOnlineMonitorRetryAt = now + 0.25;
        changed = true;
    }
    if (changed) refreshReceiverReadiness();
}

// --- Battery, DPI and wheel ---

void LogitechDeviceRuntime::refreshReceiverBatteries() {
    std::set<QString> taken;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!runtimeIsReceiverDevice(candidate) || taken.count(candidate.logicalDeviceID)) continue;
        const auto token = tokenFor(candidate.id);
        if (!token || !buttonNumber(QStringLiteral("SM"), candidate)) continue;
        taken.insert(candidate.logicalDeviceID);
        if (probes_.isActive(candidate.id, ProbeKind::battery)) continue;
        LogitechHIDPPService* service = env_.service;
        const QString deviceID = candidate.id;
        probes_.start<LogitechBatteryStatus>(
            deviceID, ProbeKind::battery,
            [service, token = *token](const CancellationToken&) {
                return QCoro::waitFor(service->readBattery(token));
            },
            [this, deviceID](LogitechBatteryStatus status) {
                updateDevice(deviceID, [&](MouseDevice& record) {
                    if (status.percentage > 0) record.batteryLevel = status.percentage;
                });
                logInfo(QStringLiteral("[HID++] receiver battery deviceID=") + deviceID +
                        QStringLiteral(" level=") + QString::number(status.percentage) +
                        QStringLiteral(" source=") + status.source);
            });
    }
}

void LogitechDeviceRuntime::readDeviceState(const QString& deviceID) {
    const auto token = tokenFor(deviceID);
    if (!token) return;
    refreshReceiverBatteries();
    DeviceProbeTarget target;
    if (const auto found = device(deviceID)) {
        target.vendorID = static_cast<int>(found->vendorID);
        target.productID = static_cast<int>(found->productID);
    }
    target.receiverIndex = token->endpoint.receiverIndex;
    target.endpoint = *token;
    target.attempts = 1; // a receiver slot is asked once; its next bind asks again
    resolveDeviceDPI(deviceID, target, true);
    probeWheelCapability(deviceID, target);
}

void LogitechDeviceRuntime::resolveDeviceDPI(const QString& deviceID, const DeviceProbeTarget& target,
                                             bool resumeStored) {
    const auto found = device(deviceID);
    if (!found) return;
    std::optional<DPICapabilitySnapshot> snapshot;
    if (const auto json = host_.cachedDPICapability(found->logicalDeviceID)) {
        snapshot = DPICapabilitySnapshot::fromJson(*json);
        if (!snapshot) {
            logWarning(QStringLiteral("🎯 [DPI] cached capability unreadable, ignored deviceID=") + deviceID +
                       QStringLiteral(" json=") + json->left(200));
        }
    }
    if (snapshot && !snapshot->supported) {
        logInfo(QStringLiteral("🎯 [DPI] cache hit deviceID=") + deviceID +
                QStringLiteral(" — 不支持可调 DPI，跳过 HID++ 探测"));
        return;
    }
    if (snapshot && snapshot->isUsable()) {
        applyCachedDPI(deviceID, *snapshot, target, resumeStored);
        return;
    }
    logInfo(QStringLiteral("🎯 [DPI] resolveDeviceDPI cache miss deviceID=") + deviceID +
            QStringLiteral(" pid=0x") + hex4(target.productID) + QStringLiteral(" slot=") +
            QString::number(target.receiverIndex) + QStringLiteral(" ble=") +
            (target.bleDeviceKey ? QStringLiteral("true") : QStringLiteral("false")));
    probeDPICapability(deviceID, target, resumeStored);
}

void LogitechDeviceRuntime::applyCachedDPI(const QString& deviceID, const DPICapabilitySnapshot& snapshot,
                                           const DeviceProbeTarget& target, bool resumeStored) {
    const auto found = device(deviceID);
    if (!found) return;
    const auto stored = host_.storedUserDPI(found->logicalDeviceID);
    updateDevice(deviceID, [&](MouseDevice& record) {
        record.dpiRange = MouseDevice::DPIRange{*snapshot.rangeLow, *snapshot.rangeHigh};
        record.dpiStep = *snapshot.step;
        if (snapshot.discrete) {
            record.dpiDiscrete =
                std::vector<std::int64_t>(snapshot.discrete->begin(), snapshot.discrete->end());
        } else {
            record.dpiDiscrete.reset();
        }
        record.defaultDPI = *snapshot.defaultDPI;
        record.currentDPI = stored && *stored >= 1 ? std::optional<std::int64_t>(*stored) : std::nullopt;
        if (const auto written = appliedDPI(deviceID)) record.currentDPI = *written;
    });
    const QString range =
        QString::number(*snapshot.rangeLow) + QStringLiteral("...") + QString::number(*snapshot.rangeHigh);
    if (stored && *stored >= 1) {
        logInfo(QStringLiteral("🎯 [DPI] cache apply deviceID=") + deviceID + QStringLiteral(" range=") +
                range + QStringLiteral(" userDPI=") + QString::number(*stored) +
                QStringLiteral(" — Reconciler 兜底收敛 hw"));
        if (resumeStored) resumeStoredDPI(deviceID);
        return;
    }
    logInfo(QStringLiteral("🎯 [DPI] cache apply deviceID=") + deviceID + QStringLiteral(" range=") + range +
            QStringLiteral(" — 无 intent，异步读 hw current"));
    probeDPICapability(deviceID, target, resumeStored, true);
}

void LogitechDeviceRuntime::probeDPICapability(const QString& deviceID, const DeviceProbeTarget& target,
                                               bool resumeStored, bool capabilityKnown) {
    if (probes_.isActive(deviceID, ProbeKind::dpiCapability)) return;
    probes_.start<DPICapabilityReadResult>(
        deviceID, ProbeKind::dpiCapability,
        [probeService = probeService_, target](const CancellationToken& cancellation) {
            return probeService->readDPICapability(target, cancellation);
        },
        [this, deviceID, resumeStored, capabilityKnown,
         bleProbe = target.bleDeviceKey.has_value()](DPICapabilityReadResult result) {
            if (std::holds_alternative<DPICapabilityUnsupported>(result)) {
                if (capabilityKnown) return;
                if (const auto found = device(deviceID))
                    host_.cacheDPICapability(found->logicalDeviceID, DPICapabilitySnapshot{}.toJson());
                logInfo(QStringLiteral("🎯 [DPI] 设备不支持可调 DPI,写入缓存 deviceID=") + deviceID);
                return;
            }
            const auto* ok = std::get_if<DPICapabilityOK>(&result);
            if (!ok) {
                if (bleProbe)
                    logWarning(QStringLiteral("🎯 [DPI] BLE capability read failed deviceID=") + deviceID);
                return;
            }
            const LogitechDPIInfo& info = ok->info;
            updateDevice(deviceID, [&](MouseDevice& record) {
                if (capabilityKnown) {
                    record.currentDPI = info.current;
                } else {
                    runtimeApplyDPI(record, info);
                }
                // A write the device confirmed meanwhile is newer than the value read.
                if (const auto written = appliedDPI(deviceID)) record.currentDPI = *written;
            });
            if (!capabilityKnown) {
                if (const auto found = device(deviceID)) {
                    DPICapabilitySnapshot snapshot{true,      info.low,      info.high,
                                                   info.step, info.discrete, info.defaultDPI};
                    host_.cacheDPICapability(found->logicalDeviceID, snapshot.toJson());
                }
            }
            logInfo(QStringLiteral("🎯 [DPI] device DPI current=") + QString::number(info.current) +
                    QStringLiteral(" deviceID=") + deviceID);
            // After the read, so the value read never overwrites the one written.
            if (resumeStored) resumeStoredDPI(deviceID);
        });
}

void LogitechDeviceRuntime::probeWheelCapability(const QString& deviceID, const DeviceProbeTarget& target) {
    probes_.start<WheelCapabilityProbeResult>(
        deviceID, ProbeKind::wheelCapability,
        [probeService = probeService_, target](const CancellationToken& cancellation) {
            return probeService->readWheelCapability(target, cancellation);
        },
        [this, deviceID, bleProbe = target.bleDeviceKey.has_value()](WheelCapabilityProbeResult result) {
            using Kind = WheelCapabilityProbeResult::Kind;
            if (result.kind == Kind::unavailable) {
                if (bleProbe)
                    logWarning(QStringLiteral("🎚️ [Wheel] BLE capability read failed deviceID=") +
                               deviceID);
                return;
            }
            updateDevice(deviceID, [&](MouseDevice& record) {
                record.supportsScrollWheelMode = result.kind != Kind::unsupported;
            });
        });
}

void LogitechDeviceRuntime::writeDPI(const QString& deviceID, int dpi) {
    dpi_->setIntent(deviceID, dpi);
}

// Once the device's DPI is known: a stored user DPI is asked for as the value the device applied for
// it last time (a clamped request is not asked for again).
void LogitechDeviceRuntime::resumeStoredDPI(const QString& deviceID) {
    if (dpi_->intent(deviceID)) return;
    const auto found = device(deviceID);
    if (!found) return;
    const auto stored = host_.storedUserDPI(found->logicalDeviceID);
    if (!stored || *stored < 1) return;
    const int reachable =
        env_.appliedDPIs ? env_.appliedDPIs->reachableDPI(found->logicalDeviceID, *stored) : *stored;
    dpi_->setIntent(deviceID, reachable, *stored);
}

std::optional<int> LogitechDeviceRuntime::appliedDPI(const QString& deviceID) const {
    auto applied = appliedDPIByDeviceID_.find(deviceID);
    if (applied == appliedDPIByDeviceID_.end()) return std::nullopt;
    return applied->second;
}

bool LogitechDeviceRuntime::toggleScrollWheelMode(const QString& deviceOrLogicalID) {
    std::optional<MouseDevice> target;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (candidate.id == deviceOrLogicalID || candidate.logicalDeviceID == deviceOrLogicalID) {
            target = candidate;
            break;
        }
    }
    if (!target) {
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: device not found id=") + deviceOrLogicalID);
        return false;
    }
    if (isBLEMouse(*target)) return toggleBLEWheelMode(*target);
    if (!tokenFor(target->id)) {
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: no endpoint id=") + target->id);
        return false;
    }
    LogitechHIDPPService* service = env_.service;
    const QString deviceID = target->id;
    inBackground<std::optional<LogitechWheelStatus>>(
        [service, token = *tokenFor(deviceID)]() -> std::optional<LogitechWheelStatus> {
            const auto status = QCoro::waitFor(service->readWheel(token));
            if (!status) return std::nullopt;
            LogitechWheelStatus next = *status;
            next.mode = status->mode == 1 ? 2 : 1;
            if (!QCoro::waitFor(service->setWheelMode(token, next.mode, next.autoDisengage, next.third)))
                return std::nullopt;
            return next;
        },
        [deviceID](std::optional<LogitechWheelStatus> applied) {
            if (!applied) {
                logWarning(QStringLiteral("🎚️ [Wheel] toggle failed deviceID=") + deviceID);
                return;
            }
            logInfo(QStringLiteral("🎚️ [Wheel] toggled mode=") + QString::number(applied->mode) +
                    QStringLiteral(" deviceID=") + deviceID);
        });
    return true;
}

// --- Online recovery ---

bool LogitechDeviceRuntime::isUSBTokenCurrent(const QString& deviceID,
                                              const HIDPPUSBSessionToken& token) const {
    if (env_.manager->hidRuntimeSuspended()) return false;
    const auto found = device(deviceID);
    if (!found || !found->isConnected) return false;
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
    if (matches.size() != 1) return;
    const QString deviceID = matches.front();
    RecoveryState& state = recoveries_[deviceID];
    if (state.latestAcceptedEpoch && *state.latestAcceptedEpoch >= event.onlineEpoch) return;
    const bool running = state.activeEpoch.has_value();
    if (running) {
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
    const std::uint64_t run = nextRecoveryRun_++;
    recoveryRuns_[deviceID] = run;
    if (!isUSBTokenCurrent(deviceID, token)) {
        finishOnlineRecovery(deviceID, token, epoch, false);
        return;
    }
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
            return {true, QCoro::waitFor(service->readBattery(token))};
        },
        [this, deviceID, token, epoch, run](Outcome outcome) {
            if (recoveryRuns_[deviceID] != run) return;
            const bool current = outcome.ok && isUSBTokenCurrent(deviceID, token);
            if (current && outcome.battery) {
                updateDevice(deviceID, [&](MouseDevice& record) {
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
    if (entry == recoveries_.end() || entry->second.activeEpoch != epoch) return;
    if (!ok) {
        recoveries_.erase(entry);
        recoveryRuns_.erase(deviceID);
        logInfo(QStringLiteral("[HID++] receiver online recovery gave up deviceID=") + deviceID);
        return;
    }
    logInfo(QStringLiteral("[HID++] receiver online recovery done deviceID=") + deviceID +
            QStringLiteral(" epoch=") + QString::number(epoch));
    const auto pending = entry->second.pendingEpoch;
    entry->second.activeEpoch = pending;
    entry->second.pendingEpoch.reset();
    recoveryRuns_.erase(deviceID);
    refreshDivertReaders();
    if (pending) startOnlineRecovery(deviceID, token, *pending);
}

void LogitechDeviceRuntime::cancelAllOnlineRecoveries() {
    recoveries_.clear();
    recoveryRuns_.clear();
}

// --- Divert readers ---

std::optional<std::int16_t> LogitechDeviceRuntime::buttonNumber(const QString& slot,
                                                                const MouseDevice& device) {
    if (!device.profile) return std::nullopt;
    for (const auto& button : device.profile->buttons) {
        if (button.slot != slot) continue;
        if (!button.id || *button.id < INT16_MIN || *button.id > INT16_MAX) return std::nullopt;
        return static_cast<std::int16_t>(*button.id);
    }
    return std::nullopt;
}

double LogitechDeviceRuntime::divertReaderDelay(const std::optional<DivertedCIDPollResult>& result,
                                                int& warmingPolls, int& failedPolls) {
    if (!result) {
        ++failedPolls;
        warmingPolls = 0;
        return std::min(2.0 * std::max(failedPolls, 1), 15.0);
    }
    switch (result->kind) {
    case DivertedCIDPollResult::Kind::event:
        warmingPolls = 0;
        failedPolls = 0;
        return 0.0;
    case DivertedCIDPollResult::Kind::warmingUp:
        ++warmingPolls;
        failedPolls = 0;
        return warmingPolls > 200 ? 2.0 : 0.05;
    case DivertedCIDPollResult::Kind::idle:
        break;
    }
    warmingPolls = 0;
    failedPolls = 0;
    return 0.05;
}

LogitechDeviceRuntime::ModeRefreshTarget
LogitechDeviceRuntime::divertTarget(const MouseDevice& candidate, const LogitechUSBEndpoint& endpoint) const {
    ModeRefreshTarget target;
    target.vendorID = static_cast<int>(candidate.vendorID);
    target.productID = static_cast<int>(candidate.productID);
    target.receiverIndex = endpoint.receiverIndex;
    target.deviceID = candidate.id;
    target.logicalDeviceID = candidate.logicalDeviceID;
    target.thumbCID = runtimeSlotCID(candidate, QStringLiteral("T"));
    target.smCID = runtimeSlotCID(candidate, QStringLiteral("SM"));
    target.endpoint = endpoint;
    if (!target.thumbCID && !target.smCID) return target;
    const auto bundleID = host_.frontmostBundleID();
    if (!bundleID || bundleID->isEmpty()) return target;
    const std::set<std::int16_t> passthrough = host_.passthroughButtons(candidate.logicalDeviceID, *bundleID);
    if (passthrough.empty()) return target;
    const auto passes = [&](const QString& slot, std::optional<std::uint16_t>& cid) {
        const auto button = buttonNumber(slot, candidate);
        if (!cid || !button || !passthrough.count(*button)) return;
        logInfo(QStringLiteral("[HID++] passthrough ") + slot + QStringLiteral(" cid=") +
                QString::number(*cid) + QStringLiteral(" app=") + *bundleID + QStringLiteral(" device=") +
                candidate.logicalDeviceID);
        cid.reset();
    };
    passes(QStringLiteral("SM"), target.smCID);
    passes(QStringLiteral("T"), target.thumbCID);
    return target;
}

void LogitechDeviceRuntime::refreshDivertReaders() {
    if (env_.manager->hidRuntimeSuspended()) return;
    std::set<QString> kept;
    std::set<QString> served;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!runtimeIsReceiverDevice(candidate)) continue;
        auto entry = readiness_.find(candidate.id);
        if (entry == readiness_.end() || !entry->second.endpoint) continue;
        const ModeRefreshTarget target = divertTarget(candidate, *entry->second.endpoint);
        if (!target.thumbCID && !target.smCID) {
            // Nothing to read: what the reader diverted, or else what an earlier run may have left
            // diverted, goes back to the mouse, once.
            if (const auto running = divertReaders_.find(candidate.id); running != divertReaders_.end())
                releases_.releaseReaderDiversions(running->second.target);
            else
                releases_.clearStaleReceiverModeDiversion(candidate, entry->second.endpoint);
            continue;
        }
        releases_.readerTargeted(candidate.id);
        if (!served.insert(candidate.logicalDeviceID).second) continue;
        kept.insert(candidate.id);
        auto running = divertReaders_.find(candidate.id);
        if (running != divertReaders_.end() && running->second.target == target) continue;
        if (running != divertReaders_.end()) {
            releases_.releaseDroppedDiversions(running->second.target, target);
            stopDivertReader(candidate.id);
        }
        startDivertReader(target);
    }
    refreshBLEDivertReaders(kept, served);
    std::vector<QString> stale;
    for (const auto& [deviceID, reader] : divertReaders_) {
        if (!kept.count(deviceID)) stale.push_back(deviceID);
    }
    for (const QString& deviceID : stale)
        stopDivertReader(deviceID);
}

void LogitechDeviceRuntime::releaseControls(const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                                            const std::set<std::uint16_t>& cids) {
    if (pollsInFlight_[deviceID] > 0) {
        heldReleases_[deviceID].emplace_back(endpoint, cids);
        return;
    }
    env_.service->releaseDivertedControls(endpoint, cids);
}

void LogitechDeviceRuntime::divertPollReturned(const QString& deviceID) {
    auto count = pollsInFlight_.find(deviceID);
    if (count == pollsInFlight_.end() || --count->second > 0) return;
    pollsInFlight_.erase(count);
    restoreHeldBLEControls(deviceID);
    auto held = heldReleases_.find(deviceID);
    if (held == heldReleases_.end()) return;
    const auto releases = std::move(held->second);
    heldReleases_.erase(held);
    for (const auto& [endpoint, cids] : releases)
        env_.service->releaseDivertedControls(endpoint, cids);
}

std::optional<LogitechDeviceRuntime::ModeRefreshTarget>
LogitechDeviceRuntime::divertReaderTarget(const QString& deviceID) const {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end()) return std::nullopt;
    return reader->second.target;
}

void LogitechDeviceRuntime::startDivertReader(const ModeRefreshTarget& target) {
    if (!target.thumbCID && !target.smCID) return;
    DivertReader reader;
    reader.target = target;
    reader.generation = QUuid::createUuid();
    divertReaders_[target.deviceID] = reader;
    logInfo(QStringLiteral("[HID++] divert reader started for ") + target.deviceID);
    pollDivertReader(target.deviceID, reader.generation);
}

void LogitechDeviceRuntime::pollDivertReader(const QString& deviceID, const QUuid& generation) {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end() || reader->second.generation != generation) return;
    reader->second.timer = 0;
    const ModeRefreshTarget target = reader->second.target;
    std::set<std::uint16_t> cids;
    if (target.smCID) cids.insert(*target.smCID);
    if (target.thumbCID) cids.insert(*target.thumbCID);
    LogitechHIDPPService* service = env_.service;
    ++pollsInFlight_[deviceID];
    inBackground<std::optional<DivertedCIDPollResult>>(
        [service, ble = bleDevices_, work = target.endpoint ? nullptr : bleWorkStarted(), target,
         cids]() -> std::optional<DivertedCIDPollResult> {
            // A Bluetooth LE mouse's reader has no receiver endpoint: it polls the mouse's own link.
            if (!target.endpoint) return ble ? ble->pollDivertedCIDs(target.deviceID, cids) : std::nullopt;
            return service->pollDivertedCIDs(*target.endpoint, cids);
        },
        [this, target, generation](std::optional<DivertedCIDPollResult> result) {
            divertPollReturned(target.deviceID);
            auto current = divertReaders_.find(target.deviceID);
            if (current == divertReaders_.end() || current->second.generation != generation) return;
            divertPollResult(result, target, generation);
            current = divertReaders_.find(target.deviceID);
            if (current == divertReaders_.end() || current->second.generation != generation) return;
            const double delay =
                divertReaderDelay(result, current->second.warmingPolls, current->second.failedPolls);
            std::weak_ptr<bool> alive = alive_;
            const QString readerID = target.deviceID;
            current->second.timer = env_.scheduler->schedule(delay, [this, alive, readerID, generation] {
                if (auto still = alive.lock(); still && *still) pollDivertReader(readerID, generation);
            });
        });
}

void LogitechDeviceRuntime::divertPollResult(const std::optional<DivertedCIDPollResult>& result,
                                             const ModeRefreshTarget& target, const QUuid& generation) {
    auto reader = divertReaders_.find(target.deviceID);
    if (reader == divertReaders_.end() || reader->second.generation != generation ||
        !(reader->second.target == target))
        return;
    if (!result || result->kind != DivertedCIDPollResult::Kind::event) return;
    if (pressedControlsListener_ && !result->pressedCIDs.empty()) {
        const auto listener = pressedControlsListener_; // it may remove itself
        listener(target.logicalDeviceID, result->pressedCIDs);
    }
    if (target.smCID) modeSwitchButtonChanged(target.deviceID, result->pressedCIDs.count(*target.smCID) > 0);
    if (target.thumbCID) {
        const bool isDown = result->pressedCIDs.count(*target.thumbCID) > 0;
        const auto found = device(target.deviceID);
        bool& previous = thumbPressedByDeviceID_[target.deviceID];
        if (found && previous != isDown) {
            previous = isDown;
            host_.thumbButtonChanged(*found, isDown);
        }
    }
}

void LogitechDeviceRuntime::modeSwitchButtonChanged(const QString& deviceID, bool isDown) {
    const auto found = device(deviceID);
    if (!found) {
        logInfo(QStringLiteral("[HID++][DBG] mode switch apply skip: device not found id=") + deviceID);
        return;
    }
    bool& previous = modePressedByDeviceID_[deviceID];
    if (previous == isDown) return;
    previous = isDown;
    const QString model = found->profile ? found->profile->model : found->deviceName;
    const auto button = buttonNumber(QStringLiteral("SM"), *found);
    if (!button) {
        logInfo(QStringLiteral("[HID++][DBG] mode switch emit skip: no SM button for ") + model);
        return;
    }
    const bool bound = host_.hasHandler(*button, found->logicalDeviceID);
    host_.publishVirtualButton(found->logicalDeviceID, *button, isDown);
    // Diverted, the button no longer switches the wheel itself: without a gesture of its own it does.
    if (isDown && !bound) toggleScrollWheelMode(found->logicalDeviceID);
    logInfo(QStringLiteral("🎚️ [HID++] mode switch ") +
            (isDown ? QStringLiteral("down") : QStringLiteral("up")) + QStringLiteral(" for ") + model +
            QStringLiteral(" bound=") + (bound ? QStringLiteral("true") : QStringLiteral("false")) +
            QStringLiteral(" capture=false"));
}

void LogitechDeviceRuntime::stopDivertReader(const QString& deviceID) {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end()) return;
    if (reader->second.timer) env_.scheduler->cancel(reader->second.timer);
    const QString logicalID = reader->second.target.logicalDeviceID;
    divertReaders_.erase(reader);
    modePressedByDeviceID_.erase(deviceID);
    thumbPressedByDeviceID_.erase(deviceID);
    host_.releaseVirtualButtons(logicalID);
    logInfo(QStringLiteral("[HID++] divert reader stopped for ") + deviceID);
}

void LogitechDeviceRuntime::stopAllDivertReaders() {
    std::set<QString> logicalIDs;
    for (auto& [deviceID, reader] : divertReaders_) {
        if (reader.timer) env_.scheduler->cancel(reader.timer);
        logicalIDs.insert(reader.target.logicalDeviceID);
    }
    divertReaders_.clear();
    modePressedByDeviceID_.clear();
    thumbPressedByDeviceID_.clear();
    for (const QString& logicalID : logicalIDs)
        host_.releaseVirtualButtons(logicalID);
}

// --- Lifecycle ---

void LogitechDeviceRuntime::tearDownDeviceRuntime(const QString& deviceID) {
    recoveries_.erase(deviceID);
    recoveryRuns_.erase(deviceID);
    dpi_->supersedeIntent(deviceID);
}

void LogitechDeviceRuntime::cancelDeviceWork(const QString& deviceID) {
    tearDownDeviceRuntime(deviceID);
    probes_.cancel(deviceID);
    stopDivertReader(deviceID);
}

void LogitechDeviceRuntime::forgetReceiverState(const MouseDevice& device) {
    auto entry = readiness_.find(device.id);
    if (entry != readiness_.end() && entry->second.endpoint && entry->second.onlineMonitorGeneration)
        env_.service->unregisterReceiverOnlineMonitor(*entry->second.endpoint);
    readiness_.erase(device.id);
    heldReleases_.erase(device.id);
    releases_.forgetDevice(device.id);
    appliedDPIByDeviceID_.erase(device.id);
    dpi_->forget(device.id);
    if (auto watch = activityWatchByDeviceID_.find(device.id); watch != activityWatchByDeviceID_.end()) {
        host_.endActivityWatch(watch->second);
        activityWatchByDeviceID_.erase(watch);
    }
    stopDivertReader(device.id);
}

void LogitechDeviceRuntime::suspendDeviceWork() {
    cancelAllOnlineRecoveries();
    probes_.cancelAll();
    stopAllDivertReaders();
    refreshReceiverReadiness();
}

void LogitechDeviceRuntime::invalidateUSBSessionsOnDeviceChange() {
    env_.service->invalidateUSBSessionsOnDeviceChange();
}

void LogitechDeviceRuntime::updateCapabilities(const MouseDevice& device) {
    refreshCapabilities(device.id);
}

void LogitechDeviceRuntime::resumeDPI(const QString& reason) {
    dpi_->kick(reason);
}

void LogitechDeviceRuntime::wakeRecovery() {
    cancelAllOnlineRecoveries();
    probes_.cancelAll();
    armDormantIdentityWatch({});
    const double now = env_.clock->uptime();
    for (auto& [deviceID, state] : readiness_) {
        tearDownDeviceRuntime(deviceID);
        ReceiverWakeRecoveryDecision::decide(state, now).apply(state);
    }
    stopAllDivertReaders();
    // The mouse may have reset its controls while asleep.
    releases_.forgetAttempts();
}

} // namespace velmora

// The Bluetooth LE steps (LogitechDeviceRuntimeBLE.cpp) run their HID++ work through the same helper.
namespace velmora {
template void LogitechDeviceRuntime::inBackground<bool>(std::function<bool()>, std::function<void(bool)>);
template void
    LogitechDeviceRuntime::inBackground<std::optional<int>>(std::function<std::optional<int>()>,
                                                            std::function<void(std::optional<int>)>);
} // namespace velmora

/*
 * Drives DPI, battery and wheel work for Logitech mice from the main thread: a device id is turned
 * into a slot session (or a Bluetooth LE link), the blocking HID++ step runs on another thread,
 * and its result comes back to be written into the manager's record. DPI flows from
 * readDeviceState through the cache or a probe into the record, and then resumeStoredDPI hands the
 * user's stored value to the reconciler, which writes through the callbacks built in
 * dpiDependencies. Wheel toggles go through a queue per device, where finishing one starts the
 * next. The readiness map is the shared base, because without an endpoint and a monitor generation
 * in it a receiver mouse has no session and nothing is sent to it. updateDevice is the common way
 * into the record, so that the capability snapshot follows each change made here.
 */
#include "devices/LogitechDeviceRuntime.h"

#include "devices/LogitechDeviceRuntimeParts.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "core_kit/Scheduler.h"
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

// Wires the parts in dependency order: the probe service shares the hardware object made just
// before it, and the reconciler gets callbacks that capture this object. The callbacks look up
// devices and sessions when they are called, so building them before any mouse is known is fine.
LogitechDeviceRuntime::LogitechDeviceRuntime(Environment environment, LogitechDeviceRuntimeHost& host)
    : env_(std::move(environment)), host_(host),
      releases_([this](const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                       const std::set<std::uint16_t>& cids) { releaseControls(deviceID, endpoint, cids); }) {
    // These four are dereferenced without further checks; the capability registry and the applied
    // DPI store may be null and are tested at each use here.
    Q_ASSERT(env_.service && env_.manager && env_.clock && env_.scheduler);
    if (!env_.runInBackground) {
        // Work handed to this function blocks its thread while it waits for the mouse, which is
        // why a replacement for it must not run the work on the main thread.
        env_.runInBackground = [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        };
    }
    // Both arrive on HID++ threads; the runtime's state lives on the main thread.
    std::weak_ptr<bool> alive = alive_;
    // The handler only copies the event and posts it. The flag is looked at inside the posted
    // call, on the main thread, since the runtime can be destroyed between the posting and the
    // running.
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

// Builds the callbacks through which the reconciler reaches the mice, the records and the stores.
// Devices are named by id and resolved anew on each call, so a reconnect between two writes is
// picked up.
DPIReconciler::Dependencies LogitechDeviceRuntime::dpiDependencies() {
    DPIReconciler::Dependencies deps;
    deps.writeTarget = [this](const QString& deviceID) -> std::optional<DPIWriteTarget> {
        // Bluetooth LE is tried first; a mouse with neither such a target nor a receiver session
        // yields no target at all.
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
        // The session is looked up again because the target was chosen earlier. Only the endpoints
        // are compared here: a new monitor generation on the same endpoint still lets the write go
        // out, with the new token.
        const auto token = tokenFor(deviceID);
        if (!usb || !token || !(token->endpoint == usb->endpoint)) {
            done(std::nullopt);
            return;
        }
        LogitechHIDPPService* service = env_.service;
        // The work captures the service pointer, a copy of the token and the DPI, and touches no
        // runtime state, because it runs off the main thread and waitFor blocks there until the
        // write is answered.
        inBackground<std::optional<int>>(
            [service, token = *token, dpi] { return QCoro::waitFor(service->writeDPI(token, dpi)); },
            [this, deviceID, token = *token, done = std::move(done)](std::optional<int> applied) {
                // Here the whole token is compared, generation included. If the session changed
                // while the write ran, the value reported by the old one is reported as not
                // applied.
                done(tokenFor(deviceID) == token ? applied : std::nullopt);
            });
    };
    deps.didApply = [this](const QString& deviceID, int dpi) {
        // Kept for the online recovery's re-apply: the device may not reach the request.
        appliedDPIByDeviceID_[deviceID] = dpi;
        // The record shows what the device accepted, not what was asked: a request for 4100
        // applied as 4000 is recorded as 4000.
        updateDevice(deviceID, [&](MouseDevice& record) { record.currentDPI = dpi; });
    };
    deps.logicalDeviceID = [this](const QString& deviceID) -> std::optional<QString> {
        const auto found = device(deviceID);
        if (!found) return std::nullopt;
        return found->logicalDeviceID;
    };
    deps.persistUserDPI = [this](const QString& logicalID, int dpi) { host_.persistUserDPI(logicalID, dpi); };
    // Stores the pair of requested and applied value under the logical id; resumeStoredDPI later
    // uses it to ask directly for a value the device is known to reach.
    deps.persistAppliedDPI = [this](const QString& logicalID, int requested, int applied) {
        if (env_.appliedDPIs) env_.appliedDPIs->set(logicalID, requested, applied);
    };
    return deps;
}

// The flag is cleared first, so calls already posted to the main thread find it false and do
// nothing. Then the service's handlers are emptied, since they capture this object, and the
// readers' pending timers are cancelled for the same reason.
LogitechDeviceRuntime::~LogitechDeviceRuntime() {
    *alive_ = false;
    env_.service->setReceiverOnlineEventHandler({});
    env_.service->setReceiverOnlineMonitorInvalidationHandler({});
    maintenance_.reset();
    for (auto& [id, reader] : divertReaders_) {
        // Zero means that the reader has no timer waiting.
        if (reader.timer) env_.scheduler->cancel(reader.timer);
    }
}

// Gives a copy of the manager's record, or nothing when the device is not connected. Changing the
// copy has no effect on the record; changes go through updateDevice.
std::optional<MouseDevice> LogitechDeviceRuntime::device(const QString& deviceID) const {
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (candidate.id == deviceID) return candidate;
    }
    return std::nullopt;
}

void LogitechDeviceRuntime::updateDevice(const QString& deviceID,
                                         const std::function<void(MouseDevice&)>& change) {
    env_.manager->updateConnectedDevice(deviceID, change);
    // Must follow the change, because the refresh reads the record back from the manager.
    refreshCapabilities(deviceID);
}

void LogitechDeviceRuntime::refreshCapabilities(const QString& deviceID) {
    if (!env_.capabilities) return;
    const auto found = device(deviceID);
    if (!found) return;
    const auto entry = readiness_.find(deviceID);
    // The flag passed along says whether the receiver slot of this device is known; a device
    // without a readiness entry counts as not known.
    env_.capabilities->update(*found, entry != readiness_.end() && entry->second.receiverIndex.has_value());
}

// A session needs both the endpoint and the generation of its armed online monitor. An endpoint
// that is bound while its monitor is not yet armed gives no token, so reads and writes wait for
// the monitor.
std::optional<HIDPPUSBSessionToken> LogitechDeviceRuntime::tokenFor(const QString& deviceID) const {
    auto entry = readiness_.find(deviceID);
    if (entry == readiness_.end() || !entry->second.endpoint || !entry->second.onlineMonitorGeneration)
        return std::nullopt;
    return HIDPPUSBSessionToken{*entry->second.endpoint, *entry->second.onlineMonitorGeneration};
}

// --- Readiness and the maintenance schedule ---

void LogitechDeviceRuntime::refreshReceiverBatteries() {
    // Holds the logical ids already served in this pass, so that a mouse listed under two device
    // ids is asked for its battery once.
    std::set<QString> taken;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!runtimeIsReceiverDevice(candidate) || taken.count(candidate.logicalDeviceID)) continue;
        const auto token = tokenFor(candidate.id);
        if (!token || !buttonNumber(QStringLiteral("SM"), candidate)) continue;
        // Marked before the check for a running probe: if the first record of a mouse is already
        // being read, its second record does not start another read.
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
                    // A level of 0 is not taken over, so the last known level stays in the record
                    // instead of dropping to empty.
                    if (status.percentage > 0) record.batteryLevel = status.percentage;
                });
                logInfo(QStringLiteral("[HID++] receiver battery deviceID=") + deviceID +
                        QStringLiteral(" level=") + QString::number(status.percentage) +
                        QStringLiteral(" source=") + status.source);
            });
    }
}

// Reads everything wanted from a mouse whose slot session is up, and does nothing without one. The
// battery pass covers the other receiver mice too, while the DPI and wheel probes are aimed at
// this session only.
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
    // The probe carries this exact session. If the slot is bound anew before the probe runs, the
    // read answers nothing rather than speaking for another session.
    target.endpoint = *token;
    target.attempts = 1; // a receiver slot is asked once; its next bind asks again
    resolveDeviceDPI(deviceID, target, true);
    probeWheelCapability(deviceID, target);
}

// Chooses between three ways: a cached "not supported" ends the matter, a usable cached capability
// is applied, and anything else, including an unreadable or incomplete cache entry, leads to a
// probe of the device.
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
    // Nothing is sent to the mouse in this case, and the answer holds for as long as the cached
    // entry does.
    if (snapshot && !snapshot->supported) {
        logInfo(QStringLiteral("🎯 [DPI] cache hit deviceID=") + deviceID +
                QStringLiteral(" — 不支持可调 DPI，跳过 HID++ 探测"));
        return;
    }
    // This check comes before applyCachedDPI, which dereferences the range, step and default of
    // the snapshot without testing them.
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

// Fills the record from the cache without waiting for the mouse. With a stored user DPI there is
// no read at all, as the reconciler will bring the device to that value; without one the current
// DPI is unknown and is read from the device.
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
            // Clears a list left from an earlier capability, so the record does not mix a stepped
            // range with old discrete values.
            record.dpiDiscrete.reset();
        }
        record.defaultDPI = *snapshot.defaultDPI;
        // A stored value below 1 counts as none. The value confirmed by a write takes precedence
        // on the next line: with 4100 stored and 4000 applied, the record shows 4000.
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
    // The last argument marks the capability as known, so the answer changes the current DPI only
    // and neither the range nor the cache.
    probeDPICapability(deviceID, target, resumeStored, true);
}

void LogitechDeviceRuntime::probeDPICapability(const QString& deviceID, const DeviceProbeTarget& target,
                                               bool resumeStored, bool capabilityKnown) {
    // One DPI probe per device at a time; a second request is dropped together with its own
    // arguments, and the running probe finishes with those it was started with.
    if (probes_.isActive(deviceID, ProbeKind::dpiCapability)) return;
    probes_.start<DPICapabilityReadResult>(
        deviceID, ProbeKind::dpiCapability,
        [probeService = probeService_, target](const CancellationToken& cancellation) {
            return probeService->readDPICapability(target, cancellation);
        },
        [this, deviceID, resumeStored, capabilityKnown,
         bleProbe = target.bleDeviceKey.has_value()](DPICapabilityReadResult result) {
            if (std::holds_alternative<DPICapabilityUnsupported>(result)) {
                // The cache already described a working capability, so a contrary answer to the
                // read of the current value does not replace it.
                if (capabilityKnown) return;
                if (const auto found = device(deviceID))
                    host_.cacheDPICapability(found->logicalDeviceID, DPICapabilitySnapshot{}.toJson());
                logInfo(QStringLiteral("🎯 [DPI] 设备不支持可调 DPI,写入缓存 deviceID=") + deviceID);
                return;
            }
            const auto* ok = std::get_if<DPICapabilityOK>(&result);
            // The device could not be reached, which says nothing about what it supports. Nothing
            // is cached, so the next resolve probes again.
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
                    // Cached under the logical id, so the capability is found again when the same
                    // mouse comes back under another device id. The current DPI is left out, as it
                    // can change at any time.
                    host_.cacheDPICapability(found->logicalDeviceID, snapshot.toJson());
                }
            }
            logInfo(QStringLiteral("🎯 [DPI] device DPI current=") + QString::number(info.current) +
                    QStringLiteral(" deviceID=") + deviceID);
            if (!capabilityKnown) logDPIReport(deviceID, info);
            // After the read, so the value read never overwrites the one written.
            if (resumeStored) resumeStoredDPI(deviceID);
        });
}

// The capability read's report, and the user's stored DPI it is to be brought back to.
void LogitechDeviceRuntime::logDPIReport(const QString& deviceID, const LogitechDPIInfo& info) const {
    const auto found = device(deviceID);
    if (!found) return;
    const QString name = found->profile ? found->profile->model : found->deviceName;
    logInfo(QStringLiteral("🎯 [HID++] DPI applied ") + name + QStringLiteral(" current=") +
            QString::number(info.current) + QStringLiteral(" default=") + QString::number(info.defaultDPI));
    // Only the report is made here; the stored value is asked for by resumeStoredDPI, which the
    // probe's completion calls afterwards if it was told to.
    const auto stored = host_.storedUserDPI(found->logicalDeviceID);
    if (stored && *stored >= 1 && *stored != info.current)
        logInfo(QStringLiteral("🎯 [DPI] reapply 持久化值 ") + name + QStringLiteral(" hw=") +
                QString::number(info.current) + QStringLiteral(" -> ") + QString::number(*stored));
}

void LogitechDeviceRuntime::probeWheelCapability(const QString& deviceID, const DeviceProbeTarget& target) {
    logInfo(QStringLiteral(
                "🎚️ [Wheel] resolveScrollWheelModeSupport triggered deviceID=%1 pid=0x%2 slot=%3 ble=%4")
                .arg(deviceID)
                .arg(QString::number(target.productID, 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(target.bleDeviceKey ? 255 : target.receiverIndex)
                .arg(target.bleDeviceKey ? QStringLiteral("true") : QStringLiteral("false")));
    // The target is captured by value because the probe outlives this call. A cancelled probe
    // gives no result, so the completion below deals with four kinds of answer: unavailable,
    // unsupported, and supported with or without a status.
    probes_.start<WheelCapabilityProbeResult>(
        deviceID, ProbeKind::wheelCapability,
        [probeService = probeService_, target](const CancellationToken& cancellation) {
            return probeService->readWheelCapability(target, cancellation);
        },
        [this, deviceID, bleProbe = target.bleDeviceKey.has_value()](WheelCapabilityProbeResult result) {
            using Kind = WheelCapabilityProbeResult::Kind;
            if (result.kind == Kind::unavailable) {
                // A Bluetooth mouse is asked again at its next connection; a receiver's is settled.
                if (bleProbe)
                    logWarning(QStringLiteral("🎚️ [Wheel] BLE capability read failed deviceID=") +
                               deviceID);
                else
                    updateDevice(deviceID,
                                 [](MouseDevice& record) { record.supportsScrollWheelMode = false; });
                return;
            }
            const auto found = device(deviceID);
            if (!found) return;
            const QString name = found->modelName();
            updateDevice(deviceID, [&](MouseDevice& record) {
                // Support without a readable status still counts as support; the status only
                // decides what the log line says.
                record.supportsScrollWheelMode = result.kind != Kind::unsupported;
            });
            if (result.kind == Kind::unsupported)
                logInfo(QStringLiteral("🎚️ [Wheel] support ") + name +
                        QStringLiteral(" = false (设备不支持,停止探测)"));
            else
                logInfo(QStringLiteral("🎚️ [Wheel] support ") + name +
                        QStringLiteral(" = true seeded=") +
                        (result.status ? QStringLiteral("true") : QStringLiteral("false")));
        });
}

void LogitechDeviceRuntime::writeDPI(const QString& deviceID, int dpi) {
    dpi_->setIntent(deviceID, dpi);
}

// Once the device's DPI is known: a stored user DPI is asked for as the value the device applied for
// it last time (a clamped request is not asked for again).
void LogitechDeviceRuntime::resumeStoredDPI(const QString& deviceID) {
    // An intent already set in this run is newer than the stored value and must not be replaced by
    // it.
    if (dpi_->intent(deviceID)) return;
    const auto found = device(deviceID);
    if (!found) return;
    const auto stored = host_.storedUserDPI(found->logicalDeviceID);
    if (!stored || *stored < 1) return;
    // For example, if 4100 is stored and the device applied 4000 for it last time, 4000 is asked
    // for. Without the store the user's value is asked for as it is.
    const int reachable =
        env_.appliedDPIs ? env_.appliedDPIs->reachableDPI(found->logicalDeviceID, *stored) : *stored;
    // The stored value goes along with the reachable one, so the reconciler still knows which
    // request of the user this write stands for.
    dpi_->setIntent(deviceID, reachable, *stored);
}

std::optional<int> LogitechDeviceRuntime::appliedDPI(const QString& deviceID) const {
    auto applied = appliedDPIByDeviceID_.find(deviceID);
    if (applied == appliedDPIByDeviceID_.end()) return std::nullopt;
    return applied->second;
}

// Accepts a device id or a logical id and takes the first connected match. True means that the
// toggle was queued, not that it was written; when false is returned, the callback is not called.
bool LogitechDeviceRuntime::toggleScrollWheelMode(const QString& deviceOrLogicalID,
                                                  std::function<void(bool)> done) {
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
    if (!hasWheelRoute(*target)) {
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: no endpoint id=") + target->id);
        return false;
    }
    // The queue is keyed by the id of the matched device, so toggles asked for by logical id and
    // by device id wait in the same line.
    auto& queued = wheelToggles_[target->id];
    queued.push_back(std::move(done));
    // The running toggle stays at the front until it is finished, so the queue's length also tells
    // whether one is running. A first click makes the length 1 and starts; a second click during
    // it makes the length 2 and waits for finishWheelToggle.
    if (queued.size() == 1) runNextWheelToggle(target->id); // else it follows the one running
    return true;
}

// A Bluetooth LE mouse needs a live link, a receiver mouse a current session. It is asked both
// when a toggle is queued and when its turn comes, as either can go away in between.
bool LogitechDeviceRuntime::hasWheelRoute(const MouseDevice& device) const {
    return isBLEMouse(device) ? bleDevices_->linkName(device.id).has_value()
                              : tokenFor(device.id).has_value();
}

// Runs the toggle at the front of the queue. Every path ends in finishWheelToggle, including the
// one that sends nothing; a path that skipped it would leave the front entry in place and block
// all later toggles of the device.
void LogitechDeviceRuntime::runNextWheelToggle(const QString& deviceID) {
    const auto found = device(deviceID);
    if (!found || !hasWheelRoute(*found)) { // gone, or its link went, while an earlier toggle ran
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: no endpoint id=") + deviceID);
        // An empty outcome answers the caller with false and moves on, so the toggles waiting
        // behind a vanished device are all answered in turn.
        finishWheelToggle(deviceID, {});
        return;
    }
    if (isBLEMouse(*found)) {
        inBackground<WheelToggleOutcome>(
            [devices = bleDevices_, work = bleWorkStarted(), deviceID] {
                return devices->toggleWheelMode(deviceID);
            },
            [this, deviceID](WheelToggleOutcome outcome) { finishWheelToggle(deviceID, outcome); });
        return;
    }
    inBackground<WheelToggleOutcome>(
        [service = env_.service, token = *tokenFor(deviceID)] {
            WheelToggleOutcome outcome;
            const auto status = QCoro::waitFor(service->readWheel(token));
            // Without a status the current mode is unknown and there is nothing to toggle from;
            // the outcome stays empty and counts as not written.
            if (!status) return outcome;
            outcome.readMode = status->mode;
            // The values just read for the other two settings are written back unchanged, so that
            // only the mode differs after the write.
            outcome.written = QCoro::waitFor(
                service->setWheelMode(token, outcome.newMode(), status->autoDisengage, status->third));
            return outcome;
        },
        [this, deviceID](WheelToggleOutcome outcome) { finishWheelToggle(deviceID, outcome); });
}

// Main thread, after the write: the line, the caller's answer, then the next toggle of the device.
void LogitechDeviceRuntime::finishWheelToggle(const QString& deviceID, const WheelToggleOutcome& outcome) {
    const auto found = device(deviceID);
    const QString name = found ? found->modelName() : deviceID;
    if (!outcome.readMode && found)
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: no status id=") + deviceID);
    else if (outcome.readMode && !outcome.written)
        logInfo(QStringLiteral("🎚️ [Wheel] toggle write failed ") + name);
    else if (outcome.written)
        logInfo(QStringLiteral("🎚️ [Wheel] toggled ") + name + QStringLiteral(" -> ") +
                (outcome.newMode() == 2 ? QStringLiteral("ratchet") : QStringLiteral("freespin")));
    auto queued = wheelToggles_.find(deviceID);
    if (queued == wheelToggles_.end() || queued->second.empty()) return;
    auto done = std::move(queued->second.front());
    queued->second.erase(queued->second.begin());
    // Decided before the callback runs, because the callback may queue another toggle and so
    // change the queue.
    const bool more = !queued->second.empty();
    // Erased before the callback is called: a toggle asked for from inside it then finds an empty
    // queue, reaches length 1 and starts by itself. With others still waiting it only joins the
    // end, and the line after the callback starts the next one, so no toggle is started twice.
    if (!more) wheelToggles_.erase(queued);
    if (done) done(outcome.written);
    if (more) runNextWheelToggle(deviceID);
}

// --- Online recovery ---

void LogitechDeviceRuntime::tearDownDeviceRuntime(const QString& deviceID) {
    // Dropping the recovery and its run number makes the completion of a recovery still in flight
    // count as stale. The readiness entry, the probes and the divert reader are left alone, which
    // lets wakeRecovery call this while it walks the readiness map.
    recoveries_.erase(deviceID);
    recoveryRuns_.erase(deviceID);
    dpi_->supersedeIntent(deviceID);
}

// Goes further than the teardown by also ending the device's probes and its divert reader.
void LogitechDeviceRuntime::cancelDeviceWork(const QString& deviceID) {
    tearDownDeviceRuntime(deviceID);
    probes_.cancel(deviceID);
    stopDivertReader(deviceID);
}

void LogitechDeviceRuntime::suspendDeviceWork() {
    cancelAllOnlineRecoveries();
    probes_.cancelAll();
    // Must come before the readers are stopped, since it works from the controls that the running
    // readers hold diverted.
    giveBackDivertedControlsForPause();
    stopAllDivertReaders();
    // Comes last, so that readiness is worked out again after the recoveries, probes and readers
    // have ended.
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

// Starts over after a system sleep: work begun before it is cancelled, then the wake decision is
// applied to each device's readiness state.
void LogitechDeviceRuntime::wakeRecovery() {
    cancelAllOnlineRecoveries();
    probes_.cancelAll();
    // An empty set of watches replaces those armed before the sleep.
    armDormantIdentityWatch({});
    // Read once, so that the decisions for all devices are measured from the same moment.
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

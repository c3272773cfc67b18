// The runtime's steps for Logitech mice on Bluetooth LE: their HID++ link is the mouse's own (no
// receiver slot), so their divert readers, DPI writes and wheel toggles go through BLEHIDPPDevices.
#include "devices/LogitechDeviceRuntime.h"

#include "devices/LogitechDeviceRuntimeParts.h"

#include "core/AppLog.h"
#include "devices/MouseTransportType.h"
#include "hidpp/BLEHIDPPDevices.h"

namespace velmora {

namespace {
constexpr std::int64_t runtimeBLELogitechVendorID = 0x046D;
} // namespace

// Passing null blocks the caller until the count of running Bluetooth LE jobs is zero. Those jobs
// hold the raw devices pointer, so it must stay valid until the last of them has let go of its
// token. Passing a non-null pointer does not wait.
void LogitechDeviceRuntime::setBLEDevices(BLEHIDPPDevices* devices) {
    if (!devices) {
        std::unique_lock lock(bleWork_->lock);
        bleWork_->idle.wait(lock, [this] { return bleWork_->running == 0; });
    }
    bleDevices_ = devices;
    probeHardware_->setBLEDevices(devices);
}

// Hands out a token that counts as one running job for as long as a copy of it exists. The pointer
// inside is null, but a shared_ptr still runs its deleter when the last copy goes, and that lowers
// the count. With two tokens out, dropping one takes the count from 2 to 1 and wakes nobody;
// dropping the other reaches 0 and wakes setBLEDevices.
std::shared_ptr<void> LogitechDeviceRuntime::bleWorkStarted() {
    {
        std::lock_guard guard(bleWork_->lock);
        ++bleWork_->running;
    }
    return std::shared_ptr<void>(nullptr, [count = bleWork_](void*) {
        std::lock_guard guard(count->lock);
        if (--count->running == 0) count->idle.notify_all();
    });
}

// Also guards the pointer: it is false for each mouse while bleDevices_ is null, so code that
// passed this check may use bleDevices_ directly.
bool LogitechDeviceRuntime::isBLEMouse(const MouseDevice& device) const {
    return bleDevices_ && device.vendorID == runtimeBLELogitechVendorID &&
           device.transportTypeRaw == QStringLiteral("ble") && bleDevices_->isRegistered(device.id);
}

void LogitechDeviceRuntime::bleMouseConnected(const MouseDevice& device) {
    if (!isBLEMouse(device)) return;
    resumeStoredDPI(device.id);
    probeBLEWhenReady(device.id, BLEProbe::capabilities, bleProbeReadyChecks);
}

void LogitechDeviceRuntime::recheckBLEWheelSupport(const MouseDevice& device) {
    if (isBLEMouse(device)) probeBLEWhenReady(device.id, BLEProbe::wheel, bleProbeReadyChecks);
}

// Checks the link now and, while it is not ready, schedules itself again with one check fewer.
// Starting with 3, it looks at once, after one delay and after a second, then logs and gives up.
// The mouse is looked up anew each time because it may have disconnected between checks.
void LogitechDeviceRuntime::probeBLEWhenReady(const QString& deviceID, BLEProbe probe, int checksLeft) {
    const auto found = device(deviceID);
    if (!found || !found->isConnected || !isBLEMouse(*found)) return;
    if (!bleDevices_->isLinkReady(deviceID)) {
        if (checksLeft <= 1) {
            logWarning(QStringLiteral("[HID++] BLE link not ready, capabilities not read deviceID=") +
                       deviceID);
            return;
        }
        // The scheduled call can fire after the runtime is gone, so it tests this flag before it
        // touches any member.
        std::weak_ptr<bool> alive = alive_;
        env_.scheduler->schedule(bleProbeReadyCheckSeconds, [this, alive, deviceID, probe, checksLeft] {
            if (auto still = alive.lock(); still && *still)
                probeBLEWhenReady(deviceID, probe, checksLeft - 1);
        });
        return;
    }
    DeviceProbeTarget target;
    target.vendorID = static_cast<int>(found->vendorID);
    target.productID = static_cast<int>(found->productID);
    target.bleDeviceKey = deviceID; // the registration's key is the manager's device id
    target.attempts = 1;            // asked once per connection (or wake)
    // A capabilities probe resolves DPI and wheel, a wheel probe only the wheel.
    if (probe == BLEProbe::capabilities) resolveDeviceDPI(deviceID, target, false);
    probeWheelCapability(deviceID, target);
}

// Runs as the second half of refreshDivertReaders and shares its two sets. A logical device
// already served through a receiver gets no reader here, and a mouse left out of kept has its
// reader stopped by the caller afterwards.
void LogitechDeviceRuntime::refreshBLEDivertReaders(std::set<QString>& kept, std::set<QString>& served) {
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!isBLEMouse(candidate)) continue;
        ModeRefreshTarget target = divertTarget(candidate, LogitechUSBEndpoint{});
        // An empty endpoint is what marks a target as Bluetooth LE: pollDivertReader then polls
        // the mouse's own link, and divertedUSBControls skips the reader.
        target.endpoint.reset();
        const auto running = divertReaders_.find(candidate.id);
        if (!target.thumbCID && !target.smCID) {
            // Nothing left to read: what the reader diverted goes back to the mouse.
            if (running != divertReaders_.end())
                restoreBLEControls(candidate.id, bleDevices_->divertedControls(candidate.id));
            continue;
        }
        if (!served.insert(candidate.logicalDeviceID).second) continue;
        kept.insert(candidate.id);
        if (running != divertReaders_.end() && running->second.target == target) continue;
        if (running != divertReaders_.end()) {
            // Only controls the new target no longer reads go back. If controls 1 and 2 are
            // diverted and the new target wants just 1, then 2 is restored and 1 stays diverted
            // for the next reader.
            std::set<std::uint16_t> dropped = bleDevices_->divertedControls(candidate.id);
            if (target.thumbCID) dropped.erase(*target.thumbCID);
            if (target.smCID) dropped.erase(*target.smCID);
            if (!dropped.empty()) restoreBLEControls(candidate.id, dropped);
            stopDivertReader(candidate.id);
        }
        startDivertReader(target);
    }
}

// One mouse without its reader is enough to run the full refresh, which handles the others too, so
// the search ends there. Mice whose controls are all absent or passed through do not trigger it.
void LogitechDeviceRuntime::startMissingBLEDivertReaders() {
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!isBLEMouse(candidate) || divertReaders_.count(candidate.id)) continue;
        const ModeRefreshTarget target = divertTarget(candidate, LogitechUSBEndpoint{});
        if (!target.thumbCID && !target.smCID) continue;
        refreshDivertReaders();
        return;
    }
}

// While a poll of this mouse is in flight the restore is held, since that poll could divert the
// controls again afterwards. Held sets are merged, so a control asked for twice is restored once,
// when divertPollReturned sees the last poll come back.
void LogitechDeviceRuntime::restoreBLEControls(const QString& deviceID, const std::set<std::uint16_t>& cids) {
    if (cids.empty()) return;
    if (const auto polls = pollsInFlight_.find(deviceID);
        polls != pollsInFlight_.end() && polls->second > 0) {
        heldBLERestores_[deviceID].insert(cids.begin(), cids.end());
        return;
    }
    BLEHIDPPDevices* devices = bleDevices_;
    // The job carries a work token beside the raw pointer, which makes setBLEDevices(nullptr) wait
    // for it.
    inBackground<bool>(
        [devices, work = bleWorkStarted(), deviceID, cids] {
            devices->restoreBLEDiversion(deviceID, cids);
            return true;
        },
        [](bool) {});
}

void LogitechDeviceRuntime::restoreHeldBLEControls(const QString& deviceID) {
    const auto held = heldBLERestores_.find(deviceID);
    if (held == heldBLERestores_.end()) return;
    // The entry is taken out before the restore, because restoreBLEControls may add to the same
    // map.
    const std::set<std::uint16_t> cids = std::move(held->second);
    heldBLERestores_.erase(held);
    if (bleDevices_) restoreBLEControls(deviceID, cids);
}

std::optional<DPIWriteTarget> LogitechDeviceRuntime::bleWriteTarget(const QString& deviceID) const {
    // Nothing is written while the HID runtime is suspended; its resume kicks the reconciler.
    const auto found = device(deviceID);
    if (!found || !isBLEMouse(*found) || env_.manager->hidRuntimeSuspended()) return std::nullopt;
    return DPIWriteTarget{
        DPIWriteTargetBLE{static_cast<int>(found->vendorID), static_cast<int>(found->productID), deviceID}};
}

void LogitechDeviceRuntime::writeBLEDPI(const QString& deviceID, const DPIWriteTargetBLE& target, int dpi,
                                        std::function<void(std::optional<int>)> done) {
    // Only the confirmed value counts (the reply or a read-back): an answer alone is no success.
    BLEHIDPPDevices* devices = bleDevices_;
    // On this path done runs before the method returns; otherwise it runs later, from the job's
    // completion. Callers must cope with both.
    if (!devices || target.deviceKey != deviceID) {
        done(std::nullopt);
        return;
    }
    inBackground<std::optional<int>>([devices, work = bleWorkStarted(), key = target.deviceKey,
                                      dpi] { return devices->writeDPI(key, dpi); },
                                     [this, deviceID, done = std::move(done)](std::optional<int> applied) {
                                         // A mouse that went meanwhile took nothing.
                                         const auto found = device(deviceID);
                                         done(found && isBLEMouse(*found) ? applied : std::nullopt);
                                     });
}

} // namespace velmora

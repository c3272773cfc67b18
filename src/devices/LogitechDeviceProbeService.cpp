/*
 * Probes Logitech mice for DPI, wheel and receiver identity, with retries and cancellation. The
 * hardware class sends a read to the Bluetooth devices when the target has a BLE key, and
 * otherwise to the HID++ service through the target's endpoint. The probe service above it repeats
 * DPI and wheel reads until one is definite. Its results separate two outcomes: an empty optional
 * means the probe was cancelled, while an unavailable value means the attempts ran out. Identity
 * lookup works differently, trying cached paths first and enumerating again only if they give no
 * match.
 */
#include "devices/LogitechDeviceProbeService.h"

#include "hidpp/BLEHIDPPDevices.h"
#include "hidpp/LogitechHIDPPService.h"

#include <QThread>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cmath>

namespace velmora {

void LiveLogitechDeviceProbeHardware::setBLEDevices(BLEHIDPPDevices* devices) {
    std::unique_lock lock(bleLock_);
    bleDevices_ = devices;
    // Passing null blocks until the running reads have finished, after which the caller may
    // destroy the old devices. The wait releases the lock, so those reads can lower the counter,
    // while new ones see null and take the fallback. Calling this with null from inside a read
    // would wait for itself.
    if (!devices) bleIdle_.wait(lock, [this] { return bleReadsRunning_ == 0; });
}

template <typename T, typename Read>
T LiveLogitechDeviceProbeHardware::withBLEDevices(T fallback, Read read) {
    BLEHIDPPDevices* devices = nullptr;
    {
        std::lock_guard guard(bleLock_);
        if (!bleDevices_) return fallback;
        devices = bleDevices_;
        // Counted under the same lock that checked the pointer, so setBLEDevices cannot slip in
        // between and miss this read.
        ++bleReadsRunning_;
    }
    // Runs without the lock, so a slow device read does not hold up other reads; the counter is
    // what keeps the devices in place meanwhile.
    T result = read(*devices);
    std::lock_guard guard(bleLock_);
    // Of two overlapping reads, the first to end takes the counter from 2 to 1 and wakes nobody;
    // the second reaches 0 and releases a waiting setBLEDevices.
    if (--bleReadsRunning_ == 0) bleIdle_.notify_all();
    return result;
}

DPICapabilityReadResult LiveLogitechDeviceProbeHardware::readDPI(const DeviceProbeTarget& target) {
    // The BLE key takes precedence, even when an endpoint is set too. With neither, the answer is
    // unavailable without touching hardware.
    if (target.bleDeviceKey) {
        return withBLEDevices<DPICapabilityReadResult>(
            DPICapabilityUnavailable{},
            [&](BLEHIDPPDevices& devices) { return devices.readDPICapability(*target.bleDeviceKey); });
    }
    if (!target.endpoint) return DPICapabilityUnavailable{};
    // The service call is a coroutine; waitFor returns only once it has finished, which gives
    // callers a plain synchronous read.
    return QCoro::waitFor(service_.readDPI(*target.endpoint));
}

std::optional<LogitechWheelStatus>
LiveLogitechDeviceProbeHardware::readWheelStatus(const DeviceProbeTarget& target) {
    if (target.bleDeviceKey) {
        return withBLEDevices<std::optional<LogitechWheelStatus>>(
            std::nullopt,
            [&](BLEHIDPPDevices& devices) { return devices.readWheelStatus(*target.bleDeviceKey); });
    }
    if (!target.endpoint) return std::nullopt;
    return QCoro::waitFor(service_.readWheel(*target.endpoint));
}

WheelModeSupport LiveLogitechDeviceProbeHardware::wheelSupport(const DeviceProbeTarget& target) {
    if (target.bleDeviceKey) {
        return withBLEDevices(WheelModeSupport::unavailable, [&](BLEHIDPPDevices& devices) {
            return devices.wheelSupport(*target.bleDeviceKey);
        });
    }
    if (!target.endpoint) return WheelModeSupport::unavailable;
    return QCoro::waitFor(service_.supportsWheelMode(*target.endpoint));
}

std::vector<LogitechHIDPPPathCandidate>
LiveLogitechDeviceProbeHardware::pathCandidates(int vendorID, int productID,
                                                std::uint64_t transportRegistryID, bool refresh) {
    return refresh ? service_.refreshPathCandidates(vendorID, productID, transportRegistryID)
                   : service_.pathCandidates(vendorID, productID, transportRegistryID);
}

std::optional<LogitechReceiverIdentity> LiveLogitechDeviceProbeHardware::resolveIdentity(
    const std::vector<LogitechHIDPPPathCandidate>& candidates, const std::set<int>& productIDs,
    const QSet<QString>& modelNames, std::optional<int> receiverIndexHint,
    std::optional<std::uint8_t> onlySlot) {
    return service_.resolveReceiverIdentity(candidates, productIDs, modelNames, receiverIndexHint, onlySlot);
}

LogitechDeviceProbeService::LogitechDeviceProbeService(std::shared_ptr<LogitechDeviceProbeHardware> hardware,
                                                       Delay delay)
    : hardware_(std::move(hardware)), delay_(std::move(delay)) {}

// Runs `step` up to `attempts` times, pausing between attempts, until it gives a definite answer.
template <typename T, typename Step>
std::optional<T> LogitechDeviceProbeService::attempt(int attempts, const CancellationToken& cancellation,
                                                     T unavailable, Step step) const {
    // At least one attempt is made, even for a budget of zero or less. With a budget of 3 the step
    // runs up to three times with two pauses, as none follows the last attempt.
    const int budget = std::max(attempts, 1);
    for (int i = 1; i <= budget; ++i) {
        if (cancellation.isCancelled()) return std::nullopt;
        bool cancelled = false;
        if (auto answer = step(cancelled)) return answer;
        // An empty answer alone means "try again", so the step uses this flag to report a
        // cancellation it noticed itself.
        if (cancelled) return std::nullopt;
        if (i < budget && !delay_(attemptPause, cancellation)) return std::nullopt;
    }
    return unavailable;
}

std::optional<DPICapabilityReadResult>
LogitechDeviceProbeService::readDPICapability(const DeviceProbeTarget& target,
                                              const CancellationToken& cancellation) const {
    return attempt<DPICapabilityReadResult>(target.attempts, cancellation, DPICapabilityUnavailable{},
                                            [&](bool&) -> std::optional<DPICapabilityReadResult> {
                                                DPICapabilityReadResult result = hardware_->readDPI(target);
                                                // Only an unavailable result is worth another
                                                // attempt; any other result ends the loop at once.
                                                if (std::holds_alternative<DPICapabilityUnavailable>(result))
                                                    return std::nullopt;
                                                return result;
                                            });
}

std::optional<WheelCapabilityProbeResult>
LogitechDeviceProbeService::readWheelCapability(const DeviceProbeTarget& target,
                                                const CancellationToken& cancellation) const {
    using Kind = WheelCapabilityProbeResult::Kind;
    return attempt<WheelCapabilityProbeResult>(
        target.attempts, cancellation, WheelCapabilityProbeResult{},
        [&](bool& cancelled) -> std::optional<WheelCapabilityProbeResult> {
            if (auto status = hardware_->readWheelStatus(target))
                return WheelCapabilityProbeResult{Kind::supported, status};
            // Checked between the two hardware reads, so a cancelled probe does not start the
            // second one.
            if (cancellation.isCancelled()) {
                cancelled = true;
                return std::nullopt;
            }
            // Reached when no status could be read. Supported and unsupported are both final
            // answers; unavailable falls through to the empty return and is retried.
            switch (hardware_->wheelSupport(target)) {
            case WheelModeSupport::supported:
                return WheelCapabilityProbeResult{Kind::supportedWithoutStatus, std::nullopt};
            case WheelModeSupport::unsupported:
                return WheelCapabilityProbeResult{Kind::unsupported, std::nullopt};
            case WheelModeSupport::unavailable:
                break;
            }
            return std::nullopt;
        });
}

std::optional<LogitechReceiverIdentity>
LogitechDeviceProbeService::resolveIdentity(const IdentityProbeRequest& request) const {
    // Without known products or a transport ID there is nothing to match against, so no
    // enumeration is started.
    if (request.knownProductIDs.empty() || request.transportRegistryID == 0) return std::nullopt;
    const auto cached =
        hardware_->pathCandidates(request.vendorID, request.productID, request.transportRegistryID, false);
    if (auto identity = hardware_->resolveIdentity(cached, request.knownProductIDs, request.knownModelNames,
                                                   request.receiverIndexHint, request.onlySlot))
        return identity;
    // The cache may predate a re-plug; a fresh enumeration that finds the same paths has nothing new.
    const auto fresh =
        hardware_->pathCandidates(request.vendorID, request.productID, request.transportRegistryID, true);
    // Comparing the lists avoids probing the same paths a second time. No retry loop surrounds
    // this: the lookup makes at most two passes.
    if (fresh == cached) return std::nullopt;
    return hardware_->resolveIdentity(fresh, request.knownProductIDs, request.knownModelNames,
                                      request.receiverIndexHint, request.onlySlot);
}

bool LogitechDeviceProbeService::cancellableSleep(double seconds, const CancellationToken& cancellation) {
    constexpr int sliceMs = 50;
    // Rounded up so that the wait is never shorter than asked for by a fraction of a millisecond.
    // For 0.125 seconds this is 125, slept as slices of 50, 50 and 25.
    int remaining = static_cast<int>(std::ceil(seconds * 1000));
    while (remaining > 0) {
        // Checked before each slice, so a cancellation is noticed after about 50 ms at most, not
        // after the full wait.
        if (cancellation.isCancelled()) return false;
        const int slice = std::min(remaining, sliceMs);
        QThread::msleep(static_cast<unsigned long>(slice));
        remaining -= slice;
    }
    // Catches a cancellation during the last slice, and also covers a wait of zero or less, which
    // skips the loop.
    return !cancellation.isCancelled();
}

} // namespace velmora

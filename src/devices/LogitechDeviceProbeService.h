#pragma once

#include "core_kit/Cancellation.h"
#include "hidpp/HIDPPUSBTypes.h"
#include "hidpp/LogitechHIDPPRecords.h"

#include <QSet>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class BLEHIDPPDevices;
class LogitechHIDPPService;

// What a DPI or wheel probe is aimed at.
struct DeviceProbeTarget {
    int vendorID = 0;
    int productID = 0;
    std::uint8_t receiverIndex = 0xFF;
    std::optional<QString> bleDeviceKey;
    // The slot's session: a read for a session that is no longer current answers nothing.
    std::optional<HIDPPUSBSessionToken> endpoint;
    int attempts = 1; // below 1 counts as 1
};

struct IdentityProbeRequest {
    int vendorID = 0;
    int productID = 0;
    std::uint64_t transportRegistryID = 0; // 0: unknown, nothing is probed
    std::set<int> knownProductIDs;
    QSet<QString> knownModelNames;
    std::optional<int> receiverIndexHint;
    // The slot the kernel gave the mouse's own node: only that slot is asked who is there.
    std::optional<std::uint8_t> onlySlot;
};

struct WheelCapabilityProbeResult {
    enum class Kind { supported, supportedWithoutStatus, unsupported, unavailable };
    Kind kind = Kind::unavailable;
    std::optional<LogitechWheelStatus> status; // with `supported` only
    bool operator==(const WheelCapabilityProbeResult&) const = default;
};

// The device side of the probes; every call blocks its caller until the HID++ link answers.
class LogitechDeviceProbeHardware {
public:
    virtual ~LogitechDeviceProbeHardware() = default;
    // `unavailable` also stands for a slot session that is no longer valid.
    virtual DPICapabilityReadResult readDPI(const DeviceProbeTarget& target) = 0;
    virtual std::optional<LogitechWheelStatus> readWheelStatus(const DeviceProbeTarget& target) = 0;
    virtual WheelModeSupport wheelSupport(const DeviceProbeTarget& target) = 0;
    virtual std::vector<LogitechHIDPPPathCandidate>
    pathCandidates(int vendorID, int productID, std::uint64_t transportRegistryID, bool refresh) = 0;
    virtual std::optional<LogitechReceiverIdentity>
    resolveIdentity(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                    const std::set<int>& productIDs, const QSet<QString>& modelNames,
                    std::optional<int> receiverIndexHint, std::optional<std::uint8_t> onlySlot) = 0;
};

// Reads through the HID++ service: a target with a slot session goes to that session's path worker,
// a target with a Bluetooth LE device key to that mouse's own link (while BLE devices are set).
// Vendor-wide enumeration is served by other parts of the program; such a target answers
// `unavailable` here.
class LiveLogitechDeviceProbeHardware final : public LogitechDeviceProbeHardware {
public:
    explicit LiveLogitechDeviceProbeHardware(LogitechHIDPPService& service) : service_(service) {}
    // Main thread. Unsetting waits for the Bluetooth LE reads running on probe threads.
    void setBLEDevices(BLEHIDPPDevices* devices);
    DPICapabilityReadResult readDPI(const DeviceProbeTarget& target) override;
    std::optional<LogitechWheelStatus> readWheelStatus(const DeviceProbeTarget& target) override;
    WheelModeSupport wheelSupport(const DeviceProbeTarget& target) override;
    std::vector<LogitechHIDPPPathCandidate>
    pathCandidates(int vendorID, int productID, std::uint64_t transportRegistryID, bool refresh) override;
    std::optional<LogitechReceiverIdentity>
    resolveIdentity(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                    const std::set<int>& productIDs, const QSet<QString>& modelNames,
                    std::optional<int> receiverIndexHint, std::optional<std::uint8_t> onlySlot) override;

private:
    // Runs `read` on the BLE devices, counted so that unsetting them waits for it; `fallback` without.
    template <typename T, typename Read> T withBLEDevices(T fallback, Read read);

    LogitechHIDPPService& service_;
    std::mutex bleLock_;
    std::condition_variable bleIdle_;
    BLEHIDPPDevices* bleDevices_ = nullptr;
    int bleReadsRunning_ = 0;
};

// Asks a Logitech device who it is, what DPI it offers and whether it has SmartShift: a bounded number
// of attempts 2 s apart, cancellable between them. No state of its own; runs on the probe's thread.
class LogitechDeviceProbeService {
public:
    // Waits `seconds`; false when the probe was cancelled during the wait.
    using Delay = std::function<bool(double seconds, const CancellationToken& cancellation)>;
    static constexpr double attemptPause = 2.0;

    LogitechDeviceProbeService(std::shared_ptr<LogitechDeviceProbeHardware> hardware, Delay delay);

    // Nullopt only when cancelled; every transport trouble ends as `unavailable`.
    std::optional<DPICapabilityReadResult> readDPICapability(const DeviceProbeTarget& target,
                                                             const CancellationToken& cancellation) const;
    std::optional<WheelCapabilityProbeResult>
    readWheelCapability(const DeviceProbeTarget& target, const CancellationToken& cancellation) const;
    // Cached path candidates first, then a fresh enumeration when it differs from the cache.
    std::optional<LogitechReceiverIdentity> resolveIdentity(const IdentityProbeRequest& request) const;

    // The production pause: a blocking wait that ends early on cancellation.
    static bool cancellableSleep(double seconds, const CancellationToken& cancellation);

private:
    template <typename T, typename Step>
    std::optional<T> attempt(int attempts, const CancellationToken& cancellation, T unavailable,
                             Step step) const;

    std::shared_ptr<LogitechDeviceProbeHardware> hardware_;
    Delay delay_;
};

} // namespace velmora

#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace velmora {

struct MouseDevice;

// What is known to work on a mouse, derived from its live record and receiver state.
enum class DeviceCapability {
    batteryReadable,
    bleBattery,
    hidppBattery,
    receiverIdentityResolved,
    profileResolved,
    detectedButtons,
    hidppModeSwitch
};

QString deviceCapabilityName(DeviceCapability capability);
std::optional<DeviceCapability> deviceCapabilityFromName(const QString& name);

// Capability snapshots by logical device id, kept for the life of the process (a disconnected mouse
// keeps its last one). Written by the device side, read from any thread (diagnostics export).
class CapabilityRegistry {
public:
    struct Snapshot {
        QString stableID;
        QString logicalDeviceID;
        std::set<DeviceCapability> capabilities;
        QDateTime updatedAt;
        bool operator==(const Snapshot&) const = default;
    };

    static CapabilityRegistry& shared();

    // Replaces the device's snapshot; `identityResolved` = its receiver slot is known.
    void update(const MouseDevice& device, bool identityResolved);
    // Empty for an id never updated.
    std::set<DeviceCapability> capabilities(const QString& stableID) const;

    static std::set<DeviceCapability> derive(const MouseDevice& device, bool identityResolved);

private:
    mutable std::mutex mutex_;
    std::map<QString, Snapshot> snapshotsByStableID_;
};

} // namespace velmora

/*
 * Works out which features are known for a mouse and keeps the latest result per logical device
 * id. update() runs derive() on the record and replaces the stored snapshot; capabilities() hands
 * out a copy, and one mutex guards the map for both. The two name functions read the same table,
 * so a name converts back to the value it came from.
 */
#include "devices/CapabilityRegistry.h"

#include "devices/MouseDevice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {
constexpr std::int64_t capabilityLogitechVendorID = 0x046D;

// A new enum value needs a row here and a larger array size; without the row its name is empty and
// cannot be parsed back.
constexpr std::array<std::pair<DeviceCapability, const char*>, 7> capabilityNames = {{
    {DeviceCapability::batteryReadable, "batteryReadable"},
    {DeviceCapability::bleBattery, "bleBattery"},
    {DeviceCapability::hidppBattery, "hidppBattery"},
    {DeviceCapability::receiverIdentityResolved, "receiverIdentityResolved"},
    {DeviceCapability::profileResolved, "profileResolved"},
    {DeviceCapability::detectedButtons, "detectedButtons"},
    {DeviceCapability::hidppModeSwitch, "hidppModeSwitch"},
}};

// The slot named "SM" decides, so a mouse without a profile cannot have the mode switch
// capability.
bool capabilityHasModeSwitchSlot(const MouseDevice& device) {
    if (!device.profile) return false;
    return std::any_of(device.profile->buttons.begin(), device.profile->buttons.end(),
                       [](const auto& button) { return button.slot == QStringLiteral("SM"); });
}
} // namespace

QString deviceCapabilityName(DeviceCapability capability) {
    for (const auto& [value, name] : capabilityNames) {
        if (value == capability) return QString::fromLatin1(name);
    }
    return {};
}

std::optional<DeviceCapability> deviceCapabilityFromName(const QString& name) {
    for (const auto& [value, text] : capabilityNames) {
        if (name == QLatin1String(text)) return value;
    }
    return std::nullopt;
}

CapabilityRegistry& CapabilityRegistry::shared() {
    // Built on the first call; the language makes that initialization happen once even when
    // several threads arrive together.
    static CapabilityRegistry registry;
    return registry;
}

std::set<DeviceCapability> CapabilityRegistry::derive(const MouseDevice& device, bool identityResolved) {
    std::set<DeviceCapability> result;
    if (device.profile) result.insert(DeviceCapability::profileResolved);
    if (device.batteryLevel) result.insert(DeviceCapability::batteryReadable);
    if (device.detectedButtons && !device.detectedButtons->empty())
        result.insert(DeviceCapability::detectedButtons);
    const bool ble = device.transportTypeRaw == QStringLiteral("ble");
    // Follows from the transport alone, before any level has arrived, whereas batteryReadable
    // above depends on the record's level.
    if (ble) result.insert(DeviceCapability::bleBattery);
    // Other vendors leave with the general capabilities; everything below is for Logitech mice.
    if (device.vendorID != capabilityLogitechVendorID) return result;
    if (device.transportTypeRaw == QStringLiteral("usbReceiver")) {
        if (identityResolved) {
            result.insert(DeviceCapability::receiverIdentityResolved);
            result.insert(DeviceCapability::hidppBattery);
        }
        // Independent of the identity: a receiver mouse whose slot is unresolved but whose profile
        // has "SM" gets hidppModeSwitch without hidppBattery.
        if (capabilityHasModeSwitchSlot(device)) result.insert(DeviceCapability::hidppModeSwitch);
    } else if (ble && capabilityHasModeSwitchSlot(device)) {
        result.insert(DeviceCapability::hidppModeSwitch);
    }
    return result;
}

void CapabilityRegistry::update(const MouseDevice& device, bool identityResolved) {
    // Derived before the lock is taken, so readers wait only for the map write. The logical device
    // id fills both id fields.
    Snapshot snapshot{device.logicalDeviceID, device.logicalDeviceID, derive(device, identityResolved),
                      QDateTime::currentDateTimeUtc()};
    std::lock_guard lock(mutex_);
    // std::move is only a cast here: the key is read first, and the assignment then empties
    // `snapshot`.
    snapshotsByStableID_[snapshot.stableID] = std::move(snapshot);
}

std::set<DeviceCapability> CapabilityRegistry::capabilities(const QString& stableID) const {
    std::lock_guard lock(mutex_);
    const auto found = snapshotsByStableID_.find(stableID);
    // The set is copied while the lock is held; a reference could change under the caller during a
    // later update().
    return found == snapshotsByStableID_.end() ? std::set<DeviceCapability>{} : found->second.capabilities;
}

} // namespace velmora

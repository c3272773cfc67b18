/*
 * Finds the connected Bluetooth LE mouse a battery sample belongs to and pairs its index with the
 * level. registerDevice() and unregisterDevice() maintain two maps, by address and by name.
 * batteryUpdates() tries the address map, then the name map, then a scan of the connected devices,
 * and belongsTo() can still turn down a match that did not come from the address. A name settled
 * by the scan is stored, so later samples find it in the map.
 */
#include "devices/BLEDeviceStableIDRegistry.h"

#include "core/AppLog.h"
#include "hidpp/BluetoothBatteryReader.h"
#include "hidpp/HIDPPDiscovery.h"

#include <algorithm>
#include <set>

namespace velmora {

namespace {
const QString bleTransport = QStringLiteral("ble");
}

std::optional<QString> BLEDeviceStableIDRegistry::normalizedBLEAddress(const QString& serialNumber) {
    // Dashes become colons so that both spellings share one key: "AA-BB-CC-DD-EE-FF" gives
    // "aa:bb:cc:dd:ee:ff".
    const QString address = serialNumber.toLower().replace(QLatin1Char('-'), QLatin1Char(':')).trimmed();
    // Only a rough test of the shape. A serial number without separators gives no address key, and
    // its device can then be found by name alone.
    if (address.size() < 11 || !address.contains(QLatin1Char(':'))) return std::nullopt;
    return address;
}

QString BLEDeviceStableIDRegistry::normalizedBLEName(const QString& name) {
    return normalizedModelName(name);
}

std::array<QString, 2> BLEDeviceStableIDRegistry::nameKeys(const MouseDevice& device) {
    const QString name = normalizedBLEName(device.deviceName);
    return {name, device.profile ? normalizedBLEName(device.profile->model) : name};
}

// A later device with the same name takes over the name key, because the assignment overwrites;
// only the address key tells two mice of one model apart.
void BLEDeviceStableIDRegistry::registerDevice(const MouseDevice& device) {
    if (device.transportTypeRaw != bleTransport) return;
    if (const auto address = normalizedBLEAddress(device.serialNumber))
        addressToStableID_[*address] = device.logicalDeviceID;
    for (const QString& key : nameKeys(device))
        if (!key.isEmpty()) nameToStableID_[key] = device.logicalDeviceID;
}

// The keys are worked out again from the record passed in, so it must carry the same serial
// number, name and profile as at registration, or the old keys stay behind.
void BLEDeviceStableIDRegistry::unregisterDevice(const MouseDevice& device) {
    if (device.transportTypeRaw != bleTransport) return;
    if (const auto address = normalizedBLEAddress(device.serialNumber)) addressToStableID_.erase(*address);
    for (const QString& key : nameKeys(device))
        nameToStableID_.erase(key);
}

std::optional<QString>
BLEDeviceStableIDRegistry::stableIDForBLEName(const QString& name,
                                              const std::vector<MouseDevice>& connected) {
    // Every string contains the empty one, so an empty name would loosely match every device
    // below.
    if (name.isEmpty()) return std::nullopt;
    // Sets of ids, not counters: a device whose two keys both match still counts as one candidate.
    std::set<QString> exact;
    std::set<QString> loose;
    for (const MouseDevice& device : connected) {
        if (device.transportTypeRaw != bleTransport) continue;
        for (const QString& key : nameKeys(device)) {
            if (key.isEmpty()) continue;
            if (key == name)
                exact.insert(device.logicalDeviceID);
            else if (key.contains(name) || name.contains(key))
                loose.insert(device.logicalDeviceID);
        }
    }
    if (exact.size() == 1) return *exact.begin();
    // Several devices with the exact name are a tie, and a looser match must not break it.
    if (!exact.empty()) return std::nullopt;
    if (loose.size() == 1) return *loose.begin();
    return std::nullopt;
}

std::vector<std::pair<std::size_t, int>>
BLEDeviceStableIDRegistry::batteryUpdates(const std::vector<BluetoothBatterySample>& samples,
                                          const std::vector<MouseDevice>& connected) {
    std::vector<std::pair<std::size_t, int>> updates;
    // Collected before the main loop because belongsTo() needs the names of the whole cycle,
    // including samples that come later or are skipped for their level.
    std::set<QString> sampleNames;
    for (const auto& sample : samples)
        sampleNames.insert(normalizedBLEName(sample.name));
    for (const auto& sample : samples) {
        // A level of 0 is dropped like one above 100, so the device keeps the level it had.
        if (sample.level < 1 || sample.level > 100) continue;
        std::optional<QString> stableID;
        const auto sampleAddress = sample.address ? normalizedBLEAddress(*sample.address) : std::nullopt;
        // count() comes first because operator[] would add an empty entry for an unknown address.
        if (sampleAddress && addressToStableID_.count(*sampleAddress))
            stableID = addressToStableID_[*sampleAddress];
        // Taken before the name lookup below can fill `stableID`, since only an address match
        // skips belongsTo().
        const bool byAddress = stableID.has_value();
        const QString name = normalizedBLEName(sample.name);
        if (!stableID && !name.isEmpty() && nameToStableID_.count(name)) stableID = nameToStableID_[name];
        bool learnt = false;
        if (!stableID) {
            stableID = stableIDForBLEName(name, connected);
            if (!stableID) continue;
            learnt = true;
        }
        for (std::size_t i = 0; i < connected.size(); ++i) {
            const MouseDevice& device = connected[i];
            // A map can still name a mouse that is not in `connected`; then no index fits and the
            // sample yields nothing.
            if (device.logicalDeviceID != *stableID || device.transportTypeRaw != bleTransport) continue;
            // The device is already found here, so a refusal ends the search for this sample.
            if (!byAddress && !belongsTo(name, sampleAddress, device, sampleNames)) break;
            // Stored only after belongsTo() agreed, so a refused guess is not remembered for the
            // next cycle.
            if (learnt) nameToStableID_[name] = *stableID;
            updates.emplace_back(i, sample.level);
            logInfo(QStringLiteral("🔋 [Battery][BLE] updated ") +
                    (device.profile ? device.profile->model : device.deviceName) + QStringLiteral(" -> ") +
                    QString::number(sample.level) + QStringLiteral("%"));
            break;
        }
    }
    return updates;
}

bool BLEDeviceStableIDRegistry::belongsTo(const QString& name, const std::optional<QString>& address,
                                          const MouseDevice& device, const std::set<QString>& sampleNames) {
    // Another peripheral's address: never this device, whatever the name says.
    const auto deviceAddress = normalizedBLEAddress(device.serialNumber);
    // Addresses decide only when both sides have one; otherwise the names have to.
    if (address && deviceAddress && *address != *deviceAddress) return false;
    const auto keys = nameKeys(device);
    if (std::find(keys.begin(), keys.end(), name) != keys.end()) return true;
    // A looser match yields to a peripheral of this cycle that carries the device's very name.
    return std::none_of(keys.begin(), keys.end(), [&](const QString& key) {
        // With a device key "office mouse 3", a sample named "mouse 3" is accepted unless another
        // sample of the cycle is itself named "office mouse 3".
        return !key.isEmpty() && key != name && sampleNames.count(key) > 0;
    });
}

} // namespace velmora

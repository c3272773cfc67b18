/*
 * Collects battery levels from the device directory and finds the one for a device name by
 * comparing the channel's name keys.
 */
#include "hidpp/BluetoothBatteryReader.h"

#include "hidpp/BLEHIDPPChannel.h"
#include "platform/BluetoothDeviceDirectory.h"

namespace velmora {

std::vector<BluetoothBatterySample> BluetoothBatteryReader::read(BluetoothDeviceDirectory& directory) {
    std::vector<BluetoothBatterySample> samples;
    for (const auto& device : directory.devices()) {
        if (!device.connected || !device.batteryPercentage) continue;
        const int level = *device.batteryPercentage;
        // Zero is dropped along with values above 100, so a sample always holds a usable level.
        if (level < 1 || level > 100) continue;
        samples.push_back({device.name,
                           device.address.isEmpty() ? std::nullopt : std::optional<QString>(device.address),
                           level});
    }
    return samples;
}

std::optional<int> BluetoothBatteryReader::levelFor(const QString& deviceName,
                                                    const std::vector<BluetoothBatterySample>& samples) {
    std::vector<QString> keys;
    // Keys are built in sample order, so keys[i] belongs to samples[i]; the lookup below depends
    // on it. If two samples share a key, the first one wins.
    for (const auto& sample : samples)
        keys.push_back(BLEHIDPPChannel::deviceKey(sample.name));
    const auto resolved = BLEHIDPPChannel::resolveKey(BLEHIDPPChannel::deviceKey(deviceName), keys);
    if (!resolved) return std::nullopt;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == *resolved) return samples[i].level;
    return std::nullopt;
}

} // namespace velmora

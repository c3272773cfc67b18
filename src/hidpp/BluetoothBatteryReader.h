#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

class BluetoothDeviceDirectory;

struct BluetoothBatterySample {
    QString name;
    std::optional<QString> address;
    int level = 0;
    bool operator==(const BluetoothBatterySample&) const = default;
};

// Battery levels of connected Bluetooth mice. BlueZ already reads the GATT battery service and
// publishes the level (Battery1), so a read is a lookup: no connection of our own, nothing to cancel.
class BluetoothBatteryReader {
public:
    // One sample per connected device with a level of 1 to 100, with its name and address.
    static std::vector<BluetoothBatterySample> read(BluetoothDeviceDirectory& directory);
    // The level of the sample that stands for a name: exact name first, a substring only when it
    // selects exactly one sample, an empty name never.
    static std::optional<int> levelFor(const QString& deviceName,
                                       const std::vector<BluetoothBatterySample>& samples);
};

} // namespace velmora

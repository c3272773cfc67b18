#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// A Bluetooth device as the system's Bluetooth service (BlueZ on Linux) reports it.
struct BluetoothDeviceInfo {
    QString objectPath; // stable while the device is known; the candidate id of a link
    QString name;
    QString address;
    int vendorID = 0; // from the device's modalias, 0 when unknown
    int productID = 0;
    bool connected = false;
    std::optional<int> batteryPercentage;
    bool operator==(const BluetoothDeviceInfo&) const = default;
};

// Read-only view of the system's Bluetooth devices. The program never connects, disconnects or
// resets anything through it: the mouse belongs to the user's Bluetooth setup.
class BluetoothDeviceDirectory {
public:
    virtual ~BluetoothDeviceDirectory() = default;
    virtual std::vector<BluetoothDeviceInfo> devices() = 0;
    virtual bool adapterPowered() = 0;
    // Called on the directory's thread (the main thread) after any device, battery or adapter change.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
};

} // namespace velmora

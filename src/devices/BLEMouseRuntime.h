#pragma once

#include "devices/BLEDeviceStableIDRegistry.h"
#include "devices/MouseDeviceManager.h"
#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/BLEHIDPPDevices.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class BluetoothDeviceDirectory;
class CapabilityRegistry;
struct BluetoothBatterySample;

// The device manager's Bluetooth LE mice: their name and address keys, their battery levels from
// BlueZ, and the HID++ link of Logitech ones (registered with the channel while connected). Main
// thread only.
class BLEMouseRuntime final : public BluetoothDeviceWork {
public:
    struct Environment {
        MouseDeviceManager* manager = nullptr;
        BluetoothDeviceDirectory* bluetooth = nullptr; // null: no Bluetooth (no link, no batteries)
        CapabilityRegistry* capabilities = nullptr;
        BLEHIDPPChannel::Environment channel; // its `bluetooth` is filled from above
        bool displayAwake = true;
        // After a Logitech mouse's link is registered (its stored DPI is asked for then).
        std::function<void(const MouseDevice& device)> logitechMouseConnected;
        // After a system wake, for each connected Logitech mouse on Bluetooth LE: its wheel-mode
        // support is read again.
        std::function<void(const MouseDevice& device)> logitechWheelSupportRecheck;
    };

    explicit BLEMouseRuntime(Environment environment);
    ~BLEMouseRuntime() override;
    BLEMouseRuntime(const BLEMouseRuntime&) = delete;
    BLEMouseRuntime& operator=(const BLEMouseRuntime&) = delete;

    // The device manager's Bluetooth LE steps.
    void registerStableID(const MouseDevice& device) override;
    void unregisterStableID(const MouseDevice& device) override;
    void deviceConnected(const MouseDevice& device) override; // a Logitech mouse on Bluetooth LE
    void releaseDevice(const MouseDevice& device) override;
    // Reads the levels BlueZ has and puts them on the connected devices.
    void refreshBatteries() override;
    void recheckWheelSupportAfterWake(const MouseDevice& device) override;
    void batteryUpdated(const std::vector<BluetoothBatterySample>& samples);
    void setDisplayAwake(bool awake);

    BLEHIDPPChannel* channel() { return channel_.get(); }
    BLEHIDPPDevices* devices() { return devices_.get(); }

private:
    Environment env_;
    BLEDeviceStableIDRegistry registry_;
    std::unique_ptr<BLEHIDPPChannel> channel_;
    std::unique_ptr<BLEHIDPPDevices> devices_;
};

} // namespace velmora

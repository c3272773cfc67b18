/*
 * Holds a list of devices and a power flag that a test edits, and calls the one installed handler
 * after each edit. The change is stored before the handler runs, so a handler that calls devices()
 * or adapterPowered() sees the new state.
 */
#pragma once

#include "platform/BluetoothDeviceDirectory.h"

namespace velmora {

// Bluetooth devices set by tests; every change calls the handler at once.
class SimBluetoothDeviceDirectory final : public BluetoothDeviceDirectory {
public:
    std::vector<BluetoothDeviceInfo> devices() override { return devices_; }
    bool adapterPowered() override { return powered_; }
    void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

    void setPowered(bool powered) {
        powered_ = powered;
        changed();
    }
    // objectPath is the identity: a known path is overwritten in place and keeps its position, a
    // new one goes to the end.
    void upsert(const BluetoothDeviceInfo& device) {
        for (auto& existing : devices_) {
            if (existing.objectPath == device.objectPath) {
                existing = device;
                changed();
                return;
            }
        }
        devices_.push_back(device);
        changed();
    }
    // The handler runs even when no device has this path.
    void remove(const QString& objectPath) {
        std::erase_if(devices_, [&](const auto& d) { return d.objectPath == objectPath; });
        changed();
    }

private:
    void changed() {
        if (handler_) handler_();
    }
    std::vector<BluetoothDeviceInfo> devices_;
    bool powered_ = true;
    std::function<void()> handler_;
};

} // namespace velmora

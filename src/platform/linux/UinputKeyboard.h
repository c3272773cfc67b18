#pragma once

#include "platform/DeviceFiles.h"
#include "platform/linux/UinputDevice.h"

#include <memory>
#include <mutex>

namespace velmora {

// The program's virtual keyboard ("Velmora virtual keyboard"): every key of the key table and the
// media keys. Made on first use; each key change goes out as its own frame. Any thread.
class UinputKeyboard {
public:
    explicit UinputKeyboard(DeviceFiles& files);

    // Whether /dev/uinput can be written.
    bool isAvailable();
    // Creates the device now: desktops open a new device only after udev announces it, so a device
    // made for the first key would lose that key.
    bool prepare();
    bool sendKey(std::uint16_t evdevCode, bool down);

private:
    bool makeDevice();

    DeviceFiles& files_;
    std::mutex mutex_;
    std::unique_ptr<UinputDevice> device_;
    bool failed_ = false;
};

} // namespace velmora

#pragma once

#include <QString>

#include <functional>

namespace velmora {

// Switches a mouse's wheel between ratchet and free spin; the program installs the device runtime's.
class WheelModeSwitch {
public:
    virtual ~WheelModeSwitch() = default;
    // Switches the wheel of the connected device with that logical or physical id, in the background.
    // False when no such device is connected (nothing was started); else `done` hears, after the
    // write, whether the new mode was written.
    virtual bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) = 0;

    // The installed switch; withoutDevices() until the program installs one.
    static WheelModeSwitch& shared();
    // null: back to withoutDevices(). Main thread.
    static void installShared(WheelModeSwitch* wheelSwitch);
    // No device manager, so no device is connected: logs the skip and answers false.
    static WheelModeSwitch& withoutDevices();
};

} // namespace velmora

#pragma once

#include <QString>

#include <functional>

namespace velmora {

// What actions need of the mouse device manager; the device manager installs its function at start.
struct MouseDeviceHooks {
    // Switches the wheel of the connected device with that logical or physical id between ratchet and
    // free spin, in the background. False when no such device is connected (nothing was started). Until
    // a device manager is installed no device is connected, so the default logs the skip.
    std::function<bool(const QString& deviceID)> toggleScrollWheelMode;

    static MouseDeviceHooks& shared();
    static void install(MouseDeviceHooks hooks);
};

} // namespace velmora

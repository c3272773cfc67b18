#pragma once

#include <QString>

#include <functional>

namespace velmora {

// What actions need of the mouse device manager; the device manager installs its function at start.
struct MouseDeviceHooks {
    // Switches the wheel of the connected device with that logical or physical id between ratchet and
    // free spin, in the background. Until a device manager is installed no device is connected, so the
    // default only logs the skip.
    std::function<void(const QString& deviceID)> toggleScrollWheelMode;

    static MouseDeviceHooks& shared();
    static void install(MouseDeviceHooks hooks);
};

} // namespace velmora

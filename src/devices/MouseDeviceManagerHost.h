#pragma once

#include <QString>

namespace velmora {

struct MouseDevice;

// What the device manager asks of the program around it when mice come and go: the dispatcher's
// mappings, the mouse monitor's sessions, the modifier holds, the virtual buttons and the raw HID
// monitor.
class MouseDeviceManagerHost {
public:
    virtual ~MouseDeviceManagerHost() = default;
    // The dispatcher.
    virtual void loadMappings(const MouseDevice& device) = 0;
    virtual void unregisterDeviceMappings(const QString& logicalID) = 0;
    // The mouse monitor.
    virtual void cancelComposedSessions(const QString& logicalID) = 0;
    virtual void resetSessions() = 0;
    virtual void forceReleaseModifierHolds(const QString& reason) = 0;
    // One device's virtual buttons, or every device's.
    virtual void releaseVirtualButtons(const QString& logicalID) = 0;
    virtual void releaseAllVirtualButtons() = 0;
    // One use of the raw HID monitor while the HID session is open, and its return.
    virtual void acquireRawHIDMonitor() = 0;
    virtual void releaseRawHIDMonitor() = 0;
    // The raw monitor's routing snapshots, which name the connected devices and their profiles.
    virtual void clearRoutingCache() = 0;
};

} // namespace velmora

#pragma once

#include "platform/HIDManager.h"

#include <QString>

namespace velmora {

struct MouseDevice;

// Device work of the subsystems built after the device manager, called at their place in its
// connection, disconnection and runtime sequences. One interface per subsystem.

// The HID++ runtime of Logitech mice: receivers, the online monitor, DPI, divert readers, capabilities.
class HIDPPDeviceWork {
public:
    virtual ~HIDPPDeviceWork() = default;
    // Connection.
    virtual void resetReceiverReadiness(const QString& deviceID) = 0;
    virtual void refreshReceiverReadiness() = 0;
    virtual void updateCapabilities(const MouseDevice& device) = 0;
    virtual void refreshDivertReaders() = 0;
    virtual void seedReceiverReadiness(const QString& deviceID) = 0;
    // Disconnection.
    virtual void invalidateUSBSessionsOnDeviceChange() = 0;
    virtual void cancelDeviceWork(const QString& deviceID) = 0;      // online recovery, probes
    virtual void forgetReceiverState(const MouseDevice& device) = 0; // readiness, watch, DPI, divert
    virtual void refreshReceiverBatteries() = 0;
    // Runtime: everything suspension cancels (before the buttons are released), and the DPI resumed.
    virtual void suspendDeviceWork() = 0;
    virtual void resumeDPI(const QString& reason) = 0;
};

// Gaming mice: host-mode capture, the wired binding and the tilt-button adapter.
class GamingDeviceWork {
public:
    virtual ~GamingDeviceWork() = default;
    virtual void refreshWiredBinding(const MouseDevice& device, const HIDDevicePtr& hidDevice) = 0;
    virtual void reevaluateCapture() = 0;
    virtual void deviceReleased(const MouseDevice& device) = 0;
    // The HID runtime stops: every capture is given back and the state reset.
    virtual void giveUp() = 0;
    // A receiver mouse's link dropped: its capture state goes at the event, and a forced host capture is
    // retried once the online recovery's steps went through.
    virtual void forgetAfterLinkDrop(const MouseDevice& device) = 0;
    virtual void retryAfterOnline(const MouseDevice& device) = 0;
};

// Bluetooth LE mice: their name and address keys, their batteries, the HID++ link of Logitech ones.
class BluetoothDeviceWork {
public:
    virtual ~BluetoothDeviceWork() = default;
    virtual void registerStableID(const MouseDevice& device) = 0;
    virtual void unregisterStableID(const MouseDevice& device) = 0;
    virtual void refreshBatteries() = 0;
    virtual void deviceConnected(const MouseDevice& device) = 0; // a Logitech mouse on Bluetooth LE
    virtual void releaseDevice(const MouseDevice& device) = 0;
    virtual void recheckWheelSupportAfterWake(const MouseDevice& device) = 0; // a Logitech mouse
};

} // namespace velmora

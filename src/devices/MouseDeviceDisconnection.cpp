// The removal and disconnection sequence of MouseDeviceManager. Stored records, mappings and the
// logical id outlive it; state keyed by the logical id goes only with its last connected entry.
#include "core/AppLog.h"
#include "devices/MouseDeviceManager.h"

#include <algorithm>

namespace velmora {

// The registry id is tried first because it leads to the device id noted when the mouse connected,
// without deriving it again from a device that is going away. A missing or zero registry id, or
// one that yields no device id, falls back to building the record anew.
void MouseDeviceManager::deviceRemoved(const HIDDevicePtr& hidDevice) {
    if (!hidDevice) return;
    if (const auto registryID = hidDevice->registryID(); registryID && *registryID != 0) {
        if (const auto deviceID = runtimeConnections_.removeRuntimeID(*registryID)) {
            deviceDisconnected(*deviceID);
            return;
        }
    }
    if (const auto device = makeMouseDevice(*hidDevice)) deviceDisconnected(device->id);
}

// An id that is not connected returns at once, so a removal arriving after pruning has already
// dropped the mouse does nothing.
void MouseDeviceManager::deviceDisconnected(const QString& deviceID) {
    const auto it = std::find_if(connectedDevices_.begin(), connectedDevices_.end(),
                                 [&](const MouseDevice& device) { return device.id == deviceID; });
    if (it == connectedDevices_.end()) return;
    runtimeConnections_.removeEntries(deviceID);
    if (env_.hidpp) env_.hidpp->invalidateUSBSessionsOnDeviceChange();
    // Copied because erase() invalidates the iterator, while the logical id and the record are
    // still needed below.
    const MouseDevice device = *it;
    if (env_.hidpp) env_.hidpp->cancelDeviceWork(deviceID);
    connectedDevices_.erase(it);
    emit connectedDevicesChanged();
    // Counted after the erase, so the leaving mouse cannot match itself. With two entries under
    // one logical id, the first to leave gives true and the second false.
    const bool shared =
        std::any_of(connectedDevices_.begin(), connectedDevices_.end(), [&](const MouseDevice& other) {
            return other.logicalDeviceID == device.logicalDeviceID;
        });
    if (env_.host) env_.host->clearRoutingCache();
    removeDevice(device, shared);
}

// Virtual buttons and composed sessions end even when another entry shares the logical id; only
// unregistering the mappings waits for the last one.
void MouseDeviceManager::removeDevice(const MouseDevice& device, bool logicalIDShared) {
    receiverRegistryIDs_.erase(device.id);
    receiverTransportRegistryIDs_.erase(device.id);
    receiverSlots_.erase(device.id);
    if (env_.hidpp) env_.hidpp->forgetReceiverState(device);
    if (env_.host) env_.host->releaseVirtualButtons(device.logicalDeviceID);
    if (env_.gaming) env_.gaming->deviceReleased(device);
    if (env_.bluetooth) env_.bluetooth->releaseDevice(device);
    if (env_.bluetooth) env_.bluetooth->unregisterStableID(device);
    logInfo(QStringLiteral("Mouse disconnected: ") +
            (device.profile ? device.profile->model : device.deviceName));
    if (env_.host) env_.host->cancelComposedSessions(device.logicalDeviceID);
    if (env_.host) env_.host->resetSessions();
    if (env_.host) env_.host->forceReleaseModifierHolds(QStringLiteral("device_disconnected"));
    if (!logicalIDShared && env_.host) env_.host->unregisterDeviceMappings(device.logicalDeviceID);
    // Posted once the mouse is out of the list, so observers that read connectedDevices() no
    // longer find it.
    postTopologyChanged();
    if (env_.hidpp) env_.hidpp->refreshReceiverBatteries();
    if (env_.hidpp) env_.hidpp->refreshReceiverReadiness();
}

} // namespace velmora

// The removal and disconnection sequence of MouseDeviceManager. Stored records, mappings and the
// logical id outlive it; state keyed by the logical id goes only with its last connected entry.
#include "core/AppLog.h"
#include "core/HookCall.h"
#include "devices/MouseDeviceManager.h"

#include <algorithm>

namespace velmora {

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

void MouseDeviceManager::deviceDisconnected(const QString& deviceID) {
    const auto it = std::find_if(connectedDevices_.begin(), connectedDevices_.end(),
                                 [&](const MouseDevice& device) { return device.id == deviceID; });
    if (it == connectedDevices_.end()) return;
    runtimeConnections_.removeEntries(deviceID);
    callHook(env_.hooks.invalidateUSBSessionsOnDeviceChange);
    const MouseDevice device = *it;
    callHook(env_.hooks.cancelDeviceWork, deviceID);
    connectedDevices_.erase(it);
    emit connectedDevicesChanged();
    const bool shared =
        std::any_of(connectedDevices_.begin(), connectedDevices_.end(), [&](const MouseDevice& other) {
            return other.logicalDeviceID == device.logicalDeviceID;
        });
    callHook(env_.system.clearRoutingCache);
    removeDevice(device, shared);
}

void MouseDeviceManager::removeDevice(const MouseDevice& device, bool logicalIDShared) {
    receiverRegistryIDs_.erase(device.id);
    receiverTransportRegistryIDs_.erase(device.id);
    callHook(env_.hooks.forgetReceiverState, device);
    callHook(env_.system.releaseVirtualButtons, device.logicalDeviceID);
    callHook(env_.hooks.releaseDeviceResources, device, logicalIDShared);
    callHook(env_.hooks.unregisterBLEStableID, device);
    logInfo(QStringLiteral("Mouse disconnected: ") +
            (device.profile ? device.profile->model : device.deviceName));
    callHook(env_.system.cancelComposedSessions, device.logicalDeviceID);
    callHook(env_.system.resetSessions);
    callHook(env_.system.forceReleaseModifierHolds, QStringLiteral("device_disconnected"));
    if (!logicalIDShared) callHook(env_.system.unregisterDeviceMappings, device.logicalDeviceID);
    postTopologyChanged();
    callHook(env_.hooks.refreshReceiverBatteries);
    callHook(env_.hooks.refreshReceiverReadiness);
}

} // namespace velmora

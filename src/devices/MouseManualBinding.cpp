/*
 * Saves or removes the user's model choice for a connected mouse, then carries the newly resolved
 * profile to the device list and the subsystems that use it. Both public entry points go through
 * rebindProfile, where an empty optional means removal. The order matters: the store changes
 * before the profile is resolved, and the device entry changes before the host and HID++ work are
 * told.
 */
#include "core/AppLog.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseProfileBindingStore.h"

#include <algorithm>

namespace velmora {

void MouseDeviceManager::applyManualBinding(const QString& deviceID, const QString& model) {
    rebindProfile(deviceID, model);
}

void MouseDeviceManager::clearManualBinding(const QString& deviceID) {
    rebindProfile(deviceID, std::nullopt);
}

// Stores (or removes) the binding, resolves the profile again and lets the runtime follow it.
void MouseDeviceManager::rebindProfile(const QString& deviceID, const std::optional<QString>& model) {
    const auto it = std::find_if(connectedDevices_.begin(), connectedDevices_.end(),
                                 [&](const MouseDevice& device) { return device.id == deviceID; });
    // An id that is not connected, or a missing database, ends the call before anything is stored
    // or logged.
    if (it == connectedDevices_.end() || !env_.database) return;
    // A copy, since the list entry is rewritten below while the ids are still needed for the log.
    const MouseDevice device = *it;
    MouseProfileBindingStore& bindings = env_.database->bindings();
    if (model)
        bindings.setModel(*model, device.logicalDeviceID);
    else
        bindings.removeModel(device.logicalDeviceID);
    const ProfileResolution resolution =
        env_.database->resolveProfile(device.vendorID, device.productID, device.logicalDeviceID);
    updateConnectedDevice(deviceID, [&](MouseDevice& entry) {
        entry.profile = resolution.profile;
        entry.profileSource = resolution.source;
    });
    // The routing snapshots name the old profile's buttons.
    if (env_.host) env_.host->clearRoutingCache();
    if (env_.hidpp) {
        // Looks the entry up again because `device` still carries the old profile.
        for (const auto& entry : connectedDevices_)
            if (entry.id == deviceID) env_.hidpp->updateCapabilities(entry);
        // No host button layout differs between profiles in this build: the divert readers follow.
        env_.hidpp->refreshDivertReaders();
    }

    const QString profileName =
        resolution.profile ? resolution.profile->brand + " " + resolution.profile->model : QString();
    // A model that resolves to no profile stays stored; only the log level tells the difference.
    if (!model)
        logInfo(QStringLiteral("Manual profile binding cleared, fallback profile: ") +
                (resolution.profile ? profileName : QStringLiteral("generic")));
    else if (!resolution.profile)
        logWarning(QStringLiteral("Manual profile binding saved but profile not resolved: ") +
                   device.logicalDeviceID + " -> " + *model);
    else
        logInfo(QStringLiteral("Manual profile binding applied: ") + device.logicalDeviceID + " -> " +
                profileName);
}

} // namespace velmora

// The HID runtime switch of MouseDeviceManager: Input Monitoring and system sleep decide whether the
// HID session runs, is suspended with the session open (sleep), or is stopped (no permission).
#include "core/HookCall.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseTransportType.h"

namespace velmora {

void MouseDeviceManager::refreshHIDRuntime() {
    const bool shouldRun = inputMonitoringEnabled && !isSystemSleeping;
    if (!shouldRun) {
        setHIDRuntimeSuspended(true);
        // While the system sleeps the session stays open; a lost permission closes it.
        if (session_ && !inputMonitoringEnabled && !isSystemSleeping) {
            callHook(env_.hooks.giveUpGSeriesCapture);
            stop();
        }
        return;
    }
    if (!session_ && !start()) {
        setHIDRuntimeSuspended(true);
        return;
    }
    if (hidRuntimeSuspended_) {
        hidRuntimeSuspended_ = false;
        runResumeSteps();
    }
}

void MouseDeviceManager::setHIDRuntimeSuspended(bool suspended) {
    if (hidRuntimeSuspended_ == suspended) return;
    hidRuntimeSuspended_ = suspended;
    if (!suspended) {
        runResumeSteps();
        return;
    }
    callHook(env_.hooks.suspendDeviceWork);
    callHook(env_.system.releaseAllVirtualButtons);
}

void MouseDeviceManager::runResumeSteps() {
    callHook(env_.hooks.refreshReceiverReadiness);
    callHook(env_.hooks.reevaluateGSeriesCapture);
    callHook(env_.hooks.resumeDPI, QStringLiteral("hid_runtime_resumed"));
}

void MouseDeviceManager::systemDidWake(bool inputMonitoring) {
    inputMonitoringEnabled = inputMonitoring;
    isSystemSleeping = false;
    refreshHIDRuntime();
    if (!session_) return;
    enumerateDevices(true);
    const std::vector<MouseDevice> devices = connectedDevices_;
    for (const auto& device : devices) {
        if (device.vendorID == kLogitechVendorID && device.transportTypeRaw == QStringLiteral("ble"))
            callHook(env_.hooks.recheckBLEWheelSupportAfterWake, device);
    }
}

} // namespace velmora

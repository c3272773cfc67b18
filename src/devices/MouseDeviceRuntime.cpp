// The HID runtime switch of MouseDeviceManager: Input Monitoring and system sleep decide whether the
// HID session runs, is suspended with the session open (sleep), or is stopped (no permission).
#include "devices/MouseDeviceManager.h"
#include "devices/MouseTransportType.h"

namespace velmora {

void MouseDeviceManager::refreshHIDRuntime() {
    const bool shouldRun = inputMonitoringEnabled && !isSystemSleeping;
    if (!shouldRun) {
        setHIDRuntimeSuspended(true);
        // While the system sleeps the session stays open; a lost permission closes it.
        if (session_ && !inputMonitoringEnabled && !isSystemSleeping) {
            if (env_.gaming) env_.gaming->giveUp();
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
    if (env_.hidpp) env_.hidpp->suspendDeviceWork();
    if (env_.host) env_.host->releaseAllVirtualButtons();
}

void MouseDeviceManager::runResumeSteps() {
    if (env_.hidpp) env_.hidpp->refreshReceiverReadiness();
    if (env_.gaming) env_.gaming->reevaluateCapture();
    if (env_.hidpp) env_.hidpp->resumeDPI(QStringLiteral("hid_runtime_resumed"));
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
            if (env_.bluetooth) env_.bluetooth->recheckWheelSupportAfterWake(device);
    }
}

} // namespace velmora

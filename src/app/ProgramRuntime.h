#pragma once

#include "actions/ActionDispatcherHost.h"
#include "app/AppRuntime.h"
#include "app/SmoothScrollWiring.h"

#include <memory>

namespace velmora {

class GamingBluetoothWiring;
class HIDRawMonitor;
class LogitechDeviceRuntime;

// The dispatcher's host in the program: the coordinator's frontmost application (the one the mouse
// monitor and smooth scrolling see), the device manager's mice and the installed wheel switch.
class ProgramDispatcherHost final : public ActionDispatcherHost {
public:
    std::optional<QString> frontmostBundleID() const override;
    std::vector<MouseDevice> connectedDevices() const override;
    bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) override;
};

// The coordinator's runtime over the program's services: the shared mouse monitor, the raw HID
// monitor, the device manager with its HID++ and gaming runtimes, the HID++ service, the input-source
// service with the browser contexts, smooth scrolling as connectSmoothScrolling() built it, and
// AvailableServices. Must outlive the coordinator's use of it.
class ProgramRuntime {
public:
    ProgramRuntime(HIDRawMonitor& rawMonitor, LogitechDeviceRuntime& logitech, GamingBluetoothWiring& gaming,
                   SmoothScrollRuntime smoothScrolling);
    ~ProgramRuntime();
    ProgramRuntime(const ProgramRuntime&) = delete;
    ProgramRuntime& operator=(const ProgramRuntime&) = delete;

    AppRuntime runtime();

private:
    class MouseMonitorPart;
    class RawHIDMonitorPart;
    class DeviceManagerPart;
    class HIDPPPart;
    class InputSourcesPart;

    std::unique_ptr<MouseMonitorPart> mouseMonitor_;
    std::unique_ptr<RawHIDMonitorPart> rawHIDMonitor_;
    std::unique_ptr<DeviceManagerPart> deviceManager_;
    std::unique_ptr<HIDPPPart> hidpp_;
    std::unique_ptr<InputSourcesPart> inputSources_;
    SmoothScrollRuntime smoothScrolling_;
    AvailableServices services_;
};

} // namespace velmora

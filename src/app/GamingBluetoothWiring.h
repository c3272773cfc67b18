#pragma once

#include "core_kit/NotificationCenter.h"
#include "devices/MouseDeviceManager.h"
#include "diagnostics/DiagnosticsExportService.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class BLEMouseRuntime;
class GamingButtonRouting;
class GSeriesCaptureCommands;
class GSeriesDeviceRuntime;
class LogitechDeviceRuntime;

// Gaming-mouse capture and Bluetooth LE mice, connected to the device manager and the HID++ runtime:
// a capture a crashed run left behind is undone first thing, and the quit gives every captured mouse
// back before the program ends.
class GamingBluetoothWiring {
public:
    explicit GamingBluetoothWiring(LogitechDeviceRuntime& runtime);
    ~GamingBluetoothWiring();
    GamingBluetoothWiring(const GamingBluetoothWiring&) = delete;
    GamingBluetoothWiring& operator=(const GamingBluetoothWiring&) = delete;

    // Every captured mouse back to onboard mode, off the main thread; `done` runs on any thread when
    // finished.
    void restoreOnboardModes(std::function<void()> done);
    void resetGamingMouseAdapter();
    // The gaming side of the wake recovery, after the HID++ runtime's.
    void wakeRecovery();
    void handleApplicationLaunchOrQuitForGHub();
    // The Bluetooth LE HID++ links' states, for the diagnostics export (main thread).
    std::vector<DiagnosticsExportService::BLEHIDPPSnapshot> bleHIDPPSnapshots() const;

private:
    std::shared_ptr<GSeriesCaptureCommands> commands_;
    std::unique_ptr<GSeriesDeviceRuntime> gseries_;
    std::unique_ptr<GamingButtonRouting> buttons_; // the monitor's way to the runtime's adapter
    std::unique_ptr<BLEMouseRuntime> ble_;
    LogitechDeviceRuntime* runtime_ = nullptr; // lends it the BLE links; outlives this object
    ScopedObserver displaysSlept_;
    ScopedObserver displaysWoke_;
};

} // namespace velmora

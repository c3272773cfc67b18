/*
 * Binds the interfaces that the coordinator and the action dispatcher call to the program's live
 * services. The parts are thin forwarders: shared services are looked up at the moment of the
 * call, while the raw HID monitor and the two device runtimes are passed in by reference and have
 * to outlive the parts. ProgramRuntime creates and owns the parts, and runtime() hands them out
 * together as one AppRuntime. The little logic beyond forwarding lies in the pointer speed run,
 * the wake recovery of two runtimes and the unpacking of a browser context.
 */
#include "app/ProgramRuntime.h"

#include "actions/WheelModeSwitch.h"
#include "app/AppCoordinator.h"
#include "app/GamingBluetoothWiring.h"
#include "app/PointerSpeedApplier.h"
#include "devices/LogitechDeviceRuntime.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceRepository.h"
#include "hidpp/LogitechHIDPPService.h"
#include "input_sources/BrowserContextService.h"
#include "input_sources/InputSourceService.h"
#include "input_sources/KnownBrowsers.h"
#include "mouse_input/HIDRawMonitor.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"

namespace velmora {

std::optional<QString> ProgramDispatcherHost::frontmostBundleID() const {
    return AppCoordinator::frontmostBundleID();
}

std::vector<MouseDevice> ProgramDispatcherHost::connectedDevices() const {
    return MouseDeviceManager::shared().connectedDevices();
}

bool ProgramDispatcherHost::toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) {
    return WheelModeSwitch::shared().toggleScrollWheelMode(deviceID, std::move(done));
}

// Holds no state of its own: the shared monitor is asked for at each call, so creating this part
// does not touch it.
class ProgramRuntime::MouseMonitorPart final : public AppRuntime::MouseMonitor {
public:
    void start() override { monitor().start(); }
    void stop() override { monitor().stop(); }
    void ensureStarted() override { monitor().ensureStarted(); }
    void resetSessions() override { monitor().resetSessions(); }
    void replayRetainedComposedPresses() override { monitor().replayRetainedComposedPresses(); }
    bool containsWheelPrimaryMappings() const override {
        return monitor().composedSessions().index().containsWheelPrimaryMappings();
    }

private:
    static MouseEventMonitor& monitor() { return MouseEventMonitor::shared(); }
};

class ProgramRuntime::RawHIDMonitorPart final : public AppRuntime::RawHIDMonitor {
public:
    explicit RawHIDMonitorPart(velmora::HIDRawMonitor& monitor) : monitor_(monitor) {}
    void invalidateRoutingCache() override { monitor_.invalidateRoutingCache(); }

private:
    // Not owned; the caller of the ProgramRuntime constructor keeps it alive.
    velmora::HIDRawMonitor& monitor_;
};

// The device manager's switches, with the HID++ and gaming runtimes for wake recovery and diversion.
class ProgramRuntime::DeviceManagerPart final : public AppRuntime::DeviceManager {
public:
    DeviceManagerPart(LogitechDeviceRuntime& logitech, GamingBluetoothWiring& gaming)
        : logitech_(logitech), gaming_(gaming) {}
    // Only sets the manager's value; the refresh is a separate call to refreshHIDRuntime().
    void setInputMonitoringEnabled(bool enabled) override { devices().inputMonitoringEnabled = enabled; }
    void setSystemSleeping(bool sleeping) override { devices().isSystemSleeping = sleeping; }
    void refreshHIDRuntime() override { devices().refreshHIDRuntime(); }
    // Covers the HID++ and gaming runtimes only; the device manager itself is told through
    // systemDidWake().
    void recoverAfterWake() override {
        logitech_.wakeRecovery();
        gaming_.wakeRecovery();
    }
    void systemDidWake(bool inputMonitoring) override { devices().systemDidWake(inputMonitoring); }
    void refreshDivertReaders() override { logitech_.refreshDivertReaders(); }
    void handleApplicationLaunchOrQuitForGHub() override { gaming_.handleApplicationLaunchOrQuitForGHub(); }
    // Builds an applier for a single run, so the connected mice and their stored speeds are read
    // anew each time. Without pointer services on the platform it does nothing.
    void applyPointerSpeed() override {
        HIDPointerServices* services = Platform::current().hidPointerServices.get();
        if (!services) return;
        PointerSpeedApplier applier(
            *services, [] { return devices().connectedDevices(); },
            [](const QString& logicalID) -> std::optional<double> {
                const auto record = MouseDeviceRepository::shared().fetchDevice(logicalID);
                // Nothing here does not mean "skip": the applier turns it into speed 1.0 and still
                // writes the mouse's services.
                if (!record) return std::nullopt;
                return record->pointerSpeed;
            });
        // The returned count is dropped, since apply() logs the outcome itself.
        applier.apply();
    }
    void giveBackPointerSpeed() override {
        if (HIDPointerServices* services = Platform::current().hidPointerServices.get())
            services->giveBackDesktopSpeeds();
    }

private:
    // Static, so the capture-free lambda in applyPointerSpeed() can call it.
    static MouseDeviceManager& devices() { return MouseDeviceManager::shared(); }

    LogitechDeviceRuntime& logitech_;
    GamingBluetoothWiring& gaming_;
};

class ProgramRuntime::HIDPPPart final : public AppRuntime::HIDPP {
public:
    void invalidateUSBSessionsOnWake() override {
        LogitechHIDPPService::shared().invalidateUSBSessionsOnWake();
    }
};

class ProgramRuntime::InputSourcesPart final : public AppRuntime::InputSources {
public:
    QString suggestedDefaultSourceID() const override {
        return InputSourceService::shared().suggestedDefaultSourceID();
    }
    void applyAutomaticSwitch(const QString& bundleID, const QString& defaultSourceID, bool accessibility,
                              const QVariant& context) override {
        // The context arrives as a QVariant. One that is empty or holds an unrelated type is
        // passed on as nothing; without the canConvert() test, value() would yield a
        // default-constructed BrowserContext that looks like a real one.
        InputSourceService::shared().applyAutomaticSwitch(bundleID, defaultSourceID, accessibility,
                                                          context.canConvert<BrowserContext>()
                                                              ? std::optional(context.value<BrowserContext>())
                                                              : std::nullopt);
    }
    void attachBrowser(const QString& bundleID, std::int64_t pid) override {
        BrowserContextService::shared().attach(bundleID, pid);
    }
    void detachBrowser() override { BrowserContextService::shared().detach(); }
    // Supported means that KnownBrowsers can assign the id to a family; which family it is goes no
    // further.
    bool isSupportedBrowser(const QString& bundleID) const override {
        return KnownBrowsers::familyOf(bundleID).has_value();
    }
};

// The monitor and the two runtimes end up as references inside the parts, while the smooth
// scrolling bundle is kept as a member so that runtime() can pass on its two entries.
ProgramRuntime::ProgramRuntime(velmora::HIDRawMonitor& rawMonitor, LogitechDeviceRuntime& logitech,
                               GamingBluetoothWiring& gaming, SmoothScrollRuntime smoothScrolling)
    : mouseMonitor_(std::make_unique<MouseMonitorPart>()),
      rawHIDMonitor_(std::make_unique<RawHIDMonitorPart>(rawMonitor)),
      deviceManager_(std::make_unique<DeviceManagerPart>(logitech, gaming)),
      hidpp_(std::make_unique<HIDPPPart>()), inputSources_(std::make_unique<InputSourcesPart>()),
      smoothScrolling_(smoothScrolling) {}

// Defined here, where the nested part classes are complete: unique_ptr needs the full type to
// delete its object, and the header only declares them.
ProgramRuntime::~ProgramRuntime() = default;

// The result refers to parts and members of this object, so it may be used only while this object
// lives. services_ fills three roles at once: special keys, modifiers and workspace.
AppRuntime ProgramRuntime::runtime() {
    return {.mouseMonitor = *mouseMonitor_,
            .rawHIDMonitor = *rawHIDMonitor_,
            .deviceManager = *deviceManager_,
            .hidpp = *hidpp_,
            .smoothScroll = smoothScrolling_.smoothScroll,
            .scrollOverrides = smoothScrolling_.scrollOverrides,
            .specialKeys = services_,
            .inputSources = *inputSources_,
            .modifiers = services_,
            .workspace = services_};
}

} // namespace velmora

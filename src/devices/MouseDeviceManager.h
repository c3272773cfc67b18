#pragma once

#include "devices/MouseDevice.h"
#include "devices/MouseRuntimeConnectionRegistry.h"
#include "devices/SessionGenerationRegistry.h"
#include "platform/HIDManager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class DeviceIdentityService;
class MouseDeviceDatabase;
class MouseDeviceRepository;
class NotificationCenter;

// The program's knowledge of the mice attached now: owns the HID session that discovers them,
// publishes connectedDevices() and runs the connection and disconnection sequences. Main thread only.
class MouseDeviceManager : public QObject {
    Q_OBJECT
public:
    // What the rest of the program does for the manager; an empty hook does nothing.
    struct SystemHooks {
        std::function<void(const MouseDevice&)> loadMappings;                   // the dispatcher
        std::function<void(const QString& logicalID)> unregisterDeviceMappings; // the dispatcher
        std::function<void(const QString& logicalID)> cancelComposedSessions;   // the monitor
        std::function<void()> resetSessions;                                    // the monitor
        std::function<void(const QString& reason)> forceReleaseModifierHolds;   // modifier holds
        std::function<void(const QString& logicalID)> releaseVirtualButtons;    // one device's
        std::function<void()> releaseAllVirtualButtons;                         // every device's
        std::function<void()> acquireRawHIDMonitor; // one use while the HID session is open
        std::function<void()> releaseRawHIDMonitor; // gives that use back
        std::function<void()> clearRoutingCache;    // the raw monitor's routing snapshots
    };

    // Device work of subsystems built later (HID++ link, receivers, Bluetooth LE, gaming mice, DPI,
    // wheel mode, divert readers, capabilities, maintenance), called at their place in the sequences.
    struct Hooks {
        // Connection.
        std::function<void(const QString& deviceID)> resetReceiverReadiness;
        std::function<void()> refreshReceiverReadiness;
        std::function<void(const MouseDevice&)> updateCapabilities;
        std::function<void()> refreshBluetoothBatteries;
        std::function<void(const MouseDevice&)> registerBLEStableID;
        std::function<void(const MouseDevice&)> logitechBLEDeviceConnected; // GATT, divert, DPI, wheel
        std::function<void()> refreshDivertReaders;
        std::function<void(const QString& deviceID)> seedReceiverReadiness;
        std::function<void(const MouseDevice&, const HIDDevicePtr&)> refreshWiredGSeriesBinding;
        // Disconnection.
        std::function<void()> invalidateUSBSessionsOnDeviceChange;
        std::function<void(const QString& deviceID)> cancelDeviceWork; // online recovery, probes
        std::function<void(const MouseDevice&)> forgetReceiverState;   // readiness, watch, DPI/wheel, divert
        std::function<void(const MouseDevice&, bool logicalIDShared)>
            releaseDeviceResources; // G-series, BLE, DPI
        std::function<void(const MouseDevice&)> unregisterBLEStableID;
        std::function<void()> refreshReceiverBatteries;
        // Runtime.
        std::function<void()> suspendDeviceWork; // everything suspension cancels, before the button release
        std::function<void()> reevaluateGSeriesCapture;
        std::function<void(const QString& reason)> resumeDPI;
        std::function<void()> giveUpGSeriesCapture; // disable capture and reset its state
        std::function<void(const MouseDevice&)> recheckBLEWheelSupportAfterWake;
        // Receiver online recovery: the mouse's capture state is dropped on the event, and a forced host
        // capture is retried once the recovery's steps went through.
        std::function<void(const MouseDevice&)> forgetGSeriesDevice;
        std::function<void(const MouseDevice&)> retryGSeriesCaptureAfterOnline;
    };

    struct Environment {
        HIDManager* hidManager = nullptr; // null: no device discovery, start() fails
        DeviceIdentityService* identities = nullptr;
        MouseDeviceDatabase* database = nullptr;
        MouseDeviceRepository* repository = nullptr;
        NotificationCenter* notifications = nullptr;
        SystemHooks system;
        Hooks hooks;
    };

    explicit MouseDeviceManager(Environment environment, QObject* parent = nullptr);
    ~MouseDeviceManager() override;
    // The platform's HID manager and the shared identity, database, repository and notifications.
    static MouseDeviceManager& shared();

    void setSystemHooks(SystemHooks hooks) { env_.system = std::move(hooks); }
    void setHooks(Hooks hooks) { env_.hooks = std::move(hooks); }
    const Hooks& hooks() const { return env_.hooks; }

    const std::vector<MouseDevice>& connectedDevices() const { return connectedDevices_; }
    // Changes one connected device's record in place (what HID++ learnt of it) and announces it.
    void updateConnectedDevice(const QString& deviceID, const std::function<void(MouseDevice&)>& change);
    std::optional<QString> logicalDeviceID(const QString& deviceID) const;
    // The user's choice of model for a connected mouse (or its removal), applied at once.
    void applyManualBinding(const QString& deviceID, const QString& model);
    void clearManualBinding(const QString& deviceID);
    bool hasHIDSession() const { return session_ != nullptr; }

    // HID session. start() answers whether the HID manager opened; it enumerates with pruning.
    bool start();
    void stop();
    void enumerateDevices(bool pruneMissing);

    // Admission and the connection and disconnection sequences.
    std::optional<MouseDevice> makeMouseDevice(const HIDDevice& hidDevice) const;
    void deviceConnected(const HIDDevicePtr& hidDevice);
    void deviceRemoved(const HIDDevicePtr& hidDevice);
    void deviceDisconnected(const QString& deviceID);

    // Runtime switch, set by the application shell before refreshHIDRuntime().
    bool inputMonitoringEnabled = false;
    bool isSystemSleeping = false;
    bool hidRuntimeSuspended() const { return hidRuntimeSuspended_; }
    void refreshHIDRuntime();
    void setHIDRuntimeSuspended(bool suspended);
    void systemDidWake(bool inputMonitoringEnabled);

    // Registry ids of receiver-attached mice: their HID service and the USB host (the receiver) above it.
    bool setReceiverRegistryID(const QString& deviceID, std::uint64_t registryID);
    const std::map<QString, std::uint64_t>& receiverRegistryIDByDeviceID() const {
        return receiverRegistryIDs_;
    }
    const std::map<QString, std::uint64_t>& receiverTransportRegistryIDByDeviceID() const {
        return receiverTransportRegistryIDs_;
    }
    const MouseRuntimeConnectionRegistry& runtimeConnections() const { return runtimeConnections_; }

signals:
    void connectedDevicesChanged();

private:
    struct ReceiverBookkeeping {
        bool registryChanged = false;
        bool transportChanged = false;
    };

    void onMatched(std::uint64_t session, const HIDDevicePtr& device);
    void onRemoved(std::uint64_t session, const HIDDevicePtr& device);
    ReceiverBookkeeping recordRuntimeIDs(const MouseDevice& device, const HIDDevice& hidDevice);
    void disambiguateReceiverNewcomer(MouseDevice& device, const HIDDevice& hidDevice) const;
    void publish(const MouseDevice& device, const HIDDevicePtr& hidDevice);
    void rebindProfile(const QString& deviceID, const std::optional<QString>& model);
    void logConnection(const MouseDevice& device, const HIDDevice& hidDevice) const;
    void storeAndBind(const MouseDevice& device);
    void removeDevice(const MouseDevice& device, bool logicalIDShared);
    void runResumeSteps();
    void postTopologyChanged();

    Environment env_;
    std::vector<MouseDevice> connectedDevices_;
    std::unique_ptr<HIDManagerSession> session_;
    HIDSessionOwnership sessionOwnership_;
    std::uint64_t lastSessionID_ = 0; // sessions are numbered from 1 and never reused
    bool hidRuntimeSuspended_ = true;
    MouseRuntimeConnectionRegistry runtimeConnections_;
    std::map<QString, std::uint64_t> receiverRegistryIDs_;
    std::map<QString, std::uint64_t> receiverTransportRegistryIDs_;
};

} // namespace velmora

#pragma once

#include "devices/MouseDevice.h"
#include "devices/MouseDeviceManagerHost.h"
#include "devices/MouseDeviceWork.h"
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
    struct Environment {
        HIDManager* hidManager = nullptr; // null: no device discovery, start() fails
        DeviceIdentityService* identities = nullptr;
        MouseDeviceDatabase* database = nullptr;
        MouseDeviceRepository* repository = nullptr;
        NotificationCenter* notifications = nullptr;
        // The program around the manager and the subsystems' device work; null as said at the setters.
        MouseDeviceManagerHost* host = nullptr;
        HIDPPDeviceWork* hidpp = nullptr;
        GamingDeviceWork* gaming = nullptr;
        BluetoothDeviceWork* bluetooth = nullptr;
    };

    explicit MouseDeviceManager(Environment environment, QObject* parent = nullptr);
    ~MouseDeviceManager() override;
    // The platform's HID manager and the shared identity, database, repository and notifications.
    static MouseDeviceManager& shared();

    // The shared manager is built before the program around it and the subsystems, which wire
    // themselves in at start-up and out before they go.
    // null: nothing of the program is around the manager (before start-up, after shut-down): mice
    // come and go without reaching the dispatcher, the mouse monitor or the raw HID monitor.
    void setHost(MouseDeviceManagerHost* host) { env_.host = host; }
    // null: no HID++ runtime in this process: receiver, DPI and divert work is skipped.
    void setHIDPPDeviceWork(HIDPPDeviceWork* work) { env_.hidpp = work; }
    // null: gaming mice are not part of this process: no capture, no wired binding.
    void setGamingDeviceWork(GamingDeviceWork* work) { env_.gaming = work; }
    GamingDeviceWork* gamingDeviceWork() const { return env_.gaming; }
    // null: Bluetooth LE mice are not part of this process: no stable ids, batteries or HID++ link.
    void setBluetoothDeviceWork(BluetoothDeviceWork* work) { env_.bluetooth = work; }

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
    // The device index on its receiver of a mouse whose node the receiver's driver made for it; a mouse
    // seen only through the receiver's own node has none.
    std::optional<std::uint8_t> receiverSlot(const QString& deviceID) const;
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
    std::map<QString, std::uint8_t> receiverSlots_;
};

} // namespace velmora

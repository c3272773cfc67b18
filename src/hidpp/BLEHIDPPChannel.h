#pragma once

#include "core_kit/Scheduler.h"
#include "hidpp/BLEHIDPPConnectionMachine.h"
#include "hidpp/HIDPPReport.h"
#include "hidpp/HIDPPSession.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class BluetoothDeviceDirectory;
class HIDPPNodeDirectory;
class HIDPPWaitClock;
struct BluetoothDeviceInfo;

// A ready link as clients hold it: the name they gave and the generation of the attempt.
struct BLEHIDPPTransportHandle {
    QString deviceName;
    std::uint64_t generation = 0;
    bool operator==(const BLEHIDPPTransportHandle&) const = default;
};

// HID++ to Bluetooth LE mice on Linux. BlueZ connects the mouse and exposes it as a hidraw node on the
// Bluetooth bus; this channel drives the connection machine from BlueZ's state, opens the node as an
// HID++ session for a ready link, and carries requests with the link's time-out and outcome rules. It
// never connects, disconnects or resets anything in Bluetooth: its "cancel" closes only its own node.
// All calls on one thread (the main thread); session closes may complete elsewhere and are posted back.
class BLEHIDPPChannel {
public:
    struct Environment {
        BluetoothDeviceDirectory* bluetooth = nullptr;
        HIDPPNodeDirectory* nodes = nullptr;
        Scheduler* scheduler = nullptr;
        HIDPPWaitClock* waitClock = nullptr;
        // Runs a function on the channel's thread; runs it at once when empty.
        std::function<void(std::function<void()>)> post;
    };

    static constexpr double subscribeWatchdogTimeout = 3.0;
    static constexpr double cancelWatchdogTimeout = 5.0;
    static constexpr std::array<int, 6> discoveryRetryDelaysMs{500, 1000, 2000, 4000, 8000, 15000};
    static constexpr std::int32_t requestTimeoutMs = 2000;
    static constexpr int logitechVendorID = 0x046D;

    BLEHIDPPChannel(Environment environment, bool displayAwake);
    ~BLEHIDPPChannel();
    BLEHIDPPChannel(const BLEHIDPPChannel&) = delete;
    BLEHIDPPChannel& operator=(const BLEHIDPPChannel&) = delete;

    // Trimmed and lower-cased.
    static QString deviceKey(const QString& name);
    // The link name of the mouse with this Bluetooth address ("@" and the lower-cased address), empty
    // for no valid address. Two mice of one name stay apart by it; it only ever matches exactly.
    static QString addressLinkName(const QString& address);
    static bool isAddressKey(const QString& key) { return key.startsWith(QLatin1Char('@')); }
    // The exact key first; a substring match (either way) only when it selects exactly one; an empty
    // key never matches, an address key only exactly. So a write for "x 3" never reaches "x 3s" while
    // "x 3" is there.
    static std::optional<QString> resolveKey(const QString& key, const std::vector<QString>& known);
    std::optional<QString> resolveDeviceKey(const QString& deviceName) const;
    // The connected Bluetooth device a link name stands for, by the same rule (by address for an
    // address link name).
    static std::optional<BluetoothDeviceInfo> matchDevice(const QString& deviceName,
                                                          const std::vector<BluetoothDeviceInfo>& devices);

    // Leases: the link is wanted while at least one client holds one.
    QUuid registerDevice(const QString& deviceName);
    void unregisterDevice(const QString& deviceName, const QUuid& token);
    void setDisplayAwake(bool awake);
    // BlueZ reported a change (devices, connection, adapter power).
    void bluetoothChanged();

    std::optional<BLEHIDPPTransportHandle> readyHandle(const QString& deviceName) const;
    bool isReady(const QString& deviceName) const { return readyHandle(deviceName).has_value(); }
    // The session of the ready link of this very generation.
    std::shared_ptr<HIDPPSession> session(const BLEHIDPPTransportHandle& handle) const;
    void reportTransportOutcome(const QString& deviceName, std::uint64_t generation, bool succeeded);

    // One HID++ 2.0 request (long report to device index 0xFF) over the ready link of the handle;
    // the outcome is reported to the machine. A request that timed out keeps its software id
    // reserved until its late reply arrives (or the link goes), so that reply is never taken as the
    // answer to a later request.
    std::optional<HIDPPReport> request(const BLEHIDPPTransportHandle& handle, std::uint8_t featureIndex,
                                       std::uint8_t function, const std::vector<std::uint8_t>& parameters,
                                       std::int32_t timeoutMs = requestTimeoutMs);

    const BLEHIDPPConnectionMachine& machine() const { return machine_; }
    int discoveryRetryCount(const QString& deviceKey) const;
    std::optional<QString> nodePath(const QString& deviceKey) const;

private:
    struct Abandoned {
        std::mutex lock;
        // Software id → (feature index, function) of requests that timed out and await their reply.
        std::map<std::uint8_t, std::pair<std::uint8_t, std::uint8_t>> bySoftwareID;
        std::size_t next = 0; // rotation over the software ids
    };
    struct ConnectionObjects {
        std::uint64_t generation = 0;
        QString objectPath;
        std::optional<QString> nodePath;
        std::shared_ptr<HIDPPSession> session;
        std::shared_ptr<Abandoned> abandoned = std::make_shared<Abandoned>();
        TimerId subscribeWatchdog = 0;
        TimerId cancelWatchdog = 0;
        bool closing = false;
        bool wasReady = false;
    };
    struct Retry {
        TimerId item = 0;
        QUuid token;
        int count = 0;
    };

    void dispatch(const BLEHIDPPConnectionMachine::Event& event);
    void execute(const std::vector<BLEHIDPPConnectionMachine::Command>& commands);
    void discover(const QString& key);
    void discoverCommand(const QString& key);
    void noteAttemptEnded(const QString& key, bool wasReady);
    void connect(const QString& key, std::uint64_t g, const QString& objectPath);
    void discoverServices(const QString& key, std::uint64_t g);
    void subscribe(const QString& key, std::uint64_t g);
    void cancel(const QString& key, std::uint64_t g);
    void publishReady(const QString& key, std::uint64_t g);
    void publishOffline(const QString& key, std::uint64_t g);
    void finishDisconnect(const QString& key, std::uint64_t g);
    void closeSession(ConnectionObjects& objects);
    ConnectionObjects* current(const QString& key, std::uint64_t g);
    void clearSubscribeWatchdog(const QString& key, std::uint64_t g);
    void subscribeWatchdogFired(const QString& key, std::uint64_t g);
    void cancelWatchdogFired(const QString& key, std::uint64_t g);
    void syncCancelWatchdogs();
    void scheduleDiscoveryRetry(const QString& key);
    void discoveryRetryFired(const QString& key, const QUuid& token);
    void clearRetry(const QString& key);
    void pruneDiscoveryRetries();
    bool phaseIs(const QString& key, BLEHIDPPConnectionMachine::PhaseKind kind, std::uint64_t g) const;
    void post(std::function<void()> task);

    // What other threads read: the ready links and the known device keys, under `readyLock_`.
    struct ReadyLink {
        std::uint64_t generation = 0;
        std::shared_ptr<HIDPPSession> session;
        std::shared_ptr<Abandoned> abandoned;
    };
    void publishKnownKeys();
    std::optional<ReadyLink> readyLink(const BLEHIDPPTransportHandle& handle) const;

    mutable std::mutex readyLock_;
    std::map<QString, ReadyLink> readyLinks_;
    std::vector<QString> knownKeys_;
    bool displayAwakeShared_ = true;

    Environment environment_;
    BLEHIDPPConnectionMachine machine_;
    BLEDeviceLeaseRegistry leases_;
    std::map<QString, ConnectionObjects> objectsByDeviceKey_;
    std::map<QString, Retry> retries_;
    std::map<QString, QString> nameByDeviceKey_;
    // Attempts in a row that ended before the link was ready; the next one waits (no tight loop
    // against a mouse whose node cannot be opened).
    std::map<QString, int> failedAttempts_;
    std::map<QString, TimerId> backoffItems_;
    std::set<std::pair<QString, QString>> connected_; // (object path, name) of connected devices
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora

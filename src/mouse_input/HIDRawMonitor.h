#pragma once

#include "keyboard/HIDRawEventSource.h"
#include "mouse_input/HIDElementStateStore.h"
#include "mouse_input/HIDInputQueueRegistry.h"
#include "mouse_input/RawInputEvent.h"
#include "platform/HIDManager.h"
#include "platform/RawButtonDemand.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

struct MouseDevice;

// Which connected mouse a raw device stands for, and which of its profile buttons arrive as
// vendor or consumer usages.
struct HIDMouseRoutingSnapshot {
    QString stableID;
    std::map<std::uint32_t, std::int16_t> vendorButtonIDsByUsage;
    bool operator==(const HIDMouseRoutingSnapshot&) const = default;
};

// Where the raw monitor's findings go. The program answers every one (a forgotten one does not
// compile); a test records them.
class HIDRawMonitorOutputs {
public:
    virtual ~HIDRawMonitorOutputs() = default;
    // The connected mice, to attribute raw values to a device.
    virtual std::vector<MouseDevice> connectedDevices() const = 0;
    // A raw press of a device's button. `eventTime`: when the value happened (monotonic seconds), when
    // the queue knows it.
    virtual void rawPressHint(std::int16_t button, const QString& deviceID, bool isDown,
                              std::optional<double> eventTime) = 0;
    // The same press for a running button identification (nothing to do while none runs).
    virtual void identificationButton(std::int16_t button, const QString& deviceID, bool isDown) = 0;
    // A scroll of a device: a sideways pan (negative or not), or nothing for the wheel.
    virtual void scrollHint(const QString& deviceID, std::optional<bool> panIsNegative) = 0;
    // A vendor button that never becomes a mouse event.
    virtual void publishVirtualButton(const RawInputEvent& event) = 0;
    // At start: the virtual-button runtime runs before the first value arrives.
    virtual void startVirtualButtons() = 0;
};

// Observes the raw input of every mouse and consumer-control device, independently of the event taps:
// it attributes presses to devices (raw press hints), turns buttons that never become mouse events
// into virtual-button events, and publishes the values to subscribers. Main thread only, except the
// subscriber table.
class HIDRawMonitor final : public HIDRawEventSource {
public:
    enum class ValueKind { relative = 0, state = 1, ignored = 2 };

    struct Environment {
        HIDManager* hidManager = nullptr; // null: nothing to observe
        std::function<QDateTime()> now;   // empty: the wall clock
    };

    struct HIDDeviceMetadata {
        std::uint64_t registryID = 0;
        QString deviceName;
        std::optional<std::int64_t> vendorID;
        std::optional<std::int64_t> productID;
        std::optional<std::int64_t> primaryUsagePage;
        std::optional<std::int64_t> primaryUsage;
        QString serialNumber;                           // empty when the device reports none
        std::optional<std::uint64_t> usbHostRegistryID; // the USB device it came in on
    };

    HIDRawMonitor(Environment environment, HIDRawMonitorOutputs& outputs);
    ~HIDRawMonitor() override;
    HIDRawMonitor(const HIDRawMonitor&) = delete;
    HIDRawMonitor& operator=(const HIDRawMonitor&) = delete;

    // The program's monitor, once the application installed one.
    static HIDRawMonitor* shared();
    static void installShared(HIDRawMonitor* monitor);

    // HIDRawEventSource: the use count and the subscribers.
    void retainMonitoring() override { acquire(); }
    void releaseMonitoring() override { release(); }
    QUuid subscribeRawEvents(Subscriber subscriber) override;
    void unsubscribeRawEvents(const QUuid& token) override;
    void acquire();
    void release();
    int retainCount() const { return retainCount_; }
    bool isRunning() const { return session_ != nullptr; }

    void start();
    void stop();
    void invalidateRoutingCache();
    // Forgets the snapshots of one logical device (a new profile), or all of them.
    void removeRoutingSnapshots(const QString& stableID);
    void removeAllRoutingSnapshots() { routingCache_.removeAll(); }

    // The device manager's dormant-receiver watch: the handler runs once, at the device's next activity.
    void watchActivity(std::uint64_t registryID, std::function<void()> handler);
    void installDormantActivityElements(std::uint64_t registryID);
    void endActivityWatch(std::uint64_t registryID);

    static ValueKind valueKind(std::uint32_t page, std::uint32_t usage, std::int64_t value);
    static bool isActivity(std::uint32_t page, std::uint32_t usage, std::int64_t value);
    static QString usagePageName(std::uint32_t page);
    // The connected mouse a raw device stands for, as a routing snapshot; nothing when none matches.
    static std::optional<HIDMouseRoutingSnapshot>
    resolveRoutingSnapshot(const HIDDeviceMetadata& device, const std::vector<MouseDevice>& mice);

    // Observed devices, for tests and diagnostics.
    std::size_t observedDeviceCount() const { return inputQueues_.allStates().size(); }

private:
    struct DeviceInputQueueState {
        HIDDevicePtr device;
        std::shared_ptr<HIDInputQueue> queue;
        HIDDeviceMetadata metadata;
        int selectedElementCount = 0;
        std::vector<HIDElement> dormantActivityElements;
        bool dormantActivityElementsInstalled = false;
    };

    void deviceMatched(const HIDDevicePtr& device);
    void deviceRemoved(const HIDDevicePtr& device);
    void stopQueues();
    void handleValue(const HIDValue& value, std::uintptr_t callbackID);
    void handleValue(const HIDValue& value, DeviceInputQueueState& state);
    const HIDMouseRoutingSnapshot* routingSnapshot(DeviceInputQueueState& state);
    void publish(const HIDRawEvent& event);
    void syncActivityDemand();
    QDateTime now() const;

    Environment env_;
    HIDRawMonitorOutputs& outputs_;
    std::unique_ptr<HIDManagerSession> session_;
    int retainCount_ = 0;
    mutable std::mutex subscribersLock_;
    std::map<QUuid, Subscriber> rawEventSubscribers_;
    HIDMouseRoutingCache<HIDMouseRoutingSnapshot> routingCache_;
    HIDInputQueueRegistry<DeviceInputQueueState> inputQueues_;
    HIDElementStateStore elementStateStore_;
    HIDOneShotActivityRegistry<std::function<void()>> oneShotActivityRegistry_;
    RawButtonDemand::Hold activityDemand_; // held while a mouse is watched for activity
    std::uintptr_t nextCallbackID_ = 1;
    std::shared_ptr<HIDRawMonitor*> self_; // posted work holds it weakly
};

} // namespace velmora

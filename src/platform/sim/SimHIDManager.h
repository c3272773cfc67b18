#pragma once

#include "platform/HIDManager.h"

#include <QVariantMap>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

// A scriptable HID device: tests set its properties, elements, values and ids, and feed input values
// to the queues opened on it. Main thread only.
class SimHIDDevice final : public HIDDevice {
public:
    SimHIDDevice() = default;
    // A relative pointer with `buttons` buttons (usages 1..n) and the given vendor, product and name.
    static std::shared_ptr<SimHIDDevice> mouse(int vendorID, int productID, const QString& name,
                                               std::uint64_t registryID, int buttons = 3);

    QVariant property(const QString& key) const override { return properties.value(key); }
    std::optional<std::vector<HIDElement>> copyElements() const override { return elements; }
    std::optional<std::int64_t> readValue(const HIDElement& element) const override;
    std::optional<std::uint64_t> registryID() const override { return registry; }
    std::optional<std::uint64_t> usbHostRegistryID() const override { return usbHost; }
    std::unique_ptr<HIDInputQueue> openQueue(const std::vector<HIDElement>& queued,
                                             std::function<void(const HIDValue&)> onValue) override;

    // Delivers a value to every open queue holding its element; the number of queues reached.
    int sendValue(const HIDValue& value);
    // A button-page value: usage `button + 1`, 1 for down and 0 for up.
    int sendButton(int button, bool down, double timestamp = 0);
    int openQueueCount() const { return static_cast<int>(queues_.size()); }
    // The usages the matching sees (the device's usage pairs); a mouse by default.
    bool matches(const HIDDeviceMatching& matching) const;

    QVariantMap properties;
    std::optional<std::vector<HIDElement>> elements = std::vector<HIDElement>{};
    std::map<std::uint32_t, std::int64_t> valuesByCookie; // what readValue answers; absent = unreadable
    std::optional<std::uint64_t> registry;
    std::optional<std::uint64_t> usbHost;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> usages{{1, 2}};
    bool queueCreationFails = false;

private:
    class Queue;
    std::set<Queue*> queues_;
};

// A scriptable HID manager. Like run-loop callbacks, every report is posted to the main thread in
// order: the devices present at open after open() returns, then each attach() and detach() to every
// open session that matches. Main thread only.
class SimHIDManager final : public HIDManager {
public:
    ~SimHIDManager() override;
    std::unique_ptr<HIDManagerSession> open(const std::vector<HIDDeviceMatching>& matching,
                                            Callbacks callbacks, int* returnCode) override;

    void attach(const std::shared_ptr<SimHIDDevice>& device);
    void detach(const std::shared_ptr<SimHIDDevice>& device);
    // The next opens fail with `returnCode` (0 = they succeed again).
    void setOpenFailure(int returnCode) { openFailure_ = returnCode; }
    int openCount() const { return opens_; }
    int openSessionCount() const { return static_cast<int>(sessions_.size()); }
    const std::vector<std::shared_ptr<SimHIDDevice>>& attached() const { return devices_; }

private:
    class Session;
    std::vector<std::shared_ptr<SimHIDDevice>> devices_;
    std::set<Session*> sessions_;
    int openFailure_ = 0;
    int opens_ = 0;
};

} // namespace velmora

/*
 * Simulates HID devices and their manager in memory. An attached device becomes visible to the
 * sessions whose matching fits its usages, and they hear of it through tasks posted to the main
 * thread. Input takes another path: sendValue() calls the handlers of the open queues directly,
 * before it returns. Queues and sessions register themselves with their owner as raw pointers and
 * leave on destruction, so a device must outlive its queues and a manager its sessions.
 */
#include "platform/sim/SimHIDManager.h"

#include "core_kit/MainThread.h"

#include <algorithm>

namespace velmora {

class SimHIDDevice::Queue final : public HIDInputQueue {
public:
    Queue(SimHIDDevice& device, std::vector<HIDElement> elements,
          std::function<void(const HIDValue&)> onValue)
        : device_(device), elements_(std::move(elements)), onValue_(std::move(onValue)) {
        device_.queues_.insert(this);
    }
    ~Queue() override { device_.queues_.erase(this); }
    void addElement(const HIDElement& element) override {
        if (!holds(element)) elements_.push_back(element);
    }
    void removeElement(const HIDElement& element) override { std::erase(elements_, element); }
    bool holds(const HIDElement& element) const {
        return std::find(elements_.begin(), elements_.end(), element) != elements_.end();
    }
    void deliver(const HIDValue& value) const { onValue_(value); }

private:
    SimHIDDevice& device_;
    std::vector<HIDElement> elements_;
    std::function<void(const HIDValue&)> onValue_;
};

std::shared_ptr<SimHIDDevice> SimHIDDevice::mouse(int vendorID, int productID, const QString& name,
                                                  std::uint64_t registryID, int buttons) {
    auto device = std::make_shared<SimHIDDevice>();
    device->properties = {
        {QStringLiteral("VendorID"), vendorID},  {QStringLiteral("ProductID"), productID},
        {QStringLiteral("Product"), name},       {QStringLiteral("Transport"), QStringLiteral("USB")},
        {QStringLiteral("PrimaryUsagePage"), 1}, {QStringLiteral("PrimaryUsage"), 2}};
    // Cookies run on from the buttons to the axes: with three buttons, usages 1 to 3 get cookies 1
    // to 3, then X (0x30), Y (0x31) and the wheel (0x38) get 4, 5 and 6.
    std::vector<HIDElement> elements;
    std::uint32_t cookie = 1;
    for (int usage = 1; usage <= buttons; ++usage)
        elements.push_back(
            {9, static_cast<std::uint32_t>(usage), HIDElementType::inputButton, false, cookie++});
    elements.push_back({1, 0x30, HIDElementType::inputMisc, true, cookie++});
    elements.push_back({1, 0x31, HIDElementType::inputMisc, true, cookie++});
    elements.push_back({1, 0x38, HIDElementType::inputMisc, true, cookie++});
    device->elements = std::move(elements);
    device->registry = registryID;
    return device;
}

// Looks in valuesByCookie alone, which neither mouse() nor sendValue() fills, so sending a value
// to the queues does not change what is read here.
std::optional<std::int64_t> SimHIDDevice::readValue(const HIDElement& element) const {
    const auto it = valuesByCookie.find(element.cookie);
    if (it == valuesByCookie.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<HIDInputQueue> SimHIDDevice::openQueue(const std::vector<HIDElement>& queued,
                                                       std::function<void(const HIDValue&)> onValue) {
    if (queueCreationFails) return nullptr;
    return std::make_unique<Queue>(*this, queued, std::move(onValue));
}

int SimHIDDevice::sendValue(const HIDValue& value) {
    int reached = 0;
    const std::vector<Queue*> open(queues_.begin(), queues_.end()); // a handler may close a queue
    for (Queue* queue : open) {
        // The set is asked again because a handler run earlier in this loop may have destroyed the
        // queue. That test has to come before holds(), which reads the queue itself.
        if (!queues_.contains(queue) || !queue->holds(value.element)) continue;
        queue->deliver(value);
        ++reached;
    }
    return reached;
}

// Button 0 is usage 1, so on a three-button mouse button 2 finds usage 3 and button 3 finds
// nothing. An unknown button, a device without elements and an element no queue holds give 0.
int SimHIDDevice::sendButton(int button, bool down, double timestamp) {
    if (!elements) return 0;
    const auto usage = static_cast<std::uint32_t>(button + 1);
    const auto it = std::find_if(elements->begin(), elements->end(),
                                 [&](const HIDElement& e) { return e.usagePage == 9 && e.usage == usage; });
    if (it == elements->end()) return 0;
    return sendValue({*it, down ? 1 : 0, timestamp});
}

// Compares with usages, not with the PrimaryUsagePage and PrimaryUsage properties, so changing
// those properties leaves the matching as it was.
bool SimHIDDevice::matches(const HIDDeviceMatching& matching) const {
    return std::any_of(usages.begin(), usages.end(), [&](const auto& pair) {
        return pair.first == matching.usagePage && pair.second == matching.usage;
    });
}

class SimHIDManager::Session final : public HIDManagerSession {
public:
    Session(SimHIDManager& owner, std::vector<HIDDeviceMatching> matching, Callbacks callbacks)
        : owner_(owner), matching_(std::move(matching)), callbacks_(std::move(callbacks)),
          alive_(std::make_shared<bool>(true)) {
        owner_.sessions_.insert(this);
    }
    ~Session() override {
        *alive_ = false;
        owner_.sessions_.erase(this);
    }
    // Filters the manager's current list, so it runs ahead of the callbacks: right after detach()
    // the device is gone from here while its removed report is still waiting.
    std::vector<HIDDevicePtr> devices() const override {
        std::vector<HIDDevicePtr> matched;
        for (const auto& device : owner_.devices_)
            if (matches(*device)) matched.push_back(device);
        return matched;
    }
    bool matches(const SimHIDDevice& device) const {
        return std::any_of(matching_.begin(), matching_.end(),
                           [&](const HIDDeviceMatching& m) { return device.matches(m); });
    }
    void reportPresent() {
        // The session may be destroyed before the main thread reaches the task, so the task holds
        // a weak reference to the flag and tests it before touching any member. The device is
        // captured as a shared pointer and stays alive until then.
        std::weak_ptr<bool> alive = alive_;
        for (const auto& device : devices())
            postToMain([this, alive, device] {
                if (auto flag = alive.lock(); flag && *flag && callbacks_.matched) callbacks_.matched(device);
            });
    }
    void report(const std::shared_ptr<SimHIDDevice>& device, bool attached) {
        // Matching is decided now, not when the task runs, so a later change to usages does not
        // withdraw a posted report.
        if (!matches(*device)) return;
        std::weak_ptr<bool> alive = alive_;
        postToMain([this, alive, device, attached] {
            if (auto flag = alive.lock(); !flag || !*flag) return;
            const auto& callback = attached ? callbacks_.matched : callbacks_.removed;
            if (callback) callback(device);
        });
    }

private:
    SimHIDManager& owner_;
    std::vector<HIDDeviceMatching> matching_;
    Callbacks callbacks_;
    std::shared_ptr<bool> alive_;
};

SimHIDManager::~SimHIDManager() = default;

std::unique_ptr<HIDManagerSession> SimHIDManager::open(const std::vector<HIDDeviceMatching>& matching,
                                                       Callbacks callbacks, int* returnCode) {
    // Failed attempts count too.
    ++opens_;
    if (openFailure_ != 0) {
        if (returnCode) *returnCode = openFailure_;
        return nullptr;
    }
    if (returnCode) *returnCode = 0;
    auto session = std::make_unique<Session>(*this, matching, std::move(callbacks));
    session->reportPresent();
    return session;
}

void SimHIDManager::attach(const std::shared_ptr<SimHIDDevice>& device) {
    if (std::find(devices_.begin(), devices_.end(), device) != devices_.end()) return;
    devices_.push_back(device);
    const std::vector<Session*> open(sessions_.begin(), sessions_.end());
    for (Session* session : open)
        if (sessions_.contains(session)) session->report(device, true);
}

// Does nothing for a device that is not attached. A matched report still waiting is not withdrawn:
// attach() followed at once by detach() gives a matching session matched, then removed.
void SimHIDManager::detach(const std::shared_ptr<SimHIDDevice>& device) {
    const auto it = std::find(devices_.begin(), devices_.end(), device);
    if (it == devices_.end()) return;
    devices_.erase(it);
    const std::vector<Session*> open(sessions_.begin(), sessions_.end());
    for (Session* session : open)
        if (sessions_.contains(session)) session->report(device, false);
}

} // namespace velmora

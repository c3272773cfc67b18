#include "platform/linux/EvdevHIDManager.h"

#include "core_kit/MainThread.h"

#include <QVariantList>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

using namespace hid;
constexpr int evdevHIDButtonCount = 8; // left, right, middle, side, extra, forward, back, task

std::atomic<std::uint64_t> evdevNextRegistryID{0x45560000}; // never reused in this process

// Values of the queued button elements, from the relay, on the main thread.
class EvdevHIDInputQueue final : public HIDInputQueue {
public:
    EvdevHIDInputQueue(EvdevButtonRelay& relay, const std::string& devnode,
                       std::shared_ptr<std::atomic<bool>> attached, std::vector<HIDElement> elements,
                       std::function<void(const HIDValue&)> onValue)
        : relay_(relay), attached_(std::move(attached)), elements_(std::move(elements)),
          onValue_(std::move(onValue)) {
        subscription_ = relay_.subscribe(devnode, [this](const EvdevRawButton& button) { deliver(button); });
    }
    ~EvdevHIDInputQueue() override { relay_.unsubscribe(subscription_); }

    void addElement(const HIDElement& element) override {
        if (std::find(elements_.begin(), elements_.end(), element) == elements_.end())
            elements_.push_back(element);
    }
    void removeElement(const HIDElement& element) override { std::erase(elements_, element); }

private:
    void deliver(const EvdevRawButton& button) {
        if (!*attached_) return;
        const auto usage = std::uint32_t(button.button) + 1;
        const auto it = std::find_if(elements_.begin(), elements_.end(), [&](const HIDElement& e) {
            return e.usagePage == buttonPage && e.usage == usage;
        });
        if (it == elements_.end()) return;
        onValue_(HIDValue{*it, button.down ? 1 : 0, button.timestamp}); // may destroy this queue
    }

    EvdevButtonRelay& relay_;
    std::shared_ptr<std::atomic<bool>> attached_;
    std::vector<HIDElement> elements_;
    std::function<void(const HIDValue&)> onValue_;
    EvdevButtonRelay::Subscription subscription_ = 0;
};

class EvdevHIDManagerSession final : public HIDManagerSession {
public:
    EvdevHIDManagerSession(EvdevMouseDirectory& directory, EvdevButtonRelay& relay,
                           HIDManager::Callbacks callbacks)
        : directory_(directory), relay_(relay), callbacks_(std::move(callbacks)) {
        token_ = directory_.addHotplugHandler([alive = alive_, this] {
            postToMain([alive, this] {
                if (*alive) refresh();
            });
        });
        postToMain([alive = alive_, this] { // callbacks run after open() returned
            if (*alive) refresh();
        });
    }
    ~EvdevHIDManagerSession() override {
        *alive_ = false;
        directory_.removeHotplugHandler(token_);
        for (auto& [devnode, device] : devices_)
            device->detach();
    }

    std::vector<HIDDevicePtr> devices() const override {
        std::vector<HIDDevicePtr> out;
        for (const auto& [devnode, device] : devices_)
            out.push_back(device);
        return out;
    }

private:
    void refresh() {
        std::map<std::string, EvdevMouseNode> present;
        for (auto& node : directory_.mice())
            if (!isOwnVirtualDevice(node.name, node.vendorID)) present.emplace(node.devnode, std::move(node));
        for (auto it = devices_.begin(); it != devices_.end();) {
            const auto found = present.find(it->first);
            if (found != present.end() && found->second == it->second->node()) {
                ++it;
                continue;
            }
            auto device = it->second;
            it = devices_.erase(it);
            device->detach();
            if (callbacks_.removed) callbacks_.removed(device);
            if (!*alive_) return;
        }
        for (auto& [devnode, node] : present) {
            if (devices_.contains(devnode)) continue;
            auto device = std::make_shared<EvdevHIDDevice>(node, evdevNextRegistryID++, relay_);
            devices_[devnode] = device;
            if (callbacks_.matched) callbacks_.matched(device);
            if (!*alive_) return;
        }
    }

    EvdevMouseDirectory& directory_;
    EvdevButtonRelay& relay_;
    HIDManager::Callbacks callbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int token_ = 0;
    std::map<std::string, std::shared_ptr<EvdevHIDDevice>> devices_;
};

// Sessions over nothing: consumer-control devices are not read on this road.
class EvdevEmptyHIDManagerSession final : public HIDManagerSession {
public:
    std::vector<HIDDevicePtr> devices() const override { return {}; }
};

} // namespace

EvdevHIDDevice::EvdevHIDDevice(EvdevMouseNode node, std::uint64_t registryID, EvdevButtonRelay& relay)
    : node_(std::move(node)), registryID_(registryID), relay_(relay) {}

QVariant EvdevHIDDevice::property(const QString& key) const {
    if (key == QLatin1String("VendorID")) return node_.vendorID;
    if (key == QLatin1String("ProductID")) return node_.productID;
    if (key == QLatin1String("Product")) return node_.name;
    if (key == QLatin1String("PrimaryUsagePage")) return int(genericDesktopPage);
    if (key == QLatin1String("PrimaryUsage")) return 2;
    if (key == QLatin1String("SerialNumber") && node_.serialNumber) return *node_.serialNumber;
    if (key == QLatin1String("Transport") && node_.transport) return *node_.transport;
    if (key == QLatin1String("ViaReceiver") && node_.viaReceiver) return true;
    if (key == QLatin1String("ReceiverIndex") && node_.receiverSlot) return int(*node_.receiverSlot);
    if (key == QLatin1String("PhysicalPath") && node_.physicalPath) return *node_.physicalPath;
    if (key == QLatin1String("DeviceUsagePairs"))
        return QVariantList{QVariantMap{{QStringLiteral("DeviceUsagePage"), int(genericDesktopPage)},
                                        {QStringLiteral("DeviceUsage"), 2}}};
    return {};
}

std::optional<std::vector<HIDElement>> EvdevHIDDevice::copyElements() const {
    std::vector<HIDElement> elements;
    for (int button = 0; button < evdevHIDButtonCount; ++button)
        elements.push_back({buttonPage, std::uint32_t(button) + 1, HIDElementType::inputButton, false,
                            std::uint32_t(button) + 1});
    elements.push_back({genericDesktopPage, usageX, HIDElementType::inputMisc, true, 0x100});
    elements.push_back({genericDesktopPage, usageY, HIDElementType::inputMisc, true, 0x101});
    elements.push_back({genericDesktopPage, usageWheel, HIDElementType::inputMisc, true, 0x102});
    return elements;
}

std::unique_ptr<HIDInputQueue> EvdevHIDDevice::openQueue(const std::vector<HIDElement>& elements,
                                                         std::function<void(const HIDValue&)> onValue) {
    if (!*attached_) return nullptr;
    return std::make_unique<EvdevHIDInputQueue>(relay_, node_.devnode, attached_, elements,
                                                std::move(onValue));
}

EvdevHIDManager::EvdevHIDManager(EvdevMouseDirectory& directory, EvdevButtonRelay& relay)
    : directory_(directory), relay_(relay) {}

std::unique_ptr<HIDManagerSession> EvdevHIDManager::open(const std::vector<HIDDeviceMatching>& matching,
                                                         Callbacks callbacks, int* returnCode) {
    if (returnCode) *returnCode = 0;
    const bool mice = std::any_of(matching.begin(), matching.end(), [](const HIDDeviceMatching& m) {
        return m.usagePage == kMouseMatching.usagePage && m.usage == kMouseMatching.usage;
    });
    if (!mice) return std::make_unique<EvdevEmptyHIDManagerSession>();
    return std::make_unique<EvdevHIDManagerSession>(directory_, relay_, std::move(callbacks));
}

} // namespace velmora

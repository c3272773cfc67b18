#pragma once

#include "platform/HIDManager.h"
#include "platform/linux/EvdevButtonRelay.h"
#include "platform/linux/EvdevMouseDirectory.h"

#include <atomic>

namespace velmora {

// A mouse event node seen as a HID device: vendor, product, serial number, transport and USB host
// from its node record; its button values come from the evdev button tap through the relay, so a
// queue stays silent while no button tap runs.
class EvdevHIDDevice final : public HIDDevice {
public:
    EvdevHIDDevice(EvdevMouseNode node, std::uint64_t registryID,
                   EvdevButtonRelay& relay = EvdevButtonRelay::shared());

    const EvdevMouseNode& node() const { return node_; }
    void detach() { *attached_ = false; }

    QVariant property(const QString& key) const override;
    std::optional<std::vector<HIDElement>> copyElements() const override;
    std::optional<std::int64_t> readValue(const HIDElement&) const override { return std::nullopt; }
    std::optional<std::uint64_t> registryID() const override { return registryID_; }
    std::optional<std::uint64_t> usbHostRegistryID() const override { return node_.usbHostId; }
    std::unique_ptr<HIDInputQueue> openQueue(const std::vector<HIDElement>& elements,
                                             std::function<void(const HIDValue&)> onValue) override;

private:
    EvdevMouseNode node_;
    std::uint64_t registryID_;
    EvdevButtonRelay& relay_;
    std::shared_ptr<std::atomic<bool>> attached_ = std::make_shared<std::atomic<bool>>(true);
};

// The HID manager of the evdev road: a session matching mice lists the directory's mouse nodes and
// follows its hot plug on the main thread. Consumer-control matching finds nothing.
class EvdevHIDManager final : public HIDManager {
public:
    explicit EvdevHIDManager(EvdevMouseDirectory& directory,
                             EvdevButtonRelay& relay = EvdevButtonRelay::shared());

    std::unique_ptr<HIDManagerSession> open(const std::vector<HIDDeviceMatching>& matching,
                                            Callbacks callbacks, int* returnCode) override;

private:
    EvdevMouseDirectory& directory_;
    EvdevButtonRelay& relay_;
};

} // namespace velmora

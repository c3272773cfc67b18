#pragma once

#include "core_kit/Clock.h"
#include "devices/MouseProfile.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace velmora::testing {

// The hidraw node of a gaming mouse's HID++ interface (or of its receiver), as the directory lists it.
inline HIDPPNodeInfo simGamingNodeInfo(const QString& path, std::uint64_t registryID,
                                       int productID = 0xC08B) {
    HIDPPNodeInfo info;
    info.transportRegistryID = registryID;
    info.path = path;
    info.devnode = QStringLiteral("/dev/hidraw-sim");
    info.vendorID = 0x046D;
    info.productID = productID;
    info.usagePairs = {{0xFF00, 0x0002}};
    info.primaryUsagePage = 0xFF00;
    info.primaryUsage = 0x0002;
    info.declaresHIDPPReports = true;
    return info;
}

// A gaming mouse's profile whose buttons give a host layout (L R M and the two tilts; the thumb too).
inline MouseProfile simGamingProfile(bool withThumb = false) {
    MouseProfile profile;
    profile.model = QStringLiteral("G502");
    const std::pair<int, const char*> buttonSlots[] = {{0, "L"},  {1, "R"},  {2, "M"},
                                                       {3, "WL"}, {4, "WR"}, {5, "T"}};
    for (const auto& [id, slot] : buttonSlots) {
        if (id == 5 && !withThumb) continue;
        MouseProfile::MouseButton button;
        button.id = id;
        button.slot = QString::fromLatin1(slot);
        profile.buttons.push_back(button);
    }
    return profile;
}

// Simulated gaming mice on hidraw nodes behind real path workers; HID++ waits run on `clock`.
struct SimGamingMice {
    struct Options {
        int buttonCount = 5;
        bool onboardProfiles = true;
        int productID = 0xC08B;
        std::vector<std::uint8_t> unitID = {}; // answered by device information; empty: no such feature
    };

    explicit SimGamingMice(ManualClock& clock) : clock(clock) {}

    // A mouse on its own cable at `path`, replacing whatever was plugged there.
    SimGSeriesMouse& plugWired(const QString& path, std::uint64_t registryID, const Options& options) {
        nodes.detach(path);
        auto device = makeDevice(options);
        nodeByPath[path] =
            SimHIDPPNode::makeWiredDevice(simGamingNodeInfo(path, registryID, options.productID), device);
        nodes.attach(nodeByPath[path]);
        return *mice.back();
    }
    SimGSeriesMouse& plugWired(const QString& path, std::uint64_t registryID) {
        return plugWired(path, registryID, Options{});
    }
    // A receiver at `path` with a mouse paired in `slot`.
    SimGSeriesMouse& plugReceiver(const QString& path, std::uint64_t registryID, std::uint8_t slot,
                                  const Options& options) {
        auto device = makeDevice(options);
        auto node = SimHIDPPNode::makeReceiver(simGamingNodeInfo(path, registryID));
        node->pair(slot, device);
        nodeByPath[path] = node;
        nodes.attach(node);
        return *mice.back();
    }

    ManualClock& clock;
    ManualHIDPPWaitClock waitClock{clock};
    SimHIDPPNodeDirectory nodes;
    std::shared_ptr<HIDPPUSBWorkerRegistry> workers =
        std::make_shared<HIDPPUSBWorkerRegistry>([this](std::uint64_t generation) {
            return std::make_unique<LogitechHIDPPBackend>(
                LogitechHIDPPBackend::Environment{&nodes, &this->clock, &waitClock}, generation,
                std::make_shared<HIDPPUSBSessionDrain>());
        });
    std::map<QString, std::shared_ptr<SimHIDPPNode>> nodeByPath;
    std::vector<std::unique_ptr<SimGSeriesMouse>> mice; // in the order plugged

private:
    std::shared_ptr<SimHIDPPDevice> makeDevice(const Options& options) {
        auto device = std::make_shared<SimHIDPPDevice>(QStringLiteral("G502"));
        if (!options.unitID.empty()) {
            device->addFeature(0x0003);
            std::vector<std::uint8_t> info{1};
            info.insert(info.end(), options.unitID.begin(), options.unitID.end());
            device->setFunctionReply(0x0003, 0x00, info);
        }
        mice.push_back(
            std::make_unique<SimGSeriesMouse>(device, options.buttonCount, options.onboardProfiles));
        return device;
    }
};

} // namespace velmora::testing

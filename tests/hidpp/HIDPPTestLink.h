/*
 * Shared setup for the HID++ tests: a simulated receiver with a paired mouse, attached to a
 * directory that sessions and backends open it from. Both clocks are manual, so timeouts need no
 * real waiting.
 */
#pragma once

#include "core_kit/Clock.h"
#include "hidpp/HIDPPWaitClock.h"
#include "hidpp/LogitechHIDPPBackend.h"
#include "platform/sim/SimHIDPPNode.h"

#include <memory>

namespace velmora::test {

inline HIDPPNodeInfo receiverInfo(const QString& path = QStringLiteral("DevSrvsID:4101"),
                                  std::uint64_t transportID = 77) {
    HIDPPNodeInfo info;
    info.transportRegistryID = transportID;
    info.path = path;
    info.devnode = QStringLiteral("/dev/hidraw-sim");
    info.vendorID = 0x046D;
    info.productID = 0xC52B;
    info.usagePairs = {{0xFF00, 0x0001}, {0xFF00, 0x0002}};
    info.primaryUsagePage = 0xFF00;
    info.primaryUsage = 0x0001;
    info.declaresHIDPPReports = true;
    return info;
}

// A simulated receiver with one HID++ 2.0 mouse in slot 1, on virtual time.
struct SimLink {
    // Must stay ahead of the wait clock, which is constructed from it.
    ManualClock clock;
    ManualHIDPPWaitClock waitClock{clock};
    SimHIDPPNodeDirectory directory;
    std::shared_ptr<SimHIDPPNode> receiver = SimHIDPPNode::makeReceiver(receiverInfo());
    std::shared_ptr<SimHIDPPDevice> mouse = std::make_shared<SimHIDPPDevice>(QStringLiteral("Sim MX"));

    SimLink() {
        receiver->pair(1, mouse);
        directory.attach(receiver);
    }
    // Holds raw pointers to this object's members, so the link must outlive any backend built from
    // the environment.
    LogitechHIDPPBackend::Environment environment() { return {&directory, &clock, &waitClock}; }
    QString path() const { return receiver->info().path; }
    // Attaches a further receiver without a paired mouse; pass a path and transport id that differ
    // from the defaults to keep the two apart.
    std::shared_ptr<SimHIDPPNode> addReceiver(const QString& path, std::uint64_t transportID) {
        auto node = SimHIDPPNode::makeReceiver(receiverInfo(path, transportID));
        directory.attach(node);
        return node;
    }
};

} // namespace velmora::test

#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class HIDPPTransport;

// One HID interface of a vendor's device as the node directory sees it.
struct HIDPPNodeInfo {
    // Same for every interface of one USB device (a receiver or a wired mouse); 0 when the
    // interface is not on USB (Bluetooth).
    std::uint64_t transportRegistryID = 0;
    // "DevSrvsID:" and a decimal id that names this interface stably while it is attached.
    QString path;
    QString devnode;
    int vendorID = 0;
    int productID = 0;
    // The (usage page, usage) pairs of the descriptor's top-level collections.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> usagePairs;
    std::optional<std::uint32_t> primaryUsagePage;
    std::optional<std::uint32_t> primaryUsage;
    // The descriptor declares the HID++ short (0x10) or long (0x11) report.
    bool declaresHIDPPReports = false;
    // The HID device's unique id; for a Bluetooth node its address, empty when the system gives none.
    QString uniqueID;
    bool operator==(const HIDPPNodeInfo&) const = default;
};

// Finds and opens HID++ nodes; the Linux form reads udev and hidraw, the simulated one serves tests.
class HIDPPNodeDirectory {
public:
    virtual ~HIDPPNodeDirectory() = default;
    // Interfaces of the vendor and product (a value of 0 or less matches any).
    virtual std::vector<HIDPPNodeInfo> nodes(int vendorID, int productID) = 0;
    // Opens the node of a path; null when there is none or it cannot be opened.
    virtual std::unique_ptr<HIDPPTransport> open(const QString& path) = 0;
    // Called on a directory thread whenever a node comes or goes.
    virtual void setHotplugHandler(std::function<void()> handler) = 0;
};

} // namespace velmora

#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One mouse event node, with what the device manager's admission reads.
struct EvdevMouseNode {
    std::string devnode; // "/dev/input/event5"
    QString name;
    int vendorID = 0;
    int productID = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> transport;         // "USB", "Bluetooth"
    std::optional<std::uint64_t> usbHostId;   // the USB device above the node (a receiver)
    bool viaReceiver = false;                 // made by a receiver's driver for a paired device
    std::optional<std::uint8_t> receiverSlot; // that paired device's index on its receiver
    std::optional<QString> physicalPath;      // its "phys": the port it is plugged in
    std::optional<int> countsPerInch;         // its resolution as the hwdb knows it (MOUSE_DPI)
    bool operator==(const EvdevMouseNode&) const = default;
};

// The program's own uinput devices say so by name and id; they are never grabbed or admitted.
inline constexpr int kOwnVirtualVendorID = 0x5645; // "VE"
inline const QString kOwnVirtualNamePrefix = QStringLiteral("Velmora virtual ");
inline bool isOwnVirtualDevice(const QString& name, int vendorID) {
    return name.startsWith(kOwnVirtualNamePrefix) || vendorID == kOwnVirtualVendorID;
}

// Mouse event nodes (never keyboards, never our own devices) and their hot plug.
class EvdevMouseDirectory {
public:
    virtual ~EvdevMouseDirectory() = default;
    virtual std::vector<EvdevMouseNode> mice() = 0;
    // Called on any thread after event nodes come or go (any node, mice among them); several handlers
    // may watch.
    virtual int addHotplugHandler(std::function<void()> handler) = 0;
    virtual void removeHotplugHandler(int token) = 0;
};

} // namespace velmora

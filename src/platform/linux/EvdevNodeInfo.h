#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// What sysfs tells about the input device behind an evdev node ("/dev/input/event5").
struct EvdevNodeInfo {
    std::optional<QString> serialNumber; // the kernel's "uniq"; absent when empty
    std::optional<QString> transport;    // "USB" or "Bluetooth"; absent for other buses
    // busnum << 16 | devnum of the USB device above the node: stable while it stays plugged in.
    // Only for USB input devices, so a Bluetooth mouse never takes its adapter's number.
    std::optional<std::uint64_t> usbHostId;
    // The node's HID device lies below another HID device: a receiver's driver made it for a device
    // paired to that receiver (the receiver is the HID device above).
    bool viaReceiver = false;
    // The device index of that paired device on its receiver (1 to 6): the receiver's driver ends the
    // node's "phys" with it (":1", ":2"...). Absent for a node of no receiver's driver.
    std::optional<std::uint8_t> receiverSlot;
    // The node's "phys": where the device is plugged in (the USB port path and interface), stable while it
    // stays in that port. Absent when empty.
    std::optional<QString> physicalPath;
};

// Everything absent when the node is not an evdev node or sysfs does not know it.
EvdevNodeInfo readEvdevNodeInfo(const QString& deviceNode, const QString& sysfsRoot = QStringLiteral("/sys"));

} // namespace velmora

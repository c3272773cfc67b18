#pragma once

#include <QByteArray>

#include <cstdint>

namespace velmora {

// Which hidraw nodes the package's udev rules open to the user at the seat: a node that types is
// never one, save a receiver's HID++ node, which also carries the key reports of the keyboards paired
// to it (its HID++ link needs it, as every HID++ tool does).
enum class HidrawAccess { None, Receiver, Mouse };

struct HidrawNodeFacts {
    std::uint16_t bus = 0;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    // The HID device is one a receiver's driver made for a paired device: the receiver's own node
    // carries that device's HID++ link.
    bool belowAnotherHIDDevice = false;
    QByteArray reportDescriptor;
};

// A Logitech receiver's interface that declares HID++; a Logitech mouse's node that declares HID++
// and a mouse collection, with a keyboard collection only where the product id is a mouse's.
HidrawAccess hidrawAccessFor(const HidrawNodeFacts& node);

} // namespace velmora

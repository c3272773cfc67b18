#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// How a mouse is attached; the raw text is stored in MouseDevice::transportTypeRaw.
enum class MouseTransportType {
    ble,         // "ble"
    usbReceiver, // "usbReceiver": a Logitech receiver, or a mouse paired to one
    usbWired,    // "usbWired": on a cable, or any other USB device
    unknown,     // "unknown": the transport named neither Bluetooth nor USB
};
QString toString(MouseTransportType type);
// Exact, case-sensitive match of a raw value; nothing for any other text.
std::optional<MouseTransportType> mouseTransportTypeFromString(const QString& raw);

// The identity input of one HID device, read from its properties while it is admitted.
struct MouseTransportContext {
    std::int64_t vendorID = 0;
    std::int64_t productID = 0;
    QString serialNumber;                 // empty when absent
    QString deviceName = "Unknown Mouse"; // the product name
    QString hidTransport;                 // the "Transport" property, empty when absent
    // The kernel made the node for a device paired to a receiver (the "ViaReceiver" property).
    bool viaReceiver = false;
};

inline constexpr std::int64_t kLogitechVendorID = 1133; // 0x046D
inline constexpr std::int64_t kAppleVendorID = 1452;    // 0x05AC
inline const QString kUnknownMouseName = QStringLiteral("Unknown Mouse");

// A Logitech USB receiver's own product id (Unifying, Bolt, Nano, Lightspeed).
bool isLogitechReceiverProduct(std::int64_t productID);

// A Logitech USB node is a receiver's, or its paired mouse's, when the kernel says so (a node made
// below a receiver, or a receiver's product id); a serial alone says nothing, since the kernel gives a
// paired mouse the serial its receiver keeps for it.
MouseTransportType resolveTransportType(const MouseTransportContext& context);

} // namespace velmora

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// How a mouse is attached; the raw text is stored in MouseDevice::transportTypeRaw.
enum class MouseTransportType {
    ble,         // "ble"
    usbReceiver, // "usbReceiver": a Logitech USB device without a serial number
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
};

inline constexpr std::int64_t kLogitechVendorID = 1133; // 0x046D
inline constexpr std::int64_t kAppleVendorID = 1452;    // 0x05AC
inline const QString kUnknownMouseName = QStringLiteral("Unknown Mouse");

MouseTransportType resolveTransportType(const MouseTransportContext& context);

} // namespace velmora

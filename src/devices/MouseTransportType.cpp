/*
 * Converts the way a mouse is attached to its raw text and back, and derives it from the
 * properties of a HID device. mouseTransportTypeFromString compares against toString, so the two
 * directions cannot disagree on a spelling. A new enum value needs a case in the switch and a
 * place in that function's list, or its text will not be recognised.
 */
#include "devices/MouseTransportType.h"

#include <algorithm>
#include <iterator>

namespace velmora {

QString toString(MouseTransportType type) {
    switch (type) {
    case MouseTransportType::ble:
        return QStringLiteral("ble");
    case MouseTransportType::usbReceiver:
        return QStringLiteral("usbReceiver");
    case MouseTransportType::usbWired:
        return QStringLiteral("usbWired");
    case MouseTransportType::unknown:
        return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("unknown");
}

std::optional<MouseTransportType> mouseTransportTypeFromString(const QString& raw) {
    for (auto type : {MouseTransportType::ble, MouseTransportType::usbReceiver, MouseTransportType::usbWired,
                      MouseTransportType::unknown}) {
        if (raw == toString(type)) return type;
    }
    return std::nullopt;
}

bool isLogitechReceiverProduct(std::int64_t productID) {
    static constexpr std::int64_t receivers[] = {0xC517, 0xC518, 0xC51A, 0xC51B, 0xC521, 0xC525, 0xC526,
                                                 0xC52B, 0xC52E, 0xC52F, 0xC531, 0xC532, 0xC534, 0xC535,
                                                 0xC537, 0xC539, 0xC53A, 0xC53D, 0xC53F, 0xC541, 0xC542,
                                                 0xC545, 0xC547, 0xC548, 0xC54D};
    return std::find(std::begin(receivers), std::end(receivers), productID) != std::end(receivers);
}

MouseTransportType resolveTransportType(const MouseTransportContext& context) {
    // Bluetooth is tested first: a text naming both is Bluetooth.
    if (context.hidTransport.contains(QStringLiteral("bluetooth"), Qt::CaseInsensitive))
        return MouseTransportType::ble;
    if (context.hidTransport.contains(QStringLiteral("usb"), Qt::CaseInsensitive)) {
        // One of the three signs is enough. A Logitech node with a serial and no ViaReceiver
        // property counts as a receiver with product id 0xC52B, but as wired with 0xC000, which is
        // not in the table. Other vendors' USB devices are wired even without a serial.
        if (context.vendorID == kLogitechVendorID && (context.serialNumber.isEmpty() || context.viaReceiver ||
                                                      isLogitechReceiverProduct(context.productID)))
            return MouseTransportType::usbReceiver;
        return MouseTransportType::usbWired;
    }
    return MouseTransportType::unknown;
}

} // namespace velmora

#include "devices/MouseTransportType.h"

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
    return QStringLiteral("unknown");
}

std::optional<MouseTransportType> mouseTransportTypeFromString(const QString& raw) {
    for (auto type : {MouseTransportType::ble, MouseTransportType::usbReceiver, MouseTransportType::usbWired,
                      MouseTransportType::unknown}) {
        if (raw == toString(type)) return type;
    }
    return std::nullopt;
}

MouseTransportType resolveTransportType(const MouseTransportContext& context) {
    // Bluetooth is tested first: a text naming both is Bluetooth.
    if (context.hidTransport.contains(QStringLiteral("bluetooth"), Qt::CaseInsensitive))
        return MouseTransportType::ble;
    if (context.hidTransport.contains(QStringLiteral("usb"), Qt::CaseInsensitive)) {
        if (context.vendorID == kLogitechVendorID && context.serialNumber.isEmpty())
            return MouseTransportType::usbReceiver;
        return MouseTransportType::usbWired;
    }
    return MouseTransportType::unknown;
}

} // namespace velmora

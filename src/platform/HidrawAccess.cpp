#include "platform/HidrawAccess.h"

#include "platform/HIDReportDescriptor.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::uint16_t busUSB = 0x0003, busBluetooth = 0x0005, logitech = 0x046D;
constexpr std::uint32_t genericDesktop = 0x01, usageMouse = 0x02, usageKeyboard = 0x06, usageKeypad = 0x07;

bool hasApplication(const HIDReportDescriptor& descriptor, std::uint32_t usage) {
    return std::any_of(descriptor.topLevelCollections.begin(), descriptor.topLevelCollections.end(),
                       [&](const auto& c) { return c.usagePage == genericDesktop && c.usage == usage; });
}

// Logitech's own ranges: receivers 0xC5xx on USB; mice 0xC0xx by cable and 0xB0xx over Bluetooth,
// whose descriptors carry a keyboard collection for the keys their buttons can send. Its Bluetooth
// keyboards (0xB3xx) carry a mouse collection as well, so the collections alone cannot tell them.
bool isReceiver(const HidrawNodeFacts& node) {
    return node.bus == busUSB && (node.product & 0xFF00) == 0xC500;
}
bool isMouseProduct(const HidrawNodeFacts& node) {
    const int range = node.product & 0xFF00;
    return (node.bus == busUSB && range == 0xC000) || (node.bus == busBluetooth && range == 0xB000);
}

} // namespace

HidrawAccess hidrawAccessFor(const HidrawNodeFacts& node) {
    if (node.vendor != logitech || node.belowAnotherHIDDevice) return HidrawAccess::None;
    if (node.bus != busUSB && node.bus != busBluetooth) return HidrawAccess::None;
    const auto descriptor = HIDReportDescriptor::parse(node.reportDescriptor);
    if (!descriptor) return HidrawAccess::None;
    auto vendorPage = [](std::uint32_t page) { return page >= 0xFF00; };
    const bool hidpp =
        descriptor->declaresReportID(0x10, vendorPage) || descriptor->declaresReportID(0x11, vendorPage);
    if (!hidpp) return HidrawAccess::None;
    if (isReceiver(node)) return HidrawAccess::Receiver;
    if (!hasApplication(*descriptor, usageMouse)) return HidrawAccess::None;
    const bool types = hasApplication(*descriptor, usageKeyboard) || hasApplication(*descriptor, usageKeypad);
    if (types && !isMouseProduct(node)) return HidrawAccess::None;
    return HidrawAccess::Mouse;
}

} // namespace velmora

#include "UhidBluetoothMouse.h"

#include <iterator>

namespace velmora::testing {

namespace {

// A mouse collection (report 2), then the HID++ short (0x10) and long (0x11) reports on a vendor page.
const std::uint8_t kBluetoothDescriptor[] = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x02, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29,
    0x05, 0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81, 0x01,
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09, 0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81,
    0x06, 0xC0, 0xC0,
    // short
    0x06, 0x43, 0xFF, 0x0A, 0x02, 0x01, 0xA1, 0x01, 0x85, 0x10, 0x75, 0x08, 0x95, 0x06, 0x15, 0x00, 0x26,
    0xFF, 0x00, 0x09, 0x01, 0x81, 0x00, 0x09, 0x01, 0x91, 0x00, 0xC0,
    // long
    0x06, 0x43, 0xFF, 0x0A, 0x02, 0x02, 0xA1, 0x01, 0x85, 0x11, 0x75, 0x08, 0x95, 0x13, 0x15, 0x00, 0x26,
    0xFF, 0x00, 0x09, 0x02, 0x81, 0x00, 0x09, 0x02, 0x91, 0x00, 0xC0};

constexpr std::uint8_t kOwnIndex = 0xFF;

} // namespace

UhidBluetoothMouse::UhidBluetoothMouse(HIDPPMouse mouse) : mouse_(std::move(mouse)) {
    UhidDevice::Setup setup;
    setup.name = name;
    setup.phys = "velmora-test/bt0";
    setup.uniq = address;
    setup.bus = BUS_BLUETOOTH;
    setup.vendor = vendor;
    setup.product = product;
    setup.version = 0x0011;
    setup.descriptor.assign(std::begin(kBluetoothDescriptor), std::end(kBluetoothDescriptor));
    device_.create(setup, {[this](const uhid_event& event) { serve(event); }, {}, {}});
}

UhidBluetoothMouse::~UhidBluetoothMouse() {
    unplug();
}

void UhidBluetoothMouse::unplug() {
    device_.unplug();
}

std::vector<std::vector<std::uint8_t>> UhidBluetoothMouse::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void UhidBluetoothMouse::serve(const uhid_event& event) {
    switch (event.type) {
    case UHID_OUTPUT:
        answer(event.u.output.data, event.u.output.size);
        break;
    case UHID_SET_REPORT:
        // Over Bluetooth a request may come as a SET_REPORT on the control channel: taken, then
        // answered on the interrupt channel as any other.
        device_.replyToSetReport(event, true);
        answer(event.u.set_report.data, event.u.set_report.size);
        break;
    case UHID_GET_REPORT:
        device_.refuseGetReport(event);
        break;
    default:
        break;
    }
}

void UhidBluetoothMouse::answer(const std::uint8_t* request, std::size_t length) {
    if (length < 7 || (request[0] != 0x10 && request[0] != 0x11)) return;
    {
        std::lock_guard lock(mutex_);
        requests_.emplace_back(request, request + length);
    }
    if (request[1] != kOwnIndex) return; // a mouse on its own link answers only at its own index
    for (const auto& report : mouse_.answer(request))
        send(report);
}

void UhidBluetoothMouse::holdDivertedControls(const std::vector<std::uint16_t>& held) {
    send(mouse_.divertedButtons(kOwnIndex, held));
}

void UhidBluetoothMouse::send(const std::vector<std::uint8_t>& report) {
    device_.sendInput(report);
}

} // namespace velmora::testing

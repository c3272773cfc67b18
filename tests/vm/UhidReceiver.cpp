#include "UhidReceiver.h"

#include <cstring>
#include <iterator>

namespace velmora::testing {

namespace {

// A mouse collection (report 2), then the HID++ short (0x10, 6 bytes after the id) and long (0x11,
// 19 bytes) reports on the vendor page, as a receiver's HID++ interface declares them.
const std::uint8_t kDescriptor[] = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x02, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29,
    0x05, 0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81, 0x01,
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09, 0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81,
    0x06, 0xC0, 0xC0,
    // short
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x10, 0x75, 0x08, 0x95, 0x06, 0x15, 0x00, 0x26, 0xFF,
    0x00, 0x09, 0x01, 0x81, 0x00, 0x09, 0x01, 0x91, 0x00, 0xC0,
    // long
    0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x11, 0x75, 0x08, 0x95, 0x13, 0x15, 0x00, 0x26, 0xFF,
    0x00, 0x09, 0x02, 0x81, 0x00, 0x09, 0x02, 0x91, 0x00, 0xC0};

constexpr std::uint8_t kShort = 0x10;
constexpr std::uint8_t kLong = 0x11;
constexpr std::uint8_t kReceiverIndex = 0xFF;
constexpr std::uint8_t kMouseSlot = 1;

// HID++ 1.0 error codes the receiver answers with.
constexpr std::uint8_t kInvalidAddress = 0x02;
constexpr std::uint8_t kUnknownDevice = 0x08;

} // namespace

UhidReceiver::UhidReceiver(Mouse mouse, Model model) : mouse_(std::move(mouse)), model_(model) {
    UhidDevice::Setup setup;
    setup.name = name;
    setup.phys = "velmora-test/uhid0";
    setup.bus = BUS_USB;
    setup.vendor = vendor;
    setup.product = model_ == Model::Unifying ? unifyingProduct : product;
    setup.version = 0x1211;
    setup.descriptor = model_ == Model::Unifying
                           ? unifyingDescriptor()
                           : std::vector(std::begin(kDescriptor), std::end(kDescriptor));
    device_.create(setup, {[this](const uhid_event& event) { serve(event); },
                           [this] { return heldAnswerWaitMs(); }, [this] { releaseHeldAnswer(); }});
}

UhidReceiver::~UhidReceiver() {
    unplug();
}

void UhidReceiver::unplug() {
    device_.unplug();
}

std::vector<std::vector<std::uint8_t>> UhidReceiver::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::uint16_t> UhidReceiver::mouseFeatures() {
    return HIDPPMouseAnswers::features();
}

std::vector<UhidReceiver::Received> UhidReceiver::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void UhidReceiver::record(std::uint32_t type, const std::uint8_t* data, std::size_t length) {
    std::lock_guard lock(mutex_);
    received_.push_back({type, std::vector<std::uint8_t>(data, data + length)});
}

void UhidReceiver::serve(const uhid_event& event) {
    switch (event.type) {
    case UHID_OUTPUT:
        record(event.type, event.u.output.data, event.u.output.size);
        releaseHeldAnswer(); // just before the answer of what was written to the node
        answer(event.u.output.data, event.u.output.size);
        break;
    case UHID_GET_REPORT:
        record(event.type, &event.u.get_report.rnum, 1);
        device_.refuseGetReport(event);
        break;
    case UHID_SET_REPORT: {
        record(event.type, event.u.set_report.data, event.u.set_report.size);
        // The Unifying receiver takes a report the kernel sets as it takes one written to it.
        const bool taken = model_ == Model::Unifying;
        device_.replyToSetReport(event, taken);
        if (taken) answerOrHold(event.u.set_report.data, event.u.set_report.size);
        break;
    }
    default:
        break;
    }
}

void UhidReceiver::answer(const std::uint8_t* request, std::size_t length) {
    if (model_ == Model::Unifying && length > 0 && (request[0] == 0x20 || request[0] == 0x21))
        return answerDJ(request, length);
    if (length < 7 || (request[0] != kShort && request[0] != kLong)) return;
    {
        std::lock_guard lock(mutex_);
        requests_.emplace_back(request, request + length);
    }
    if (request[1] == kReceiverIndex) {
        answerReceiver(request);
    } else if (request[1] == kMouseSlot) {
        answerMouse(request);
    } else {
        sendError10(request, kUnknownDevice); // no device paired in that slot
    }
}

// The receiver itself speaks HID++ 1.0 registers; only the notification flags are kept.
void UhidReceiver::answerReceiver(const std::uint8_t* request) {
    const std::uint8_t subID = request[2];
    const std::uint8_t address = request[3];
    if (address == 0x00 && subID == 0x81) {
        send({kShort, kReceiverIndex, subID, address, notificationFlags_[0], notificationFlags_[1],
              notificationFlags_[2]});
    } else if (address == 0x00 && subID == 0x80) {
        std::memcpy(notificationFlags_, request + 4, 3);
        send({kShort, kReceiverIndex, subID, address, 0, 0, 0});
    } else {
        sendError10(request, kInvalidAddress);
    }
}

void UhidReceiver::answerMouse(const std::uint8_t* request) {
    for (auto& report : mouse_.answer(request))
        send(std::move(report));
}

void UhidReceiver::holdDivertedControls(const std::vector<std::uint16_t>& held) {
    send(mouse_.divertedButtons(kMouseSlot, held));
}

void UhidReceiver::send(std::vector<std::uint8_t> report) {
    device_.sendInput(report);
}

void UhidReceiver::sendError10(const std::uint8_t* request, std::uint8_t code) {
    send({kShort, request[1], 0x8F, request[2], request[3], code, 0});
}

} // namespace velmora::testing

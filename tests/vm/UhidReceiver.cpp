#include "UhidReceiver.h"

#include <QByteArray>

#include <algorithm>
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

// HID++ 1.0 register requests and the registers the receiver answers.
constexpr std::uint8_t kSetShortRegister = 0x80;
constexpr std::uint8_t kGetShortRegister = 0x81;
constexpr std::uint8_t kGetLongRegister = 0x83;
constexpr std::uint8_t kConnectionState = 0x02;
constexpr std::uint8_t kPairingRegister = 0xB5;

// HID++ 1.0 error codes the receiver answers with.
constexpr std::uint8_t kInvalidAddress = 0x02;
constexpr std::uint8_t kUnknownDevice = 0x08;
constexpr std::uint8_t kResourceError = 0x09; // a paired device out of reach

} // namespace

QString UhidReceiver::Paired::serialText() const {
    return QString::asprintf("%02x-%02x-%02x-%02x", serial[0], serial[1], serial[2], serial[3]);
}

UhidReceiver::UhidReceiver(Mouse mouse, Model model, Keyboard keyboard) : model_(model) {
    Paired paired;
    paired.answers = std::move(mouse);
    if (model_ == Model::Bolt) paired.wirelessID = boltMouseWirelessID;
    slots_.push_back(std::make_unique<Slot>(paired));
    if (keyboard == Keyboard::InSlot2) {
        Paired keys;
        keys.slot = 2;
        keys.kind = Paired::Kind::keyboard;
        keys.wirelessID = unifyingKeyboardWirelessID;
        slots_.push_back(std::make_unique<Slot>(keys));
        slots_.back()->answersAsEmpty = true;
    }
    create(Plug{});
}

UhidReceiver::UhidReceiver(std::vector<Paired> paired, Model model)
    : UhidReceiver(std::move(paired), model, Plug{}) {}

UhidReceiver::UhidReceiver(std::vector<Paired> paired, Model model, Plug plug) : model_(model) {
    for (Paired& device : paired)
        slots_.push_back(std::make_unique<Slot>(std::move(device)));
    create(plug);
}

void UhidReceiver::create(const Plug& plug) {
    boltSerial_ = QByteArray(plug.boltSerial);
    UhidDevice::Setup setup;
    setup.name = name;
    setup.phys = plug.phys;
    setup.bus = BUS_USB;
    setup.vendor = vendor;
    setup.product = model_ == Model::Unifying ? unifyingProduct
                    : model_ == Model::Bolt   ? boltProduct
                                              : product;
    if (model_ == Model::Bolt) setup.uniq = boltSerial_.constData();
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

UhidReceiver::Slot* UhidReceiver::slot(std::uint8_t index) const {
    for (const auto& paired : slots_)
        if (paired->setup.slot == index) return paired.get();
    return nullptr;
}

const HIDPPMouseAnswers& UhidReceiver::paired(std::uint8_t index) const {
    Slot* found = slot(index);
    if (!found) std::abort(); // a test asking for a slot it never paired
    return found->answers;
}

std::map<std::uint8_t, int> UhidReceiver::programRequestsBySlot() const {
    std::map<std::uint8_t, int> counts;
    std::lock_guard lock(mutex_);
    for (const Received& request : received_) {
        const auto& r = request.data;
        if (request.type != UHID_OUTPUT || r.size() < 7 || (r[0] != kShort && r[0] != kLong)) continue;
        if (r[1] == kReceiverIndex || (r[2] & 0xF0) == 0x80) continue; // a receiver register
        ++counts[r[1]];
    }
    return counts;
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
    if (request[1] == kReceiverIndex) return answerReceiver(request);
    Slot* paired = slot(request[1]);
    if (!paired || paired->answersAsEmpty) return sendError10(request, kUnknownDevice);
    if (paired->asleep) return sendError10(request, kResourceError);
    for (auto& report : paired->answers.answer(request))
        send(std::move(report));
}

// The receiver itself speaks HID++ 1.0 registers: the notification flags (kept), the connection state
// (how many devices are connected) and the pages of its pairing register.
void UhidReceiver::answerReceiver(const std::uint8_t* request) {
    const std::uint8_t subID = request[2];
    const std::uint8_t address = request[3];
    if (address == 0x00 && subID == kGetShortRegister) {
        send({kShort, kReceiverIndex, subID, address, notificationFlags_[0], notificationFlags_[1],
              notificationFlags_[2]});
    } else if (address == 0x00 && subID == kSetShortRegister) {
        std::memcpy(notificationFlags_, request + 4, 3);
        send({kShort, kReceiverIndex, subID, address, 0, 0, 0});
    } else if (address == kConnectionState && subID == kGetShortRegister) {
        std::uint8_t connected = 0;
        for (const auto& paired : slots_)
            connected += paired->asleep ? 0 : 1;
        send({kShort, kReceiverIndex, subID, address, 0, connected, 0});
    } else if (address == kPairingRegister && subID == kGetLongRegister) {
        auto value = pairingPage(request[4]);
        if (value.empty()) return sendError10(request, kInvalidAddress);
        std::vector<std::uint8_t> reply(20, 0);
        reply[0] = kLong;
        reply[1] = kReceiverIndex;
        reply[2] = subID;
        reply[3] = address;
        std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 16), reply.begin() + 4);
        send(std::move(reply));
    } else {
        sendError10(request, kInvalidAddress);
    }
}

// The value of a pairing-register page, the page first. A Unifying receiver keeps its own serial and
// capacity at 0x03 and, per slot n (0 for slot 1), the pairing at 0x2n (the wireless product id high byte
// first, then the device kind), the extended pairing at 0x3n (the device's serial first) and the name at
// 0x4n (its length first). A Bolt receiver keeps them at 0x5n (the kind, then the wireless product id low
// byte first, then the serial) and 0x6n (a chunk number, the length, the name).
std::vector<std::uint8_t> UhidReceiver::pairingPage(std::uint8_t page) const {
    if (model_ != Model::Bolt && page == 0x03) return {page, 0x8A, 0x31, 0x5C, 0x07, 0x00, 0x06};
    const Slot* paired = slot(static_cast<std::uint8_t>((page & 0x0F) + 1));
    if (!paired) return {};
    const Paired& device = paired->setup;
    const std::uint8_t kind = device.kind == Paired::Kind::keyboard ? 0x01 : 0x02;
    const QByteArray nameBytes = device.answers.name.toLatin1();
    auto withName = [&](std::vector<std::uint8_t> head) {
        head.push_back(static_cast<std::uint8_t>(nameBytes.size()));
        head.insert(head.end(), nameBytes.begin(), nameBytes.end());
        return head;
    };
    const auto& serial = device.serial;
    const auto high = static_cast<std::uint8_t>(device.wirelessID >> 8);
    const auto low = static_cast<std::uint8_t>(device.wirelessID & 0xFF);
    if (model_ == Model::Bolt) {
        if ((page & 0xF0) == 0x50) return {page, kind, low, high, serial[0], serial[1], serial[2], serial[3]};
        if ((page & 0xF0) == 0x60) return withName({page, 0x01});
        return {};
    }
    if ((page & 0xF0) == 0x20) return {page, 0x08, 0x08, high, low, 0x00, 0x00, kind};
    if ((page & 0xF0) == 0x30)
        return {page, serial[0], serial[1], serial[2], serial[3], 0x1E, 0x40, 0x00, 0x00, 0x02};
    if ((page & 0xF0) == 0x40) return withName({page});
    return {};
}

void UhidReceiver::holdDivertedControls(std::uint8_t index, const std::vector<std::uint16_t>& held) {
    send(paired(index).divertedButtons(index, held));
}

void UhidReceiver::send(std::vector<std::uint8_t> report) {
    device_.sendInput(report);
}

void UhidReceiver::sendError10(const std::uint8_t* request, std::uint8_t code) {
    send({kShort, request[1], 0x8F, request[2], request[3], code, 0});
}

} // namespace velmora::testing

#include "UhidReceiver.h"

#include <algorithm>
#include <utility>

namespace velmora::testing {

namespace {

constexpr std::uint8_t kDJShort = 0x20;
constexpr std::uint8_t kPairedSlot = 1;

// DJ report types.
constexpr std::uint8_t kDJSwitchMode = 0x80;
constexpr std::uint8_t kDJGetPairedDevices = 0x81;
constexpr std::uint8_t kDJDevicePaired = 0x41;

// The HID++ notice of a device's link, and how long an answer to the kernel's driver may wait: well
// within the driver's own patience, long enough for the program's next request to come.
constexpr std::uint8_t kDeviceConnection = 0x41;
constexpr std::chrono::milliseconds kHoldBound{800};

// A HID++ 2.0 request to the paired mouse (a receiver register request has 0x80 to 0x83 there).
bool isMouseRequest(const std::uint8_t* request, std::size_t length) {
    return length >= 7 && (request[0] == 0x10 || request[0] == 0x11) && request[1] == kPairedSlot &&
           (request[2] & 0xF0) != 0x80;
}

} // namespace

// The receiver's DJ interface: the HID++ short (0x10) and long (0x11) reports, and the DJ short (0x20,
// 14 bytes after the id) and long (0x21, 31 bytes) reports, all on the vendor page.
std::vector<std::uint8_t> UhidReceiver::unifyingDescriptor() {
    return {// short
            0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x10, 0x75, 0x08, 0x95, 0x06, 0x15, 0x00, 0x26,
            0xFF, 0x00, 0x09, 0x01, 0x81, 0x00, 0x09, 0x01, 0x91, 0x00, 0xC0,
            // long
            0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x11, 0x75, 0x08, 0x95, 0x13, 0x15, 0x00, 0x26,
            0xFF, 0x00, 0x09, 0x02, 0x81, 0x00, 0x09, 0x02, 0x91, 0x00, 0xC0,
            // DJ short and long
            0x06, 0x00, 0xFF, 0x09, 0x04, 0xA1, 0x01, 0x85, 0x20, 0x75, 0x08, 0x95, 0x0E, 0x15, 0x00, 0x26,
            0xFF, 0x00, 0x09, 0x41, 0x81, 0x00, 0x09, 0x41, 0x91, 0x00, 0x85, 0x21, 0x95, 0x1F, 0x15, 0x00,
            0x26, 0xFF, 0x00, 0x09, 0x42, 0x81, 0x00, 0x09, 0x42, 0x91, 0x00, 0xC0};
}

void UhidReceiver::answerDJ(const std::uint8_t* request, std::size_t length) {
    if (length < 3 || request[0] != kDJShort) return;
    switch (request[2]) {
    case kDJGetPairedDevices:
        announcePairedDevices();
        break;
    case kDJSwitchMode:
    default:
        break;
    }
}

// A "device paired" notice per paired device, asleep or not: its wireless product id (low byte first)
// and the reports it sends (0x04 a mouse's, 0x02 a keyboard's).
void UhidReceiver::announcePairedDevices() {
    for (const auto& paired : slots_) {
        const Paired& device = paired->setup;
        std::vector<std::uint8_t> notice(15, 0);
        notice[0] = kDJShort;
        notice[1] = device.slot;
        notice[2] = kDJDevicePaired;
        notice[3] = 0x00;
        notice[4] = device.wirelessID & 0xFF;
        notice[5] = device.wirelessID >> 8;
        notice[6] = device.kind == Paired::Kind::keyboard ? 0x02 : 0x04;
        send(notice);
    }
}

void UhidReceiver::reconnectMouse() {
    holdKernelAnswers_ = true;
    // Unifying protocol, a mouse, link established; the wireless product id, low byte first.
    send({0x10, kPairedSlot, kDeviceConnection, 0x04, 0x02, unifyingMouseWirelessID & 0xFF,
          unifyingMouseWirelessID >> 8});
}

void UhidReceiver::wake(std::uint8_t index) {
    Slot* paired = slot(index);
    if (!paired) return;
    paired->asleep = false;
    const Paired& device = paired->setup;
    const std::uint8_t kind = device.kind == Paired::Kind::keyboard ? 0x01 : 0x02;
    send({0x10, index, kDeviceConnection, 0x04, kind, static_cast<std::uint8_t>(device.wirelessID & 0xFF),
          static_cast<std::uint8_t>(device.wirelessID >> 8)});
}

void UhidReceiver::answerOrHold(const std::uint8_t* request, std::size_t length) {
    if (!holdKernelAnswers_ || !isMouseRequest(request, length)) return answer(request, length);
    releaseHeldAnswer(); // the driver asks one thing at a time; an earlier one has waited long enough
    heldRequest_.assign(request, request + length);
    heldUntil_ = std::chrono::steady_clock::now() + kHoldBound;
}

void UhidReceiver::releaseHeldAnswer() {
    if (heldRequest_.empty()) return;
    const bool beforeTheProgramsOwn = std::chrono::steady_clock::now() < heldUntil_;
    const auto request = std::exchange(heldRequest_, {});
    answer(request.data(), request.size());
    if (beforeTheProgramsOwn) ++crossed_;
}

int UhidReceiver::heldAnswerWaitMs() const {
    if (heldRequest_.empty()) return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(heldUntil_ - std::chrono::steady_clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

} // namespace velmora::testing

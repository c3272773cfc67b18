#include "UhidReceiver.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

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

bool writeEvent(int fd, const uhid_event& event) {
    ssize_t written;
    do {
        written = ::write(fd, &event, sizeof event);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(sizeof event);
}

} // namespace

UhidReceiver::UhidReceiver(Mouse mouse, Model model) : mouse_(std::move(mouse)), model_(model) {
    fd_ = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = QStringLiteral("cannot open /dev/uhid: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    uhid_event event{};
    event.type = UHID_CREATE2;
    std::strncpy(reinterpret_cast<char*>(event.u.create2.name), name, sizeof event.u.create2.name - 1);
    std::strncpy(reinterpret_cast<char*>(event.u.create2.phys), "velmora-test/uhid0",
                 sizeof event.u.create2.phys - 1);
    const std::vector<std::uint8_t> descriptor =
        model_ == Model::Unifying ? unifyingDescriptor()
                                  : std::vector(std::begin(kDescriptor), std::end(kDescriptor));
    event.u.create2.rd_size = static_cast<std::uint16_t>(descriptor.size());
    event.u.create2.bus = BUS_USB;
    event.u.create2.vendor = vendor;
    event.u.create2.product = model_ == Model::Unifying ? unifyingProduct : product;
    event.u.create2.version = 0x1211;
    std::memcpy(event.u.create2.rd_data, descriptor.data(), descriptor.size());
    if (!writeEvent(fd_, event)) {
        problem_ = QStringLiteral("UHID_CREATE2 failed: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
        return;
    }
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    server_ = std::thread([this] { serve(); });
}

UhidReceiver::~UhidReceiver() {
    unplug();
}

void UhidReceiver::unplug() {
    if (server_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
        server_.join();
    }
    if (fd_ >= 0) {
        uhid_event event{};
        event.type = UHID_DESTROY;
        writeEvent(fd_, event);
        ::close(fd_);
        fd_ = -1;
    }
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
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

void UhidReceiver::serve() {
    for (;;) {
        pollfd fds[2] = {{stopFd_, POLLIN, 0}, {fd_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, heldAnswerWaitMs());
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready == 0) {
            releaseHeldAnswer();
            continue;
        }
        if (fds[0].revents & POLLIN) return;
        if (!(fds[1].revents & POLLIN)) continue;
        uhid_event event{};
        const ssize_t count = ::read(fd_, &event, sizeof event);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) continue;
            return;
        }
        switch (event.type) {
        case UHID_OUTPUT:
            record(event.type, event.u.output.data, event.u.output.size);
            releaseHeldAnswer(); // just before the answer of what was written to the node
            answer(event.u.output.data, event.u.output.size);
            break;
        case UHID_GET_REPORT: {
            record(event.type, &event.u.get_report.rnum, 1);
            uhid_event reply{};
            reply.type = UHID_GET_REPORT_REPLY;
            reply.u.get_report_reply.id = event.u.get_report.id;
            reply.u.get_report_reply.err = EIO;
            writeEvent(fd_, reply);
            break;
        }
        case UHID_SET_REPORT: {
            record(event.type, event.u.set_report.data, event.u.set_report.size);
            // The Unifying receiver takes a report the kernel sets as it takes one written to it.
            const bool taken = model_ == Model::Unifying;
            uhid_event reply{};
            reply.type = UHID_SET_REPORT_REPLY;
            reply.u.set_report_reply.id = event.u.set_report.id;
            reply.u.set_report_reply.err = taken ? 0 : EIO;
            writeEvent(fd_, reply);
            if (taken) answerOrHold(event.u.set_report.data, event.u.set_report.size);
            break;
        }
        default:
            break;
        }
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
    uhid_event event{};
    event.type = UHID_INPUT2;
    event.u.input2.size = static_cast<std::uint16_t>(report.size());
    std::memcpy(event.u.input2.data, report.data(), report.size());
    writeEvent(fd_, event);
}

void UhidReceiver::sendError10(const std::uint8_t* request, std::uint8_t code) {
    send({kShort, request[1], 0x8F, request[2], request[3], code, 0});
}

} // namespace velmora::testing

#include "UhidBluetoothMouse.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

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

bool writeUhidEvent(int fd, const uhid_event& event) {
    ssize_t written;
    do {
        written = ::write(fd, &event, sizeof event);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(sizeof event);
}

} // namespace

UhidBluetoothMouse::UhidBluetoothMouse(HIDPPMouse mouse) : mouse_(std::move(mouse)) {
    fd_ = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = QStringLiteral("cannot open /dev/uhid: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    uhid_event event{};
    event.type = UHID_CREATE2;
    std::strncpy(reinterpret_cast<char*>(event.u.create2.name), name, sizeof event.u.create2.name - 1);
    std::strncpy(reinterpret_cast<char*>(event.u.create2.phys), "velmora-test/bt0",
                 sizeof event.u.create2.phys - 1);
    std::strncpy(reinterpret_cast<char*>(event.u.create2.uniq), address, sizeof event.u.create2.uniq - 1);
    event.u.create2.rd_size = sizeof kBluetoothDescriptor;
    event.u.create2.bus = BUS_BLUETOOTH;
    event.u.create2.vendor = vendor;
    event.u.create2.product = product;
    event.u.create2.version = 0x0011;
    std::memcpy(event.u.create2.rd_data, kBluetoothDescriptor, sizeof kBluetoothDescriptor);
    if (!writeUhidEvent(fd_, event)) {
        problem_ = QStringLiteral("UHID_CREATE2 failed: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
        return;
    }
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    server_ = std::thread([this] { serve(); });
}

UhidBluetoothMouse::~UhidBluetoothMouse() {
    unplug();
}

void UhidBluetoothMouse::unplug() {
    if (server_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
        server_.join();
    }
    if (fd_ >= 0) {
        uhid_event event{};
        event.type = UHID_DESTROY;
        writeUhidEvent(fd_, event);
        ::close(fd_);
        fd_ = -1;
    }
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
}

std::vector<std::vector<std::uint8_t>> UhidBluetoothMouse::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void UhidBluetoothMouse::serve() {
    for (;;) {
        pollfd fds[2] = {{stopFd_, POLLIN, 0}, {fd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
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
            answer(event.u.output.data, event.u.output.size);
            break;
        case UHID_SET_REPORT: {
            // Over Bluetooth a request may come as a SET_REPORT on the control channel: taken, then
            // answered on the interrupt channel as any other.
            uhid_event reply{};
            reply.type = UHID_SET_REPORT_REPLY;
            reply.u.set_report_reply.id = event.u.set_report.id;
            reply.u.set_report_reply.err = 0;
            writeUhidEvent(fd_, reply);
            answer(event.u.set_report.data, event.u.set_report.size);
            break;
        }
        case UHID_GET_REPORT: {
            uhid_event reply{};
            reply.type = UHID_GET_REPORT_REPLY;
            reply.u.get_report_reply.id = event.u.get_report.id;
            reply.u.get_report_reply.err = EIO;
            writeUhidEvent(fd_, reply);
            break;
        }
        default:
            break;
        }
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
    uhid_event event{};
    event.type = UHID_INPUT2;
    event.u.input2.size = static_cast<std::uint16_t>(report.size());
    std::memcpy(event.u.input2.data, report.data(), report.size());
    writeUhidEvent(fd_, event);
}

} // namespace velmora::testing

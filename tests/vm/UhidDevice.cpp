/*
 * Runs a virtual HID device over one /dev/uhid descriptor. create() registers the device and
 * starts a thread that polls that descriptor together with an eventfd, passing what it reads to
 * the handlers. Input reports and replies go back through the same descriptor as whole uhid_event
 * structures. unplug() has to end the thread before it destroys the device and closes the
 * descriptors the thread polls.
 */
#include "UhidDevice.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velmora::testing {

UhidDevice::~UhidDevice() {
    unplug();
}

bool UhidDevice::create(const Setup& setup, Handlers handlers) {
    fd_ = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = QStringLiteral("cannot open /dev/uhid: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    uhid_event event{};
    event.type = UHID_CREATE2;
    auto& create = event.u.create2;
    // The event starts zeroed and each copy stops one byte short of its field, so a text that is
    // cut still ends in a null.
    std::strncpy(reinterpret_cast<char*>(create.name), setup.name, sizeof create.name - 1);
    std::strncpy(reinterpret_cast<char*>(create.phys), setup.phys, sizeof create.phys - 1);
    std::strncpy(reinterpret_cast<char*>(create.uniq), setup.uniq, sizeof create.uniq - 1);
    create.rd_size = static_cast<std::uint16_t>(std::min(setup.descriptor.size(), sizeof create.rd_data));
    create.bus = setup.bus;
    create.vendor = setup.vendor;
    create.product = setup.product;
    create.version = setup.version;
    std::memcpy(create.rd_data, setup.descriptor.data(), create.rd_size);
    if (!write(event)) {
        problem_ = QStringLiteral("UHID_CREATE2 failed: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    // Set before the thread starts, because serve() reads the handlers and stopFd_ without a lock.
    handlers_ = std::move(handlers);
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    server_ = std::thread([this] { serve(); });
    return true;
}

// A second call does nothing, since the thread is no longer joinable and both descriptors are -1.
// It must not run on the serving thread, which would then join itself.
void UhidDevice::unplug() {
    if (server_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
        server_.join();
    }
    if (fd_ >= 0) {
        uhid_event event{};
        event.type = UHID_DESTROY;
        write(event);
        ::close(fd_);
        fd_ = -1;
    }
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
}

bool UhidDevice::sendInput(const std::vector<std::uint8_t>& report) {
    uhid_event event{};
    event.type = UHID_INPUT2;
    // A longer report is cut to the event's buffer; a 7-byte one gives size 7.
    event.u.input2.size = static_cast<std::uint16_t>(std::min(report.size(), sizeof event.u.input2.data));
    std::memcpy(event.u.input2.data, report.data(), event.u.input2.size);
    return write(event);
}

void UhidDevice::replyToSetReport(const uhid_event& request, bool taken) {
    uhid_event reply{};
    reply.type = UHID_SET_REPORT_REPLY;
    // The kernel matches a reply to its waiting request by this id.
    reply.u.set_report_reply.id = request.u.set_report.id;
    reply.u.set_report_reply.err = taken ? 0 : EIO;
    write(reply);
}

void UhidDevice::refuseGetReport(const uhid_event& request) {
    uhid_event reply{};
    reply.type = UHID_GET_REPORT_REPLY;
    reply.u.get_report_reply.id = request.u.get_report.id;
    reply.u.get_report_reply.err = EIO;
    write(reply);
}

bool UhidDevice::write(const uhid_event& event) {
    ssize_t written;
    do {
        written = ::write(fd_, &event, sizeof event);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(sizeof event);
}

void UhidDevice::serve() {
    for (;;) {
        pollfd fds[2] = {{stopFd_, POLLIN, 0}, {fd_, POLLIN, 0}};
        // With -1 poll waits without limit, so idle runs only after a bound of 0 or more expires.
        const int ready = ::poll(fds, 2, handlers_.idleAfterMs ? handlers_.idleAfterMs() : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready == 0) {
            if (handlers_.idle) handlers_.idle();
            continue;
        }
        // Checked first, so a stop wins over an event that is already waiting.
        if (fds[0].revents & POLLIN) return;
        if (!(fds[1].revents & POLLIN)) continue;
        uhid_event event{};
        const ssize_t count = ::read(fd_, &event, sizeof event);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) continue;
            return;
        }
        handlers_.event(event);
    }
}

} // namespace velmora::testing

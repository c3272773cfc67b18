/*
 * Passes device-file operations to the system calls and turns a failure into a negative errno
 * value, so callers need not read errno themselves. Reads, writes and polls are repeated when a
 * signal interrupts them. Descriptors are not tracked: whoever opens one must close it.
 */
#include "platform/linux/LinuxDeviceFiles.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velmora {

namespace {

int deviceFilesOpenFlags(DeviceFiles::Mode mode) {
    switch (mode) {
    case DeviceFiles::Mode::readOnly:
        return O_RDONLY;
    case DeviceFiles::Mode::writeOnly:
        return O_WRONLY;
    case DeviceFiles::Mode::readWrite:
        return O_RDWR;
    }
    return O_RDONLY;
}

} // namespace

LinuxDeviceFiles& LinuxDeviceFiles::shared() {
    static LinuxDeviceFiles files;
    return files;
}

int LinuxDeviceFiles::open(const std::string& path, Mode mode) {
    // O_NONBLOCK makes a read with nothing pending return -EAGAIN instead of waiting, so waiting
    // is left to poll(). O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), deviceFilesOpenFlags(mode) | O_NONBLOCK | O_CLOEXEC);
    return fd >= 0 ? fd : -errno;
}

// Results above zero are passed on, as some requests return a length or count.
int LinuxDeviceFiles::ioctl(int fd, unsigned long request, void* argument) {
    const int result = ::ioctl(fd, request, argument);
    return result >= 0 ? result : -errno;
}

long LinuxDeviceFiles::read(int fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) return long(n);
        if (errno != EINTR) return -errno;
    }
}

long LinuxDeviceFiles::write(int fd, const void* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::write(fd, data, size);
        if (n >= 0) return long(n);
        if (errno != EINTR) return -errno;
    }
}

void LinuxDeviceFiles::close(int fd) {
    // A failed open() result may be passed here, as negative values are ignored.
    if (fd >= 0) ::close(fd);
}

int LinuxDeviceFiles::poll(DevicePollEntry* entries, std::size_t count, int timeoutMs) {
    pollfd fds[16];
    std::vector<pollfd> more;
    pollfd* set = fds;
    // Up to 16 entries fit the array on the stack; the 17th makes the whole set move to the heap.
    if (count > std::size(fds)) {
        more.resize(count);
        set = more.data();
    }
    for (std::size_t i = 0; i < count; ++i)
        set[i] = {entries[i].fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(set, nfds_t(count), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return -errno;
    for (std::size_t i = 0; i < count; ++i) {
        // Both flags can be set at once, for instance when data is left after a hangup. An entry
        // with only hungUp set still counts in the returned number.
        entries[i].readable = set[i].revents & POLLIN;
        entries[i].hungUp = set[i].revents & (POLLHUP | POLLERR | POLLNVAL);
    }
    return ready;
}

bool LinuxDeviceFiles::canAccess(const std::string& path, bool forWriting) {
    return ::access(path.c_str(), forWriting ? W_OK : R_OK) == 0;
}

bool LinuxDeviceFiles::exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace velmora

#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// One entry of DeviceFiles::poll: what to wait for on a descriptor and what came.
struct DevicePollEntry {
    int fd = -1;
    bool readable = false; // out: data (or an end) can be read
    bool hungUp = false;   // out: the device is gone or the descriptor broke
};

// The thin layer between the input backend and the kernel's device files (event nodes, /dev/uinput):
// the real one passes each call to the system, a test's fake plays the kernel's side. Errors come back
// as -errno; descriptors are the layer's own numbers.
class DeviceFiles {
public:
    enum class Mode { readOnly, writeOnly, readWrite };

    virtual ~DeviceFiles() = default;
    // Opened non-blocking and close-on-exec; a descriptor or -errno.
    virtual int open(const std::string& path, Mode mode) = 0;
    // The request's result (>= 0) or -errno; `argument` as the request defines it.
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    // Bytes read or written, or -errno (-EAGAIN when nothing is waiting).
    virtual long read(int fd, void* buffer, std::size_t size) = 0;
    virtual long write(int fd, const void* data, std::size_t size) = 0;
    virtual void close(int fd) = 0;
    // Waits until one entry is readable or hung up, or `timeoutMs` passed (-1: no limit). The count
    // of ready entries, or -errno.
    virtual int poll(DevicePollEntry* entries, std::size_t count, int timeoutMs) = 0;
    // Whether the file could be opened for reading (or writing) now.
    virtual bool canAccess(const std::string& path, bool forWriting) = 0;
    // Whether the file is there at all, whoever may open it.
    virtual bool exists(const std::string& path) = 0;
};

} // namespace velmora

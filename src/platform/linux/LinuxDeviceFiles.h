/*
 * Declares the device-file implementation that talks to the kernel directly. It adds no state of
 * its own, so the one shared() instance can serve all callers; the calls that return a number give
 * a negative errno value on failure.
 */
#pragma once

#include "platform/DeviceFiles.h"

namespace velmora {

// The device-file layer over the system calls themselves.
class LinuxDeviceFiles final : public DeviceFiles {
public:
    static LinuxDeviceFiles& shared();

    int open(const std::string& path, Mode mode) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    long read(int fd, void* buffer, std::size_t size) override;
    long write(int fd, const void* data, std::size_t size) override;
    void close(int fd) override;
    int poll(DevicePollEntry* entries, std::size_t count, int timeoutMs) override;
    bool canAccess(const std::string& path, bool forWriting) override;
    bool exists(const std::string& path) override;
};

} // namespace velmora

/*
 * Turns udev device events into callbacks on a thread of its own. start() builds the monitor on
 * the caller's thread and hands it to the new thread, which sleeps in poll on the monitor's socket
 * and on an eventfd, and releases the monitor when it ends. stop() wakes it through the eventfd
 * and joins it. Because of that join, neither start() nor stop() may be called from inside a
 * callback.
 */
#include "platform/linux/UdevHotplugMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace velmora {

UdevHotplugMonitor::~UdevHotplugMonitor() {
    stop();
}

void UdevHotplugMonitor::start(const char* subsystem, bool deviceNodesOnly, std::function<void()> onChange,
                               std::function<void()> unavailable) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier watch is
    // joined first.
    stop();
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Bound before start() returns: a caller lists the devices after starting the watch, and a device
    // that comes between the two is then heard of rather than missed until the next event.
    udev* context = udev_new();
    udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    if (monitor && (udev_monitor_filter_add_match_subsystem_devtype(monitor, subsystem, nullptr) < 0 ||
                    udev_monitor_enable_receiving(monitor) < 0)) {
        udev_monitor_unref(monitor);
        monitor = nullptr;
    }
    // From here on only the thread uses them.
    thread_ = std::thread([stopFd = stopFd_, context, monitor, deviceNodesOnly,
                           onChange = std::move(onChange), unavailable = std::move(unavailable)] {
        if (!monitor) {
            if (unavailable) unavailable();
            if (context) udev_unref(context);
            return;
        }
        for (;;) {
            pollfd fds[2] = {{stopFd, POLLIN, 0}, {udev_monitor_get_fd(monitor), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            // Looked at before the monitor, so a device event waiting at the same time as the stop
            // is not reported.
            if (fds[0].revents & POLLIN) break;
            udev_device* device = udev_monitor_receive_device(monitor);
            if (!device) continue;
            // The node's string belongs to the device, so it is tested before the unref.
            const bool counts = !deviceNodesOnly || udev_device_get_devnode(device) != nullptr;
            udev_device_unref(device);
            if (counts && onChange) onChange();
        }
        udev_monitor_unref(monitor);
        udev_unref(context);
    });
}

void UdevHotplugMonitor::stop() {
    if (stopFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    // Closed after the join: the thread polls its own copy of this number, which the system could
    // otherwise give to another file.
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
}

} // namespace velmora

#include "platform/linux/UdevHIDPPNodeDirectory.h"

#include "core/AppLog.h"
#include "platform/linux/HidrawHIDPPTransport.h"
#include "platform/linux/HidrawNodeRecord.h"

#include <QFile>

#include <cerrno>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velmora {

namespace {

UdevDeviceRecord recordOf(udev_device* device) {
    UdevDeviceRecord record;
    record.devpath = QString::fromUtf8(udev_device_get_devpath(device));
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        record.properties[QString::fromUtf8(udev_list_entry_get_name(entry))] =
            QString::fromUtf8(udev_list_entry_get_value(entry));
    }
    return record;
}

std::optional<HIDPPNodeInfo> nodeInfoOf(udev_device* hidraw) {
    HidrawNodeRecord record;
    record.hidraw = recordOf(hidraw);
    // The parents belong to their child; they are not unreferenced here.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (!hid) return std::nullopt;
    record.hid = recordOf(hid);
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device")) {
        record.usbDevice = recordOf(usb);
    }
    QFile descriptor(QString::fromUtf8(udev_device_get_syspath(hid)) + QStringLiteral("/report_descriptor"));
    if (!descriptor.open(QIODevice::ReadOnly)) return std::nullopt;
    record.reportDescriptor = descriptor.readAll();
    return hidppNodeInfo(record);
}

} // namespace

UdevHIDPPNodeDirectory::UdevHIDPPNodeDirectory() = default;

UdevHIDPPNodeDirectory::~UdevHIDPPNodeDirectory() {
    stopMonitor();
}

std::vector<HIDPPNodeInfo> UdevHIDPPNodeDirectory::nodes(int vendorID, int productID) {
    std::vector<HIDPPNodeInfo> found;
    udev* context = udev_new();
    if (!context) {
        AppLog::shared().log(DiagnosticLogLevel::Error, QStringLiteral("[HID++] udev is not available"));
        return found;
    }
    udev_enumerate* enumerate = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(enumerate, "hidraw");
    udev_enumerate_scan_devices(enumerate);
    for (udev_list_entry* entry = udev_enumerate_get_list_entry(enumerate); entry;
         entry = udev_list_entry_get_next(entry)) {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device) continue;
        if (auto info = nodeInfoOf(device)) {
            const bool vendorMatches = vendorID <= 0 || info->vendorID == vendorID;
            const bool productMatches = productID <= 0 || info->productID == productID;
            if (vendorMatches && productMatches) {
                std::lock_guard lock(mutex_);
                devnodeByPath_[info->path] = info->devnode;
                found.push_back(*info);
            }
        }
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return found;
}

std::unique_ptr<HIDPPTransport> UdevHIDPPNodeDirectory::open(const QString& path) {
    QString devnode;
    {
        std::lock_guard lock(mutex_);
        if (auto it = devnodeByPath_.find(path); it != devnodeByPath_.end()) devnode = it->second;
    }
    if (devnode.isEmpty()) {
        nodes(0, 0);
        std::lock_guard lock(mutex_);
        if (auto it = devnodeByPath_.find(path); it != devnodeByPath_.end()) devnode = it->second;
    }
    if (devnode.isEmpty()) return nullptr;
    return HidrawHIDPPTransport::openNode(devnode);
}

void UdevHIDPPNodeDirectory::setHotplugHandler(std::function<void()> handler) {
    stopMonitor();
    {
        std::lock_guard lock(mutex_);
        hotplug_ = std::move(handler);
        if (!hotplug_) return;
    }
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    monitor_ = std::thread([this, stopFd = stopFd_] {
        udev* context = udev_new();
        udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
        if (!monitor) {
            AppLog::shared().log(DiagnosticLogLevel::Error,
                                 QStringLiteral("[HID++] udev monitor unavailable"));
            if (context) udev_unref(context);
            return;
        }
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr);
        udev_monitor_enable_receiving(monitor);
        for (;;) {
            pollfd fds[2] = {{stopFd, POLLIN, 0}, {udev_monitor_get_fd(monitor), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (fds[0].revents & POLLIN) break;
            udev_device* device = udev_monitor_receive_device(monitor);
            if (!device) continue;
            udev_device_unref(device);
            std::function<void()> onHotplug;
            {
                std::lock_guard lock(mutex_);
                onHotplug = hotplug_;
            }
            if (onHotplug) onHotplug();
        }
        udev_monitor_unref(monitor);
        udev_unref(context);
    });
}

void UdevHIDPPNodeDirectory::stopMonitor() {
    if (stopFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
    }
    if (monitor_.joinable()) monitor_.join();
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
}

} // namespace velmora

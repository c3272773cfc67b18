#include "platform/linux/UdevEvdevMouseDirectory.h"

#include "core/AppLog.h"
#include "platform/linux/EvdevNodeInfo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velmora {

namespace {

bool udevMouseFlag(udev_device* device, const char* key) {
    const char* value = udev_device_get_property_value(device, key);
    return value && value[0] == '1';
}

int udevMouseSysfsHex(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.read(16).trimmed().toInt(nullptr, 16);
}

std::optional<EvdevMouseNode> udevMouseNodeOf(udev_device* device, const QString& sysfsRoot) {
    const char* devnode = udev_device_get_devnode(device);
    if (!devnode || !QFileInfo(QString::fromUtf8(devnode)).fileName().startsWith(QStringLiteral("event")))
        return std::nullopt;
    if (!udevMouseFlag(device, "ID_INPUT_MOUSE") || udevMouseFlag(device, "ID_INPUT_KEYBOARD"))
        return std::nullopt;
    EvdevMouseNode node;
    node.devnode = devnode;
    const QString name = QFileInfo(QString::fromUtf8(devnode)).fileName();
    const QString input = sysfsRoot + QStringLiteral("/class/input/") + name + QStringLiteral("/device");
    QFile nameFile(input + QStringLiteral("/name"));
    if (nameFile.open(QIODevice::ReadOnly)) node.name = QString::fromUtf8(nameFile.read(256).trimmed());
    node.vendorID = udevMouseSysfsHex(input + QStringLiteral("/id/vendor"));
    node.productID = udevMouseSysfsHex(input + QStringLiteral("/id/product"));
    if (isOwnVirtualDevice(node.name, node.vendorID)) return std::nullopt;
    const EvdevNodeInfo info = readEvdevNodeInfo(QString::fromUtf8(devnode), sysfsRoot);
    node.serialNumber = info.serialNumber;
    node.transport = info.transport;
    node.usbHostId = info.usbHostId;
    return node;
}

} // namespace

UdevEvdevMouseDirectory::UdevEvdevMouseDirectory(QString sysfsRoot) : sysfsRoot_(std::move(sysfsRoot)) {}

UdevEvdevMouseDirectory::~UdevEvdevMouseDirectory() {
    stopMonitor();
}

std::vector<EvdevMouseNode> UdevEvdevMouseDirectory::mice() {
    std::vector<EvdevMouseNode> found;
    udev* context = udev_new();
    if (!context) {
        logError(QStringLiteral("evdev_mice_unavailable reason=no_udev"));
        return found;
    }
    udev_enumerate* enumerate = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(enumerate, "input");
    udev_enumerate_add_match_property(enumerate, "ID_INPUT_MOUSE", "1");
    udev_enumerate_scan_devices(enumerate);
    for (udev_list_entry* entry = udev_enumerate_get_list_entry(enumerate); entry;
         entry = udev_list_entry_get_next(entry)) {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device) continue;
        if (auto node = udevMouseNodeOf(device, sysfsRoot_)) found.push_back(std::move(*node));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return found;
}

int UdevEvdevMouseDirectory::addHotplugHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    const int token = nextToken_++;
    handlers_[token] = std::move(handler);
    if (!monitor_.joinable()) startMonitor();
    return token;
}

void UdevEvdevMouseDirectory::removeHotplugHandler(int token) {
    std::lock_guard lock(mutex_);
    handlers_.erase(token);
}

void UdevEvdevMouseDirectory::notify() {
    std::map<int, std::function<void()>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = handlers_;
    }
    for (auto& [token, handler] : handlers)
        handler();
}

void UdevEvdevMouseDirectory::startMonitor() {
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    monitor_ = std::thread([this, stopFd = stopFd_] {
        udev* context = udev_new();
        udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
        if (!monitor) {
            logError(QStringLiteral("evdev_hotplug_unavailable reason=no_udev_monitor"));
            if (context) udev_unref(context);
            return;
        }
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "input", nullptr);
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
            const bool isEventNode = udev_device_get_devnode(device) != nullptr;
            udev_device_unref(device);
            if (isEventNode) notify();
        }
        udev_monitor_unref(monitor);
        udev_unref(context);
    });
}

void UdevEvdevMouseDirectory::stopMonitor() {
    if (stopFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(stopFd_, &one, sizeof one);
    }
    if (monitor_.joinable()) monitor_.join();
    if (stopFd_ >= 0) ::close(stopFd_);
    stopFd_ = -1;
}

} // namespace velmora

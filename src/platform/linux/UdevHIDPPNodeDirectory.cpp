/*
 * Finds hidraw nodes for HID++ through udev and opens them by path. nodes() copies what udev and
 * sysfs tell of each hidraw device into plain records, lets hidppNodesServing choose among them,
 * and remembers the device node of each path it returns. open() depends on that memory and fills
 * it by a scan of its own if the path is unknown. The mutex guards the remembered paths and the
 * hotplug handler, which the monitor's callback also reads.
 */
#include "platform/linux/UdevHIDPPNodeDirectory.h"

#include "core/AppLog.h"
#include "platform/linux/HidrawHIDPPTransport.h"
#include "platform/linux/HidrawNodeRecord.h"

#include <QFile>

#include <cerrno>
#include <libudev.h>

namespace velmora {

namespace {

// Copies every string, because udev's pointers are valid only while the device is referenced and
// the records outlive it.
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

// The hid parent and its report descriptor are required, and without them the node is left out.
// The outer hid and the USB device are optional, as a node need not have either above it.
std::optional<HidrawNodeRecord> recordOfNode(udev_device* hidraw) {
    HidrawNodeRecord record;
    record.hidraw = recordOf(hidraw);
    // The parents belong to their child; they are not unreferenced here.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (!hid) return std::nullopt;
    record.hid = recordOf(hid);
    // One hid device can sit below another, as when the kernel makes one for a device paired with
    // a receiver; the search starts from hid so that it finds the one further out.
    if (udev_device* outer = udev_device_get_parent_with_subsystem_devtype(hid, "hid", nullptr))
        record.outerHid = recordOf(outer);
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device")) {
        record.usbDevice = recordOf(usb);
    }
    QFile descriptor(QString::fromUtf8(udev_device_get_syspath(hid)) + QStringLiteral("/report_descriptor"));
    if (!descriptor.open(QIODevice::ReadOnly)) return std::nullopt;
    record.reportDescriptor = descriptor.readAll();
    return record;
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
    // Nodes are gathered first and judged together afterwards; by then the udev objects can be
    // released, since the records hold copies.
    std::vector<HidrawNodeRecord> records;
    for (udev_list_entry* entry = udev_enumerate_get_list_entry(enumerate); entry;
         entry = udev_list_entry_get_next(entry)) {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device) continue;
        if (auto record = recordOfNode(device)) records.push_back(std::move(*record));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    found = hidppNodesServing(records, vendorID, productID);
    std::lock_guard lock(mutex_);
    // Paths are added or overwritten, not cleared, so those found by an earlier call with other
    // ids can still be opened.
    for (const auto& info : found)
        devnodeByPath_[info.path] = info.devnode;
    return found;
}

std::unique_ptr<HIDPPTransport> UdevHIDPPNodeDirectory::open(const QString& path) {
    QString devnode;
    {
        std::lock_guard lock(mutex_);
        if (auto it = devnodeByPath_.find(path); it != devnodeByPath_.end()) devnode = it->second;
    }
    if (devnode.isEmpty()) {
        // A path may be asked for before any search has found it, so one scan is made and the path
        // looked up again. The lock is free at this point because nodes() takes it too.
        nodes(0, 0);
        std::lock_guard lock(mutex_);
        if (auto it = devnodeByPath_.find(path); it != devnodeByPath_.end()) devnode = it->second;
    }
    // Still unknown after the scan: the caller gets a null transport.
    if (devnode.isEmpty()) return nullptr;
    return HidrawHIDPPTransport::openNode(devnode);
}

void UdevHIDPPNodeDirectory::setHotplugHandler(std::function<void()> handler) {
    // The old monitor is stopped before the handler is replaced, and outside the lock, since its
    // callback takes the same mutex. An empty handler ends here and leaves the monitor stopped.
    stopMonitor();
    {
        std::lock_guard lock(mutex_);
        hotplug_ = std::move(handler);
        if (!hotplug_) return;
    }
    monitor_.start(
        "hidraw", /*deviceNodesOnly=*/false,
        [this] {
            // Copied under the lock and called outside it, so the handler may call nodes() or
            // open(), which lock the same mutex.
            std::function<void()> onHotplug;
            {
                std::lock_guard lock(mutex_);
                onHotplug = hotplug_;
            }
            if (onHotplug) onHotplug();
        },
        [] {
            // A monitor that fails costs the hotplug calls alone: nodes() scans udev at each call
            // and does not depend on it.
            AppLog::shared().log(DiagnosticLogLevel::Error,
                                 QStringLiteral("[HID++] udev monitor unavailable"));
        });
}

void UdevHIDPPNodeDirectory::stopMonitor() {
    monitor_.stop();
}

} // namespace velmora

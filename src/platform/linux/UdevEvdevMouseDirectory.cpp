/*
 * Lists the mouse event nodes that udev knows, filled in from sysfs, and tells handlers when input
 * devices come or go. mice() answers from a kept list if there is one and scans otherwise; the
 * monitor's callback drops that list, then runs the handlers. The mutex guards the handlers, the
 * kept list, the change count and the failure flag, and it is released for scans and handler
 * calls. The monitor starts with the first handler, so before that each call to mice() scans.
 */
#include "platform/linux/UdevEvdevMouseDirectory.h"

#include "core/AppLog.h"
#include "platform/linux/EvdevMotionSettings.h"
#include "platform/linux/EvdevNodeInfo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <libudev.h>

namespace velmora {

namespace {

// A property that is not set counts as false.
bool udevMouseFlag(udev_device* device, const char* key) {
    const char* value = udev_device_get_property_value(device, key);
    return value && value[0] == '1';
}

// Sysfs writes these ids as bare hex digits and a newline: "00a1\n" gives 161. A file that cannot
// be opened or parsed gives 0.
int udevMouseSysfsHex(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.read(16).trimmed().toInt(nullptr, 16);
}

std::optional<EvdevMouseNode> udevMouseNodeOf(udev_device* device, const QString& sysfsRoot) {
    const char* devnode = udev_device_get_devnode(device);
    // A mouse has several entries in the input subsystem, some with no device node or with a node
    // such as mouse0; the event node is the one used here.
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
    // Needs the name and vendor read above, and comes before the rest so that a skipped device
    // costs no further reads.
    if (isOwnVirtualDevice(node.name, node.vendorID)) return std::nullopt;
    const EvdevNodeInfo info = readEvdevNodeInfo(QString::fromUtf8(devnode), sysfsRoot);
    node.serialNumber = info.serialNumber;
    node.transport = info.transport;
    node.usbHostId = info.usbHostId;
    node.viaReceiver = info.viaReceiver;
    node.receiverSlot = info.receiverSlot;
    node.physicalPath = info.physicalPath;
    if (const char* dpi = udev_device_get_property_value(device, "MOUSE_DPI")) {
        node.countsPerInch = parseMouseDpiProperty(dpi);
        // A value that cannot be parsed leaves countsPerInch empty and is logged; the mouse is
        // still listed.
        if (!node.countsPerInch)
            logWarning(QStringLiteral("evdev_mouse_dpi_unreadable node=%1 value=\"%2\"")
                           .arg(QString::fromUtf8(devnode), QString::fromUtf8(dpi)));
    }
    return node;
}

} // namespace

UdevEvdevMouseDirectory::UdevEvdevMouseDirectory(QString sysfsRoot) : sysfsRoot_(std::move(sysfsRoot)) {}

UdevEvdevMouseDirectory::~UdevEvdevMouseDirectory() {
    stopMonitor();
}

UdevEvdevMouseDirectory& UdevEvdevMouseDirectory::shared() {
    static UdevEvdevMouseDirectory directory;
    return directory;
}

// While the monitor watches, the list is kept until it tells of a change: the permission poll asks every
// second, and a scan of udev costs hundreds of file opens on the main thread.
std::vector<EvdevMouseNode> UdevEvdevMouseDirectory::mice() {
    std::unique_lock lock(mutex_);
    if (cached_) return *cached_;
    // The scan runs unlocked so that notify() need not wait for it. If the count is 4 here and a
    // change makes it 5 meanwhile, the list found is returned but not kept, as it may predate the
    // change.
    const std::uint64_t generation = generation_;
    // Read before the scan: with no monitor running by then, a change during the scan could go
    // untold and a kept list would stay stale.
    const bool watched = monitor_.isRunning() && !monitorFailed_;
    lock.unlock();
    auto found = scan();
    lock.lock();
    if (watched && generation == generation_) cached_ = found; // no change came during the scan
    return found;
}

std::vector<EvdevMouseNode> UdevEvdevMouseDirectory::scan() {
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
        // A device can be unplugged between the listing and this lookup; it is skipped.
        if (!device) continue;
        if (auto node = udevMouseNodeOf(device, sysfsRoot_)) found.push_back(std::move(*node));
        udev_device_unref(device);
    }
    // The list entries belong to the enumeration, so it is released after the loop has read the
    // last one.
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return found;
}

int UdevEvdevMouseDirectory::addHotplugHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    // Tokens count up from 1 and are not reused, so removing an old token cannot take away a newer
    // handler.
    const int token = nextToken_++;
    handlers_[token] = std::move(handler);
    if (!monitor_.isRunning()) startMonitor();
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
        ++generation_;
        cached_.reset();
        // Handlers run on a copy, without the lock, so they may call mice() or add and remove
        // handlers; under the lock those calls would deadlock. The kept list is already dropped,
        // so a handler that asks for the mice gets a new scan.
        handlers = handlers_;
    }
    for (auto& [token, handler] : handlers)
        handler();
}

// Called with mutex_ held, which both callbacks lock themselves, so they have to run on another
// thread.
void UdevEvdevMouseDirectory::startMonitor() {
    monitor_.start(
        "input", /*deviceNodesOnly=*/true, [this] { notify(); },
        [this] {
            {
                std::lock_guard lock(mutex_);
                // The flag is not set back: from here on mice() scans at each call, since no one
                // would tell it of a change.
                monitorFailed_ = true;
                cached_.reset();
            }
            logError(QStringLiteral("evdev_hotplug_unavailable reason=no_udev_monitor"));
        });
}

void UdevEvdevMouseDirectory::stopMonitor() {
    // Stopped before the lock is taken, as a callback still running may be waiting for that mutex.
    // The list goes too, since nothing watches over it any more.
    monitor_.stop();
    std::lock_guard lock(mutex_);
    cached_.reset();
}

} // namespace velmora

#include "platform/linux/EvdevNodeInfo.h"

#include "platform/linux/HidrawNodeRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

constexpr unsigned busUsb = 0x03;
constexpr unsigned busBluetooth = 0x05;

QByteArray readTrimmed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(4096).trimmed();
}

std::optional<unsigned> readNumber(const QString& path, int base) {
    bool ok = false;
    const unsigned value = readTrimmed(path).toUInt(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

// The nearest ancestor that is a USB device (it has idVendor, busnum and devnum).
std::optional<std::uint64_t> usbDeviceAbove(const QString& inputDevice, const QString& sysfsRoot) {
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    QString dir = QFileInfo(inputDevice).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty()) return std::nullopt;
    while (dir.startsWith(root + u'/')) {
        const QDir here(dir);
        if (here.exists(QStringLiteral("idVendor"))) {
            const auto bus = readNumber(here.filePath(QStringLiteral("busnum")), 10);
            const auto dev = readNumber(here.filePath(QStringLiteral("devnum")), 10);
            if (const auto id = usbTransportID(bus, dev)) return id;
        }
        dir = QFileInfo(dir).path();
    }
    return std::nullopt;
}

// A USB-bus HID device made in software (uhid) has no USB device above it: its HID device stands for
// it, named as the hidraw road names it. A receiver driver's device of one paired mouse sits below the
// receiver's HID device, and the receiver is the device it came in on: the outermost HID device counts.
std::optional<std::uint64_t> softwareUSBDeviceAbove(const QString& inputDevice, const QString& sysfsRoot) {
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    QString dir = QFileInfo(inputDevice).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty()) return std::nullopt;
    std::optional<std::uint64_t> outermost;
    while (dir.startsWith(root + u'/')) {
        const QString subsystem = QFileInfo(dir + QStringLiteral("/subsystem")).symLinkTarget();
        if (subsystem.endsWith(QStringLiteral("/bus/hid")))
            outermost = softwareUSBDeviceID(dir.mid(root.size()));
        dir = QFileInfo(dir).path();
    }
    return outermost;
}

// How many HID devices lie on the way from the input device to the root: the node's own, and a
// receiver's above it when the receiver's driver made the node's device.
int hidDevicesAbove(const QString& inputDevice, const QString& sysfsRoot) {
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    QString dir = QFileInfo(inputDevice).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty()) return 0;
    int count = 0;
    while (dir.startsWith(root + u'/')) {
        if (QFileInfo(dir + QStringLiteral("/subsystem"))
                .symLinkTarget()
                .endsWith(QStringLiteral("/bus/hid")))
            ++count;
        dir = QFileInfo(dir).path();
    }
    return count;
}

// The receiver driver's device index at the end of a paired device's "phys" ("usb-...-1/input2:3").
std::optional<std::uint8_t> receiverSlotOf(const QByteArray& phys) {
    const qsizetype colon = phys.lastIndexOf(':');
    if (colon < 0) return std::nullopt;
    bool ok = false;
    const int slot = phys.mid(colon + 1).toInt(&ok, 10);
    if (!ok || slot < 1 || slot > 6) return std::nullopt;
    return static_cast<std::uint8_t>(slot);
}

} // namespace

EvdevNodeInfo readEvdevNodeInfo(const QString& deviceNode, const QString& sysfsRoot) {
    EvdevNodeInfo info;
    const QString name = QFileInfo(deviceNode).fileName();
    if (!name.startsWith(QStringLiteral("event"))) return info;
    const QString device = sysfsRoot + QStringLiteral("/class/input/") + name + QStringLiteral("/device");
    if (!QFileInfo::exists(device)) return info;
    const QByteArray uniq = readTrimmed(device + QStringLiteral("/uniq"));
    if (!uniq.isEmpty()) info.serialNumber = QString::fromUtf8(uniq);
    const auto bus = readNumber(device + QStringLiteral("/id/bustype"), 16);
    if (bus == busUsb) info.transport = QStringLiteral("USB");
    if (bus == busBluetooth) info.transport = QStringLiteral("Bluetooth");
    info.viaReceiver = hidDevicesAbove(device, sysfsRoot) > 1;
    const QByteArray phys = readTrimmed(device + QStringLiteral("/phys"));
    if (!phys.isEmpty()) info.physicalPath = QString::fromUtf8(phys);
    if (info.viaReceiver) info.receiverSlot = receiverSlotOf(phys);
    if (bus == busUsb) {
        info.usbHostId = usbDeviceAbove(device, sysfsRoot);
        if (!info.usbHostId) info.usbHostId = softwareUSBDeviceAbove(device, sysfsRoot);
    }
    return info;
}

} // namespace velmora

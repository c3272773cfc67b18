/*
 * Turns udev's text about a hidraw node into a record, and records into the node descriptions that
 * the HID++ link searches. fromUdevadmExport sorts the text's blocks into the node and its
 * ancestors; hidppNodeInfo checks one such record and derives its ids; hidppNodesServing runs that
 * over a set of records and filters by vendor and product. The functions keep no state between
 * calls, so the same device path or bus numbers give the same id each time.
 */
#include "platform/linux/HidrawNodeRecord.h"

#include "core/AppLog.h"
#include "platform/HIDReportDescriptor.h"

#include <QStringList>

#include <set>

namespace velmora {

QString UdevDeviceRecord::property(const QString& key) const {
    auto it = properties.find(key);
    return it == properties.end() ? QString() : it->second;
}

std::optional<HidrawNodeRecord> HidrawNodeRecord::fromUdevadmExport(const QString& text,
                                                                    QByteArray reportDescriptor) {
    std::vector<UdevDeviceRecord> blocks(1);
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty()) {
            // A new block starts only once the current one has a path, so repeated blank lines add
            // no empty blocks.
            if (!blocks.back().devpath.isEmpty()) blocks.emplace_back();
            continue;
        }
        if (line.startsWith(QLatin1String("P: "))) blocks.back().devpath = line.mid(3);
        if (!line.startsWith(QLatin1String("E: "))) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The key lies between the three-character prefix and the first equals sign: in "E:
        // DEVTYPE=usb_device" the sign is at 10, so the key is the 7 characters from 3. Later
        // equals signs stay in the value, and a line with an empty key is dropped.
        if (equals > 3) blocks.back().properties[line.mid(3, equals - 3)] = line.mid(equals + 1);
    }
    HidrawNodeRecord record;
    bool haveHidraw = false;
    // Order matters: the blocks must run from the node upwards. The first hid block is then the
    // nearest HID device and a further one lies above it; the first usb_device is likewise the
    // nearest. USB interface blocks have another DEVTYPE and are passed over.
    for (const auto& block : blocks) {
        const QString subsystem = block.property(QStringLiteral("SUBSYSTEM"));
        if (subsystem == QLatin1String("hidraw") && !haveHidraw) {
            record.hidraw = block;
            haveHidraw = true;
        } else if (subsystem == QLatin1String("hid") && !record.hid) {
            record.hid = block;
        } else if (subsystem == QLatin1String("hid")) {
            record.outerHid = block;
        } else if (subsystem == QLatin1String("usb") &&
                   block.property(QStringLiteral("DEVTYPE")) == QLatin1String("usb_device") &&
                   !record.usbDevice) {
            record.usbDevice = block;
        }
    }
    if (!haveHidraw) return std::nullopt;
    record.reportDescriptor = std::move(reportDescriptor);
    return record;
}

std::uint64_t stableDeviceID(const QString& devpath) {
    // FNV-1a over the UTF-8 path; 0 is kept for "none".
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : devpath.toUtf8()) {
        // The cast keeps bytes above 0x7F from being sign-extended into the upper bits where char
        // is signed.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash == 0 ? 1 : hash;
}

std::uint64_t usbTransportID(std::optional<unsigned> busnum, std::optional<unsigned> devnum) {
    if (!busnum || !devnum || (*busnum == 0 && *devnum == 0)) return 0;
    // Bus 3, device 7 gives 3 * 65536 + 7 = 196615. The mask keeps the device number out of the
    // bus bits.
    return (std::uint64_t(*busnum) << 16) | (*devnum & 0xffff);
}

std::uint64_t softwareUSBDeviceID(const QString& hidDevpath) {
    return stableDeviceID(hidDevpath);
}

namespace {
std::optional<unsigned> decimalProperty(const UdevDeviceRecord& record, const char* key) {
    bool ok = false;
    const unsigned value = record.property(QString::fromLatin1(key)).toUInt(&ok, 10);
    // A missing property reads as an empty string, which fails to parse, so it gives nullopt and
    // not 0.
    return ok ? std::optional(value) : std::nullopt;
}
} // namespace

std::optional<HIDPPNodeInfo> hidppNodeInfo(const HidrawNodeRecord& record) {
    // Requests written there reach the mouse only as the receiver driver readdresses them, so a
    // receiver request on it would land on the mouse.
    if (!record.hid || record.outerHid) return std::nullopt;
    const QStringList id = record.hid->property(QStringLiteral("HID_ID")).split(QLatin1Char(':'));
    bool busOK = false;
    bool vendorOK = false;
    bool productOK = false;
    unsigned bus = 0;
    HIDPPNodeInfo info;
    // "0003:00001234:0000ABCD" gives bus 3, vendor 4660 and product 43981. With any other number
    // of parts the flags stay false and the node is rejected below.
    if (id.size() == 3) {
        bus = id[0].toUInt(&busOK, 16);
        info.vendorID = static_cast<int>(id[1].toUInt(&vendorOK, 16));
        info.productID = static_cast<int>(id[2].toUInt(&productOK, 16));
    }
    if (!busOK || !vendorOK || !productOK) return std::nullopt;
    const auto descriptor = HIDReportDescriptor::parse(record.reportDescriptor);
    if (!descriptor) {
        AppLog::shared().log(DiagnosticLogLevel::Warning,
                             QStringLiteral("[HID++] unreadable report descriptor, node skipped path=") +
                                 record.hidraw.devpath);
        return std::nullopt;
    }
    // The HID device's own sysfs path names the interface; the usb_device's names the USB device.
    info.path = QStringLiteral("DevSrvsID:") + QString::number(stableDeviceID(record.hid->devpath));
    // The evdev road names the mouse node's USB device alike, which is how a mouse finds its HID++ path.
    constexpr unsigned busUSB = 0x03;
    // A USB device above the node decides alone: if its numbers are unreadable the id is 0, with
    // no fall back to the path. The path serves only a USB-bus device that has no usb_device
    // block.
    if (record.usbDevice) {
        info.transportRegistryID = usbTransportID(decimalProperty(*record.usbDevice, "BUSNUM"),
                                                  decimalProperty(*record.usbDevice, "DEVNUM"));
    } else if (bus == busUSB) {
        info.transportRegistryID = softwareUSBDeviceID(record.hid->devpath);
    }
    info.devnode = record.hidraw.property(QStringLiteral("DEVNAME"));
    info.uniqueID = record.hid->property(QStringLiteral("HID_UNIQ"));
    info.usagePairs = descriptor->usagePairs();
    // The first top-level collection counts as the primary one; without collections the two fields
    // keep their defaults.
    if (!descriptor->topLevelCollections.empty()) {
        info.primaryUsagePage = descriptor->topLevelCollections.front().usagePage;
        info.primaryUsage = descriptor->topLevelCollections.front().usage;
    }
    auto vendorPage = [](std::uint32_t page) { return page >= 0xFF00; };
    // Only recorded here: a node that declares neither report is still returned, and the caller
    // has to look at the flag.
    info.declaresHIDPPReports =
        descriptor->declaresReportID(0x10, vendorPage) || descriptor->declaresReportID(0x11, vendorPage);
    return info;
}

namespace {
// The product of HID_ID ("bus:vendor:product", hexadecimal); nullopt when it is unreadable.
std::optional<int> hidProduct(const UdevDeviceRecord& hid) {
    const QStringList id = hid.property(QStringLiteral("HID_ID")).split(QLatin1Char(':'));
    bool ok = false;
    const int product = id.size() == 3 ? static_cast<int>(id[2].toUInt(&ok, 16)) : 0;
    return ok ? std::optional(product) : std::nullopt;
}
} // namespace

std::vector<HIDPPNodeInfo> hidppNodesServing(const std::vector<HidrawNodeRecord>& records, int vendorID,
                                             int productID) {
    // The products of the devices below each receiver's HID device, by its sysfs path.
    std::map<QString, std::set<int>> pairedProducts;
    // This pass has to finish before the next one, since a receiver's record may come before those
    // of its paired devices.
    for (const auto& record : records) {
        if (!record.hid || !record.outerHid) continue;
        if (const auto product = hidProduct(*record.hid))
            pairedProducts[record.outerHid->devpath].insert(*product);
    }
    std::vector<HIDPPNodeInfo> found;
    for (const auto& record : records) {
        // Drops the paired devices' own nodes, so a match on their product can only come from the
        // receiver's node.
        auto info = hidppNodeInfo(record);
        if (!info) continue;
        if (vendorID > 0 && info->vendorID != vendorID) continue;
        if (productID > 0 && info->productID != productID) {
            // If a device with product 0xB sits below a receiver with product 0xA, asking for 0xB
            // finds the receiver's path here and keeps its node. The returned entry still carries
            // 0xA as its product. The vendor test above has already been made against the
            // receiver's own vendor.
            const auto paired = pairedProducts.find(record.hid->devpath);
            if (paired == pairedProducts.end() || !paired->second.count(productID)) continue;
        }
        found.push_back(std::move(*info));
    }
    return found;
}

} // namespace velmora

// udev's helper for the package's input rules: given a hidraw node's sysfs path, prints
// VELMORA_HIDRAW_ACCESS=receiver or =mouse when the node may be opened to the user at the seat, and
// nothing otherwise. It reads sysfs only.
#include "platform/HidrawAccess.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// A file that can't be opened gives an empty array, which readHIDID then rejects; reading stops at
// 64 KiB.
QByteArray readSysfs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(64 * 1024);
}

// HID_ID=bus:vendor:product from the HID device's uevent, hexadecimal.
bool readHIDID(const QByteArray& uevent, velmora::HidrawNodeFacts& facts) {
    for (const QByteArray& line : uevent.split('\n')) {
        // The first HID_ID line decides; a malformed one ends the search.
        if (!line.startsWith("HID_ID=")) continue;
        // Seven is the length of "HID_ID=". 0003:00001234:0000ABCD gives bus 3, vendor 0x1234 and
        // product 0xABCD.
        const QList<QByteArray> parts = line.mid(7).split(':');
        if (parts.size() != 3) return false;
        bool ok[3] = {false, false, false};
        const uint values[3] = {parts[0].toUInt(&ok[0], 16), parts[1].toUInt(&ok[1], 16),
                                parts[2].toUInt(&ok[2], 16)};
        // The range is checked before the casts, which would cut 0x11234 down to 0x1234. facts is
        // written only once all three parts are valid.
        if (!ok[0] || !ok[1] || !ok[2] || values[0] > 0xFFFF || values[1] > 0xFFFF || values[2] > 0xFFFF)
            return false;
        facts.bus = std::uint16_t(values[0]);
        facts.vendor = std::uint16_t(values[1]);
        facts.product = std::uint16_t(values[2]);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Only wrong usage exits with 2; a node that can't be read or doesn't qualify exits with 0 and
    // prints nothing.
    if (argc != 2 || !QByteArray(argv[1]).startsWith("/sys/")) {
        std::fprintf(stderr, "usage: velmora-hidraw-access /sys/<hidraw device path>\n");
        return 2;
    }
    const QString hid = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/device");
    velmora::HidrawNodeFacts facts;
    if (!readHIDID(readSysfs(hid + QStringLiteral("/uevent")), facts)) return 0;
    facts.reportDescriptor = readSysfs(hid + QStringLiteral("/report_descriptor"));
    // Links are resolved first, so that path() below gives the real parent in the device tree.
    const QString hidPath = QFileInfo(hid).canonicalFilePath();
    if (hidPath.isEmpty()) return 0;
    const QString parentSubsystem =
        QFileInfo(QFileInfo(hidPath).path() + QStringLiteral("/subsystem")).canonicalFilePath();
    // A missing subsystem link resolves to an empty path, which leaves this false.
    facts.belowAnotherHIDDevice = parentSubsystem.endsWith(QStringLiteral("/bus/hid"));
    switch (velmora::hidrawAccessFor(facts)) {
    case velmora::HidrawAccess::Receiver:
        std::printf("VELMORA_HIDRAW_ACCESS=receiver\n");
        break;
    case velmora::HidrawAccess::Mouse:
        std::printf("VELMORA_HIDRAW_ACCESS=mouse\n");
        break;
    case velmora::HidrawAccess::None:
        break;
    }
    return 0;
}

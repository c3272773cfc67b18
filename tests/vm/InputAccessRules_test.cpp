#include "KernelInput.h"
#include "UhidBluetoothMouse.h"
#include "UhidDevice.h"
#include "UhidReceiver.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <iostream>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

// The guest's udev runs the package's input rules with their helper (tests/vm/guest-run installs them):
// this checks what they grant on nodes the kernel's own drivers made.
namespace {

// A boot keyboard (report 1), a mouse (report 2) and the HID++ short and long reports on the vendor page
// Logitech's Bluetooth devices use: assembled per device below.
const std::vector<std::uint8_t> kKeyboard = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01, 0x05, 0x07, 0x19,
                                             0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08,
                                             0x81, 0x02, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00, 0x26, 0xFF, 0x00,
                                             0x05, 0x07, 0x19, 0x00, 0x2A, 0xFF, 0x00, 0x81, 0x00, 0xC0};
const std::vector<std::uint8_t> kMouse = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x02, 0x09, 0x01, 0xA1,
                                          0x00, 0x05, 0x09, 0x19, 0x01, 0x29, 0x05, 0x15, 0x00, 0x25, 0x01,
                                          0x95, 0x05, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81,
                                          0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09, 0x38, 0x15, 0x81,
                                          0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81, 0x06, 0xC0, 0xC0};
const std::vector<std::uint8_t> kHIDPP = {
    0x06, 0x43, 0xFF, 0x0A, 0x02, 0x01, 0xA1, 0x01, 0x85, 0x10, 0x75, 0x08, 0x95, 0x06,
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x09, 0x01, 0x81, 0x00, 0x09, 0x01, 0x91, 0x00, 0xC0,
    0x06, 0x43, 0xFF, 0x0A, 0x02, 0x02, 0xA1, 0x01, 0x85, 0x11, 0x75, 0x08, 0x95, 0x13,
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x09, 0x02, 0x81, 0x00, 0x09, 0x02, 0x91, 0x00, 0xC0};

std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A Logitech keyboard that speaks HID++ beside its typing collection; it answers nothing.
class UhidKeyboard {
public:
    UhidKeyboard(const char* name, std::uint16_t bus, std::uint16_t product,
                 std::vector<std::uint8_t> descriptor) {
        UhidDevice::Setup setup;
        setup.name = name;
        setup.phys = "velmora-test/keyboard";
        setup.bus = bus;
        setup.vendor = 0x046d;
        setup.product = product;
        setup.version = 0x0111;
        setup.descriptor = std::move(descriptor);
        device_.create(setup, {[](const uhid_event&) {}, {}, {}});
    }
    bool ok() const { return device_.ok(); }
    const QString& problem() const { return device_.problem(); }

private:
    UhidDevice device_;
};

struct Nodes {
    QStringList hidraw;
    QStringList event;
};

// The hidraw and event nodes of the HID devices with this vendor and product, from sysfs.
Nodes nodesOfHID(std::uint16_t vendor, std::uint16_t product) {
    Nodes nodes;
    const QString prefix = QStringLiteral("%1:%2.")
                               .arg(vendor, 4, 16, QLatin1Char('0'))
                               .arg(product, 4, 16, QLatin1Char('0'))
                               .toUpper();
    const QDir devices(QStringLiteral("/sys/bus/hid/devices"));
    for (const QString& hid : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (hid.mid(5, prefix.size()) != prefix) continue;
        const QDir dir(devices.filePath(hid));
        for (const QString& raw :
             QDir(dir.filePath(QStringLiteral("hidraw"))).entryList({QStringLiteral("hidraw*")}))
            nodes.hidraw << QStringLiteral("/dev/") + raw;
        for (const QString& input :
             QDir(dir.filePath(QStringLiteral("input"))).entryList({QStringLiteral("input*")}))
            for (const QString& event :
                 QDir(dir.filePath(QStringLiteral("input/") + input)).entryList({QStringLiteral("event*")}))
                nodes.event << QStringLiteral("/dev/input/") + event;
    }
    return nodes;
}

bool settle() {
    QProcess settle;
    settle.start(QStringLiteral("udevadm"), {QStringLiteral("settle"), QStringLiteral("--timeout=30")});
    return settle.waitForFinished(40000) && settle.exitCode() == 0;
}

QStringList udevProperties(const QString& node) {
    QProcess udevadm;
    udevadm.start(QStringLiteral("udevadm"), {QStringLiteral("info"), QStringLiteral("--query=property"),
                                              QStringLiteral("--name=") + node});
    if (!udevadm.waitForFinished(10000)) return {QStringLiteral("(udevadm did not answer)")};
    return QString::fromUtf8(udevadm.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// udev's TAGS and CURRENT_TAGS of the node, as `udevadm info` gives them.
QString tagsOf(const QString& node) {
    QStringList tags;
    for (const QString& line : udevProperties(node))
        if (line.startsWith(QLatin1String("TAGS=")) || line.startsWith(QLatin1String("CURRENT_TAGS=")))
            tags << line;
    return tags.join(QLatin1Char(' '));
}

// The event nodes among these that type: a keyboard with a pointer collection also has a node of
// that collection alone, a mouse's, which carries no key.
QStringList typingNodes(const QStringList& events) {
    QStringList typing;
    for (const QString& node : events)
        if (udevProperties(node).contains(QStringLiteral("ID_INPUT_KEYBOARD=1"))) typing << node;
    return typing;
}

bool granted(const QString& tags) {
    return tags.contains(QLatin1String(":uaccess:"));
}

struct Expectation {
    const char* what;
    QStringList nodes;
    bool grantedExpected;
};

} // namespace

// Keyboards over USB, over Bluetooth and paired to a receiver, each declaring HID++ as Logitech's do:
// none of their nodes is granted. A Bluetooth mouse's, the receivers' HID++ nodes, the mice's event
// nodes and /dev/uinput are.
TEST(InputAccessRulesOnTheKernel, GrantNoKeyboardsNodeButMiceReceiversAndUinput) {
    HIDPPMouse mouse{QStringLiteral("MX Master 3"), 1000, 80};
    UhidKeyboard usbKeyboard("Logitech USB Keyboard", BUS_USB, 0xc31c, joined({kKeyboard, kHIDPP}));
    UhidKeyboard bluetoothKeyboard("MX Keys", BUS_BLUETOOTH, 0xb35b, joined({kKeyboard, kMouse, kHIDPP}));
    UhidReceiver unifying(mouse, UhidReceiver::Model::Unifying, UhidReceiver::Keyboard::InSlot2);
    UhidReceiver plain(mouse);
    UhidBluetoothMouse bluetoothMouse(mouse);
    for (const auto& [ok, problem] : {std::pair{usbKeyboard.ok(), usbKeyboard.problem()},
                                      {bluetoothKeyboard.ok(), bluetoothKeyboard.problem()},
                                      {unifying.ok(), unifying.problem()},
                                      {plain.ok(), plain.problem()},
                                      {bluetoothMouse.ok(), bluetoothMouse.problem()}})
        ASSERT_TRUE(ok) << problem.toStdString();
    // The receiver's driver makes its paired devices' nodes once it has asked for them.
    const bool pairedCame = pollUntil(
        [] {
            return !nodesOfHID(0x046d, UhidReceiver::unifyingKeyboardWirelessID).event.isEmpty() &&
                   !nodesOfHID(0x046d, UhidReceiver::unifyingMouseWirelessID).event.isEmpty();
        },
        20s);
    ASSERT_TRUE(pairedCame) << kernelHIDState().toStdString();
    ASSERT_TRUE(settle());

    const Nodes usbKeyboardNodes = nodesOfHID(0x046d, 0xc31c);
    const Nodes bluetoothKeyboardNodes = nodesOfHID(0x046d, 0xb35b);
    const Nodes pairedKeyboard = nodesOfHID(0x046d, UhidReceiver::unifyingKeyboardWirelessID);
    const Nodes pairedMouse = nodesOfHID(0x046d, UhidReceiver::unifyingMouseWirelessID);
    const Nodes unifyingNodes = nodesOfHID(0x046d, UhidReceiver::unifyingProduct);
    const Nodes plainNodes = nodesOfHID(0x046d, UhidReceiver::product);
    const Nodes bluetoothMouseNodes = nodesOfHID(0x046d, UhidBluetoothMouse::product);
    const Expectation expectations[] = {
        {"USB keyboard's hidraw", usbKeyboardNodes.hidraw, false},
        {"USB keyboard's typing event", typingNodes(usbKeyboardNodes.event), false},
        {"Bluetooth keyboard's hidraw", bluetoothKeyboardNodes.hidraw, false},
        {"Bluetooth keyboard's typing event", typingNodes(bluetoothKeyboardNodes.event), false},
        {"paired keyboard's hidraw", pairedKeyboard.hidraw, false},
        {"paired keyboard's typing event", typingNodes(pairedKeyboard.event), false},
        // The receiver's node carries the paired mouse's HID++ link.
        {"paired mouse's hidraw", pairedMouse.hidraw, false},
        {"paired mouse's event", pairedMouse.event, true},
        {"Unifying receiver's HID++ hidraw", unifyingNodes.hidraw, true},
        {"plain receiver's HID++ hidraw", plainNodes.hidraw, true},
        {"plain receiver's mouse event", plainNodes.event, true},
        {"Bluetooth mouse's hidraw", bluetoothMouseNodes.hidraw, true},
        {"Bluetooth mouse's event", bluetoothMouseNodes.event, true},
        {"uinput", {QStringLiteral("/dev/uinput")}, true},
    };
    for (const Expectation& e : expectations) {
        EXPECT_FALSE(e.nodes.isEmpty()) << e.what << ": the kernel made no such node\n"
                                        << kernelHIDState().toStdString();
        for (const QString& node : e.nodes) {
            const QString tags = tagsOf(node);
            EXPECT_EQ(granted(tags), e.grantedExpected)
                << e.what << " " << node.toStdString() << ": " << tags.toStdString();
        }
    }
}

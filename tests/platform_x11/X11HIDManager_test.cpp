/*
 * Tests the way of a mouse from its kernel and X records to the HID values the program receives.
 * The first tests need no X server: they turn button counts and valuators into elements, read
 * serial number, transport and USB host from a sysfs tree in a temporary directory, and drive the
 * raw button relay directly. Most of the later ones use a fixture with a private server, where a
 * session lists devices, a running button tap supplies presses and queues opened on a device
 * receive them. Callbacks arrive on the main thread while a test waits, so each test waits before
 * it looks at what was recorded.
 */
#include "core_kit/Clock.h"
#include "platform/RawButtonDemand.h"
#include "platform/linux/EvdevNodeInfo.h"
#include "platform/linux/HidrawNodeRecord.h"
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11GlobalInputMonitor.h"
#include "platform/linux/X11HIDDevice.h"
#include "platform/linux/X11HIDManager.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "platform/linux/X11RawButtonRelay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/X11DeviceProperties.h"
#include "support/X11TestClient.h"
#include <X11/Xatom.h>
#include <X11/extensions/XInput2.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Page 9 is the HID button page. The last field keeps the X button number, which is not the usage:
// the right button is usage 2 but X button 3.
constexpr HIDElement button(std::uint32_t usage, std::uint32_t xButton) {
    return {9, usage, HIDElementType::inputButton, false, xButton};
}
// Page 1 is Generic Desktop, and the true marks the axis as relative. The offset 0x100 keeps axis
// ids apart from X button numbers, which end at 255: valuator 3 becomes 0x103.
constexpr HIDElement axis(std::uint32_t usage, std::uint32_t valuator) {
    return {1, usage, HIDElementType::inputMisc, true, 0x100 + valuator};
}

TEST(X11PointerElements, ButtonsInMonitorNumberingAndRelativeAxes) {
    // Three of the six valuators become axes. The two that are not relative are left out, and so
    // is the horizontal wheel although it is relative. The third field is the valuator's number,
    // which the axis element carries on.
    const std::vector<X11Valuator> valuators{{"Rel X", true, 0},           {"Rel Y", true, 1},
                                             {"Abs Pressure", false, 2},   {"Rel Vert Wheel", true, 3},
                                             {"Rel Horiz Wheel", true, 4}, {"Rel Vert Scroll", false, 5}};
    // X 1 left, 3 right, 2 middle, 8 and 9 the side buttons; 4 to 7 are the wheel.
    EXPECT_EQ(x11PointerElements(9, valuators),
              (std::vector<HIDElement>{button(1, 1), button(2, 3), button(3, 2), button(4, 8), button(5, 9),
                                       axis(0x30, 0), axis(0x31, 1), axis(0x38, 3)}));
    // Two X buttons are left and middle, so usage 2 is missing between them: the right button
    // would be X button 3.
    EXPECT_EQ(x11PointerElements(2, {}), (std::vector<HIDElement>{button(1, 1), button(3, 2)}));
}

// A sysfs tree with one evdev node below a USB receiver's interface, as the kernel lays it out.
class FakeSysfs {
public:
    // Two links join the tree: the class entry leads to the node's directory, and "device" in
    // there leads to the input device with its id/bustype and uniq. The USB device with busnum and
    // devnum is found by going up from the real path, not from the link's.
    FakeSysfs() {
        const QString usb = dir.filePath("devices/pci0000:00/usb1/1-2");
        input = usb + "/1-2:1.2/0003:046D:C52B.0003/input/input7";
        QDir().mkpath(input + "/id");
        QDir().mkpath(input + "/event5");
        QDir().mkpath(dir.filePath("class/input"));
        write(usb + "/idVendor", "046d\n");
        write(usb + "/busnum", "1\n");
        write(usb + "/devnum", "4\n");
        QFile::link(input + "/event5", dir.filePath("class/input/event5"));
        QFile::link(input, input + "/event5/device");
    }
    // Replaces what the file held, which lets a loop rewrite the same attribute. The directory
    // must exist. A failed ASSERT leaves this function alone; the calling test goes on, marked as
    // failed.
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString root() const { return dir.path(); }

    QTemporaryDir dir;
    QString input;
};

TEST(EvdevNodeInfo, SerialTransportAndUsbHostFromSysfs) {
    struct Case {
        const char* node;
        QByteArray bustype; // null: no id/bustype file
        QByteArray uniq;
        std::optional<QString> serial;
        std::optional<QString> transport;
        std::optional<std::uint64_t> usbHost;
    };
    // Bus 1 and device 4 give (1 << 16) | 4 = 65540. Line ends are cut off, and an empty uniq is
    // no serial number rather than an empty one. The USB host is given for bus 0003 alone, though
    // in each case the same USB device lies above the node. The last three names must yield
    // nothing at all, even with readable files in the tree.
    const Case cases[] = {
        {"/dev/input/event5", "0003\n", "4a-1f-90-12\n", "4a-1f-90-12", "USB", (1u << 16) | 4},
        {"/dev/input/event5", "0005", "", std::nullopt, "Bluetooth", std::nullopt}, // never the adapter
        {"/dev/input/event5", "0011", "x", "x", std::nullopt, std::nullopt},        // a PS/2 mouse
        {"/dev/input/event5", QByteArray(), "", std::nullopt, std::nullopt, std::nullopt},
        {"/dev/input/event9", "0003", "x", std::nullopt, std::nullopt, std::nullopt}, // unknown node
        {"/dev/input/mouse0", "0003", "x", std::nullopt, std::nullopt, std::nullopt}, // not evdev
        {"/dev/input/event5/..", "0003", "x", std::nullopt, std::nullopt, std::nullopt},
    };
    // Each case gets a tree of its own, so the one without a bustype file cannot find the file of
    // the case before.
    for (const Case& c : cases) {
        FakeSysfs sysfs;
        if (!c.bustype.isNull()) FakeSysfs::write(sysfs.input + "/id/bustype", c.bustype);
        FakeSysfs::write(sysfs.input + "/uniq", c.uniq);
        const EvdevNodeInfo info = readEvdevNodeInfo(c.node, sysfs.root());
        EXPECT_EQ(info.serialNumber, c.serial) << c.node << " bus " << c.bustype.constData();
        EXPECT_EQ(info.transport, c.transport) << c.node << " bus " << c.bustype.constData();
        EXPECT_EQ(info.usbHostId, c.usbHost) << c.node << " bus " << c.bustype.constData();
    }
}

// The mouse node and the HID++ interfaces of one USB device must carry the same id: it is how a
// receiver's mouse finds the path its HID++ probes go through.
TEST(EvdevNodeInfo, UsbHostIdIsTheIdTheHidrawRoadGivesTheSameDevice) {
    FakeSysfs sysfs;
    FakeSysfs::write(sysfs.input + "/id/bustype", "0003\n");
    // The export writes the numbers as 001 and 004 where sysfs has 1 and 4. Both readers must
    // parse them as numbers to arrive at the same id; comparing the text would tell them apart.
    const auto hidraw = HidrawNodeRecord::fromUdevadmExport(
        QStringLiteral("P: /devices/pci0000:00/usb1/1-2/1-2:1.2/0003:046D:C52B.0003/hidraw/hidraw2\n"
                       "E: SUBSYSTEM=hidraw\n\n"
                       "P: /devices/pci0000:00/usb1/1-2/1-2:1.2/0003:046D:C52B.0003\n"
                       "E: SUBSYSTEM=hid\nE: HID_ID=0003:0000046D:0000C52B\n\n"
                       "P: /devices/pci0000:00/usb1/1-2\n"
                       "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: BUSNUM=001\nE: DEVNUM=004\n"),
        QByteArray::fromHex("0600ff0901a1018510c0"));
    ASSERT_TRUE(hidraw);
    const auto node = hidppNodeInfo(*hidraw);
    ASSERT_TRUE(node);
    EXPECT_EQ(readEvdevNodeInfo("/dev/input/event5", sysfs.root()).usbHostId, node->transportRegistryID);
}

// A USB-bus device made through uhid has no USB device above it; its HID device names it on both roads.
TEST(EvdevNodeInfo, AUhidDeviceIsNamedByItsHidDevice) {
    QTemporaryDir dir;
    const QString hid = dir.filePath("devices/virtual/misc/uhid/0003:046D:C5FE.0004");
    const QString input = hid + "/input/input9";
    QDir().mkpath(input + "/id");
    QDir().mkpath(input + "/event7");
    QDir().mkpath(dir.filePath("bus/hid"));
    QDir().mkpath(dir.filePath("class/input"));
    // A device's "subsystem" link names its bus. This one marks the directory as a HID device,
    // which is what the search upwards from the node has to find when there is no USB device.
    QFile::link(dir.filePath("bus/hid"), hid + "/subsystem");
    QFile::link(input + "/event7", dir.filePath("class/input/event7"));
    QFile::link(input, input + "/event7/device");
    // The expected id is made from the path starting at /devices, so the reader has to leave the
    // temporary root out of it. With bus 0005 the same tree gives no USB host.
    for (const auto& [bustype, expected] :
         {std::pair<QByteArray, std::optional<std::uint64_t>>{
              "0003", softwareUSBDeviceID(QStringLiteral("/devices/virtual/misc/uhid/0003:046D:C5FE.0004"))},
          {"0005", std::nullopt}}) {
        FakeSysfs::write(input + "/id/bustype", bustype);
        EXPECT_EQ(readEvdevNodeInfo("/dev/input/event7", dir.path()).usbHostId, expected)
            << bustype.constData();
    }
}

// The mouse paired to a receiver made through uhid gets its event node from the device the kernel's
// receiver driver makes below the receiver: the receiver is the device it came in on, as its hidraw
// node names it.
TEST(EvdevNodeInfo, AMouseBelowAUhidReceiverIsNamedByTheReceiver) {
    // Two HID devices lie above this event node, the mouse's and the receiver's. The id has to
    // come from the outer one; the nearest would give the mouse an id that no hidraw node of the
    // receiver shares.
    QTemporaryDir dir;
    const QString receiver = dir.filePath("devices/virtual/misc/uhid/0003:046D:C52B.0001");
    const QString mouse = receiver + "/0003:046D:4082.0002";
    const QString input = mouse + "/input/input5";
    QDir().mkpath(input + "/id");
    QDir().mkpath(input + "/event4");
    QDir().mkpath(dir.filePath("bus/hid"));
    QDir().mkpath(dir.filePath("class/input"));
    QFile::link(dir.filePath("bus/hid"), receiver + "/subsystem");
    QFile::link(dir.filePath("bus/hid"), mouse + "/subsystem");
    QFile::link(input + "/event4", dir.filePath("class/input/event4"));
    QFile::link(input, input + "/event4/device");
    FakeSysfs::write(input + "/id/bustype", "0003");

    // No USB device is listed here, so the record too must take its id from the HID device's path.
    const auto hidraw = HidrawNodeRecord::fromUdevadmExport(
        QStringLiteral("P: /devices/virtual/misc/uhid/0003:046D:C52B.0001/hidraw/hidraw0\n"
                       "E: SUBSYSTEM=hidraw\n\n"
                       "P: /devices/virtual/misc/uhid/0003:046D:C52B.0001\n"
                       "E: SUBSYSTEM=hid\nE: HID_ID=0003:0000046D:0000C52B\n"),
        QByteArray::fromHex("0600ff0901a1018510c0"));
    ASSERT_TRUE(hidraw);
    const auto node = hidppNodeInfo(*hidraw);
    ASSERT_TRUE(node);
    const EvdevNodeInfo info = readEvdevNodeInfo("/dev/input/event4", dir.path());
    EXPECT_EQ(info.usbHostId, node->transportRegistryID);
    EXPECT_TRUE(info.viaReceiver) << "the mouse's device lies below the receiver's";
    // The receiver's own node (its mouse collection) is not below another HID device.
    const QString own = receiver + "/input/input3";
    QDir().mkpath(own + "/id");
    QDir().mkpath(own + "/event2");
    QFile::link(own + "/event2", dir.filePath("class/input/event2"));
    QFile::link(own, own + "/event2/device");
    FakeSysfs::write(own + "/id/bustype", "0003");
    EXPECT_FALSE(readEvdevNodeInfo("/dev/input/event2", dir.path()).viaReceiver);

    // The receiver's driver ends a paired device's "phys" with its device index on the receiver.
    struct Case {
        const char* phys;
        std::optional<std::uint8_t> slot;
    };
    // Indexes 1 to 6 count; 0, 7 and a missing suffix give none. Other colons occur earlier in the
    // text, as in "0000:00:14.0", so it is the part after the last one that decides.
    const Case cases[] = {
        {"velmora-test/uhid0:1", 1},
        {"usb-0000:00:14.0-1/input2:3", 3},
        {"usb-0000:00:14.0-1/input2:6", 6},
        {"usb-0000:00:14.0-1/input2:7", std::nullopt},
        {"usb-0000:00:14.0-1/input2:0", std::nullopt},
        {"usb-0000:00:14.0-1/input2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both nodes get the same text, so that the difference in the result can come from nothing
        // but their place in the tree.
        FakeSysfs::write(input + "/phys", c.phys);
        FakeSysfs::write(own + "/phys", c.phys);
        EXPECT_EQ(readEvdevNodeInfo("/dev/input/event4", dir.path()).receiverSlot, c.slot) << c.phys;
        EXPECT_FALSE(readEvdevNodeInfo("/dev/input/event2", dir.path()).receiverSlot)
            << "the receiver's own node is no paired device's: " << c.phys;
    }
}

TEST(X11RawButtonRelay, DeliversOnTheMainThreadByDeviceFromOnePublisher) {
    X11RawButtonRelay relay;
    // Their values do not matter: the addresses serve as the identities of two publishers.
    int first = 0, second = 0;
    EXPECT_FALSE(relay.publish(&first, {4, 2, true, 1.0})) << "nobody listens";
    std::vector<std::pair<int, bool>> seen;
    // Declared ahead of the first listener, which reads it by reference when it runs. By then the
    // second subscribe() has filled it in.
    X11RawButtonRelay::Subscription other = 0;
    const auto mine = relay.subscribe(4, [&](const X11RawButton& b) {
        seen.push_back({int(b.xButton), b.down});
        // The first listener runs before the second and ends its subscription during the same
        // delivery, so the second must be skipped although it was subscribed when the press was
        // published. The release repeats the call with a subscription that is already gone, which
        // must do no harm.
        relay.unsubscribe(other); // a listener may end another's subscription on the way
    });
    other = relay.subscribe(4, [&](const X11RawButton&) { ADD_FAILURE() << "called after unsubscribe"; });
    relay.subscribe(6, [&](const X11RawButton&) { ADD_FAILURE() << "another device's listener"; });

    EXPECT_TRUE(relay.publish(&first, {4, 2, true, 1.0}));
    EXPECT_FALSE(relay.publish(&first, {5, 2, true, 1.0}))
        << "a device nobody listens to woke the main thread";
    // Device 4 has a listener, so the refusal is due to the publisher alone: the first one holds
    // the relay until releasePublisher() below.
    EXPECT_FALSE(relay.publish(&second, {4, 3, true, 1.0})) << "a second tap must not double the values";
    EXPECT_TRUE(relay.publish(&first, {4, 2, false, 1.1}));
    EXPECT_TRUE(seen.empty()) << "delivered later, on the main thread";
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));

    relay.releasePublisher(&first);
    EXPECT_TRUE(relay.publish(&second, {4, 3, true, 1.2}));
    // The press has been accepted and is waiting to be delivered. Ending the subscription now must
    // still keep it from the listener, so acceptance by publish() is no promise of a call.
    relay.unsubscribe(mine);
    // A condition that is never true makes this a fixed wait in which posted calls can run. It is
    // used wherever a test shows that nothing arrives.
    waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(seen.size(), 2u) << "unsubscribed before the post ran";
}

// Returns the first device of that product name, or null, so the names looked up must be unique
// among the devices.
HIDDevicePtr deviceNamed(const std::vector<HIDDevicePtr>& devices, const QString& name) {
    for (const auto& device : devices)
        if (device->property("Product").toString() == name) return device;
    return nullptr;
}

// A private X server, a connection of the test's own to change devices with, and a session whose
// callbacks the test records.
class X11HIDManagerTest : public ::testing::Test {
protected:
    // A fatal failure in here makes GoogleTest skip the test's body, so the tests may use the
    // client and the XTEST id without checking them again.
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        xtestId = deviceIdNamed(client->display(), "Virtual core XTEST pointer");
        ASSERT_NE(xtestId, 0);
    }
    void openSession(QString sysfsRoot = QStringLiteral("/sys")) {
        manager = std::make_unique<X11HIDManager>(QByteArray(), sysfsRoot);
        // Starts at 1 so that the 0 expected below must have been written by open(). The flag is
        // false during the call, which lets the matched callback notice that it was called too
        // early.
        int code = 1;
        opened = false;
        session = manager->open({kMouseMatching}, callbacks(), &code);
        opened = true;
        ASSERT_TRUE(session);
        EXPECT_EQ(code, 0);
    }
    // Arrivals are recorded as true and removals as false in one list, so a test can check their
    // order as well as their number.
    HIDManager::Callbacks callbacks() {
        return {[this](const HIDDevicePtr& d) {
                    EXPECT_TRUE(opened) << "matched before open() returned";
                    events.push_back({true, d});
                },
                [this](const HIDDevicePtr& d) {
                    events.push_back({false, d});
                }};
    }
    HIDDevicePtr device(const char* name) {
        return session ? deviceNamed(session->devices(), name) : nullptr;
    }
    // The two parameters count differently: `buttons` uses monitor numbers, `grabs` X button
    // numbers. Monitor button 4, for example, is X button 9. The function returns once the tap
    // reports exactly these grabs, so a click sent afterwards cannot come before them.
    void startTap(InterceptedButtons buttons, std::set<unsigned> grabs) {
        taps = std::make_unique<X11MouseEventTaps>(400ms);
        auto created = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                                       [this](const MouseEvent& e) {
                                           // Presses of the middle and side buttons leave a mark
                                           // in `order`; releases do not, which matters when a
                                           // test counts the entries.
                                           if (e.type == MouseEventType::otherMouseDown)
                                               order.push_back("tap down");
                                           return TapDisposition::pass;
                                       });
        ASSERT_TRUE(created);
        // Ownership moves from the factory's general pointer to one of the concrete type, whose
        // button and grab functions the tests need. The cast holds as long as this factory makes
        // X11ButtonTap objects.
        tap.reset(static_cast<X11ButtonTap*>(created.release()));
        tap->setInterceptedButtons(buttons);
        ASSERT_TRUE(tap->attach());
        ASSERT_TRUE(waitUntil([&] { return tap->grabbedButtons() == grabs; }));
    }
    // The queue's callback keeps a reference to `values`, so the vector has to outlive the queue:
    // declare it first. The device must have elements, since the result of copyElements() is used
    // unchecked.
    std::unique_ptr<HIDInputQueue> queueOn(const HIDDevicePtr& device, std::vector<HIDValue>& values) {
        return device->openQueue(*device->copyElements(), [&values, this](const HIDValue& v) {
            values.push_back(v);
            order.push_back(v.integerValue ? "raw down" : "raw up");
        });
    }

    // Members are destroyed from the last to the first: the tap goes before its factory, the
    // session before its manager, and the server after all that connect to it. Keep this order
    // when adding members.
    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    int xtestId = 0;
    std::unique_ptr<X11HIDManager> manager;
    std::unique_ptr<HIDManagerSession> session;
    bool opened = false;
    std::vector<std::pair<bool, HIDDevicePtr>> events;
    std::unique_ptr<X11MouseEventTaps> taps;
    std::unique_ptr<X11ButtonTap> tap;
    std::vector<std::string> order;
};

TEST_F(X11HIDManagerTest, ASessionListsTheSlavePointersWithTheirElements) {
    openSession();
    const auto xtest = device("Virtual core XTEST pointer");
    const auto mouse = device("Xvfb mouse");
    ASSERT_TRUE(xtest && mouse);
    EXPECT_EQ(session->devices().size(), 2u) << "neither the master pointer nor the keyboards";
    // The list is complete as soon as open() returns, while the callbacks for the same devices
    // come later. A caller that uses both sees each device twice.
    EXPECT_TRUE(events.empty()) << "reported once open() has returned";
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_TRUE(events[0].first && events[1].first);
    EXPECT_EQ(deviceNamed(session->devices(), "Xvfb mouse"), mouse) << "the same object while present";

    // The XTEST pointer has ten X buttons. Beyond the four wheel numbers a usage is the X number
    // less 4, so X button 10 is usage 6. The Xvfb mouse has just the first three.
    EXPECT_EQ(xtest->copyElements(),
              (std::vector<HIDElement>{button(1, 1), button(2, 3), button(3, 2), button(4, 8), button(5, 9),
                                       button(6, 10), axis(0x30, 0), axis(0x31, 1)}));
    EXPECT_EQ(mouse->copyElements(), (std::vector<HIDElement>{button(1, 1), button(2, 3), button(3, 2),
                                                              axis(0x30, 0), axis(0x31, 1)}));
    // The registry id is the X device id, which the test looks up through its own connection.
    EXPECT_EQ(mouse->registryID(), std::uint64_t(deviceIdNamed(client->display(), "Xvfb mouse")));
    EXPECT_EQ(xtest->registryID(), std::uint64_t(xtestId));
    EXPECT_EQ(mouse->property("PrimaryUsagePage"), 1);
    EXPECT_EQ(mouse->property("PrimaryUsage"), 2);
    // Nothing is known of these for a device without ids or a node, and that must show as an
    // invalid value, not as 0 or an empty string.
    for (const char* absent : {"VendorID", "ProductID", "SerialNumber", "Transport", "BatteryPercent"})
        EXPECT_FALSE(mouse->property(absent).isValid()) << absent;
    EXPECT_FALSE(mouse->usbHostRegistryID());
    EXPECT_FALSE(mouse->readValue(button(1, 1)));

    int code = 0;
    bool called = false;
    // A second session on the same manager, with a matching that no pointer meets: it opens all
    // the same, stays empty and makes no callback.
    auto consumer = manager->open({kConsumerControlMatching}, {[&](auto&) { called = true; }, {}}, &code);
    ASSERT_TRUE(consumer);
    EXPECT_TRUE(consumer->devices().empty());
    waitUntil([] { return false; }, 50ms);
    EXPECT_FALSE(called);
}

TEST_F(X11HIDManagerTest, IdsAndNodeOfTheDeviceBecomeItsProperties) {
    FakeSysfs sysfs;
    FakeSysfs::write(sysfs.input + "/id/bustype", "0003\n");
    FakeSysfs::write(sysfs.input + "/uniq", "4a-1f-90-12\n");
    // Vendor first, then product: 1133 is 0x046D and 50475 is 0xC52B. Both properties are set
    // before the session opens, so its first device list already has them.
    setIntegerProperty(client->display(), xtestId, "Device Product ID", 32, {1133, 50475});
    setStringProperty(client->display(), xtestId, "Device Node", "/dev/input/event5");
    openSession(sysfs.root());
    const auto xtest = device("Virtual core XTEST pointer");
    ASSERT_TRUE(xtest);
    EXPECT_EQ(xtest->property("VendorID"), 1133);
    EXPECT_EQ(xtest->property("ProductID"), 50475);
    EXPECT_EQ(xtest->property("SerialNumber"), "4a-1f-90-12");
    EXPECT_EQ(xtest->property("Transport"), "USB");
    // Bus 1 and device 4 of the sysfs tree again, reached this time through the "Device Node"
    // property.
    EXPECT_EQ(xtest->usbHostRegistryID(), (1u << 16) | 4u);
}

TEST_F(X11HIDManagerTest, AQueueReceivesItsDevicesButtonValuesFromTheTap) {
    openSession();
    const auto xtest = device("Virtual core XTEST pointer");
    const auto mouse = device("Xvfb mouse");
    ASSERT_TRUE(xtest && mouse);
    std::vector<HIDValue> xtestValues, mouseValues, leftOnly;
    auto xtestQueue = queueOn(xtest, xtestValues);
    auto mouseQueue = queueOn(mouse, mouseValues);
    auto leftQueue = xtest->openQueue({button(1, 1)}, [&](const HIDValue& v) { leftOnly.push_back(v); });

    ASSERT_EQ(QProcess::execute("xdotool", {"click", "2"}), 0);
    waitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(xtestValues.empty()) << "no button tap runs: no values";

    // The demand lasts as long as this object. Since the tap below intercepts no button, the
    // values that follow depend on it; as an unnamed temporary it would end at once.
    const RawButtonDemand::Hold everyButton = RawButtonDemand::shared().hold(); // nothing is intercepted
    startTap({false, {}}, {});
    // Taken right before the click: the values' timestamps must lie on the same clock, between
    // this reading and the one made after they arrived.
    const double before = Clock::system().uptime();
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "2"}), 0);
    ASSERT_TRUE(waitUntil([&] { return xtestValues.size() == 2; }));
    EXPECT_EQ(xtestValues[0].element, button(3, 2));
    EXPECT_EQ(xtestValues[0].integerValue, 1);
    EXPECT_EQ(xtestValues[1].integerValue, 0);
    EXPECT_GE(xtestValues[0].timestamp, before);
    EXPECT_LE(xtestValues[1].timestamp, Clock::system().uptime());
    EXPECT_TRUE(leftOnly.empty()) << "only the queue's elements";

    // The wheel is no button; our own replays make no values.
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "4"}), 0);
    MouseEvent replay{MouseEventType::otherMouseDown, 2, {50, 50}};
    taps->postReplayedEvent(replay);
    replay.type = MouseEventType::otherMouseUp;
    taps->postReplayedEvent(replay);
    // This click is sent last on purpose. Once its two values are there, those of the wheel or the
    // replays would have come too. The count of 4 is then two from the middle click and two from
    // this one.
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0);
    ASSERT_TRUE(waitUntil([&] { return leftOnly.size() == 2; }));
    EXPECT_EQ(xtestValues.size(), 4u) << "the left click only";
    EXPECT_TRUE(mouseValues.empty()) << "xdotool clicks through the XTEST pointer";

    // Closing one queue must not silence another on the same device: the remaining one goes from 2
    // values to 4.
    xtestQueue.reset();
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0);
    ASSERT_TRUE(waitUntil([&] { return leftOnly.size() == 4; }));
}

TEST_F(X11HIDManagerTest, TheRawPressReachesTheMainThreadBeforeTheTapsQuestion) {
    openSession();
    const auto xtest = device("Virtual core XTEST pointer");
    ASSERT_TRUE(xtest);
    std::vector<HIDValue> values;
    auto queue = queueOn(xtest, values);
    startTap({false, {2}}, {2}); // middle grabbed: the tap asks the main thread about each press
    for (int i = 0; i < 3; ++i) {
        order.clear();
        ASSERT_EQ(QProcess::execute("xdotool", {"click", "2"}), 0);
        // Three entries, because the tap's callback does not note the release. The raw press has
        // to be first: whoever answers the tap's question can then already know which device the
        // press came from.
        ASSERT_TRUE(waitUntil([&] { return order.size() == 3; }));
        EXPECT_EQ(order, (std::vector<std::string>{"raw down", "tap down", "raw up"})) << "click " << i;
    }
}

// Who hears a click on the main thread. The queues (raw press hints of mapped buttons, identification,
// diagnostics) hear the buttons the tap intercepts, and every button only while the program needs every
// one (the Mouse page identifying a button, diagnostics on, a mouse watched for activity: each holds the
// demand); the assistant's selection monitor hears left releases on its own connection whatever the tap
// does. Each round ends with a click of a button the tap always intercepts: the tap reads in order and its
// posts run in order, so what the earlier clicks would have brought has come by the time it has.
TEST_F(X11HIDManagerTest, TheQueuesHearTheInterceptedButtonsAndEveryButtonOnlyWhileOneIsNeeded) {
    openSession();
    const auto xtest = device("Virtual core XTEST pointer");
    ASSERT_TRUE(xtest);
    std::vector<HIDValue> values;
    auto queue = queueOn(xtest, values);
    X11GlobalInputMonitor selectionMonitor;
    std::atomic<int> releasesHeard = 0;
    ASSERT_NE(selectionMonitor.addMonitor([&] { ++releasesHeard; }), 0);
    startTap({false, {4}}, {9});

    // The clicks below use X numbers: 1, 2, 8 and 9 are usages 1, 3, 4 and 5.
    constexpr std::uint32_t left = 1, middle = 3, side = 4, marker = 5; // usages: monitor button + 1
    using Heard = std::vector<std::pair<std::uint32_t, std::int64_t>>;
    // What one click leaves in a queue: a press with value 1, then a release with value 0.
    const auto clicks = [](std::uint32_t usage) { return Heard{{usage, 1}, {usage, 0}}; };
    const auto concat = [](std::initializer_list<Heard> parts) {
        Heard all;
        for (const Heard& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Round {
        const char* consumers;
        InterceptedButtons intercepted;
        bool everyButton;
        Heard heard; // of a left, a middle and a side click, then the marker's
    };
    // The third and fourth rounds hear the same clicks for different reasons: one through the
    // demand, with a single button intercepted, the other through interception of all buttons
    // without a demand.
    const std::vector<Round> rounds = {
        {"nothing maps them", {false, {4}}, false, clicks(marker)},
        {"the side button is mapped", {false, {3, 4}}, false, concat({clicks(side), clicks(marker)})},
        {"every button is needed",
         {false, {4}},
         true,
         concat({clicks(left), clicks(middle), clicks(side), clicks(marker)})},
        {"the gesture test watches",
         {true, {}},
         false,
         concat({clicks(left), clicks(middle), clicks(side), clicks(marker)})},
    };
    int leftClicks = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.consumers);
        // Declared outside the condition so that it lasts for the whole round and ends with it.
        // Otherwise the demand would be gone before the clicks, or would reach into the next
        // round.
        RawButtonDemand::Hold demand;
        if (round.everyButton) demand = RawButtonDemand::shared().hold();
        tap->setInterceptedButtons(round.intercepted);
        // The new setting may take effect later, so the grabs are awaited in both directions: X
        // button 8 must be held when wanted and let go when not. From the second round to the
        // third it has to be released, because a demand by itself grabs nothing.
        ASSERT_TRUE(waitUntil([&] {
            const auto grabbed = tap->grabbedButtons();
            return grabbed.contains(9) &&
                   grabbed.contains(8) == (round.intercepted.all || round.intercepted.buttons.contains(3));
        }));
        values.clear();
        ASSERT_EQ(QProcess::execute("xdotool", {"click", "1", "click", "2", "click", "8", "click", "9"}), 0);
        ++leftClicks;
        // Waits for the marker's release and not for a number of values. A count would end the
        // wait too early when values come that should not, and the comparison below would miss
        // them.
        ASSERT_TRUE(waitUntil([&] {
            return values.size() >= 2 && values.back().element.usage == marker &&
                   values.back().integerValue == 0;
        }));
        Heard heard;
        for (const HIDValue& value : values)
            heard.push_back({value.element.usage, value.integerValue});
        EXPECT_EQ(heard, round.heard);
        // The monitor has its own connection, so the marker says nothing about its progress and it
        // needs a wait of its own. Both counters run on over the rounds and are not reset.
        EXPECT_TRUE(waitUntil([&] { return releasesHeard == leftClicks; }))
            << "the selection monitor heard " << releasesHeard << " left releases of " << leftClicks;
    }

    // A press heard while every button was needed is heard released after the need has gone.
    tap->setInterceptedButtons({false, {4}});
    values.clear();
    {
        // The inner block ends the demand while the button is still down. The wait makes sure the
        // press was heard before that.
        const RawButtonDemand::Hold demand = RawButtonDemand::shared().hold();
        ASSERT_EQ(QProcess::execute("xdotool", {"mousedown", "2"}), 0);
        ASSERT_TRUE(waitUntil([&] { return !values.empty(); }));
    }
    // The release belongs to a press already heard and still comes through. The middle click after
    // it has neither demand nor interception and must leave nothing, so four values arrive and not
    // six.
    ASSERT_EQ(QProcess::execute("xdotool", {"mouseup", "2", "click", "2", "click", "9"}), 0);
    ASSERT_TRUE(waitUntil([&] {
        return values.size() >= 2 && values.back().element.usage == marker && values.back().integerValue == 0;
    }));
    Heard heard;
    for (const HIDValue& value : values)
        heard.push_back({value.element.usage, value.integerValue});
    EXPECT_EQ(heard, concat({clicks(middle), clicks(marker)})) << "the release after, not the next click";
}

TEST_F(X11HIDManagerTest, HotPlugIsReportedUntilTheSessionCloses) {
    openSession();
    // The two devices present from the start must be reported before the list is cleared; a late
    // report would be taken for the hot-plugged device.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    events.clear();
    Display* display = client->display();

    // A new master brings its own XTEST pointer with it.
    char name[] = "Velmora test";
    // The structure takes a non-const char pointer, hence the array for the name. XSync then
    // returns after the server has handled the change.
    XIAddMasterInfo add{XIAddMaster, name, True, True};
    XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
    XSync(display, False);
    // One event for several new devices: the master pointer and the keyboards that come with it
    // are not reported.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(events[0].first);
    const HIDDevicePtr added = events[0].second;
    EXPECT_EQ(added->property("Product"), "Velmora test XTEST pointer");
    EXPECT_EQ(deviceNamed(session->devices(), "Velmora test XTEST pointer"), added);

    // The master is removed by the id of its pointer, and its XTEST pointer goes with it.
    // XIFloating detaches other slaves, so the two return devices stay 0.
    XIRemoveMasterInfo remove{XIRemoveMaster, deviceIdNamed(display, "Velmora test pointer"), XIFloating, 0,
                              0};
    XIChangeHierarchy(display, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&remove), 1);
    XSync(display, False);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1], std::pair(false, added)) << "the same object goes";
    // `added` still holds the object, so it remains valid to call after the removal; openQueue()
    // answers with null.
    EXPECT_FALSE(added->openQueue({button(1, 1)}, [](const HIDValue&) {})) << "a gone device has no queue";

    // Disabling a device removes it; enabling brings it back.
    const int mouseId = deviceIdNamed(display, "Xvfb mouse");
    setIntegerProperty(display, mouseId, "Device Enabled", 8, {0});
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }));
    EXPECT_FALSE(events[2].first);
    EXPECT_EQ(events[2].second->property("Product"), "Xvfb mouse");
    setIntegerProperty(display, mouseId, "Device Enabled", 8, {1});
    ASSERT_TRUE(waitUntil([&] { return events.size() == 4; }));
    EXPECT_TRUE(events[3].first);
    EXPECT_EQ(events[3].second->registryID(), std::uint64_t(mouseId));

    // With the session closed, the next change is a real removal on the server, yet the count must
    // stay at 4.
    session.reset();
    setIntegerProperty(display, mouseId, "Device Enabled", 8, {0});
    waitUntil([] { return false; }, 150ms);
    EXPECT_EQ(events.size(), 4u) << "no callback after the session closed";
    setIntegerProperty(display, mouseId, "Device Enabled", 8, {1});
}

TEST_F(X11HIDManagerTest, ASessionClosedBeforeItsFirstReportReportsNothing) {
    openSession();
    // Nothing has waited since open(), so the first report is still outstanding. Closing the
    // session must cancel it, or the callbacks would run for a session that no longer exists.
    session.reset();
    waitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(events.empty());
}

TEST(X11HIDManager, WithoutADisplayOpenFailsWithAReturnCode) {
    X11HIDManager manager(":87654");
    // Starts at 0, the value of a successful open, so the failure code must have been written by
    // the call. Failure shows both ways: a null session and this code.
    int code = 0;
    EXPECT_FALSE(manager.open({kMouseMatching}, {}, &code));
    EXPECT_EQ(code, X11HIDManager::openFailedReturnCode);
}

} // namespace

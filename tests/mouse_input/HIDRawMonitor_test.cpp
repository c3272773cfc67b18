/*
 * Runs the raw HID monitor against a simulated HID manager and records what it reports. A value
 * sent by a simulated device is classified, matched to a connected mouse and turned into press
 * hints, scroll hints or virtual buttons, while raw events go to subscribers and to a shared
 * timeline. The fixture plays the receiving side and also supplies the list of connected mice, so
 * a test sets that list before the values that should be matched. Routing and value rules are
 * static functions and are tested without a running monitor.
 */
#include "mouse_input/HIDRawMonitor.h"

#include "core/DiagnosticStores.h"
#include "devices/MouseDevice.h"
#include "platform/sim/SimHIDManager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Hint {
    std::int16_t button;
    QString device;
    bool down;
    bool operator==(const Hint&) const = default;
};

// id and logicalDeviceID start out equal; the tests with two mice of one model set them apart
// afterwards.
MouseDevice mouse(const QString& logicalID, std::int64_t vendor, std::int64_t product, const QString& name,
                  const QString& transport = QStringLiteral("usbWired")) {
    MouseDevice m;
    m.id = logicalID;
    m.logicalDeviceID = logicalID;
    m.vendorID = vendor;
    m.productID = product;
    m.deviceName = name;
    m.transportTypeRaw = transport;
    return m;
}

MouseProfile::MouseButton profileButton(std::int64_t id, std::int64_t cid, const QString& slot) {
    MouseProfile::MouseButton b;
    b.id = id;
    b.cid = cid;
    b.slot = slot;
    b.configurable = true;
    return b;
}

// Records what the monitor reports.
class RawMonitorFixture : public ::testing::Test, public HIDRawMonitorOutputs {
protected:
    RawMonitorFixture() {
        // The constructor body runs once the members exist, so handing over hids and the fixture
        // itself is valid here. The fixed clock lets a test compare event times exactly.
        HIDRawMonitor::Environment env;
        env.hidManager = &hids;
        env.now = [] { return QDateTime::fromSecsSinceEpoch(1000); };
        monitor = std::make_unique<HIDRawMonitor>(env, *this);
        monitor->subscribeRawEvents([this](const HIDRawEvent& e) { published.push_back(e); });
    }
    void startWith(const std::shared_ptr<SimHIDDevice>& device) {
        // The device is present before acquire starts the monitor. Events are processed afterwards
        // so that work queued by the start is done before a test sends values.
        hids.attach(device);
        monitor->acquire();
        QCoreApplication::processEvents();
    }
    HIDElement element(std::uint32_t page, std::uint32_t usage,
                       HIDElementType type = HIDElementType::inputMisc) {
        // The last number is derived from the usage, so an element listed on a device and one
        // built again for sendValue agree: 0xC3 gives 295 both times. The same usage on two pages
        // would share a number.
        return {page, usage, type, false, 100 + usage};
    }

    std::vector<MouseDevice> connectedDevices() const override { return mice; }
    void rawPressHint(std::int16_t b, const QString& d, bool down, std::optional<double> at) override {
        hints.push_back({b, d, down});
        hintTimes.push_back(at);
    }
    void identificationButton(std::int16_t, const QString&, bool) override {}
    void scrollHint(const QString& d, std::optional<bool> pan) override { scrolls.emplace_back(d, pan); }
    void publishVirtualButton(const RawInputEvent& e) override { virtuals.push_back(e); }
    void startVirtualButtons() override { ++virtualStarts; }

    SimHIDManager hids;
    std::vector<MouseDevice> mice;
    std::vector<Hint> hints;
    std::vector<std::optional<double>> hintTimes;
    std::vector<std::pair<QString, std::optional<bool>>> scrolls;
    std::vector<RawInputEvent> virtuals;
    std::vector<HIDRawEvent> published;
    int virtualStarts = 0;
    // Declared last and so destroyed first, while the simulated manager and the lists that its
    // callbacks fill still exist.
    std::unique_ptr<HIDRawMonitor> monitor;
};

TEST_F(RawMonitorFixture, UseCountOpensOnceAndClosesAtTheLastRelease) {
    monitor->acquire();
    monitor->acquire();
    // openCount adds up over the test and reads 2 after the restart below, while openSessionCount
    // shows what is open now. The surplus release must leave the count at zero, so that the next
    // acquire is a first one again.
    EXPECT_EQ(hids.openCount(), 1);
    monitor->release();
    EXPECT_TRUE(monitor->isRunning());
    monitor->release();
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_EQ(hids.openSessionCount(), 0);
    monitor->release(); // at zero: nothing
    EXPECT_EQ(monitor->retainCount(), 0);
    monitor->acquire();
    EXPECT_EQ(hids.openCount(), 2);
    EXPECT_EQ(virtualStarts, 2) << "the virtual-button runtime starts with each start";
}

TEST_F(RawMonitorFixture, ButtonValuesOfAKnownMouseGiveOneHintPerChangeAndArePublished) {
    mice = {mouse(QStringLiteral("L1"), 1133, 50475, QStringLiteral("MX"))};
    auto device = SimHIDDevice::mouse(1133, 50475, QStringLiteral("MX Master"), 42, 5);
    startWith(device);
    ASSERT_EQ(monitor->observedDeviceCount(), 1u);

    device->sendButton(3, true);
    // Index 3 appears as usage 4, since HID button usages count from one and hints from zero. The
    // repeated press changes nothing, so three values yield two hints and two published events.
    device->sendButton(3, true); // held and reported again
    device->sendButton(3, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(hints, (std::vector<Hint>{{3, QStringLiteral("L1"), true}, {3, QStringLiteral("L1"), false}}));
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].deviceName, QStringLiteral("MX Master"));
    EXPECT_EQ(published[0].usage, 4u);
    // The store is shared by the whole process, so just one line is read. It is the newest, the
    // release, hence value=0.
    const auto lines = RealtimeEventStore::shared().timelineLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, QStringLiteral("[RAW_HID] MX Master Button:0x0004 value=0"));

    // The hint carries when the value happened, if the queue knows it, for pairing after a freeze.
    device->sendButton(3, true, 12.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(hintTimes, (std::vector<std::optional<double>>{std::nullopt, std::nullopt, 12.5}));
}

TEST_F(RawMonitorFixture, KeyboardValuesArePublishedLiveButNeverKeptInTheRing) {
    auto device = SimHIDDevice::mouse(1, 2, QStringLiteral("Combo"), 7);
    const HIDElement key{7, 4, HIDElementType::inputButton, false, 900};
    device->elements->push_back(key);
    startWith(device);
    device->sendButton(0, true);
    device->sendValue({key, 1, 0}); // a typed "a"
    QCoreApplication::processEvents();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1].usagePage, 7u) << "the live view still sees it";
    // The key was sent after the button, yet the newest line is still the button's, which shows
    // that the key was not stored.
    const auto lines = RealtimeEventStore::shared().timelineLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, QStringLiteral("[RAW_HID] Combo Button:0x0001 value=1"));
}

TEST_F(RawMonitorFixture, AnUnknownDeviceFeedsTheStreamButGivesNoHint) {
    auto device = SimHIDDevice::mouse(1, 2, QStringLiteral("Other"), 5);
    startWith(device);
    device->sendButton(0, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(published.size(), 1u);
    // Resolution is retried with the next value once the mouse is connected.
    mice = {mouse(QStringLiteral("L2"), 1, 2, QStringLiteral("Other"))};
    // The hint is checked without running the event loop, so it has to be delivered during
    // sendButton. The release is reported although its press gave no hint, because the mouse was
    // still unknown then.
    device->sendButton(0, false);
    EXPECT_EQ(hints, (std::vector<Hint>{{0, QStringLiteral("L2"), false}}));
}

TEST_F(RawMonitorFixture, ConsumerButtonsMappedByTheProfileBecomeVirtualButtonsExceptReceiverThumbSlots) {
    MouseDevice wired = mouse(QStringLiteral("W"), 1133, 1, QStringLiteral("Wired"));
    wired.profile = MouseProfile{};
    // Each profile button ties the usage in cid to a button id. On a cable both are routed, 0xC3
    // to 6 and 0xC4 to 5; through a receiver the button in slot T is left out, so 0xC4 has no
    // entry.
    wired.profile->buttons = {profileButton(6, 0x00C3, QStringLiteral("B")),
                              profileButton(5, 0x00C4, QStringLiteral("T"))};
    MouseDevice receiver = wired;
    receiver.logicalDeviceID = QStringLiteral("R");
    receiver.transportTypeRaw = QStringLiteral("usbReceiver");

    HIDRawMonitor::HIDDeviceMetadata raw;
    raw.vendorID = 1133;
    raw.productID = 1;
    const auto onCable = HIDRawMonitor::resolveRoutingSnapshot(raw, {wired});
    const auto onReceiver = HIDRawMonitor::resolveRoutingSnapshot(raw, {receiver});
    ASSERT_TRUE(onCable && onReceiver);
    EXPECT_EQ(onCable->vendorButtonIDsByUsage, (std::map<std::uint32_t, std::int16_t>{{0xC3, 6}, {0xC4, 5}}));
    EXPECT_EQ(onReceiver->vendorButtonIDsByUsage, (std::map<std::uint32_t, std::int16_t>{{0xC3, 6}}));

    mice = {wired};
    auto device = std::make_shared<SimHIDDevice>();
    // Vendor and product are the same as those of the wired mouse, which links this device to its
    // profile. Value 1 of usage 0xC3 then becomes a down of button 6 and value 0 an up.
    device->properties = {{QStringLiteral("VendorID"), 1133}, {QStringLiteral("ProductID"), 1}};
    device->registry = 9;
    device->elements = std::vector<HIDElement>{element(12, 0xC3)};
    startWith(device);
    device->sendValue({element(12, 0xC3), 1, 0});
    device->sendValue({element(12, 0xC3), 0, 0});
    ASSERT_EQ(virtuals.size(), 2u);
    EXPECT_EQ(virtuals[0], RawInputEvent::buttonDown(QStringLiteral("W"), 6, InputSourceKind::report,
                                                     QDateTime::fromSecsSinceEpoch(1000)));
    EXPECT_EQ(virtuals[1].kind, RawInputEvent::Kind::buttonUp);
}

TEST(HIDRawMonitorRouting, ResolutionRules) {
    const MouseDevice a = mouse(QStringLiteral("A"), 0x046D, 0xC52B, QStringLiteral("Receiver A"),
                                QStringLiteral("usbReceiver"));
    const MouseDevice b = mouse(QStringLiteral("B"), 0x046D, 0xC548, QStringLiteral("Receiver B"),
                                QStringLiteral("usbReceiver"));
    const MouseDevice named = mouse(QStringLiteral("N"), 0x1234, 1, QStringLiteral("Basic Optical Mouse"));
    HIDRawMonitor::HIDDeviceMetadata logitechConsumer;
    logitechConsumer.vendorID = 0x046D;
    logitechConsumer.productID = 0x9999;
    logitechConsumer.primaryUsagePage = 12;
    logitechConsumer.primaryUsage = 1;
    logitechConsumer.deviceName = QStringLiteral("USB Receiver");
    // Product 0x9999 fits neither mouse, so the vendor has to do: a single receiver of that vendor
    // is taken, but with two there is no way to choose.
    EXPECT_EQ(HIDRawMonitor::resolveRoutingSnapshot(logitechConsumer, {a})->stableID, QStringLiteral("A"));
    EXPECT_FALSE(HIDRawMonitor::resolveRoutingSnapshot(logitechConsumer, {a, b})) << "two receivers: neither";

    // With no vendor or product set, the name is compared, ignoring case and accepting a part of
    // the full name.
    HIDRawMonitor::HIDDeviceMetadata byName;
    byName.primaryUsagePage = 1;
    byName.primaryUsage = 2;
    byName.deviceName = QStringLiteral("basic optical");
    EXPECT_EQ(HIDRawMonitor::resolveRoutingSnapshot(byName, {named})->stableID, QStringLiteral("N"));
    byName.primaryUsage = 6; // a keyboard is never matched by name
    EXPECT_FALSE(HIDRawMonitor::resolveRoutingSnapshot(byName, {named}));
}

// Two mice of one model: each press goes to its own mouse, whichever was connected first; a device of
// the model that is neither gets no mouse's mappings.
TEST(HIDRawMonitorRouting, TwinsOfOneModelAreToldApartBySerialElseByTheirUSBDevice) {
    MouseDevice a = mouse(QStringLiteral("A"), 1133, 0x4082, QStringLiteral("MX Master 3"));
    MouseDevice b = a;
    b.logicalDeviceID = QStringLiteral("B");
    a.serialNumber = QStringLiteral("11-22-33-44");
    b.serialNumber = QStringLiteral("55-66-77-88");
    MouseDevice plainFirst = mouse(QStringLiteral("P1"), 7, 7, QStringLiteral("Optical"));
    // The number at the end of the id is matched with usbHostRegistryID, which tells mice without
    // a serial apart. The id of R1 has no such part, so host 65539, which no id names, falls back
    // to R1, while 65542 goes to R2.
    plainFirst.id = QStringLiteral("7:7:usb:65540");
    MouseDevice plainSecond = plainFirst;
    plainSecond.logicalDeviceID = QStringLiteral("P2");
    plainSecond.id = QStringLiteral("7:7:usb:65541");
    MouseDevice receiverFirst =
        mouse(QStringLiteral("R1"), 1133, 0xC52B, QStringLiteral("Receiver"), QStringLiteral("usbReceiver"));
    receiverFirst.id = QStringLiteral("1133:50475:");
    MouseDevice receiverSecond = receiverFirst;
    receiverSecond.logicalDeviceID = QStringLiteral("R2");
    receiverSecond.id = QStringLiteral("1133:50475::usb:65542");

    struct Case {
        const char* name;
        std::int64_t product;
        QString serial;
        std::optional<std::uint64_t> usbHost;
        std::optional<QString> expected;
    };
    // A reported serial has to match: one that neither twin has resolves to nothing, although
    // vendor and product fit both. 0xC52B is 50475, the product number written in the receiver
    // ids.
    const Case cases[] = {
        {"the second twin by serial", 0x4082, "55-66-77-88", std::nullopt, "B"},
        {"the first twin by serial", 0x4082, "11-22-33-44", std::nullopt, "A"},
        {"a serial neither has", 0x4082, "99-99-99-99", std::nullopt, std::nullopt},
        {"the second serial-less twin by its USB device", 7, "", 65541, "P2"},
        {"the first serial-less twin by its USB device", 7, "", 65540, "P1"},
        {"the second receiver by its USB device", 0xC52B, "", 65542, "R2"},
        {"the first receiver keeps the id without one", 0xC52B, "", 65539, "R1"},
    };
    for (const Case& c : cases) {
        HIDRawMonitor::HIDDeviceMetadata raw;
        raw.vendorID = c.product == 7 ? 7 : 1133;
        raw.productID = c.product;
        raw.serialNumber = c.serial;
        raw.usbHostRegistryID = c.usbHost;
        for (const auto& mice : {std::vector{a, b, plainFirst, plainSecond, receiverFirst, receiverSecond},
                                 std::vector{b, a, plainSecond, plainFirst, receiverSecond, receiverFirst}}) {
            const auto resolved = HIDRawMonitor::resolveRoutingSnapshot(raw, mice);
            EXPECT_EQ(resolved ? std::optional(resolved->stableID) : std::nullopt, c.expected) << c.name;
        }
    }
}

TEST_F(RawMonitorFixture, WheelAndPanValuesGiveScrollHintsAndRepeatedPanOnesArePublishedOnce) {
    mice = {mouse(QStringLiteral("L"), 7, 7, QStringLiteral("M"))};
    auto device = SimHIDDevice::mouse(7, 7, QStringLiteral("M"), 3);
    device->elements->push_back(element(12, 0x238));
    startWith(device);
    for (const auto& e : *device->elements)
        if (e.usagePage == 1 && e.usage == 0x38) device->sendValue({e, -1, 0});
    device->sendValue({element(12, 0x238), -1, 0});
    device->sendValue({element(12, 0x238), 1, 0});
    device->sendValue({element(12, 0x238), 1, 0});
    QCoreApplication::processEvents();
    // Each value gives a scroll hint, repeats included: an empty optional for the wheel, true for
    // pan -1 and false for pan 1. Publishing is stricter, with one event for the four values.
    ASSERT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(scrolls[0], std::make_pair(QStringLiteral("L"), std::optional<bool>()));
    EXPECT_EQ(scrolls[1], std::make_pair(QStringLiteral("L"), std::optional<bool>(true)));
    EXPECT_EQ(scrolls[2], std::make_pair(QStringLiteral("L"), std::optional<bool>(false)));
    ASSERT_EQ(published.size(), 1u) << "only the first pan value of 1 is published";
    EXPECT_EQ(published[0].usagePage, 12u);
}

TEST_F(RawMonitorFixture, DevicesWithOnlyPointerAxesAreNotObservedAndRemovalDropsTheActivityWatch) {
    auto axes = std::make_shared<SimHIDDevice>();
    axes->registry = 4;
    // These three axes carry no button, wheel or pan, so the device is left unobserved.
    axes->elements = std::vector<HIDElement>{element(1, 0x30), element(1, 0x31), element(1, 0x32)};
    startWith(axes);
    EXPECT_EQ(monitor->observedDeviceCount(), 0u);

    auto device = SimHIDDevice::mouse(1, 1, QStringLiteral("M"), 6);
    hids.attach(device);
    QCoreApplication::processEvents();
    EXPECT_EQ(device->openQueueCount(), 1);
    int fired = 0;
    // The watch is keyed by registry number 6. Detaching has to drop it for good: the reattached
    // device has the same number, so a surviving watch would fire for it and keep the shared
    // demand for all buttons raised.
    monitor->watchActivity(6, [&] { ++fired; });
    EXPECT_TRUE(RawButtonDemand::shared().wantsEveryButton()) << "any button is a sign of life";
    hids.detach(device);
    hids.attach(device);
    QCoreApplication::processEvents();
    device->sendButton(0, true);
    EXPECT_EQ(fired, 0) << "a removed device's watch must not fire";
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton());

    monitor->watchActivity(6, [&] { ++fired; });
    // Movement ends a watch just as a button does, and a watch fires once: the axis value 3 uses
    // it up, so the button press after it leaves the count at 1.
    for (const auto& e : *device->elements)
        if (e.usage == 0x30 && e.usagePage == 1)
            device->sendValue({e, 3, 0}); // movement wakes a dormant device
    device->sendButton(1, true);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton()) << "the watch ended with its activity";
}

TEST(HIDRawMonitorValues, KindsAndPageNames) {
    struct Case {
        std::uint32_t page, usage;
        std::int64_t value;
        HIDRawMonitor::ValueKind kind;
    };
    using K = HIDRawMonitor::ValueKind;
    // Wheel and pan steps are relative, and a wheel step of zero is ignored. A button value of 1
    // is a state but 2 is ignored, and on page 7 usage 0x04 counts while 0xE0 does not. On page
    // 0xFF43 a value of 0 is still a state, so a release there is not lost.
    for (const Case& c : std::vector<Case>{{12, 0x238, -1, K::relative},
                                           {1, 0x38, 2, K::relative},
                                           {1, 0x38, 0, K::ignored},
                                           {7, 0xE0, 1, K::ignored},
                                           {7, 0x04, 1, K::state},
                                           {9, 1, 1, K::state},
                                           {9, 1, 2, K::ignored},
                                           {0xFF43, 5, 0, K::state},
                                           {1, 0x81, 1, K::state}})
        EXPECT_EQ(HIDRawMonitor::valueKind(c.page, c.usage, c.value), c.kind) << c.page << ":" << c.usage;
    // Pages without a name fall back to hex, padded to two digits: 6 becomes 0x06, while 0xFF43
    // keeps its four.
    EXPECT_EQ(HIDRawMonitor::usagePageName(9), QStringLiteral("Button"));
    EXPECT_EQ(HIDRawMonitor::usagePageName(0xFF43), QStringLiteral("0xFF43"));
    EXPECT_EQ(HIDRawMonitor::usagePageName(6), QStringLiteral("0x06"));
}

} // namespace

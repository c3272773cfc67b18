/*
 * Drives the Bluetooth HID++ link code against simulated mice on a hand-moved clock, so time-outs,
 * back-offs and watchdogs can be checked without real waiting. A test puts a mouse into the
 * simulated Bluetooth list and node directory, registers its name for a lease, and then reads the
 * link's phase and generation from the channel's machine. Requests go through the channel itself,
 * through the operations layer or through the keyed device layer, and their effect is judged by
 * the reports each simulated node recorded. The recurring concern is that similar, equal or stale
 * identities must not carry a write to the wrong mouse.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/BLEHIDPPDevices.h"
#include "hidpp/BLEHIDPPOperations.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimBluetoothDeviceDirectory.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using BleK = BLEHIDPPConnectionMachine::PhaseKind;

// Bluetooth mice as BlueZ and the hidraw directory would show them, and a channel on virtual time.
struct BleChannelFixture : ::testing::Test {
    // One mouse seen from three sides: the device holds features and scripted replies, the node
    // records the written reports, and the info is its Bluetooth entry. A node is built around its
    // device, so a test that replaces the device has to build and attach a new node as well.
    struct Mouse {
        std::shared_ptr<SimHIDPPDevice> device;
        std::shared_ptr<SimHIDPPNode> node;
        BluetoothDeviceInfo info;
    };

    // The declaration order matters here: the scheduler and the wait clock are built on this
    // clock, and the channel comes last so that it is destroyed before the objects its environment
    // points to.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ManualHIDPPWaitClock waitClock{clock};
    SimBluetoothDeviceDirectory bluetooth;
    SimHIDPPNodeDirectory nodes;
    // Keyed by the name exactly as given to addMouse, not by the channel's lower-case key. A map
    // keeps references to its elements valid while other mice are added, which lets tests hold the
    // returned Mouse&.
    std::map<QString, Mouse> mice;
    std::unique_ptr<BLEHIDPPChannel> channel;

    void SetUp() override {
        channel = std::make_unique<BLEHIDPPChannel>(
            BLEHIDPPChannel::Environment{&bluetooth, &nodes, &scheduler, &waitClock, {}}, true);
    }

    // Builds a mouse with the two basic features and announces it. With attachNode false the node
    // is made but left out of the directory, so a test can attach it later. A second call with the
    // same name overwrites the map entry, and a reference from the first call then shows the
    // second mouse.
    Mouse& addMouse(const QString& name, int productID, bool attachNode = true) {
        Mouse mouse;
        mouse.device = std::make_shared<SimHIDPPDevice>(name);
        // The order of these calls fixes the feature indexes the tests count writes by: 0x2201
        // gets index 1 and 0x2110 gets index 2, so a feature added later starts at 3.
        mouse.device->addFeature(0x2201);
        mouse.device->addFeature(0x2110);
        HIDPPNodeInfo info;
        info.transportRegistryID = 0; // Bluetooth
        // The product id goes into the path in decimal, so 0xB023 gives "DevSrvsID:bt-45091". Mice
        // with different product ids therefore have different paths.
        info.path = QStringLiteral("DevSrvsID:bt-") + QString::number(productID);
        info.devnode = QStringLiteral("/dev/hidraw-bt");
        info.vendorID = 0x046D;
        info.productID = productID;
        info.declaresHIDPPReports = true;
        mouse.node = SimHIDPPNode::makeWiredDevice(info, mouse.device);
        if (attachNode) nodes.attach(mouse.node);
        const QString address = QStringLiteral("F0:00:00:00:%1").arg(productID, 4, 16, QLatin1Char('0'));
        mouse.info = {QStringLiteral("/org/bluez/hci0/dev_") + QString::number(productID),
                      name,
                      address,
                      0x046D,
                      productID,
                      true,
                      80};
        mice[name] = mouse;
        // The announcement comes after the node is attached, because a channel already waiting for
        // this mouse tries the link at once. Without a node that attempt would fail and start a
        // back-off.
        bluetooth.upsert(mouse.info);
        return mice[name];
    }
    // A device the machine holds no snapshot for also reads as idle, so idle does not prove that
    // the name was ever registered.
    BleK phase(const QString& name) const {
        const auto s = channel->machine().snapshot(BLEHIDPPChannel::deviceKey(name));
        return s ? s->phase.kind : BleK::idle;
    }
    // Dereferences the snapshot unchecked: call it just for a device the machine already knows.
    std::uint64_t generation(const QString& name) const {
        return channel->machine().snapshot(BLEHIDPPChannel::deviceKey(name))->phase.generation;
    }
    // Requests the program wrote to one mouse for one feature index (any software id).
    int writesTo(const QString& name, std::uint8_t featureIndex, std::uint8_t function) const {
        int count = 0;
        // Byte 2 of a report is the feature index; byte 3 holds the function in its high half and
        // the software id in its low half. A byte of 0x3A thus counts as function 0x30. The name
        // must be one passed to addMouse, since at() throws for others, and the count covers the
        // node currently stored for it.
        for (const auto& report : mice.at(name).node->writtenReports())
            if (report.size() >= 4 && report[2] == featureIndex && (report[3] & 0xF0) == function) ++count;
        return count;
    }
};

} // namespace

// An exact match wins; otherwise a key may contain a known name or be contained in one, provided
// that exactly one known name fits. Any doubt yields no match, because a wrong guess would send
// writes to another mouse.
TEST(BleKeyResolution, ExactFirstUniqueSubstringNeverEmpty) {
    struct Case {
        const char* key;
        std::vector<QString> known;
        std::optional<QString> expected;
    };
    // "x 3" is itself a substring of "x 3s", so without the exact match going first both names
    // would fit the key "x 3" and it would count as ambiguous.
    const std::vector<QString> similar{QStringLiteral("x 3"), QStringLiteral("x 3s")};
    const Case cases[] = {
        {"x 3", similar, QStringLiteral("x 3")},
        {"x 3s", similar, QStringLiteral("x 3s")},
        {"x", similar, std::nullopt},        // contained in two: ambiguous
        {"x 3s pro", similar, std::nullopt}, // contains two: ambiguous
        {"", similar, std::nullopt},         // an empty key never matches
        {"mx anywhere", {QStringLiteral("mx anywhere 3")}, QStringLiteral("mx anywhere 3")},
        {"abcd", {QStringLiteral("ab"), QStringLiteral("xyz")}, QStringLiteral("ab")},
        {"xyz", {QStringLiteral("ab")}, std::nullopt},
        {"ab", {QStringLiteral("ab"), QStringLiteral("ab")}, std::nullopt}, // two devices of one name
        {"ab", {QString(), QStringLiteral("c")}, std::nullopt},             // empty known keys never match
        // An address key matches only itself, and a name never loosely matches an address key.
        {"@f0:00:00:00:00:01",
         {QStringLiteral("@f0:00:00:00:00:01"), QStringLiteral("x 3")},
         QStringLiteral("@f0:00:00:00:00:01")},
        {"@f0:00:00:00:00:0", {QStringLiteral("@f0:00:00:00:00:01")}, std::nullopt},
        {"@f0:00:00:00:00:01 x", {QStringLiteral("@f0:00:00:00:00:01")}, std::nullopt},
        {"f0", {QStringLiteral("@f0:00:00:00:00:01")}, std::nullopt},
        {"x", {QStringLiteral("@f0:00:00:00:00:01"), QStringLiteral("x 3")}, QStringLiteral("x 3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BLEHIDPPChannel::resolveKey(QString::fromUtf8(c.key), c.known), c.expected) << c.key;
    // The key is the name trimmed and in lower case, which is why the tests can look up "mx
    // anywhere 3" after registering "MX Anywhere 3".
    EXPECT_EQ(BLEHIDPPChannel::deviceKey(QStringLiteral("  MX Master 3S\n")), QStringLiteral("mx master 3s"));
    // Dashes and colons, either letter case and surrounding blanks all lead to one link name with
    // a leading "@". Text that is not a full address gives an empty string, so a caller can tell
    // that it has no address to go by.
    const std::pair<const char*, const char*> addresses[] = {
        {"F0-1A-00-00-00-01", "@f0:1a:00:00:00:01"},
        {" f0:1a:00:00:00:01 ", "@f0:1a:00:00:00:01"},
        {"", ""},
        {"MX Master 3S", ""},
        {"f0:1a", ""},
    };
    for (const auto& [address, link] : addresses)
        EXPECT_EQ(BLEHIDPPChannel::addressLinkName(QString::fromUtf8(address)), QString::fromUtf8(link))
            << address;
}

TEST_F(BleChannelFixture, ALeasedMouseComesUpAndAnswersAFeatureLookup) {
    addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    channel->registerDevice(QStringLiteral("MX Anywhere 3"));
    // No time is advanced between registering and this check: with the mouse and its node both
    // present, the link comes up within the call.
    EXPECT_EQ(phase(QStringLiteral("MX Anywhere 3")), BleK::ready);
    const auto handle = channel->readyHandle(QStringLiteral("mx anywhere 3"));
    ASSERT_TRUE(handle);
    // Generations count link attempts from 1; the tests below use the number to tell a kept link
    // from a rebuilt one.
    EXPECT_EQ(handle->generation, 1u);
    BLEHIDPPOperations operations(*channel);
    EXPECT_EQ(operations.featureIndex(QStringLiteral("MX Anywhere 3"), 0x2201, FeatureIndexUse::read), 1);
    // The mouse was not given 0x1B04, so the lookup is answered but yields no index.
    EXPECT_EQ(operations.featureIndex(QStringLiteral("MX Anywhere 3"), 0x1B04, FeatureIndexUse::read),
              std::nullopt);
    EXPECT_FALSE(channel->readyHandle(QString()));
}

// The names are chosen so that one contains the other, and each write is checked twice: it must
// appear on the intended mouse and be absent from the other.
TEST_F(BleChannelFixture, SimilarNamesNeverGetEachOthersWrites) {
    addMouse(QStringLiteral("x 3"), 0xB023);
    addMouse(QStringLiteral("x 3s"), 0xB037);
    channel->registerDevice(QStringLiteral("x 3"));
    channel->registerDevice(QStringLiteral("x 3s"));
    ASSERT_EQ(phase(QStringLiteral("x 3")), BleK::ready);
    ASSERT_EQ(phase(QStringLiteral("x 3s")), BleK::ready);
    EXPECT_EQ(channel->nodePath(QStringLiteral("x 3")),
              QStringLiteral("DevSrvsID:bt-") + QString::number(0xB023));

    BLEHIDPPOperations operations(*channel);
    EXPECT_EQ(operations.writeDPI(QStringLiteral("x 3"), 1600), 1600);
    // A DPI write is function 0x30 of feature index 1; the wheel write further down is function
    // 0x10 of index 2.
    EXPECT_EQ(writesTo(QStringLiteral("x 3"), 1, 0x30), 1);
    EXPECT_EQ(writesTo(QStringLiteral("x 3s"), 1, 0x30), 0);
    EXPECT_TRUE(operations.setWheelMode(QStringLiteral("x 3s"), 2));
    EXPECT_EQ(writesTo(QStringLiteral("x 3s"), 2, 0x10), 1);
    EXPECT_EQ(writesTo(QStringLiteral("x 3"), 2, 0x10), 0);

    // "x 3" goes away while both are wanted: its writes find no link, and never "x 3s"'s.
    auto gone = mice[QStringLiteral("x 3")].info;
    // The entry stays in the Bluetooth list and is merely marked as not connected. The lease is
    // still held, so the link goes to waiting and not to idle.
    gone.connected = false;
    bluetooth.upsert(gone);
    EXPECT_EQ(phase(QStringLiteral("x 3")), BleK::waiting);
    EXPECT_FALSE(operations.writeDPI(QStringLiteral("x 3"), 800));
    // With "x 3" gone, "x 3s" is the one live link whose name contains the key, which is exactly
    // where a loose match would have sent the 800.
    EXPECT_EQ(writesTo(QStringLiteral("x 3s"), 1, 0x30), 0);
}

// A write's result comes from what the mouse reports afterwards, not from the value asked for, so
// the replies are scripted to agree, to differ and to fail.
TEST_F(BleChannelFixture, WritesCountOnlyWhenTheDeviceShowsTheValue) {
    Mouse& mouse = addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    channel->registerDevice(QStringLiteral("MX Anywhere 3"));
    BLEHIDPPOperations operations(*channel);
    const QString name = QStringLiteral("MX Anywhere 3");

    // An answer with zeros: the read-back decides.
    mouse.device->setFunctionReply(0x2201, 0x30, {0x00, 0x00, 0x00});
    // The value sits in the last two bytes, high byte first: 0x0640 is 1600, and 0x0320 in the
    // next script is 800.
    mouse.device->setFunctionReply(0x2201, 0x20, {0x00, 0x06, 0x40});
    EXPECT_EQ(operations.writeDPI(name, 1600), 1600);
    mouse.device->setFunctionReply(0x2201, 0x20, {0x00, 0x03, 0x20});
    EXPECT_EQ(operations.writeDPI(name, 1600), 800) << "the device kept another value";
    // An error answer to the write itself ends it without a value, although the read-back scripted
    // above would still supply 800.
    mouse.device->setFunctionError(0x2201, 0x30, 0x02);
    EXPECT_FALSE(operations.writeDPI(name, 1600));

    // The write's reply shows mode 0 and the read-back shows mode 1. Asking for 2 therefore fails
    // and asking for 1 succeeds on the read-back alone.
    mouse.device->setFunctionReply(0x2110, 0x10, {0x00});
    mouse.device->setFunctionReply(0x2110, 0x00, {0x01});
    EXPECT_FALSE(operations.setWheelMode(name, 2)) << "neither reply nor read-back shows free spin";
    EXPECT_TRUE(operations.setWheelMode(name, 1));
    EXPECT_FALSE(operations.setWheelMode(name, 3));
}

// The wheel operations have to fall back on feature 0x2111 when 0x2110 is missing, and its
// function numbers differ: it reads with 0x10 and writes with 0x20, while 0x10 is the write of the
// basic feature.
TEST_F(BleChannelFixture, AMouseWithOnlyTheTunableWheelFeatureGetsWheelSupport) {
    Mouse& mouse = addMouse(QStringLiteral("MX Master 3S"), 0xB034);
    // The ready-made mouse already has 0x2110, so its device is replaced by one without it. This
    // happens before registering, so that the link is set up on the new node.
    mouse.device = std::make_shared<SimHIDPPDevice>(QStringLiteral("MX Master 3S"));
    mouse.device->addFeature(0x2201);
    const std::uint8_t tunable = mouse.device->addFeature(0x2111);
    mouse.node = SimHIDPPNode::makeWiredDevice(mouse.node->info(), mouse.device);
    // The new node was built from the old one's info and has the same path, so detaching by that
    // path removes the old node before the new one takes its place.
    nodes.detach(mouse.node->info().path);
    nodes.attach(mouse.node);
    const QString name = QStringLiteral("MX Master 3S");
    channel->registerDevice(name);
    ASSERT_EQ(phase(name), BleK::ready);
    BLEHIDPPOperations operations(*channel);

    // The three bytes come back unchanged as the wheel status {2, 0x0A, 0x32}, and the first of
    // them alone is the mode.
    mouse.device->setFunctionReply(0x2111, 0x10, {0x02, 0x0A, 0x32}); // read: ratchet
    EXPECT_EQ(operations.wheelSupport(name), WheelModeSupport::supported);
    EXPECT_EQ(operations.readWheelMode(name), 2);
    EXPECT_EQ(operations.readWheelStatus(name), (LogitechWheelStatus{2, 0x0A, 0x32}));
    mouse.device->setFunctionReply(0x2111, 0x20, {0x01});
    EXPECT_TRUE(operations.setWheelMode(name, 1));
    EXPECT_EQ(writesTo(name, tunable, 0x20), 1) << "the tunable feature's write function";
    // The count spans the support query, both reads and the write. Had the write used function
    // 0x10, as it does on the basic feature, it would show up here as a third report.
    EXPECT_EQ(writesTo(name, tunable, 0x10), 2) << "its read function, never the basic feature's";
}

// Unsupported is the device's own word that neither wheel feature is there; a lookup it answered with
// anything else (here a busy error every time) leaves support open.
TEST_F(BleChannelFixture, WheelSupportIsUnsupportedOnlyWhenTheMouseSaysNeitherFeatureIsThere) {
    // An empty smartShiftLookupError leaves the lookup of 0x2110 to the simulated device, which
    // answers that the feature is absent; a value makes that lookup fail with this code.
    struct Case {
        const char* label;
        int productID;
        std::optional<std::uint8_t> smartShiftLookupError;
        WheelModeSupport expected;
    };
    const Case cases[] = {
        {"both absent", 0xB021, std::nullopt, WheelModeSupport::unsupported},
        {"the basic one never answered", 0xB02B, std::uint8_t{0x05}, WheelModeSupport::unavailable},
    };
    for (const Case& c : cases) {
        // Both cases share one fixture and the first mouse stays registered, so each gets its own
        // name and product id. Neither name contains the other, which keeps key matching
        // unambiguous.
        const QString name = QStringLiteral("Pebble ") + QString::fromLatin1(c.label);
        Mouse& mouse = addMouse(name, c.productID);
        mouse.device = std::make_shared<SimHIDPPDevice>(name);
        mouse.device->addFeature(0x2201);
        if (c.smartShiftLookupError) mouse.device->setGetFeatureError(0x2110, *c.smartShiftLookupError);
        mouse.node = SimHIDPPNode::makeWiredDevice(mouse.node->info(), mouse.device);
        nodes.detach(mouse.node->info().path);
        nodes.attach(mouse.node);
        channel->registerDevice(name);
        ASSERT_EQ(phase(name), BleK::ready) << c.label;
        BLEHIDPPOperations operations(*channel);
        EXPECT_EQ(operations.wheelSupport(name), c.expected) << c.label;
    }
}

// A request that times out leaves its answer on the way. Replies are matched by software id, so
// the danger is the moment when the same id comes round again.
TEST_F(BleChannelFixture, ALateReplyIsAbsorbedByTheRequestThatTimedOut) {
    Mouse& mouse = addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    const QString name = QStringLiteral("MX Anywhere 3");
    channel->registerDevice(name);
    const auto handle = *channel->readyHandle(name);

    // The reply is held back, not lost, so the request runs into its time-out while the answer
    // still exists.
    mouse.node->holdNextReplies(1);
    EXPECT_FALSE(channel->request(handle, 1, 0x20, {0x00})) << "no answer within the time-out";
    // The next requests use the other software ids; the late reply arrives before the next.
    for (std::size_t i = 0; i + 1 < hidpp::programSoftwareIDs.size(); ++i)
        ASSERT_TRUE(channel->request(handle, 1, 0x20, {0x00})) << i;
    // Changing the scripted value now makes the two answers distinguishable: the held one was made
    // before this, the coming one carries 0x0C80.
    mouse.device->setFunctionReply(0x2201, 0x20, {0x00, 0x0C, 0x80});
    // After the timed-out request and one request for each of the other ids, the next one uses the
    // first id again. The late reply is delivered just ahead of the true one, the order in which a
    // mix-up would happen.
    mouse.node->releaseHeldBeforeNextReply();
    const auto reply = channel->request(handle, 1, 0x20, {0x00});
    ASSERT_TRUE(reply);
    // Four header bytes come first, then the payload 00 0C 80, so bytes 5 and 6 give 0x0C × 256 +
    // 0x80 = 3200.
    EXPECT_EQ(((*reply)[5] << 8) | (*reply)[6], 3200) << "the answer is this request's, not the late one";
    // The time-out had counted as a failure; the successful requests since then have set the
    // counter back to 0.
    EXPECT_EQ(channel->machine().snapshot(QStringLiteral("mx anywhere 3"))->consecutiveRequestFailures, 0);
}

// Three failures in a row make the channel give up the link and build a new one. Handles carry the
// generation they were issued for, so callers holding an old one must fetch a new handle.
TEST_F(BleChannelFixture, ThreeFailedRequestsRebuildTheLinkUnderANewGeneration) {
    Mouse& mouse = addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    const QString name = QStringLiteral("MX Anywhere 3");
    channel->registerDevice(name);
    const auto handle = *channel->readyHandle(name);
    mouse.node->loseNextReplies(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(channel->request(handle, 1, 0x20, {0x00}));
    // The third failure triggers the rebuild, and the link is ready again before any scheduled
    // time has passed.
    EXPECT_EQ(phase(name), BleK::ready);
    EXPECT_EQ(generation(name), 2u);
    EXPECT_FALSE(channel->request(handle, 1, 0x20, {0x00})) << "the old handle is refused";
    EXPECT_TRUE(channel->request(*channel->readyHandle(name), 1, 0x20, {0x00}));
    EXPECT_TRUE(bluetooth.devices().front().connected) << "the mouse itself was never disconnected";
    // Reports a failure for generation 1 while the link is at generation 2. If it were counted,
    // leftovers of the old link could bring down the new one.
    channel->reportTransportOutcome(name, 1, false);
    EXPECT_EQ(channel->machine().snapshot(QStringLiteral("mx anywhere 3"))->consecutiveRequestFailures, 0)
        << "outcomes of an older generation change nothing";
}

// Closing waits for the node to confirm its cancellation. If the confirmation stays away, a
// watchdog ends the wait after five seconds.
TEST_F(BleChannelFixture, ACloseThatNeverFinishesIsDroppedByTheCancelWatchdog) {
    Mouse& mouse = addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    const QString name = QStringLiteral("MX Anywhere 3");
    // The lease id is needed to give the device up again: unregistering takes both the name and
    // this id.
    const QUuid lease = channel->registerDevice(name);
    mouse.node->setHoldCancellations(true);
    channel->unregisterDevice(name, lease);
    EXPECT_EQ(phase(name), BleK::disconnecting);
    // 4.9 seconds is just short of the limit, and the further 0.2 brings the total to 5.1, just
    // past it. With its lease given up, the link then ends in idle.
    scheduler.advance(4.9);
    EXPECT_EQ(phase(name), BleK::disconnecting);
    scheduler.advance(0.2);
    EXPECT_EQ(phase(name), BleK::idle);

    channel->registerDevice(name);
    EXPECT_EQ(phase(name), BleK::ready);
    EXPECT_EQ(generation(name), 2u);
    // This confirmation belongs to generation 1. Applied to the current link it would tear down a
    // working generation 2, so it has to be ignored.
    mouse.node->completeCancellations(); // the first close finishes late: a stale callback
    EXPECT_EQ(phase(name), BleK::ready);
    EXPECT_TRUE(channel->readyHandle(name));
    mouse.node->setHoldCancellations(false);
}

TEST_F(BleChannelFixture, WithTheDisplaysAsleepNoCancelWatchdogRuns) {
    Mouse& mouse = addMouse(QStringLiteral("MX Anywhere 3"), 0xB025);
    const QString name = QStringLiteral("MX Anywhere 3");
    channel->registerDevice(name);
    mouse.node->setHoldCancellations(true);
    // Putting the displays to sleep closes the link but leaves the lease in place, unlike
    // unregistering.
    channel->setDisplayAwake(false);
    EXPECT_FALSE(channel->readyHandle(name));
    // Twice the watchdog's limit passes and the phase does not move, which shows that no timer was
    // running.
    scheduler.advance(10);
    EXPECT_EQ(phase(name), BleK::disconnecting);
    channel->setDisplayAwake(true); // the watchdog starts now
    scheduler.advance(5.1);
    // Once the watchdog has dropped the old close, the lease still held leads straight to a new
    // link, where the unregistered mouse above ended in idle.
    EXPECT_EQ(phase(name), BleK::ready);
    EXPECT_EQ(generation(name), 2u);
    mouse.node->setHoldCancellations(false);
    mouse.node->completeCancellations();
}

TEST_F(BleChannelFixture, DiscoveryRetriesFollowTheScheduleThenWaitForBluetooth) {
    const QString name = QStringLiteral("MX Anywhere 3");
    channel->registerDevice(name);
    EXPECT_EQ(phase(name), BleK::waiting);
    // Moments counted from registration, not delays. The waits between them are 0.5, 1, 2, 4, 8
    // and 15 seconds.
    const double times[] = {0.5, 1.5, 3.5, 7.5, 15.5, 30.5};
    double now = 0;
    for (int i = 0; i < 6; ++i) {
        // The count already includes the retry being waited for, so it stands at 1 right after
        // registering.
        EXPECT_EQ(channel->discoveryRetryCount(QStringLiteral("mx anywhere 3")), i + 1) << i;
        // Stops a hundredth of a second before the next retry and then steps onto it. For the
        // second one that is 1.5 − 0.5 − 0.01 = 0.99 seconds, followed by 0.01.
        scheduler.advance(times[i] - now - 0.01);
        EXPECT_EQ(channel->discoveryRetryCount(QStringLiteral("mx anywhere 3")), i + 1) << "not yet " << i;
        scheduler.advance(0.01);
        now = times[i];
    }
    // After the sixth retry no timer is left, so from here on a Bluetooth announcement is what
    // gets the link going again. Success then clears the retry count.
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "window exhausted";
    addMouse(name, 0xB025); // BlueZ announces the mouse
    EXPECT_EQ(phase(name), BleK::ready);
    EXPECT_EQ(channel->discoveryRetryCount(QStringLiteral("mx anywhere 3")), 0);
}

TEST_F(BleChannelFixture, FailingSetupBacksOffInsteadOfLooping) {
    const QString name = QStringLiteral("MX Anywhere 3");
    Mouse& mouse = addMouse(name, 0xB025, false); // BlueZ has it, the hidraw node is not there yet
    channel->registerDevice(name);
    EXPECT_EQ(phase(name), BleK::waiting);
    EXPECT_EQ(channel->machine().snapshot(QStringLiteral("mx anywhere 3"))->lastFailure,
              QStringLiteral("connectionSetup"));
    // Attaching a node does not start an attempt by itself; the link stays down until the back-off
    // of half a second ends. The steps of 0.49 and 0.02 seconds lie on either side of that point.
    nodes.attach(mouse.node);
    scheduler.advance(0.49);
    EXPECT_EQ(phase(name), BleK::waiting);
    scheduler.advance(0.02);
    EXPECT_EQ(phase(name), BleK::ready);
}

TEST_F(BleChannelFixture, ABatteryLevelChangeKeepsTheBackOff) {
    const QString name = QStringLiteral("MX Anywhere 3");
    Mouse& mouse = addMouse(name, 0xB025, false);
    channel->registerDevice(name);
    ASSERT_EQ(phase(name), BleK::waiting);
    // The node is attached before the battery update on purpose: an attempt set off by the update
    // would now succeed and show as ready, so a phase of waiting proves that there was none.
    nodes.attach(mouse.node);
    auto info = mouse.info;
    info.batteryPercentage = 41;
    bluetooth.upsert(info); // no news for the link: no attempt before the back-off ends
    EXPECT_EQ(phase(name), BleK::waiting);
    scheduler.advance(0.51);
    EXPECT_EQ(phase(name), BleK::ready);
}

TEST_F(BleChannelFixture, BlueZDisconnectAndAdapterPower) {
    const QString name = QStringLiteral("MX Anywhere 3");
    Mouse& mouse = addMouse(name, 0xB025);
    channel->registerDevice(name);
    auto info = mouse.info;
    info.connected = false;
    bluetooth.upsert(info);
    EXPECT_EQ(phase(name), BleK::waiting);
    EXPECT_EQ(channel->machine().snapshot(QStringLiteral("mx anywhere 3"))->lastFailure,
              QStringLiteral("unexpectedDisconnect"));
    info.connected = true;
    bluetooth.upsert(info);
    EXPECT_EQ(phase(name), BleK::ready);
    bluetooth.setPowered(false);
    // Just "not ready" is asked for while the adapter is off. The lease outlasts the power cut,
    // since the link returns below without another registration.
    EXPECT_NE(phase(name), BleK::ready);
    EXPECT_FALSE(channel->readyHandle(name));
    bluetooth.setPowered(true);
    EXPECT_EQ(phase(name), BleK::ready);
}

// --- Bluetooth LE devices beside the backend ---

namespace {
// A device unknown to the machine counts as having no lease, so this is fine to call after a
// release.
bool bleHasLease(const BLEHIDPPChannel& channel, const QString& name) {
    const auto snapshot = channel.machine().snapshot(BLEHIDPPChannel::deviceKey(name));
    return snapshot && snapshot->hasLease;
}
} // namespace

// Several keys may share one device name, and the lease on that name lasts until its last key is
// released or moved away.
TEST_F(BleChannelFixture, DeviceRegistrationFollowsKeyAndName) {
    const QString name = QStringLiteral("MX Anywhere 3");
    addMouse(name, 0xB025);
    addMouse(QStringLiteral("MX Master 3S"), 0xB034);
    BLEHIDPPDevices devices(*channel);
    // Must exist before the first registration, whose log line is checked below.
    velmora::testing::LogWatch log;
    devices.prepareBLEDevice(QStringLiteral("k1"), name);
    ASSERT_TRUE(channel->isReady(name));
    const auto g = generation(name);
    EXPECT_TRUE(log.contains(QStringLiteral("[HID++] BLE 设备注册 key=k1 name='MX Anywhere 3' (GATT-only)")));
    // The same name in other letters keeps the lease: no new link attempt.
    devices.prepareBLEDevice(QStringLiteral("k1"), QStringLiteral("mx anywhere 3"));
    // An unchanged generation shows that the link was kept. The stored name still takes the new
    // spelling, as the next check shows.
    EXPECT_EQ(generation(name), g);
    EXPECT_EQ(devices.deviceName(QStringLiteral("k1")), QStringLiteral("mx anywhere 3"));
    ASSERT_TRUE(devices.bleSession(QStringLiteral("k1")));
    // A second key on that name keeps its session when the first moves to another name.
    devices.prepareBLEDevice(QStringLiteral("k2"), name);
    // k1 gives up the first name while k2 still uses it, so that lease has to stay. Releasing k2
    // further down removes its last user, and the lease goes with it.
    devices.prepareBLEDevice(QStringLiteral("k1"), QStringLiteral("MX Master 3S"));
    EXPECT_TRUE(bleHasLease(*channel, name));
    EXPECT_TRUE(bleHasLease(*channel, QStringLiteral("MX Master 3S")));
    devices.releaseBLEDevice(QStringLiteral("k2"));
    EXPECT_FALSE(bleHasLease(*channel, name));
    EXPECT_FALSE(devices.bleSession(QStringLiteral("k2")));
    // Releasing a key that was never registered is harmless and still logged.
    devices.releaseBLEDevice(QStringLiteral("nobody"));
    EXPECT_TRUE(log.contains(QStringLiteral("[HID++] BLE 设备注销 key=nobody")));
    devices.prepareBLEDevice(QStringLiteral("k3"), QString());
    EXPECT_FALSE(devices.isRegistered(QStringLiteral("k3")));
    EXPECT_TRUE(log.contains(QStringLiteral("[HID++] BLE 设备名为空,跳过 GATT 注册 key=k3")));
}

TEST_F(BleChannelFixture, DivertedPollPreparation) {
    const QString name = QStringLiteral("MX Anywhere 3");
    Mouse& mouse = addMouse(name, 0xB025, false); // the link is not ready yet
    BLEHIDPPDevices devices(*channel);
    devices.prepareBLEDevice(QStringLiteral("k1"), name);
    using P = BLEHIDPPDevices::PollPrep;
    // A known key whose link is not up yet is asked to wait, while a key that was never prepared
    // fails at once.
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3}).prep, P::warmingUp);
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("unknown"), {0x00C3}).prep, P::failed);
    nodes.attach(mouse.node);
    // One second is enough to pass the first back-off of half a second, after which the attached
    // node is found.
    scheduler.advance(1);
    ASSERT_TRUE(channel->isReady(name));
    // Without the controls feature: five answers "warming up", then "failed" from the sixth on.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3}).prep, P::warmingUp) << i;
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3}).prep, P::failed);
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3}).prep, P::failed);
    // The feature shows up (firmware warmed up): diverted once, a second preparation sends nothing.
    const std::uint8_t controls = mouse.device->addFeature(0x1B04);
    // The feature is looked up again even after "failed" answers, so a mouse that shows it late
    // still gets its diversion.
    const auto ready = devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3, 0x00C4});
    ASSERT_EQ(ready.prep, P::ready);
    EXPECT_EQ(ready.context->controlsFeatureIndex, controls);
    // One report per control: two controls make two writes.
    EXPECT_EQ(writesTo(name, controls, 0x30), 2);
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3, 0x00C4}).prep, P::ready);
    EXPECT_EQ(writesTo(name, controls, 0x30), 2);
    // Undoing a diversion uses the same function 0x30, so it adds a third write to the count.
    devices.restoreBLEDiversion(QStringLiteral("k1"), {0x00C4});
    EXPECT_EQ(devices.divertedControls(QStringLiteral("k1")), std::set<std::uint16_t>{0x00C3});

    // A new link generation starts from scratch: the old diversions are forgotten.
    auto info = mouse.info;
    info.connected = false;
    bluetooth.upsert(info);
    info.connected = true;
    bluetooth.upsert(info);
    ASSERT_TRUE(channel->isReady(name));
    // The record is not cleared by the reconnect itself but at the next preparation. Until then it
    // still lists 0x00C3 from the old link.
    EXPECT_TRUE(devices.divertedControls(QStringLiteral("k1")).size() == 1); // not asked yet
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("k1"), {0x00C3}).prep, P::ready);
    // The sum is 2 diverts, 1 undivert and 1 new divert. Had the old record been kept, 0x00C3
    // would have seemed diverted already and the count would have stayed at 3.
    EXPECT_EQ(writesTo(name, controls, 0x30), 4); // the undivert above and this divert again
}

TEST_F(BleChannelFixture, SimilarNamesNeverGetEachOthersDiversion) {
    addMouse(QStringLiteral("x 3"), 0xB023);
    addMouse(QStringLiteral("x 3s"), 0xB037);
    // The feature is added before the devices are prepared. Both mice give it the same index, so
    // the reports of each node, not the index, tell which mouse was written to.
    const std::uint8_t a = mice[QStringLiteral("x 3")].device->addFeature(0x1B04);
    const std::uint8_t b = mice[QStringLiteral("x 3s")].device->addFeature(0x1B04);
    BLEHIDPPDevices devices(*channel);
    devices.prepareBLEDevice(QStringLiteral("dev-x3"), QStringLiteral("x 3"));
    devices.prepareBLEDevice(QStringLiteral("dev-x3s"), QStringLiteral("x 3s"));
    ASSERT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("dev-x3"), {0x00C3}).prep,
              BLEHIDPPDevices::PollPrep::ready);
    EXPECT_EQ(writesTo(QStringLiteral("x 3"), a, 0x30), 1);
    EXPECT_EQ(writesTo(QStringLiteral("x 3s"), b, 0x30), 0);
}

// Two mice of one model share the name the link is keyed by: neither gets HID++ while both are
// there, so no divert meant for one lands on the other; once one goes, the other starts afresh.
TEST_F(BleChannelFixture, TwoMiceOfOneNameNeverGetEachOthersWrites) {
    const QString name = QStringLiteral("MX Master 3S");
    // Copies, not references: the second addMouse overwrites the map entry of this name, and a
    // reference to the first mouse would then show the second.
    const Mouse first = addMouse(name, 0xB034);
    const Mouse second = addMouse(name, 0xB035);
    const std::uint8_t a = first.device->addFeature(0x1B04);
    const std::uint8_t b = second.device->addFeature(0x1B04);
    // writesTo looks mice up by name and would reach just the second one here, so this counts on a
    // given Mouse instead.
    auto divertsTo = [](const Mouse& mouse, std::uint8_t index) {
        int count = 0;
        for (const auto& report : mouse.node->writtenReports())
            if (report.size() >= 4 && report[2] == index && (report[3] & 0xF0) == 0x30) ++count;
        return count;
    };
    BLEHIDPPDevices devices(*channel);
    devices.prepareBLEDevice(QStringLiteral("dev-1"), name);
    // The lower-case spelling leads to the same device key, so both keys ask for one and the same
    // link.
    devices.prepareBLEDevice(QStringLiteral("dev-2"), name.toLower());
    using P = BLEHIDPPDevices::PollPrep;
    for (const QString& key : {QStringLiteral("dev-1"), QStringLiteral("dev-2")}) {
        EXPECT_EQ(devices.prepareBLEDivertedPoll(key, {0x00C3}).prep, P::failed);
        // Restoring must be silent too: an undivert is also function 0x30 and would show up in the
        // two counts after the loop.
        devices.restoreBLEDiversion(key, {0x00C3});
        EXPECT_FALSE(devices.bleSession(key));
        EXPECT_TRUE(devices.divertedControls(key).empty());
    }
    EXPECT_EQ(divertsTo(first, a), 0);
    EXPECT_EQ(divertsTo(second, b), 0);

    // The second mouse goes away: the first one is diverted, on its own link only.
    devices.releaseBLEDevice(QStringLiteral("dev-2"));
    // The second mouse has to disappear from both the Bluetooth list and the node directory before
    // the name is unique again. The channel is then told to look anew, and the second of virtual
    // time lets a pending back-off run out.
    auto gone = second.info;
    gone.connected = false;
    bluetooth.upsert(gone);
    nodes.detach(second.node->info().path);
    channel->bluetoothChanged();
    scheduler.advance(1);
    ASSERT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("dev-1"), {0x00C3}).prep, P::ready);
    EXPECT_EQ(divertsTo(first, a), 1);
    EXPECT_EQ(divertsTo(second, b), 0);
    EXPECT_EQ(devices.divertedControls(QStringLiteral("dev-1")), std::set<std::uint16_t>{0x00C3});
}

namespace {
// Two mice of one model as the system shows them: one name, one product id, two addresses, each
// hidraw node carrying its mouse's address.
struct BleTwinMice {
    BleChannelFixture::Mouse first;
    BleChannelFixture::Mouse second;
};

// Builds and announces a twin without entering it in the fixture's map, which has room for one
// mouse per name. The caller keeps the returned value, and name-based helpers such as writesTo
// cannot be used on twins.
BleChannelFixture::Mouse bleTwin(BleChannelFixture& fixture, const QString& address, int number) {
    BleChannelFixture::Mouse mouse;
    mouse.device = std::make_shared<SimHIDPPDevice>(QStringLiteral("MX Master 3S"));
    mouse.device->addFeature(0x2201);
    mouse.device->addFeature(0x2110);
    // Third in order, so the controls feature has index 3, the number the twin tests count
    // diversions by.
    mouse.device->addFeature(0x1B04);
    HIDPPNodeInfo info;
    info.path = QStringLiteral("DevSrvsID:bt-twin-") + QString::number(number);
    info.devnode = QStringLiteral("/dev/hidraw-twin") + QString::number(number);
    info.vendorID = 0x046D;
    info.productID = 0xB034;
    info.declaresHIDPPReports = true;
    // The node's copy of the address is in lower case while the Bluetooth entry keeps the caller's
    // spelling, so matching the two must not depend on letter case.
    info.uniqueID = address.toLower();
    mouse.node = SimHIDPPNode::makeWiredDevice(info, mouse.device);
    fixture.nodes.attach(mouse.node);
    mouse.info = {QStringLiteral("/org/bluez/hci0/dev_twin_") + QString::number(number),
                  QStringLiteral("MX Master 3S"),
                  address,
                  0x046D,
                  0xB034,
                  true,
                  50};
    fixture.bluetooth.upsert(mouse.info);
    return mouse;
}

// The same test of bytes 2 and 3 as in writesTo, but on a given mouse.
int bleTwinWrites(const BleChannelFixture::Mouse& mouse, std::uint8_t featureIndex, std::uint8_t function) {
    int count = 0;
    for (const auto& report : mouse.node->writtenReports())
        if (report.size() >= 4 && report[2] == featureIndex && (report[3] & 0xF0) == function) ++count;
    return count;
}
} // namespace

// Two mice of one name known by their addresses: each has a link, a session and a node of its own, and
// every write lands on the mouse it was meant for.
TEST_F(BleChannelFixture, TwinsByAddressEachGetTheirOwnLinkAndWrites) {
    const BleTwinMice twins{bleTwin(*this, QStringLiteral("F0:00:00:00:B0:01"), 1),
                            bleTwin(*this, QStringLiteral("F0:00:00:00:B0:02"), 2)};
    BLEHIDPPDevices devices(*channel);
    const QString name = QStringLiteral("MX Master 3S");
    // One address is written with dashes and the other in lower case, yet both must arrive at the
    // link names worked out below from the colon form.
    devices.prepareBLEDevice(QStringLiteral("dev-1"), name, QStringLiteral("F0-00-00-00-B0-01"));
    devices.prepareBLEDevice(QStringLiteral("dev-2"), name, QStringLiteral("f0:00:00:00:b0:02"));
    const QString link1 = BLEHIDPPChannel::addressLinkName(QStringLiteral("F0:00:00:00:B0:01"));
    const QString link2 = BLEHIDPPChannel::addressLinkName(QStringLiteral("F0:00:00:00:B0:02"));
    EXPECT_EQ(devices.linkName(QStringLiteral("dev-1")), link1);
    ASSERT_TRUE(channel->isReady(link1));
    ASSERT_TRUE(channel->isReady(link2));
    EXPECT_EQ(channel->nodePath(link1), twins.first.node->info().path);
    EXPECT_EQ(channel->nodePath(link2), twins.second.node->info().path);
    // The mice share this name, and the leases were taken on the addresses, so asking by name must
    // not pick either of them.
    EXPECT_FALSE(channel->isReady(name)) << "the name stands for neither";

    using P = BLEHIDPPDevices::PollPrep;
    ASSERT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("dev-2"), {0x00C3}).prep, P::ready);
    EXPECT_EQ(bleTwinWrites(twins.second, 3, 0x30), 1);
    EXPECT_EQ(bleTwinWrites(twins.first, 3, 0x30), 0);
    // The twins get different controls, so the two records checked next would reveal a mix-up
    // between the sessions.
    ASSERT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("dev-1"), {0x00C4}).prep, P::ready);
    EXPECT_EQ(devices.divertedControls(QStringLiteral("dev-1")), std::set<std::uint16_t>{0x00C4});
    EXPECT_EQ(devices.divertedControls(QStringLiteral("dev-2")), std::set<std::uint16_t>{0x00C3});

    EXPECT_EQ(devices.writeDPI(QStringLiteral("dev-1"), 1200), 1200);
    EXPECT_EQ(bleTwinWrites(twins.first, 1, 0x30), 1);
    EXPECT_EQ(bleTwinWrites(twins.second, 1, 0x30), 0);
    // The mode read is 1 and the reply to the write shows 2, so the toggle goes from 1 to 2 and
    // counts as written.
    twins.second.device->setFunctionReply(0x2110, 0x00, {0x01});
    twins.second.device->setFunctionReply(0x2110, 0x10, {0x02});
    const auto toggled = devices.toggleWheelMode(QStringLiteral("dev-2"));
    EXPECT_TRUE(toggled.written);
    EXPECT_EQ(toggled.newMode(), 2);
    EXPECT_EQ(bleTwinWrites(twins.second, 2, 0x10), 1);
    EXPECT_EQ(bleTwinWrites(twins.first, 2, 0x10), 0);

    // One twin leaves: the other keeps its link, its session and its diversion.
    auto gone = twins.first.info;
    gone.connected = false;
    bluetooth.upsert(gone);
    devices.releaseBLEDevice(QStringLiteral("dev-1"));
    EXPECT_FALSE(channel->isReady(link1));
    EXPECT_FALSE(devices.writeDPI(QStringLiteral("dev-1"), 800));
    EXPECT_EQ(devices.prepareBLEDivertedPoll(QStringLiteral("dev-2"), {0x00C3}).prep, P::ready);
    EXPECT_EQ(bleTwinWrites(twins.second, 3, 0x30), 1) << "nothing diverted twice";
    // Still the one write of 1200: the refused 800 above reached neither this mouse nor, under its
    // key, another link.
    EXPECT_EQ(bleTwinWrites(twins.first, 1, 0x30), 1);
}

// A hidraw node that carries another mouse's address is never taken for this one, even as the only
// node of the product.
TEST_F(BleChannelFixture, ANodeOfAnotherAddressIsNeverTaken) {
    BleChannelFixture::Mouse mouse = bleTwin(*this, QStringLiteral("F0:00:00:00:B0:01"), 1);
    // Just the Bluetooth entry moves to the address ending in 09. The node still carries the one
    // ending in 01, while vendor and product continue to match, so the address alone speaks
    // against it.
    auto elsewhere = mouse.info;
    elsewhere.address = QStringLiteral("F0:00:00:00:B0:09");
    bluetooth.upsert(elsewhere);
    const QString link = BLEHIDPPChannel::addressLinkName(elsewhere.address);
    channel->registerDevice(link);
    EXPECT_FALSE(channel->isReady(link));
    EXPECT_FALSE(channel->nodePath(link));
    // Not even a trial request may go out: the node has to be ruled out by its address before
    // anything is written to it.
    EXPECT_TRUE(mouse.node->writtenReports().empty());
}

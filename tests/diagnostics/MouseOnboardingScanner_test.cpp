/*
 * Runs the scanner against a simulated receiver and checks both what it reports and what it sends.
 * A test scripts replies on the receiver or the paired mouse, builds a scanner over the directory
 * and the manual wait clock, scans, then inspects the result, the written frames and the open
 * counts. Replies must be scripted before the scan, since the scan runs to its end inside the
 * call. Wireless ids come from the receiver's paged register 0xB5, while controls, features and
 * gaming values come from requests addressed to the mouse's slot. The last-but-one test calls the
 * static reply matchers directly on raw bytes.
 */
#include "diagnostics/MouseOnboardingScanner.h"

#include "core_kit/Clock.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimHIDPPNode.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Taken from the scanner so that the expected frames follow it. It shares byte 3 of a request with
// the function number, so it has to fit in the low four bits.
constexpr std::uint8_t scanTestSoftwareID = MouseOnboardingScanner::softwareID;

// The vendor and product equal those of scanTestMouse, which is how the directory finds this node
// for that mouse. Passing another usage page gives an interface that differs in that respect
// alone.
HIDPPNodeInfo scanTestNodeInfo(const QString& path, std::uint32_t usagePage = 0xFF00) {
    HIDPPNodeInfo info;
    info.transportRegistryID = 9;
    info.path = path;
    info.vendorID = 0x046D;
    info.productID = 0xC548;
    info.usagePairs = {{usagePage, 0x0001}};
    info.primaryUsagePage = usagePage;
    info.primaryUsage = 0x0001;
    info.declaresHIDPPReports = true;
    return info;
}

// The defaults describe a mouse the scanner accepts. A test changes one argument at a time to see
// which condition turns a mouse away.
MouseDevice scanTestMouse(const QString& transport = QStringLiteral("usbReceiver"),
                          std::int64_t vendor = 0x046D) {
    MouseDevice mouse;
    mouse.id = QStringLiteral("m1");
    mouse.logicalDeviceID = QStringLiteral("L1");
    mouse.vendorID = vendor;
    mouse.productID = 0xC548;
    mouse.deviceName = QStringLiteral("Receiver Mouse");
    mouse.transportTypeRaw = transport;
    return mouse;
}

// The pairing register's value for one sub-page: bytes 10 and 11 of the reply hold the wireless id.
// A pairing page's value after the sub-page byte: destination, report interval, then the wireless id.
std::vector<std::uint8_t> scanTestPairing(int wpid) {
    // The id goes high byte first: 0x405E becomes 0x40, 0x5E. With four header bytes and the
    // sub-page byte in front of this value, the two land at bytes 7 and 8 of the report.
    return {0x27, 0x08, static_cast<std::uint8_t>(wpid >> 8), static_cast<std::uint8_t>(wpid & 0xFF), 0,
            0,    0x02};
}

class ScannerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = SimHIDPPNode::makeReceiver(scanTestNodeInfo(QStringLiteral("DevSrvsID:1")));
        mouse = std::make_shared<SimHIDPPDevice>(QStringLiteral("M"));
        // Slot 1 is the device number in byte 1 of the mouse's frames; the frame counts further
        // down depend on it.
        receiver->pair(1, mouse);
        directory.attach(receiver);
    }

    // A mouse with three controls and a feature table of two entries.
    void scriptFullMouse() {
        // The order of the addFeature calls fixes the feature indexes: the root is 0, so 0x1B04
        // gets 1 and 0x0001 gets 2. The expected feature table relies on this order.
        const std::uint8_t controls = mouse->addFeature(0x1B04);
        mouse->addFeature(0x0001);
        // Function 0x00 gives the number of entries, and function 0x10 is then asked for one entry
        // at a time.
        mouse->setFunctionReply(0x1B04, 0x00, {3});
        // Two bytes of control id, two of task id, then flags: this entry reads as id 0x52, task
        // 0x38, and bit 0x20 makes it divertable.
        mouse->setEntryReply(0x1B04, 0x10, 0, {0x00, 0x52, 0x00, 0x38, 0x20});
        mouse->setEntryReply(0x1B04, 0x10, 1, {0x00, 0x00, 0x00, 0x00, 0x00}); // id 0: no control
        mouse->setEntryReply(0x1B04, 0x10, 2, {0x00, 0xC3, 0x00, 0xA9, 0x30});
        // The count leaves out the root, so 2 means that indexes 1 and 2 are read and the finished
        // table has three records.
        mouse->setFunctionReply(0x0001, 0x00, {2});
        mouse->setEntryReply(0x0001, 0x10, 1, {0x1B, 0x04, 0x00});
        mouse->setEntryReply(0x0001, 0x10, 2, {0x00, 0x01, 0x00});
        (void)controls;
        // The low digit of the sub-page is the slot index from zero, so 0x20 is the page of slot
        // 1.
        receiver->setReceiverPagedRegister(0xB5, 0x20, scanTestPairing(0x405E));
    }

    // The wait clock is built from this one, and members are initialised in the order they are
    // declared, so the clock has to come first.
    ManualClock clock;
    ManualHIDPPWaitClock wait{clock};
    SimHIDPPNodeDirectory directory;
    std::shared_ptr<SimHIDPPNode> receiver;
    std::shared_ptr<SimHIDPPDevice> mouse;
};

TEST_F(ScannerFixture, AResponsiveReceiverGivesTheWirelessIdControlsAndFeatureTable) {
    scriptFullMouse();
    MouseOnboardingScanner scanner(directory, wait);
    const auto results = scanner.scanDevices({scanTestMouse()});
    ASSERT_EQ(results.size(), 1u);
    const auto& result = results[0];
    EXPECT_EQ(result.rawWPID, 0x405E);
    ASSERT_TRUE(result.controls);
    // Three entries were scripted but two records are expected: the entry with id 0 is dropped,
    // not kept as an empty control.
    EXPECT_EQ(*result.controls,
              (std::vector<MouseOnboardingScanner::ControlRecord>{{0x52, 0x38, true}, {0xC3, 0xA9, true}}));
    ASSERT_TRUE(result.features);
    // The first record is the root, which the scanner adds itself; no scripted entry describes it.
    EXPECT_EQ(*result.features, (std::vector<MouseOnboardingScanner::FeatureRecord>{
                                    {0, 0x0000, 0}, {1, 0x1B04, 0}, {2, 0x0001, 0}}));
    EXPECT_FALSE(result.gseries);
    EXPECT_EQ(receiver->activeReaders(), 0) << "a scan leaves no open handle";
    // Every HID++ 2.0 request carried the scanner's own software id.
    for (const auto& frame : receiver->writtenReports()) {
        // Frames to 0xFF go to the receiver itself and carry a register number in byte 3, so there
        // is no software id to check in them.
        if (frame[1] != 0xFF) {
            EXPECT_EQ(frame[3] & 0x0F, scanTestSoftwareID);
        }
    }
}

// Two mice have the right vendor on another transport and one has the right transport with another
// vendor, so both conditions are tried separately. The receiver would answer if asked, which makes
// the empty result the filter's doing, before a node is opened.
TEST_F(ScannerFixture, OnlyLogitechReceiverMiceAreScannedAndOthersSendNothing) {
    scriptFullMouse();
    MouseOnboardingScanner scanner(directory, wait);
    const auto results =
        scanner.scanDevices({scanTestMouse(QStringLiteral("ble")), scanTestMouse(QStringLiteral("usbWired")),
                             scanTestMouse(QStringLiteral("usbReceiver"), 0x1234)});
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(receiver->writtenReports().empty());
    EXPECT_EQ(receiver->openCount(), 0);
}

// With the kernel's receiver driver bound, the mouse carries the wireless product id of the device the
// driver made for it, and the node directory answers that product with the receiver's own node (whose
// product is the receiver's): that node is the one scanned.
TEST_F(ScannerFixture, TheReceiverNodeTheDirectoryGivesForAPairedMousesProductIsScanned) {
    scriptFullMouse();
    class PairedProductDirectory final : public HIDPPNodeDirectory {
    public:
        explicit PairedProductDirectory(HIDPPNodeDirectory& receivers) : receivers_(receivers) {}
        std::vector<HIDPPNodeInfo> nodes(int vendorID, int productID) override {
            // Just the paired product 0x405E is turned into the receiver's 0xC548; other products
            // pass through unchanged.
            return receivers_.nodes(vendorID, productID == 0x405E ? 0xC548 : productID);
        }
        std::unique_ptr<HIDPPTransport> open(const QString& path) override { return receivers_.open(path); }
        void setHotplugHandler(std::function<void()>) override {}

    private:
        // Held by reference, so the wrapped directory must outlive this one; the fixture's member
        // does.
        HIDPPNodeDirectory& receivers_;
    } paired(directory);
    MouseDevice pairedMouse = scanTestMouse();
    pairedMouse.productID = 0x405E;
    MouseOnboardingScanner scanner(paired, wait);
    const auto results = scanner.scanDevices({pairedMouse});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].rawWPID, 0x405E);
    // Controls are read from the mouse's slot, so their presence shows the scan went past the
    // receiver's register to the device.
    EXPECT_TRUE(results[0].controls);
}

TEST_F(ScannerFixture, ALateReplyToAnEarlierSubPageIsNotTakenForTheNextRead) {
    // The first read (slot 1, sub-page 0x20) gets no answer in time; its reply then arrives just
    // before the reply to the next read (sub-page 0x30) and must not be taken as that one's.
    receiver->setReceiverPagedRegister(0xB5, 0x20, scanTestPairing(0x1111));
    receiver->setReceiverPagedRegister(0xB5, 0x30, scanTestPairing(0x2222)); // not a pairing page: no id
    // Sub-page 0x21 belongs to slot 2 and is the one source of the expected 0x4082. A result of
    // 0x1111 or 0x2222 would mean a reply was credited to the wrong read or the wrong page was
    // decoded.
    receiver->setReceiverPagedRegister(0xB5, 0x21, scanTestPairing(0x4082));
    receiver->holdNextReplies(1);
    receiver->releaseHeldBeforeNextReply();
    MouseOnboardingScanner scanner(directory, wait);
    const auto result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rawWPID, 0x4082);
}

TEST_F(ScannerFixture, ZeroValuesAndErrorsMoveOnToTheNextSubPageAndSlot) {
    // A pairing page that answers with id 0 counts as no id, so the search has to continue instead
    // of ending with 0.
    receiver->setReceiverPagedRegister(0xB5, 0x20, scanTestPairing(0));
    // Slot 2 (0x21 = sub-page 0x20, slot index 1) holds the id; slot 1's other pages are errors.
    receiver->setReceiverPagedRegister(0xB5, 0x21, scanTestPairing(0x4099));
    MouseOnboardingScanner scanner(directory, wait);
    const auto result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rawWPID, 0x4099);
}

// The counts the device claims, 40 controls and 200 features, exceed the limits of 32 and 64.
// Since the entry reads fail, the test also shows that an error on one entry does not end the
// loop.
TEST_F(ScannerFixture, CountsAreCappedAndTheRootEntryAloneIsNoTable) {
    mouse->addFeature(0x1B04);
    mouse->addFeature(0x0001);
    mouse->setFunctionReply(0x1B04, 0x00, {40});
    mouse->setFunctionError(0x1B04, 0x10, 0x02); // no control answers
    mouse->setFunctionReply(0x0001, 0x00, {200});
    mouse->setFunctionError(0x0001, 0x10, 0x02);
    MouseOnboardingScanner scanner(directory, wait);
    const auto result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result);
    // With no entry read the optional stays unset, which tells "nothing learned" apart from an
    // empty list.
    EXPECT_FALSE(result->controls);
    EXPECT_FALSE(result->features);
    int controlReads = 0;
    int featureReads = 0;
    for (const auto& frame : receiver->writtenReports()) {
        // Keeps requests to slot 1 with function 0x10. The mask removes the software id from the
        // low half of byte 3, and byte 2 then tells the two features apart by index.
        if (frame[1] != 1 || (frame[3] & 0xF0) != 0x10) continue;
        if (frame[2] == 1) ++controlReads;
        if (frame[2] == 2) ++featureReads;
    }
    EXPECT_EQ(controlReads, 32);
    EXPECT_EQ(featureReads, 64);
}

TEST_F(ScannerFixture, GamingProbeReadsOnlyWhatThePresentFeaturesOffer) {
    mouse->addFeature(0x8100);
    // The mode is the first byte of the answer to function 0x20, here 2.
    mouse->setLongFunctionReply(0x8100, 0x20, {2});
    MouseOnboardingScanner scanner(directory, wait);
    auto result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result && result->gseries);
    EXPECT_EQ(result->gseries->onboardMode, 2);
    EXPECT_FALSE(result->gseries->nbButtons);
    EXPECT_FALSE(result->gseries->remapping);

    // The same scanner scans the same mouse again, so this feature is found only if the lookup is
    // repeated and not remembered from the first scan.
    mouse->addFeature(0x8110);
    mouse->setLongFunctionReply(0x8110, 0x00, {5});
    // The failed remapping read must not discard the button count that function 0x00 already gave.
    mouse->setFunctionError(0x8110, 0x30, 0x02); // an error answer gives nothing
    result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result && result->gseries);
    EXPECT_EQ(result->gseries->nbButtons, 5);
    EXPECT_FALSE(result->gseries->remapping);
}

TEST_F(ScannerFixture, InterfacesOtherThanTheVendorPageAreNeverOpened) {
    // Same vendor and product as the receiver, so the directory offers both nodes and the usage
    // page alone decides between them.
    auto mouseInterface = SimHIDPPNode::makeReceiver(scanTestNodeInfo(QStringLiteral("DevSrvsID:2"), 0x0001));
    directory.attach(mouseInterface);
    MouseOnboardingScanner scanner(directory, wait);
    scanner.scanDevice(scanTestMouse());
    EXPECT_EQ(mouseInterface->openCount(), 0);
    // One open serves the register reads and the slot reads of the whole scan.
    EXPECT_EQ(receiver->openCount(), 1);
}

TEST_F(ScannerFixture, TheDeadlineStopsASilentReceiverEarly) {
    // Far more than a scan can ask for, so no request is answered and the scan ends through the
    // deadline of 5 seconds given below.
    receiver->loseNextReplies(1'000'000);
    MouseOnboardingScanner scanner(directory, wait, 5.0);
    const auto result = scanner.scanDevice(scanTestMouse());
    ASSERT_TRUE(result) << "an opened but silent receiver still gives the device's ids";
    EXPECT_FALSE(result->rawWPID);
    EXPECT_TRUE(scanner.deadlinePassed());
    EXPECT_LE(clock.uptime(), 5.0 + 0.001) << "no wait runs past the deadline (to the millisecond)";
}

TEST(ScannerMatchers, RepliesAreMatchedBySlotFunctionAndSoftwareId) {
    using S = MouseOnboardingScanner;
    const std::uint8_t sw = scanTestSoftwareID;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> report;
        bool root;
        bool feature; // slot 1, index 4, function 0x10
    };
    // Both matchers run on each report, so a root reply must also fail as a feature reply and the
    // other way round. In a normal reply byte 2 is the feature index and byte 3 the function with
    // the software id. An error puts 0xFF or 0x8F in byte 2 and moves those two up by one: in the
    // feature error, byte 3 is index 4 and byte 4 is 0x10 with the id.
    const std::vector<Case> cases = {
        {"root reply", {0x10, 1, 0x00, sw, 5, 0, 0}, true, false},
        {"root reply of the live link's id", {0x10, 1, 0x00, 0x0A, 5, 0, 0}, false, false},
        {"root reply for another slot", {0x10, 2, 0x00, sw, 5, 0, 0}, false, false},
        {"root error", {0x10, 1, 0xFF, 0x00, sw, 0x05, 0}, true, false},
        {"feature reply", {0x11, 1, 4, static_cast<std::uint8_t>(0x10 | sw), 0, 0, 0}, false, true},
        {"feature reply of another function",
         {0x11, 1, 4, static_cast<std::uint8_t>(0x20 | sw), 0, 0, 0},
         false,
         false},
        {"feature error", {0x10, 1, 0x8F, 4, static_cast<std::uint8_t>(0x10 | sw), 2, 0}, false, true},
        {"not HID++", {0x02, 1, 4, static_cast<std::uint8_t>(0x10 | sw), 0, 0, 0}, false, false},
        {"too short", {0x10, 1, 0x00}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(S::matchRootReply(c.report, 1), c.root) << c.name;
        EXPECT_EQ(S::matchFeatureReply(c.report, 1, 4, 0x10), c.feature) << c.name;
    }
    // A long register answer from the receiver: 0x83 repeats the read request, 0xB5 the register
    // and byte 4 the sub-page. The sub-page is what separates the answers for two slots.
    const std::vector<std::uint8_t> pairing{0x11, 0xFF, 0x83, 0xB5, 0x20, 0, 0, 0x40, 0x5E, 0, 0, 0};
    EXPECT_TRUE(S::matchPairingRegisterReply(pairing, 0x20));
    EXPECT_FALSE(S::matchPairingRegisterReply(pairing, 0x30)) << "another sub-page";
    EXPECT_FALSE(S::matchPairingRegisterReply(pairing, 0x21)) << "another slot";
    EXPECT_TRUE(
        S::matchPairingRegisterReply(std::vector<std::uint8_t>{0x10, 0xFF, 0x8F, 0x83, 0xB5, 3, 0}, 0x30));
}

TEST_F(ScannerFixture, TheWirelessIDIsReadAtBytesSevenAndEightOfThePairingPage) {
    // Replies shaped like a receiver's: sub-page, destination, report interval, wireless id, then
    // reserved bytes and the device type; bytes 10-11 hold other things (0x0202 on a real receiver).
    struct Case {
        const char* name;
        std::uint8_t page;
        // Starts after the sub-page byte, so element 2 of the value is byte 7 of the report and
        // element 5 is byte 10.
        std::vector<std::uint8_t> value;
        std::optional<int> expected;
    };
    const std::vector<Case> cases{
        {"MX Master 3 on a Unifying receiver",
         0x20,
         {0x36, 0x08, 0x40, 0x82, 0x00, 0x02, 0x02, 0x07},
         0x4082},
        {"M720 on slot 2", 0x21, {0x46, 0x08, 0x40, 0x5E, 0x00, 0x02, 0x02, 0x04}, 0x405E},
        {"Bolt device", 0x20, {0x52, 0x00, 0xB0, 0x34, 0x00, 0x00, 0x00, 0x02}, 0xB034},
        {"an empty slot is no id", 0x20, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00}, std::nullopt},
        {"the extended page carries no id",
         0x30,
         {0x12, 0x34, 0x56, 0x78, 0x00, 0x02, 0x02, 0x00},
         std::nullopt},
    };
    for (const auto& c : cases) {
        // A new receiver for each row, because a page set by an earlier row would still answer:
        // the id on 0x20 from the first row would be found before the second row's on 0x21.
        auto fresh = SimHIDPPNode::makeReceiver(scanTestNodeInfo(QStringLiteral("DevSrvsID:1")));
        fresh->pair(1, mouse);
        fresh->setReceiverPagedRegister(0xB5, c.page, c.value);
        SimHIDPPNodeDirectory own;
        own.attach(fresh);
        MouseOnboardingScanner scanner(own, wait);
        const auto result = scanner.scanDevice(scanTestMouse());
        EXPECT_EQ(result ? result->rawWPID : std::nullopt, c.expected) << c.name;
    }
}

} // namespace

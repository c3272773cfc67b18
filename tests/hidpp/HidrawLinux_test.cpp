/*
 * Tests the Linux side of HID++ access from recorded udev data up to a working backend. The first
 * half parses report descriptors, turns udev exports into node records and those into node infos,
 * and checks which nodes are offered as paths. The second half replaces the hidraw node with one
 * end of a socket pair: a thread or a closed peer plays the device, while the real transport and
 * its reader thread run on the other end. Those tests depend on real threads, so they wait on
 * promises and not on virtual time.
 */
#include "HIDPPTestLink.h"
#include "HidrawFixtures.h"

#include "hidpp/HIDPPDiscovery.h"
#include "hidpp/HIDPPWaitClock.h"
#include "hidpp/LogitechHIDPPBackend.h"
#include "platform/HIDReportDescriptor.h"
#include "platform/linux/HidrawHIDPPTransport.h"
#include "platform/linux/HidrawNodeRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace velmora;
using namespace velmora::fixtures;

namespace {

// Runs a fixture through both conversion steps. It uses EXPECT because ASSERT cannot be used in a
// function that returns a value; if the second step fails, an empty info goes back and the
// caller's checks fail too.
HIDPPNodeInfo nodeFrom(const char* udev, const char* descriptor) {
    auto record = HidrawNodeRecord::fromUdevadmExport(QString::fromUtf8(udev), hexBytes(descriptor));
    EXPECT_TRUE(record);
    auto info = hidppNodeInfo(*record);
    EXPECT_TRUE(info);
    return info.value_or(HIDPPNodeInfo{});
}

using Collection = HIDReportDescriptor::Collection;

} // namespace

TEST(HIDReportDescriptorParser, ReadsCollectionsAndTheirReportIDs) {
    const auto receiver = HIDReportDescriptor::parse(hexBytes(receiverHIDPPDescriptor));
    ASSERT_TRUE(receiver);
    // Each entry is usage page, usage and report ids. The third collection holds two reports, so
    // its ids 0x20 and 0x21 end up in one entry.
    EXPECT_EQ(receiver->topLevelCollections,
              (std::vector<Collection>{{0xFF00, 1, {0x10}}, {0xFF00, 2, {0x11}}, {0xFF00, 4, {0x20, 0x21}}}));

    const auto mouse = HIDReportDescriptor::parse(hexBytes(receiverMouseDescriptor));
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->topLevelCollections, (std::vector<Collection>{{0x0001, 0x0002, {}}}))
        << "only top-level collections count; a report without id declares none";

    const auto wired = HIDReportDescriptor::parse(hexBytes(wiredMouseDescriptor));
    ASSERT_TRUE(wired);
    ASSERT_EQ(wired->topLevelCollections.size(), 4u);
    EXPECT_TRUE(wired->declaresReportID(0x11));
    // The mouse does declare 0x10, but on page 0xFF00, which the filter excludes; its keyboard and
    // consumer collections carry ids 1 and 3.
    EXPECT_FALSE(wired->declaresReportID(0x10, [](std::uint32_t page) { return page < 0xFF00; }));
}

TEST(HIDReportDescriptorParser, RejectsDamagedDescriptors) {
    QByteArray truncated = hexBytes(receiverHIDPPDescriptor);
    truncated.chop(2); // cuts into the last item and leaves a collection open
    EXPECT_FALSE(HIDReportDescriptor::parse(truncated));
    // The prefix 06 announces two data bytes and one follows.
    EXPECT_FALSE(HIDReportDescriptor::parse(hexBytes("06 00"))) << "item data beyond the end";
    EXPECT_FALSE(HIDReportDescriptor::parse(hexBytes("C0"))) << "end without collection";
    EXPECT_FALSE(HIDReportDescriptor::parse(hexBytes("B4"))) << "pop without push";
    // Empty input is not damage: it parses to a descriptor without collections.
    EXPECT_TRUE(HIDReportDescriptor::parse(QByteArray()));
}

TEST(HidrawNodeRecords, RecordedNodesBecomeHIDPPNodeInfos) {
    const HIDPPNodeInfo receiver = nodeFrom(receiverHIDPPNode, receiverHIDPPDescriptor);
    EXPECT_EQ(receiver.vendorID, 0x046D);
    EXPECT_EQ(receiver.productID, 0xC52B);
    EXPECT_EQ(receiver.devnode, QStringLiteral("/dev/hidraw2"));
    EXPECT_TRUE(receiver.declaresHIDPPReports);
    // The path is hashed from the HID device's sysfs path, without the trailing hidraw/hidraw2, so
    // it does not depend on the number the hidraw node was given.
    EXPECT_EQ(receiver.path,
              QStringLiteral("DevSrvsID:") +
                  QString::number(stableDeviceID(QStringLiteral(
                      "/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003"))));
    // Bus 001 and device 003 give 65536 + 3 = 65539.
    EXPECT_EQ(receiver.transportRegistryID, (1u << 16) | 3)
        << "bus and device number, as the evdev road names the receiver's mouse node";

    const HIDPPNodeInfo receiverMouse = nodeFrom(receiverMouseNode, receiverMouseDescriptor);
    EXPECT_FALSE(receiverMouse.declaresHIDPPReports);
    EXPECT_EQ(receiverMouse.transportRegistryID, receiver.transportRegistryID) << "one USB device, one id";
    // Interfaces 1 and 2 of the receiver share the transport id, so the path is what tells them
    // apart.
    EXPECT_NE(receiverMouse.path, receiver.path);

    const HIDPPNodeInfo wired = nodeFrom(wiredMouseNode, wiredMouseDescriptor);
    EXPECT_EQ(wired.productID, 0xC08B);
    EXPECT_TRUE(wired.declaresHIDPPReports);
    // Same bus but device 4 instead of 3, so the low half of the id differs.
    EXPECT_NE(wired.transportRegistryID, receiver.transportRegistryID);

    // The receiver's descriptor stands in for the mouse's own here; the transport id depends on
    // the udev data alone.
    const HIDPPNodeInfo bluetooth = nodeFrom(bluetoothMouseNode, receiverHIDPPDescriptor);
    EXPECT_EQ(bluetooth.transportRegistryID, 0u) << "no USB device above a Bluetooth node";
    const HIDPPNodeInfo uhid = nodeFrom(uhidReceiverNode, receiverHIDPPDescriptor);
    // The record has USB as its HID bus but no USB device to take numbers from, so the id is
    // derived from the HID device's path. Without it the node would have 0, like the Bluetooth
    // one.
    EXPECT_EQ(uhid.transportRegistryID,
              softwareUSBDeviceID(QStringLiteral("/devices/virtual/misc/uhid/0003:046D:C5FE.0004")))
        << "a USB-bus device made through uhid stands for itself";
    EXPECT_EQ(bluetooth.uniqueID, QStringLiteral("f0:1a:2b:3c:4d:5e")) << "the mouse's address";
    EXPECT_TRUE(receiver.uniqueID.isEmpty());
}

TEST(HidrawNodeRecords, BadRecordsAreSkipped) {
    EXPECT_FALSE(
        HidrawNodeRecord::fromUdevadmExport(QStringLiteral("P: /devices/x\nE: SUBSYSTEM=input\n"), {}));
    // A1 01 opens a collection and never closes it. The record is still built, because the
    // descriptor is parsed later, when the node info is made.
    auto record =
        HidrawNodeRecord::fromUdevadmExport(QString::fromUtf8(receiverHIDPPNode), hexBytes("A1 01"));
    ASSERT_TRUE(record);
    EXPECT_FALSE(hidppNodeInfo(*record)) << "an unreadable descriptor skips the node";
    // The descriptor is repaired first, so that the malformed vendor field in HID_ID is the one
    // remaining reason to fail.
    record->reportDescriptor = hexBytes(receiverHIDPPDescriptor);
    record->hid->properties[QStringLiteral("HID_ID")] = QStringLiteral("0003:zz:0000C52B");
    EXPECT_FALSE(hidppNodeInfo(*record));
}

TEST(HidrawNodeRecords, OnlyUSBHIDPPInterfacesAreCandidates) {
    SimHIDPPNodeDirectory directory;
    const HIDPPNodeInfo receiver = nodeFrom(receiverHIDPPNode, receiverHIDPPDescriptor);
    for (auto [udev, descriptor] : {std::pair{receiverHIDPPNode, receiverHIDPPDescriptor},
                                    std::pair{receiverMouseNode, receiverMouseDescriptor},
                                    std::pair{wiredMouseNode, wiredMouseDescriptor},
                                    std::pair{bluetoothMouseNode, receiverHIDPPDescriptor}}) {
        directory.attach(SimHIDPPNode::makeReceiver(nodeFrom(udev, descriptor)));
    }
    // Product 0 matches any product of the vendor. Of the four nodes, the receiver's mouse
    // interface drops out for lack of HID++ reports and the Bluetooth mouse for lack of a USB
    // device.
    const auto candidates = enumerateHIDPPPathCandidates(directory, 0x046D, 0);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], (LogitechHIDPPPathCandidate{receiver.transportRegistryID, receiver.path, 2}));
    // Usage 2 is the collection of the long report 0x11, although the descriptor lists the short
    // one first.
    EXPECT_EQ(candidates[1].primaryUsage, 2);
    // Asking for the Bluetooth mouse by its product id does not bring it back; the USB condition
    // still applies.
    EXPECT_TRUE(enumerateHIDPPPathCandidates(directory, 0x046D, 0xB023).empty());
}

// With the kernel's receiver driver bound, each paired mouse gets a device of its own below the
// receiver, with a hidraw node that declares HID++ too. Writes there reach the mouse only readdressed
// by the driver, so a receiver request (slot 0xFF) on it lands on the mouse: the receiver's node is the
// path, and it is what a query for the mouse's product finds.
TEST(HidrawNodeRecords, AReceiverNodeServesItsPairedMiceWhoseOwnNodesAreNoPath) {
    std::vector<HidrawNodeRecord> records;
    for (auto [udev, descriptor] : {std::pair{receiverHIDPPNode, receiverHIDPPDescriptor},
                                    std::pair{pairedMouseNode, wiredMouseDescriptor},
                                    std::pair{wiredMouseNode, wiredMouseDescriptor}}) {
        auto record = HidrawNodeRecord::fromUdevadmExport(QString::fromUtf8(udev), hexBytes(descriptor));
        ASSERT_TRUE(record);
        records.push_back(*record);
    }
    // The export lists a second HID device above the mouse's own, and that is how a device made by
    // the receiver's driver is recognized.
    EXPECT_TRUE(records[1].outerHid);
    EXPECT_FALSE(hidppNodeInfo(records[1])) << "the driver's device of the mouse is no HID++ path";

    struct Query {
        int vendor;
        int product;
        std::vector<std::string> devnodes;
    };
    // Product 0x4082 exists only as the paired mouse's HID id, so finding hidraw2 for it means the
    // query went from the child to its receiver. With product 0 the receiver is listed once, not
    // again for its mouse, and hidraw5 does not appear.
    const Query queries[] = {
        {0x046D, 0x4082, {"/dev/hidraw2"}}, // the paired mouse: its receiver
        {0x046D, 0xC52B, {"/dev/hidraw2"}},
        {0x046D, 0, {"/dev/hidraw2", "/dev/hidraw4"}},
        {0x046D, 0x4083, {}}, // paired with no receiver here
        {0x045E, 0x4082, {}},
        {0x046D, 0xC08B, {"/dev/hidraw4"}},
    };
    for (const auto& query : queries) {
        std::vector<std::string> devnodes;
        for (const auto& info : hidppNodesServing(records, query.vendor, query.product))
            devnodes.push_back(info.devnode.toStdString());
        EXPECT_EQ(devnodes, query.devnodes) << std::hex << query.vendor << ":" << query.product;
    }
}

namespace {

// Waits for real, and long enough for a loaded machine: the peer answers at once.
class PatientWaitClock final : public HIDPPWaitClock {
public:
    double uptime() const override { return HIDPPWaitClock::steady().uptime(); }
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, double) override {
        // The caller's deadline is ignored in favour of ten real seconds. True means woken, which
        // may be spurious, so the caller has to check its own condition again; false means that
        // the time ran out.
        return condition.wait_for(lock, std::chrono::seconds(10)) == std::cv_status::no_timeout;
    }
};

// Opens the one end of a socket pair that stands in for the hidraw node.
class SocketNodeDirectory final : public HIDPPNodeDirectory {
public:
    explicit SocketNodeDirectory(int fd) : fd_(fd) {}
    std::vector<HIDPPNodeInfo> nodes(int, int) override { return {}; }
    std::unique_ptr<HIDPPTransport> open(const QString&) override {
        // Ownership of the descriptor moves to the transport. The exchange leaves -1 behind, so a
        // second open returns null instead of a second owner that would close it again.
        return fd_ < 0 ? nullptr : std::make_unique<HidrawHIDPPTransport>(std::exchange(fd_, -1));
    }
    void setHotplugHandler(std::function<void()>) override {}

private:
    int fd_;
};

} // namespace

TEST(HidrawTransport, RoundTripsOverARealFileDescriptorPair) {
    int fds[2];
    // SOCK_SEQPACKET keeps message boundaries, so one read returns exactly one report, as on a
    // hidraw node; a stream socket could join the replies.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    const int deviceSide = fds[1];

    // The device: answers every getFeature with index 7, after a stray event and a reply to the
    // kernel driver's own request (software id 1) for the same feature.
    std::thread device([deviceSide] {
        std::uint8_t request[64];
        for (;;) {
            const ssize_t n = ::read(deviceSide, request, sizeof request);
            // Zero or an error means that the other end is gone or the socket was shut down, which
            // is how the thread ends.
            if (n <= 0) return;
            std::uint8_t event[20] = {0x11, 0xFF, 0x06, 0x00, 0x00, 0xC4};
            [[maybe_unused]] ssize_t written = ::write(deviceSide, event, sizeof event);
            // Carries index 3 where the real answer has 7, so a query that ignored the software id
            // in byte 3 would return the wrong number.
            std::uint8_t kernel[7] = {0x10, request[1], 0x00, 0x01, 0x03, 0x00, 0x00};
            written = ::write(deviceSide, kernel, sizeof kernel);
            // Byte 3 is copied from the request, so function and software id match what the
            // session sent, whichever id it had drawn.
            std::uint8_t reply[7] = {0x10, request[1], 0x00, request[3], 0x07, 0x00, 0x00};
            written = ::write(deviceSide, reply, sizeof reply);
        }
    });

    ManualClock clock;
    // Replies come from another thread in real time, so a manual wait clock would not do here.
    PatientWaitClock waitClock;
    SocketNodeDirectory directory(fds[0]);
    LogitechHIDPPBackend backend({&directory, &clock, &waitClock}, 1,
                                 std::make_shared<HIDPPUSBSessionDrain>());
    const auto session = backend.acquireSession(QStringLiteral("DevSrvsID:1"));
    ASSERT_TRUE(session);
    EXPECT_EQ(backend.queryFeatureIndex(*session->ioSession, 2, 0x1B04, false), 7);
    EXPECT_EQ(backend.queryFeatureIndex(*session->ioSession, 2, 0x2201, false), 7);
    // Each of the two queries left one event and one foreign reply behind, and took its own reply
    // out of the queue.
    EXPECT_EQ(session->ioSession->frameRouter().queuedCount(), 4)
        << "two events and the kernel driver's two replies stay queued";

    std::promise<std::thread::id> closed;
    // The completion runs on another thread and passes its thread id through the promise; get()
    // blocks until the close is confirmed, so the drain count below is read afterwards.
    backend.closeSession(QStringLiteral("DevSrvsID:1"),
                         [&] { closed.set_value(std::this_thread::get_id()); });
    EXPECT_NE(closed.get_future().get(), std::this_thread::get_id())
        << "the reader thread confirms the close";
    EXPECT_EQ(backend.drain()->activeInvalidations(), 0);

    ::shutdown(deviceSide, SHUT_RDWR);
    // The shutdown ends a read that may still be pending, so the join returns; the descriptor is
    // closed after the thread has stopped using it.
    device.join();
    ::close(deviceSide);
}

TEST(HidrawTransport, AnUnpluggedNodeFailsWritesAndStillClosesCleanly) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    // A socket whose peer is gone raises SIGPIPE on write; a removed hidraw node answers ENODEV.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // The transport takes over fds[0], so the test closes the peer's end and nothing else.
    HidrawHIDPPTransport transport(fds[0]);
    std::promise<void> cancelled;
    int reports = 0;
    transport.activate([&](std::uint8_t, const std::uint8_t*, std::size_t) { ++reports; },
                       [&] { cancelled.set_value(); });
    ::close(fds[1]);
    const std::uint8_t request[7]{0x10, 0xFF, 0x81, 0x02, 0, 0, 0};
    // The write has to report -1 itself; the transport has not been cancelled yet.
    EXPECT_EQ(transport.writeReport(request, sizeof request), -1);
    transport.cancel();
    // Waiting for the cancel handler also orders the threads: the plain counter is read after the
    // reader thread has finished with it.
    cancelled.get_future().get();
    EXPECT_EQ(reports, 0);
    // Signal dispositions belong to the whole process, so the old one is restored for the tests
    // that run later.
    std::signal(SIGPIPE, previous);
}

/*
 * Drives LogitechHIDPPService end to end over a simulated link. Starting the receiver monitor
 * yields a generation number, which together with the endpoint forms the token that battery, wheel
 * and DPI commands must present. Once the sessions are invalidated the token is stale, and its
 * commands fail without sending. Other tests cover a failed start, the source recorded with an
 * identity, polling of diverted controls, and the number of references that commands hold on the
 * path string.
 */
#include "HIDPPTestLink.h"

#include "hidpp/LogitechHIDPPService.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <future>

using namespace velmora;
using namespace velmora::test;

namespace {

struct ServiceOpsFixture : ::testing::Test {
    SimLink link;
    LogitechHIDPPService service{link.environment()};
    LogitechUSBEndpoint endpoint{77, link.path(), 1};

    // Register 0x00 holds the receiver's notification flags; it gets a value before any test
    // starts the monitor.
    ServiceOpsFixture() { link.receiver->setReceiverRegister(0x00, {0x00, 0x01, 0x00}); }
    // Off the main thread, as the device manager does: there a path still draining is waited for.
    HIDPPUSBSessionToken startToken() {
        // The get() makes the caller wait for the other thread, so the captured fixture outlives
        // the call. A failed start is reported by the check below and gives generation 0.
        const auto generation = std::async(std::launch::async, [this] {
                                    return service.startReceiverOnlineMonitor(endpoint);
                                }).get();
        EXPECT_TRUE(generation);
        return {endpoint, generation.value_or(0)};
    }
};

} // namespace

TEST_F(ServiceOpsFixture, TokenBoundCommandsReachTheDeviceUntilTheTokenIsStale) {
    link.mouse->addFeature(0x1004);
    link.mouse->setFunctionReply(0x1004, 0x10, {77});
    link.mouse->addFeature(0x2110);
    link.mouse->setFunctionReply(0x2110, 0x00, {0x02, 0x0A, 0x00});
    const auto token = startToken();
    EXPECT_EQ(QCoro::waitFor(service.readBattery(token)),
              (LogitechBatteryStatus{77, QStringLiteral("hidpp2_1004")}));
    EXPECT_EQ(QCoro::waitFor(service.readWheel(token)), (LogitechWheelStatus{2, 10, 0}));
    EXPECT_EQ(QCoro::waitFor(service.supportsWheelMode(token)), WheelModeSupport::supported);
    EXPECT_TRUE(QCoro::waitFor(service.setWheelMode(token, 1, 10, 0)));

    // The count is taken after the valid commands, and serves twice: for the refused mode 3 here
    // and for the stale token below.
    const std::size_t before = link.receiver->writtenReports().size();
    EXPECT_FALSE(QCoro::waitFor(service.setWheelMode(token, 3, 10, 0)));
    EXPECT_EQ(link.receiver->writtenReports().size(), before) << "an invalid mode sends nothing";

    // The token itself does not change; its generation no longer names a live session. Reads then
    // come back empty, and the wheel query says "unavailable", which is not the same as "not
    // supported".
    service.invalidateUSBSessionsOnWake();
    EXPECT_FALSE(QCoro::waitFor(service.readBattery(token)));
    EXPECT_EQ(QCoro::waitFor(service.supportsWheelMode(token)), WheelModeSupport::unavailable);
    EXPECT_EQ(link.receiver->writtenReports().size(), before) << "a stale token sends nothing";
    EXPECT_NE(startToken().generation, token.generation) << "a new start makes a new worker";
}

TEST_F(ServiceOpsFixture, AFailedMonitorStartRetiresTheWorker) {
    // One missing reply is enough to fail the start. The worker made for it must not stay
    // registered, or a later call could find a worker whose monitor never came up.
    link.receiver->loseNextReplies(1);
    EXPECT_FALSE(service.startReceiverOnlineMonitor(endpoint));
    EXPECT_FALSE(service.usbWorkers().existingWorker(link.path()));
    EXPECT_TRUE(startToken().generation != 0) << "the next start (waiting out the drain) succeeds";
}

TEST_F(ServiceOpsFixture, IdentityIsStampedWithItsSource) {
    link.receiver->unpair(1);
    link.receiver->setPairingInformation(0x20, {0x36, 0x08, 0x40, 0x69});
    const LogitechHIDPPPathCandidate candidate{77, link.path(), 1};
    const LogitechHIDPPPathCandidate missing{78, QStringLiteral("DevSrvsID:none"), 1};
    // The missing path comes first in the list, so the service has to go on to the next candidate.
    // The id 77 and the path must then be those of the candidate that answered, not of the first
    // one tried.
    const auto identity = service.resolveReceiverIdentity({missing, candidate}, {0xB019}, {}, std::nullopt);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->resolvedProductID, 0xB019);
    EXPECT_EQ(identity->sourcePath, link.path());
    EXPECT_EQ(identity->sourceTransportRegistryID, 77u);
    EXPECT_FALSE(service.resolveReceiverIdentity({missing}, {0xB019}, {}, std::nullopt));
}

TEST_F(ServiceOpsFixture, SplitPhasePollAfterTheFirstFullPoll) {
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    const std::set<std::uint16_t> cids{0x0053};
    // The first poll sets up the diversion and has no event to report yet, so the writes it caused
    // are counted only after it returns.
    EXPECT_EQ(service.pollDivertedCIDs(endpoint, cids), DivertedCIDPollResult::idle());
    const std::size_t diverted = link.receiver->writtenReports().size();
    // Built as an event from slot 1: byte 3 stays zero, which marks it as unsolicited, and bytes 4
    // and 5 hold control 0x0053.
    std::vector<std::uint8_t> event(20, 0);
    event[0] = 0x11;
    event[1] = 1;
    event[2] = controls;
    event[4] = 0x00;
    event[5] = 0x53;
    link.receiver->inject(event);
    EXPECT_EQ(service.pollDivertedCIDs(endpoint, cids), DivertedCIDPollResult::event({0x0053}));
    EXPECT_EQ(link.receiver->writtenReports().size(), diverted) << "the fast poll sends nothing";
}

namespace {
// Reads Qt's internal reference count, which exists only for a string with allocated data; the
// caller detaches its string first for that reason.
int holders(QString& text) {
    return text.data_ptr().d_ptr()->ref_.loadRelaxed();
}
} // namespace

// GCC 12 destroys a lambda made inside a co_await's arguments twice: a command whose body held the path
// there released the path string once more than it held it, and the session's end later freed it
// under its other holders (a use-after-free at unplug and at quit).
TEST(ServiceOpsPathString, TokenBoundCommandsReleaseThePathAsOftenAsTheyHoldIt) {
    SimLink link;
    link.receiver->setReceiverRegister(0x00, {0x00, 0x01, 0x00});
    link.mouse->addFeature(0x1004);
    link.mouse->setFunctionReply(0x1004, 0x10, {77});
    link.mouse->addFeature(0x2110);
    link.mouse->setFunctionReply(0x2110, 0x00, {0x02, 0x0A, 0x00});
    QString path = link.path();
    path.detach();                    // the test's own string: only the commands below share it
    const QStringList guard(8, path); // keeps it alive should a release be one too many
    // The path and its eight copies in the guard share one buffer, so the count is 9 here.
    const int before = holders(path);
    {
        // The inner scope destroys the token, the endpoint and the service before the count is
        // read again, so whatever they held must have been given back by then.
        LogitechHIDPPService service{link.environment()};
        const LogitechUSBEndpoint endpoint{77, path, 1};
        const auto generation = std::async(std::launch::async, [&] {
                                    return service.startReceiverOnlineMonitor(endpoint);
                                }).get();
        ASSERT_TRUE(generation);
        const HIDPPUSBSessionToken token{endpoint, *generation};
        EXPECT_TRUE(QCoro::waitFor(service.readBattery(token)));
        EXPECT_TRUE(QCoro::waitFor(service.readWheel(token)));
        // The results of these commands do not matter here; they run so that each one takes and
        // releases the path.
        QCoro::waitFor(service.readDPI(token));
        QCoro::waitFor(service.writeDPI(token, 800));
        QCoro::waitFor(service.supportsWheelMode(token));
        QCoro::waitFor(service.setWheelMode(token, 1, 10, 0));
        QCoro::waitFor(service.resetDivertState(token));
    }
    // A count below the earlier one means a release too many, and a count above it means a
    // reference that was never given back.
    EXPECT_EQ(holders(path), before) << "the commands released the path more often than they held it";
}

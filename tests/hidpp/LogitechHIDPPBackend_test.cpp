/*
 * Runs a LogitechHIDPPBackend against a simulated receiver, mouse and clock, so that every wait
 * and answer is repeatable. A test first shapes the simulated devices, then calls the backend,
 * which writes reports to the simulated node and reads its replies. The result is judged from
 * three sides: the returned value, the reports recorded by the node, and the clock, which moves
 * when a test advances it and when a reply fails to come. Most backend calls need a session, so
 * acquiring one comes first. Several tests also reach straight into the backend's caches and
 * per-receiver state to prepare or check them.
 */
#include "HIDPPTestLink.h"

#include "core/AppLog.h"
#include "core/DiagnosticStores.h"
#include "core/SettingsStore.h"
#include "hidpp/HIDPPDiscovery.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// The order of the members matters. The backend is built last, from the link's environment and
// with a handler that writes to closedSessions, and C++ destroys members in reverse, so a session
// closed during teardown still finds both alive.
struct BackendFixture : ::testing::Test {
    SimLink link;
    std::vector<std::pair<QString, std::uint64_t>> closedSessions;
    std::unique_ptr<LogitechHIDPPBackend> backend = makeBackend(std::nullopt);

    // Without a fixed number the backend counts its own generations from 1; with one, each session
    // it opens carries that number. Every backend gets a drain of its own, so invalidations
    // pending in one are not counted in another.
    std::unique_ptr<LogitechHIDPPBackend> makeBackend(std::optional<std::uint64_t> fixed) {
        auto made = std::make_unique<LogitechHIDPPBackend>(link.environment(), fixed,
                                                           std::make_shared<HIDPPUSBSessionDrain>());
        made->setSessionClosedHandler([this](const QString& path, std::uint64_t generation) {
            closedSessions.emplace_back(path, generation);
        });
        return made;
    }
    // Opens the default path or reuses its open session. The result is dereferenced unchecked, so
    // the receiver must be attached and able to open.
    std::shared_ptr<HIDPPSession> session() { return backend->acquireSession(link.path())->ioSession; }
    std::size_t written() const { return link.receiver->writtenReports().size(); }
};

} // namespace

TEST_F(BackendFixture, StartsWithTheDocumentedState) {
    EXPECT_EQ(backend->nextSessionGeneration(), 1u);
    EXPECT_EQ(backend->batteryRePromoteInterval, 5);
    EXPECT_EQ(backend->preferredPathFailureThreshold, 3);
    EXPECT_EQ(backend->deviceSessionIdleTimeout, 30.0);
    EXPECT_EQ(backend->receiverOnlineEventDeduplicator().nextEpoch, 1u);
    EXPECT_EQ(LogitechHIDPPBackend::hidpp1WPIDToPIDMap.at(0x404A), 0xB013);
    EXPECT_EQ(LogitechHIDPPBackend::hidpp1WPIDToPIDMap.at(0x4063), 0xB013);
    EXPECT_EQ(LogitechHIDPPBackend::allBatteryStrategies.front(),
              LogitechHIDPPBackend::BatteryStrategy::hidpp2Unified);
    EXPECT_EQ(LogitechHIDPPBackend::allBatteryStrategies.back(),
              LogitechHIDPPBackend::BatteryStrategy::hidpp10);
    // The key writes the feature number in decimal: 0x1004 becomes 4100. Tests that plant cache
    // entries by hand depend on this form.
    EXPECT_EQ(LogitechHIDPPBackend::featureIndexCacheKey(QStringLiteral("p"), 1, 0x1004),
              QStringLiteral("p|1|4100"));
}

TEST_F(BackendFixture, GenerationsCountAcrossPathsOrFollowTheWorker) {
    link.addReceiver(QStringLiteral("DevSrvsID:4102"), 78);
    EXPECT_EQ(backend->acquireSession(link.path())->generation, 1u);
    EXPECT_EQ(backend->acquireSession(QStringLiteral("DevSrvsID:4102"))->generation, 2u);

    auto workerBackend = makeBackend(9);
    EXPECT_EQ(workerBackend->acquireSession(link.path())->generation, 9u);
    workerBackend->closeSession(link.path());
    EXPECT_EQ(workerBackend->acquireSession(link.path())->generation, 9u) << "reopened: still the worker's";
}

TEST_F(BackendFixture, AcquireReusesAndAMissingNodeFails) {
    const auto first = backend->acquireSession(link.path());
    link.clock.advance(10);
    // Reuse also renews lastUsedAt, here from 0 to 10. The idle sweep measures from that value, so
    // a session in regular use does not age out.
    const auto second = backend->acquireSession(link.path());
    EXPECT_EQ(first->ioSession, second->ioSession);
    EXPECT_EQ(second->lastUsedAt, 10.0);
    EXPECT_EQ(link.receiver->openCount(), 1);
    EXPECT_FALSE(backend->acquireSession(QStringLiteral("DevSrvsID:999")));
    EXPECT_FALSE(backend->sessionGeneration(QStringLiteral("DevSrvsID:999"))) << "no generation is assigned";
}

TEST_F(BackendFixture, IdleSweepClosesAfterThirtySecondsNotAtThirty) {
    const QString other = QStringLiteral("DevSrvsID:4102");
    auto otherNode = link.addReceiver(other, 78);
    backend->acquireSession(link.path());
    // The first session was last used at 0. At 30.0 its idle time equals the limit and it stays;
    // at 30.1 it exceeds the limit and goes. Acquiring the other path runs the sweep without
    // renewing the first session.
    link.clock.advance(30.0);
    backend->acquireSession(other);
    EXPECT_TRUE(backend->hasSession(link.path())) << "exactly 30 s keeps it";
    link.clock.advance(0.1);
    backend->acquireSession(other);
    EXPECT_FALSE(backend->hasSession(link.path())) << "30.1 s idle closes it on any acquire";
    EXPECT_TRUE(closedSessions.empty()) << "an idle close is not reported as a lost session";

    // The other session was last used at 30.1 and the clock now reads 61.1, so it is 31 s idle.
    // The sweep comes before the lookup, which is why even the requested path is reopened instead
    // of reused.
    link.clock.advance(31);
    const auto reopened = backend->acquireSession(other);
    EXPECT_EQ(otherNode->openCount(), 2) << "its own idle session is closed first, then a new one opened";
    EXPECT_TRUE(reopened);
}

TEST_F(BackendFixture, SessionsInUseByThePollOrTheOnlineMonitorSurviveIdle) {
    const QString polled = QStringLiteral("DevSrvsID:4102");
    link.addReceiver(polled, 78);
    backend->acquireSession(link.path());
    backend->acquireSession(polled);
    // Two separate reasons keep a session open: this registration protects the first path, and the
    // activeSessionPath set below protects the second. Neither session is used again during the
    // hour that follows.
    backend->registerReceiverOnlineEndpoint({77, link.path(), 1});
    backend->controlsStateByReceiver[polled + QStringLiteral("|1")].activeSessionPath = polled;
    link.clock.advance(3600);
    // This path has no node, so the call opens nothing and renews neither session; their survival
    // cannot come from a fresh lastUsedAt.
    backend->acquireSession(QStringLiteral("DevSrvsID:999"));
    EXPECT_TRUE(backend->hasSession(link.path()));
    EXPECT_TRUE(backend->hasSession(polled));
}

TEST_F(BackendFixture, InvalidateSetsTheCooldownAndForgetsThePath) {
    backend->invalidateSession(link.path());
    EXPECT_TRUE(backend->pathCooldownUntilByPath.empty()) << "no session: nothing happens";

    link.clock.advance(100);
    backend->acquireSession(link.path());
    backend->cachedHIDPP20FeatureIndex[LogitechHIDPPBackend::featureIndexCacheKey(link.path(), 1, 0x1004)] =
        5;
    // This longer path guards the cache cleanup against a loose prefix match: the comparison has
    // to include the separator after the path, or entries of another node would be dropped too.
    backend->cachedHIDPP20FeatureIndex[QStringLiteral("DevSrvsID:41010|1|4100")] = 6;
    // The reference is read again after the invalidation, so the entry has to be changed in place.
    // Invalidation clears the preferred path and the diverted controls but keeps the entry itself,
    // which carries the cooldown.
    auto& state = backend->controlsStateByReceiver[QStringLiteral("r")];
    state.preferredPath = link.path();
    state.activeSessionDivertCIDs = std::set<std::uint16_t>{0xC4};
    // The clock reads 100 and the cooldown lasts 5 s, hence 105 both in the map by path and in the
    // state of the receiver that preferred this path.
    backend->invalidateSession(link.path());
    EXPECT_FALSE(backend->hasSession(link.path()));
    EXPECT_EQ(backend->pathCooldownUntilByPath[link.path()], 105.0);
    EXPECT_EQ(state.cooldownUntil, 105.0);
    EXPECT_FALSE(state.preferredPath);
    EXPECT_FALSE(state.activeSessionDivertCIDs);
    EXPECT_EQ(backend->cachedHIDPP20FeatureIndex.size(), 1u) << "only keys of exactly this path go";
    ASSERT_EQ(closedSessions.size(), 1u);
    EXPECT_EQ(closedSessions[0].second, 1u);

    backend->acquireSession(link.path());
    // A recycled session is reported to the closed handler just as an invalidated one is, while an
    // idle close stays silent.
    backend->recycleSession(link.path(), QStringLiteral("capture"));
    EXPECT_EQ(backend->pathCooldownUntilByPath[link.path()], 105.0) << "recycling sets no cooldown";
    EXPECT_EQ(closedSessions.size(), 2u);
}

TEST_F(BackendFixture, ResetWaitsForAnEarlierCloseStillInvalidating) {
    // With cancellations held, closing a session only starts its invalidation. The drain counts it
    // as active until the node confirms, which lets the test look at the state in between.
    link.receiver->setHoldCancellations(true);
    backend->acquireSession(link.path());
    backend->closeSession(link.path());
    bool reset = false;
    // No session is open any more, so the reset has nothing of its own to wait for. Its callback
    // still has to wait for the earlier close, or a caller could go on while the old handle is
    // being torn down.
    backend->resetSessions([&] { reset = true; });
    EXPECT_FALSE(reset);
    EXPECT_EQ(backend->drain()->activeInvalidations(), 1);
    link.receiver->completeCancellations();
    EXPECT_TRUE(reset);
    EXPECT_EQ(backend->drain()->activeInvalidations(), 0);
}

TEST_F(BackendFixture, FeatureRequestsUseTheReportSizeOfTheirDeviceIndex) {
    const std::uint8_t index = link.mouse->addFeature(0x2201);
    auto io = session();
    // Slot index 1 takes the short report: four header bytes and three parameters make 7. Index
    // 0xFF, used for the wired node below, takes the long one of 20 bytes, although the parameters
    // are the same.
    auto slotReply = backend->sendFeatureRequest(*io, 1, index, 0x20, {0, 0, 0});
    ASSERT_TRUE(slotReply);
    EXPECT_EQ(link.receiver->writtenReports().back().size(), 7u);

    // The wired node shares the simulated mouse with the receiver, so the feature index obtained
    // above is valid on both and only the device index differs.
    auto wired =
        SimHIDPPNode::makeWiredDevice(receiverInfo(QStringLiteral("DevSrvsID:5000"), 90), link.mouse);
    link.directory.attach(wired);
    auto wiredSession = backend->acquireSession(QStringLiteral("DevSrvsID:5000"))->ioSession;
    EXPECT_TRUE(backend->sendFeatureRequest(*wiredSession, 0xFF, index, 0x20, {0, 0, 0}));
    EXPECT_EQ(wired->writtenReports().back().size(), 20u);
}

TEST_F(BackendFixture, ErrorRepliesAndFailedValidationGiveNothing) {
    const std::uint8_t index = link.mouse->addFeature(0x2201);
    // The error is tied to function 0x20 of this feature. Slot 2 has no device at all, so its
    // request fails by the other route, with an error in the older protocol's format.
    link.mouse->setFunctionError(0x2201, 0x20, 0x05);
    auto io = session();
    EXPECT_FALSE(backend->sendFeatureRequest(*io, 1, index, 0x20)) << "HID++ 2.0 error";
    EXPECT_FALSE(backend->sendFeatureRequest(*io, 2, index, 0x20)) << "HID++ 1.0 error of an empty slot";

    const std::size_t before = written();
    // The validation holds for the duration of the body and is consulted before each write. All
    // three kinds of request are tried, since each of them has to stop before anything reaches the
    // device.
    backend->withCommandValidation([] { return false; },
                                   [&] {
                                       EXPECT_FALSE(backend->sendFeatureRequest(*io, 1, index, 0x10));
                                       EXPECT_FALSE(backend->readRegister(*io, 0xFF, 0x02));
                                       EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x2201, false));
                                       return 0;
                                   });
    EXPECT_EQ(written(), before) << "a failed validation sends nothing";
    EXPECT_TRUE(backend->commandStillValid()) << "the validation is removed after the command";
}

TEST_F(BackendFixture, RegisterReads) {
    link.receiver->setReceiverRegister(0x02, {0x00, 0x03, 0x00});
    auto io = session();
    const auto read = backend->readRegister(*io, 0xFF, 0x02);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value()[1], 0x03);
    EXPECT_FALSE(backend->readRegister(*io, 0xFF, 0x07)) << "error reply";
    link.receiver->loseNextReplies(1);
    EXPECT_FALSE(backend->readRegister(*io, 0xFF, 0x02));
    // The whole 240 ms come from the lost reply. The successful read and the error reply before it
    // took no simulated time, so an error is recognised as an answer and not waited out.
    EXPECT_NEAR(link.clock.uptime(), 0.240, 1e-9);
}

TEST_F(BackendFixture, QueryFeatureIndexOutcomesAndCallbacks) {
    // Takes the first index, so that the controls feature gets a different one and a lookup
    // returning a constant 1 would be noticed.
    link.mouse->addFeature(0x1000);
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    link.mouse->setGetFeatureError(0x2110, 8);
    link.mouse->setGetFeatureError(0x2111, 5);
    link.mouse->setGetFeatureError(0x1004, 9);
    auto io = session();
    int errors = 0;
    int unsupported = 0;
    auto onError = [&] { ++errors; };
    auto onUnsupported = [&] { ++unsupported; };
    // Five lookups cover the outcomes: a found index, code 8 with no callback, code 5 with the
    // error callback, and then code 9 and a reply of index 0, which both count as unsupported.
    // That gives one error and two unsupported calls.
    EXPECT_EQ(backend->queryFeatureIndex(*io, 1, 0x1B04, false, onError, onUnsupported), controls);
    EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x2110, false, onError, onUnsupported));
    EXPECT_EQ(errors, 0) << "busy is transient: no error callback";
    EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x2111, false, onError, onUnsupported));
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x1004, false, onError, onUnsupported));
    EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x2201, false, onError, onUnsupported)) << "index 0";
    EXPECT_EQ(unsupported, 2);
    // The last request asked for 0x2201. Byte 2 is index 0, the root feature that answers lookups,
    // and bytes 4 and 5 hold the feature number, high byte first.
    auto request = link.receiver->writtenReports().back();
    request[3] &= 0xF0; // the software id rotates
    EXPECT_EQ(request, (std::vector<std::uint8_t>{0x10, 0x01, 0x00, 0x00, 0x22, 0x01, 0x00}));
}

TEST_F(BackendFixture, QueryFeatureIndexTimeoutsAndRateLimitedFailureTrace) {
    auto io = session();
    // Each lost reply costs the full timeout of its lookup, so the clock adds up: 700 ms for the
    // slow device name, then 60 ms for the fast one and 60 ms for the other feature.
    link.receiver->loseNextReplies(4);
    backend->queryFeatureIndex(*io, 1, 0x0005, true);
    EXPECT_NEAR(link.clock.uptime(), 0.700, 1e-9) << "the device name in slow mode waits 700 ms";
    backend->queryFeatureIndex(*io, 1, 0x0005, false);
    EXPECT_NEAR(link.clock.uptime(), 0.760, 1e-9);
    // The key is the slot and the decimal feature number. The first failure is stamped at 0.700
    // and the second comes at 0.760, well within 3 s, so the stamp is left alone; renewing it each
    // time would let steady failures silence the log for good.
    const double firstLog = backend->lastWriteFailureLogAtByFeatureKey.at(QStringLiteral("1:5"));
    EXPECT_NEAR(firstLog, 0.700, 1e-9) << "stored even though diagnostics are off";
    backend->queryFeatureIndex(*io, 1, 0x1B04, true);
    EXPECT_NEAR(link.clock.uptime(), 0.820, 1e-9) << "slow matters only for the device name";
    EXPECT_EQ(backend->lastWriteFailureLogAtByFeatureKey.at(QStringLiteral("1:5")), firstLog)
        << "the second failure within 3 s is not logged again";
}

TEST_F(BackendFixture, ALateGetFeatureReplyIsNeverCachedAsAnotherFeaturesIndex) {
    link.mouse->addFeature(0x1000);                          // index 1
    const std::uint8_t dpi = link.mouse->addFeature(0x2201); // index 2
    auto io = session();
    // A lookup reply carries the index but not the feature it was asked about. Both lookups go to
    // the root feature of the same slot, so only the changing software id in the request tells the
    // two answers apart.
    link.receiver->holdNextReplies(1);
    EXPECT_FALSE(backend->queryFeatureIndex(*io, 1, 0x1000, false)) << "its answer comes too late";
    link.receiver->releaseHeldBeforeNextReply();
    EXPECT_EQ(backend->queryFeatureIndex(*io, 1, 0x2201, false), dpi)
        << "the late answer (index 1) arrives first but belongs to the earlier lookup";
}

TEST_F(BackendFixture, ResolveFeatureIndexCachesPerSession) {
    auto wired =
        SimHIDPPNode::makeWiredDevice(receiverInfo(QStringLiteral("DevSrvsID:5000"), 90), link.mouse);
    link.directory.attach(wired);
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    auto io = backend->acquireSession(QStringLiteral("DevSrvsID:5000"))->ioSession;

    // A lookup without an answer says nothing about the device, so after three attempts nothing is
    // stored and a later call asks again. A definite answer is stored either way: an index as
    // {false, index}, a missing feature as {true, 0}.
    wired->loseNextReplies(3);
    EXPECT_FALSE(backend->resolveFeatureIndex(*io, 0x1B04, FeatureIndexUse::read));
    EXPECT_EQ(wired->writtenReports().size(), 3u) << "three lookups, nothing cached";
    EXPECT_TRUE(io->featureResolutionByID.empty());

    EXPECT_EQ(backend->resolveFeatureIndex(*io, 0x1B04, FeatureIndexUse::read),
              (HIDPPSession::FeatureIndexResolution{false, controls}));
    EXPECT_EQ(backend->resolveFeatureIndex(*io, 0x2201, FeatureIndexUse::read),
              (HIDPPSession::FeatureIndexResolution{true, 0}));
    const std::size_t sent = wired->writtenReports().size();
    // Three failed lookups; then the lookup, FEATURE_SET's own lookup and check, the index's check;
    // unsupported after one lookup.
    EXPECT_EQ(sent, 8u);
    backend->resolveFeatureIndex(*io, 0x1B04, FeatureIndexUse::read);
    backend->resolveFeatureIndex(*io, 0x2201, FeatureIndexUse::read);
    EXPECT_EQ(wired->writtenReports().size(), sent) << "cached answers send nothing";
}

TEST_F(BackendFixture, SetCidReportingAcceptsEchoOrZeroPayloadOnly) {
    auto wired =
        SimHIDPPNode::makeWiredDevice(receiverInfo(QStringLiteral("DevSrvsID:5000"), 90), link.mouse);
    link.directory.attach(wired);
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    auto io = backend->acquireSession(QStringLiteral("DevSrvsID:5000"))->ioSession;
    EXPECT_TRUE(backend->setCidReporting(*io, controls, 0x00C4, true)) << "echoed";
    link.mouse->setFunctionReply(0x1B04, 0x30, {});
    EXPECT_TRUE(backend->setCidReporting(*io, controls, 0x00C4, true)) << "all-zero payload";
    // The reply names control 0x00C3 while 0x00C4 was asked for. It is treated as belonging to
    // someone else, so the call keeps listening until its 180 ms are over instead of failing at
    // once.
    link.mouse->setFunctionReply(0x1B04, 0x30, {0x00, 0xC3, 0x03});
    const double before = link.clock.uptime();
    EXPECT_FALSE(backend->setCidReporting(*io, controls, 0x00C4, true));
    EXPECT_NEAR(link.clock.uptime() - before, 0.180, 1e-9) << "another cid is not the answer: timeout";
}

TEST_F(BackendFixture, DivertedButtonsEventsAreTakenPerDeviceIndex) {
    auto io = session();
    // A long report from device index 1 and feature index 6. The pressed controls follow from byte
    // 4 as pairs with the high byte first: bytes 4 and 5 give 0x00C4. Four pairs end at byte 11,
    // so byte 13 would belong to a fifth and must be ignored.
    std::vector<std::uint8_t> slotEvent(20, 0);
    slotEvent[0] = 0x11;
    slotEvent[1] = 0x01;
    slotEvent[2] = 0x06;
    slotEvent[5] = 0xC4;
    slotEvent[13] = 0x56; // beyond the four pairs a slot event carries
    link.receiver->inject(slotEvent);
    // Asking on behalf of the wrong device index must leave the event where it is, since the wait
    // for slot 1 on the next line still has to find it. That wait consumes it, so the last one
    // finds nothing.
    EXPECT_FALSE(backend->takeDivertedButtonsEvent(*io, 0x06, 0)) << "not device 0xFF";
    const auto pressed = backend->waitDivertedButtonsEvent(*io, 1, 0x06, 300);
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(pressed->contains(0xC4));
    EXPECT_FALSE(pressed->contains(0x56));
    EXPECT_FALSE(backend->waitDivertedButtonsEvent(*io, 1, 0x06, 300));
}

TEST_F(BackendFixture, PathCandidatesAreCachedUntilRefreshedOrInvalidated) {
    HIDPPNodeInfo bluetooth = receiverInfo(QStringLiteral("DevSrvsID:6000"), 0);
    link.directory.attach(SimHIDPPNode::makeReceiver(bluetooth));
    // This node has the same number 77 as the accepted receiver, so only its usage can exclude it:
    // page 1 with usage 6 is an ordinary keyboard.
    HIDPPNodeInfo keyboardOnly = receiverInfo(QStringLiteral("DevSrvsID:6001"), 77);
    keyboardOnly.usagePairs = {{0x0001, 0x0006}};
    keyboardOnly.primaryUsagePage = 0x0001;
    link.directory.attach(SimHIDPPNode::makeReceiver(keyboardOnly));

    const auto first = backend->enumeratePathCandidates(0x046D, 0xC52B, false);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1u) << "the Bluetooth node and the non-HID++ interface are left out";
    EXPECT_EQ((*first)[0], (LogitechHIDPPPathCandidate{77, link.path(), 2}));

    // A newly attached receiver does not show up in a cached list. The count stays at 1 until a
    // call passes true, which looks again and finds both.
    link.addReceiver(QStringLiteral("DevSrvsID:4102"), 78);
    EXPECT_EQ(backend->enumeratePathCandidates(0x046D, 0xC52B, false)->size(), 1u) << "cached";
    EXPECT_EQ(backend->enumeratePathCandidates(0x046D, 0xC52B, true)->size(), 2u);
    EXPECT_EQ(backend->enumeratePaths(0x046D, 0xC52B, false)->size(), 2u);
    EXPECT_FALSE(backend->enumeratePathCandidates(0x046D, 0xC077, true)) << "nothing found";
}

TEST_F(BackendFixture, TokensAreValidWhileGenerationAndMonitorEndpointMatch) {
    // The fixed generation 4 lets the test write a matching token before any session exists.
    // Validity is then built up one condition at a time: an open session, the same generation and
    // a registered endpoint equal to the token's.
    auto workerBackend = makeBackend(4);
    const LogitechUSBEndpoint endpoint{77, link.path(), 1};
    const HIDPPUSBSessionToken token{endpoint, 4};
    EXPECT_FALSE(workerBackend->isSessionTokenValid(token)) << "no session yet";
    workerBackend->acquireSession(link.path());
    EXPECT_FALSE(workerBackend->isSessionTokenValid(token)) << "no monitor registration";
    workerBackend->registerReceiverOnlineEndpoint(endpoint);
    EXPECT_TRUE(workerBackend->isSessionTokenValid(token));
    EXPECT_FALSE(workerBackend->isSessionTokenValid({endpoint, 3}));
    EXPECT_FALSE(workerBackend->isSessionTokenValid({{78, link.path(), 1}, 4}));
    // A session reopened by this backend would carry generation 4 again, so the number alone
    // cannot prove a token current; while no session is open it has to be refused.
    workerBackend->closeSession(link.path());
    EXPECT_FALSE(workerBackend->isSessionTokenValid(token));
}

TEST_F(BackendFixture, MalformedPathsOpenNothing) {
    for (const char* path : {"DevSrvsID:", "DevSrvsID:abc", "Other:4101", ""}) {
        EXPECT_FALSE(backend->acquireSession(QString::fromLatin1(path))) << path;
    }
    EXPECT_EQ(link.receiver->openCount(), 0);
    EXPECT_EQ(enumerateHIDPPPathCandidates(link.directory, 0, 0).size(), 1u)
        << "vendor and product 0 examine every node";
}

namespace {

// The "HID++" trace lines written after a marker line of this test.
std::vector<QString> hidppTracesAfter(const QString& marker) {
    std::vector<QString> out;
    bool after = false;
    // The trace store is shared by the whole process and may hold lines of earlier tests.
    // Collecting starts only at the marker, which relies on the lines coming oldest first.
    for (const auto& [time, line] : InputTraceStore::shared().timelineLines(InputTraceStore::maxEntries)) {
        if (line == QStringLiteral("[Test] ") + marker) {
            after = true;
        } else if (after && line.startsWith(QStringLiteral("[HID++] "))) {
            // Eight is the length of the "[HID++] " prefix tested above.
            out.push_back(line.mid(8));
        }
    }
    return out;
}

} // namespace

TEST_F(BackendFixture, LookupTracesAreWrittenOnlyWithDiagnosticsAndRateLimited) {
    link.mouse->setGetFeatureError(0x2110, 8);
    auto io = session();
    const QString marker = QUuid::createUuid().toString();
    AppLog::shared().trace(QStringLiteral("Test"), marker);
    link.receiver->loseNextReplies(1);
    backend->queryFeatureIndex(*io, 1, 0x0005, false); // diagnostics off: no line
    SettingsStore::shared().setSessionDiagnosticsEnabled(true);
    // The failure before this was stamped although it wrote no line. Moving 5 s on gets past the 3
    // s limit, so the next failure is logged.
    link.clock.advance(5);
    link.receiver->loseNextReplies(3);
    // The times decide which lines appear. This lookup fails at 5.12 and is logged, the next at
    // 5.18 is suppressed, and after 3 more seconds the third fails at 8.24, 3.12 s after the
    // logged one, and is written. That makes two "request failed" lines for three failures.
    backend->queryFeatureIndex(*io, 1, 0x0005, false);
    backend->queryFeatureIndex(*io, 1, 0x0005, false);
    link.clock.advance(3);
    backend->queryFeatureIndex(*io, 1, 0x0005, false);
    backend->queryFeatureIndex(*io, 1, 0x2110, false);
    backend->queryFeatureIndex(*io, 1, 0x2201, false);
    // The setting is shared by the process, so it has to be switched off again for tests that
    // expect diagnostics to be off.
    SettingsStore::shared().setSessionDiagnosticsEnabled(false);

    std::vector<QString> lookups;
    for (const QString& line : hidppTracesAfter(marker)) {
        // Trace lines with " read " share this prefix; they are left out so that the comparison
        // covers just the outcome of each lookup.
        if (line.startsWith(QStringLiteral("hidpp2 queryFeatureIndex")) &&
            !line.contains(QStringLiteral(" read ")))
            lookups.push_back(line);
    }
    EXPECT_EQ(lookups, (std::vector<QString>{
                           QStringLiteral("hidpp2 queryFeatureIndex request failed slot=1 feature=0x0005"),
                           QStringLiteral("hidpp2 queryFeatureIndex request failed slot=1 feature=0x0005"),
                           QStringLiteral("hidpp2 queryFeatureIndex explicit error slot=1 feature=0x2110 "
                                          "code=0x08 (transient, skip retry)"),
                           QStringLiteral("hidpp2 queryFeatureIndex unsupported slot=1 feature=0x2201 "
                                          "(device replied index=0)"),
                       }));
}

/*
 * Drives the BLE connection state machine and the lease registry with literal events and checks
 * the phases, commands and snapshots that come out, with no Bluetooth stack involved. A helper
 * walks device "k" through the accepted events to a chosen phase, and the tests then feed one more
 * event and compare the returned command list, order included. Commands and events carry a
 * generation number, which lets the machine tell callbacks of the current connection attempt from
 * stale ones. The last test covers the registry alone, whose true results mark the moments a
 * device gains its first holder or loses its last.
 */
#include "hidpp/BLEHIDPPConnectionMachine.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using M = BLEHIDPPConnectionMachine;
using K = M::PhaseKind;
using C = M::CommandKind;
const QString bleK = QStringLiteral("k");

// Builds an expected command. The defaults fit commands tied to no connection attempt: discover
// carries generation 0, and connect is the one command here expected with a peripheral id.
M::Command bleCmd(C kind, std::uint64_t g = 0, const QString& key = bleK, QString pid = {}) {
    return {kind, key, g, pid};
}

// A machine whose device "k" went the ordinary road to `target` on generation 1 (desired all the way).
M bleMachineAt(K target) {
    // The order matters, because each event is accepted only in the phase the previous one
    // produced. Command lists are dropped here, since the tests check them separately. A kind that
    // none of the ifs tests for runs to the end and yields disconnecting.
    M m(true);
    m.handle(M::CentralChanged{true});
    m.handle(M::LeaseChanged{bleK, true});
    if (target == K::waiting) return m;
    m.handle(M::CandidateFound{bleK, QStringLiteral("p")});
    if (target == K::connecting) return m;
    m.handle(M::Connected{bleK, 1});
    if (target == K::discovering) return m;
    m.handle(M::CharacteristicFound{bleK, 1});
    if (target == K::subscribing) return m;
    m.handle(M::NotificationChanged{bleK, 1, true, true});
    if (target == K::ready) return m;
    m.handle(M::LeaseChanged{bleK, false}); // disconnecting (1, false)
    return m;
}

// Dereferences the snapshot unchecked, so a LeaseChanged for "k" must have reached the machine
// first; no other event creates the device.
M::Phase blePhase(const M& m) {
    return m.snapshot(bleK)->phase;
}

} // namespace

TEST(BLEConnectionMachine, ReconcileTableRowByRow) {
    // Idle and desired: a device leased while the central was off comes up when it powers on.
    {
        M m(true);
        // The lease alone gives no command while the central is off, yet it is remembered: the
        // later CentralChanged produces the discover without a second lease event.
        EXPECT_TRUE(m.handle(M::LeaseChanged{bleK, true}).empty());
        EXPECT_EQ(blePhase(m), M::Phase::idle());
        EXPECT_EQ(m.handle(M::CentralChanged{true}), std::vector{bleCmd(C::discover)});
        EXPECT_EQ(blePhase(m), M::Phase::waiting());
        EXPECT_TRUE(m.reconcile(bleK).empty()) << "waiting and desired: nothing";
        EXPECT_TRUE(m.handle(M::CentralChanged{false}).empty()) << "waiting, not desired: idle, no command";
        EXPECT_EQ(blePhase(m), M::Phase::idle());
        EXPECT_TRUE(m.reconcile(bleK).empty()) << "idle, not desired";
    }
    // Connected phases: desired keeps them; losing desire disconnects with publishOffline before cancel.
    for (K kind : {K::connecting, K::discovering, K::subscribing, K::ready}) {
        // Names the phase in a failure message, as all four iterations share the same assertions.
        SCOPED_TRACE(M::phaseName(kind).toStdString());
        M m = bleMachineAt(kind);
        EXPECT_TRUE(m.reconcile(bleK).empty());
        EXPECT_EQ(blePhase(m), M::Phase::of(kind, 1));
        // Both commands carry generation 1, the attempt being torn down. The phase keeps that
        // number too, so the Disconnected that ends the cancel can still be matched to it.
        EXPECT_EQ(m.handle(M::DisplayChanged{false}),
                  (std::vector{bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)}));
        EXPECT_EQ(blePhase(m), M::Phase::of(K::disconnecting, 1, false));
    }
    // Disconnecting: same desire, nothing; other desire, only wantsOnline follows.
    M m = bleMachineAt(K::disconnecting);
    EXPECT_TRUE(m.reconcile(bleK).empty());
    EXPECT_EQ(blePhase(m), M::Phase::of(K::disconnecting, 1, false));
    // Regaining the lease during a cancel must not start a connect or discover at once. Only the
    // flag flips from false to true, and it is acted on when Disconnected arrives.
    EXPECT_TRUE(m.handle(M::LeaseChanged{bleK, true}).empty());
    EXPECT_EQ(blePhase(m), M::Phase::of(K::disconnecting, 1, true));
    EXPECT_TRUE(m.reconcile(bleK).empty());
    // Reconciling a key that never had a lease event is harmless and gives an empty list.
    EXPECT_TRUE(m.reconcile(QStringLiteral("absent")).empty());
}

// Each row starts from a fresh machine in the phase `from`, sends one event, and states the full
// outcome: next phase, exact commands and recorded failure. A row that expects no failure uses
// nullopt, which also proves that the road to `from` recorded none.
TEST(BLEConnectionMachine, EventTableAcceptedRows) {
    struct Case {
        const char* name;
        K from;
        M::Event event;
        M::Phase to;
        std::vector<M::Command> commands;
        std::optional<QString> lastFailure;
    };
    const QString pid = QStringLiteral("peripheral-2");
    // Failures after connecting has begun go through disconnecting with wantsOnline true, because
    // the lease is still held. A failed connect or a dropped link has nothing to cancel and
    // returns straight to waiting with a discover. A drop while ready publishes offline first,
    // whereas a drop while discovering does not. The "cancel finished" row ends in idle because
    // the helper reached disconnecting by releasing the lease.
    const std::vector<Case> cases{
        {"candidate while waiting",
         K::waiting,
         M::CandidateFound{bleK, pid},
         M::Phase::of(K::connecting, 1),
         {bleCmd(C::connect, 1, bleK, pid)},
         std::nullopt},
        {"connected",
         K::connecting,
         M::Connected{bleK, 1},
         M::Phase::of(K::discovering, 1),
         {bleCmd(C::discoverServices, 1)},
         std::nullopt},
        {"characteristic found",
         K::discovering,
         M::CharacteristicFound{bleK, 1},
         M::Phase::of(K::subscribing, 1),
         {bleCmd(C::subscribe, 1)},
         std::nullopt},
        {"notifications on",
         K::subscribing,
         M::NotificationChanged{bleK, 1, true, true},
         M::Phase::of(K::ready, 1),
         {bleCmd(C::publishReady, 1)},
         std::nullopt},
        {"notifications off",
         K::subscribing,
         M::NotificationChanged{bleK, 1, false, true},
         M::Phase::of(K::disconnecting, 1, true),
         {bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)},
         QStringLiteral("notificationSubscription")},
        {"subscription failed",
         K::subscribing,
         M::NotificationChanged{bleK, 1, true, false},
         M::Phase::of(K::disconnecting, 1, true),
         {bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)},
         QStringLiteral("notificationSubscription")},
        {"setup failed while connecting",
         K::connecting,
         M::SetupFailed{bleK, 1},
         M::Phase::of(K::disconnecting, 1, true),
         {bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)},
         QStringLiteral("connectionSetup")},
        {"setup failed while discovering",
         K::discovering,
         M::SetupFailed{bleK, 1},
         M::Phase::of(K::disconnecting, 1, true),
         {bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)},
         QStringLiteral("connectionSetup")},
        {"setup failed while subscribing",
         K::subscribing,
         M::SetupFailed{bleK, 1},
         M::Phase::of(K::disconnecting, 1, true),
         {bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)},
         QStringLiteral("connectionSetup")},
        {"connect failed",
         K::connecting,
         M::ConnectFailed{bleK, 1},
         M::Phase::waiting(),
         {bleCmd(C::discover)},
         QStringLiteral("connect")},
        {"dropped while ready",
         K::ready,
         M::Disconnected{bleK, 1},
         M::Phase::waiting(),
         {bleCmd(C::publishOffline, 1), bleCmd(C::discover)},
         QStringLiteral("unexpectedDisconnect")},
        {"dropped while discovering",
         K::discovering,
         M::Disconnected{bleK, 1},
         M::Phase::waiting(),
         {bleCmd(C::discover)},
         QStringLiteral("unexpectedDisconnect")},
        {"cancel finished", K::disconnecting, M::Disconnected{bleK, 1}, M::Phase::idle(), {}, std::nullopt},
        {"request succeeded",
         K::ready,
         M::TransportRequestSucceeded{bleK, 1},
         M::Phase::of(K::ready, 1),
         {},
         std::nullopt},
        {"first request failed",
         K::ready,
         M::TransportRequestFailed{bleK, 1},
         M::Phase::of(K::ready, 1),
         {},
         QStringLiteral("transportRequest")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M m = bleMachineAt(c.from);
        EXPECT_EQ(m.handle(c.event), c.commands);
        EXPECT_EQ(blePhase(m), c.to);
        EXPECT_EQ(m.snapshot(bleK)->lastFailure, c.lastFailure);
    }
}

// An event is ignored when its phase, generation or device key does not match. The helper's
// machine is on generation 1, so 0, 2 and 7 all count as stale, whether lower or higher.
TEST(BLEConnectionMachine, EventsThatDoNotFitAreIgnored) {
    struct Case {
        const char* name;
        K from;
        M::Event event;
    };
    const std::vector<Case> cases{
        {"candidate while connecting", K::connecting, M::CandidateFound{bleK, QStringLiteral("p")}},
        {"candidate while disconnecting", K::disconnecting, M::CandidateFound{bleK, QStringLiteral("p")}},
        {"stale connected", K::connecting, M::Connected{bleK, 0}},
        {"connected while discovering", K::discovering, M::Connected{bleK, 1}},
        {"characteristic while subscribing", K::subscribing, M::CharacteristicFound{bleK, 1}},
        {"notification while discovering", K::discovering, M::NotificationChanged{bleK, 1, false, true}},
        {"setup failed while ready", K::ready, M::SetupFailed{bleK, 1}},
        {"setup failed while disconnecting", K::disconnecting, M::SetupFailed{bleK, 1}},
        {"connect failed after connected", K::discovering, M::ConnectFailed{bleK, 1}},
        {"stale disconnect", K::ready, M::Disconnected{bleK, 2}},
        {"disconnect while waiting", K::waiting, M::Disconnected{bleK, 0}},
        {"outcome while subscribing", K::subscribing, M::TransportRequestFailed{bleK, 1}},
        {"stale outcome", K::ready, M::TransportRequestFailed{bleK, 7}},
        {"absent device", K::ready, M::Connected{QStringLiteral("other"), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M m = bleMachineAt(c.from);
        // Comparing whole snapshots, not just the phase, also catches an ignored event that
        // changes the failure text or the request failure count.
        const auto before = m.snapshots();
        EXPECT_TRUE(m.handle(c.event).empty());
        EXPECT_EQ(m.snapshots(), before);
    }
    M m(true);
    m.handle(M::CentralChanged{true});
    EXPECT_TRUE(m.handle(M::CandidateFound{QStringLiteral("nobody"), QStringLiteral("p")}).empty());
    EXPECT_TRUE(m.snapshots().empty()) << "only lease events create devices";
    // Even a lease event with false creates the entry. The device stays idle because nothing wants
    // it online, so the candidate that follows is refused.
    m.handle(M::LeaseChanged{bleK, false});
    EXPECT_EQ(m.snapshot(bleK)->phaseName, QStringLiteral("idle"));
    EXPECT_TRUE(m.handle(M::CandidateFound{bleK, QStringLiteral("p")}).empty()) << "not desired";
}

// Only consecutive failures count. Two failures, a success and two more failures leave the count
// at 2, and the next failure is the third in a row. Without the reset by the success, the first
// failure after it would already have taken the link down.
TEST(BLEConnectionMachine, ThirdConsecutiveRequestFailureTakesTheLinkDown) {
    M m = bleMachineAt(K::ready);
    m.handle(M::TransportRequestFailed{bleK, 1});
    m.handle(M::TransportRequestFailed{bleK, 1});
    m.handle(M::TransportRequestSucceeded{bleK, 1});
    // A success clears the recorded failure as well as the count.
    EXPECT_FALSE(m.snapshot(bleK)->lastFailure);
    m.handle(M::TransportRequestFailed{bleK, 1});
    EXPECT_TRUE(m.handle(M::TransportRequestFailed{bleK, 1}).empty());
    EXPECT_EQ(m.snapshot(bleK)->consecutiveRequestFailures, 2);
    EXPECT_EQ(m.handle(M::TransportRequestFailed{bleK, 1}),
              (std::vector{bleCmd(C::publishOffline, 1), bleCmd(C::cancel, 1)}));
    EXPECT_EQ(blePhase(m), M::Phase::of(K::disconnecting, 1, true));
    // The rebuild takes a new generation; the old one's callbacks are stale from now on.
    EXPECT_EQ(m.handle(M::Disconnected{bleK, 1}), std::vector{bleCmd(C::discover)});
    EXPECT_EQ(m.handle(M::CandidateFound{bleK, QStringLiteral("p")}),
              std::vector{bleCmd(C::connect, 2, bleK, QStringLiteral("p"))});
    // The machine is now connecting on generation 2, so a late Connected for generation 1 must not
    // move it to discovering.
    EXPECT_TRUE(m.handle(M::Connected{bleK, 1}).empty());
}

// Sleep starts a cancel and wake arrives before it finishes. The wake itself gives no command, but
// it sets wantsOnline back to true, so the Disconnected leads to a discover instead of idle.
TEST(BLEConnectionMachine, DisplaySleepAndWakeAroundADisconnect) {
    M m = bleMachineAt(K::ready);
    m.handle(M::TransportRequestFailed{bleK, 1});
    m.handle(M::DisplayChanged{false});
    EXPECT_TRUE(m.handle(M::DisplayChanged{true}).empty());
    EXPECT_EQ(blePhase(m), M::Phase::of(K::disconnecting, 1, true));
    EXPECT_EQ(m.handle(M::Disconnected{bleK, 1}), std::vector{bleCmd(C::discover)});
    // The Disconnected was the expected end of a cancel, so it does not overwrite the earlier
    // failure with "unexpectedDisconnect".
    EXPECT_EQ(m.snapshot(bleK)->lastFailure, QStringLiteral("transportRequest")) << "a cancel keeps it";
}

TEST(BLEConnectionMachine, ManagerResetRestartsEveryDeviceUnderNewGenerations) {
    M m(true);
    m.handle(M::CentralChanged{true});
    // Leased as "b" then "a" so that the results below prove key order, not insertion order. Both
    // use generation 1, since generations are counted per device.
    for (const QString& key : {QStringLiteral("b"), QStringLiteral("a")}) {
        m.handle(M::LeaseChanged{key, true});
        m.handle(M::CandidateFound{key, QStringLiteral("p")});
        m.handle(M::Connected{key, 1});
        m.handle(M::CharacteristicFound{key, 1});
        m.handle(M::NotificationChanged{key, 1, true, true});
    }
    // The reset expects no publishOffline or cancel, even for devices that were ready; each goes
    // directly to waiting with one discover.
    EXPECT_EQ(m.handle(M::ManagerReset{}), (std::vector{bleCmd(C::discover, 0, QStringLiteral("a")),
                                                        bleCmd(C::discover, 0, QStringLiteral("b"))}));
    const auto snapshots = m.snapshots();
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].deviceKey, QStringLiteral("a"));
    for (const auto& s : snapshots) {
        EXPECT_EQ(s.phaseName, QStringLiteral("waiting"));
        EXPECT_FALSE(s.generation);
        EXPECT_EQ(s.lastFailure, QStringLiteral("centralManagerReset"));
        EXPECT_EQ(s.managerEpoch, 2u);
        EXPECT_TRUE(s.desiredOnline);
    }
    // The generation count survives the reset: "a" continues with 2 instead of starting again at
    // 1, so callbacks from before the reset cannot match the new attempt.
    EXPECT_EQ(m.handle(M::CandidateFound{QStringLiteral("a"), QStringLiteral("p")}).front().generation, 2u);
    // Now "a" is connecting and "b" is waiting, both desired, so a hint finds nothing to do.
    EXPECT_EQ(m.handle(M::ReconcileHint{}), std::vector<M::Command>{});
}

TEST(BLEDeviceLeases, FirstAcquireAndLastReleaseAreTheEdges) {
    BLEDeviceLeaseRegistry leases;
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    EXPECT_TRUE(leases.acquire(bleK, one));
    EXPECT_FALSE(leases.acquire(bleK, two));
    // A repeated acquire by the same holder is not counted twice: the single release of `one`
    // below is enough to remove it, which leaves `two` as the last holder.
    EXPECT_FALSE(leases.acquire(bleK, one));
    // Releasing an id that never acquired the key changes nothing and reports no edge.
    EXPECT_FALSE(leases.release(bleK, QUuid::createUuid()));
    EXPECT_FALSE(leases.release(bleK, one));
    EXPECT_TRUE(leases.release(bleK, two));
    EXPECT_FALSE(leases.holds(bleK));
    // A second release after the last one is no new edge, so a caller acting on true would not
    // take the device down twice.
    EXPECT_FALSE(leases.release(bleK, two));
}

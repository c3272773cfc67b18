/*
 * Drives the session coordinator through button downs, ups, clicks, wheel steps and closes, and
 * compares the decision it returns for each. A down with an applicable mapping opens a candidate
 * session that keeps the native press back. A gesture then commits the session and uses up the
 * press, or a plain release hands the press back for replay. Sessions and suppressed ups are keyed
 * by device and button, and both outlive a single call, so the order of calls in a test is part of
 * what it checks.
 */
#include "mouse_input/ComposedSessionCoordinator.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmora;

namespace {

using Coordinator = ComposedSessionCoordinator;
using SessionKey = Coordinator::SessionKey;
using Press = Coordinator::DeferredNativePress;
using CommitOutput = Coordinator::CommitOutput;
using Closed = Coordinator::ClosedPress;
using E = ComposedPrimaryEvent;

// Ids of equal width make text order follow number order, which the tie-break cases rely on when 5
// beats 9.
QUuid sessionUuid(int n) {
    return QUuid(QString("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QChar('0')));
}

// A mapping applies unless its id is in refused, and its commit counts as an action unless its id
// is in zooms. An untouched policy therefore lets all mappings fire as actions; the device name
// plays no part.
struct FakePolicy final : ComposedMappingPolicy {
    std::set<QUuid> refused;
    std::set<QUuid> zooms;
    bool applies(const QUuid& id, const QString&) const override { return !refused.contains(id); }
    bool commitIsAction(const QUuid& id, const QString&) const override { return !zooms.contains(id); }
};

class ComposedSessions : public ::testing::Test {
protected:
    void SetUp() override {
        // Violations are gathered here and judged in TearDown, so a test in this fixture also
        // fails on a broken invariant that it does not check itself.
        coordinator.setInvariantViolationReporter([this](const QString& m) { violations.push_back(m); });
    }
    // front() is reached only when the list has an entry, because the streamed message is
    // evaluated just on failure.
    void TearDown() override { EXPECT_TRUE(violations.empty()) << violations.front().toStdString(); }

    void map(int id, std::int16_t held, E primary, std::optional<QString> device = std::nullopt) {
        ASSERT_TRUE(index.insert({sessionUuid(id), held, primary, device}));
    }
    Coordinator::Decision down(const QString& device, std::int16_t button, Press press = physicalPress) {
        return coordinator.beginCandidate(device, button, press, policy);
    }

    // Two presses with different contents, so a test can tell which one came back. On close the
    // virtual one is reported as lifecycleOwned instead of being replayed or swallowed.
    static inline const Press physicalPress{{120, 240}, 0x100000, 1, false};
    static inline const Press virtualPress{{5, 6}, 0, 1, true};
    // index must stay declared before coordinator, which is built from it. Mappings added later
    // through map are still seen, so the coordinator works on this index and not on a snapshot.
    ComposedMappingIndex index;
    Coordinator coordinator{index};
    FakePolicy policy;
    std::vector<QString> violations;
};

TEST_F(ComposedSessions, PlainReleaseReplaysTheHeldPress) {
    map(1, 3, E::buttonClick(1));
    EXPECT_EQ(down("A", 3), Coordinator::Decision(Coordinator::Candidate{{"A", 3}}));
    EXPECT_EQ(coordinator.retainedPress({"A", 3}), physicalPress);
    // The down was kept back as a candidate, so the release must return the stored press or the
    // click would be lost. The session ends with it, and a second up finds nothing and passes
    // through.
    EXPECT_EQ(coordinator.handleUp(3, QString("A")),
              Coordinator::Decision(Coordinator::ReplayNative{{"A", 3}, physicalPress}));
    EXPECT_FALSE(coordinator.hasSessions());
    EXPECT_EQ(coordinator.handleUp(3, QString("A")), Coordinator::Decision(Coordinator::PassThrough{}));
}

TEST_F(ComposedSessions, NoApplicableMappingOpensNothing) {
    map(1, 3, E::buttonClick(1));
    policy.refused.insert(sessionUuid(1));
    // Button 3 has a mapping that the policy refuses and button 4 has none. Both downs go through
    // untouched, so no later release has to be swallowed.
    EXPECT_EQ(down("A", 3), Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(down("A", 4), Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_FALSE(coordinator.hasSessions());
}

TEST_F(ComposedSessions, ClickGestureConsumesBothPressesAndSwallowsTheClickedUp) {
    map(1, 3, E::buttonClick(1));
    down("A", 3);
    EXPECT_EQ(coordinator.handlePrimaryClick(1, "A", policy),
              Coordinator::Decision(Coordinator::Commit{sessionUuid(1), {"A", 3}, CommitOutput::action}));
    // The click of button 1 was used by the gesture, so its up must be swallowed too, or a release
    // without a press would get out. The key (A, 1) waits here until that up arrives, and it also
    // lets an up without a device be traced to A.
    EXPECT_EQ(coordinator.suppressedUps(), (std::set<SessionKey>{{"A", 1}}));
    EXPECT_FALSE(coordinator.retainedPress({"A", 3}));
    EXPECT_EQ(coordinator.uniqueDeviceID(1), QString("A")); // an up of 1 without a device is attributed
    EXPECT_EQ(coordinator.handleUp(1, std::nullopt),
              Coordinator::Decision(Coordinator::SuppressPairedUp{{"A", 1}}));
    EXPECT_EQ(coordinator.handleUp(3, QString("A")), Coordinator::Decision(Coordinator::Consume{{"A", 3}}));
    EXPECT_FALSE(coordinator.hasSessions());
    EXPECT_TRUE(coordinator.suppressedUps().empty());
}

// A long press can win once, and only while the session is still undecided. Winning uses up the
// press: later wheel steps pass through and the final up is consumed instead of replayed.
TEST_F(ComposedSessions, OwnLongPressWinsOnlyFromCandidate) {
    map(1, 3, E::wheelUp());
    EXPECT_EQ(coordinator.handleLongPress({"A", 3}), Coordinator::Decision(Coordinator::PassThrough{}));
    down("A", 3);
    EXPECT_EQ(coordinator.handleLongPress({"A", 3}),
              Coordinator::Decision(Coordinator::LongPressWon{{"A", 3}}));
    EXPECT_EQ(coordinator.handleLongPress({"A", 3}), Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.handleWheel(E::wheelUp(), "A", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.handleUp(3, QString("A")), Coordinator::Decision(Coordinator::Consume{{"A", 3}}));
}

TEST_F(ComposedSessions, CancelHandsBackOnlyARetainedPress) {
    map(1, 3, E::wheelUp());
    EXPECT_EQ(coordinator.cancelSession(3, QString("A")), Coordinator::Decision(Coordinator::PassThrough{}));
    down("A", 3);
    // With a single matching session the device may be left out. The press comes back because
    // nothing has used it yet; after the wheel commit below there is no press to return, as
    // replaying it would add a click to an action that has already fired.
    EXPECT_EQ(coordinator.cancelSession(3, std::nullopt),
              Coordinator::Decision(Coordinator::Cancel{{"A", 3}, physicalPress}));
    down("A", 3);
    coordinator.handleWheel(E::wheelUp(), "A", policy);
    EXPECT_EQ(coordinator.cancelSession(3, QString("A")),
              Coordinator::Decision(Coordinator::Cancel{{"A", 3}, std::nullopt}));
    EXPECT_FALSE(coordinator.hasSessions());
}

TEST_F(ComposedSessions, UpWithoutDeviceMatchingSeveralSessionsIsNotGuessed) {
    map(1, 3, E::wheelUp());
    down("A", 3);
    down("B", 3);
    // A and B both hold button 3, so picking either could end the wrong session. Both stay open.
    EXPECT_FALSE(coordinator.uniqueDeviceID(3));
    EXPECT_EQ(coordinator.handleUp(3, std::nullopt), Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.sessionCount(), 2u);
}

TEST_F(ComposedSessions, SequencesGrowAcrossDevicesAndARepeatedDownReplacesTheSession) {
    map(1, 3, E::wheelUp());
    map(2, 4, E::wheelUp());
    down("A", 3);
    down("B", 3);
    down("A", 4);
    EXPECT_EQ(coordinator.session({"A", 3})->sequence, 1u);
    EXPECT_EQ(coordinator.session({"B", 3})->sequence, 2u);
    EXPECT_EQ(coordinator.session({"A", 4})->sequence, 3u);
    const Press later{{1, 1}, 0, 2, false};
    // The sequence counter is shared by all devices, and a repeated down takes a new number:
    // button 3 of A moves from 1 to 4, which makes it the most recently held one. The newer press
    // replaces the stored one.
    down("A", 3, later);
    EXPECT_EQ(coordinator.session({"A", 3})->sequence, 4u);
    EXPECT_EQ(coordinator.retainedPress({"A", 3}), later);
}

// Which mapping a wheel step fires when several could.
struct TieCase {
    const char* name;
    std::vector<std::tuple<int, std::int16_t, std::optional<QString>>> mappings; // id, held, device
    std::vector<std::int16_t> heldOrder;
    int expectedID;
    std::int16_t expectedHeld;
};

// Three rules apply in turn: a device-bound mapping beats a generic one, then the most recently
// held button wins, then the smaller id text. In the fourth case button 4 was pressed last, yet id
// 2 on button 3 wins because it is bound to A. With ids 9 and 5 on one button, 5 wins although 9
// was inserted first.
TEST(ComposedTieBreaks, WheelCandidates) {
    const TieCase cases[] = {
        {"the most recently held button wins", {{1, 4, {}}, {2, 3, {}}}, {3, 4}, 1, 4},
        {"the most recently held button wins whatever the list order",
         {{1, 3, {}}, {2, 4, {}}},
         {4, 3},
         1,
         3},
        {"device-bound beats generic, generic listed first",
         {{1, 3, {}}, {2, 4, QString("A")}},
         {3, 4},
         2,
         4},
        {"device-bound beats generic, bound held first", {{1, 4, {}}, {2, 3, QString("A")}}, {3, 4}, 2, 3},
        {"same held button: smaller id text wins", {{9, 3, {}}, {5, 3, {}}}, {3}, 5, 3},
        {"same held button, both bound: smaller id text wins",
         {{7, 3, QString("A")}, {6, 3, QString("A")}},
         {3},
         6,
         3},
    };
    for (const auto& c : cases) {
        ComposedMappingIndex index;
        Coordinator coordinator{index};
        FakePolicy policy;
        for (const auto& [id, held, device] : c.mappings)
            index.insert({sessionUuid(id), held, E::wheelUp(), device});
        for (auto held : c.heldOrder)
            coordinator.beginCandidate("A", held, {}, policy);
        EXPECT_EQ(coordinator.handleWheel(E::wheelUp(), "A", policy),
                  Coordinator::Decision(Coordinator::Commit{
                      sessionUuid(c.expectedID), {"A", c.expectedHeld}, CommitOutput::action}))
            << c.name;
    }
}

TEST_F(ComposedSessions, WheelZoomCommitsThenRepeatsInTheOtherDirection) {
    map(1, 3, E::wheelUp());
    map(2, 3, E::wheelDown());
    policy.zooms = {sessionUuid(1), sessionUuid(2)};
    down("A", 3);
    EXPECT_EQ(coordinator.handleWheel(E::wheelUp(), "A", policy),
              Coordinator::Decision(Coordinator::Commit{sessionUuid(1), {"A", 3}, CommitOutput::zoom}));
    EXPECT_TRUE(coordinator.suppressedUps().empty()); // a wheel commit swallows no up
    const Coordinator::Session afterCommit = *coordinator.session({"A", 3});
    // Another mapping on the same held button may continue the running gesture, here id 2 after id
    // 1. It is reported as a repeat, and the comparison with afterCommit shows that repeats leave
    // the session unchanged.
    EXPECT_EQ(coordinator.handleWheel(E::wheelDown(), "A", policy),
              Coordinator::Decision(Coordinator::RepeatCommit{sessionUuid(2), {"A", 3}, CommitOutput::zoom}));
    EXPECT_EQ(coordinator.handleWheel(E::wheelUp(), "A", policy),
              Coordinator::Decision(Coordinator::RepeatCommit{sessionUuid(1), {"A", 3}, CommitOutput::zoom}));
    EXPECT_EQ(*coordinator.session({"A", 3}), afterCommit);
    EXPECT_EQ(coordinator.handleWheel(E::wheelLeft(), "A", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.handleWheel(E::wheelUp(), "B", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.handleUp(3, QString("A")), Coordinator::Decision(Coordinator::Consume{{"A", 3}}));
}

TEST_F(ComposedSessions, WheelWithoutDeviceFiresOnlyForASingleDevice) {
    map(1, 3, E::wheelUp());
    down("A", 3);
    EXPECT_EQ(coordinator.handleWheelWithoutDevice(E::wheelUp(), policy),
              Coordinator::Decision(Coordinator::Commit{sessionUuid(1), {"A", 3}, CommitOutput::action}));
    // Once committed, a further step without a device repeats but is reported as a commit.
    EXPECT_EQ(coordinator.handleWheelWithoutDevice(E::wheelUp(), policy),
              Coordinator::Decision(Coordinator::Commit{sessionUuid(1), {"A", 3}, CommitOutput::action}));
}

// Both devices have a candidate that wheelUp would fire, so the step has no clear owner. Working
// that out must leave no trace: phases, presses and suppressed ups remain as they were.
TEST_F(ComposedSessions, AmbiguousWheelWithoutDeviceKeepsBothPressesRetained) {
    map(1, 3, E::wheelUp());
    map(2, 3, E::buttonClick(1));
    down("A", 3);
    down("B", 3, virtualPress);
    EXPECT_EQ(coordinator.handleWheelWithoutDevice(E::wheelUp(), policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.session({"A", 3})->phase, Coordinator::Phase::candidate);
    EXPECT_EQ(coordinator.session({"B", 3})->phase, Coordinator::Phase::candidate);
    EXPECT_EQ(coordinator.retainedPress({"A", 3}), physicalPress);
    EXPECT_TRUE(coordinator.suppressedUps().empty());
    // The probe decided nothing, so a plain release still hands the press back instead of losing it.
    EXPECT_EQ(coordinator.handleUp(3, QString("A")),
              Coordinator::Decision(Coordinator::ReplayNative{{"A", 3}, physicalPress}));
    // And the sessions can still fire normally afterwards.
    EXPECT_EQ(coordinator.handlePrimaryClick(1, "B", policy),
              Coordinator::Decision(Coordinator::Commit{sessionUuid(2), {"B", 3}, CommitOutput::action}));
}

TEST_F(ComposedSessions, AmbiguousWheelWithACommittedDeviceDoesNotUndoIt) {
    map(1, 3, E::wheelUp());
    down("A", 3);
    ASSERT_TRUE(
        std::holds_alternative<Coordinator::Commit>(coordinator.handleWheel(E::wheelUp(), "A", policy)));
    down("B", 3);
    // A could repeat its action and B could commit, so the step is ambiguous again. A must keep
    // its committed phase, and with it the consumed up, while B still gets its press back.
    EXPECT_EQ(coordinator.handleWheelWithoutDevice(E::wheelUp(), policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    EXPECT_EQ(coordinator.session({"A", 3})->phase, Coordinator::Phase::committedAction);
    EXPECT_EQ(coordinator.handleUp(3, QString("A")), Coordinator::Decision(Coordinator::Consume{{"A", 3}}));
    EXPECT_EQ(coordinator.handleUp(3, QString("B")),
              Coordinator::Decision(Coordinator::ReplayNative{{"B", 3}, physicalPress}));
}

TEST_F(ComposedSessions, CloseReplaysOrSwallowsEveryHeldPressAndSaysWhich) {
    map(1, 3, E::buttonClick(1));
    map(2, 4, E::buttonClick(1));
    struct Case {
        Coordinator::ClosePolicy policy;
        Closed::Disposition physical;
        bool upSwallowed;
    };
    // replayPresses hands the physical press back, so its later up must pass through to complete
    // it; swallowReleases drops the press, so that up must be suppressed. The virtual press on
    // button 4 is lifecycleOwned under both policies and its up passes through.
    for (const Case c :
         {Case{Coordinator::ClosePolicy::replayPresses, Closed::Disposition::replay, false},
          Case{Coordinator::ClosePolicy::swallowReleases, Closed::Disposition::swallowRelease, true}}) {
        ComposedMappingIndex freshIndex;
        Coordinator fresh{freshIndex};
        freshIndex.insert({sessionUuid(1), 3, E::buttonClick(1), std::nullopt});
        freshIndex.insert({sessionUuid(2), 4, E::buttonClick(1), std::nullopt});
        fresh.beginCandidate("A", 3, physicalPress, policy);
        fresh.beginCandidate("A", 4, virtualPress, policy);
        const auto closed = fresh.closeSessions(std::nullopt, c.policy);
        EXPECT_EQ(closed,
                  (std::vector<Closed>{{{"A", 3}, physicalPress, c.physical},
                                       {{"A", 4}, virtualPress, Closed::Disposition::lifecycleOwned}}));
        EXPECT_FALSE(fresh.hasSessions());
        const auto up = fresh.handleUp(3, QString("A"));
        EXPECT_EQ(std::holds_alternative<Coordinator::SuppressPairedUp>(up), c.upSwallowed);
        EXPECT_EQ(fresh.handleUp(4, QString("A")), Coordinator::Decision(Coordinator::PassThrough{}));
    }
}

TEST_F(ComposedSessions, ClosingOneDeviceLeavesOthersAlone) {
    map(1, 3, E::buttonClick(1));
    down("A", 3);
    down("B", 3);
    coordinator.handlePrimaryClick(1, "B", policy); // suppressed up (B, 1)
    down("A", 5);                                   // not a held button: no session
    // Suppressed ups belong to a device just as sessions do, so closing A must leave (B, 1)
    // waiting for its release.
    const auto closed = coordinator.closeSessions(QString("A"), Coordinator::ClosePolicy::replayPresses);
    EXPECT_EQ(closed, (std::vector<Closed>{{{"A", 3}, physicalPress, Closed::Disposition::replay}}));
    EXPECT_TRUE(coordinator.session({"B", 3}));
    EXPECT_EQ(coordinator.suppressedUps(), (std::set<SessionKey>{{"B", 1}}));
}

TEST_F(ComposedSessions, CommittedSessionsCloseWithoutPresses) {
    map(1, 3, E::buttonClick(1));
    down("A", 3);
    coordinator.handlePrimaryClick(1, "A", policy);
    EXPECT_TRUE(coordinator.closeSessions(std::nullopt, Coordinator::ClosePolicy::swallowReleases).empty());
    EXPECT_TRUE(coordinator.suppressedUps().empty()); // the clicked button's pending up is dropped with it
}

TEST_F(ComposedSessions, ANewDownClearsAStaleSwallowedRelease) {
    map(1, 3, E::buttonClick(1));
    down("A", 3);
    coordinator.closeSessions(QString("A"), Coordinator::ClosePolicy::swallowReleases);
    ASSERT_EQ(coordinator.suppressedUps(), (std::set<SessionKey>{{"A", 3}}));
    // The release never came (the device went away); the next down of the button supersedes it.
    down("A", 3);
    // If the old entry stayed, the up of this new press would be swallowed and the replay checked
    // below would not happen.
    EXPECT_TRUE(coordinator.suppressedUps().empty());
    EXPECT_TRUE(std::holds_alternative<Coordinator::ReplayNative>(coordinator.handleUp(3, QString("A"))));
}

TEST_F(ComposedSessions, ClicksNeverCommitSessionsOfOtherDevicesOrCommittedOnes) {
    map(1, 3, E::buttonClick(1));
    down("A", 3);
    EXPECT_EQ(coordinator.handlePrimaryClick(1, "B", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    policy.refused.insert(sessionUuid(1));
    EXPECT_EQ(coordinator.handlePrimaryClick(1, "A", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
    policy.refused.clear();
    coordinator.handlePrimaryClick(1, "A", policy);
    // Unlike a wheel step, a click does not repeat on a committed session, so the second one
    // passes through.
    EXPECT_EQ(coordinator.handlePrimaryClick(1, "A", policy),
              Coordinator::Decision(Coordinator::PassThrough{}));
}

} // namespace

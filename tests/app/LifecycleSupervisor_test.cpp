/*
 * Checks what a sleep and wake supervisor counts, records and calls back. A second willSleep
 * before a wake is refused, while didWake acts each time, even with no sleep before it. Both leave
 * events in a history of limited length, and recoveryReport returns that history together with a
 * snapshot of the counters. A manual clock supplies the time stamps, so they can be compared
 * exactly.
 */
#include "app/LifecycleSupervisor.h"
#include "core_kit/Clock.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace velmora;
using Type = LifecycleSupervisor::EventType;

TEST(LifecycleSupervisor, RepeatedWillSleepIsIgnoredAndEveryWakeRecovers) {
    ManualClock clock;
    LifecycleSupervisor supervisor(clock, 50);
    int prepares = 0, recoveries = 0;
    supervisor.onWillSleepPrepare = [&] { ++prepares; };
    supervisor.onWakeRecovery = [&] { ++recoveries; };

    EXPECT_TRUE(supervisor.willSleep());
    clock.advance(1);
    EXPECT_FALSE(supervisor.willSleep());
    clock.advance(1);
    EXPECT_TRUE(supervisor.didWake());
    EXPECT_TRUE(supervisor.didWake()); // two wakes in a row both count
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(recoveries, 2);

    const auto report = supervisor.recoveryReport();
    EXPECT_EQ(report.snapshot.sleepPrepareCount, 1);
    EXPECT_EQ(report.snapshot.wakeRecoveryCount, 2);
    EXPECT_FALSE(report.snapshot.isSleeping);
    // The refused sleep is recorded too, so four calls give four events although only one sleep
    // was counted. It came at second 1 and the clock now stands at 2, hence the time stamp one
    // second before now.
    ASSERT_EQ(report.recentEvents.size(), 4u);
    EXPECT_EQ(report.recentEvents[1],
              (LifecycleSupervisor::Event{Type::WillSleepIgnored, clock.now().addSecs(-1), "already_sleeping",
                                          true}));
    EXPECT_EQ(report.recentEvents[2].type, Type::WakeRecovered);
    EXPECT_EQ(report.recentEvents[2].reason, "system_did_wake");
}

TEST(LifecycleSupervisor, AFreshReportHasNoDatesAndAnEmptyHistory) {
    ManualClock clock;
    LifecycleSupervisor supervisor(clock, 50);
    const QJsonObject json = supervisor.recoveryReport().toJson();
    const QJsonObject snapshot = json.value("snapshot").toObject();
    // A date that is not known is left out and not written as null, so a fresh snapshot has just
    // these keys. QJsonObject returns its keys sorted, which gives the order here.
    EXPECT_EQ(snapshot.keys(), QStringList({"isSleeping", "sleepPrepareCount", "wakeRecoveryCount"}));
    // Checked apart from the emptiness, because toArray gives an empty array for a missing key as
    // well.
    EXPECT_TRUE(json.value("recentEvents").isArray());
    EXPECT_TRUE(json.value("recentEvents").toArray().isEmpty());

    supervisor.didWake(); // a wake without sleep keeps the sleep date absent
    const QJsonObject after = supervisor.recoveryReport().toJson().value("snapshot").toObject();
    EXPECT_FALSE(after.contains("lastSleepPreparedAt"));
    EXPECT_TRUE(after.contains("lastWakeHandledAt"));
}

TEST(LifecycleSupervisor, HistoryKeepsTheNewestEventsOldestFirst) {
    ManualClock clock;
    LifecycleSupervisor capped(clock, 50);
    // There is one wake more than the history holds. The clock moves before each wake, so the
    // events lie at seconds 1 to 51; the one at second 1 is dropped and the one at second 2,
    // 8:00:02, becomes the oldest.
    for (int i = 0; i < 51; ++i) {
        clock.advance(1);
        capped.didWake();
    }
    const auto events = capped.recoveryReport().recentEvents;
    ASSERT_EQ(events.size(), 50u);
    EXPECT_EQ(events.front().timestamp, QDateTime(QDate(2024, 5, 1), QTime(8, 0, 2), Qt::UTC));
    EXPECT_EQ(events.back().timestamp, clock.now());

    // A limit of 0 keeps no events, but the counters must still work.
    LifecycleSupervisor none(clock, 0);
    none.willSleep();
    EXPECT_TRUE(none.recoveryReport().recentEvents.empty());
    EXPECT_EQ(none.recoveryReport().snapshot.sleepPrepareCount, 1);
}

TEST(LifecycleSupervisor, ReportRoundTripsAndRejectsBrokenInput) {
    ManualClock clock;
    LifecycleSupervisor supervisor(clock, 50);
    supervisor.willSleep();
    supervisor.willSleep();
    // The half second makes the reports equal after the round trip only if JSON keeps fractions of
    // a second.
    clock.advance(3.5);
    supervisor.didWake();
    const auto report = supervisor.recoveryReport();
    EXPECT_EQ(LifecycleSupervisor::RecoveryReport::fromJson(report.toJson()), report);

    QJsonObject unknownType = report.toJson();
    QJsonArray events = unknownType.value("recentEvents").toArray();
    // Qt's JSON types are values, so `first` is a copy. It has to be written back into the array,
    // and the array into the report, or the input would stay valid.
    QJsonObject first = events[0].toObject();
    first["type"] = "napping";
    events[0] = first;
    unknownType["recentEvents"] = events;
    // One event of unknown type makes the whole report fail; it is not skipped.
    EXPECT_FALSE(LifecycleSupervisor::RecoveryReport::fromJson(unknownType));

    QJsonObject missingCount = report.toJson();
    QJsonObject snapshot = missingCount.value("snapshot").toObject();
    snapshot.remove("wakeRecoveryCount");
    missingCount["snapshot"] = snapshot;
    // A missing counter is an error and is not read as zero.
    EXPECT_FALSE(LifecycleSupervisor::RecoveryReport::fromJson(missingCount));
    EXPECT_FALSE(LifecycleSupervisor::RecoveryReport::fromJson(QJsonObject{}));
}

/*
 * Drives DeviceMaintenanceScheduler with a manual clock and scheduler, so time moves just when a
 * test advances it. A test sets a map of deadlines, calls reschedule to arm the timer, advances,
 * and reads the recorded hand-overs.
 */
#include "devices/DeviceMaintenanceScheduler.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Job = DeviceMaintenanceJob;

class MaintenanceFixture : public ::testing::Test {
protected:
    // Each hand-over as "t=<uptime> <job names>".
    QStringList handovers;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Runs inside the hand-over, after it is recorded, so that a test can reschedule from within
    // the handler.
    std::function<void()> duringDue;
    // Declared last because it is built from the clock and the scheduler, and its callback uses
    // the members above.
    DeviceMaintenanceScheduler maintenance{
        clock, scheduler, [this](const std::vector<Job>& due) {
            QStringList names;
            for (const Job& job : due)
                names << job.name();
            handovers << QStringLiteral("t=%1 %2").arg(clock.uptime()).arg(names.join(','));
            if (duringDue) duringDue();
        }};
};

} // namespace

// The last advance goes from 5 to 65, yet the battery job is recorded at t=60: the timer fires at
// its deadline, not at the end of the step.
TEST_F(MaintenanceFixture, WakesAtTheEarliestDeadlineAndHandsOverWhatIsDue) {
    maintenance.setDeadlines(
        {{Job::identity("a"), 5}, {Job::onlineMonitor("a"), 5}, {Job::receiverBattery(), 60}});
    maintenance.reschedule();
    scheduler.advance(4.9);
    EXPECT_TRUE(handovers.isEmpty());
    scheduler.advance(0.1); // a deadline equal to now is due
    scheduler.advance(60);
    EXPECT_EQ(handovers, (QStringList{"t=5 identity:a,monitor:a", "t=60 battery"}))
        << "jobs of one deadline come together; the scheduler slept again until the next";
    EXPECT_TRUE(maintenance.deadlines().empty());
    EXPECT_FALSE(maintenance.isWaiting()) << "an empty map leaves nothing running";
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// Advancing to 10 passes the old deadline of 5, and "a" must not appear.
TEST_F(MaintenanceFixture, AReplacedTimerNeverDeliversAndAHandlerThatReschedulesIsNotRescheduledAgain) {
    maintenance.setDeadlines({{Job::identity("a"), 5}});
    maintenance.reschedule();
    maintenance.setDeadlines({{Job::identity("b"), 10}});
    maintenance.reschedule();
    EXPECT_EQ(scheduler.pendingCount(), 1u) << "the old timer was cancelled";
    duringDue = [this] {
        maintenance.setDeadlines({{Job::receiverBattery(), 70}});
        maintenance.reschedule();
    };
    scheduler.advance(10);
    EXPECT_EQ(handovers, QStringList{"t=10 identity:b"});
    EXPECT_EQ(scheduler.pendingCount(), 1u) << "one timer, the handler's";
    EXPECT_EQ(maintenance.deadline(Job::receiverBattery()), 70);

    duringDue = nullptr;
    maintenance.stop();
    // Moves from 10 to 110, well past the deadline of 70 that is still in the map.
    scheduler.advance(100);
    EXPECT_EQ(handovers.size(), 1) << "stopped: nothing delivered";
    EXPECT_EQ(maintenance.deadline(Job::receiverBattery()), 70) << "stop leaves the map";
    maintenance.setDeadlines({{Job::receiverBattery(), 1}}); // already past
    maintenance.reschedule();
    // Runs what is due without moving the clock, so a deadline of 1 is handed over at t=110.
    scheduler.runDue();
    EXPECT_EQ(handovers.last(), "t=110 battery");
}

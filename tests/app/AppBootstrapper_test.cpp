/*
 * Checks the order in which the bootstrapper runs its steps and how sleep, wake and topology
 * notices reach their handlers. The fixture replaces every step with one that appends its name to
 * a shared list, and the tests compare that list. The default-step tests wire a real coordinator
 * to recording services instead and judge it by settings, recorded calls and log lines. Clock and
 * scheduler are manual, so a queued handler waits until the test calls runDue.
 */
#include "RuntimeRecorder.h"
#include "support/LogWatch.h"

#include "app/AppBootstrapper.h"
#include "app/AppCoordinator.h"
#include "core/Notifications.h"
#include "platform/sim/SimSystemSleep.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::LogWatch;
using velmora::testing::RuntimeEnvironment;
using velmora::testing::RuntimeRecorder;

namespace {

const QString topology = QString::fromLatin1(Notifications::mouseDeviceTopologyChanged);

// The steps hold a reference to the list, so it has to outlive them. The captured name may stay a
// bare pointer because it points at a string literal. Steps is filled by position: swapping two
// lines here would make a step record another one's name.
AppBootstrapper::Steps recordingSteps(QStringList& calls) {
    auto step = [&calls](const char* name) { return [&calls, name] { calls << QString::fromLatin1(name); }; };
    return {step("createDisplaySleepTracker"),
            step("startPermissions"),
            step("startMasterSwitch"),
            step("initializeSettings"),
            step("startRuntime"),
            step("stopRuntime"),
            step("loadActions"),
            step("handleWillSleep"),
            step("handleDidWake"),
            step("handleDeviceTopologyChanged")};
}

// The services a test of the default steps does not look at.
struct BootstrapIdleServices final : AppBootstrapper::Services {
    void createDisplaySleepTracker() override {}
    void startPermissions() override {}
    void loadActions() override {}
};

// Members are built in declaration order, so calls, sleep, center and scheduler must stay above
// bootstrapper, which takes them in its initialiser. They are also destroyed after it.
struct BootstrapperFixture : ::testing::Test {
    QStringList calls;
    SimSystemSleep sleep;
    NotificationCenter center;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    AppBootstrapper bootstrapper{recordingSteps(calls), sleep, center, scheduler};
};

TEST_F(BootstrapperFixture, StartsOnceInTheFixedOrder) {
    center.post(topology); // before start: nobody listens
    scheduler.runDue();
    bootstrapper.start();
    // The second start must add nothing: the list compared below holds six names, each once. It
    // also has no handleDeviceTopologyChanged, so the notice posted before the start was not kept
    // for later.
    bootstrapper.start();
    EXPECT_EQ(calls, QStringList({"createDisplaySleepTracker", "startPermissions", "startMasterSwitch",
                                  "initializeSettings", "startRuntime", "loadActions"}));
}

TEST_F(BootstrapperFixture, NoticesRunTheirHandlersOnALaterTurnOnlyWhileObserved) {
    bootstrapper.start();
    calls.clear();
    sleep.sendWillSleep();
    sleep.sendDidWake();
    center.post(topology);
    EXPECT_TRUE(calls.isEmpty()); // never inside the notice
    scheduler.runDue();
    EXPECT_EQ(calls, QStringList({"handleWillSleep", "handleDidWake", "handleDeviceTopologyChanged"}));

    calls.clear();
    bootstrapper.start(); // a second start installs no second set
    sleep.sendWillSleep();
    scheduler.runDue();
    EXPECT_EQ(calls, QStringList{"handleWillSleep"});

    calls.clear();
    bootstrapper.stop();
    sleep.sendWillSleep();
    center.post(topology);
    scheduler.runDue();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(bootstrapper.hasStarted()); // stop leaves the started flag to the delegate
}

TEST(BootstrapperDefaults, SeedTheDefaultSourceOnlyWhileItIsEmpty) {
    RuntimeEnvironment env;
    RuntimeRecorder rec;
    AppCoordinator coordinator(env.permissions, env.settings, env.masterSwitch, rec.runtime(), env.clock,
                               env.scheduler);
    BootstrapIdleServices services;
    auto steps = AppBootstrapper::makeDefaultSteps(coordinator, env.settings, services);
    steps.initializeSettings();
    EXPECT_EQ(env.settings.defaultSourceID(), rec.suggestedSource);

    // The step tests whether a source is set, not whether it equals the suggestion, so a value
    // that is already there has to survive a second run.
    env.settings.setDefaultSourceID(QStringLiteral("com.example.uninstalled"));
    steps.initializeSettings();
    EXPECT_EQ(env.settings.defaultSourceID(), QStringLiteral("com.example.uninstalled"));
}

TEST(BootstrapperDefaults, ARepeatedWillSleepOnlyLogsThatTheSystemAlreadySleeps) {
    RuntimeEnvironment env;
    RuntimeRecorder rec;
    AppCoordinator coordinator(env.permissions, env.settings, env.masterSwitch, rec.runtime(), env.clock,
                               env.scheduler);
    SimSystemSleep sleep;
    NotificationCenter center;
    BootstrapIdleServices services;
    AppBootstrapper bootstrapper(AppBootstrapper::makeDefaultSteps(coordinator, env.settings, services),
                                 sleep, center, env.scheduler);
    bootstrapper.start();
    EXPECT_TRUE(coordinator.hasStarted());
    // Drops what the start recorded, so the count of monitor.stop below covers the sleep notices
    // alone.
    rec.take();

    LogWatch log;
    sleep.sendWillSleep();
    sleep.sendWillSleep();
    // Both notices are queued by now and both handlers run here. The first tears the runtime down;
    // the second finds the system asleep and gets no further than its log line, hence two lines
    // but one monitor.stop. The manual clock stands still meanwhile, which gives duration_ms=0.
    env.scheduler.runDue();
    EXPECT_EQ(rec.take().count(QStringLiteral("monitor.stop")), 1);
    const QStringList lines = log.matching(QStringLiteral("lifecycle event=willSleep"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(
        "lifecycle event=willSleep reason=system_will_sleep debounced=false duration_ms=0"));
    EXPECT_TRUE(
        lines[1].endsWith("lifecycle event=willSleep reason=already_sleeping debounced=true duration_ms=0"));

    sleep.sendDidWake();
    // Runs the first wake pass without moving the clock. The second pass is due 1.2 s later, so
    // the count read next is still 1.
    env.scheduler.runDue();
    EXPECT_EQ(coordinator.lifecycleSupervisor().recoveryReport().snapshot.wakeRecoveryCount, 1);
    center.post(topology);
    env.scheduler.runDue();
    EXPECT_EQ(log.matching(QStringLiteral("reason=hotplug_recover")).size(), 1);
}

} // namespace

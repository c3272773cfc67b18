/*
 * Checks how the coordinator turns permissions, the master switch, settings, application
 * activations and sleep or wake into calls on the runtime services. Those services are recorders
 * that write each call as a string, so a test compares ordered lists, and take() empties the
 * record between phases. Most expectations are put together from expectedApply, the model of one
 * full pass over the runtime. Delayed work moves on when a test advances the manual scheduler,
 * which makes the 0.2 s activation delay and the 1.2 s second wake pass exact.
 */
#include "RuntimeRecorder.h"
#include "support/LogWatch.h"

#include "app/AppCoordinator.h"
#include "app/ProgramRuntime.h"
#include "platform/Platform.h"
#include "platform/sim/SimWorkspace.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::LogWatch;
using velmora::testing::RuntimeEnvironment;
using velmora::testing::RuntimeRecorder;

namespace {

const QString editor = QStringLiteral("com.example.Editor");

// The coordinator is declared last so that it is destroyed first, while the settings, scheduler
// and recorder it was given still exist. The constructor puts the editor in front, so a start has
// an application to switch the input source for.
struct CoordinatorFixture : ::testing::Test {
    RuntimeEnvironment env;
    RuntimeRecorder rec;
    std::unique_ptr<AppCoordinator> coordinator;

    CoordinatorFixture() { rec.frontmost = RunningApplication{editor, 42}; }
    void make() {
        // The new coordinator is built before the assignment destroys the old one, so both exist
        // for a moment when one is already held. A test that cannot have that resets the pointer
        // first.
        coordinator = std::make_unique<AppCoordinator>(env.permissions, env.settings, env.masterSwitch,
                                                       rec.runtime(), env.clock, env.scheduler);
    }
    void startWith(bool accessibility, bool inputMonitoring, bool master = true) {
        // Permissions and switch are set before the coordinator exists, so it meets them as its
        // initial state and does not record a change.
        env.setPermissions(accessibility, inputMonitoring);
        env.masterSwitch.setOn(master);
        make();
        coordinator->start();
    }
};

// What applyRuntimeState must do, in its order, for the frontmost editor and default settings.
// The "lifecycle event=" messages logged since `log` was made.
QStringList lifecycleLines(const LogWatch& log) {
    QStringList messages;
    // Cuts off whatever the logger puts before the message, so a test can compare the rest of the
    // line exactly, duration included.
    for (const auto& line : log.matching(QStringLiteral("lifecycle event=")))
        messages << line.mid(line.indexOf(QStringLiteral("lifecycle event=")));
    return messages;
}

// refreshDevices mirrors the argument of applyRuntimeState; specialKeysWereStarted is the state
// before the call. For ax=true, im=false, master=true, refreshDevices=true and keys not started
// the list is scroll.start, devices.applyPointerSpeed, inputSources.detach,
// inputSources.switch(com.example.Editor,,ax,-), monitor.start, devices.inputMonitoringEnabled=0,
// devices.refreshHIDRuntime.
QStringList expectedApply(bool ax, bool im, bool master, bool refreshDevices, bool specialKeysWereStarted) {
    QStringList calls;
    // Scrolling and pointer speed need both the master switch and accessibility. With default
    // settings smooth scrolling is wanted, so no further condition appears here.
    calls << ((master && ax) ? "scroll.start" : "scroll.stop");
    calls << ((master && ax) ? "devices.applyPointerSpeed" : "devices.giveBackPointerSpeed");
    calls << "inputSources.detach";
    // Accessibility does not decide whether the input source is switched, it only changes an
    // argument. The last field is the browser's host, "-" where there is none.
    if (master) calls << QStringLiteral("inputSources.switch(%1,,%2,-)").arg(editor, ax ? "ax" : "noax");
    // The monitor follows accessibility alone: pausing the program through the master switch
    // leaves it running.
    calls << (ax ? "monitor.start" : "monitor.stop");
    if (refreshDevices)
        calls << QStringLiteral("devices.inputMonitoringEnabled=%1").arg(im) << "devices.refreshHIDRuntime";
    // Special keys follow input monitoring and appear only when their state has to change. If im
    // equals specialKeysWereStarted, neither line is added.
    if (im && !specialKeysWereStarted) calls << "specialKeys.start";
    if (!im && specialKeysWereStarted) calls << "specialKeys.stop";
    return calls;
}

TEST_F(CoordinatorFixture, RuntimeStateFollowsEveryCombinationOfPermissionsAndMasterSwitch) {
    for (const bool ax : {false, true}) {
        for (const bool im : {false, true}) {
            for (const bool master : {false, true}) {
                SCOPED_TRACE(
                    QStringLiteral("ax=%1 im=%2 master=%3").arg(ax).arg(im).arg(master).toStdString());
                rec.reset();
                // Set again after the reset so that every round has the editor in front, as
                // expectedApply assumes.
                rec.frontmost = RunningApplication{editor, 42};
                startWith(ax, im, master);
                // A first start refreshes the devices and finds no special-key runtime, hence true
                // and false as the last two arguments.
                const QStringList expected =
                    QStringList{"overrides.start"} + expectedApply(ax, im, master, true, false);
                EXPECT_EQ(rec.take(), expected);

                // Applying again with the special-key runtime already in the state it should be in.
                coordinator->applyRuntimeState(false);
                // After the start the special keys run exactly when im is true. Passing im as the
                // earlier state therefore expects neither a start nor a stop of them.
                EXPECT_EQ(rec.take(), expectedApply(ax, im, master, false, im));
                // Destroys the coordinator before the next round changes permissions and the
                // switch; one still subscribed would react to those changes.
                coordinator.reset();
            }
        }
    }
}

TEST_F(CoordinatorFixture, StartsOnceAndRecordsTheFrontmostApplication) {
    startWith(true, true);
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), editor);
    rec.take();
    coordinator->start();
    // The coordinator has already started, so a further start must not reach the services at all.
    EXPECT_TRUE(rec.calls.isEmpty());
}

// The dispatcher picks per-application overrides for the application the monitor routes presses for:
// the coordinator's, where this program's own window counts as none, not the desktop's own answer.
TEST_F(CoordinatorFixture, TheProgramDispatcherHostAsksTheCoordinatorForTheFrontmostApplication) {
    // The cast is to a reference, so it throws if the platform in use is not the simulated one.
    // The workspace belongs to the platform and not to this fixture, which is why its frontmost
    // value is saved here and put back at the end.
    auto& workspace = dynamic_cast<SimWorkspace&>(*Platform::current().workspace);
    const auto saved = workspace.frontmost;
    startWith(true, false);
    ProgramDispatcherHost host;
    EXPECT_EQ(host.frontmostBundleID(), editor);
    // The simulated desktop now names this program as well. A host that asked the desktop would
    // return that ID, so the nullopt below shows that the answer comes from the coordinator.
    workspace.frontmost = QStringLiteral("com.harbex.Velmora");
    coordinator->applicationDidActivate(RunningApplication{workspace.frontmost, 1});
    EXPECT_EQ(host.frontmostBundleID(), std::nullopt);
    workspace.frontmost = saved;
}

TEST_F(CoordinatorFixture, OnlyPermissionChangesAfterStartReapplyTheRuntime) {
    startWith(false, false);
    rec.take();
    env.permissions.refreshAccessibility(); // nothing changed: nothing published
    EXPECT_TRUE(rec.calls.isEmpty());

    env.simPermissions.setAccessibility(true);
    // The refresh compares the system's answer with the last known one and publishes the
    // difference. The coordinator reapplies within this call, so no scheduler turn is needed
    // before the record is read.
    env.permissions.refreshAccessibility();
    EXPECT_EQ(rec.take(), expectedApply(true, false, true, true, false));
}

TEST_F(CoordinatorFixture, LosingInputMonitoringReleasesHeldModifiersBeforeReapplying) {
    startWith(true, true);
    rec.take();
    env.simPermissions.setInputMonitoring(false);
    env.permissions.refreshInputMonitoring();
    // Sessions are reset and held modifiers released before the runtime is applied again. The last
    // argument is true because the start had the special keys running, so the expected list ends
    // in specialKeys.stop.
    EXPECT_EQ(rec.take(),
              QStringList({"monitor.resetSessions", "modifiers.forceReleaseAll(input_monitoring_disabled)"}) +
                  expectedApply(true, false, true, true, true));

    env.simPermissions.setInputMonitoring(true);
    env.permissions.refreshInputMonitoring();
    // The loss stopped the special keys, so the earlier state is false here and the list ends in
    // specialKeys.start.
    EXPECT_EQ(rec.take(), expectedApply(true, true, true, true, false)); // re-grant releases nothing
}

TEST_F(CoordinatorFixture, TurningTheMasterSwitchOffReleasesHoldsAndReplaysHeldPressesFirst) {
    startWith(true, true);
    rec.take();
    env.masterSwitch.setOn(false);
    // Unlike the loss of input monitoring, the switch also replays presses that were held back,
    // between the session reset and the modifier release. Input monitoring is still granted and
    // the special keys already run, so the apply part neither starts nor stops them.
    EXPECT_EQ(rec.take(), QStringList({"monitor.resetSessions", "monitor.replayRetainedComposedPresses",
                                       "modifiers.forceReleaseAll(feature_disabled)"}) +
                              expectedApply(true, true, false, true, true));
    env.masterSwitch.setOn(false); // a repeat is dropped
    EXPECT_TRUE(rec.calls.isEmpty());
    env.masterSwitch.setOn(true);
    // Turning the switch back on has nothing to release: the plain apply list is expected, with no
    // calls before it.
    EXPECT_EQ(rec.take(), expectedApply(true, true, true, true, true));
}

TEST_F(CoordinatorFixture, SmoothScrollingRunsWhenAnyScrollFeatureWantsIt) {
    struct Case {
        const char* name;
        // Each case changes one thing, either in the recorder, which stands for the runtime
        // services, or in the settings. An unnamed auto& parameter marks the one a case leaves
        // alone.
        std::function<void(RuntimeRecorder&, SettingsStore&)> setUp;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"nothing wanted", [](auto&, auto&) {}, false},
        {"smoothScroll on", [](auto&, SettingsStore& s) { s.setSmoothScroll(true); }, true},
        {"reverse vertical", [](auto&, SettingsStore& s) { s.setReverseScrollVertical(true); }, true},
        {"reverse horizontal", [](auto&, SettingsStore& s) { s.setReverseScrollHorizontal(true); }, true},
        {"an application override", [](RuntimeRecorder& r, auto&) { r.hasEnabledOverride = true; }, true},
        {"a horizontal-scroll gesture",
         [](RuntimeRecorder& r, auto&) { r.hasHorizontalScrollHandlers = true; }, true},
        {"a composed wheel gesture", [](RuntimeRecorder& r, auto&) { r.containsWheelPrimaryMappings = true; },
         true},
    };
    // Accessibility stays granted through all cases, so the result of each depends on its own
    // setUp and on the master switch.
    env.setPermissions(true, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings and the recorder are shared by all rounds, so everything a case may have
        // turned on is cleared before setUp runs. Without this a setting from one case would make
        // the next one true as well.
        rec.reset();
        env.masterSwitch.setOn(true);
        env.settings.setSmoothScroll(false);
        env.settings.setReverseScrollVertical(false);
        env.settings.setReverseScrollHorizontal(false);
        c.setUp(rec, env.settings);
        // The coordinator is built but not started: shouldRunSmoothScroll works out its answer
        // from the present settings and services.
        make();
        EXPECT_EQ(coordinator->shouldRunSmoothScroll(), c.expected);
        // The master switch outweighs all of these reasons, so the answer is false even for the
        // cases that expected true.
        env.masterSwitch.setOn(false);
        EXPECT_FALSE(coordinator->shouldRunSmoothScroll());
    }
}

TEST_F(CoordinatorFixture, ASettingChangeOnlyReevaluatesSmoothScrollingOnALaterTurn) {
    startWith(true, false);
    rec.take();
    env.settings.setSmoothScroll(false);
    EXPECT_TRUE(rec.calls.isEmpty());
    // The change is queued rather than handled inside the setter. The result is a lone scroll.stop
    // and not the full apply list, so devices, monitor and input sources are left undisturbed.
    env.scheduler.runDue();
    EXPECT_EQ(rec.take(), QStringList{"scroll.stop"});
}

TEST_F(CoordinatorFixture, QuickActivationsUpdateTheFrontmostAtOnceButSwitchOnlyForTheLast) {
    startWith(true, false);
    rec.take();
    const QString mail = QStringLiteral("com.example.Mail");
    coordinator->applicationDidActivate(RunningApplication{mail, 7});
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), mail);
    env.scheduler.advance(0.1);
    // The second activation comes 0.1 s after the first and starts the 0.2 s delay anew, so the
    // switch is now due at 0.3 s. The first one would have been due at 0.2 s.
    coordinator->applicationDidActivate(RunningApplication{editor, 8});
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), editor);
    // No smoothing in effect for either application: the display link stops at each activation.
    EXPECT_EQ(rec.take(), QStringList({"scroll.start", "scroll.stopDisplayLink", "scroll.start",
                                       "scroll.stopDisplayLink"}));

    // This reaches 0.29 s, past the time at which Mail's own switch would have run. The last 0.01
    // s brings up the editor's, and the list shows that readers are refreshed and the old source
    // detached before the switch.
    env.scheduler.advance(0.19);
    EXPECT_TRUE(rec.calls.isEmpty());
    env.scheduler.advance(0.01);
    EXPECT_EQ(rec.take(), QStringList({"devices.refreshDivertReaders", "inputSources.detach",
                                       QStringLiteral("inputSources.switch(%1,,ax,-)").arg(editor)}));
    // Another second passes to show that Mail's activation was replaced and not merely postponed.
    env.scheduler.advance(1.0);
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(CoordinatorFixture, ActivatingThisProgramOrNothingClearsTheFrontmost) {
    startWith(true, false);
    rec.smoothingApps << editor;
    // The frontmost is the editor before this call, so the nullopt that follows is a real change.
    // An empty bundle ID and no application at all must then give the same result.
    coordinator->applicationDidActivate(RunningApplication{QStringLiteral("com.harbex.Velmora"), 1});
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), std::nullopt);
    coordinator->applicationDidActivate(RunningApplication{QString(), 1});
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), std::nullopt);
    coordinator->applicationDidActivate(std::nullopt);
    EXPECT_EQ(AppCoordinator::frontmostBundleID(), std::nullopt);
    rec.take();
    env.scheduler.advance(0.2);
    // The delayed work still runs, once for the three activations. With no frontmost application
    // it detaches the old input source and switches to none.
    EXPECT_EQ(rec.take(), QStringList({"devices.refreshDivertReaders", "inputSources.detach"}));
}

TEST_F(CoordinatorFixture, ABrowserSwitchesOnlyWhenItsContextIsReady) {
    startWith(true, false);
    rec.take();
    const QString safari = QStringLiteral("com.apple.Safari");
    coordinator->applicationDidActivate(RunningApplication{safari, 99});
    env.scheduler.advance(0.2);
    QStringList calls = rec.take();
    // For a browser the delayed work attaches to its process, 99 here, and leaves the switch to a
    // later Ready update, because the choice can depend on the page's host.
    EXPECT_TRUE(calls.contains(QStringLiteral("inputSources.attach(%1,99)").arg(safari)));
    EXPECT_TRUE(calls.filter("inputSources.switch").isEmpty());

    BrowserContextUpdate ready{BrowserContextUpdate::Phase::Ready, safari, 99, QStringLiteral("github.com")};
    // An update that is still attaching carries no host and must cause no switch; the first Ready
    // one does, with github.com as the last field.
    coordinator->browserContextChanged({BrowserContextUpdate::Phase::Attaching, safari, 99, {}});
    coordinator->browserContextChanged(ready);
    coordinator->browserContextChanged(ready); // a repeat is dropped
    EXPECT_EQ(rec.take(), QStringList{QStringLiteral("inputSources.switch(%1,,ax,github.com)").arg(safari)});

    env.masterSwitch.setOn(false);
    rec.take(); // what turning it off does is another test's
    // The host differs from the earlier one, so this update cannot be dropped as a repeat. Nothing
    // is recorded because the master switch is off.
    coordinator->browserContextChanged(
        {BrowserContextUpdate::Phase::Ready, safari, 99, QStringLiteral("x.org")});
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(CoordinatorFixture, OnlyGHubLaunchesAndQuitsReachTheDeviceManager) {
    startWith(true, true);
    rec.take();
    // The second ID shows that the match ignores case and the third that it does not depend on the
    // start of the ID. The two IDs after the loop must not get through, so five notices give three
    // calls.
    for (const auto* id : {"com.logi.ghub", "com.LOGI.cp.GHUB", "com.example.lghub.agent"})
        coordinator->applicationDidLaunchOrTerminate(QString::fromLatin1(id));
    coordinator->applicationDidLaunchOrTerminate(QStringLiteral("com.logitech.options"));
    coordinator->applicationDidLaunchOrTerminate(editor);
    EXPECT_EQ(rec.take(), QStringList({"devices.gHub", "devices.gHub", "devices.gHub"}));
}

TEST_F(CoordinatorFixture, SleepTearsTheRuntimeDownAndWakeRebuildsItInTwoPasses) {
    startWith(true, true);
    rec.scrollTapExists = true;
    rec.take();
    LogWatch log;
    auto& supervisor = coordinator->lifecycleSupervisor();
    // The return value tells whether the supervisor acted on the notice. The teardown ends with
    // the sleeping flag and then a device refresh, so that refresh already runs with the flag set.
    ASSERT_TRUE(supervisor.willSleep());
    EXPECT_EQ(rec.take(),
              QStringList({"inputSources.detach", "scroll.stop", "specialKeys.stop", "monitor.stop",
                           "devices.isSystemSleeping=1", "devices.refreshHIDRuntime"}));
    EXPECT_FALSE(supervisor.willSleep()); // the bootstrapper logs the repeat; nothing is torn down twice
    EXPECT_TRUE(rec.calls.isEmpty());

    // Set again before the wake, whose passes are expected to record scroll.stop ahead of the
    // rebuild.
    rec.scrollTapExists = true;
    ASSERT_TRUE(supervisor.didWake());
    // The first pass drops USB sessions and cached routing before it applies the runtime. It asks
    // for no device refresh, and since sleep stopped the special keys, it starts them again.
    EXPECT_EQ(rec.take(), QStringList({"hidpp.invalidateUSBSessionsOnWake", "devices.recoverAfterWake",
                                       "rawHID.invalidateRoutingCache", "monitor.ensureStarted",
                                       "scroll.stop", "devices.systemDidWake(1)"}) +
                              expectedApply(true, true, true, false, false));
    env.scheduler.runDue(); // the scroll re-evaluation runs in its own turn
    EXPECT_EQ(rec.take(), QStringList{"scroll.start"});

    // The second pass is due 1.2 s after the wake: nothing at 1.19 s, then it runs with the next
    // 0.01 s.
    env.scheduler.advance(1.19);
    EXPECT_TRUE(rec.calls.isEmpty());
    env.scheduler.advance(0.01);
    // The second pass queues its own scroll re-evaluation. This extra turn makes sure that it has
    // run before the record is compared.
    env.scheduler.runDue();
    // This time the devices are refreshed, and the special keys already run from the first pass,
    // so they are not started twice.
    EXPECT_EQ(rec.take(),
              QStringList({"rawHID.invalidateRoutingCache", "monitor.ensureStarted", "scroll.stop"}) +
                  expectedApply(true, true, true, true, true) + QStringList{"scroll.start"});

    // Three lines for four events: the refused willSleep writes nothing at this level. Durations
    // are 0 because none of the recorders moves the clock.
    EXPECT_EQ(lifecycleLines(log),
              QStringList(
                  {"lifecycle event=willSleep reason=system_will_sleep debounced=false duration_ms=0",
                   "lifecycle event=didWake reason=system_did_wake debounced=false duration_ms=0",
                   "lifecycle event=didWake reason=system_did_wake_delayed debounced=false duration_ms=0"}));
}

TEST_F(CoordinatorFixture, LifecycleDurationsAreWholeMillisecondsOfTheWork) {
    // Stopping the monitor takes 12.7 ms, the device refresh 3.9 ms.
    struct SlowMonitor final : RuntimeRecorder::MouseMonitor {
        ManualClock& clock;
        SlowMonitor(RuntimeRecorder& recorder, ManualClock& c) : MouseMonitor(recorder), clock(c) {}
        void stop() override { clock.advance(0.0127); }
    } monitor(rec, env.clock);
    struct SlowDevices final : RuntimeRecorder::DeviceManager {
        ManualClock& clock;
        SlowDevices(RuntimeRecorder& recorder, ManualClock& c) : DeviceManager(recorder), clock(c) {}
        void refreshHIDRuntime() override { clock.advance(0.0039); }
    } devices(rec, env.clock);
    AppRuntime runtime = rec.runtime();
    // AppRuntime is filled by position. The monitor and device manager are replaced by the slow
    // ones, and the other services are passed on from the recorder in the same order.
    AppRuntime slow{monitor,
                    runtime.rawHIDMonitor,
                    devices,
                    runtime.hidpp,
                    runtime.smoothScroll,
                    runtime.scrollOverrides,
                    runtime.specialKeys,
                    runtime.inputSources,
                    runtime.modifiers,
                    runtime.workspace};
    env.setPermissions(true, true);
    coordinator = std::make_unique<AppCoordinator>(env.permissions, env.settings, env.masterSwitch, slow,
                                                   env.clock, env.scheduler);
    coordinator->start();
    // Created after the start so that the watch holds just the four events below.
    LogWatch log;
    coordinator->prepareForSleep();
    coordinator->handleDeviceTopologyChanged();
    coordinator->recoverAfterWake(QStringLiteral("manual"), true);
    env.scheduler.advance(1.2);
    // Sleep does both slow calls: 12.7 + 3.9 = 16.6 ms, logged as 16. The fraction is cut off
    // after the sum; rounding would give 17 and cutting each part first would give 15. The
    // topology change does the refresh alone, so 3.9 ms becomes 3. The true passed to
    // recoverAfterWake returns as debounced=true on both wake lines, and the second pass adds
    // _delayed to the reason.
    EXPECT_EQ(
        lifecycleLines(log),
        QStringList(
            {"lifecycle event=willSleep reason=system_will_sleep debounced=false duration_ms=16",
             "lifecycle event=deviceTopologyChanged reason=hotplug_recover debounced=false duration_ms=3",
             "lifecycle event=didWake reason=manual debounced=true duration_ms=0",
             "lifecycle event=didWake reason=manual_delayed debounced=true duration_ms=0"}));
}

TEST_F(CoordinatorFixture, ADelayedWakePassOfAReleasedCoordinatorDoesNothing) {
    startWith(true, true);
    coordinator->recoverAfterWake(QStringLiteral("system_did_wake"), false);
    // The second pass is still queued when its coordinator goes away. It is due at 1.2 s, so
    // advancing by 2 s would run it, and it must then notice that the coordinator is gone and
    // touch neither the services nor the log.
    coordinator.reset();
    rec.take();
    LogWatch log;
    env.scheduler.advance(2.0);
    EXPECT_TRUE(rec.calls.isEmpty());
    EXPECT_TRUE(lifecycleLines(log).isEmpty());
}

TEST_F(CoordinatorFixture, StopTearsDownInOrderAndEndsTheSubscriptions) {
    startWith(true, true);
    // Leaves a delayed activation pending, so that the stop has something to cancel.
    coordinator->applicationDidActivate(RunningApplication{editor, 1});
    rec.take();
    coordinator->stop();
    EXPECT_EQ(rec.take(),
              QStringList({"inputSources.detach", "scroll.stop", "specialKeys.stop",
                           "overrides.stopObserving", "monitor.stop", "devices.giveBackPointerSpeed"}));
    env.scheduler.advance(1.0); // the pending activation is gone too
    // A permission change and a switch change after the stop must find no subscriber; either would
    // otherwise reapply the runtime.
    env.simPermissions.setAccessibility(false);
    env.permissions.refreshAccessibility();
    env.masterSwitch.setOn(false);
    EXPECT_TRUE(rec.calls.isEmpty());
    // A second stop must not repeat the teardown.
    coordinator->stop();
    EXPECT_TRUE(rec.calls.isEmpty());
}

// Hot-plug and wake notices queued before the quit still run after it: they must start nothing again
// (a special-key reader restarted then outlives the raw monitor it reads).
TEST_F(CoordinatorFixture, NoticesQueuedBeforeTheStopRestartNothingAfterIt) {
    startWith(true, true);
    coordinator->recoverAfterWake(QStringLiteral("system_did_wake"), false); // its second pass is queued
    coordinator->stop();
    rec.take();
    LogWatch log;
    coordinator->handleDeviceTopologyChanged();
    coordinator->recoverAfterWake(QStringLiteral("system_did_wake"), false);
    // Two seconds cover the pass queued before the stop, due at 1.2 s, and one that the second
    // recoverAfterWake might have queued. The log was opened after the first recovery, so its line
    // does not count.
    env.scheduler.advance(2.0);
    EXPECT_EQ(rec.take(), QStringList());
    EXPECT_TRUE(lifecycleLines(log).isEmpty());
}

} // namespace

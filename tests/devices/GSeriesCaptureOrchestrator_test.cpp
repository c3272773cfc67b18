/*
 * Checks how gaming mice are taken into host mode and given back, and how a wired mouse is first
 * tied to its HID++ path. OrchestratorRig joins the real orchestrator, binder, capture commands
 * and adapter to simulated mice: a test edits devices, endpoints or running applications, then
 * triggers a pass with reevaluate or a search with binder->schedule. Results are read from the
 * simulated mouse's mode and from the state the orchestrator, adapter and ownership table keep.
 * Retries and searches wait on the manual scheduler, while background jobs run inline unless hold
 * is set.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/GSeriesButtonSemanticAdapter.h"
#include "devices/GSeriesCaptureOrchestrator.h"
#include "devices/WiredGSeriesEndpointBinder.h"
#include "hidpp/GSeriesCaptureCommands.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/LogWatch.h"
#include "support/SimGamingMice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::LogWatch;

namespace {

using R = GSeriesCaptureResult;
using Reason = GSeriesCaptureOrchestrator::Reason;
constexpr std::uint8_t orchOnboard = SimGSeriesMouse::onboard;
constexpr std::uint8_t orchHost = SimGSeriesMouse::host;

// Gaming mice on simulated hidraw nodes behind real path workers, the capture commands, the
// orchestrator and the wired binder on virtual time. Background runs and their results can be held.
struct OrchestratorRig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    velmora::testing::SimGamingMice sim{clock};
    QTemporaryDir dir;
    // Works on the simulator's path workers and keeps its marker in a file under dir, so both must
    // be declared before it and outlive it. A second commands object given the same file name sees
    // the same marker, which the crash test relies on.
    GSeriesCaptureCommands commands{
        *sim.workers, clock,
        std::make_unique<GSeriesCaptureMarkerStore>(dir.filePath(QStringLiteral("gseries-capture.json")))};
    GSeriesButtonSemanticAdapter adapter{scheduler, [](const QString&, GSeriesPanDirection) { return true; }};
    // The orchestrator and the binder both read this list through their callbacks, so a test
    // changes what they see by editing it in place; the next pass or search works from the edited
    // entries.
    std::vector<MouseDevice> devices;
    std::map<QString, LogitechUSBEndpoint> receiverEndpoints;
    QStringList runningApps;
    std::vector<LogitechHIDPPPathCandidate> candidates;
    std::vector<double> candidateReads; // virtual times of the path searches
    // While set, background jobs are queued in held instead of run, which lets a test change the
    // world between the start of a run and its end. Clearing it does not run the jobs already
    // queued.
    bool hold = false;
    std::vector<std::function<void()>> held;
    int captureRuns = 0;
    int restoreRuns = 0;
    int divertRefreshes = 0;
    std::vector<QString> retiredPaths;
    // The binder is built with references to the orchestrator and the adapter, so it comes last
    // here: members are destroyed in reverse order, and the binder goes before what it refers to.
    std::unique_ptr<GSeriesCaptureOrchestrator> orchestrator;
    std::unique_ptr<WiredGSeriesEndpointBinder> binder;

    OrchestratorRig() {
        auto later = [this](std::function<void()> job) {
            if (hold) {
                held.push_back(std::move(job));
            } else {
                // Run inline, a job has finished before the call that asked for it returns, so
                // with hold off a test can check the mouse's mode right after reevaluate.
                job();
            }
        };
        GSeriesCaptureOrchestrator::Dependencies deps;
        deps.connectedDevices = [this] { return devices; };
        deps.hidRuntimeSuspended = [] { return false; };
        deps.receiverEndpoint = [this](const QString& id) -> std::optional<LogitechUSBEndpoint> {
            const auto it = receiverEndpoints.find(id);
            if (it == receiverEndpoints.end()) return std::nullopt;
            return it->second;
        };
        // Looks the binder up when called rather than when set, because the binder does not exist
        // yet at this point: it needs the orchestrator, which is built from these callbacks.
        deps.wiredEndpoint = [this](const QString& id) { return binder->endpoint(id); };
        deps.runningApplicationIDs = [this] { return runningApps; };
        deps.ensureCapture = [this](const GSeriesHostCapture::Request& request) {
            // Counts runs that reach the commands, not passes asked for. A pass that finds no
            // candidate, or a job still waiting in held, leaves the number as it is.
            ++captureRuns;
            return commands.ensureCapture(request);
        };
        deps.restoreOnboard = [this](const LogitechUSBEndpoint& endpoint, const QString& owner) {
            ++restoreRuns;
            return commands.restoreOnboard(endpoint, owner);
        };
        deps.runInBackground = later;
        deps.refreshDivertReaders = [this] { ++divertRefreshes; };
        orchestrator = std::make_unique<GSeriesCaptureOrchestrator>(deps, clock, scheduler, adapter);

        WiredGSeriesEndpointBinder::Dependencies bind;
        bind.connectedDevices = [this] { return devices; };
        bind.pathCandidates = [this](int, int, bool) {
            candidateReads.push_back(clock.uptime());
            return candidates;
        };
        bind.updateAuthoritativeEndpoint = [this](const LogitechUSBEndpoint& endpoint, const QString& owner) {
            // The ownership table is guarded by its own lock, which the caller has to take;
            // owned() below does the same before it reads the table.
            std::lock_guard guard(commands.ownership().lock);
            commands.ownership().updateAuthoritativeEndpoint(endpoint, owner);
        };
        bind.retireWorker = [this](const QString& path) { retiredPaths.push_back(path); };
        bind.runInBackground = later;
        binder = std::make_unique<WiredGSeriesEndpointBinder>(bind, scheduler, *orchestrator, adapter);
    }

    // A receiver at `path` with a gaming mouse in slot 1, known to the manager as `id`.
    SimGSeriesMouse& addReceiverMouse(const QString& id, const QString& path, bool onboardProfiles = true) {
        // Derived from the number of nodes plugged so far, so that receivers added one after
        // another differ: with no node yet it is 700, with one 701. The simulator and the endpoint
        // map must get the same value, or the endpoint would not describe the plugged node.
        const std::uint64_t registryID = 700 + sim.nodeByPath.size();
        SimGSeriesMouse& mouse = sim.plugReceiver(path, registryID, 1, {.onboardProfiles = onboardProfiles});
        receiverEndpoints[id] = {registryID, path, 1};
        devices.push_back(mouseDevice(id, QStringLiteral("usbReceiver")));
        return mouse;
    }
    // A gaming mouse on its own cable at `path`, on USB device `usbID`.
    SimGSeriesMouse& addWiredMouse(const QString& id, const QString& path, std::uint64_t usbID) {
        SimGSeriesMouse& mouse = sim.plugWired(path, usbID);
        candidates.push_back({usbID, path, 2});
        devices.push_back(mouseDevice(id, QStringLiteral("usbWired")));
        return mouse;
    }
    static MouseDevice mouseDevice(const QString& id, const QString& transport) {
        MouseDevice device;
        device.id = id;
        // Kept different from the device ID on purpose for the checks: the orchestrator, the
        // binder and the ownership table are asked by device ID ("dev-a"), the adapter by logical
        // ID ("logical-dev-a"). Mixing them up makes a lookup miss.
        device.logicalDeviceID = QStringLiteral("logical-") + id;
        device.vendorID = 0x046D;
        device.productID = 0xC08B;
        device.deviceName = QStringLiteral("G502 HERO");
        device.transportTypeRaw = transport;
        device.profile = velmora::testing::simGamingProfile();
        return device;
    }
    // The reference points into the devices vector, so adding another mouse may leave it dangling.
    // An unknown ID throws, which fails the test instead of handing out a wrong entry.
    MouseDevice& device(const QString& id) {
        for (auto& device : devices)
            if (device.id == id) return device;
        throw std::runtime_error("no device");
    }
    void runHeld() {
        // The list is taken over before the jobs run, because a job may queue further work while
        // hold is set. Such work lands in the emptied held and waits for the next call; it is not
        // run in this one.
        auto jobs = std::move(held);
        held.clear();
        for (auto& job : jobs)
            job();
    }
    // Runs the held work, and the work it queues, newest first: a pool may run it in any order.
    void runHeldNewestFirst() {
        while (!held.empty()) {
            auto job = std::move(held.back());
            // Removed before it runs, since the job may push to held itself; popping afterwards
            // would throw away the new work and leave the finished job in place.
            held.pop_back();
            job();
        }
    }
    bool owned(const QString& id) {
        std::lock_guard guard(commands.ownership().lock);
        return commands.ownership().hasEntry(id);
    }
};

const QString mouseA = QStringLiteral("dev-a");

} // namespace

TEST(GSeriesCaptureOrchestrator, ADeviceWithAHostLayoutIsCapturedAndItsLayoutRegistered) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    EXPECT_EQ(mouse.mode(), orchHost);
    EXPECT_TRUE(rig.orchestrator->isActive(mouseA));
    EXPECT_TRUE(rig.orchestrator->isHostCandidate(mouseA));
    EXPECT_TRUE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
    EXPECT_TRUE(rig.owned(mouseA));
    // A success must leave no retry behind, or the mouse would be captured again later without a
    // reason.
    EXPECT_FALSE(rig.orchestrator->hasRetryTask(mouseA));
    EXPECT_EQ(rig.divertRefreshes, 2); // after the pass and after the result
}

TEST(GSeriesCaptureOrchestrator, OnlyLogitechMiceOnACableOrReceiverWithAnEndpointAreCandidates) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    struct Case {
        const char* name;
        std::function<void(MouseDevice&)> change;
        bool removeEndpoint;
    };
    // Each row spoils one condition and leaves the others intact, so a row that still led to a
    // capture would point at the one check that failed. The first three change the device, the
    // last takes away its endpoint.
    const Case cases[] = {
        {"Bluetooth LE", [](MouseDevice& d) { d.transportTypeRaw = QStringLiteral("ble"); }, false},
        {"other vendor", [](MouseDevice& d) { d.vendorID = 0x045E; }, false},
        {"not connected", [](MouseDevice& d) { d.isConnected = false; }, false},
        {"no endpoint", [](MouseDevice&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken as a copy before the change and written back at the end of the loop, so the rows
        // do not add up: the vendor row, for example, starts again from a receiver mouse and not
        // from a Bluetooth one.
        const MouseDevice original = rig.device(mouseA);
        const auto endpoint = rig.receiverEndpoints[mouseA];
        c.change(rig.device(mouseA));
        if (c.removeEndpoint) rig.receiverEndpoints.erase(mouseA);
        const int refreshes = rig.divertRefreshes;
        rig.orchestrator->reevaluate(Reason::device(mouseA));
        EXPECT_EQ(rig.captureRuns, 0);
        EXPECT_FALSE(rig.orchestrator->isHostCandidate(mouseA));
        EXPECT_EQ(rig.divertRefreshes, refreshes + 1); // the pass still refreshes the readers
        EXPECT_EQ(mouse.mode(), orchOnboard);
        rig.device(mouseA) = original;
        rig.receiverEndpoints[mouseA] = endpoint;
    }
}

TEST(GSeriesCaptureOrchestrator, OnlyTheNewestOfTwoQuickRunsIsApplied) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.hold = true;
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    ASSERT_EQ(rig.held.size(), 2u);
    // Taken out of the queue so that the two runs can meet different conditions: the older one
    // runs with the receiver detached, the newer one after it is attached again.
    auto second = std::move(rig.held[1]);
    rig.held.pop_back();
    // The first run fails (the receiver is gone for it) and its result is dropped.
    rig.sim.nodes.detach(QStringLiteral("rcv-1"));
    rig.runHeld();
    // The older run did fail, and a failure that was applied would leave a retry task and a count
    // of 1. Finding neither shows that a newer run had already replaced it.
    EXPECT_FALSE(rig.orchestrator->hasRetryTask(mouseA));
    EXPECT_FALSE(rig.orchestrator->retryState(mouseA));
    rig.sim.nodes.attach(rig.sim.nodeByPath[QStringLiteral("rcv-1")]);
    second();
    EXPECT_TRUE(rig.orchestrator->isActive(mouseA));
    EXPECT_EQ(mouse.mode(), orchHost);
}

TEST(GSeriesCaptureOrchestrator, TransientFailuresRetryAfter3And10And30SecondsThenGiveUp) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.sim.nodes.detach(QStringLiteral("rcv-1"));
    LogWatch log;
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    EXPECT_EQ(rig.captureRuns, 1);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::host, 1}));
    EXPECT_TRUE(log.contains(QStringLiteral("🎮 [GSeries] 捕获未就绪，开始有限恢复 device=dev-a target=host "
                                            "result=transientFailure")));
    // Pairs of a pause and the total number of runs after it. The pauses follow one another, so
    // the runs come at 0, 3, 13 and 43 s. Stopping 0.5 s before each one shows that the retry does
    // not come early.
    const std::pair<double, int> steps[] = {{3.0, 2}, {10.0, 3}, {30.0, 4}};
    for (const auto& [delay, runs] : steps) {
        rig.scheduler.advance(delay - 0.5);
        EXPECT_EQ(rig.captureRuns, runs - 1) << delay;
        rig.scheduler.advance(0.5);
        EXPECT_EQ(rig.captureRuns, runs) << delay;
    }
    EXPECT_FALSE(rig.orchestrator->hasRetryTask(mouseA));
    // The count is cleared together with the task once the retries are used up. That lets the
    // later trigger begin with a full set of retries instead of finding them already spent.
    EXPECT_FALSE(rig.orchestrator->retryState(mouseA));
    EXPECT_TRUE(log.contains(QStringLiteral("🎮 [GSeries] 恢复重试已耗尽 device=dev-a target=host")));
    rig.scheduler.advance(120);
    EXPECT_EQ(rig.captureRuns, 4);

    // Another trigger starts afresh and the mouse is taken.
    rig.sim.nodes.attach(rig.sim.nodeByPath[QStringLiteral("rcv-1")]);
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    EXPECT_EQ(mouse.mode(), orchHost);
    EXPECT_TRUE(rig.orchestrator->isActive(mouseA));
}

TEST(GSeriesCaptureOrchestrator, RetryTargetsAndTheWakeDeadline) {
    OrchestratorRig rig;
    rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->scheduleRetry(mouseA, R::transientFailure, GSeriesCaptureTarget::host, false);
    // A second failure toward the same target raises the count from 1 to 2, although the first
    // retry has not fired yet.
    rig.orchestrator->scheduleRetry(mouseA, R::transientFailure, GSeriesCaptureTarget::host, false);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::host, 2}));
    // Toward onboard the count starts again at 0 (3-s delay).
    rig.orchestrator->scheduleRetry(mouseA, R::activeNeedsRetry, GSeriesCaptureTarget::onboard, false);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::onboard, 1}));
    // Before the wake deadline retries are fast and use up nothing.
    rig.orchestrator->setWakeFastRetryDeadline(mouseA, rig.clock.uptime() + 1.0);
    rig.orchestrator->scheduleRetry(mouseA, R::transientFailure, GSeriesCaptureTarget::onboard, false);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::onboard, 1}));
    // Only the two failing results are retried.
    rig.orchestrator->scheduleRetry(mouseA, R::active, GSeriesCaptureTarget::host, false);
    rig.orchestrator->scheduleRetry(mouseA, R::unsupported, GSeriesCaptureTarget::host, false);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::onboard, 1}));
    // The fast retry fires at 0.05 s: the wanted target is host, so the onboard retry is dropped.
    rig.scheduler.advance(0.05);
    EXPECT_EQ(rig.captureRuns, 0);
    EXPECT_FALSE(rig.orchestrator->retryState(mouseA));
    EXPECT_FALSE(rig.orchestrator->hasRetryTask(mouseA));
}

TEST(GSeriesCaptureOrchestrator, AHostRetryFiringWhileTheSuiteRunsIsDroppedWithItsState) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->scheduleRetry(mouseA, R::transientFailure, GSeriesCaptureTarget::host, false);
    // Only the list changes and the orchestrator is not told, so the retry itself has to look at
    // the running applications when it fires. It then wants onboard, the pending host retry no
    // longer fits, and both the task and its count go without a capture or a restore.
    rig.runningApps = {QStringLiteral("com.logi.ghub.agent")};
    rig.scheduler.advance(3.0);
    EXPECT_EQ(rig.captureRuns, 0);
    EXPECT_EQ(rig.restoreRuns, 0);
    EXPECT_FALSE(rig.orchestrator->retryState(mouseA));
    EXPECT_FALSE(rig.orchestrator->isYielded(mouseA));
    EXPECT_EQ(mouse.mode(), orchOnboard);
}

TEST(GSeriesCaptureOrchestrator, TheSuiteStartingGivesTheMouseBackAndItsEndTakesItAgain) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->reevaluate(Reason::all());
    ASSERT_EQ(mouse.mode(), orchHost);
    ASSERT_EQ(rig.orchestrator->gHubIsRunning(), false);
    // Passes run only when the answer to "is the suite running" changes. Without that check, the
    // start or end of an unrelated application would capture the mouse again and captureRuns would
    // reach 2.
    rig.orchestrator->handleApplicationLaunchOrQuitForGHub(); // unchanged: nothing runs
    EXPECT_EQ(rig.captureRuns, 1);

    LogWatch log;
    rig.runningApps = {QStringLiteral("com.logi.lghub")};
    rig.orchestrator->handleApplicationLaunchOrQuitForGHub();
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_TRUE(rig.orchestrator->isYielded(mouseA));
    EXPECT_FALSE(rig.orchestrator->isActive(mouseA));
    EXPECT_FALSE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
    EXPECT_FALSE(rig.owned(mouseA));
    // One line for one yield: the message must appear, and it must not be repeated for the same
    // mouse.
    EXPECT_EQ(log.matching(QStringLiteral("G HUB 在运行，让位不接管 device=dev-a")).size(), 1);

    rig.runningApps.clear();
    rig.orchestrator->handleApplicationLaunchOrQuitForGHub();
    EXPECT_EQ(mouse.mode(), orchHost);
    EXPECT_FALSE(rig.orchestrator->isYielded(mouseA));
    EXPECT_TRUE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
}

TEST(GSeriesCaptureOrchestrator, AFailedGiveBackWhileTheSuiteRunsIsRetriedTowardOnboard) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->reevaluate(Reason::all());
    ASSERT_EQ(mouse.mode(), orchHost);
    // The node stays present but refuses writes, so the restore command fails and the mouse
    // remains in host mode. The failure is kept as a retry toward onboard, and its 3 s pause
    // leaves time to lift the refusal below.
    rig.sim.nodeByPath[QStringLiteral("rcv-1")]->setRefuseWrites(true);
    rig.runningApps = {QStringLiteral("lghub")};
    rig.orchestrator->handleApplicationLaunchOrQuitForGHub();
    EXPECT_EQ(mouse.mode(), orchHost);
    EXPECT_EQ(rig.orchestrator->retryState(mouseA), (GSeriesRetryState{GSeriesCaptureTarget::onboard, 1}));
    rig.sim.nodeByPath[QStringLiteral("rcv-1")]->setRefuseWrites(false);
    rig.scheduler.advance(3.0);
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_FALSE(rig.orchestrator->retryState(mouseA));
    EXPECT_EQ(rig.captureRuns, 1); // never host while the suite runs
}

TEST(GSeriesCaptureOrchestrator, AClearedProfileGetsOneOnboardRestore) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    ASSERT_EQ(mouse.mode(), orchHost);
    rig.device(mouseA).profile.reset();
    rig.hold = true;
    LogWatch log;
    rig.orchestrator->reevaluate(Reason::profileChanged(mouseA));
    // The first pass has queued its restore but the job is still held. This second pass must
    // notice that and queue nothing, which is why held contains one job and restoreRuns ends at 1.
    rig.orchestrator->reevaluate(Reason::profileChanged(mouseA));
    EXPECT_EQ(rig.held.size(), 1u);
    EXPECT_TRUE(
        log.contains(QStringLiteral("🎮 [GSeries] G502 HERO host layout 无效，恢复 onboard device=dev-a")));
    rig.runHeld();
    EXPECT_EQ(rig.restoreRuns, 1);
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_FALSE(rig.orchestrator->isActive(mouseA));
    EXPECT_FALSE(rig.orchestrator->isHostCandidate(mouseA));
    EXPECT_FALSE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
    EXPECT_FALSE(rig.owned(mouseA));
    // No longer a candidate: a further pass restores nothing.
    rig.hold = false;
    rig.orchestrator->reevaluate(Reason::profileChanged(mouseA));
    EXPECT_EQ(rig.restoreRuns, 1);
}

TEST(GSeriesCaptureOrchestrator, AnUnsupportedMouseIsNotTriedAgain) {
    OrchestratorRig rig;
    // The last argument plugs a mouse without onboard profiles. The capture run finds that out, so
    // exactly one run is expected: the result is remembered as unsupported, and later passes skip
    // the mouse rather than retry it.
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"), false);
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    EXPECT_TRUE(rig.orchestrator->isUnsupported(mouseA));
    EXPECT_FALSE(rig.orchestrator->isHostCandidate(mouseA));
    EXPECT_FALSE(rig.orchestrator->hasRetryTask(mouseA));
    rig.orchestrator->reevaluate(Reason::all());
    EXPECT_EQ(rig.captureRuns, 1);
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_FALSE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
}

TEST(GSeriesCaptureOrchestrator, TheExitRestoreAndTheCrashRestoreLeaveTheMouseOnboard) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
    rig.orchestrator->reevaluate(Reason::device(mouseA));
    ASSERT_EQ(mouse.mode(), orchHost);
    // A crash: the marker is left; the next start's commands restore the mouse.
    GSeriesCaptureCommands nextStart(*rig.sim.workers, rig.clock,
                                     std::make_unique<GSeriesCaptureMarkerStore>(
                                         rig.dir.filePath(QStringLiteral("gseries-capture.json"))));
    // Returns how many mice were restored. The second call gives 0 because the marker is used up
    // by the first, so a later start does not touch the mouse again.
    EXPECT_EQ(nextStart.restoreAfterCrash(), 1);
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_EQ(nextStart.restoreAfterCrash(), 0);

    // The orchestrator heard nothing of that restore, yet its pass still issues a capture. A mouse
    // it believes active is therefore taken again if it has fallen back to onboard.
    rig.orchestrator->reevaluate(Reason::all());
    ASSERT_EQ(mouse.mode(), orchHost);
    rig.commands.disableAllGSeriesCapture();
    EXPECT_EQ(mouse.mode(), orchOnboard);
    EXPECT_FALSE(rig.owned(mouseA));
}

// Giving up while other runs are under way: the give-up restore waits for a capture still running (so
// it gives that one back too) and a pass asked for meanwhile runs after it (so it is never undone).
TEST(GSeriesCaptureOrchestrator, GivingUpNeitherMissesARunningCaptureNorUndoesALaterOne) {
    struct Case {
        const char* name;
        bool captureRunning;    // a capture has started and not ended at the give-up
        bool passDuringRestore; // the runtime resumes while the give-up restore runs
        std::uint8_t mode;
    };
    const Case cases[] = {
        {"capture running at the give-up", true, false, orchOnboard},
        {"pass asked during the restore", false, true, orchHost},
        {"both", true, true, orchHost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrchestratorRig rig;
        SimGSeriesMouse& mouse = rig.addReceiverMouse(mouseA, QStringLiteral("rcv-1"));
        // Rows without a running capture take the mouse first, while jobs still run inline, so
        // that the give-up has something to restore. In the other rows the capture is queued below
        // and has not touched the mouse when giveUp is called.
        if (!c.captureRunning) {
            rig.orchestrator->reevaluate(Reason::device(mouseA));
            ASSERT_EQ(mouse.mode(), orchHost);
        }
        rig.hold = true;
        if (c.captureRunning) rig.orchestrator->reevaluate(Reason::device(mouseA));
        rig.orchestrator->giveUp([&rig] { rig.commands.disableAllGSeriesCapture(); });
        EXPECT_TRUE(rig.orchestrator->isGivingUp());
        if (c.passDuringRestore) rig.orchestrator->reevaluate(Reason::all());
        // Whatever the row, a single job is in the pool: the capture if one is running, otherwise
        // the restore. The rest is queued only when the job before it ends. In the "both" row the
        // order is capture, restore, capture, which leaves the mouse in host mode.
        EXPECT_EQ(rig.held.size(), 1u) << "one run at a time while giving up";
        // Newest first is the order that would do harm if two jobs were in the pool together: the
        // capture would run before the restore and be undone by it. The loop also picks up the
        // jobs that finishing ones add.
        rig.runHeldNewestFirst();

        const bool captured = c.mode == orchHost;
        EXPECT_EQ(mouse.mode(), c.mode);
        EXPECT_FALSE(rig.orchestrator->isGivingUp());
        EXPECT_EQ(rig.orchestrator->isActive(mouseA), captured);
        EXPECT_EQ(rig.owned(mouseA), captured);
        EXPECT_EQ(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")), captured);
    }
}

// --- Wired binding ---

TEST(WiredGSeriesEndpointBinder, AWiredMouseIsBoundToItsHIDPPPathAndCaptured) {
    OrchestratorRig rig;
    SimGSeriesMouse& mouse = rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
    // A second HID++ path on another USB device. Only the candidate whose USB ID equals the 42
    // given to schedule may be bound, so this one must not make the choice ambiguous.
    rig.candidates.push_back({43, QStringLiteral("other-usb"), 2});
    LogWatch log;
    rig.binder->schedule(rig.device(mouseA), 42);
    EXPECT_TRUE(rig.binder->isBinding(mouseA));
    // schedule only queues the first search, with no delay, so it has to be run here. Search,
    // binding and capture then follow in one go; the test asks for no capture itself, since a new
    // binding triggers it.
    rig.scheduler.runDue();
    ASSERT_EQ(rig.binder->endpoint(mouseA), (LogitechUSBEndpoint{42, QStringLiteral("wired-1"), 0xFF}));
    EXPECT_TRUE(log.contains(
        QStringLiteral("🎮 [GSeries] 有线 endpoint 绑定成功 device=dev-a transport=42 path=wired-1")));
    EXPECT_EQ(mouse.mode(), orchHost);
    EXPECT_TRUE(rig.orchestrator->isActive(mouseA));
    // The same mouse announced again on the same USB device changes nothing.
    rig.binder->schedule(rig.device(mouseA), 42);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0u);
    EXPECT_EQ(rig.candidateReads.size(), 1u);
}

TEST(WiredGSeriesEndpointBinder, MiceWithoutAHostLayoutOrOffTheCableAreNeverBound) {
    OrchestratorRig rig;
    rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
    MouseDevice noProfile = rig.device(mouseA);
    noProfile.profile.reset();
    MouseDevice systemOnly = rig.device(mouseA);
    systemOnly.profile->buttons.resize(3); // L, R, M only
    MouseDevice receiver = rig.device(mouseA);
    receiver.transportTypeRaw = QStringLiteral("usbReceiver");
    // Each copy lacks one thing: a profile, buttons beyond the first three, or the cable. All keep
    // the ID of the wired mouse, so isBinding(mouseA) covers each of them.
    for (const MouseDevice& device : {noProfile, systemOnly, receiver}) {
        rig.binder->schedule(device, 42);
        EXPECT_FALSE(rig.binder->isBinding(mouseA));
    }
    // Longer than a full chain of searches, which ends after 8 s, so a search that had been
    // started in spite of the checks would show in candidateReads.
    rig.scheduler.advance(20);
    EXPECT_TRUE(rig.candidateReads.empty());
}

TEST(WiredGSeriesEndpointBinder, FiveSearchesTwoSecondsApartThenItGivesUp) {
    OrchestratorRig rig;
    rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
    rig.candidates.clear(); // the HID++ interface does not show up
    LogWatch log;
    rig.binder->schedule(rig.device(mouseA), 42);
    rig.scheduler.advance(30);
    // These are uptimes, not offsets, so the list holds because the virtual clock starts at 0. The
    // rest of the 30 s shows that no sixth search comes at 10 s.
    EXPECT_EQ(rig.candidateReads, (std::vector<double>{0, 2, 4, 6, 8}));
    EXPECT_FALSE(rig.binder->isBinding(mouseA));
    EXPECT_FALSE(rig.binder->endpoint(mouseA));
    EXPECT_TRUE(log.contains(
        QStringLiteral("🎮 [GSeries] 有线 HID++ 接口未发现，本轮放弃 device=dev-a（重新连接后重试）")));
}

TEST(WiredGSeriesEndpointBinder, AmbiguousOrUnknownUSBDeviceGivesUpAtOnce) {
    struct Case {
        const char* name;
        std::uint64_t usbID;
        std::vector<LogitechHIDPPPathCandidate> candidates;
    };
    const Case cases[] = {
        {"two HID++ paths", 42, {{42, QStringLiteral("a"), 2}, {42, QStringLiteral("b"), 2}}},
        {"no USB device above the service", 0, {{42, QStringLiteral("a"), 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrchestratorRig rig;
        rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
        // Replaces the candidate that addWiredMouse added. Two paths on USB device 42 leave no way
        // to choose, and ID 0 names no device to compare with; searching again would help neither,
        // so one read is expected instead of five.
        rig.candidates = c.candidates;
        LogWatch log;
        rig.binder->schedule(rig.device(mouseA), c.usbID);
        rig.scheduler.advance(30);
        EXPECT_EQ(rig.candidateReads.size(), 1u);
        EXPECT_FALSE(rig.binder->endpoint(mouseA));
        EXPECT_TRUE(
            log.contains(QStringLiteral("🎮 [GSeries] 有线候选路径无法安全判定，放弃绑定 device=dev-a")));
    }
}

TEST(WiredGSeriesEndpointBinder, AnotherUSBDeviceDropsTheBindingAndRetiresItsWorker) {
    OrchestratorRig rig;
    rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
    rig.binder->schedule(rig.device(mouseA), 42);
    rig.scheduler.runDue();
    ASSERT_TRUE(rig.binder->endpoint(mouseA));
    const std::uint64_t before = rig.binder->generation(mouseA);
    // The old candidate for USB device 42 stays in the list, so the new binding has to be picked
    // by the ID 77 and not by being the only entry.
    rig.candidates.push_back({77, QStringLiteral("wired-2"), 2});
    LogWatch log;
    rig.binder->schedule(rig.device(mouseA), 77);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "🎮 [GSeries] 有线 endpoint 已失效 device=dev-a reason=transport_changed transport=42")));
    EXPECT_EQ(rig.retiredPaths, std::vector<QString>{QStringLiteral("wired-1")});
    EXPECT_EQ(rig.binder->generation(mouseA), before + 2); // the invalidation and the new chain
    // Checked before the queued search has run: the old capture state goes with the old endpoint,
    // inside schedule, and does not linger until the new path is found.
    EXPECT_FALSE(rig.orchestrator->isActive(mouseA));
    rig.scheduler.runDue();
    EXPECT_EQ(rig.binder->endpoint(mouseA), (LogitechUSBEndpoint{77, QStringLiteral("wired-2"), 0xFF}));
}

TEST(WiredGSeriesEndpointBinder, LateSearchResultsAfterAWakeOrARemovalAreDropped) {
    for (const bool wake : {true, false}) {
        SCOPED_TRACE(wake ? "wake" : "removed");
        OrchestratorRig rig;
        SimGSeriesMouse& mouse = rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
        rig.hold = true;
        rig.binder->schedule(rig.device(mouseA), 42);
        rig.scheduler.runDue();
        ASSERT_EQ(rig.held.size(), 1u);
        LogWatch log;
        if (wake) {
            // Nothing is bound yet, as the search result is still held, but a binding under way is
            // dropped as well. The held result then belongs to an outdated generation.
            rig.binder->invalidateAll();
            EXPECT_TRUE(log.contains(QStringLiteral("reason=wake transport=42")));
        } else {
            rig.devices.clear();
        }
        // From here on background work runs at once, so a capture started by a wrongly accepted
        // result would be counted in captureRuns instead of waiting unseen in held.
        rig.hold = false;
        rig.runHeld();
        EXPECT_FALSE(rig.binder->endpoint(mouseA));
        EXPECT_EQ(rig.captureRuns, 0);
        EXPECT_EQ(mouse.mode(), orchOnboard);
    }
}

TEST(WiredGSeriesEndpointBinder, AWakeDropsABoundEndpointWithoutRetiringItsWorker) {
    OrchestratorRig rig;
    rig.addWiredMouse(mouseA, QStringLiteral("wired-1"), 42);
    rig.binder->schedule(rig.device(mouseA), 42);
    rig.scheduler.runDue();
    ASSERT_TRUE(rig.orchestrator->isActive(mouseA));
    rig.binder->invalidateAll();
    EXPECT_FALSE(rig.binder->endpoint(mouseA));
    EXPECT_FALSE(rig.orchestrator->isActive(mouseA));
    EXPECT_FALSE(rig.adapter.hasLayout(QStringLiteral("logical-dev-a")));
    // Unlike a change of USB device, a wake leaves the worker of the path in place, so the same
    // path can be bound again without a new worker.
    EXPECT_TRUE(rig.retiredPaths.empty());
    // The ownership stays for the mouse's next binding (or the exit restore).
    EXPECT_TRUE(rig.owned(mouseA));
}

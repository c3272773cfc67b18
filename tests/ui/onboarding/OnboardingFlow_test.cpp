/*
 * Tests how onboarding picks what to show and how its window follows that choice. Fake probes
 * supply four booleans; the coordinator turns them into one presentation and publishes it when it
 * changes. The window coordinator then swaps the settings window for the onboarding window and
 * back. Time and deferred work run on a manual scheduler, while presentation values reach the
 * window coordinator through the Qt event loop, so tests must drive the right one before checking
 * results.
 */
#include "ui/onboarding/OnboardingCoordinator.h"
#include "ui/onboarding/OnboardingWindowCoordinator.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace velmora;
using P = OnboardingPresentation;

namespace {

// The four probes and the recorded actions of one coordinator.
struct FlowProbes : OnboardingHost {
    // With everything false, the first evaluation lands on the accessibility step; tests flip
    // fields to move on.
    bool accessibility = false;
    bool inputMonitoring = false;
    bool hook = false;
    bool completed = false;
    std::vector<QString> calls;
    int restarts = 0;

    // The comma operator records the call first and then returns the field, so the log shows both
    // the order and the number of probe calls.
    bool accessibilityEnabled() override { return calls.push_back("ax"), accessibility; }
    bool inputMonitoringEnabled() override { return calls.push_back("im"), inputMonitoring; }
    bool hookProbe() override { return calls.push_back("hook"), hook; }
    bool onboardingCompleted() override { return calls.push_back("done"), completed; }
    void setOnboardingCompleted(bool value) override { completed = value; }
    // Requests grant nothing here; a test changes the fields itself when a permission should
    // appear.
    void requestAccessibility() override {}
    void requestInputMonitoring() override {}
    void restartApp() override { ++restarts; }
    void closePopover() override {}
    PermissionStatus mouseAccess() override { return {false, QStringLiteral("Log out and in again.")}; }
};

TEST(OnboardingFlow, EvaluationTruthTable) {
    // Accessibility, input monitoring, effective in this process, completed -> presentation.
    for (int bits = 0; bits < 16; ++bits) {
        // The first missing condition wins, from the highest bit down. Bits 13 (1101) has both
        // permissions and completion but no effective hook, giving restartFallback; 14 (1110)
        // gives welcomeBack, and only 15 gives none.
        const bool ax = bits & 8, im = bits & 4, hook = bits & 2, done = bits & 1;
        const P expected = !ax     ? P::stepAccessibility
                           : !im   ? P::stepInputMonitoring
                           : !hook ? P::restartFallback
                           : !done ? P::welcomeBack
                                   : P::none;
        EXPECT_EQ(OnboardingCoordinator::choose(ax, im, hook, done), expected) << "bits " << bits;
    }
}

TEST(OnboardingFlow, EveryProbeIsAskedOnceInOrderAndOnlyChangesArePublished) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FlowProbes probes;
    OnboardingCoordinator flow(probes, scheduler);
    std::vector<P> published;
    QObject::connect(&flow, &OnboardingCoordinator::presentationChanged,
                     [&](P p) { published.push_back(p); });
    flow.evaluate();
    EXPECT_EQ(probes.calls, (std::vector<QString>{"ax", "im", "hook", "done"}));
    flow.evaluate();
    // The second evaluation asks all four probes again, yet publishes nothing because the result
    // is the same.
    EXPECT_EQ(probes.calls.size(), 8u);
    EXPECT_EQ(published, (std::vector<P>{P::stepAccessibility}));

    probes.accessibility = probes.inputMonitoring = probes.hook = probes.completed = true;
    flow.evaluate();
    EXPECT_EQ(published, (std::vector<P>{P::stepAccessibility, P::none}));
    // Completion does not shield against a lost permission, since accessibility is checked before
    // it.
    probes.accessibility = false; // revoked after completion
    flow.evaluate();
    EXPECT_EQ(flow.currentPresentation(), P::stepAccessibility);
    EXPECT_TRUE(probes.completed);
}

TEST(OnboardingFlow, AGrantMadeWhileRunningNeedsARestart) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    bool granted = false;
    // Built while the grant is still false. It keeps that launch-time answer, so isEffective()
    // stays false after granted turns true below.
    InputMonitoringLaunchSnapshot snapshot([&] { return granted; });
    // Input monitoring follows the grant; its effect in this process follows the launch snapshot.
    struct LaunchProbes final : FlowProbes {
        LaunchProbes(const bool& grant, const InputMonitoringLaunchSnapshot& launch)
            : granted(grant), snapshot(launch) {}
        bool inputMonitoringEnabled() override { return granted; }
        bool hookProbe() override { return snapshot.isEffective(); }
        // Held by reference, so a later assignment to the test's local variable is seen by the
        // next evaluation without touching the probes.
        const bool& granted;
        const InputMonitoringLaunchSnapshot& snapshot;
    };
    LaunchProbes probes(granted, snapshot);
    probes.accessibility = true;
    OnboardingCoordinator flow(probes, scheduler);
    flow.evaluate();
    EXPECT_EQ(flow.currentPresentation(), P::stepInputMonitoring);
    granted = true;
    flow.evaluate();
    EXPECT_EQ(flow.currentPresentation(), P::restartFallback);
    // The hook probe ranks above completion, so this changes nothing until a restart makes the
    // grant effective.
    probes.completed = true;
    flow.evaluate();
    EXPECT_EQ(flow.currentPresentation(), P::restartFallback) << "completion does not hide a needed restart";
    flow.restartApp();
    EXPECT_EQ(probes.restarts, 1);
    // The next process took its snapshot with the grant in place.
    InputMonitoringLaunchSnapshot next([&] { return granted; });
    EXPECT_TRUE(next.isEffective());
}

TEST(OnboardingFlow, StartEvaluatesOnceAndObservesPermissionsOnALaterTurn) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FlowProbes probes;
    OnboardingCoordinator flow(probes, scheduler);
    QObject source;
    int sources = 0;
    // The source's objectNameChanged signal plays the permission change. The callback is captured
    // by copy because the connection outlives this call, and the returned connections are handed
    // to the coordinator.
    auto subscribe = [&](std::function<void()> changed) {
        ++sources;
        return std::vector<QMetaObject::Connection>{
            QObject::connect(&source, &QObject::objectNameChanged, [changed] { changed(); })};
    };
    flow.start(subscribe);
    // Neither the repeated start nor the direct call may subscribe or evaluate again; otherwise
    // one change would trigger several evaluations.
    flow.start(subscribe);
    flow.startObservingPermissions(subscribe);
    EXPECT_EQ(sources, 1) << "one subscription";
    EXPECT_EQ(probes.calls.size(), 4u) << "one evaluation at start";
    // Runs the evaluation queued by subscribing. It is due at once, so the clock need not advance.
    scheduler.runDue();
    EXPECT_EQ(probes.calls.size(), 8u) << "the subscription brings one more evaluation";

    probes.accessibility = true;
    // Qt emits the signal only when the name really differs from the current one, here the empty
    // default.
    source.setObjectName("changed");
    EXPECT_EQ(flow.currentPresentation(), P::stepAccessibility) << "never inside the change notification";
    scheduler.runDue();
    EXPECT_EQ(flow.currentPresentation(), P::stepInputMonitoring);
}

TEST(OnboardingFlow, GetStartedCompletesAndDismissChangesNothing) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FlowProbes probes;
    probes.accessibility = probes.inputMonitoring = probes.hook = true;
    OnboardingCoordinator flow(probes, scheduler);
    flow.evaluate();
    ASSERT_EQ(flow.currentPresentation(), P::welcomeBack);
    int dismissals = 0;
    QObject::connect(&flow, &OnboardingCoordinator::dismissalRequested, [&] { ++dismissals; });
    // Dismissing only emits the request; the presentation and the stored completion stay as they
    // were, so hiding the window is left to the listener.
    flow.dismiss();
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(flow.currentPresentation(), P::welcomeBack);
    EXPECT_FALSE(probes.completed);
    // Stores completion and updates the presentation itself; no separate evaluate() call is
    // needed.
    flow.getStarted();
    EXPECT_TRUE(probes.completed);
    EXPECT_EQ(flow.currentPresentation(), P::none);
}

// A window that records what the coordinator did with it.
class RecordingOnboardingSurface : public SettingsWindowSurface {
public:
    explicit RecordingOnboardingSurface(std::vector<QString>& log) : log_(log) {}
    void makeKeyAndOrderFront() override { log_.push_back("window front"); }
    void close() override { log_.push_back("window close"); }
    // The callback is dropped, so closing this surface never reports back and the log holds only
    // what the coordinator called directly.
    void setOnWillClose(std::function<void()>) override {}

private:
    std::vector<QString>& log_;
};

// Wires both coordinators to the fakes and gathers window and host actions in one log, so their
// relative order can be compared. Nothing is evaluated in SetUp, which lets each test set the
// probes first.
class WindowCoordinatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        flow = std::make_unique<OnboardingCoordinator>(probes, scheduler);
        windows = std::make_unique<OnboardingWindowCoordinator>(*flow, host);
    }

    // Records what the coordinator asked of the program.
    struct RecordingWindowHost final : OnboardingWindowHost {
        // Only stores the reference, because the fixture is still under construction when its host
        // member is initialized. As a nested type it may reach the fixture's protected members.
        explicit RecordingWindowHost(WindowCoordinatorFixture& fixture) : f(fixture) {}
        std::unique_ptr<SettingsWindowSurface> makeOnboardingWindow() override {
            // Counts created windows, which shows whether a later presentation reuses the first
            // one.
            ++f.made;
            return std::make_unique<RecordingOnboardingSurface>(f.log);
        }
        void showSettings() override { f.log.push_back("settings show"); }
        void closeSettings() override { f.log.push_back("settings close"); }
        void activateApplication() override { f.log.push_back("activate"); }
        WindowCoordinatorFixture& f;
    };

    ManualClock clock;
    // Declaration order matters: the clock must exist before the scheduler that takes it, and flow
    // before the windows coordinator built on it. Destruction runs in reverse.
    ManualScheduler scheduler{clock};
    FlowProbes probes;
    RecordingWindowHost host{*this};
    std::unique_ptr<OnboardingCoordinator> flow;
    std::unique_ptr<OnboardingWindowCoordinator> windows;
    std::vector<QString> log;
    int made = 0;
};

TEST_F(WindowCoordinatorFixture, NothingToShowLeavesTheSettingsWindow) {
    probes.accessibility = probes.inputMonitoring = probes.hook = probes.completed = true;
    flow->evaluate();
    EXPECT_FALSE(windows->presentIfNeeded());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(made, 0);
}

TEST_F(WindowCoordinatorFixture, AStepTakesThePlaceOfSettingsUntilOnboardingEnds) {
    flow->evaluate();
    ASSERT_TRUE(windows->presentIfNeeded());
    // Settings close before the onboarding window comes to the front, so the two are not shown
    // together.
    EXPECT_EQ(log, (std::vector<QString>{"settings close", "activate", "window front"}));
    log.clear();
    probes.accessibility = true; // a step change leaves the window open
    flow->evaluate();
    // Delivers the queued step change first; without this the empty log would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
    probes.inputMonitoring = probes.hook = probes.completed = true;
    flow->evaluate();
    EXPECT_TRUE(log.empty()) << "presentation values arrive on a later turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<QString>{"window close", "settings show"}));
    EXPECT_FALSE(windows->isPresented());
}

TEST_F(WindowCoordinatorFixture, ADismissalHoldsForTheRestOfTheProcess) {
    flow->evaluate();
    flow->dismiss(); // hidden: nothing happens
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(windows->isDeferred());

    ASSERT_TRUE(windows->presentIfNeeded());
    log.clear();
    flow->dismiss();
    // No event processing is needed here: a dismissal acts at once, unlike a changed presentation
    // value.
    EXPECT_EQ(log, (std::vector<QString>{"window close", "settings show"}));
    EXPECT_TRUE(windows->isDeferred());
    // The accessibility step is still pending, but the deferral blocks the window from returning.
    EXPECT_FALSE(windows->presentIfNeeded());
    EXPECT_EQ(made, 1);
}

TEST_F(WindowCoordinatorFixture, ClosingFromOutsideHidesWithoutDeferring) {
    flow->evaluate();
    ASSERT_TRUE(windows->presentIfNeeded());
    log.clear();
    windows->closeIfPresented();
    // Settings are not shown again on this path, unlike after a dismissal or the end of
    // onboarding.
    EXPECT_EQ(log, (std::vector<QString>{"window close"}));
    EXPECT_FALSE(windows->isDeferred());
    EXPECT_TRUE(windows->presentIfNeeded());
    EXPECT_EQ(made, 1) << "the window is reused";
}

} // namespace

/*
 * Tests the onboarding window against a coordinator whose host is the fixture itself, so a test
 * chooses the step by setting plain flags. The usual order is to set ax, im, hook and road, call
 * evaluate() on the coordinator, and then read what the window's step view shows. The fixture's
 * coordinator and window share one manual scheduler, so no timer runs unless a test advances it.
 * Reduced motion is forced for the window tests, and the last test allows motion again to drive
 * the hero preview through its loop.
 */
#include "ui/onboarding/HeroSettingsPreview.h"
#include "ui/onboarding/OnboardingWindow.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "support/AccessWorlds.h"
#include "support/VisibleLabels.h"

#include <gtest/gtest.h>

using namespace velmora;
using P = OnboardingPresentation;
using Mark = OnboardingProgressDots::Mark;

namespace {

// Being the host, the fixture is what each coordinator built on *this asks about permissions.
// Extra coordinators made inside a test therefore see the same flags as flow.
class OnboardingWindowFixture : public ::testing::Test, public OnboardingHost {
protected:
    bool accessibilityEnabled() override { return ax; }
    bool inputMonitoringEnabled() override { return im; }
    bool hookProbe() override { return hook; }
    bool onboardingCompleted() override { return done; }
    // Writes the flag that onboardingCompleted() reads, so a setup finished through the window is
    // visible to the coordinator and to the test.
    void setOnboardingCompleted(bool value) override { done = value; }
    // Only counts the request. ax stays as it was, so asking for the permission does not grant it
    // and the test must set the flag itself.
    void requestAccessibility() override { ++accessibilityRequests; }
    void requestInputMonitoring() override {}
    void restartApp() override { ++restarts; }
    void closePopover() override {}
    PermissionStatus mouseAccess() override { return road; }

    void SetUp() override {
        // Forced before the window is made, so nothing the window builds starts out with motion
        // allowed.
        SettingsTheme::shared().setForcedReduceMotion(true);
        flow = std::make_unique<OnboardingCoordinator>(*this, scheduler);
        // Decides a step before there is a window. With all flags false this is the Accessibility
        // step, which AStepNeverShownDoesNotMakeTheFirstLaunchAReturn relies on.
        flow->evaluate();
        window = std::make_unique<OnboardingWindow>(*flow, scheduler);
    }
    void TearDown() override {
        // The window was built on *flow, so it goes while the coordinator is still alive.
        window.reset();
        // The theme is shared by the whole test process, so a forced value left here would reach
        // later tests.
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }
    void pressReturn() {
        // The event goes straight to the step view and is handled before sendEvent returns, so the
        // test needs neither keyboard focus nor an event loop.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(window->stepView(), &press);
    }
    std::vector<Mark> dots() {
        // The first-launch welcome has no dots, so the search can give null. An empty vector then
        // stands for "no dots" and compares unequal to each row of the step table.
        auto* d = window->stepView()->findChild<OnboardingProgressDots*>();
        return d ? d->marks() : std::vector<Mark>{};
    }

    // The order of these members matters: the scheduler refers to the clock, and flow and window
    // use the scheduler. Destruction runs backwards, so the users go before what they use.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool ax = false, im = false, hook = false, done = false;
    int accessibilityRequests = 0;
    // The first value says whether the mice can be read, the second is the sentence shown when
    // they cannot. It starts as not readable, so a test that wants "Granted" must replace it.
    PermissionStatus road{false, QStringLiteral("Log out and in again.")};
    int restarts = 0;
    std::unique_ptr<OnboardingCoordinator> flow;
    std::unique_ptr<OnboardingWindow> window;
};

// Grants one thing more in each round and checks the whole step after each. The window is on
// screen from the start, so the Accessibility step has been seen and the last step is titled
// "Welcome back", not "Welcome to Velmora".
TEST_F(OnboardingWindowFixture, EachStepShowsItsCounterDotsAndButtons) {
    window->makeKeyAndOrderFront();
    EXPECT_EQ(window->size(), QSize(560, 440));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Setup"));
    struct Step {
        P presentation;
        int step;
        const char* title;
        std::vector<Mark> dots;
        bool hasLeft;
        OnboardingHeroMode hero;
    };
    // The last two rows share step 2 and the same dots, so they are told apart by title, left
    // button and hero. A finished step has the mark done, the current one pill and a later one
    // pending.
    const std::vector<Step> steps = {
        {P::stepAccessibility,
         0,
         "Allow Sending Keys and Scrolls",
         {Mark::pill, Mark::pending, Mark::pending},
         true,
         OnboardingHeroMode::accessibility},
        {P::stepInputMonitoring,
         1,
         "Allow Reading the Mice",
         {Mark::done, Mark::pill, Mark::pending},
         true,
         OnboardingHeroMode::inputMonitoring},
        {P::restartFallback,
         2,
         "One more restart needed",
         {Mark::done, Mark::done, Mark::pill},
         true,
         OnboardingHeroMode::restart},
        {P::welcomeBack,
         2,
         "Welcome back",
         {Mark::done, Mark::done, Mark::pill},
         false,
         OnboardingHeroMode::success},
    };
    // Row i belongs to row i of steps, so both lists must keep the same order and length. In the
    // third row both permissions are given but the hook probe still fails, which leads to the
    // restart step.
    const std::vector<std::array<bool, 3>> grants = {
        {false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // std::tie makes a tuple of references, so the one assignment sets all three flags before
        // the coordinator looks at them.
        std::tie(ax, im, hook) = std::tuple(grants[i][0], grants[i][1], grants[i][2]);
        flow->evaluate();
        // Ends the test here rather than letting the checks below go through a null pointer, as
        // the window has no step view when the presentation is none.
        ASSERT_NE(window->stepView(), nullptr);
        const auto& s = steps[i];
        EXPECT_EQ(window->stepView()->presentation(), s.presentation) << s.title;
        EXPECT_EQ(window->stepView()->currentStep(), s.step) << s.title;
        EXPECT_EQ(window->stepView()->title(), QString::fromUtf8(s.title));
        EXPECT_EQ(dots(), s.dots) << s.title;
        EXPECT_EQ(window->stepView()->leftButton() != nullptr, s.hasLeft) << s.title;
        EXPECT_EQ(window->stepView()->hero()->mode(), s.hero) << s.title;
    }
}

// In each world every step of the first run says the one truth the permission check gives, and
// waits for no permission that nothing here can grant.
TEST_F(OnboardingWindowFixture, EveryWorldShowsItsOneStepOnEveryStep) {
    struct Step {
        bool ax, im, hook;
        P presentation;
    };
    // The flags are listed in the order ax, im, hook. Each row is combined with each world, and
    // the world changes only the text about the mice, not the expected step.
    const Step steps[] = {{false, false, false, P::stepAccessibility},
                          {true, false, false, P::stepInputMonitoring},
                          {true, true, true, P::welcomeBack}};
    for (const auto& world : velmora::testing::accessWorlds()) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(world.name) + ", step " + std::to_string(int(step.presentation)));
            ax = step.ax;
            im = step.im;
            hook = step.hook;
            // The mice stay unreadable in each world. That is why the status must be a warning
            // even in the row where all three flags are true.
            road = {false, world.truth()};
            // A new coordinator and window for each pair keep a step shown in one round from
            // affecting the next. The window is declared second, so it is destroyed before the
            // coordinator it refers to.
            OnboardingCoordinator fresh(*this, scheduler);
            fresh.evaluate();
            OnboardingWindow shown(fresh, scheduler);
            shown.makeKeyAndOrderFront();
            ASSERT_NE(shown.stepView(), nullptr);
            EXPECT_EQ(shown.stepView()->presentation(), step.presentation);
            // The label is found by its object name, so renaming it in the window breaks this
            // test.
            auto* inputRoad = shown.stepView()->findChild<QLabel*>("inputRoad");
            ASSERT_TRUE(inputRoad);
            EXPECT_EQ(inputRoad->text(), world.truth());
            const QString texts = velmora::testing::visibleLabelTexts(shown).join('|');
            EXPECT_FALSE(texts.contains("Waiting for your permission")) << texts.toStdString();
            // These are sentences that would be false in this world, so none may appear in any
            // visible label.
            for (const char* other : world.notSaid)
                EXPECT_FALSE(texts.contains(QString::fromUtf8(other))) << texts.toStdString();
            auto* status = shown.stepView()->findChild<OnboardingStatusRow*>();
            ASSERT_TRUE(status);
            EXPECT_EQ(status->kind(), OnboardingStatusRow::Kind::warning) << status->text().toStdString();
        }
    }
}

// A new installation starts at the last step: it is no "step 3 of 3" and nobody is welcomed back.
// "Granted" shows only where the mice are read; else the step says what is missing and how to give it.
TEST_F(OnboardingWindowFixture, AFirstLaunchIsWelcomedAndGrantedOnlyWhereTheMiceAreRead) {
    // All three flags lead straight to the last step, so road is the only thing that differs
    // between the cases.
    ax = im = hook = true;
    struct Case {
        const char* name;
        PermissionStatus mice;
        bool showsGranted;
        const char* says;
    };
    // In the first row the status carries no sentence and the window supplies its own. In the
    // other two the sentence from the status must appear word for word.
    const Case cases[] = {
        {"mice read directly", {true, {}}, true, "Velmora reads your mice directly."},
        {"X11 road only", {false, "Log out and in again."}, false, "Log out and in again."},
        {"no mouse", {false, "No mouse is connected."}, false, "No mouse is connected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        road = c.mice;
        OnboardingCoordinator fresh(*this, scheduler);
        fresh.evaluate();
        OnboardingWindow first(fresh, scheduler);
        first.makeKeyAndOrderFront();
        ASSERT_NE(first.stepView(), nullptr);
        // The presentation is welcomeBack for a first launch too. Only the title, the counter and
        // the dots show the difference, so checking the presentation alone would not be enough.
        EXPECT_EQ(first.stepView()->presentation(), P::welcomeBack);
        EXPECT_EQ(first.stepView()->title(), "Welcome to Velmora");
        auto* counter = first.stepView()->findChild<QLabel*>("stepCounter");
        ASSERT_TRUE(counter);
        EXPECT_FALSE(counter->text().startsWith("Step")) << counter->text().toStdString();
        EXPECT_EQ(first.stepView()->findChild<OnboardingProgressDots*>(), nullptr);
        auto* shownRoad = first.stepView()->findChild<QLabel*>("inputRoad");
        ASSERT_TRUE(shownRoad);
        EXPECT_EQ(shownRoad->text(), QString::fromUtf8(c.says));
        auto* status = first.stepView()->findChild<OnboardingStatusRow*>();
        ASSERT_TRUE(status);
        // Comparing two booleans checks both directions: "Granted" must be there in the first case
        // and must be absent in the other two.
        EXPECT_EQ(status->text() == "Granted", c.showsGranted) << status->text().toStdString();
        EXPECT_EQ(status->kind() == OnboardingStatusRow::Kind::granted, c.showsGranted);
        const QStringList texts = velmora::testing::visibleLabelTexts(first);
        EXPECT_EQ(texts.contains("Velmora is ready to go."), c.showsGranted) << texts.join('|').toStdString();
    }

    window->makeKeyAndOrderFront(); // the fixture's flow showed the Accessibility step first
    // road still holds the last case here, the one with no mouse.
    ASSERT_NE(window->stepView(), nullptr);
    EXPECT_NE(window->stepView()->findChild<QLabel*>("inputRoad"), nullptr);
    EXPECT_EQ(window->stepView()->rightButton()->text(), "Check Again");
}

// At start the flow may decide a permission step before the permissions were read; it was never on
// screen, so the first launch that then finds everything granted is still welcomed, not back.
TEST_F(OnboardingWindowFixture, AStepNeverShownDoesNotMakeTheFirstLaunchAReturn) {
    ASSERT_EQ(flow->currentPresentation(), P::stepAccessibility); // decided, window not shown
    ax = im = hook = true;
    road = {true, {}};
    flow->evaluate();
    window->makeKeyAndOrderFront();
    ASSERT_NE(window->stepView(), nullptr);
    EXPECT_EQ(window->stepView()->title(), "Welcome to Velmora");
    EXPECT_FALSE(window->stepView()->findChild<QLabel*>("stepCounter")->text().startsWith("Step"));
}

TEST_F(OnboardingWindowFixture, ReturnPressesTheRightHandButton) {
    window->makeKeyAndOrderFront();
    // On the Accessibility step the right-hand button asks for the permission, so the counter goes
    // from 0 to 1.
    pressReturn();
    EXPECT_EQ(accessibilityRequests, 1);
    ax = im = hook = true;
    flow->evaluate();
    ASSERT_EQ(window->stepView()->presentation(), P::welcomeBack);
    // On the last step the same key finishes the setup: the host's done flag is set, the
    // presentation becomes none and the window drops its step view. road is still not granted,
    // which does not prevent finishing.
    pressReturn();
    EXPECT_TRUE(done);
    EXPECT_EQ(flow->currentPresentation(), P::none);
    EXPECT_EQ(window->stepView(), nullptr) << "nothing but the background for none";
}

TEST_F(OnboardingWindowFixture, TheCloseButtonAsksForADismissalInsteadOfClosing) {
    window->makeKeyAndOrderFront();
    int dismissals = 0;
    QObject::connect(flow.get(), &OnboardingCoordinator::dismissalRequested, [&] { ++dismissals; });
    QCloseEvent userClose;
    // Stands for the user's click on the close button. The window refuses the event, stays visible
    // and has the coordinator emit dismissalRequested instead.
    QCoreApplication::sendEvent(window.get(), &userClose);
    EXPECT_FALSE(userClose.isAccepted());
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(window->isVisible());
    // Closing from code takes another way: the window hides at once and asks for no dismissal, so
    // the count stays at 1.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dismissals, 1);
    // The step view survives the close, so its button still works and brings the count to 2.
    window->stepView()->leftButton()->click(); // "Not now"
    EXPECT_EQ(dismissals, 2);
}

TEST_F(OnboardingWindowFixture, WithReducedMotionAStepIsReplacedAtOnceAndTheHeroStandsStill) {
    window->makeKeyAndOrderFront();
    QCoreApplication::processEvents();
    HeroSettingsPreview* hero = window->stepView()->hero();
    EXPECT_TRUE(hero->animated()) << "the lit picture from the first frame";
    EXPECT_TRUE(hero->lit());
    EXPECT_FALSE(hero->isLooping());
    EXPECT_EQ(hero->litProgress(), 1.0);
    // The coordinator uses this scheduler too, so zero means that neither it nor the window has a
    // timer waiting.
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "no animation loop";
    ax = true;
    flow->evaluate();
    EXPECT_EQ(window->stepView()->presentation(), P::stepInputMonitoring);
    EXPECT_EQ(window->stepView()->graphicsEffect(), nullptr) << "no fade";
}

TEST(HeroPreview, TheLoopRestsHalfASecondAndLightsForOneAndAHalf) {
    // The loop runs only with motion allowed, whatever the system setting of the machine is.
    SettingsTheme::shared().setForcedReduceMotion(false);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // The last argument is false here and true for the preview named still below, which is lit at
    // once and never loops although the theme allows motion.
    HeroSettingsPreview hero(OnboardingHeroMode::accessibility, scheduler, false);
    hero.startRoutine();
    EXPECT_FALSE(hero.animated());
    EXPECT_TRUE(hero.isLooping());
    // One cycle lasts two seconds: at rest from 0 to 0.5, lit from 0.5 to 2.0, then at rest again.
    // gestureCycle() changes only at the end, so it is still false here.
    scheduler.advance(0.5);
    EXPECT_TRUE(hero.animated());
    EXPECT_FALSE(hero.gestureCycle());
    scheduler.advance(1.5);
    EXPECT_FALSE(hero.animated()) << "back to rest";
    EXPECT_TRUE(hero.gestureCycle()) << "the output flips once per cycle";
    EXPECT_EQ(hero.litProgress(), 0.0) << "the dot jumps back";

    hero.startRoutine(); // a second start never leaves two loops
    // A running loop keeps exactly one timer waiting, so two would mean that the first loop was
    // not stopped.
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    hero.stopRoutine();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    // Ten seconds would be five full cycles, so a timer left behind would have fired many times by
    // now.
    scheduler.advance(10);
    EXPECT_FALSE(hero.animated()) << "no change after the stop";

    HeroSettingsPreview still(OnboardingHeroMode::restart, scheduler, true);
    still.startRoutine();
    EXPECT_TRUE(still.animated());
    EXPECT_FALSE(still.isLooping());
    // Reached even after a failed check, since this test has only EXPECT lines and no ASSERT that
    // returns early.
    SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
}

} // namespace

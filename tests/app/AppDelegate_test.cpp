/*
 * Checks what the application delegate does from launch to quit: opening windows, the tray icon
 * and its menu, the updater, notifications and the shutdown sequence. Bootstrapper steps and host
 * requests append to the same list, so a test sees their order relative to each other. The host
 * holds back the completion of the device restore, which lets a test answer in time, late, from
 * another thread or not at all. Most delays use the manual scheduler, but the tests of an end
 * without a display block for real time.
 */
#include "RuntimeRecorder.h"
#include "support/LogWatch.h"

#include "app/AppBootstrapper.h"
#include "app/AppDelegate.h"
#include "core/Notifications.h"
#include "platform/sim/SimSystemSleep.h"
#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimUserNotifications.h"

#include <QAction>
#include <QMenu>

#include <QImage>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace velmora;
using velmora::testing::LogWatch;
using velmora::testing::RuntimeEnvironment;
using velmora::testing::RuntimeRecorder;

namespace {

// Records each window and device request in the fixture's call list.
struct DelegateRecordingHost final : AppDelegateHost {
    // References into the fixture: a test can change onboardingPending after the host is built and
    // the host sees it, and the completion it stores can be called from the test.
    QStringList& calls;
    bool& onboardingPending;
    std::function<void()>& restoreDone;
    // Where set, takes the restore's completion instead of restoreDone (to answer from another thread).
    std::function<void(std::function<void()>)> answerRestore;
    DelegateRecordingHost(QStringList& c, bool& pending, std::function<void()>& done)
        : calls(c), onboardingPending(pending), restoreDone(done) {}
    void showSettingsWindow() override { calls << "showSettings"; }
    void closeSettingsWindow() override { calls << "closeSettings"; }
    bool presentOnboardingIfNeeded() override {
        if (onboardingPending) calls << "showOnboarding";
        // True tells the delegate that onboarding took the request, so it must not open the
        // settings window as well.
        return onboardingPending;
    }
    void closeOnboardingIfPresented() override { calls << "closeOnboarding"; }
    void resetGamingMouseAdapter() override { calls << "resetGamingMouseAdapter"; }
    // The restore does not finish here. The completion is kept until the test calls it, which is
    // how the quit tests choose between a quick, a late and an absent answer.
    void restoreOnboardModes(std::function<void()> done) override {
        calls << "restoreOnboardModes";
        if (answerRestore)
            answerRestore(std::move(done));
        else
            restoreDone = std::move(done);
    }
    void quitEventLoop() override { calls << "quitEventLoop"; }
};

// The order of members matters. The host binds to the three fields it is given, which stand above
// it, and the delegate comes after the bootstrapper it uses, so it is destroyed before it.
struct DelegateFixture : ::testing::Test {
    RuntimeEnvironment env;
    RuntimeRecorder rec;
    QStringList calls; // bootstrapper steps and delegate hooks, in order
    SimSystemSleep sleep;
    NotificationCenter center;
    SimUserNotifications userNotifications;
    SimUnifiedLog unifiedLog;
    bool onboardingPending = false;
    bool trayAvailable = true;
    std::function<void()> restoreDone; // the pending device restore's completion
    DelegateRecordingHost host{calls, onboardingPending, restoreDone};
    std::unique_ptr<AppBootstrapper> bootstrapper;
    std::unique_ptr<AppDelegate> delegate;
    // Not owned: the delegate receives the updater itself, so this pointer is valid as long as the
    // delegate lives.
    NullUpdater* updater = nullptr;

    DelegateFixture() {
        auto step = [this](const char* name) { return [this, name] { calls << QString::fromLatin1(name); }; };
        // Four slots are empty. A start passes over the empty first one, so the recorded lists
        // begin with startPermissions. The last three handle sleep, wake and topology notices,
        // which no test in this fixture sends.
        AppBootstrapper::Steps steps{{},
                                     step("startPermissions"),
                                     step("startMasterSwitch"),
                                     step("initializeSettings"),
                                     step("startRuntime"),
                                     step("stopRuntime"),
                                     step("loadActions"),
                                     {},
                                     {},
                                     {}};
        bootstrapper = std::make_unique<AppBootstrapper>(steps, sleep, center, env.scheduler);
        auto nullUpdater = std::make_unique<NullUpdater>();
        // Taken before the move below, after which nullUpdater is null.
        updater = nullUpdater.get();
        // Tray availability is passed as a callback that reads the field when asked, so a test can
        // still set trayAvailable after construction.
        delegate = std::make_unique<AppDelegate>(
            AppDelegate::Services{*bootstrapper, env.settings, center, userNotifications, unifiedLog,
                                  env.scheduler},
            env.masterSwitch, host, std::move(nullUpdater), [this] { return trayAvailable; });
    }
    QStringList menuTitles() {
        // Titles are compared after an explicit refresh, so the test sees what the menu shows for
        // the present state.
        delegate->statusItem().refreshMenu();
        QStringList titles;
        for (auto* action : delegate->statusItem().menu()->actions())
            titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return titles;
    }
    // The index counts the separator too: 0 opens the settings, 1 pauses or resumes, 2 is the
    // separator and 3 quits.
    QAction* menuAction(int index) {
        delegate->statusItem().refreshMenu();
        return delegate->statusItem().menu()->actions().at(index);
    }
};

TEST_F(DelegateFixture, NormalLaunchOpensSettingsAfterAShortDelay) {
    delegate->applicationDidFinishLaunching(false);
    EXPECT_EQ(calls, QStringList({"startPermissions", "startMasterSwitch", "initializeSettings",
                                  "startRuntime", "loadActions"}));
    EXPECT_TRUE(delegate->statusItem().isShown());
    calls.clear();
    // The window is due 0.3 s after the launch: nothing at 0.29 s, then showSettings with the last
    // 0.01 s.
    env.scheduler.advance(0.29);
    EXPECT_TRUE(calls.isEmpty());
    env.scheduler.advance(0.01);
    EXPECT_EQ(calls, QStringList({"showSettings"}));
}

TEST_F(DelegateFixture, LoginItemLaunchStartsEverythingButOpensNoWindow) {
    EXPECT_TRUE(AppDelegate::isLoginItemLaunch({"velmora", "--login-item"}));
    EXPECT_FALSE(AppDelegate::isLoginItemLaunch({"velmora"}));
    delegate->applicationDidFinishLaunching(true);
    EXPECT_TRUE(bootstrapper->hasStarted());
    EXPECT_TRUE(delegate->statusItem().isShown());
    calls.clear();
    // Far longer than the 0.3 s of a normal launch, so a window that was merely delayed would show
    // up.
    env.scheduler.advance(5);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DelegateFixture, PendingOnboardingTakesTheSettingsRequest) {
    onboardingPending = true;
    delegate->applicationDidFinishLaunching(false);
    calls.clear();
    env.scheduler.advance(0.3);
    // The request still comes after 0.3 s, but the host answers that onboarding is showing, so
    // showSettings is absent.
    EXPECT_EQ(calls, QStringList({"showOnboarding"}));
}

TEST_F(DelegateFixture, UpdaterFollowsTheCheckUpdateSetting) {
    env.settings.setCheckUpdate(false);
    delegate->applicationDidFinishLaunching(true);
    // Gives work queued by the launch its turn before the updater is read.
    env.scheduler.runDue();
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    env.settings.setCheckUpdate(true);
    // The updater takes over the new setting when this notice arrives, without waiting for a
    // scheduler turn.
    center.post(QString::fromLatin1(Notifications::checkUpdateChanged));
    EXPECT_TRUE(updater->automaticallyChecksForUpdates());
    EXPECT_EQ(delegate->allowedChannels(), QSet<QString>{"beta"});

    delegate->updaterDidFindValidUpdate(QStringLiteral("2.1"));
    env.scheduler.runDue();
    // Once the queue has run, a found update must have led to exactly one check request.
    EXPECT_EQ(updater->checkRequests(), 1);
}

TEST_F(DelegateFixture, StatusMenuTitlesFollowTheMasterSwitchAndPauseTogglesIt) {
    delegate->applicationDidFinishLaunching(true);
    EXPECT_EQ(menuTitles(), QStringList({"Open Velmora", "Pause Velmora", "-", "Quit Velmora"}));

    // Pausing from the menu both stores the choice in the defaults and publishes it through the
    // master switch, so the next refresh offers Resume in the same place.
    menuAction(1)->trigger();
    EXPECT_EQ(env.defaults.boolValue("appSwitchOn"), false);
    EXPECT_FALSE(env.masterSwitch.isOn()); // published at once
    EXPECT_EQ(menuTitles(), QStringList({"Open Velmora", "Resume Velmora", "-", "Quit Velmora"}));

    menuAction(1)->trigger();
    EXPECT_EQ(env.defaults.boolValue("appSwitchOn"), true);
    EXPECT_EQ(menuTitles().at(1), "Pause Velmora");

    calls.clear();
    menuAction(0)->trigger();
    EXPECT_EQ(calls, QStringList({"showSettings"}));
}

// The tray icon itself says the program is paused, whichever way it was paused, and says it again
// when the icon is made anew.
TEST_F(DelegateFixture, TheTrayIconShowsThePausedState) {
    delegate->applicationDidFinishLaunching(true);
    QSystemTrayIcon* tray = delegate->statusItem().trayIcon();
    ASSERT_NE(tray, nullptr);
    // Kept as a picture of the running state. Pixels are compared because the paused state has to
    // be visible in the icon itself, not just in the tooltip.
    const QImage running = tray->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(tray->toolTip(), "Velmora");

    env.masterSwitch.setOn(false); // from the settings window, say
    EXPECT_EQ(tray->toolTip(), "Velmora (paused)");
    EXPECT_NE(tray->icon().pixmap(32, 32).toImage(), running);

    env.settings.setHideMenuBarIcon(true);
    // Hiding and showing again makes a new tray icon, so the old tray pointer must not be used
    // from here on; the lines below ask for trayIcon() each time.
    delegate->updateStatusItemVisibility();
    env.settings.setHideMenuBarIcon(false);
    delegate->updateStatusItemVisibility();
    ASSERT_NE(delegate->statusItem().trayIcon(), nullptr);
    EXPECT_EQ(delegate->statusItem().trayIcon()->toolTip(), "Velmora (paused)");

    menuAction(1)->trigger(); // Resume
    EXPECT_EQ(delegate->statusItem().trayIcon()->toolTip(), "Velmora");
    EXPECT_EQ(delegate->statusItem().trayIcon()->icon().pixmap(32, 32).toImage(), running);
}

TEST_F(DelegateFixture, TheIconHidesAndReturnsWithItsSettingAndOnReopen) {
    delegate->applicationDidFinishLaunching(true);
    env.settings.setHideMenuBarIcon(true);
    center.post(QString::fromLatin1(Notifications::menuBarVisibilityChanged));
    EXPECT_FALSE(delegate->statusItem().isShown());

    calls.clear();
    // Reopening is the way back when the icon is hidden: it clears the setting, shows the icon
    // again and opens the settings at once, with no scheduler turn in between.
    EXPECT_TRUE(delegate->applicationShouldHandleReopen());
    EXPECT_FALSE(env.settings.hideMenuBarIcon());
    EXPECT_TRUE(delegate->statusItem().isShown());
    EXPECT_EQ(calls, QStringList({"showSettings"}));
}

TEST_F(DelegateFixture, WithoutASystemTrayTheLogSaysHowToReachTheProgram) {
    trayAvailable = false;
    LogWatch log;
    delegate->applicationDidFinishLaunching(true);
    // Asks a second time for an icon that cannot be shown. The hint must still be logged just
    // once.
    delegate->updateStatusItemVisibility();
    EXPECT_FALSE(delegate->statusItem().isShown());
    EXPECT_EQ(log.matching(QStringLiteral("launch Velmora again")).size(), 1);
}

TEST_F(DelegateFixture, QuitWaitsForTheDeviceRestoreThenStopsOnceAndLeaves) {
    delegate->applicationDidFinishLaunching(true);
    calls.clear();
    menuAction(3)->trigger();
    EXPECT_EQ(calls, QStringList({"resetGamingMouseAdapter", "restoreOnboardModes"}));
    // Stays within the two seconds a quit grants the restore, so it is the answer on the next line
    // that lets the quit go on.
    env.scheduler.advance(0.5);
    restoreDone();
    EXPECT_EQ(calls, QStringList(
                         {"resetGamingMouseAdapter", "restoreOnboardModes", "stopRuntime", "quitEventLoop"}));
    // The bootstrapper's own stop leaves this flag set, so it is the delegate that cleared it
    // here.
    EXPECT_FALSE(bootstrapper->hasStarted());

    calls.clear();
    // Asking again, by either route, must repeat nothing. Advancing by 3 s also passes the first
    // quit's two-second limit, which must find the work done.
    delegate->quitApplication();
    delegate->applicationWillTerminate();
    env.scheduler.advance(3);
    EXPECT_TRUE(calls.isEmpty());
}

// With its display gone no event loop runs again: the end gives the mice's modes and controls back as a
// quit does, waiting on its own thread for the restore (which answers from its queue), then stops.
TEST_F(DelegateFixture, AnEndWithoutTheDisplayWaitsForTheDeviceRestoreBeforeTheStop) {
    delegate->applicationDidFinishLaunching(true);
    calls.clear();
    // Written by the restore thread and read by the test thread, hence atomic.
    std::atomic<bool> restored{false};
    std::thread restore;
    host.answerRestore = [&](std::function<void()> done) {
        // The lambda runs on its own thread because the delegate blocks the calling one while it
        // waits; an answer from the same thread could not arrive during that wait.
        restore = std::thread([&restored, done = std::move(done)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // a mouse that answers late
            restored = true;
            done();
        });
    };
    LogWatch log;
    delegate->applicationEndsWithoutDisplay();
    EXPECT_TRUE(restored) << "the end stopped before the restore answered";
    // The thread must be joined before it goes out of scope, or the process is terminated. That is
    // why the check above is an EXPECT, which lets the test carry on to this line when it fails.
    restore.join();
    // No quitEventLoop here, in contrast to a normal quit: there is no loop left to leave.
    EXPECT_EQ(calls, QStringList({"resetGamingMouseAdapter", "restoreOnboardModes", "stopRuntime"}));
    EXPECT_TRUE(log.matching(QStringLiteral("quitting anyway")).isEmpty());

    calls.clear();
    // The stop has been done, so neither another end nor the terminate hook may repeat the restore
    // or the stop.
    delegate->applicationEndsWithoutDisplay();
    delegate->applicationWillTerminate();
    EXPECT_TRUE(calls.isEmpty());
}

// A quit under way when the display goes has asked for the restore already: the end waits for what is
// left of its time, not for a second restore, and a mouse that never answers does not hold it.
TEST_F(DelegateFixture, AnEndWithoutTheDisplayDuringAQuitWaitsOnlyForTheQuitsRestore) {
    delegate->applicationDidFinishLaunching(true);
    calls.clear();
    LogWatch log;
    delegate->quitApplication(); // the restore never answers
    // Real time is measured because the wait blocks this thread and the manual clock does not
    // move. The quit began just before, so nearly all of its two seconds are left; the bounds of
    // 1.5 and 2.5 s allow for an inexact wait.
    const auto start = std::chrono::steady_clock::now();
    delegate->applicationEndsWithoutDisplay();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(2500));
    EXPECT_GE(waited, std::chrono::milliseconds(1500));
    EXPECT_EQ(calls, QStringList({"resetGamingMouseAdapter", "restoreOnboardModes", "stopRuntime"}));
    EXPECT_EQ(log.matching(QStringLiteral("quitting anyway")).size(), 1);

    calls.clear();
    env.scheduler.advance(3); // the quit's own time-out finds it done
    // The answer comes after the program has stopped, so the completion must do nothing, just as
    // the quit's own time-out did.
    restoreDone();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DelegateFixture, QuitGivesUpOnASlowDeviceRestoreAfterTwoSeconds) {
    delegate->applicationDidFinishLaunching(true);
    calls.clear();
    LogWatch log;
    delegate->quitApplication();
    // One hundredth short of the limit the quit is still waiting, so neither the stop nor the end
    // of the loop is on the list yet.
    env.scheduler.advance(1.99);
    EXPECT_EQ(calls, QStringList({"resetGamingMouseAdapter", "restoreOnboardModes"}));
    env.scheduler.advance(0.01);
    // Skips the two entries from before the limit. The runtime is stopped before the event loop is
    // told to leave, in the same order as after an answered restore.
    EXPECT_EQ(calls.mid(2), QStringList({"stopRuntime", "quitEventLoop"}));
    EXPECT_EQ(log.matching(QStringLiteral("quitting anyway")).size(), 1);

    calls.clear();
    restoreDone(); // the late answer changes nothing
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DelegateFixture, RefusedNotificationsWriteOneUnifiedLogLine) {
    // Set before the launch, since that is when the refusal is met and logged.
    userNotifications.authorized = false;
    delegate->applicationDidFinishLaunching(true);
    const auto lines = unifiedLog.lines();
    // An ASSERT, because the lines below read element 0, which does not exist if nothing was
    // logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, UnifiedLogType::Error);
    EXPECT_EQ(lines[0].subsystem, "com.harbex.Velmora");
    EXPECT_EQ(lines[0].message,
              QStringLiteral("Desktop notifications unavailable: notices refused (simulated)"));
}

} // namespace

#pragma once

#include "app/StatusItem.h"
#include "app/Updater.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "platform/LoginItem.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace velmora {

class AppBootstrapper;
class SettingsStore;
class UnifiedLog;
class MasterSwitch;
class UserNotifications;

// The windows and devices the delegate reaches through the subsystems that own them; the program
// implements every one (its window coordinators exist before the delegate does).
class AppDelegateHost {
public:
    virtual ~AppDelegateHost() = default;
    virtual void showSettingsWindow() = 0;
    virtual void closeSettingsWindow() = 0;
    // True when onboarding took the request (its window is shown instead of settings).
    virtual bool presentOnboardingIfNeeded() = 0;
    virtual void closeOnboardingIfPresented() = 0;
    // Stops every gaming-mouse auto-repeat and forgets the registered button layouts.
    virtual void resetGamingMouseAdapter() = 0;
    // Puts captured gaming mice back into their onboard mode; calls `done` (any thread) when finished.
    virtual void restoreOnboardModes(std::function<void()> done) = 0;
    // Leaves the event loop.
    virtual void quitEventLoop() = 0;
};

// The program's entry object: the launch sequence, reopening, the status item, the updater and
// the quit sequence. Main thread.
class AppDelegate : public QObject, public UpdaterDelegate, private StatusItemActions {
    Q_OBJECT
public:
    static constexpr double settingsWindowDelay = 0.3;  // seconds after a normal launch
    static constexpr double deviceRestoreTimeout = 2.0; // seconds quit waits for onboard modes
    static constexpr const char* loginItemArgument = LoginItem::launchArgument;

    struct Services {
        AppBootstrapper& bootstrapper;
        SettingsStore& settings;
        NotificationCenter& notifications;
        UserNotifications& userNotifications;
        UnifiedLog& unifiedLog;
        Scheduler& scheduler;
    };

    AppDelegate(Services services, MasterSwitch& masterSwitch, AppDelegateHost& host,
                std::unique_ptr<Updater> updater, StatusItem::TrayAvailable trayAvailable = {},
                QObject* parent = nullptr);
    ~AppDelegate() override;

    // Started by the session's autostart entry, which passes the login-item argument.
    static bool isLoginItemLaunch(const QStringList& arguments);

    void applicationDidFinishLaunching(bool launchedAsLoginItem);
    // Another launch of the program, or the reopen request: brings back a hidden icon, opens settings.
    bool applicationShouldHandleReopen();
    // Last step when the event loop ends; does the quit sequence's stop once if quit did not run.
    void applicationWillTerminate();
    // The end when the display went: no event loop runs again, so the device restores of a quit (the
    // onboard modes, the diverted controls: none needs the display) are waited for on this thread, at
    // most deviceRestoreTimeout in all, before the stop.
    void applicationEndsWithoutDisplay();

    void showSettingsWindow();
    void closeSettingsWindow();
    void updateStatusItemVisibility();
    void toggleAppEnabled() override;
    // Quit: resets the gaming-mouse adapter, waits at most deviceRestoreTimeout for the device
    // restores, stops the runtime, then leaves the event loop.
    void quitApplication();
    void updateCheckSettings();

    StatusItem& statusItem() { return statusItem_; }
    Updater* updater() const { return updater_.get(); }
    bool isQuitting() const { return quitting_; }

    void updaterDidFindValidUpdate(const QString& displayVersion) override;
    void updaterDidAbortWithError(const QString& localizedDescription) override;

private:
    void openSettings() override { showSettingsWindow(); }
    void quit() override { quitApplication(); }
    bool isMasterSwitchOn() const override;
    void startCoreServices();
    void addNotificationObservers();
    void setUpUpdater();
    QCoro::Task<void> requestNotificationAuthorization();
    void finishQuit(bool timedOut);
    void stopServices();
    void onMain(std::function<void()> work);
    void writeUnifiedLog(bool isError, const QString& message);

    Services services_;
    MasterSwitch& masterSwitch_;
    AppDelegateHost& host_;
    std::unique_ptr<Updater> updater_;
    StatusItem statusItem_;
    std::vector<ScopedObserver> observers_;
    TimerId restoreTimer_ = 0;
    std::shared_future<void> restored_; // the quit's device restore, once asked
    std::chrono::steady_clock::time_point restoreAsked_;
    bool quitting_ = false;
    bool quitFinished_ = false;
};

} // namespace velmora

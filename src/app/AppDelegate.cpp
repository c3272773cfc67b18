/*
 * Drives the program from launch to quit: it starts the services, keeps the status item and
 * windows in step with notifications and settings, and passes update checks to the updater. A
 * normal quit asks the host to restore the devices' onboard modes and lets the answer race a
 * timeout; whichever comes first stops the services and ends the event loop. Two other exits cover
 * termination from outside and the loss of the display. They share quitting_ and quitFinished_, so
 * the final shutdown runs once whichever exits are taken.
 */
#include "app/AppDelegate.h"

#include "app/AppBootstrapper.h"
#include "core/AppLog.h"
#include "core/Notifications.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/HookCall.h"
#include "core_kit/MainThread.h"
#include "platform/UnifiedLog.h"
#include "platform/UserNotifications.h"

#include <QPointer>

namespace velmora {

namespace {
constexpr const char* delegateSubsystem = "com.harbex.Velmora";
} // namespace

AppDelegate::AppDelegate(Services services, MasterSwitch& masterSwitch, AppDelegateHost& host,
                         std::unique_ptr<Updater> updater, StatusItem::TrayAvailable trayAvailable,
                         QObject* parent)
    : QObject(parent), services_(services), masterSwitch_(masterSwitch), host_(host),
      updater_(std::move(updater)), statusItem_(services.settings, *this, std::move(trayAvailable)) {}

AppDelegate::~AppDelegate() {
    services_.scheduler.cancel(restoreTimer_);
}

bool AppDelegate::isLoginItemLaunch(const QStringList& arguments) {
    return arguments.contains(QLatin1String(loginItemArgument));
}

// MARK: launch

void AppDelegate::applicationDidFinishLaunching(bool launchedAsLoginItem) {
    startCoreServices();
    updateStatusItemVisibility();
    addNotificationObservers();
    requestNotificationAuthorization();
    setUpUpdater();
    // A login launch skips only the settings window; everything above has already run.
    if (launchedAsLoginItem) return;
    QPointer<AppDelegate> self(this);
    services_.scheduler.schedule(settingsWindowDelay, [self] {
        if (self) self->showSettingsWindow();
    });
}

void AppDelegate::startCoreServices() {
    services_.bootstrapper.start();
}

void AppDelegate::addNotificationObservers() {
    auto observe = [this](const char* name, void (AppDelegate::*handler)()) {
        QPointer<AppDelegate> self(this);
        observers_.emplace_back(services_.notifications, QString::fromLatin1(name),
                                [self, handler](const Notification&) {
                                    if (self)
                                        self->onMain([self, handler] {
                                            // Checked a second time because posted work may run
                                            // after the delegate has gone.
                                            if (self) (self.data()->*handler)();
                                        });
                                });
    };
    observe(Notifications::showStatusBarWindow, &AppDelegate::showSettingsWindow);
    observe(Notifications::closeStatusBarWindow, &AppDelegate::closeSettingsWindow);
    observe(Notifications::menuBarVisibilityChanged, &AppDelegate::updateStatusItemVisibility);
    observe(Notifications::checkUpdateChanged, &AppDelegate::updateCheckSettings);
    // The tray shows a paused program at a glance.
    connect(&masterSwitch_, &MasterSwitch::isOnChanged, this, [this] { statusItem_.showSwitchState(); });
}

QCoro::Task<void> AppDelegate::requestNotificationAuthorization() {
    QPointer<AppDelegate> self(this);
    UserNotifications& notifications = services_.userNotifications;
    // The launch does not await this task, so it goes on while the desktop answers. The delegate
    // may be destroyed in the meantime, hence the check of self below.
    const UserNotificationResult result = co_await notifications.requestAuthorization();
    if (!result.ok && self)
        self->writeUnifiedLog(true, QStringLiteral("Desktop notifications unavailable: ") + result.error);
}

void AppDelegate::setUpUpdater() {
    QPointer<AppDelegate> self(this);
    services_.scheduler.schedule(0, [self] {
        if (self) self->updateCheckSettings();
    });
}

void AppDelegate::updateCheckSettings() {
    if (updater_) updater_->setAutomaticallyChecksForUpdates(services_.settings.checkUpdate());
}

// MARK: windows and status item

void AppDelegate::showSettingsWindow() {
    // Keeps a late notification or the delayed launch timer from opening a window during a quit.
    if (quitting_) return;
    // Onboarding takes the place of the settings window while it is still due.
    if (host_.presentOnboardingIfNeeded()) return;
    host_.showSettingsWindow();
}

void AppDelegate::closeSettingsWindow() {
    host_.closeSettingsWindow();
    // showSettingsWindow() may have opened either window, so both are closed.
    host_.closeOnboardingIfPresented();
}

bool AppDelegate::applicationShouldHandleReopen() {
    if (services_.settings.hideMenuBarIcon()) {
        // Changes the setting itself, so the icon comes back for good and not just for this
        // reopening.
        services_.settings.setHideMenuBarIcon(false);
        updateStatusItemVisibility();
    }
    showSettingsWindow();
    return true;
}

void AppDelegate::updateStatusItemVisibility() {
    statusItem_.updateVisibility();
}

bool AppDelegate::isMasterSwitchOn() const {
    return masterSwitch_.isOn();
}

void AppDelegate::toggleAppEnabled() {
    // The status item is not touched here; it follows through isOnChanged.
    masterSwitch_.setOn(!masterSwitch_.isOn());
}

// MARK: updater answers

void AppDelegate::updaterDidFindValidUpdate(const QString& displayVersion) {
    writeUnifiedLog(false, QString::fromUtf8("找到有效更新: ") + displayVersion);
    QPointer<AppDelegate> self(this);
    // Put off to a later turn, so the updater's callback has returned before the updater is called
    // again.
    services_.scheduler.schedule(0, [self] {
        if (self && self->updater_) self->updater_->checkForUpdates();
    });
}

void AppDelegate::updaterDidAbortWithError(const QString& localizedDescription) {
    writeUnifiedLog(true, QString::fromUtf8("更新失败: ") + localizedDescription);
}

// MARK: quit

void AppDelegate::quitApplication() {
    if (quitting_) return;
    quitting_ = true;
    host_.resetGamingMouseAdapter();
    QPointer<AppDelegate> self(this);
    // Armed before the restore is requested, because the answer may come at once on this thread;
    // finishQuit() then finds the timer and cancels it.
    restoreTimer_ = services_.scheduler.schedule(deviceRestoreTimeout, [self] {
        if (self) self->finishQuit(true);
    });
    // std::function needs a callback that can be copied and a promise can only be moved, so it is
    // held by a shared pointer.
    auto restored = std::make_shared<std::promise<void>>();
    restored_ = restored->get_future().share();
    restoreAsked_ = std::chrono::steady_clock::now();
    // The restore reports from its own queue; the main loop keeps running while it works.
    host_.restoreOnboardModes([self, restored] {
        // Fulfilled before the hop to the main thread: applicationEndsWithoutDisplay() may be
        // blocking that thread, and a posted call could not run until its wait ended. The host
        // must report once, as a second set_value() throws.
        restored->set_value();
        auto finish = [self] {
            if (self) self->finishQuit(false);
        };
        if (isMainThread())
            finish();
        else
            postToMain(finish);
    });
}

namespace {
void logRestoreTimedOut() {
    logWarning(QStringLiteral("Quit: restoring the onboard modes took longer than %1 s; quitting anyway")
                   .arg(AppDelegate::deviceRestoreTimeout));
}
} // namespace

void AppDelegate::finishQuit(bool timedOut) {
    // Both the timeout and the restore's answer lead here; the later one returns.
    if (quitFinished_) return;
    quitFinished_ = true;
    services_.scheduler.cancel(restoreTimer_);
    restoreTimer_ = 0;
    if (timedOut) logRestoreTimedOut();
    stopServices();
    host_.quitEventLoop();
}

void AppDelegate::applicationWillTerminate() {
    // After finishQuit() nothing is left to do. If a quit is still waiting for its restore, this
    // path takes over, and the late answer then finds quitFinished_ set.
    if (quitFinished_) return;
    quitting_ = true;
    quitFinished_ = true;
    services_.scheduler.cancel(restoreTimer_);
    host_.resetGamingMouseAdapter();
    stopServices();
}

void AppDelegate::applicationEndsWithoutDisplay() {
    if (quitFinished_) return;
    if (!quitting_) {
        quitting_ = true;
        host_.resetGamingMouseAdapter();
        auto restored = std::make_shared<std::promise<void>>();
        restored_ = restored->get_future().share();
        restoreAsked_ = std::chrono::steady_clock::now();
        host_.restoreOnboardModes([restored] { restored->set_value(); });
    }
    // A quit already under way asked for the restore: its time counts.
    const auto bound = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(deviceRestoreTimeout));
    // The deadline counts from the request: if a quit asked 0.5 s ago, only the timeout less 0.5 s
    // is left. Blocking is fine for the answer, which arrives through the future and needs no
    // event loop. valid() covers a quit that has set quitting_ but not yet made its future.
    if (restored_.valid() && restored_.wait_until(restoreAsked_ + bound) != std::future_status::ready)
        logRestoreTimedOut();
    quitFinished_ = true;
    services_.scheduler.cancel(restoreTimer_);
    restoreTimer_ = 0;
    stopServices();
}

void AppDelegate::stopServices() {
    AppBootstrapper& bootstrapper = services_.bootstrapper;
    if (!bootstrapper.hasStarted()) return;
    // bootstrapper.stop() leaves this flag alone, so it is cleared here, which makes a second call
    // return at once. The observers go before the runtime stops, so no new notice can queue a step
    // for it.
    bootstrapper.clearStarted();
    bootstrapper.stop();
    callHook(bootstrapper.steps().stopRuntime);
}

// MARK: helpers

void AppDelegate::onMain(std::function<void()> work) {
    if (isMainThread())
        work();
    else
        postToMain(std::move(work));
}

void AppDelegate::writeUnifiedLog(bool isError, const QString& message) {
    services_.unifiedLog.write(isError ? UnifiedLogType::Error : UnifiedLogType::Info,
                               QString::fromLatin1(delegateSubsystem), QString(), message);
}

} // namespace velmora

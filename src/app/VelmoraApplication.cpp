#include "app/VelmoraApplication.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "app/AppBootstrapper.h"
#include "app/AppCoordinator.h"
#include "app/AppDelegate.h"
#include "app/AppRuntimeHooks.h"
#include "app/DisplaySleepState.h"
#include "app/MasterSwitch.h"
#include "app/PermissionManager.h"
#include "app/SingleInstance.h"
#include "app/Updater.h"
#include "app/ViewModel.h"
#include "core/APIService.h"
#include "core/AppLog.h"
#include "core/NotificationCenter.h"
#include "core/PersistenceController.h"
#include "core/Scheduler.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

namespace velmora {

namespace {

AppRuntimeHooks::MasterSwitch masterSwitchHooks() {
    AppRuntimeHooks::MasterSwitch hooks;
    hooks.isOn = [] { return MasterSwitch::shared().isOn(); };
    hooks.refresh = [] { MasterSwitch::shared(); };
    hooks.startFollowingSetting = [] { MasterSwitch::shared(); };
    hooks.observe = [](QObject* context, std::function<void(bool)> handler) {
        return QObject::connect(&MasterSwitch::shared(), &MasterSwitch::isOnChanged, context,
                                std::move(handler));
    };
    return hooks;
}

AppRuntimeHooks::MouseMonitor mouseMonitorHooks() {
    auto& monitor = MouseEventMonitor::shared();
    AppRuntimeHooks::MouseMonitor hooks;
    hooks.start = [&monitor] { monitor.start(); };
    hooks.stop = [&monitor] { monitor.stop(); };
    hooks.ensureStarted = [&monitor] { monitor.ensureStarted(); };
    hooks.resetSessions = [&monitor] { monitor.resetSessions(); };
    hooks.replayRetainedComposedPresses = [&monitor] { monitor.replayRetainedComposedPresses(); };
    return hooks;
}

void connectMonitorToShell() {
    auto& monitor = MouseEventMonitor::shared();
    monitor.hooks().isMasterSwitchOn = [] { return MasterSwitch::shared().isOn(); };
    monitor.hooks().frontmostBundleID = [] { return AppCoordinator::frontmostBundleID(); };
    monitor.setAppOverrideLookup(&AppGestureOverrideStore::shared());
}

AccountBootstrap accountBootstrap() {
    AccountBootstrap account;
    account.ensureAccount = []() -> QCoro::Task<QString> {
        co_return co_await APIService::shared().ensureAccount();
    };
    account.registerDevice = []() -> QCoro::Task<void> { co_await APIService::shared().registerDevice(); };
    return account;
}

} // namespace

VelmoraApplication::VelmoraApplication(QApplication& app) : QObject(&app), app_(app) {}

VelmoraApplication::~VelmoraApplication() = default;

int VelmoraApplication::run() {
    singleInstance_ = std::make_unique<SingleInstance>();
    if (singleInstance_->claimOrHandOver() != SingleInstance::Role::Primary) {
        logInfo(QStringLiteral("Velmora is already running: asked it to open its settings"));
        return 0;
    }
    PersistenceController::shared(); // opens the store and logs its outcome
    assemble();
    delegate_->applicationDidFinishLaunching(AppDelegate::isLoginItemLaunch(QCoreApplication::arguments()));
    return QApplication::exec();
}

void VelmoraApplication::assemble() {
    auto& platform = Platform::current();
    AppRuntimeHooks hooks = AppRuntimeHooks::withAvailableServices();
    hooks.masterSwitch = masterSwitchHooks();
    hooks.mouseMonitor = mouseMonitorHooks();
    AppCoordinator::installSharedHooks(hooks);
    connectMonitorToShell();

    AppBootstrapper::DefaultServices services;
    services.startPermissions = [] { PermissionManager::shared().start(); };
    services.loadActions = [] { ActionDispatcher::shared().reloadAllMappings(); };
    AppBootstrapper::StartHooks startHooks;
    startHooks.createDisplaySleepTracker = [] { DisplaySleepState::shared(); };
    bootstrapper_ = std::make_unique<AppBootstrapper>(
        AppBootstrapper::makeDefaultSteps(AppCoordinator::shared(), hooks, SettingsStore::shared(), services),
        startHooks, *platform.systemSleep, NotificationCenter::shared(), Scheduler::main());

    ViewModel::Hooks viewModelHooks;
    viewModelHooks.account = accountBootstrap();
    viewModelHooks.startBootstrapper = [this] { bootstrapper_->start(); };
    ViewModel::installSharedHooks(viewModelHooks);

    AppDelegateHooks delegateHooks;
    // The settings window comes with the settings views; until then opening it is only logged.
    delegateHooks.showSettingsWindow = [] { logInfo(QStringLiteral("Settings window requested")); };
    delegateHooks.restoreOnboardModes = [](std::function<void()> done) { done(); };
    delegateHooks.quitEventLoop = [] { QCoreApplication::quit(); };
    delegate_ = std::make_unique<AppDelegate>(
        AppDelegate::Services{*bootstrapper_, SettingsStore::shared(), UserDefaults::standard(),
                              NotificationCenter::shared(), *platform.userNotifications, *platform.unifiedLog,
                              Scheduler::main()},
        hooks.masterSwitch, delegateHooks, std::make_unique<NullUpdater>());

    connect(singleInstance_.get(), &SingleInstance::settingsRequested, this,
            [this] { delegate_->applicationShouldHandleReopen(); });
    connect(&app_, &QCoreApplication::aboutToQuit, this, [this] { delegate_->applicationWillTerminate(); });
    quitOnTerminationSignals([this] { delegate_->quitApplication(); });
}

} // namespace velmora

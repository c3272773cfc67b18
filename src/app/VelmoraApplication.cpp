#include "app/VelmoraApplication.h"

#include "actions/ActionDispatcher.h"
#include "actions/ActionError.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/ControlWheelZoomTransport.h"
#include "actions/InputSourceCatalog.h"
#include "actions/PastePresetTextAction.h"
#include "actions/SystemSettingPerformer.h"
#include "actions/WheelModeSwitch.h"
#include "app/AppBootstrapper.h"
#include "app/AppCoordinator.h"
#include "app/AppDelegate.h"
#include "app/AssistantModuleLoader.h"
#include "app/DisplaySleepState.h"
#include "app/FirstRunAndFeedback.h"
#include "app/GamingBluetoothWiring.h"
#include "app/InputSourcesPageServicesAdapter.h"
#include "app/KeyboardPageServicesAdapter.h"
#include "app/MousePageServicesAdapter.h"
#include "app/PermissionManager.h"
#include "app/PointerSpeedApplier.h"
#include "app/ProgramDelegateHost.h"
#include "app/ProgramIcon.h"
#include "app/ProgramRuntime.h"
#include "app/SettingsServicesAdapter.h"
#include "app/SingleInstance.h"
#include "app/SmoothScrollWiring.h"
#include "app/ThumbButtonWiring.h"
#include "app/Updater.h"
#include "app/ViewModel.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "devices/AppliedDPIStore.h"
#include "devices/CapabilityRegistry.h"
#include "devices/LogitechDeviceRuntime.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/LogitechHIDPPService.h"
#include "input_sources/BrowserContextService.h"
#include "input_sources/InputMappingRepository.h"
#include "input_sources/InputSourceService.h"
#include "keyboard/KeyboardSpecialKeyRuntime.h"
#include "mouse_input/HIDRawMonitor.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/VirtualButtonInputRuntime.h"
#include "platform/HIDPointerServices.h"
#include "platform/LazyInputSourceSelector.h"
#include "platform/MemoryPressure.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"
#include "platform/Workspace.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/X11Connection.h"
#include "scrolling/SmoothScrollService.h"
#include "ui/input_sources/InputSourcesPage.h"
#include "ui/keyboard/KeyboardView.h"
#include "ui/kit/ScrollAreaAccessibility.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/WidgetAlertPresenter.h"
#include "ui/mouse/MouseView.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsPage.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPixmapCache>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

// The coordinator's frontmost application, as the monitor asks for it.
class CoordinatorFrontmost final : public FrontmostApplication {
public:
    std::optional<QString> bundleID() const override { return AppCoordinator::frontmostBundleID(); }
};

// The device runtime re-decides the diverted HID++ buttons when the monitor's tables change.
class RuntimeDiversion final : public ButtonDiversion {
public:
    explicit RuntimeDiversion(LogitechDeviceRuntime& runtime) : runtime_(runtime) {}
    void refreshDivertReaders() override { runtime_.refreshDivertReaders(); }

private:
    LogitechDeviceRuntime& runtime_;
};

// The taps start with the permission as the permission manager last read it: on X11 each read opens a
// display connection, too dear for every registered mapping.
class ManagerAccessibility final : public AccessibilityState {
public:
    bool isGranted() const override { return PermissionManager::shared().accessibilityEnabled(); }
};

void connectMonitorToShell() {
    auto& monitor = MouseEventMonitor::shared();
    static const ManagerAccessibility accessibility;
    monitor.setAccessibilityState(&accessibility);
    static const CoordinatorFrontmost frontmost;
    monitor.setFrontmostApplication(&frontmost);
    monitor.setAppOverrideLookup(&AppGestureOverrideStore::shared());
    // No desktop here takes a synthesized pinch: applications zoom on Control and the wheel.
    monitor.setZoomTransport(&ControlWheelZoomTransport::shared());
    routeVirtualButtonsToTheMonitor(true);
}

// Each mouse's reported resolution reaches the input road whenever the connected mice change (a
// mouse comes, its DPI is read or set), so gesture distances follow the mouse's real resolution.
void followMouseResolutions() {
    QObject::connect(&MouseDeviceManager::shared(), &MouseDeviceManager::connectedDevicesChanged,
                     &MouseDeviceManager::shared(), [] {
                         HIDPointerServices* services = Platform::current().hidPointerServices.get();
                         if (!services) return;
                         PointerSpeedApplier applier(
                             *services, [] { return MouseDeviceManager::shared().connectedDevices(); }, {});
                         applier.applyResolutions();
                     });
}

// The desktop's activation notices reach the coordinator: per-application rules, input sources.
// `alsoTell` hears every switch too (the writing assistant's selection monitor).
void followFrontmostApplication(std::function<void()> alsoTell) {
    Workspace* workspace = Platform::current().workspace.get();
    if (!workspace) return;
    workspace->observeFrontmostChanges([workspace, alsoTell](const std::optional<QString>& bundleID) {
        std::optional<RunningApplication> application;
        if (bundleID) application = RunningApplication{bundleID, workspace->frontmostProcessID()};
        AppCoordinator::shared().applicationDidActivate(application);
        if (alsoTell) alsoTell();
    });
}

// Where the raw monitor's findings go in the program.
class ProgramRawOutputs final : public HIDRawMonitorOutputs {
public:
    std::vector<MouseDevice> connectedDevices() const override {
        return MouseDeviceManager::shared().connectedDevices();
    }
    void rawPressHint(std::int16_t button, const QString& deviceID, bool isDown,
                      std::optional<double> eventTime) override {
        MouseEventMonitor::shared().inputNormalizer().recordRawHint(button, deviceID, isDown, eventTime);
    }
    void identificationButton(std::int16_t button, const QString& deviceID, bool isDown) override {
        if (const auto& sink = MouseEventMonitor::shared().identificationButtonSink)
            sink(button, deviceID, isDown);
    }
    // Smooth scrolling attributes wheel events (which name no mouse) by these; it starts after the raw
    // monitor, and may be missing on this desktop.
    void scrollHint(const QString& deviceID, std::optional<bool> panIsNegative) override {
        SmoothScrollService* service = SmoothScrollService::shared();
        if (!service) return;
        std::optional<HorizontalScrollDirection> direction;
        if (panIsNegative)
            direction = *panIsNegative ? HorizontalScrollDirection::left : HorizontalScrollDirection::right;
        service->recordScrollHint(deviceID, direction);
    }
    void publishVirtualButton(const RawInputEvent& event) override {
        VirtualButtonInputRuntime::shared().bus().publish(event);
    }
    void startVirtualButtons() override { VirtualButtonInputRuntime::shared().start(); }
};

std::unique_ptr<HIDRawMonitor> makeRawHIDMonitor() {
    static ProgramRawOutputs outputs;
    HIDRawMonitor::Environment env;
    env.hidManager = Platform::current().hidManager.get();
    return std::make_unique<HIDRawMonitor>(std::move(env), outputs);
}

// What the device manager calls in the rest of the program when mice come and go.
class ProgramDeviceHost final : public MouseDeviceManagerHost {
public:
    explicit ProgramDeviceHost(HIDRawMonitor& rawMonitor) : rawMonitor_(rawMonitor) {}
    // A mouse found while the runtime starts is loaded by the start's full rebuild, which comes next
    // and covers every connected mouse: loading it here too would register each of its rows twice.
    void loadMappings(const MouseDevice& device) override {
        ActionDispatcher& dispatcher = ActionDispatcher::shared();
        if (dispatcher.hasLoadedAllMappings()) dispatcher.loadMappings(device);
    }
    void unregisterDeviceMappings(const QString& id) override {
        ActionDispatcher::shared().unregisterDeviceMappings(id);
    }
    void cancelComposedSessions(const QString& id) override {
        MouseEventMonitor::shared().cancelComposedSessions(id);
    }
    void resetSessions() override { MouseEventMonitor::shared().resetSessions(); }
    void forceReleaseModifierHolds(const QString& reason) override {
        ModifierHoldController::shared().forceReleaseAll(reason);
    }
    void releaseVirtualButtons(const QString& id) override {
        VirtualButtonInputRuntime::shared().releaseAll(id);
    }
    void releaseAllVirtualButtons() override { VirtualButtonInputRuntime::shared().releaseAll(); }
    void acquireRawHIDMonitor() override { rawMonitor_.acquire(); }
    void releaseRawHIDMonitor() override { rawMonitor_.release(); }
    void clearRoutingCache() override { rawMonitor_.removeAllRoutingSnapshots(); }

private:
    HIDRawMonitor& rawMonitor_;
};

void connectDevicesToRuntime(HIDRawMonitor& rawMonitor) {
    static std::optional<ProgramDeviceHost> host; // unwired before the raw monitor goes
    host.emplace(rawMonitor);
    MouseDeviceManager::shared().setHost(&*host);
}

// The wheel-mode action reaches the device through the HID++ runtime.
class RuntimeWheelModeSwitch final : public WheelModeSwitch {
public:
    explicit RuntimeWheelModeSwitch(LogitechDeviceRuntime& runtime) : runtime_(runtime) {}
    bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) override {
        return runtime_.toggleScrollWheelMode(deviceID, std::move(done));
    }

private:
    LogitechDeviceRuntime& runtime_;
};

// What the HID++ runtime asks of the program: the stored DPI, the input chain, the passthrough
// buttons and the receiver's raw input.
class ProgramLogitechHost final : public LogitechDeviceRuntimeHost {
public:
    explicit ProgramLogitechHost(HIDRawMonitor& rawMonitor) : rawMonitor_(rawMonitor) {}
    std::optional<int> storedUserDPI(const QString& logicalID) const override {
        const auto record = MouseDeviceRepository::shared().fetchDevice(logicalID);
        if (!record || !record->userDPI) return std::nullopt;
        return static_cast<int>(*record->userDPI);
    }
    void persistUserDPI(const QString& logicalID, int dpi) override {
        MouseDeviceRepository::shared().setUserDPI(dpi, logicalID);
    }
    std::optional<QString> cachedDPICapability(const QString& logicalID) const override {
        return MouseDeviceRepository::shared().dpiCapabilityJSON(logicalID);
    }
    void cacheDPICapability(const QString& logicalID, const QString& json) override {
        MouseDeviceRepository::shared().saveDPICapabilityJSON(json, logicalID);
    }
    void publishVirtualButton(const QString& logicalID, std::int16_t button, bool isDown) override {
        VirtualButtonInputRuntime::shared().start();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        VirtualButtonInputRuntime::shared().bus().publish(
            isDown ? RawInputEvent::buttonDown(logicalID, button, InputSourceKind::hidppStream, now)
                   : RawInputEvent::buttonUp(logicalID, button, InputSourceKind::hidppStream, now));
    }
    void thumbButtonChanged(const MouseDevice& device, bool isDown) override {
        publishDivertedThumbButton(device, isDown);
    }
    bool hasHandler(std::int16_t button, const QString& logicalID) const override {
        return MouseEventMonitor::shared().hasHandler(button, logicalID);
    }
    void releaseVirtualButtons(const QString& logicalID) override {
        VirtualButtonInputRuntime::shared().releaseAll(logicalID);
    }
    void watchActivity(std::uint64_t registryID, std::function<void()> handler) override {
        rawMonitor_.watchActivity(registryID, std::move(handler));
        rawMonitor_.installDormantActivityElements(registryID);
    }
    void endActivityWatch(std::uint64_t registryID) override { rawMonitor_.endActivityWatch(registryID); }
    std::optional<QString> frontmostBundleID() const override { return AppCoordinator::frontmostBundleID(); }
    std::set<std::int16_t> passthroughButtons(const QString& logicalID,
                                              const QString& bundleID) const override {
        return AppGestureOverrideStore::shared().passthroughButtons(logicalID, bundleID);
    }

private:
    HIDRawMonitor& rawMonitor_;
};

// The HID++ side of Logitech mice: it does the device manager's HID++ work, diverted buttons
// become virtual buttons, and the wheel-mode action reaches the device.
std::unique_ptr<LogitechDeviceRuntime> connectLogitechRuntime(HIDRawMonitor& rawMonitor) {
    static ReceiverIdentityStore receiverIdentities(UserDefaults::standard());
    LogitechDeviceRuntime::Environment env;
    env.service = &LogitechHIDPPService::shared();
    env.manager = &MouseDeviceManager::shared();
    env.database = &MouseDeviceDatabase::shared();
    env.identities = &receiverIdentities;
    env.capabilities = &CapabilityRegistry::shared();
    static AppliedDPIStore appliedDPIs(UserDefaults::standard());
    env.appliedDPIs = &appliedDPIs;
    env.clock = &Clock::system();
    env.scheduler = &Scheduler::main();
    static std::optional<ProgramLogitechHost> host; // outlives the runtime
    host.emplace(rawMonitor);
    auto runtime = std::make_unique<LogitechDeviceRuntime>(std::move(env), *host);
    LogitechDeviceRuntime* handle = runtime.get();
    MouseDeviceManager::shared().setHIDPPDeviceWork(handle);
    static std::optional<RuntimeWheelModeSwitch> wheelSwitch; // unwired before the runtime goes
    wheelSwitch.emplace(*handle);
    WheelModeSwitch::installShared(&*wheelSwitch);
    static std::optional<RuntimeDiversion> diversion; // unwired before the runtime goes
    diversion.emplace(*handle);
    MouseEventMonitor::shared().setButtonDiversion(&*diversion);
    return runtime;
}

// The input-source action lists and selects through the service.
class ServiceInputSourceCatalog final : public InputSourceCatalog {
public:
    std::vector<InstalledInputSource> installedSources() const override {
        std::vector<InstalledInputSource> sources;
        for (const auto& source : InputSourceService::shared().installedSources())
            sources.push_back({source.id, source.name});
        return sources;
    }
    bool switchToSource(const QString& id) override {
        return InputSourceService::shared().switchToSource(id);
    }
};

// The rules are merged before anything reads them; the actions select through the service.
// Nothing to cycle through (no input-source backend) fails the action rather than report success.
class ServiceInputSourceCycler final : public InputSourceCycler {
public:
    void selectNextInputSource() override {
        if (!InputSourceService::shared().selectNextSource()) throw ActionError::inputSourceNotFound();
    }
};

void startInputSources() {
    InputMappingRepository::shared().mergeDuplicateAppMappings();
    InputMappingRepository::shared().mergeDuplicateWebMappings();
    InputMappingRepository::shared().startObservingRemoteChanges();
    QObject::connect(&BrowserContextService::shared(), &BrowserContextService::stateChanged,
                     [](const BrowserContextState& state) {
                         using Phase = BrowserContextUpdate::Phase;
                         const Phase phase = state.phase == BrowserContextState::Phase::Ready ? Phase::Ready
                                             : state.phase == BrowserContextState::Phase::Attaching
                                                 ? Phase::Attaching
                                                 : Phase::Detached;
                         AppCoordinator::shared().browserContextChanged(
                             {phase, state.bundleID, state.pid,
                              state.context ? QVariant::fromValue(*state.context) : QVariant()});
                     });
    static ServiceInputSourceCatalog catalog;
    InputSourceCatalog::installShared(&catalog);
    static ServiceInputSourceCycler cycler;
    SystemSettingPerformer::shared().setInputSourceCycler(&cycler);
}

AccountBootstrap accountBootstrap() {
    AccountBootstrap account;
    // The account service is in the assistant's module, loaded after ready.
    account.ensureAccount = []() -> QCoro::Task<QString> {
        AssistantModule* module = co_await AssistantModuleLoader::shared().loaded();
        if (!module) throw std::runtime_error("the writing assistant's module is not loaded");
        co_return co_await module->ensureAccount();
    };
    account.registerDevice = []() -> QCoro::Task<void> {
        if (AssistantModule* module = co_await AssistantModuleLoader::shared().loaded())
            co_await module->registerDevice();
    };
    return account;
}

// The start's services; the feedback overlay and the onboarding are made in assemble().
class ProgramBootstrapServices final : public AppBootstrapper::Services {
public:
    void createDisplaySleepTracker() override { DisplaySleepState::shared(); }
    void startPermissions() override { PermissionManager::shared().start(); }
    void loadActions() override { ActionDispatcher::shared().reloadAllMappings(); }
};

} // namespace

VelmoraApplication::VelmoraApplication(QApplication& app, std::function<void()> completePlatform)
    : QObject(&app), app_(app), completePlatform_(std::move(completePlatform)) {}

VelmoraApplication::~VelmoraApplication() {
    if (!rawMonitor_) return;
    // The device manager outlives this object: it must not reach the raw monitor or the HID++ runtime
    // after they go.
    MouseDeviceManager::shared().stop();
    // The special-key reader subscribed to the raw monitor, which goes with this object.
    KeyboardSpecialKeyRuntime::shared().stop();
    MouseDeviceManager::shared().setHost(nullptr);
    MouseDeviceManager::shared().setHIDPPDeviceWork(nullptr);
    MouseEventMonitor::shared().setButtonDiversion(nullptr);
    routeVirtualButtonsToTheMonitor(false);
    WheelModeSwitch::installShared(nullptr);
    HIDRawEventSource::installShared(nullptr);
    HIDRawMonitor::installShared(nullptr);
}

QString launchActivationToken() {
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

namespace {
// A relaunched process starts while the one it replaces quits: it waits for that one to end, which
// gives up the instance and the mice, before it claims them.
void waitForRelaunchingProcess(const QStringList& arguments) {
    const QString prefix = QString::fromLatin1(SettingsServicesAdapter::relaunchedFromArgument);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix)) continue;
        bool ok = false;
        const pid_t previous = static_cast<pid_t>(argument.mid(prefix.size()).toLongLong(&ok));
        if (!ok || previous <= 0) return;
        QDeadlineTimer bound(std::chrono::seconds(15));
        while (::kill(previous, 0) == 0 && !bound.hasExpired())
            QThread::msleep(50); // nothing to await: the other process only ends
        if (::kill(previous, 0) == 0)
            logWarning(
                QStringLiteral("Relaunch: the previous process (pid %1) is still running").arg(previous));
        return;
    }
}
} // namespace

int VelmoraApplication::run() {
    waitForRelaunchingProcess(QCoreApplication::arguments());
    singleInstance_ = std::make_unique<SingleInstance>();
    // The desktop's token for this launch goes to the instance that runs; this one shows no window.
    // Launchers give it as XDG_ACTIVATION_TOKEN or, as GNOME's dash does, as DESKTOP_STARTUP_ID.
    const QString token = launchActivationToken();
    singleInstance_->setActivationToken(token);
    switch (singleInstance_->claimOrHandOver()) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::HandedOver:
        logInfo(QStringLiteral("Velmora is already running: asked it to open its settings"));
        return 0;
    case SingleInstance::Role::PrimaryUnreachable:
        logError(QStringLiteral("Velmora is already running but did not take the request to open its "
                                "settings; this launch does nothing"));
        return 1;
    }
    // Qt's Wayland window reads only XDG_ACTIVATION_TOKEN when this instance's first window shows.
    if (!token.isEmpty() && qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN") &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    PersistenceController::shared(); // opens the store and logs its outcome
    // Values the start works out again (the suggested input source, a new mouse's id) reach the file
    // after ready: nothing before needs them on disk.
    UserDefaults::standard().holdDerivedWrites();
    if (completePlatform_) completePlatform_();
    assemble();
    delegate_->applicationDidFinishLaunching(AppDelegate::isLoginItemLaunch(QCoreApplication::arguments()));
    // Ready once the work the launch queued for the event loop has run too.
    Scheduler::main().schedule(0, [this] {
        logInfo(QStringLiteral("Velmora ready"));
        // Made after ready, as nothing before needs them: the status item's watch of the desktop's trays
        // (its icon comes with the bus's answer in any case), the icon, whose pictures are decoded as it
        // is made (a window shown before gets it a moment later), the feedback overlay's window and font
        // (an action before shows it unprepared), the writing assistant (its module, and its
        // selection monitor, which takes what is selected when it starts as the baseline), and the
        // settings the start worked out (see holdDerivedWrites above).
        Scheduler::main().schedule(0, [this] {
            UserDefaults::standard().releaseDerivedWrites();
            SessionBusKeeper::shared().watch();
            delegate_->statusItem().followTheDesktop();
            QApplication::setWindowIcon(programIcon());
            firstRun_->prepareFeedback();
            if (AssistantModule* module = AssistantModuleLoader::shared().load())
                assistant_ = module->startAssistant();
            // Which input-source service runs, and the display's refresh rate, are asked once, here.
            resolveInputSourceSelector(*Platform::current().inputSourceSelector);
            followDisplayRefreshRate();
            // The windows made so far put their icon and drawings in the pixmap cache, whose flush timer
            // would wake the idle program 30 s later; none of it is needed again.
            QPixmapCache::clear();
            // Loading the store's rows filled its page cache, and the start left freed heap behind: both
            // go back before idling, once, after all of the start's work. With no window shown (a launch
            // at login), what only windows use goes back too, as at a window's release: the start read
            // fonts and pictures (the icon, the feedback's font) that the idle program never reads again.
            PersistenceController::shared().viewContext().releaseCache();
            if (MemoryPressure* memory = Platform::current().memoryPressure.get()) {
                const QWidgetList windows = QApplication::topLevelWidgets();
                if (std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }))
                    memory->returnWindowMemory();
                else
                    memory->returnFreedMemory();
            }
        });
    });
    return QApplication::exec();
}

void VelmoraApplication::assemble() {
    auto& platform = Platform::current();
    static ProgramDispatcherHost dispatcherHost;
    ActionDispatcher::installSharedHost(dispatcherHost);
    rawMonitor_ = makeRawHIDMonitor();
    HIDRawMonitor::installShared(rawMonitor_.get());
    HIDRawEventSource::installShared(rawMonitor_.get());
    startInputSources();
    connectDevicesToRuntime(*rawMonitor_);
    logitechRuntime_ = connectLogitechRuntime(*rawMonitor_);
    gamingBluetooth_ = std::make_unique<GamingBluetoothWiring>(*logitechRuntime_);
    runtime_ = std::make_unique<ProgramRuntime>(*rawMonitor_, *logitechRuntime_, *gamingBluetooth_,
                                                connectSmoothScrolling());
    AppCoordinator::installSharedRuntime(runtime_->runtime());
    connectMonitorToShell();
    followMouseResolutions();
    // The writing assistant is made after ready (see run()).
    followFrontmostApplication([this] {
        if (assistant_) assistant_->applicationActivated();
    });

    static ProgramBootstrapServices bootstrapServices;
    bootstrapper_ = std::make_unique<AppBootstrapper>(
        AppBootstrapper::makeDefaultSteps(AppCoordinator::shared(), SettingsStore::shared(),
                                          bootstrapServices),
        *platform.systemSleep, NotificationCenter::shared(), Scheduler::main());

    ViewModel::Hooks viewModelHooks;
    viewModelHooks.account = accountBootstrap();
    viewModelHooks.seedFinderMapping = [](const QString& id) {
        InputSourceService::shared().seedFinderMapping(id);
    };
    viewModelHooks.startBootstrapper = [this] { bootstrapper_->start(); };
    ViewModel::installSharedHooks(viewModelHooks);

    platform.alerts = std::make_unique<WidgetAlertPresenter>();
    installScrollAreaAccessibility();
    settingsServices_ = std::make_unique<SettingsServicesAdapter>();
    std::function<void(const QString&, int)> dpiWriter;
    MousePageServicesAdapter::ControlsListenerSetter divertedControls;
    if (LogitechDeviceRuntime* runtime = logitechRuntime_.get()) {
        dpiWriter = [runtime](const QString& deviceID, int dpi) { runtime->writeDPI(deviceID, dpi); };
        divertedControls = [runtime](auto listener) {
            runtime->setPressedControlsListener(std::move(listener));
        };
    }
    mousePageServices_ =
        std::make_unique<MousePageServicesAdapter>(std::move(dpiWriter), std::move(divertedControls));
    SettingsShellView::registerPage(SettingsPage::mouse,
                                    [this](SettingsServices&, SettingsDraftCoordinator& drafts) {
                                        return new MouseView(*mousePageServices_, drafts);
                                    });
    inputSourcesPageServices_ = std::make_unique<InputSourcesPageServicesAdapter>(*settingsServices_);
    SettingsShellView::registerPage(SettingsPage::inputSources,
                                    [this](SettingsServices&, SettingsDraftCoordinator& drafts) {
                                        return new InputSourcesPage(*inputSourcesPageServices_, drafts);
                                    });
    keyboardPageServices_ =
        std::make_unique<KeyboardPageServicesAdapter>(*settingsServices_, *mousePageServices_);
    SettingsShellView::registerPage(SettingsPage::keyboard,
                                    [this](SettingsServices&, SettingsDraftCoordinator& drafts) {
                                        return new KeyboardView(*keyboardPageServices_, drafts);
                                    });
    // Opening the assistant's page loads its module, if the start has not yet.
    SettingsShellView::registerPage(
        SettingsPage::home, [](SettingsServices& services, SettingsDraftCoordinator& drafts) -> QWidget* {
            AssistantModuleLoader& loader = AssistantModuleLoader::shared();
            if (AssistantModule* module = loader.load()) return module->makeSettingsPage(services, drafts);
            return new SettingsEmptyState(
                settingsPageSymbol(SettingsPage::home), settingsPageTitle(SettingsPage::home),
                QCoreApplication::translate("velmora::AssistantModuleLoader", "Qyro could not be loaded: %1")
                    .arg(loader.failure()),
                SettingsEmptyState::Style::page);
        });
    settingsWindow_ = std::make_unique<SettingsWindowCoordinator>(SettingsWindowCoordinator::Dependencies{
        *settingsServices_, Scheduler::main(), SettingsDraftCoordinator::shared(),
        platform.memoryPressure.get()});
    firstRun_ = std::make_unique<FirstRunAndFeedback>(
        *settingsServices_, [this] { settingsWindow_->show(); }, [this] { settingsWindow_->close(); });
    firstRun_->startOnboarding();
    delegateHost_ = std::make_unique<ProgramDelegateHost>(*settingsWindow_, *firstRun_, *gamingBluetooth_);
    delegate_ = std::make_unique<AppDelegate>(
        AppDelegate::Services{*bootstrapper_, SettingsStore::shared(), NotificationCenter::shared(),
                              *platform.userNotifications, *platform.unifiedLog, Scheduler::main()},
        MasterSwitch::shared(), *delegateHost_, std::make_unique<NullUpdater>());

    // Qt's Wayland window hands the token to the compositor when the window asks to come forward.
    connect(singleInstance_.get(), &SingleInstance::settingsRequested, this, [this](const QString& token) {
        if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
        delegate_->applicationShouldHandleReopen();
    });
    connect(&app_, &QCoreApplication::aboutToQuit, this, [this] {
        if (endingForLostDisplay_) return; // stopped already
        if (assistant_) assistant_->stop();
        PastePresetTextAction::giveClipboardsBackForQuit();
        delegate_->applicationWillTerminate();
    });
    quitOnTerminationSignals([this] { delegate_->quitApplication(); });
    onX11ServerLost([this] { endForLostDisplay(); });
    app_.installEventFilter(this);
}

// The X server went away (an X11 session ended, or its server crashed): the program stops now, on the main
// thread, as a quit does (the mice's onboard modes and controls given back, taps, services, the assistant)
// but without the work that needs the server or the event loop; the process ends right after, and the
// store closes as it does.
void VelmoraApplication::endForLostDisplay() {
    if (std::exchange(endingForLostDisplay_, true)) return;
    if (assistant_) assistant_->stop();
    if (delegate_) delegate_->applicationEndsWithoutDisplay();
    UserDefaults::standard().flush();
    logInfo(QStringLiteral("Velmora quitting"));
}

// A quit asked of Qt (the session manager at logout, any QCoreApplication::quit()) takes the program's
// quit path, which no window can refuse.
bool VelmoraApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &app_ && event->type() == QEvent::Quit && delegate_) {
        delegate_->quitApplication();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora

/*
 * Builds the action feedback overlay and the onboarding flow, and gives the Diagnostics Center its
 * host, export runner and runtime facts. The constructor makes each object before those that refer
 * to it; startOnboarding() then lets the coordinator hear permission changes, and the window
 * coordinator calls back through makeOnboardingWindow() for its surface. For an export,
 * makeExportRequest() reads everything on the main thread and wraps it in closures that own
 * copies. The runtime facts sit in one static value that setDiagnosticsRuntimeFacts() replaces as
 * a whole.
 */
#include "app/FirstRunAndFeedback.h"

#include "app/AppCoordinator.h"
#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/Notifications.h"
#include "core/SettingsStore.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "diagnostics/DiagnosticsExportRunner.h"
#include "keyboard/HIDRawEventSource.h"
#include "keyboard/HotKeyTable.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/linux/SessionBusKeeper.h"
#include "ui/diagnostics/DiagnosticsCenterView.h"
#include "ui/feedback/ActionFeedbackPanel.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/SettingsServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <map>

namespace velmora {

namespace {
constexpr double firstRunGrantedPollingSeconds = 5.0;

// Queued even when the caller is already on the main thread, so the work runs later from the event
// loop and not inside this call. The application object is the context, which makes its thread the
// one that runs the work.
void firstRunPostToMain(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// Shows the archive selected in the file manager where the desktop offers that, else its folder.
void firstRunRevealArchive(const QString& path) {
    // ShowItems takes an array of URIs and a startup ID, not a plain path, so the path becomes a
    // file URL in a list of one.
    auto message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    message << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    if (SessionBusKeeper::shared().bus().send(message)) return;
    // The file name is dropped here: for "/tmp/out/report.zip" the folder "/tmp/out" is opened,
    // not the archive itself.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Onboarding over the permission monitor, the settings store and the settings services.
class FirstRunOnboardingHost final : public OnboardingHost {
public:
    // Both arguments are kept by reference and must outlive this host.
    FirstRunOnboardingHost(SettingsServices& settingsServices, const InputMonitoringLaunchSnapshot& snapshot)
        : settingsServices_(settingsServices), snapshot_(snapshot) {}

    bool accessibilityEnabled() override { return permissions().accessibilityEnabled(); }
    bool inputMonitoringEnabled() override { return permissions().inputMonitoringEnabled(); }
    // Answered by the launch snapshot, while inputMonitoringEnabled() above asks the permission
    // monitor; the two are separate answers and cannot stand in for each other.
    bool hookProbe() override { return snapshot_.isEffective(); }
    bool onboardingCompleted() override { return SettingsStore::shared().onboardingCompleted(); }
    void setOnboardingCompleted(bool completed) override {
        SettingsStore::shared().setOnboardingCompleted(completed);
    }
    // No system page on Linux: the settings services explain how to grant access, then poll.
    void requestAccessibility() override { settingsServices_.openAccessibilitySettings(); }
    void requestInputMonitoring() override {
        // The platform is asked directly, not the permission monitor, whose value may lag behind a
        // grant made a moment ago. With access in place the monitor is refreshed and polled for a
        // while, and the settings instructions stay closed.
        if (Platform::current().permissions->inputMonitoring().granted) {
            permissions().refreshInputMonitoring();
            permissions().startTemporaryPolling(firstRunGrantedPollingSeconds);
            return;
        }
        settingsServices_.openInputMonitoringSettings();
    }
    void restartApp() override { settingsServices_.relaunch(); }
    void closePopover() override {}
    PermissionStatus mouseAccess() override { return Platform::current().permissions->mouseAccess(); }

private:
    static PermissionManager& permissions() { return PermissionManager::shared(); }

    SettingsServices& settingsServices_;
    const InputMonitoringLaunchSnapshot& snapshot_;
};
} // namespace

FirstRunAndFeedback::FirstRunAndFeedback(SettingsServices& settingsServices,
                                         std::function<void()> showSettings,
                                         std::function<void()> closeSettings)
    : showSettings_(std::move(showSettings)), closeSettings_(std::move(closeSettings)) {
    // The setting is passed as a function, so each call reads the store's present value and a
    // change needs no new overlay.
    feedbackHost_ =
        std::make_unique<DesktopFeedbackHost>([] { return SettingsStore::shared().showActionFeedback(); });
    hud_ = std::make_unique<ActionFeedbackHUD>(*feedbackHost_, Scheduler::main());
    // The handler holds a raw pointer to the overlay. That works because actionObserver_ is
    // declared after hud_ and is therefore destroyed before it.
    actionObserver_ =
        ScopedObserver(NotificationCenter::shared(), QString::fromLatin1(Notifications::actionDidExecute),
                       [hud = hud_.get()](const Notification& n) { hud->handleActionDidExecute(n); });

    // Made before the onboarding host, which keeps a reference to it.
    launchSnapshot_ = std::make_unique<InputMonitoringLaunchSnapshot>(
        [] { return Platform::current().permissions->inputMonitoring().granted; });
    onboardingHost_ = std::make_unique<FirstRunOnboardingHost>(settingsServices, *launchSnapshot_);
    onboarding_ = std::make_unique<OnboardingCoordinator>(*onboardingHost_, Scheduler::main());
    // OnboardingWindowHost is a private base, so the conversion has to be made here, inside a
    // member; make_unique could not do it from a plain *this.
    onboardingWindow_ = std::make_unique<OnboardingWindowCoordinator>(
        *onboarding_, static_cast<OnboardingWindowHost&>(*this));
}

// Each call builds a new window over the same onboarding_, so a window must be gone before that
// coordinator is.
std::unique_ptr<SettingsWindowSurface> FirstRunAndFeedback::makeOnboardingWindow() {
    return std::make_unique<OnboardingWindow>(*onboarding_, Scheduler::main());
}

// Members are destroyed in reverse order of declaration: the window coordinator, the onboarding
// coordinator, its host and the snapshot, then the observer, the overlay and its host. Each user
// goes before what it refers to, so a new member must be placed in the class with that in mind.
FirstRunAndFeedback::~FirstRunAndFeedback() = default;

void FirstRunAndFeedback::startOnboarding() {
    auto& permissions = PermissionManager::shared();
    // The coordinator passes in `changed` and gets both connections back. They have no receiver
    // object to end them, so those handles are the means to disconnect before the monitor itself
    // goes.
    onboarding_->start([&permissions](std::function<void()> changed) {
        return std::vector<QMetaObject::Connection>{
            QObject::connect(&permissions, &PermissionManager::accessibilityEnabledChanged,
                             [changed] { changed(); }),
            QObject::connect(&permissions, &PermissionManager::inputMonitoringEnabledChanged,
                             [changed] { changed(); })};
    });
}

void FirstRunAndFeedback::prepareFeedback() {
    hud_->prepare();
}

bool FirstRunAndFeedback::presentOnboardingIfNeeded() {
    return onboardingWindow_->presentIfNeeded();
}

void FirstRunAndFeedback::closeOnboardingIfPresented() {
    onboardingWindow_->closeIfPresented();
}

namespace {
// Made on first use with both functions empty, which is why makeExportRequest() tests each before
// calling it. There is no lock, so reads and writes belong on the main thread.
DiagnosticsRuntimeFacts& diagnosticsRuntimeFacts() {
    static DiagnosticsRuntimeFacts facts;
    return facts;
}
} // namespace

// The functions may refer to objects of whoever set them, so the setter must put an empty value
// here before those objects go, as ~GamingBluetoothWiring() does.
void setDiagnosticsRuntimeFacts(DiagnosticsRuntimeFacts facts) {
    diagnosticsRuntimeFacts() = std::move(facts);
}

namespace {
// The Diagnostics Center over the program's mice, its facts for the export and the file manager.
class ProgramDiagnosticsCenterHost final : public DiagnosticsCenterHost {
public:
    explicit ProgramDiagnosticsCenterHost(SettingsServices& settingsServices)
        : settingsServices_(settingsServices) {}

    std::vector<MouseDevice> connectedDevices() override {
        return MouseDeviceManager::shared().connectedDevices();
    }
    // The facts only the main thread may read are taken here; the export thread gets copies.
    DiagnosticsExportRunner::Request makeExportRequest() override {
        DiagnosticsExportRunner::Request request;
        // Read once; the loops below run over this same list, so product IDs and readiness are
        // gathered for exactly the mice in the request.
        request.devices = MouseDeviceManager::shared().connectedDevices();
        DiagnosticsExportService::AppInfo info;
        info.appVersion = settingsServices_.appVersion().value_or(QStringLiteral("Unknown"));
        info.buildNumber = settingsServices_.buildNumber().value_or(QStringLiteral("Unknown"));
        info.macOSVersion = settingsServices_.osVersion();
        info.accessibilityEnabled = PermissionManager::shared().accessibilityEnabled();
        // What the windows say: the mice read directly, not the road's own access.
        info.inputMonitoringEnabled = settingsServices_.inputMonitoringGranted();
        info.inputAccessMissing = settingsServices_.mouseAccessMissing();
        info.hotKeyService = QString::fromLatin1(toString(HotKeyTable::shared().service()));
        info.featuresEnabled = MasterSwitch::shared().isOn();
        // Captured by value: a permission or switch that changes during the export does not alter
        // what it reports.
        request.providers.appInfo = [info] { return info; };
        const QJsonObject lifecycle =
            AppCoordinator::shared().lifecycleSupervisor().recoveryReport().toJson();
        request.providers.lifecycleRecoveryReport = [lifecycle] { return lifecycle; };
        // Keyed by logicalDeviceID, while the readiness map below is keyed by id, so the two
        // lookups need different keys. A mouse without a resolved product ID is left out and its
        // lookup gives nullopt.
        std::map<QString, std::int64_t> resolved;
        for (const auto& device : request.devices)
            if (auto pid = MouseDeviceDatabase::shared().receiverResolvedProductID(device.logicalDeviceID))
                resolved[device.logicalDeviceID] = *pid;
        request.providers.resolvedMouseProductID =
            [resolved](const QString& id) -> std::optional<std::int64_t> {
            const auto it = resolved.find(id);
            if (it == resolved.end()) return std::nullopt;
            return it->second;
        };
        // The runtimes' state is the main thread's: copied here for the export thread.
        const DiagnosticsRuntimeFacts& facts = diagnosticsRuntimeFacts();
        std::map<QString, DiagnosticsExportService::ReceiverReadiness> readiness;
        // Calling an empty std::function throws, hence the test. Without runtimes the map stays
        // empty and each lookup gives nullopt.
        if (facts.receiverReadiness)
            for (const auto& device : request.devices)
                if (auto entry = facts.receiverReadiness(device.id)) readiness[device.id] = *entry;
        request.providers.receiverReadiness =
            [readiness](const QString& id) -> std::optional<DiagnosticsExportService::ReceiverReadiness> {
            const auto it = readiness.find(id);
            if (it == readiness.end()) return std::nullopt;
            return it->second;
        };
        const auto links = facts.bleHIDPPSnapshots
                               ? facts.bleHIDPPSnapshots()
                               : std::vector<DiagnosticsExportService::BLEHIDPPSnapshot>{};
        request.providers.bleHIDPPSnapshots = [links] { return links; };
        return request;
    }
    void revealArchive(const QString& archivePath) override { firstRunRevealArchive(archivePath); }
    void postToMain(std::function<void()> work) override { firstRunPostToMain(std::move(work)); }

private:
    SettingsServices& settingsServices_;
};
} // namespace

QWidget* makeProgramDiagnosticsCenter(SettingsServices& settingsServices, std::function<void()> onClose) {
    // One runner serves every view made here, and its environment is fixed at the first call. It
    // keeps a raw pointer to the platform's HID++ nodes, so these must stay alive as long as it
    // can run.
    static DiagnosticsExportRunner runner(DiagnosticsExportRunner::Environment{
        Platform::current().hidppNodes.get(), nullptr, firstRunPostToMain});
    DiagnosticsCenterView::Services services;
    services.rawEvents = &HIDRawEventSource::shared();
    services.specialKeys = &KeyboardSpecialKeyCenter::shared();
    services.runner = &runner;
    auto* view = new DiagnosticsCenterView(std::make_unique<ProgramDiagnosticsCenterHost>(settingsServices),
                                           services, std::move(onClose));
    // With the view as context the connection ends when the view is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(&MouseDeviceManager::shared(), &MouseDeviceManager::connectedDevicesChanged, view,
                     [view] { view->refreshDevices(); });
    // No parent is set here, so the caller has to place the view in a widget tree or delete it.
    return view;
}

} // namespace velmora

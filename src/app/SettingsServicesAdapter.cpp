/*
 * Gives the settings window one object through which it reads and changes the program's state.
 * Getters ask the shared services or the platform at the time of the call, and setters pass
 * straight on to them. News travels the other way: the constructor ties the signals of those
 * services to the single changed() signal, and model() adds the view model's signals on first use.
 * The adapter also owns the language manager, whose restart request comes back to relaunch(), and
 * it makes the settings window and the diagnostics view.
 */
#include "app/SettingsServicesAdapter.h"

#include "app/BuildVersion.h"
#include "app/FirstRunAndFeedback.h"
#include "app/PermissionManager.h"
#include "app/ViewModel.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/Notifications.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"
#include "core/UserDefaults.h"
#include "core/entities/StoredEntities.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "devices/MouseDeviceManager.h"
#include "input_sources/InputSourceService.h"
#include "keyboard/HotKeyTable.h"
#include "platform/AlertPresenter.h"
#include "platform/Clipboard.h"
#include "platform/HostInfo.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "platform/linux/EvdevInputServices.h"
#include "ui/settings/LanguageManager.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

namespace velmora {

namespace {
// Three minutes for the user to grant access; at PermissionManager's one check a second that is
// about 180 checks.
constexpr double permissionPollingSeconds = 180.0;

// A store error is logged and read as an empty result, so callers cannot tell a failed read from
// an empty table: the rule counts below are then 0. Only Error is caught; other exceptions pass
// through.
template <class T> std::vector<T> fetchAll(const StoreQuery& query = {}) {
    try {
        return PersistenceController::shared().viewContext().fetch<T>(query);
    } catch (const Error& error) {
        logError(QStringLiteral("[Settings] Could not read the store: ") + error.localizedDescription());
    }
    return {};
}
} // namespace

SettingsServicesAdapter::SettingsServicesAdapter(QObject* parent) : SettingsServices(parent) {
    // alerts() dereferences the platform's presenter, so the platform has to be set up before the
    // adapter is created. The callback may capture this because the adapter owns the manager.
    languages_ = std::make_unique<LanguageManager>(UserDefaults::standard(), alerts(), Scheduler::main(),
                                                   [this] { relaunch(); });
    // With a page to return to, the setter goes through model(), so the view model is created
    // already here; otherwise it waits for its first use.
    if (const auto page = LanguageManager::takePageAfterRestart(UserDefaults::standard()))
        setSelectedSettingsPage(*page);
    // The sources below all end in the same changed() signal, which does not say what moved, so a
    // listener has to read again the values it shows.
    connect(&MasterSwitch::shared(), &MasterSwitch::isOnChanged, this, &SettingsServices::changed);
    auto& permissions = PermissionManager::shared();
    connect(&permissions, &PermissionManager::accessibilityEnabledChanged, this, &SettingsServices::changed);
    connect(&permissions, &PermissionManager::inputMonitoringEnabledChanged, this,
            &SettingsServices::changed);
    connect(&MouseDeviceManager::shared(), &MouseDeviceManager::connectedDevicesChanged, this,
            &SettingsServices::changed);
    connect(&InputSourceService::shared(), &InputSourceService::sessionAutoCountChanged, this,
            &SettingsServices::changed);
    // A portal that refuses the session says so only once asked: the Desktop card follows.
    hotKeyAnswerToken_ = HotKeyTable::shared().observeDesktopAnswers([this] { emit changed(); });
}

SettingsServicesAdapter::~SettingsServicesAdapter() {
    // Qt drops the signal connections together with the receiver, but this observer is a plain
    // callback holding this. Left registered, it would be called on a destroyed object.
    HotKeyTable::shared().removeDesktopAnswerObserver(hotKeyAnswerToken_);
}

// The view model is created with the window's first content, as the window's root view creates it
// (its creation runs the account set-up), not when the program assembles itself.
ViewModel& SettingsServicesAdapter::model() const {
    // The flag makes the connections once. Connecting at each call would make one model change
    // emit changed() as many times as model() had been called.
    if (!modelConnected_) {
        modelConnected_ = true;
        auto& model = ViewModel::shared();
        connect(&model, &ViewModel::changed, this, &SettingsServices::changed);
        connect(&model, &ViewModel::isLaunchAtLoginChanged, this, &SettingsServices::changed);
    }
    return ViewModel::shared();
}

SettingsStore& SettingsServicesAdapter::settings() {
    return SettingsStore::shared();
}
AlertPresenter& SettingsServicesAdapter::alerts() {
    return *Platform::current().alerts;
}
LanguageManager& SettingsServicesAdapter::languageManager() {
    return *languages_;
}

QString SettingsServicesAdapter::selectedSettingsPage() const {
    return model().selectedSettingsPage();
}
void SettingsServicesAdapter::setSelectedSettingsPage(const QString& page) {
    model().setSelectedSettingsPage(page);
}

bool SettingsServicesAdapter::isMasterSwitchOn() const {
    return MasterSwitch::shared().isOn();
}
// Does not emit changed() itself; that comes through the isOnChanged connection made in the
// constructor.
void SettingsServicesAdapter::setMasterSwitchOn(bool on) {
    MasterSwitch::shared().setOn(on);
}

bool SettingsServicesAdapter::accessibilityGranted() const {
    return PermissionManager::shared().accessibilityEnabled();
}
// Combines the value PermissionManager last published with a fresh read of the platform's mouse
// access. With the first true and the second not granted, the answer is false.
bool SettingsServicesAdapter::inputMonitoringGranted() const {
    // The road's own access is not enough: only mice read directly count as granted.
    return PermissionManager::shared().inputMonitoringEnabled() &&
           Platform::current().permissions->mouseAccess().granted;
}
QString SettingsServicesAdapter::mouseAccessMissing() const {
    return Platform::current().permissions->mouseAccess().missing;
}

void SettingsServicesAdapter::explainNoSystemPage() {
    AlertRequest request;
    // The same step for either access: both come from the system's input devices.
    request.message = tr("How to Allow");
    // The same text that mouseAccessMissing() returns, read anew when the alert is built.
    request.informativeText = Platform::current().permissions->mouseAccess().missing;
    request.style = AlertStyle::informational;
    request.buttons = {tr("OK")};
    alerts().runModal(request);
}

void SettingsServicesAdapter::openAccessibilitySettings() {
    // The explanation comes before the polling call, so the polling period starts only after
    // runModal() has returned. Polling starts even when no page could be opened, so access granted
    // in another way is still noticed.
    if (!Platform::current().permissions->openPrivacyPane(PrivacyPane::Accessibility)) explainNoSystemPage();
    PermissionManager::shared().startTemporaryPolling(permissionPollingSeconds);
}

void SettingsServicesAdapter::openInputMonitoringSettings() {
    if (!Platform::current().permissions->openPrivacyPane(PrivacyPane::InputMonitoring))
        explainNoSystemPage();
    // PermissionManager has a single polling timer, so this request and the one for accessibility
    // share it.
    PermissionManager::shared().startTemporaryPolling(permissionPollingSeconds);
}

bool SettingsServicesAdapter::isLaunchAtLogin() const {
    return model().isLaunchAtLogin();
}
std::optional<QString> SettingsServicesAdapter::setLaunchAtLogin(bool enabled) {
    return model().setLaunchAtLogin(enabled);
}

qint64 SettingsServicesAdapter::sessionAutoSwitchCount() const {
    return InputSourceService::shared().sessionAutoCount();
}

qint64 SettingsServicesAdapter::appInputRuleCount() const {
    // Loads the matching rows and counts them, so the cost grows with the table.
    return static_cast<qint64>(fetchAll<AppInputMapping>().size());
}

qint64 SettingsServicesAdapter::webInputRuleCount() const {
    return static_cast<qint64>(fetchAll<WebInputMapping>().size());
}

std::vector<std::optional<QString>> SettingsServicesAdapter::keyboardMappingActionTypes() const {
    std::vector<std::optional<QString>> types;
    // Both trigger types count as keyboard mappings; rows with any other trigger type are left out
    // by the query.
    const auto rows = fetchAll<ActionMapping>(StoreQuery().whereIn(
        QStringLiteral("triggerType"), {QStringLiteral("keyboard"), QStringLiteral("keyboardSpecial")}));
    // A row without an action type stays in the list as an empty entry and repeats are kept, so
    // there is one entry for each row, in the order fetched.
    for (const ActionMapping& row : rows)
        types.push_back(row.actionType);
    return types;
}

std::vector<ConnectedMouse> SettingsServicesAdapter::connectedMice() const {
    std::vector<ConnectedMouse> mice;
    // Only the two ids are carried over, so two mice of the same model give two equal entries.
    for (const MouseDevice& device : MouseDeviceManager::shared().connectedDevices())
        mice.push_back({device.vendorID, device.productID});
    return mice;
}

std::optional<DesktopServiceState> SettingsServicesAdapter::globalShortcutsState() const {
    const auto portal = waylandGlobalShortcutsPortal();
    // Nothing means there is no state to report at all. It differs from a value of false, which
    // falls through to the last return and is reported as a missing portal.
    if (!portal) return std::nullopt;
    // The refusal has to be tested before the plain portal case, or a refused session would be
    // reported as working. Any other service state falls through to the working answer; when a
    // refusal arrives later, the observer set in the constructor emits changed() and the state is
    // read again.
    if (*portal && HotKeyTable::shared().service() == HotKeyService::refused)
        return DesktopServiceState{false,
                                   tr("The desktop's GlobalShortcuts portal refused Velmora's session: "
                                      "hot keys are unavailable.")};
    if (*portal)
        return DesktopServiceState{true, tr("Hot keys go through the desktop's GlobalShortcuts portal.")};
    return DesktopServiceState{
        false, tr("This desktop offers no GlobalShortcuts portal: hot keys are unavailable.")};
}

QString SettingsServicesAdapter::changesNotKeptReason() const {
    // An empty string stands for "no reason", so callers test for emptiness rather than for a
    // missing value.
    return PersistenceController::shared().changesNotKeptReason().value_or(QString());
}

std::optional<DesktopServiceState> SettingsServicesAdapter::frontmostApplicationState() const {
    Workspace* workspace = Platform::current().workspace.get();
    // A platform without a workspace and a workspace without a status give the same answer:
    // nothing to report.
    const auto status = workspace ? workspace->frontmostSourceStatus() : std::nullopt;
    if (!status) return std::nullopt;
    return DesktopServiceState{status->working, status->detail};
}

void SettingsServicesAdapter::registerDiagnosticsTap() {
    model().registerDiagnosticsTap();
}

void SettingsServicesAdapter::postMenuBarVisibilityChanged() {
    // Announced through the NotificationCenter rather than changed(), so it reaches observers of
    // that name and not the listeners of this adapter.
    NotificationCenter::shared().post(QString::fromLatin1(Notifications::menuBarVisibilityChanged));
}

std::optional<QString> SettingsServicesAdapter::appVersion() const {
    return buildVersion();
}

std::optional<QString> SettingsServicesAdapter::buildNumber() const {
    return buildIdentifier();
}

QString SettingsServicesAdapter::osVersion() const {
    return Platform::current().hostInfo->systemDescription();
}
QString SettingsServicesAdapter::deviceModel() const {
    return Platform::current().hostInfo->hardwareModel();
}

void SettingsServicesAdapter::openUrl(const QUrl& url) {
    if (!url.isValid()) return;
    // Only the scheme goes into the log, "https:" for a web page, so the rest of the address stays
    // out of it.
    if (!QDesktopServices::openUrl(url))
        logError(QStringLiteral("[Settings] Could not open ") + url.scheme() + ":");
}

void SettingsServicesAdapter::copyToClipboard(const QString& text) {
    Platform::current().clipboard->setPlainText(text);
}

// The new process is started first, so a failure leaves this one running and says why; it waits
// for this one to end (the instance, the grabbed mice) before it claims the instance itself.
void SettingsServicesAdapter::relaunch() {
    const QString program = QCoreApplication::applicationFilePath();
    qint64 pid = 0;
    // The single argument is relaunchedFromArgument with this process's id appended, so for id
    // 4242 it ends in 4242. That tells the new process which one to wait for.
    if (!QProcess::startDetached(program,
                                 {QString::fromLatin1(relaunchedFromArgument) +
                                  QString::number(QCoreApplication::applicationPid())},
                                 QString(), &pid)) {
        logError(QStringLiteral("Relaunch failed: could not start %1; Velmora keeps running").arg(program));
        return;
    }
    logInfo(QStringLiteral("Relaunch: started the new process (pid %1); quitting").arg(pid));
    QCoreApplication::quit();
}

std::unique_ptr<SettingsWindowSurface> SettingsServicesAdapter::makeSettingsWindow() {
    // The caller owns the window. It is built on a reference to this adapter, so the adapter
    // should outlive it.
    return std::make_unique<SettingsWindow>(*this, SettingsDraftCoordinator::shared(),
                                            UserDefaults::standard());
}

QWidget* SettingsServicesAdapter::makeDiagnosticsCenter(std::function<void()> onClose) {
    return makeProgramDiagnosticsCenter(*this, std::move(onClose));
}

} // namespace velmora

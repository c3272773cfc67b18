/*
 * Answers the Mouse page by forwarding to the program's shared managers, stores and platform
 * services, looked up at each call. Changes travel the other way as signals: the constructor
 * relays device and permission changes to the page. The methods that explain why something is
 * unavailable return no value when it works and a sentence for the user when it doesn't.
 * `setIdentificationHooks` is the one part with state of its own to manage: it installs the page's
 * callbacks on up to three event sources and brings their events to the adapter's thread.
 */
#include "app/MousePageServicesAdapter.h"

#include "app/InputSourcesPageServicesAdapter.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/ShortcutsAction.h"
#include "actions/ShortcutsTool.h"
#include "actions/SystemSettingLinux.h"
#include "app/AppCoordinator.h"
#include "app/BuildVersion.h"
#include "app/InputSourcesPageServicesAdapter.h"
#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/HIDPointerServices.h"
#include "platform/Platform.h"
#include "platform/ScrollWheelTap.h"
#include "platform/Workspace.h"
#include "scrolling/AppScrollOverrideStore.h"
#include "scrolling/SmoothScrollService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <set>

namespace velmora {

namespace {

QString adapterDownloads() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

MousePageServicesAdapter::MousePageServicesAdapter(std::function<void(const QString&, int)> dpiWriter,
                                                   ControlsListenerSetter listenToDivertedControls,
                                                   QObject* parent)
    : MousePageServices(parent), dpiWriter_(std::move(dpiWriter)),
      listenToDivertedControls_(std::move(listenToDivertedControls)) {
    connect(&MouseDeviceManager::shared(), &MouseDeviceManager::connectedDevicesChanged, this,
            &MousePageServices::devicesChanged);
    // Both permissions end in the same signal, so a listener can't tell which one changed and has
    // to ask again, for example through `inputPermissionsGranted`.
    auto& permissions = PermissionManager::shared();
    connect(&permissions, &PermissionManager::accessibilityEnabledChanged, this,
            &MousePageServices::permissionsChanged);
    connect(&permissions, &PermissionManager::inputMonitoringEnabledChanged, this,
            &MousePageServices::permissionsChanged);
}

bool MousePageServicesAdapter::inputPermissionsGranted() const {
    const auto& permissions = PermissionManager::shared();
    // One permission alone isn't enough: with accessibility granted and input monitoring missing,
    // this is false.
    return permissions.accessibilityEnabled() && permissions.inputMonitoringEnabled();
}

QString MousePageServicesAdapter::mouseAccessMissing() const {
    return Platform::current().permissions->mouseAccess().missing;
}

std::vector<MouseDevice> MousePageServicesAdapter::connectedDevices() const {
    return MouseDeviceManager::shared().connectedDevices();
}

StoreContext& MousePageServicesAdapter::context() {
    return PersistenceController::shared().viewContext();
}

ActionDispatcher* MousePageServicesAdapter::dispatcher() {
    return &ActionDispatcher::shared();
}

AppGestureOverrideStore& MousePageServicesAdapter::overrides() {
    return AppGestureOverrideStore::shared();
}

AlertPresenter& MousePageServicesAdapter::alerts() {
    return *Platform::current().alerts;
}

bool MousePageServicesAdapter::globalSmoothScroll() const {
    return SettingsStore::shared().smoothScroll();
}

// No value means smooth scrolling works. The checks run from the general to the particular: the
// service must exist, report itself available, and the platform's taps must be able to hold the
// vertical wheel. Failing either of the last two gives the same text, followed by what the user
// can do about it.
std::optional<QString> MousePageServicesAdapter::smoothScrollUnavailableReason() const {
    const SmoothScrollService* service = SmoothScrollService::shared();
    if (!service) return tr("smooth scrolling is not part of this program.");
    const ScrollWheelTaps* taps = Platform::current().scrollWheelTaps.get();
    if (service->isAvailable() && taps && taps->holdsVerticalWheel()) return std::nullopt;
    const QString step = Platform::current().permissions->accessStep();
    // The access step is added after a space only when there is one, so the sentence never ends in
    // a stray blank.
    return tr("Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice "
              "directly.") +
           (step.isEmpty() ? QString() : u' ' + step);
}

std::optional<QString> MousePageServicesAdapter::pointerSpeedUnavailableReason() const {
    // Supported, and at least one pointer whose speed this session lets a program set.
    HIDPointerServices& pointers = *Platform::current().hidPointerServices;
    // Each condition guards the next: the client is created only where the feature is supported,
    // and its services are read only from a client that exists. Any failure on the way, an empty
    // service list included, falls through to the one reason below.
    if (pointers.isSupported())
        if (const auto client = pointers.createClient())
            if (const auto services = client->services(); services && !services->empty()) return std::nullopt;
    return tr("this session gives no program a speed of its own for each mouse.");
}

QString MousePageServicesAdapter::appVersion() const {
    return buildVersion();
}

// The running and the installed applications, as the Input Sources page offers them, and after them
// those that already have overrides but are neither.
std::vector<ScopeApplication> MousePageServicesAdapter::scopeApplications() {
    std::vector<ScopeApplication> apps;
    std::set<QString> ids;
    for (const auto& choice : programApplicationChoices()) {
        // Remembers the offered applications so that the override rows below add only new ones.
        ids.insert(choice.bundleID);
        apps.push_back(choice);
    }
    try {
        // `insert` reports whether the ID was new, so an application with several override rows is
        // listed once. With A and B offered and rows for B, C and C, the result is A, B, C. A row
        // without an ID is skipped, and as no name is known here, the ID also serves as the name.
        // A `StoreError` ends the additions, and the list is returned with what it holds by then.
        for (const auto& row : context().fetch<AppGestureOverride>())
            if (row.bundleID && ids.insert(*row.bundleID).second)
                apps.push_back({*row.bundleID, *row.bundleID});
    } catch (const StoreError&) {
    }
    return apps;
}

std::vector<ApplicationChoice> MousePageServicesAdapter::launchableApplications() {
    return programApplicationChoices();
}

std::optional<QString> MousePageServicesAdapter::chooseExportFile(const QString& suggestedName) {
    const QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), tr("Export"), adapterDownloads() + QStringLiteral("/") + suggestedName,
        QStringLiteral("JSON (*.json)"));
    // The dialog gives an empty path when the user cancels; the caller gets no value and can tell
    // that from a chosen file.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> MousePageServicesAdapter::chooseImportFile() {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("Import"),
                                                      adapterDownloads(), QStringLiteral("JSON (*.json)"));
    // As with export, a cancelled dialog becomes no value.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

QCoro::Task<QStringList> MousePageServicesAdapter::listShortcuts() {
    co_return co_await ShortcutsAction::fetchAvailableShortcuts();
}

void MousePageServicesAdapter::applyPointerSpeed() {
    // The coordinator decides first whether the pointer speed may be applied. `reloadAfterImport`
    // comes through here too, so an import is held to the same condition.
    if (AppCoordinator::shared().shouldApplyPointerSpeed()) AppCoordinator::shared().applyPointerSpeed();
}

void MousePageServicesAdapter::reloadAfterImport() {
    // An import changes stored rows behind the dispatcher's back, so the mappings it holds must be
    // loaded again before they take effect.
    ActionDispatcher::shared().reloadAllMappings(); // loads the shared override store too
    applyPointerSpeed();
}

SettingsStore& MousePageServicesAdapter::settings() {
    return SettingsStore::shared();
}

std::optional<bool> MousePageServicesAdapter::appSmoothScroll(const QString& bundleID) {
    // The result has three states: on, off, or no value where the application has no override of
    // its own.
    return AppScrollOverrideStore::shared().override(bundleID);
}

bool MousePageServicesAdapter::setAppSmoothScroll(const QString& bundleID, bool on) {
    // The store takes the value first and the application second, the reverse of this method's
    // order.
    return AppScrollOverrideStore::shared().setSmoothScroll(on, bundleID);
}

bool MousePageServicesAdapter::removeAppSmoothScroll(const QString& bundleID) {
    return AppScrollOverrideStore::shared().removeOverride(bundleID);
}

std::optional<QString> MousePageServicesAdapter::manualBindingModel(const QString& logicalDeviceID) {
    return MouseDeviceDatabase::shared().manualBindingModel(logicalDeviceID);
}

void MousePageServicesAdapter::clearManualBinding(const QString& deviceID) {
    MouseDeviceManager::shared().clearManualBinding(deviceID);
}

namespace {
// The program's mouse event monitor, as the live gesture test sees it.
class MousePageGestureTestMonitor final : public GestureTestMonitor {
public:
    InputEventBus<MouseTestEvent>& testEventBus() override {
        return MouseEventMonitor::shared().testEventBus();
    }
    void addTestEventSubscriber(const QUuid& token) override {
        MouseEventMonitor::shared().addTestEventSubscriber(token);
    }
    void removeTestEventSubscriber(const QUuid& token) override {
        MouseEventMonitor::shared().removeTestEventSubscriber(token);
    }
    void start() override { MouseEventMonitor::shared().start(); }
};
} // namespace

GestureTestSources MousePageServicesAdapter::gestureTestSources() {
    // Static because the sources carry a bare pointer to it, which must stay valid after this
    // method returns. It has no data of its own, so sharing one between callers does no harm.
    static MousePageGestureTestMonitor monitor;
    GestureTestSources sources;
    sources.monitor = &monitor;
    // Without a smooth scroll service the bus keeps its default, and the test runs from the
    // monitor alone.
    if (SmoothScrollService* scrolling = SmoothScrollService::shared())
        sources.smoothScrollBus = &scrolling->testEventBus();
    return sources;
}

void MousePageServicesAdapter::setDPIIntent(const QString& deviceID, std::int64_t dpi) {
    // Without a writer the choice is logged and goes no further.
    if (!dpiWriter_) {
        logInfo(QStringLiteral("DPI %1 chosen for %2: not applied, no DPI writer in this build")
                    .arg(dpi)
                    .arg(deviceID));
        return;
    }
    // The reconciler writes it, retries, and logs what the mouse reached.
    dpiWriter_(deviceID, static_cast<int>(dpi));
}

Clock& MousePageServicesAdapter::clock() {
    return Clock::system();
}

Scheduler& MousePageServicesAdapter::scheduler() {
    return Scheduler::main();
}

MouseDatabaseRoot MousePageServicesAdapter::profileDatabase() {
    // With no database loaded the caller gets an empty root, not an error.
    return MouseDeviceDatabase::shared().databaseRoot().value_or(MouseDatabaseRoot{});
}

std::vector<MouseProfile> MousePageServicesAdapter::profilesForVendor(std::int64_t vendorID) {
    return MouseDeviceDatabase::shared().profiles(vendorID);
}

void MousePageServicesAdapter::applyManualBinding(const QString& deviceID, const QString& model) {
    MouseDeviceManager::shared().applyManualBinding(deviceID, model);
}

QPointF MousePageServicesAdapter::pointerLocation() {
    return QCursor::pos();
}

// Replaces the whole set of hooks. Each source is cleared first and refilled only if its hook is
// given, so passing empty hooks is how identification is switched off. The sinks hold copies of
// the hooks and stay installed until the next call.
void MousePageServicesAdapter::setIdentificationHooks(IdentificationHooks hooks) {
    // The hooks belong to the page's main thread; a source on another thread hands its event over.
    const QPointer<QObject> receiver(this);
    const auto onMain = [receiver](auto call) {
        // On the adapter's own thread the call runs at once; from another thread it is queued to
        // the adapter's event loop. Qt discards calls still queued when the adapter is destroyed.
        if (receiver) QMetaObject::invokeMethod(receiver.data(), std::move(call), Qt::AutoConnection);
    };
    auto& monitor = MouseEventMonitor::shared();
    monitor.identificationButtonSink = nullptr;
    // Assigning replaces the hold from an earlier call, so at most one is kept here however often
    // hooks are set. Without a button hook an empty hold takes its place. This happens before the
    // new sink goes in, so the demand stands by the time the sink can receive a button.
    identificationDemand_ = hooks.button ? RawButtonDemand::shared().hold() : RawButtonDemand::Hold();
    if (hooks.button)
        monitor.identificationButtonSink =
            [onMain, hook = hooks.button](std::int16_t button, const QString& deviceID, bool isDown) {
                // The arguments are captured by value, since a queued call runs after the sink has
                // returned and its `deviceID` reference may be gone.
                onMain([hook, button, deviceID, isDown] { hook(button, deviceID, isDown); });
            };
    if (listenToDivertedControls_) {
        // Stays null without a controls hook and is still handed on below, because passing null is
        // what removes the earlier listener.
        decltype(IdentificationHooks::controls) listener;
        if (hooks.controls)
            listener = [onMain, hook = hooks.controls](const QString& deviceID,
                                                       const std::set<std::uint16_t>& controlIDs) {
                onMain([hook, deviceID, controlIDs] { hook(deviceID, controlIDs); });
            };
        listenToDivertedControls_(std::move(listener));
    }
    if (SmoothScrollService* scrolling = SmoothScrollService::shared()) {
        scrolling->identificationScrollSink = nullptr;
        if (hooks.scroll)
            scrolling->identificationScrollSink =
                [onMain, hook = hooks.scroll](HorizontalScrollDirection direction,
                                              const std::optional<QString>& deviceID) {
                    // The hook takes a bool, not the direction: true for right, false otherwise.
                    const bool right = direction == HorizontalScrollDirection::right;
                    onMain([hook, right, deviceID] { hook(right, deviceID); });
                };
    }
}

std::optional<QString> MousePageServicesAdapter::systemActionUnavailableReason(SystemSettingType type) {
    return unavailableReason(type, *Platform::current().desktopCommands);
}

std::optional<QString> MousePageServicesAdapter::shortcutsUnavailableReason() {
    // Looks for the tool at its fixed default path and doesn't search elsewhere. The file must be
    // there and executable; otherwise the message names the path that was tried.
    if (QFileInfo(QString::fromLatin1(ShortcutsTool::defaultPath)).isExecutable()) return std::nullopt;
    return tr("This system has no Shortcuts tool (%1).").arg(QString::fromLatin1(ShortcutsTool::defaultPath));
}

} // namespace velmora

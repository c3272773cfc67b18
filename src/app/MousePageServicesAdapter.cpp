#include "app/MousePageServicesAdapter.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/ShortcutsAction.h"
#include "app/AppCoordinator.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"
#include "devices/MouseDeviceManager.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include <set>

namespace velmora {

namespace {

QString adapterDownloads() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

MousePageServicesAdapter::MousePageServicesAdapter(QObject* parent) : MousePageServices(parent) {
    connect(&MouseDeviceManager::shared(), &MouseDeviceManager::connectedDevicesChanged, this,
            &MousePageServices::devicesChanged);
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

QString MousePageServicesAdapter::appVersion() const {
    return QCoreApplication::applicationVersion();
}

// No list of running applications exists on this desktop: the frontmost one and those that already
// have overrides are offered.
std::vector<ScopeApplication> MousePageServicesAdapter::scopeApplications() {
    std::set<QString> ids;
    if (const auto frontmost = Platform::current().workspace->frontmostBundleID()) ids.insert(*frontmost);
    try {
        for (const auto& row : context().fetch<AppGestureOverride>())
            if (row.bundleID) ids.insert(*row.bundleID);
    } catch (const StoreError&) {
    }
    std::vector<ScopeApplication> apps;
    for (const auto& id : ids)
        apps.push_back({id, id});
    return apps;
}

std::optional<QString> MousePageServicesAdapter::chooseApplication() {
    const QString path = QFileDialog::getOpenFileName(
        nullptr, QCoreApplication::translate("MousePage", "Choose Application"),
        QStringLiteral("/usr/share/applications"), QStringLiteral("Applications (*.desktop)"));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> MousePageServicesAdapter::chooseExportFile(const QString& suggestedName) {
    const QString path = QFileDialog::getSaveFileName(
        nullptr, QCoreApplication::translate("MousePage", "Export"),
        adapterDownloads() + QStringLiteral("/") + suggestedName, QStringLiteral("JSON (*.json)"));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> MousePageServicesAdapter::chooseImportFile() {
    const QString path =
        QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("MousePage", "Import"),
                                     adapterDownloads(), QStringLiteral("JSON (*.json)"));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

QCoro::Task<QStringList> MousePageServicesAdapter::listShortcuts() {
    co_return co_await ShortcutsAction::fetchAvailableShortcuts();
}

void MousePageServicesAdapter::applyPointerSpeed() {
    if (AppCoordinator::shared().shouldApplyPointerSpeed()) AppCoordinator::shared().applyPointerSpeed();
}

void MousePageServicesAdapter::reloadAfterImport() {
    ActionDispatcher::shared().reloadAllMappings();
    AppGestureOverrideStore::shared().load();
    applyPointerSpeed();
}

} // namespace velmora

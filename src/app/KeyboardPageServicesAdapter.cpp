/*
 * Forwards calls and keeps nothing of its own beyond two references. The store context and the
 * dispatcher come from the process-wide shared objects, so this page and the Mouse page work on
 * the same ones. The other calls go to `settings_` or `editors_`, which are owned elsewhere and
 * must outlive this object.
 */
#include "app/KeyboardPageServicesAdapter.h"

#include "actions/ActionDispatcher.h"
#include "core/PersistenceController.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/settings/SettingsServices.h"

namespace velmora {

KeyboardPageServicesAdapter::KeyboardPageServicesAdapter(SettingsServices& settings,
                                                         MousePageServices& editors, QObject* parent)
    : KeyboardPageServices(parent), settings_(settings), editors_(editors) {
    // Relays a change in the settings services as the page's own signal. With `this` as receiver,
    // Qt drops the connection when the adapter is destroyed.
    connect(&settings_, &SettingsServices::changed, this, &KeyboardPageServices::statusChanged);
}

StoreContext& KeyboardPageServicesAdapter::context() {
    return PersistenceController::shared().viewContext();
}

ActionDispatcher* KeyboardPageServicesAdapter::dispatcher() {
    return &ActionDispatcher::shared();
}

bool KeyboardPageServicesAdapter::isMasterSwitchOn() const {
    return settings_.isMasterSwitchOn();
}

void KeyboardPageServicesAdapter::setMasterSwitchOn(bool on) {
    settings_.setMasterSwitchOn(on);
}

bool KeyboardPageServicesAdapter::accessibilityGranted() const {
    return settings_.accessibilityGranted();
}

void KeyboardPageServicesAdapter::openAccessibilitySettings() {
    settings_.openAccessibilitySettings();
}

std::vector<ApplicationChoice> KeyboardPageServicesAdapter::launchableApplications() {
    return editors_.launchableApplications();
}

QCoro::Task<QStringList> KeyboardPageServicesAdapter::listShortcuts() {
    return editors_.listShortcuts();
}

std::optional<QString> KeyboardPageServicesAdapter::systemActionUnavailableReason(SystemSettingType type) {
    return editors_.systemActionUnavailableReason(type);
}

std::optional<QString> KeyboardPageServicesAdapter::shortcutsUnavailableReason() {
    return editors_.shortcutsUnavailableReason();
}

} // namespace velmora

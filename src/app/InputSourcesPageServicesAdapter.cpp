/*
 * Serves the Input Sources page by passing its calls on to the program's shared objects and to the
 * settings services, keeping no state of its own beyond the reference to those services. Changes
 * travel the other way: the constructor relays two signals as changed() and turns the desktop's
 * notice into sourcesChanged(), so the page has one object to listen to.
 */
#include "app/InputSourcesPageServicesAdapter.h"

#include "actions/ActionDispatcher.h"
#include "app/AppCoordinator.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "platform/InputSourceSelector.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "ui/settings/SettingsServices.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {

InputSourcesPageServicesAdapter::InputSourcesPageServicesAdapter(SettingsServices& settingsServices,
                                                                 QObject* parent)
    : InputSourcesPageServices(parent), settingsServices_(settingsServices) {
    // Signal joined to signal: a change in the settings services goes out again as this object's
    // own. The connection ends with either object.
    connect(&settingsServices_, &SettingsServices::changed, this, &InputSourcesPageServices::changed);
    connect(&InputSourceService::shared(), &InputSourceService::recentAutomaticSwitchesChanged, this,
            &InputSourcesPageServices::changed);
    // The desktop's notice: the list and the current source are both read again.
    Platform::current().inputSourceSelector->observeSourcesChanged([self = QPointer(this)] {
        // The observer is not removed in the destructor, so it may be called after this object is
        // gone. QPointer is null by then and the notice is dropped.
        if (self) emit self->sourcesChanged();
    });
}

InputSourcesPageServicesAdapter::~InputSourcesPageServicesAdapter() = default;

StoreContext& InputSourcesPageServicesAdapter::context() {
    return PersistenceController::shared().viewContext();
}

SettingsStore& InputSourcesPageServicesAdapter::settings() {
    return SettingsStore::shared();
}

InputSourceService& InputSourcesPageServicesAdapter::inputSources() {
    return InputSourceService::shared();
}

ActionDispatcher* InputSourcesPageServicesAdapter::dispatcher() {
    return &ActionDispatcher::shared();
}

bool InputSourcesPageServicesAdapter::isMasterSwitchOn() const {
    return MasterSwitch::shared().isOn();
}

bool InputSourcesPageServicesAdapter::accessibilityGranted() const {
    return settingsServices_.accessibilityGranted();
}

bool InputSourcesPageServicesAdapter::inputMonitoringGranted() const {
    return settingsServices_.inputMonitoringGranted();
}

void InputSourcesPageServicesAdapter::openAccessibilitySettings() {
    settingsServices_.openAccessibilitySettings();
}

void InputSourcesPageServicesAdapter::openInputMonitoringSettings() {
    settingsServices_.openInputMonitoringSettings();
}

void InputSourcesPageServicesAdapter::applyInputSourceRules() {
    AppCoordinator::shared().applyInputSourceRules();
}

std::vector<ApplicationChoice> InputSourcesPageServicesAdapter::applications() {
    return programApplicationChoices();
}

std::optional<QString> InputSourcesPageServicesAdapter::switchingUnavailableReason() {
    return Platform::current().inputSourceSelector->selectionUnavailableReason();
}

std::optional<QString> InputSourcesPageServicesAdapter::websiteRulesUnavailableReason() {
    // nullopt means that there is no obstacle. The answer is worked out at each call, so a grant
    // shows the next time the page asks.
    if (settingsServices_.accessibilityGranted()) return std::nullopt;
    return tr("Website rules need Accessibility to read the browser's address.");
}

} // namespace velmora

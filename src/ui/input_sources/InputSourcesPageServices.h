#pragma once

#include "core/ApplicationChoices.h"
#include "input_sources/InputSourceService.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

class ActionDispatcher;
class KeyboardSpecialKeyCenter;
class SettingsStore;
class StoreContext;

// What the Input Sources page needs of the running program. The application layer implements it over
// its services; tests pass a fake over their own store and switching service. Main thread only.
class InputSourcesPageServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual StoreContext& context() = 0;
    virtual SettingsStore& settings() = 0;
    // The switching service: installed sources, the current one, the recent automatic switches.
    virtual InputSourceService& inputSources() = 0;
    // The running dispatcher; nothing in a build without one (shortcuts are then stored only).
    virtual ActionDispatcher* dispatcher() = 0;
    // The special-key centre the shortcut recorder listens to; null: the shared one.
    virtual KeyboardSpecialKeyCenter* specialKeyCenter() { return nullptr; }

    virtual bool isMasterSwitchOn() const = 0;
    virtual bool accessibilityGranted() const = 0;
    virtual bool inputMonitoringGranted() const = 0;
    // Open the system's page for the permission, then poll the permissions for 180 s.
    virtual void openAccessibilitySettings() = 0;
    virtual void openInputMonitoringSettings() = 0;
    // Applies the frontmost application's rule (or stops following websites) after the switch changed.
    virtual void applyInputSourceRules() = 0;

    // Applications a rule can be made for: the running ones, then the installed ones.
    virtual std::vector<ApplicationChoice> applications() = 0;
    // Why no rule can select a source in this session; nothing when rules work.
    virtual std::optional<QString> switchingUnavailableReason() = 0;
    // Why website rules cannot follow the browser here; nothing when they can.
    virtual std::optional<QString> websiteRulesUnavailableReason() = 0;

signals:
    // Permissions, the master switch, the recent switches: redraw what shows them.
    void changed();
    // The installed sources may have changed (the current one with them).
    void sourcesChanged();
    void currentSourceChanged();
};

} // namespace velmora

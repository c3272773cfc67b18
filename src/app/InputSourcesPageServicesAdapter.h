#pragma once

#include "ui/input_sources/InputSourcesPageServices.h"

#include <memory>

namespace velmora {

class SettingsServices;

// The Input Sources page over the running program: the shared store, switching service and
// dispatcher; permissions go through the settings window's services.
class InputSourcesPageServicesAdapter final : public InputSourcesPageServices {
    Q_OBJECT
public:
    explicit InputSourcesPageServicesAdapter(SettingsServices& settingsServices, QObject* parent = nullptr);
    ~InputSourcesPageServicesAdapter() override;

    StoreContext& context() override;
    SettingsStore& settings() override;
    InputSourceService& inputSources() override;
    ActionDispatcher* dispatcher() override;
    bool isMasterSwitchOn() const override;
    bool accessibilityGranted() const override;
    bool inputMonitoringGranted() const override;
    void openAccessibilitySettings() override;
    void openInputMonitoringSettings() override;
    void applyInputSourceRules() override;
    std::vector<ApplicationChoice> applications() override;
    std::optional<QString> switchingUnavailableReason() override;
    std::optional<QString> websiteRulesUnavailableReason() override;

private:
    SettingsServices& settingsServices_;
};

} // namespace velmora

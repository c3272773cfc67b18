#pragma once

#include "ui/keyboard/KeyboardPageServices.h"

namespace velmora {

class MousePageServices;
class SettingsServices;

// The Keyboard page's view of the running program: the shared store and dispatcher, the master switch
// and Accessibility through the settings window's services, the action editors' choosers through the
// Mouse page's.
class KeyboardPageServicesAdapter final : public KeyboardPageServices {
    Q_OBJECT
public:
    KeyboardPageServicesAdapter(SettingsServices& settings, MousePageServices& editors,
                                QObject* parent = nullptr);

    StoreContext& context() override;
    ActionDispatcher* dispatcher() override;
    bool isMasterSwitchOn() const override;
    void setMasterSwitchOn(bool on) override;
    bool accessibilityGranted() const override;
    void openAccessibilitySettings() override;

    std::vector<ApplicationChoice> launchableApplications() override;
    QCoro::Task<QStringList> listShortcuts() override;
    std::optional<QString> systemActionUnavailableReason(SystemSettingType type) override;
    std::optional<QString> shortcutsUnavailableReason() override;

private:
    SettingsServices& settings_;
    MousePageServices& editors_;
};

} // namespace velmora

#pragma once

#include "app/AppDelegate.h"

namespace velmora {

class FirstRunAndFeedback;
class GamingBluetoothWiring;
class SettingsWindowCoordinator;

// The delegate's windows and devices in the running program: the settings window, the first-run
// onboarding, the gaming mice and the Qt event loop.
class ProgramDelegateHost final : public AppDelegateHost {
public:
    ProgramDelegateHost(SettingsWindowCoordinator& settingsWindow, FirstRunAndFeedback& firstRun,
                        GamingBluetoothWiring& gaming)
        : settingsWindow_(settingsWindow), firstRun_(firstRun), gaming_(gaming) {}

    void showSettingsWindow() override;
    void closeSettingsWindow() override;
    bool presentOnboardingIfNeeded() override;
    void closeOnboardingIfPresented() override;
    void resetGamingMouseAdapter() override;
    void restoreOnboardModes(std::function<void()> done) override;
    void quitEventLoop() override;

private:
    SettingsWindowCoordinator& settingsWindow_;
    FirstRunAndFeedback& firstRun_;
    GamingBluetoothWiring& gaming_;
};

} // namespace velmora

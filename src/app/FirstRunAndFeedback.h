#pragma once

#include "core_kit/NotificationCenter.h"
#include "diagnostics/DiagnosticsExportService.h"
#include "ui/feedback/ActionFeedbackHUD.h"
#include "ui/onboarding/OnboardingCoordinator.h"
#include "ui/onboarding/OnboardingWindowCoordinator.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class SettingsServices;

// The program's action feedback overlay and its first-run onboarding, wired to the settings store,
// the permission monitor, the settings window and the relaunch. Main thread.
class FirstRunAndFeedback : private OnboardingWindowHost {
public:
    FirstRunAndFeedback(SettingsServices& settingsServices, std::function<void()> showSettings,
                        std::function<void()> closeSettings);
    ~FirstRunAndFeedback() override;

    // Early in the start: the launch-time snapshot, one evaluation, the permission observation.
    void startOnboarding();
    // Once the program is ready: the overlay's window and font, so its first showing does not stall.
    void prepareFeedback();
    bool presentOnboardingIfNeeded();
    void closeOnboardingIfPresented();

private:
    std::unique_ptr<SettingsWindowSurface> makeOnboardingWindow() override;
    void showSettings() override { showSettings_(); }
    void closeSettings() override { closeSettings_(); }
    void activateApplication() override {}

    std::function<void()> showSettings_;
    std::function<void()> closeSettings_;
    std::unique_ptr<ActionFeedbackHost> feedbackHost_;
    std::unique_ptr<ActionFeedbackHUD> hud_;
    ScopedObserver actionObserver_;
    std::unique_ptr<InputMonitoringLaunchSnapshot> launchSnapshot_;
    std::unique_ptr<OnboardingHost> onboardingHost_;
    std::unique_ptr<OnboardingCoordinator> onboarding_;
    std::unique_ptr<OnboardingWindowCoordinator> onboardingWindow_;
};

// The Diagnostics Center over the program's devices, raw input and export (the General page's support
// inspector).
QWidget* makeProgramDiagnosticsCenter(SettingsServices& settingsServices, std::function<void()> onClose);

// What the diagnostics export reads of the device runtimes, asked on the main thread when an export
// starts. Set while the runtimes live; unset (empty functions): no runtimes in this process, so the
// export shows no receiver readiness and no Bluetooth LE links.
struct DiagnosticsRuntimeFacts {
    std::function<std::optional<DiagnosticsExportService::ReceiverReadiness>(const QString& deviceID)>
        receiverReadiness;
    std::function<std::vector<DiagnosticsExportService::BLEHIDPPSnapshot>()> bleHIDPPSnapshots;
};
void setDiagnosticsRuntimeFacts(DiagnosticsRuntimeFacts facts);

} // namespace velmora

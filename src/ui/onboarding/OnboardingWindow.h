#pragma once

#include "ui/onboarding/OnboardingStepView.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

// The small window that shows the step of the onboarding flow: 560 x 440, not resizable, titled
// "Velmora Setup". Its close button dismisses onboarding (like "Not now") instead of closing by itself.
class OnboardingWindow : public QWidget, public SettingsWindowSurface {
    Q_OBJECT
public:
    static constexpr int contentWidth = 560;
    static constexpr int contentHeight = 440;

    OnboardingWindow(OnboardingCoordinator& coordinator, Scheduler& scheduler, QWidget* parent = nullptr);

    void makeKeyAndOrderFront() override;
    void close() override;
    void setOnWillClose(std::function<void()> onWillClose) override { onWillClose_ = std::move(onWillClose); }

    // The shown step; null for `none`.
    OnboardingStepView* stepView() const { return step_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPresentation(OnboardingPresentation presentation);

    OnboardingCoordinator& coordinator_;
    Scheduler& scheduler_;
    QPointer<OnboardingStepView> step_;
    bool closingFromCode_ = false;
    std::function<void()> onWillClose_;
};

} // namespace velmora

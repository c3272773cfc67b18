#pragma once

#include "ui/onboarding/OnboardingCoordinator.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QObject>

#include <functional>
#include <memory>

namespace velmora {

// Shows the onboarding window instead of the settings window while onboarding has a step and the
// user has not put it off; hands over to the settings window when onboarding ends or is dismissed.
// A dismissal holds for the rest of the process. Main thread.
class OnboardingWindowCoordinator : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        OnboardingCoordinator& onboarding;
        std::function<std::unique_ptr<SettingsWindowSurface>()> makeWindow;
        std::function<void()> showSettings;
        std::function<void()> closeSettings;
        // Brings the program to the front before the window shows.
        std::function<void()> activate;
    };

    explicit OnboardingWindowCoordinator(Dependencies dependencies, QObject* parent = nullptr);

    // True when the onboarding window was brought up (the settings window stays closed).
    bool presentIfNeeded();
    // The settings window's close request: hides onboarding without deferring it.
    void closeIfPresented();

    bool isPresented() const { return presented_; }
    bool isDeferred() const { return deferred_; }
    SettingsWindowSurface* window() const { return window_.get(); }

private:
    void handlePresentation(OnboardingPresentation presentation);
    void handleDismissal();

    Dependencies deps_;
    std::unique_ptr<SettingsWindowSurface> window_;
    bool presented_ = false;
    bool deferred_ = false;
};

} // namespace velmora

#pragma once

#include "ui/onboarding/OnboardingCoordinator.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QObject>

#include <memory>

namespace velmora {

// What the onboarding window's coordinator asks of the program around it.
class OnboardingWindowHost {
public:
    virtual ~OnboardingWindowHost() = default;
    // Null: no window could be made, and onboarding is not presented.
    virtual std::unique_ptr<SettingsWindowSurface> makeOnboardingWindow() = 0;
    virtual void showSettings() = 0;
    virtual void closeSettings() = 0;
    // Brings the program to the front before the window shows.
    virtual void activateApplication() = 0;
};

// Shows the onboarding window instead of the settings window while onboarding has a step and the
// user has not put it off; hands over to the settings window when onboarding ends or is dismissed.
// A dismissal holds for the rest of the process. Main thread.
class OnboardingWindowCoordinator : public QObject {
    Q_OBJECT
public:
    // Both outlive the coordinator.
    OnboardingWindowCoordinator(OnboardingCoordinator& onboarding, OnboardingWindowHost& host,
                                QObject* parent = nullptr);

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

    OnboardingCoordinator& onboarding_;
    OnboardingWindowHost& host_;
    std::unique_ptr<SettingsWindowSurface> window_;
    bool presented_ = false;
    bool deferred_ = false;
};

} // namespace velmora

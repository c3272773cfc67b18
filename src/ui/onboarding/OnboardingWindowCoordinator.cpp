/*
 * Decides whether the onboarding window or the settings window is up, and switches between them
 * through the host. presentIfNeeded brings onboarding up and sets presented_, which the closing
 * paths check and clear before they close the window.
 */
#include "ui/onboarding/OnboardingWindowCoordinator.h"

namespace velmora {

OnboardingWindowCoordinator::OnboardingWindowCoordinator(OnboardingCoordinator& onboarding,
                                                         OnboardingWindowHost& host, QObject* parent)
    : QObject(parent), onboarding_(onboarding), host_(host) {
    // Presentation values arrive on a later turn of the event loop; dismissals at once.
    connect(&onboarding_, &OnboardingCoordinator::presentationChanged, this,
            &OnboardingWindowCoordinator::handlePresentation, Qt::QueuedConnection);
    connect(&onboarding_, &OnboardingCoordinator::dismissalRequested, this,
            &OnboardingWindowCoordinator::handleDismissal, Qt::DirectConnection);
}

bool OnboardingWindowCoordinator::presentIfNeeded() {
    if (onboarding_.currentPresentation() == OnboardingPresentation::none) return false;
    if (deferred_) return false;
    // The window is made on first use and kept after closing, so a later call shows the same one
    // again.
    if (!window_) {
        window_ = host_.makeOnboardingWindow();
        if (!window_) return false;
        window_->setOnWillClose([] {});
    }
    host_.closeSettings();
    presented_ = true;
    host_.activateApplication();
    window_->makeKeyAndOrderFront();
    return true;
}

void OnboardingWindowCoordinator::closeIfPresented() {
    if (!presented_) return;
    presented_ = false;
    if (window_) window_->close();
}

void OnboardingWindowCoordinator::handlePresentation(OnboardingPresentation presentation) {
    if (presentation != OnboardingPresentation::none || !presented_) return;
    // The signal is queued, so its value may be outdated by now. If a new step has begun since
    // `none` was sent, the window stays up.
    if (onboarding_.currentPresentation() != OnboardingPresentation::none) return;
    presented_ = false;
    if (window_) window_->close();
    host_.showSettings();
}

void OnboardingWindowCoordinator::handleDismissal() {
    if (!presented_) return;
    presented_ = false;
    // From here on presentIfNeeded returns false even while a step remains.
    deferred_ = true;
    if (window_) window_->close();
    host_.showSettings();
}

} // namespace velmora

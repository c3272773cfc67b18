#include "ui/onboarding/OnboardingWindowCoordinator.h"

namespace velmora {

OnboardingWindowCoordinator::OnboardingWindowCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {
    // Presentation values arrive on a later turn of the event loop; dismissals at once.
    connect(&deps_.onboarding, &OnboardingCoordinator::presentationChanged, this,
            &OnboardingWindowCoordinator::handlePresentation, Qt::QueuedConnection);
    connect(&deps_.onboarding, &OnboardingCoordinator::dismissalRequested, this,
            &OnboardingWindowCoordinator::handleDismissal, Qt::DirectConnection);
}

bool OnboardingWindowCoordinator::presentIfNeeded() {
    if (deps_.onboarding.currentPresentation() == OnboardingPresentation::none) return false;
    if (deferred_) return false;
    if (!window_) {
        window_ = deps_.makeWindow();
        if (!window_) return false;
        window_->setOnWillClose([] {});
    }
    if (deps_.closeSettings) deps_.closeSettings();
    presented_ = true;
    if (deps_.activate) deps_.activate();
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
    if (deps_.onboarding.currentPresentation() != OnboardingPresentation::none) return;
    presented_ = false;
    if (window_) window_->close();
    if (deps_.showSettings) deps_.showSettings();
}

void OnboardingWindowCoordinator::handleDismissal() {
    if (!presented_) return;
    presented_ = false;
    deferred_ = true;
    if (window_) window_->close();
    if (deps_.showSettings) deps_.showSettings();
}

} // namespace velmora

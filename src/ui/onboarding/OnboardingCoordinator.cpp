/*
 * Turns four host probes into one current onboarding presentation and signals only when it
 * changes. `start` evaluates at once and then installs the permission observation, whose change
 * handler queues an evaluation on the scheduler instead of running it in place. The step actions
 * that request access or finish onboarding call the host first and evaluate in the same call, so
 * the next step follows from the host's new answers.
 */
#include "ui/onboarding/OnboardingCoordinator.h"

namespace velmora {

// Relies on declaration order: `checkAccess_` is initialised first, so the launch check calls the
// member and not the moved-from parameter.
InputMonitoringLaunchSnapshot::InputMonitoringLaunchSnapshot(std::function<bool()> checkAccess)
    : checkAccess_(std::move(checkAccess)), launchTimeGranted_(checkAccess_ && checkAccess_()) {}

bool InputMonitoringLaunchSnapshot::isEffective() const {
    // An empty function leaves `launchTimeGranted_` false, and the short circuit then keeps it
    // from being called.
    return launchTimeGranted_ && checkAccess_();
}

OnboardingCoordinator::OnboardingCoordinator(OnboardingHost& host, Scheduler& scheduler, QObject* parent)
    : QObject(parent), host_(host), scheduler_(scheduler) {}

OnboardingCoordinator::~OnboardingCoordinator() {
    for (const auto& connection : connections_)
        QObject::disconnect(connection);
    // The queued task captures `this`, so it must not outlive the object.
    if (pendingEvaluation_) scheduler_.cancel(pendingEvaluation_);
}

OnboardingPresentation OnboardingCoordinator::choose(bool accessibility, bool inputMonitoring,
                                                     bool hookEffective, bool completed) {
    if (!accessibility) return OnboardingPresentation::stepAccessibility;
    if (!inputMonitoring) return OnboardingPresentation::stepInputMonitoring;
    if (!hookEffective) return OnboardingPresentation::restartFallback;
    if (!completed) return OnboardingPresentation::welcomeBack;
    return OnboardingPresentation::none;
}

void OnboardingCoordinator::start(PermissionSource source) {
    if (!hasStarted_) {
        hasStarted_ = true;
        evaluate();
    }
    startObservingPermissions(std::move(source));
}

void OnboardingCoordinator::evaluate() {
    // Every probe is asked every time, in this order.
    const bool accessibility = host_.accessibilityEnabled();
    const bool inputMonitoring = host_.inputMonitoringEnabled();
    const bool hook = host_.hookProbe();
    const bool completed = host_.onboardingCompleted();
    const auto next = choose(accessibility, inputMonitoring, hook, completed);
    if (next == current_) return;
    // Stored before the signal, so a slot reading `currentPresentation` sees the new value.
    current_ = next;
    emit presentationChanged(next);
}

void OnboardingCoordinator::notePresentationShown() {
    if (current_ == OnboardingPresentation::stepAccessibility ||
        current_ == OnboardingPresentation::stepInputMonitoring)
        shownPermissionStep_ = true;
}

void OnboardingCoordinator::scheduleEvaluation() {
    if (pendingEvaluation_) return;
    pendingEvaluation_ = scheduler_.schedule(0, [this] {
        // Cleared before evaluating, so a change reported meanwhile can queue another run.
        pendingEvaluation_ = 0;
        evaluate();
    });
}

void OnboardingCoordinator::startObservingPermissions(PermissionSource source) {
    if (observing_) return;
    observing_ = true;
    if (source) connections_ = source([this] { scheduleEvaluation(); });
    // The observation starts with the current values.
    scheduleEvaluation();
}

void OnboardingCoordinator::dismiss() {
    emit dismissalRequested();
    host_.closePopover();
}

void OnboardingCoordinator::requestAccessibility() {
    host_.requestAccessibility();
    evaluate();
}

void OnboardingCoordinator::requestInputMonitoring() {
    host_.requestInputMonitoring();
    evaluate();
}

void OnboardingCoordinator::restartApp() {
    host_.restartApp();
}

void OnboardingCoordinator::getStarted() {
    host_.setOnboardingCompleted(true);
    evaluate();
}

} // namespace velmora

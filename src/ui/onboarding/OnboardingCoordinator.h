#pragma once

#include "core/Scheduler.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <vector>

namespace velmora {

enum class OnboardingPresentation {
    none,
    stepAccessibility,
    stepInputMonitoring,
    welcomeBack,
    restartFallback
};

// Whether input monitoring was granted when this process started: a grant made later only takes
// effect in a new process (the input devices were opened, or not, at start).
class InputMonitoringLaunchSnapshot {
public:
    explicit InputMonitoringLaunchSnapshot(std::function<bool()> checkAccess);
    bool launchTimeGranted() const { return launchTimeGranted_; }
    // False when it was not granted at launch; otherwise whether it still is.
    bool isEffective() const;

private:
    std::function<bool()> checkAccess_;
    bool launchTimeGranted_;
};

// Decides which first-run step, if any, the user must see, over four injected probes. The window
// shows and hides itself from `currentPresentation`; the steps call the actions. Main thread.
class OnboardingCoordinator : public QObject {
    Q_OBJECT
public:
    struct Probes {
        std::function<bool()> accessibilityEnabled;
        std::function<bool()> inputMonitoringEnabled;
        std::function<bool()> hookProbe; // input monitoring effective in this process
        std::function<bool()> completedGetter;
        std::function<void(bool)> completedSetter;
        std::function<void()> requestAccessibility;
        std::function<void()> requestInputMonitoring;
        std::function<void()> restartApp;
        std::function<void()> closePopover;
    };
    // Connects a change handler to the permission values; returns the connections made.
    using PermissionSource =
        std::function<std::vector<QMetaObject::Connection>(std::function<void()> changed)>;

    OnboardingCoordinator(Probes probes, Scheduler& scheduler, QObject* parent = nullptr);
    ~OnboardingCoordinator() override;

    static OnboardingPresentation choose(bool accessibility, bool inputMonitoring, bool hookEffective,
                                         bool completed);

    // Once per process: one evaluation, then the permission observation.
    void start(PermissionSource source);
    void evaluate();
    // Installs the observation once; evaluations run on a later turn, after the values are published.
    void startObservingPermissions(PermissionSource source);

    OnboardingPresentation currentPresentation() const { return current_; }
    bool hasStarted() const { return hasStarted_; }
    bool isObservingPermissions() const { return !connections_.empty() || observing_; }

    // Step actions.
    void dismiss();
    void requestAccessibility();
    void requestInputMonitoring();
    void restartApp();
    void getStarted();

signals:
    void presentationChanged(OnboardingPresentation presentation);
    void dismissalRequested();

private:
    void scheduleEvaluation();

    Probes probes_;
    Scheduler& scheduler_;
    OnboardingPresentation current_ = OnboardingPresentation::none;
    bool hasStarted_ = false;
    bool observing_ = false;
    std::vector<QMetaObject::Connection> connections_;
    TimerId pendingEvaluation_ = 0;
};

} // namespace velmora

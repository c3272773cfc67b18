#pragma once

#include "core_kit/Scheduler.h"
#include "platform/Permissions.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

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

// What onboarding asks of the program: the four probes it decides by and what the steps' buttons do.
class OnboardingHost {
public:
    virtual ~OnboardingHost() = default;
    virtual bool accessibilityEnabled() = 0;
    virtual bool inputMonitoringEnabled() = 0;
    // Input monitoring effective in this process.
    virtual bool hookProbe() = 0;
    virtual bool onboardingCompleted() = 0;
    virtual void setOnboardingCompleted(bool completed) = 0;
    virtual void requestAccessibility() = 0;
    virtual void requestInputMonitoring() = 0;
    virtual void restartApp() = 0;
    virtual void closePopover() = 0;
    // Whether the program reads the mice themselves, read now; when not, what is missing and the one
    // step that gives it, in a user's words. The steps say it as they are shown.
    virtual PermissionStatus mouseAccess() = 0;
};

// Decides which first-run step, if any, the user must see, over the host's four probes. The window
// shows and hides itself from `currentPresentation`; the steps call the actions. Main thread.
class OnboardingCoordinator : public QObject {
    Q_OBJECT
public:
    // Connects a change handler to the permission values; returns the connections made. Empty: the
    // values are not observed, only evaluated when asked.
    using PermissionSource =
        std::function<std::vector<QMetaObject::Connection>(std::function<void()> changed)>;

    // `host` outlives the coordinator.
    OnboardingCoordinator(OnboardingHost& host, Scheduler& scheduler, QObject* parent = nullptr);
    ~OnboardingCoordinator() override;

    static OnboardingPresentation choose(bool accessibility, bool inputMonitoring, bool hookEffective,
                                         bool completed);

    // Once per process: one evaluation, then the permission observation.
    void start(PermissionSource source);
    void evaluate();
    // Installs the observation once; evaluations run on a later turn, after the values are published.
    void startObservingPermissions(PermissionSource source);

    OnboardingPresentation currentPresentation() const { return current_; }
    PermissionStatus mouseAccess() { return host_.mouseAccess(); }
    // A permission step was on screen in this process; without one the last step is no "step 3 of 3"
    // and nobody is welcomed back. A step decided before the permissions were read, never shown,
    // does not count.
    bool hasShownPermissionStep() const { return shownPermissionStep_; }
    // The window calls this whenever it shows the current presentation.
    void notePresentationShown();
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

    OnboardingHost& host_;
    Scheduler& scheduler_;
    OnboardingPresentation current_ = OnboardingPresentation::none;
    bool hasStarted_ = false;
    bool observing_ = false;
    bool shownPermissionStep_ = false;
    std::vector<QMetaObject::Connection> connections_;
    TimerId pendingEvaluation_ = 0;
};

} // namespace velmora

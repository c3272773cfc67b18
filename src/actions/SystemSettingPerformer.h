#pragma once

#include "actions/SystemSettingType.h"
#include "platform/DesktopCommands.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace velmora {

class AccessibilityGate;
class AlertPresenter;
class KeyEventPoster;
class ModifierHoldController;
class ScriptExecutor;
class ScrollEventPoster;
class SpaceSwitcher;

// The input-source service's side of "next input source"; throws ActionError when it cannot switch.
class InputSourceCycler {
public:
    virtual ~InputSourceCycler() = default;
    virtual void selectNextInputSource() = 0;
};

// Smooth scrolling's side of a sideways scroll step; throws ActionError when it cannot post one.
class HorizontalScrollStepper {
public:
    virtual ~HorizontalScrollStepper() = default;
    virtual void postHorizontalStep(HorizontalStepDirection direction) = 0;
};

// Carries out one system action, as it is meant on a Linux desktop, on the main thread. Every action
// whose effect cannot happen throws ActionError: keys that cannot be posted (Fn among them), desktop
// commands the session does not offer or that fail, scripts that fail, services not installed.
class SystemSettingPerformer {
public:
    struct Services {
        KeyEventPoster& keys;
        const ModifierHoldController& holds;
        AccessibilityGate& accessibility;
        AlertPresenter& alerts;
        SpaceSwitcher& spaces;
        ScriptExecutor& scripts;
        DesktopCommands& desktop;
        ScrollEventPoster& scroll;
        std::function<void(std::function<void()>)> postToMain;
    };
    explicit SystemSettingPerformer(Services services);
    static SystemSettingPerformer& shared();

    // Installed by the input-source service at start-up. Null: no input-source service in this
    // process; the action logs that and fails.
    void setInputSourceCycler(InputSourceCycler* cycler) { cycleInputSource_ = cycler; }
    // Installed by smooth scrolling at start-up. Null: no smooth scrolling in this process; the
    // step logs that and fails.
    void setHorizontalScrollStepper(HorizontalScrollStepper* stepper) { scrollStep_ = stepper; }

    QCoro::Task<void> perform(SystemSettingType type);

    // The alert of Empty Trash on a later main-queue turn; the trash is emptied only when its first
    // button is chosen. Completes once the user has answered and the command has run.
    QCoro::Task<void> confirmAndEmptyTrash();
    // Control held around one wheel notch, up to zoom in.
    void trackpadZoomStep(TrackpadZoomDirection direction);

private:
    void postShortcut(const SystemSettingBehaviour::KeyShortcut& shortcut);
    void runDesktopCommand(DesktopCommand command);
    QCoro::Task<void> runAppleScript(QString source);
    void switchSpace(SpaceSwitchDirection direction);
    void cycleInputSource();
    void scrollStep(HorizontalStepDirection direction);

    Services services_;
    InputSourceCycler* cycleInputSource_ = nullptr;
    HorizontalScrollStepper* scrollStep_ = nullptr;
};

// Throws ActionError::notPerformed with the result's reason, logged, unless the command was done.
void requireDesktopCommandDone(DesktopCommand command, const DesktopCommandResult& result);

} // namespace velmora

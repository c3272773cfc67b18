#pragma once

#include "actions/SystemSettingType.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace velmora {

class AccessibilityGate;
class AlertPresenter;
class DockAndSpaces;
class GestureEventPoster;
class KeyEventPoster;
class ModifierHoldController;
class ScriptExecutor;
class SpaceSwitcher;

// Carries out one system action on the main thread. Keyboard entries that lack Accessibility or cannot
// post, and scripts that fail, throw ActionError; everything else only logs its failures.
class SystemSettingPerformer {
public:
    struct Services {
        KeyEventPoster& keys;
        const ModifierHoldController& holds;
        AccessibilityGate& accessibility;
        DockAndSpaces& dock;
        AlertPresenter& alerts;
        GestureEventPoster& gestures;
        SpaceSwitcher& spaces;
        ScriptExecutor& scripts;
        std::function<void(std::function<void()>)> postToMain;
    };
    // Installed by the input-source and smooth-scroll services at start-up.
    using InputSourceCycler = std::function<void()>;
    using HorizontalScrollStepper = std::function<void(HorizontalStepDirection)>;

    explicit SystemSettingPerformer(Services services);
    static SystemSettingPerformer& shared();

    void setInputSourceCycler(InputSourceCycler cycler) { cycleInputSource_ = std::move(cycler); }
    void setHorizontalScrollStepper(HorizontalScrollStepper stepper) { scrollStep_ = std::move(stepper); }

    QCoro::Task<void> perform(SystemSettingType type);

    // The alert of Empty Trash; runs the script only when its first button is chosen.
    QCoro::Task<void> confirmAndEmptyTrash();
    void toggleStageManager();
    // Began, changed, ended at once; stops at the first event that cannot be created.
    void trackpadZoomStep(TrackpadZoomDirection direction);

private:
    void postShortcut(const SystemSettingBehaviour::KeyShortcut& shortcut);
    QCoro::Task<void> runAppleScript(QString source);
    void sendDockNotification(const QString& name);
    void cycleInputSource();
    void scrollStep(HorizontalStepDirection direction);

    Services services_;
    InputSourceCycler cycleInputSource_;
    HorizontalScrollStepper scrollStep_;
};

} // namespace velmora

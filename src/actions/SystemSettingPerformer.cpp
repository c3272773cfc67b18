#include "actions/SystemSettingPerformer.h"

#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ScriptExecutor.h"
#include "actions/SpaceSwitcher.h"
#include "core/AppLog.h"
#include "core/Clock.h"
#include "core/MainThread.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/AlertPresenter.h"
#include "platform/DockAndSpaces.h"
#include "platform/GestureEventPoster.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace velmora {

namespace {
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

const QString windowManagerGloballyEnabled = QStringLiteral("GloballyEnabled");

QString tr(const char* text) {
    return QCoreApplication::translate("SystemSettingAction", text);
}
} // namespace

SystemSettingPerformer::SystemSettingPerformer(Services services) : services_(std::move(services)) {}

SystemSettingPerformer& SystemSettingPerformer::shared() {
    auto& platform = Platform::current();
    static SystemSettingPerformer performer(
        {*platform.keyEventPoster, ModifierHoldController::shared(), AccessibilityGate::shared(),
         *platform.dockAndSpaces, *platform.alerts, *platform.gestureEvents, SpaceSwitcher::shared(),
         ScriptExecutor::shared(), [](std::function<void()> work) { postToMain(std::move(work)); }});
    return performer;
}

QCoro::Task<void> SystemSettingPerformer::perform(SystemSettingType type) {
    namespace B = SystemSettingBehaviour;
    const auto& behaviour = catalogueEntry(type).behaviour;
    if (const auto* script = std::get_if<B::AppleScript>(&behaviour)) {
        co_await runAppleScript(QString::fromUtf8(script->source));
        co_return;
    }
    std::visit(
        Overloaded{
            [&](const B::KeyShortcut& shortcut) { postShortcut(shortcut); },
            [&](const B::DockNotification& dock) { sendDockNotification(QString::fromLatin1(dock.name)); },
            [&](const B::AppleScript&) {},
            [&](const B::ConfirmedEmptyTrash&) {
                // The action returns before the user answers.
                services_.postToMain([this] { confirmAndEmptyTrash(); });
            },
            [&](const B::StageManagerToggle&) { toggleStageManager(); },
            [&](const B::NextInputSource&) { cycleInputSource(); },
            [&](const B::SpaceSwitch& space) { services_.spaces.switchSpace(space.direction); },
            [&](const B::HorizontalScrollStep& step) { scrollStep(step.direction); },
            [&](const B::TrackpadZoomStep& zoom) { trackpadZoomStep(zoom.direction); },
        },
        behaviour);
}

void SystemSettingPerformer::postShortcut(const SystemSettingBehaviour::KeyShortcut& shortcut) {
    // Posted keys without Accessibility, or keys that could not be posted, are a failed run.
    if (!services_.accessibility.requireAccessibility(services_.keys)) throw ActionError::invalidAction();
    if (!SystemShortcutEvent::post(shortcut.keyCode, shortcut.modifiers, shortcut.policy, services_.keys,
                                   services_.holds))
        throw ActionError::invalidAction();
}

QCoro::Task<void> SystemSettingPerformer::runAppleScript(QString source) {
    try {
        co_await services_.scripts.run(source);
    } catch (const ActionError& error) {
        logError(QStringLiteral("System setting execution failed: ") + error.message());
        throw;
    }
}

void SystemSettingPerformer::sendDockNotification(const QString& name) {
    if (!services_.dock.sendDockNotification(name))
        logError(QStringLiteral("Dock notification unavailable: ") + name);
}

QCoro::Task<void> SystemSettingPerformer::confirmAndEmptyTrash() {
    const AlertRequest request{tr("Empty Trash?"),
                               tr("Are you sure you want to permanently erase the items in the Trash?"),
                               AlertStyle::warning,
                               {tr("Empty Trash"), tr("Cancel")}};
    if (services_.alerts.runModal(request) != 0) co_return;
    try {
        co_await runAppleScript(QString::fromUtf8(SystemSettingScripts::emptyTrash));
    } catch (const ActionError&) {
        // Logged by runAppleScript; nobody awaits this run.
    }
}

void SystemSettingPerformer::toggleStageManager() {
    auto& dock = services_.dock;
    dock.synchronizeWindowManagerPreferences();
    const QVariant current = dock.windowManagerPreference(windowManagerGloballyEnabled);
    const bool enabled = current.typeId() == QMetaType::Bool && current.toBool();
    dock.setWindowManagerPreference(windowManagerGloballyEnabled, !enabled);
    if (dock.synchronizeWindowManagerPreferences())
        logInfo(QStringLiteral("Stage Manager toggled to ") + (enabled ? "false" : "true"));
    else
        logError(QStringLiteral("Stage Manager toggle failed to synchronize"));
}

void SystemSettingPerformer::cycleInputSource() {
    if (!cycleInputSource_) {
        logError(QStringLiteral("Input source service unavailable for cycleInputSource"));
        throw ActionError::invalidAction();
    }
    cycleInputSource_();
}

void SystemSettingPerformer::scrollStep(HorizontalStepDirection direction) {
    if (!scrollStep_) {
        logError(QStringLiteral("Smooth-scroll service unavailable for a horizontal scroll step"));
        throw ActionError::invalidAction();
    }
    scrollStep_(direction);
}

void SystemSettingPerformer::trackpadZoomStep(TrackpadZoomDirection direction) {
    const double value = direction == TrackpadZoomDirection::increase ? 0.05 : -0.05;
    auto& gestures = services_.gestures;
    if (!gestures.postMagnify(GesturePhase::began, value)) return;
    if (!gestures.postMagnify(GesturePhase::changed, value)) return;
    gestures.postMagnify(GesturePhase::ended, 0.0);
}

} // namespace velmora

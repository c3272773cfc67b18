/*
 * Carries out a system action by looking up its Linux behaviour and handing it to the service that
 * can do it. Scripts and the confirmed emptying of the trash are awaited; the other kinds run
 * synchronously inside a visitor. Services report failure by a false return, a status or a throw,
 * and the methods here turn the first two into ActionError, so a caller need only await perform().
 * The input source and scroll helpers are installed separately and must be set before their
 * actions can succeed.
 */
#include "actions/SystemSettingPerformer.h"

#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ScriptExecutor.h"
#include "actions/ScriptWatchdog.h"
#include "actions/SpaceSwitcher.h"
#include "actions/SystemSettingLinux.h"
#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/AlertPresenter.h"
#include "platform/Platform.h"
#include "platform/ScrollEventPoster.h"

#include <QCoreApplication>
#include <qcoro/qcorofuture.h>

namespace velmora {

namespace {
// Merges several lambdas into one callable, so std::visit picks the one whose parameter matches
// the held alternative. Without a deduction guide it relies on C++20 aggregate deduction.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

constexpr std::uint16_t zoomControlKey = 59;
constexpr int wheelNotch = 120;

// Names for log lines only. The switch has no default, so a compiler that checks enum switches can
// point out a new command lacking a name; the empty string covers values outside the enum.
const char* desktopCommandName(DesktopCommand command) {
    switch (command) {
    case DesktopCommand::showDesktop:
        return "showDesktop";
    case DesktopCommand::overview:
        return "overview";
    case DesktopCommand::applicationWindows:
        return "applicationWindows";
    case DesktopCommand::applicationLauncher:
        return "applicationLauncher";
    case DesktopCommand::lockScreen:
        return "lockScreen";
    case DesktopCommand::screenshot:
        return "screenshot";
    case DesktopCommand::screenshotToClipboard:
        return "screenshotToClipboard";
    case DesktopCommand::screenshotSelection:
        return "screenshotSelection";
    case DesktopCommand::screenshotSelectionToClipboard:
        return "screenshotSelectionToClipboard";
    case DesktopCommand::screenshotAndRecording:
        return "screenshotAndRecording";
    case DesktopCommand::emptyTrash:
        return "emptyTrash";
    case DesktopCommand::toggleDarkMode:
        return "toggleDarkMode";
    case DesktopCommand::toggleWindowGrouping:
        return "toggleWindowGrouping";
    }
    return "";
}

// Press and release are the same flagsChanged event on key 59; only the flags differ, Control's
// when down and 0 when up.
bool postControl(KeyEventPoster& keys, bool down) {
    const std::uint64_t flags = down ? postingFlags(ModifierKey::control) : 0;
    return keys.post({{KeyEventKind::flagsChanged, zoomControlKey, flags}}) == KeyPostResult::posted;
}
} // namespace

// Shared by the direct and the confirmed path, so both log and fail in the same way.
void requireDesktopCommandDone(DesktopCommand command, const DesktopCommandResult& result) {
    if (result.ok()) {
        logInfo(QStringLiteral("desktop_command_done command=") + desktopCommandName(command));
        return;
    }
    const bool unsupported = result.status == DesktopCommandResult::Status::unsupported;
    // Filling all three places in one arg() call keeps a percent sign in the desktop's reason from
    // being taken as a placeholder.
    logError(QStringLiteral("desktop_command_%1 command=%2 reason=%3")
                 .arg(unsupported ? QStringLiteral("unsupported") : QStringLiteral("failed"),
                      QString::fromLatin1(desktopCommandName(command)), result.reason));
    // The log keeps an empty reason as it is, while the error always gets some text to show.
    throw ActionError::notPerformed(
        result.reason.isEmpty()
            ? QCoreApplication::translate("velmora::SystemSettingPerformer", "not offered by this desktop")
            : result.reason);
}

SystemSettingPerformer::SystemSettingPerformer(Services services) : services_(std::move(services)) {}

// The services are bound on the first call and never again, so the platform must be fully set up
// by then. Most are held as references and must outlive the performer.
SystemSettingPerformer& SystemSettingPerformer::shared() {
    auto& platform = Platform::current();
    static SystemSettingPerformer performer(
        {*platform.keyEventPoster, ModifierHoldController::shared(), AccessibilityGate::shared(),
         *platform.alerts, SpaceSwitcher::shared(), ScriptExecutor::shared(), *platform.desktopCommands,
         *platform.scrollEventPoster, [](std::function<void()> work) { postToMain(std::move(work)); }});
    return performer;
}

QCoro::Task<void> SystemSettingPerformer::perform(SystemSettingType type) {
    namespace B = SystemSettingBehaviour;
    namespace L = LinuxSystemSetting;
    // Refers into the static table, so it stays valid while this coroutine is suspended.
    const auto& behaviour = linuxBehaviour(type);
    // Scripts and the trash confirmation are handled before the visitor because its lambdas are
    // plain functions and cannot co_await.
    if (const auto* script = std::get_if<B::AppleScript>(&behaviour)) {
        co_await runAppleScript(QString::fromUtf8(script->source));
        co_return;
    }
    // This branch always empties the trash and does not look at the command in the row, so
    // confirmFirst belongs on the emptyTrash row alone.
    if (const auto* command = std::get_if<L::Command>(&behaviour); command && command->confirmFirst) {
        co_await confirmAndEmptyTrash();
        co_return;
    }
    // The visitor must accept every alternative to compile. That is why AppleScript has an empty
    // handler, although the branch above has already returned for it.
    std::visit(Overloaded{
                   [&](const B::KeyShortcut& shortcut) { postShortcut(shortcut); },
                   [&](const L::Command& command) { runDesktopCommand(command.command); },
                   [&](const L::Unavailable& unavailable) {
                       logError(QStringLiteral("system_setting_unavailable type=%1 reason=%2")
                                    .arg(toString(type), QString::fromLatin1(unavailable.reason)));
                       throw ActionError::notPerformed(
                           QCoreApplication::translate("velmora::SystemSettingType", unavailable.reason));
                   },
                   [&](const B::AppleScript&) {},
                   [&](const B::NextInputSource&) { cycleInputSource(); },
                   [&](const B::SpaceSwitch& space) { switchSpace(space.direction); },
                   [&](const B::HorizontalScrollStep& step) { scrollStep(step.direction); },
                   [&](const B::TrackpadZoomStep& zoom) { trackpadZoomStep(zoom.direction); },
               },
               behaviour);
}

void SystemSettingPerformer::postShortcut(const SystemSettingBehaviour::KeyShortcut& shortcut) {
    // Posted keys without Accessibility, or keys that could not be posted, are a failed run.
    if (!services_.accessibility.requireAccessibility(services_.keys)) throw ActionError::invalidAction();
    // Comes before posting, and its only way to stop the run is to throw, so an unpostable
    // shortcut sends no keys.
    requirePostableOnLinux(shortcut.keyCode, shortcut.modifiers);
    if (!SystemShortcutEvent::post(shortcut.keyCode, shortcut.modifiers, shortcut.policy, services_.keys,
                                   services_.holds))
        throw ActionError::invalidAction();
}

void SystemSettingPerformer::runDesktopCommand(DesktopCommand command) {
    requireDesktopCommandDone(command, services_.desktop.run(command));
}

// Owns its source text for as long as the script runs. An ActionError is logged and rethrown
// unchanged, so the caller sees the original.
QCoro::Task<void> SystemSettingPerformer::runAppleScript(QString source) {
    try {
        co_await services_.scripts.run(source);
    } catch (const ActionError& error) {
        logError(QStringLiteral("System setting execution failed: ") + error.message());
        throw;
    }
}

QCoro::Task<void> SystemSettingPerformer::confirmAndEmptyTrash() {
    // Nothing chosen (cancelled or no alert possible) is not a failure: the user declined.
    auto outcome = std::make_shared<OnceOutcome<std::optional<DesktopCommandResult>>>();
    // The lambda runs later, so it shares ownership of the outcome with this coroutine. It also
    // uses this, so the performer must still exist at that point.
    services_.postToMain([this, outcome] {
        const AlertRequest request{
            QCoreApplication::translate("velmora::SystemSettingPerformer", "Empty Trash?"),
            QCoreApplication::translate("velmora::SystemSettingPerformer",
                                        "Are you sure you want to permanently erase the items in the Trash?"),
            AlertStyle::warning,
            {QCoreApplication::translate("velmora::SystemSettingPerformer", "Empty Trash"),
             QCoreApplication::translate("velmora::SystemSettingPerformer", "Cancel")}};
        // Buttons are numbered in the order of the list: 0 is Empty Trash and 1 is Cancel.
        // Anything but 0 leaves the trash alone.
        if (services_.alerts.runModal(request) != 0) {
            outcome->settle(std::nullopt);
            return;
        }
        // The result is passed on unchecked, so a failure is thrown in the coroutine, where the
        // caller can catch it, and not inside the posted work.
        outcome->settle(services_.desktop.run(DesktopCommand::emptyTrash));
    });
    // Empty means the user declined; a value means the command ran, whether or not it succeeded.
    const std::optional<DesktopCommandResult> result = co_await outcome->future();
    if (!result) {
        logInfo(QStringLiteral("Empty Trash declined"));
        co_return;
    }
    requireDesktopCommandDone(DesktopCommand::emptyTrash, *result);
}

void SystemSettingPerformer::switchSpace(SpaceSwitchDirection direction) {
    if (services_.spaces.switchSpace(direction)) return;
    logError(QStringLiteral("space_switch_failed direction=") + toString(direction));
    throw ActionError::notPerformed(QCoreApplication::translate("velmora::SystemSettingPerformer",
                                                                "this desktop did not switch workspaces"));
}

void SystemSettingPerformer::cycleInputSource() {
    if (!cycleInputSource_) {
        logError(QStringLiteral("Input source service unavailable for cycleInputSource"));
        throw ActionError::invalidAction();
    }
    // Returns nothing to check: the cycler reports a failed switch by throwing, which passes
    // straight through. The scroll stepper below works the same way.
    cycleInputSource_->selectNextInputSource();
}

void SystemSettingPerformer::scrollStep(HorizontalStepDirection direction) {
    if (!scrollStep_) {
        logError(QStringLiteral("Smooth-scroll service unavailable for a horizontal scroll step"));
        throw ActionError::invalidAction();
    }
    scrollStep_->postHorizontalStep(direction);
}

void SystemSettingPerformer::trackpadZoomStep(TrackpadZoomDirection direction) {
    if (!services_.accessibility.requireAccessibility(services_.keys)) throw ActionError::invalidAction();
    // Stops before the wheel is touched, since a notch without Control would scroll instead of
    // zoom.
    if (!postControl(services_.keys, true)) {
        logError(QStringLiteral("trackpad_zoom_failed reason=control_not_posted"));
        throw ActionError::notPerformed(QCoreApplication::translate("velmora::SystemSettingPerformer",
                                                                    "the Control key could not be posted"));
    }
    // Zooming in sends +120 and zooming out sends -120.
    const int notch = direction == TrackpadZoomDirection::increase ? wheelNotch : -wheelNotch;
    // The result is stored, not acted on yet, so that the release below still happens after a
    // failed wheel step.
    const bool wheeled = services_.scroll.postWheel(notch, 0);
    // Control goes up whatever the wheel did: a stuck Control would turn every later wheel into zoom.
    const bool released = postControl(services_.keys, false);
    // Either failure fails the action. When both happen, the wheel is the one logged and reported.
    if (!wheeled || !released) {
        logError(
            QStringLiteral("trackpad_zoom_failed reason=%1")
                .arg(!wheeled ? QStringLiteral("wheel_not_posted") : QStringLiteral("control_not_released")));
        throw ActionError::notPerformed(
            !wheeled ? QCoreApplication::translate("velmora::SystemSettingPerformer",
                                                   "the wheel step could not be posted")
                     : QCoreApplication::translate("velmora::SystemSettingPerformer",
                                                   "the Control key could not be released"));
    }
}

} // namespace velmora

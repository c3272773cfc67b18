/*
 * Runs the action bound to a mapping when its trigger fires, with the frontmost application's
 * override taking the place of the mapping's own action. A one-shot run goes from execute()
 * through prepareRun(), which does the synchronous checks and picks the action, to the awaited
 * action and then to finishRun() or failRun(). Two kinds of action leave that path: a wheel mode
 * switch is started inside prepareRun() and reports through a callback, and a modifier hold is
 * refused there and goes through beginModifierHold(), which returns the function that ends it.
 * Code that can resume after the dispatcher is gone checks a weak pointer before touching it
 * again.
 */
#include "actions/ActionDispatcher.h"

#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/CustomScriptAction.h"
#include "actions/KeyboardShortcutAction.h"
#include "actions/KeyboardTrigger.h"
#include "actions/MediaControlAction.h"
#include "actions/ModifierHoldAction.h"
#include "actions/OpenApplicationAction.h"
#include "actions/PastePresetTextAction.h"
#include "actions/ScrollWheelModeAction.h"
#include "actions/ShortcutsAction.h"
#include "actions/SwitchInputSourceAction.h"
#include "actions/SystemSettingAction.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/Notifications.h"
#include "core/SettingsStore.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "mouse_input/ModifierHoldController.h"

namespace velmora {

// The step decides how execute() ends: finished returns normally (a blocked run, or a wheel switch
// already started), invalid throws ActionError::invalidAction, and run awaits the action. The
// action is set for run only.
struct ActionDispatcher::PreparedRun {
    enum class Step { finished, invalid, run };
    Step step = Step::finished;
    std::shared_ptr<ActionExecutable> action;
};

namespace {

// The cast is on a pointer, so a mismatch gives null; a reference cast would throw instead.
template <class T> bool is(const ActionExecutable& action) {
    return dynamic_cast<const T*>(&action) != nullptr;
}

// The action's type name, as trace lines show it.
QString actionName(const ActionExecutable& action) {
    // A type missing from this chain is traced as plain "ActionExecutable", so a new action type
    // needs its own line to be told apart.
    if (is<KeyboardShortcutAction>(action)) return QStringLiteral("KeyboardShortcutAction");
    if (is<SystemSettingAction>(action)) return QStringLiteral("SystemSettingAction");
    if (is<MediaControlAction>(action)) return QStringLiteral("MediaControlAction");
    if (is<OpenApplicationAction>(action)) return QStringLiteral("OpenApplicationAction");
    if (is<PastePresetTextAction>(action)) return QStringLiteral("PastePresetTextAction");
    if (is<CustomScriptAction>(action)) return QStringLiteral("CustomScriptAction");
    if (is<ShortcutsAction>(action)) return QStringLiteral("ShortcutsAction");
    if (is<SwitchInputSourceAction>(action)) return QStringLiteral("SwitchInputSourceAction");
    if (is<ModifierHoldAction>(action)) return QStringLiteral("ModifierHoldAction");
    if (is<ScrollWheelModeAction>(action)) return QStringLiteral("ScrollWheelModeAction");
    if (is<NoOpAction>(action)) return QStringLiteral("NoOpAction");
    return QStringLiteral("ActionExecutable");
}

QString idText(const QUuid& id) {
    return mappingIDText(id);
}

// Callers ask this before they build a message, which spares a normal run the string work.
bool tracing() {
    return SettingsStore::isSessionDiagnosticsEnabled();
}

} // namespace

std::shared_ptr<NoOpAction> NoOpAction::shared() {
    static const auto action = std::make_shared<NoOpAction>();
    return action;
}

QCoro::Task<void> NoOpAction::execute() const {
    // Needed although there is nothing to do: without it the body is no coroutine and would return
    // no task.
    co_return;
}

void ActionDispatcher::trace(const QString& message) const {
    AppLog::shared().trace(QStringLiteral("Dispatcher"), message);
}

void ActionDispatcher::postActionDidExecute(const QString& icon, const QString& title) {
    env_.notifications->post(QString::fromLatin1(Notifications::actionDidExecute),
                             QVariantMap{{QStringLiteral("icon"), icon}, {QStringLiteral("title"), title}});
}

// An empty result means "use the mapping's own action". The override is looked up by the mapping's
// stored device, the frontmost application and the normalized trigger text, so a mapping stored
// without a device can't have one.
std::optional<ActionDispatcher::ResolvedOverride>
ActionDispatcher::resolveOverride(const QUuid& mappingID) const {
    const auto registration = mappings_.constFind(mappingID);
    if (registration == mappings_.cend() || !registration->key.deviceID) return std::nullopt;
    const auto bundleID = host_.frontmostBundleID();
    if (!bundleID) return std::nullopt;
    const auto entry =
        env_.overrideStore->override(*registration->key.deviceID, *bundleID, overrideKey(*registration));
    if (!entry) return std::nullopt;
    // An unknown type name and data the factory turns down both end as a null action. Such an
    // override is traced and passed over, and the mapping's own action runs.
    const auto type = actionTypeFromString(entry->actionType);
    auto action = type ? ActionFactory::createAction(*type, entry->actionData) : nullptr;
    if (!action) {
        if (tracing())
            trace(QStringLiteral("override_invalid id=") + idText(mappingID) +
                  QStringLiteral(" actionType=") + entry->actionType);
        return std::nullopt;
    }
    if (tracing())
        trace(QStringLiteral("override_hit id=") + idText(mappingID) + QStringLiteral(" app=") + *bundleID +
              QStringLiteral(" actionType=") + entry->actionType);
    return ResolvedOverride{std::move(action), *bundleID, entry->actionType};
}

ActionDispatcher::PreparedRun ActionDispatcher::prepareRun(const QUuid& mappingID) {
    assertMainThread();
    using Step = PreparedRun::Step;
    // Checked before the id is looked up: with the switch off, even an unknown id finishes quietly
    // instead of throwing.
    if (!env_.masterSwitch->isOn()) {
        if (tracing())
            trace(QStringLiteral("execute_blocked id=") + idText(mappingID) +
                  QStringLiteral(" reason=feature_disabled"));
        return {Step::finished, nullptr};
    }
    const auto registration = mappings_.constFind(mappingID);
    if (registration == mappings_.cend()) {
        if (tracing())
            trace(QStringLiteral("execute_blocked id=") + idText(mappingID) +
                  QStringLiteral(" reason=mapping_not_found"));
        return {Step::invalid, nullptr};
    }
    // A shared copy, because the run may suspend and the mapping may be dropped or replaced
    // meanwhile.
    std::shared_ptr<ActionExecutable> action = registration->action;
    QString runLabel;
    if (auto resolved = resolveOverride(mappingID)) {
        action = std::move(resolved->action);
        runLabel = QStringLiteral("override:") + resolved->bundleID + QLatin1Char('|') + resolved->actionType;
    } else if (tracing()) {
        runLabel = debugLabel(*registration);
    }
    // Applies to whichever action was chosen. An override that was created but can't run now
    // blocks the run; there is no second try with the mapping's own action.
    if (!action->isValid()) {
        if (tracing())
            trace(QStringLiteral("execute_blocked id=") + idText(mappingID) +
                  QStringLiteral(" reason=action_invalid mapping=") + runLabel);
        return {Step::finished, nullptr};
    }
    // A hold needs a release to end it, and a one-shot run has none to offer.
    if (is<ModifierHoldAction>(*action)) {
        if (tracing())
            trace(QStringLiteral("execute_blocked id=") + idText(mappingID) +
                  QStringLiteral(" reason=stateful_action"));
        return {Step::invalid, nullptr};
    }
    if (tracing())
        trace(QStringLiteral("execute_start id=") + idText(mappingID) + QStringLiteral(" action=") +
              actionName(*action) + QStringLiteral(" mapping=") + runLabel);
    // Handled here and not awaited, since success is known only when the write reports back. No
    // action is handed on, so execute() won't call finishRun() and post feedback too early.
    if (const auto* wheel = dynamic_cast<const ScrollWheelModeAction*>(action.get())) {
        return {toggleWheelMode(mappingID, *wheel) ? Step::finished : Step::invalid, nullptr};
    }
    return {Step::run, std::move(action)};
}

// False when the device is not connected: the run fails instead of counting as done.
bool ActionDispatcher::toggleWheelMode(const QUuid& mappingID, const ScrollWheelModeAction& action) {
    // The action's own target wins; the mapping's device is only the fallback. With target "A" on
    // a mapping stored for "B", the wheel of "A" is switched.
    std::optional<QString> deviceID = action.targetDeviceID;
    if (!deviceID) {
        if (const auto registration = mappings_.constFind(mappingID); registration != mappings_.cend())
            deviceID = registration->key.deviceID;
    }
    // Neither the action nor the mapping names a device. Returning true makes execute() end
    // normally, with only a trace line left behind.
    if (!deviceID) {
        if (tracing())
            trace(QStringLiteral("execute_blocked id=") + idText(mappingID) +
                  QStringLiteral(" reason=wheel_no_device"));
        return true;
    }
    // The feedback follows the write's result, not the start of the switch.
    auto written = [alive = std::weak_ptr<bool>(alive_), self = this, mappingID, action,
                    device = *deviceID](bool ok) {
        // Must come first: self is a raw pointer, and alive_ expires together with the dispatcher.
        if (alive.expired()) return;
        if (!ok) {
            // By now execute() may have returned normally, so a failed write shows up in the trace
            // and in the absent feedback, not as an exception.
            self->failRun(mappingID, action, QStringLiteral("wheel mode not written ") + device);
            return;
        }
        if (tracing())
            self->trace(QStringLiteral("execute_done id=") + idText(mappingID) +
                        QStringLiteral(" action=ScrollWheelModeAction device=") + device);
        self->postActionDidExecute(QStringLiteral("arrow.up.arrow.down"),
                                   displayName(ActionType::scrollWheelMode));
    };
    // The callback holds its own copy of the device id, so deviceID is still usable below after
    // the move.
    if (!host_.toggleScrollWheelMode(*deviceID, std::move(written))) {
        failRun(mappingID, action, QStringLiteral("device not connected ") + *deviceID);
        return false;
    }
    return true;
}

void ActionDispatcher::finishRun(const QUuid& mappingID, const ActionExecutable& action) {
    if (tracing())
        trace(QStringLiteral("execute_done id=") + idText(mappingID) + QStringLiteral(" action=") +
              actionName(action));
    // The stub's action answers false here, so a trigger with no override for the current
    // application runs without any feedback.
    if (action.showsFeedback()) postActionDidExecute(action.icon(), action.displayName());
}

void ActionDispatcher::failRun(const QUuid& mappingID, const ActionExecutable& action, const QString& error) {
    if (tracing())
        trace(QStringLiteral("execute_failed id=") + idText(mappingID) + QStringLiteral(" action=") +
              actionName(action) + QStringLiteral(" error=") + error);
}

QCoro::Task<void> ActionDispatcher::execute(QUuid mappingID) {
    // The mapping table is read only in this synchronous part; after the await just the id and the
    // held action are used.
    const PreparedRun run = prepareRun(mappingID);
    if (run.step == PreparedRun::Step::invalid) throw ActionError::invalidAction();
    if (run.step == PreparedRun::Step::finished) co_return;
    const std::shared_ptr<ActionExecutable> action = run.action;
    // The dispatcher may be destroyed while the action is suspended. The weak pointer is taken
    // now, because reading self_ afterwards would already touch a dead object.
    const std::weak_ptr<ActionDispatcher*> weak = self_;
    std::exception_ptr failure;
    try {
        co_await action->execute();
    } catch (...) {
        // Kept so the failure can be traced first and then rethrown; the caller gets it even when
        // the dispatcher is gone.
        failure = std::current_exception();
    }
    const auto self = weak.lock();
    if (failure) {
        if (self) (*self)->failRun(mappingID, *action, describeError(failure));
        std::rethrow_exception(failure);
    }
    if (self) (*self)->finishRun(mappingID, *action);
}

// Counterpart of execute() for holds: the press calls this, and the release calls the returned
// function. An empty result means no hold was started by this call.
std::optional<ModifierHoldEnd> ActionDispatcher::beginModifierHold(const QUuid& mappingID,
                                                                   const InputRoute& route) {
    assertMainThread();
    if (!env_.masterSwitch->isOn() || !mappings_.contains(mappingID)) {
        if (tracing())
            trace(QStringLiteral("modifier_hold_begin_rejected id=") + idText(mappingID) +
                  QStringLiteral(" reason=unavailable"));
        return std::nullopt;
    }
    // A copy, which also shares ownership of the trigger, so the hold pointer taken from it below
    // stays valid whatever happens to the table.
    const Registration registration = mappings_.value(mappingID);
    const auto resolved = resolveOverride(mappingID);
    // Only the chosen action counts. A stub whose override is a modifier hold can begin one, while
    // a hold mapping overridden by, say, a keyboard shortcut is rejected.
    const auto action =
        std::dynamic_pointer_cast<ModifierHoldAction>(resolved ? resolved->action : registration.action);
    if (!action) {
        if (tracing())
            trace(QStringLiteral("modifier_hold_begin_rejected id=") + idText(mappingID) +
                  QStringLiteral(" reason=invalid_action"));
        return std::nullopt;
    }
    // The device the press came from goes first. A mapping stored without a device, pressed on
    // "A", gets a session for "A", which keeps it apart from the same mapping held on "B".
    const std::optional<QString> deviceID = route.deviceID ? route.deviceID : registration.key.deviceID;
    const auto* trigger = dynamic_cast<const MouseTrigger*>(registration.trigger.get());
    const auto* hold = trigger ? std::get_if<MouseTrigger::ModifierHold>(&trigger->gestureType) : nullptr;
    // The button comes from the trigger, so a mapping bound to another gesture, or to something
    // other than a mouse trigger, can't begin a hold.
    if (!hold) return std::nullopt;
    const ModifierHoldSessionID session{mappingID, hold->button, deviceID};
    const ModifierKey modifier = action->modifier;
    // Refused for a session that is already running. No end function is returned then, so the
    // second press can't release the first one's hold.
    if (!env_.modifierHolds->begin(session, modifier)) {
        if (tracing())
            trace(QStringLiteral("modifier_hold_begin_rejected id=") + idText(mappingID) +
                  QStringLiteral(" reason=duplicate"));
        return std::nullopt;
    }
    const QString holdText = QStringLiteral(" button=%1 modifier=").arg(hold->button) + toString(modifier);
    if (tracing()) trace(QStringLiteral("modifier_hold_begin id=") + idText(mappingID) + holdText);
    std::weak_ptr<ActionDispatcher*> weak = self_;
    ModifierHoldController* holds = env_.modifierHolds;
    // The dispatcher is held weakly and needed only for the trace line; the release itself goes to
    // the controller, which must outlive this function.
    return ModifierHoldEnd([weak, holds, session, holdText] {
        // A hold already released (a forced release, for instance) ends silently.
        const std::size_t before = holds->activeSessionCount();
        holds->end(session);
        // The count tells whether end() released anything: from 2 to 1 it did and is traced, while
        // 2 and still 2 means the session was already gone.
        if (holds->activeSessionCount() == before) return;
        if (auto self = weak.lock(); self && tracing())
            (*self)->trace(QStringLiteral("modifier_hold_end id=") + idText(session.mappingID) + holdText);
    });
}

} // namespace velmora

#include "actions/ActionDispatcher.h"

#include "actions/ActionFactory.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "actions/ModifierHoldAction.h"
#include "actions/SystemSettingAction.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"

#include <tuple>

namespace velmora {

namespace {

ActionDispatcherHost* sharedDispatcherHost = nullptr;

ActionDispatcherHost& installedDispatcherHost() {
    if (!sharedDispatcherHost)
        qFatal("ActionDispatcher::shared() used before the program installed its host");
    return *sharedDispatcherHost;
}

class StandaloneDispatcherHost final : public ActionDispatcherHost {
public:
    std::optional<QString> frontmostBundleID() const override { return std::nullopt; }
    std::vector<MouseDevice> connectedDevices() const override { return {}; }
    bool toggleScrollWheelMode(const QString&) override { return false; }
};

ActionDispatcher::Environment dispatcherProgramEnvironment() {
    ActionDispatcher::Environment env;
    env.context = &PersistenceController::shared().viewContext();
    env.overrideStore = &AppGestureOverrideStore::shared();
    env.monitor = &MouseEventMonitor::shared();
    env.scrollHandlers = &HorizontalScrollTriggerTable::shared();
    env.modifierHolds = &ModifierHoldController::shared();
    env.masterSwitch = &MasterSwitch::shared();
    env.notifications = &NotificationCenter::shared();
    return env;
}

} // namespace

bool ActionDispatcher::TriggerKey::operator<(const TriggerKey& other) const {
    return std::tie(triggerType, deviceID, triggerData) <
           std::tie(other.triggerType, other.deviceID, other.triggerData);
}

ActionDispatcher::ActionDispatcher(Environment environment, ActionDispatcherHost& host)
    : env_(std::move(environment)), host_(host), self_(std::make_shared<ActionDispatcher*>(this)) {
    Q_ASSERT(env_.context && env_.overrideStore && env_.monitor && env_.scrollHandlers &&
             env_.modifierHolds && env_.masterSwitch && env_.notifications);
    env_.monitor->setAppOverrideLookup(env_.overrideStore);
}

ActionDispatcher::~ActionDispatcher() {
    self_.reset(); // handler closures find the dispatcher gone
    env_.overrideStore->changeObserver().stop();
}

ActionDispatcher& ActionDispatcher::shared() {
    static ActionDispatcher dispatcher(dispatcherProgramEnvironment(), installedDispatcherHost());
    return dispatcher;
}

void ActionDispatcher::installSharedHost(ActionDispatcherHost& host) {
    sharedDispatcherHost = &host;
}

ActionDispatcherHost& ActionDispatcherHost::standalone() {
    static StandaloneDispatcherHost host;
    return host;
}

QString ActionDispatcher::debugLabel(const ActionMapping& mapping) {
    return mapping.name.value_or(QStringLiteral("unnamed")) + QLatin1Char('|') +
           mapping.triggerType.value_or(QStringLiteral("unknown")) + QLatin1Char('|') +
           mapping.deviceID.value_or(QStringLiteral("-"));
}

ActionDispatcher::TriggerKey ActionDispatcher::triggerKey(const ActionMapping& mapping) {
    return TriggerKey{*mapping.triggerType, mapping.deviceID, *mapping.triggerData};
}

bool ActionDispatcher::registerMapping(const ActionMapping& mapping) {
    assertMainThread();
    if (!mapping.id || !mapping.actionType || !mapping.actionData || !mapping.triggerType ||
        !mapping.triggerData) {
        logError(QStringLiteral("Invalid mapping: missing required fields"));
        return false;
    }
    const QUuid id = *mapping.id;
    const auto actionType = actionTypeFromString(*mapping.actionType);
    const auto action = actionType ? ActionFactory::createAction(*actionType, *mapping.actionData) : nullptr;
    if (!action) {
        logError(QStringLiteral("Invalid action: ") + *mapping.actionType);
        return false;
    }
    const auto kind = triggerKindFromString(*mapping.triggerType);
    const auto trigger = kind ? decodeTrigger(*kind, *mapping.triggerData) : nullptr;
    if (!trigger) {
        logError(QStringLiteral("Invalid trigger: ") + *mapping.triggerType);
        return false;
    }
    const auto* mouse = dynamic_cast<const MouseTrigger*>(trigger.get());
    const bool holdTrigger = mouse && mouse->isModifierHold();
    const bool holdAction = dynamic_cast<const ModifierHoldAction*>(action.get()) != nullptr;
    if (holdTrigger != holdAction) {
        logInfo(QStringLiteral("modifier_hold_begin_rejected id=") + mappingIDText(id) +
                QStringLiteral(" reason=trigger_action_mismatch"));
        return false;
    }
    if (mouse && !MouseTrigger::isCompatible(mouse->gestureType, *actionType)) {
        logWarning(QStringLiteral("Rejected incompatible composed mouse action: ") + toString(*actionType));
        return false;
    }

    if (const auto previous = mappings_.constFind(id); previous != mappings_.cend())
        unbindTrigger(*previous->trigger, id);
    if (const auto oldKey = mappingTriggerKeys_.take(id);
        triggerKeyToID_.contains(oldKey) && triggerKeyToID_.at(oldKey) == id)
        triggerKeyToID_.erase(oldKey);
    const TriggerKey key = triggerKey(mapping);
    replaceHolderOfKey(key, id);

    bindTrigger(*trigger, *action, id, mapping.deviceID);
    mappings_.insert(id, Registration{trigger, action});
    mappingMeta_.insert(id, MappingMeta{mapping.deviceID, AppGestureOverrideStore::normalizedTriggerData(
                                                              *mapping.triggerData)});
    mappingTriggerKeys_.insert(id, key);
    mappingDebugLabels_.insert(id, debugLabel(mapping));
    triggerKeyToID_[key] = id;
    return true;
}

void ActionDispatcher::replaceHolderOfKey(const TriggerKey& key, const QUuid& mappingID) {
    const auto holder = triggerKeyToID_.find(key);
    if (holder == triggerKeyToID_.end() || holder->second == mappingID) return;
    const QUuid other = holder->second;
    const bool wasStub = mappingDebugLabels_.value(other) == QLatin1String(stubLabel);
    dropRegistration(other);
    triggerKeyToID_.erase(key);
    removeFromDeviceMappings(other);
    if (wasStub)
        logInfo(QStringLiteral("stub_replaced_by_mapping id=") + mappingIDText(mappingID) +
                QStringLiteral(" reason=device_online"));
    else
        logWarning(QStringLiteral("Deduplicated duplicated trigger mapping: ") + mappingIDText(other) +
                   QStringLiteral(" -> ") + mappingIDText(mappingID));
}

void ActionDispatcher::bindTrigger(const Trigger& trigger, const ActionExecutable& action,
                                   const QUuid& mappingID, const std::optional<QString>& deviceID) {
    if (const auto* mouse = dynamic_cast<const MouseTrigger*>(&trigger)) {
        std::optional<TrackpadZoomDirection> zoom;
        std::optional<HorizontalScrollDirection> scroll;
        if (const auto* setting = dynamic_cast<const SystemSettingAction*>(&action)) {
            zoom = zoomDirection(setting->settingType());
            scroll = scrollDirection(setting->settingType());
        }
        registerMouseTrigger(*mouse, mappingID, deviceID, false, zoom, scroll);
        return;
    }
    trigger.registerHandler(mappingID, executor(mappingID));
}

void ActionDispatcher::dropRegistration(const QUuid& mappingID) {
    if (const auto registration = mappings_.take(mappingID); registration.trigger)
        unbindTrigger(*registration.trigger, mappingID);
    mappingMeta_.remove(mappingID);
    mappingDebugLabels_.remove(mappingID);
    if (const auto key = mappingTriggerKeys_.constFind(mappingID); key != mappingTriggerKeys_.cend()) {
        if (const auto holder = triggerKeyToID_.find(*key);
            holder != triggerKeyToID_.end() && holder->second == mappingID)
            triggerKeyToID_.erase(holder);
        mappingTriggerKeys_.erase(key);
    }
}

void ActionDispatcher::unregisterMapping(const ActionMapping& mapping) {
    assertMainThread();
    if (!mapping.id || !mappings_.contains(*mapping.id)) return;
    const QUuid id = *mapping.id;
    const auto* mouse = dynamic_cast<const MouseTrigger*>(mappings_.value(id).trigger.get());
    if (mouse && mouse->isModifierHold()) {
        // No hold may outlive its handler, so every running hold ends, not only this mapping's.
        env_.monitor->resetSessions();
        env_.modifierHolds->forceReleaseAll(QStringLiteral("mapping_unregistered"));
    }
    dropRegistration(id);
    removeFromDeviceMappings(id);
}

void ActionDispatcher::removeFromDeviceMappings(const QUuid& mappingID) {
    for (auto it = deviceMappings_.begin(); it != deviceMappings_.end();) {
        if (it->second.erase(mappingID) && it->second.empty())
            it = deviceMappings_.erase(it);
        else
            ++it;
    }
}

void ActionDispatcher::unregisterAllMappings() {
    assertMainThread();
    env_.monitor->resetSessions();
    env_.modifierHolds->forceReleaseAll(QStringLiteral("mapping_reload"));
    for (auto it = mappings_.cbegin(); it != mappings_.cend(); ++it)
        unbindTrigger(*it->trigger, it.key());
    mappings_.clear();
    mappingMeta_.clear();
    mappingTriggerKeys_.clear();
    triggerKeyToID_.clear();
    mappingDebugLabels_.clear();
    deviceMappings_.clear();
}

std::optional<QUuid> ActionDispatcher::mappingID(const TriggerKey& key) const {
    const auto it = triggerKeyToID_.find(key);
    if (it == triggerKeyToID_.end()) return std::nullopt;
    return it->second;
}

std::optional<QString> ActionDispatcher::label(const QUuid& mappingID) const {
    const auto it = mappingDebugLabels_.constFind(mappingID);
    if (it == mappingDebugLabels_.cend()) return std::nullopt;
    return *it;
}

std::vector<QUuid> ActionDispatcher::stubIDs() const {
    std::vector<QUuid> ids;
    for (auto it = mappingDebugLabels_.cbegin(); it != mappingDebugLabels_.cend(); ++it)
        if (*it == QLatin1String(stubLabel)) ids.push_back(it.key());
    return ids;
}

std::shared_ptr<const Trigger> ActionDispatcher::trigger(const QUuid& mappingID) const {
    return mappings_.value(mappingID).trigger;
}

} // namespace velmora

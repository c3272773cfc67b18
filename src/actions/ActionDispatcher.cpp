/*
 * Turns stored mappings into bound trigger handlers and keeps the tables that describe them.
 * registerMapping validates and decodes a mapping, takes its trigger key from any other holder,
 * binds the trigger and records the registration; unregisterMapping and unregisterAllMappings undo
 * that. mappings_ leads from an id to its registration and triggerKeyToID_ from a key to the one
 * id holding it, so a change to one usually needs the matching change to the other. Registering
 * and unregistering belong on the main thread, and shared() needs installSharedHost to have run
 * before.
 */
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
#include "platform/MemoryPressure.h"
#include "platform/Platform.h"

#include <tuple>

namespace velmora {

namespace {

// Not owned: the installed host has to outlive the shared dispatcher, which keeps a reference to
// it.
ActionDispatcherHost* sharedDispatcherHost = nullptr;

ActionDispatcherHost& installedDispatcherHost() {
    if (!sharedDispatcherHost)
        qFatal("ActionDispatcher::shared() used before the program installed its host");
    return *sharedDispatcherHost;
}

// Answers as if no application were in front and no mouse connected. The wheel toggle returns
// false without calling its callback.
class StandaloneDispatcherHost final : public ActionDispatcherHost {
public:
    std::optional<QString> frontmostBundleID() const override { return std::nullopt; }
    std::vector<MouseDevice> connectedDevices() const override { return {}; }
    bool toggleScrollWheelMode(const QString&, std::function<void(bool)>) override { return false; }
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
    // A plain pointer into the current platform, which keeps ownership; the constructor does not
    // insist on this one.
    env.memory = Platform::current().memoryPressure.get();
    return env;
}

} // namespace

bool ActionDispatcher::TriggerKey::operator<(const TriggerKey& other) const {
    // Compares type, then device, then data. An empty device sorts before every named one and
    // differs from it, so a mapping without a device and one for a given device hold separate keys
    // even with the same trigger.
    return std::tie(triggerType, deviceID, triggerData) <
           std::tie(other.triggerType, other.deviceID, other.triggerData);
}

// self_ is a shared cell holding this dispatcher's address. The destructor drops it, so a closure
// that outlives the dispatcher can notice that instead of using a dead pointer.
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
    // The host is read only on the first call; installing another one later does not change this
    // dispatcher.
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
    // Absent parts get fixed words: a mapping with no name, type or device gives
    // "unnamed|unknown|-".
    return mapping.name.value_or(QStringLiteral("unnamed")) + QLatin1Char('|') +
           mapping.triggerType.value_or(QStringLiteral("unknown")) + QLatin1Char('|') +
           mapping.deviceID.value_or(QStringLiteral("-"));
}

// Built only when a trace line or a caller asks: storing one per mapping costs more than the mapping.
QString ActionDispatcher::debugLabel(const Registration& registration) {
    if (registration.isStub) return QString::fromLatin1(stubLabel);
    return registration.name.value_or(QStringLiteral("unnamed")) + QLatin1Char('|') +
           registration.key.triggerType + QLatin1Char('|') +
           registration.key.deviceID.value_or(QStringLiteral("-"));
}

// The type's own constant text, equal to the stored one, so the rows' copies of it are not kept.
const QString& ActionDispatcher::overrideKey(const Registration& registration) {
    // Computed on the first request and kept in the registration. The returned reference points
    // into that entry, so it must not be held across a change to the mappings; registering again
    // starts with an empty value.
    if (!registration.normalizedTriggerData)
        registration.normalizedTriggerData =
            AppGestureOverrideStore::normalizedTriggerData(registration.key.triggerData);
    return *registration.normalizedTriggerData;
}

ActionDispatcher::TriggerKey ActionDispatcher::triggerKey(TriggerKind kind, const ActionMapping& mapping) {
    // Requires triggerData to be present; registerMapping checks that before it calls this.
    return TriggerKey{toString(kind), mapping.deviceID, *mapping.triggerData};
}

// Gives a trigger that the former mapping let go to another mapping with the same type and data.
// Candidates are tried in the order given, and one that fails to register is passed over: with M2
// invalid and M3 valid, M3 gets the trigger.
void ActionDispatcher::bindFormerSharers(const ActionMapping& former,
                                         const std::vector<ActionMapping>& candidates) {
    // Two absent values compare equal, so without this check a former mapping lacking a field
    // could match others lacking it too.
    if (!former.triggerType || !former.triggerData) return;
    for (const auto& other : candidates) {
        if (other.objectID == former.objectID || !other.id || isRegistered(*other.id)) continue;
        if (other.triggerType != former.triggerType || other.triggerData != former.triggerData) continue;
        if (registerMapping(other)) return; // one holder per trigger
    }
}

// Every check comes before the first change to the tables, so a rejected mapping leaves an earlier
// registration under the same id bound as it was.
bool ActionDispatcher::registerMapping(const ActionMapping& mapping, const DecodedTrigger* decoded,
                                       RecentActions* recent) {
    assertMainThread();
    if (!mapping.id || !mapping.actionType || !mapping.actionData || !mapping.triggerType ||
        !mapping.triggerData) {
        logError(QStringLiteral("Invalid mapping: missing required fields"));
        return false;
    }
    const QUuid id = *mapping.id;
    const auto actionType = actionTypeFromString(*mapping.actionType);
    const auto action = !actionType ? nullptr
                        : recent    ? recent->create(*actionType, *mapping.actionData)
                                    : ActionFactory::createAction(*actionType, *mapping.actionData);
    if (!action) {
        logError(QStringLiteral("Invalid action: ") + *mapping.actionType);
        return false;
    }
    const auto kind = triggerKindFromString(*mapping.triggerType);
    // An unknown kind and data that cannot be decoded both end as a null trigger and share the
    // error below. A trigger the caller has already decoded is used instead of decoding the data
    // again.
    const auto trigger = !kind     ? nullptr
                         : decoded ? takeDecodedTrigger(*decoded)
                                   : decodeTrigger(*kind, *mapping.triggerData);
    if (!trigger) {
        logError(QStringLiteral("Invalid trigger: ") + *mapping.triggerType);
        return false;
    }
    const auto* mouse = dynamic_cast<const MouseTrigger*>(trigger.get());
    const bool holdTrigger = mouse && mouse->isModifierHold();
    const bool holdAction = dynamic_cast<const ModifierHoldAction*>(action.get()) != nullptr;
    // A hold trigger and a hold action must come together or not at all. A hold trigger with an
    // ordinary shortcut gives true and false, and is rejected.
    if (holdTrigger != holdAction) {
        logInfo(QStringLiteral("modifier_hold_begin_rejected id=") + mappingIDText(id) +
                QStringLiteral(" reason=trigger_action_mismatch"));
        return false;
    }
    if (mouse && !MouseTrigger::isCompatible(mouse->gestureType, *actionType)) {
        logWarning(QStringLiteral("Rejected incompatible composed mouse action: ") + toString(*actionType));
        return false;
    }

    // The id is being registered again, perhaps with another trigger. Its old handler and key go
    // first: if it moves from key K1 to K2, K1 becomes free. The key is erased only if this id
    // still holds it.
    if (const auto previous = mappings_.constFind(id); previous != mappings_.cend()) {
        unbindTrigger(*previous->trigger, id);
        if (const auto holder = triggerKeyToID_.constFind(previous->key);
            holder != triggerKeyToID_.cend() && *holder == id)
            triggerKeyToID_.erase(holder);
    }
    TriggerKey key = triggerKey(*kind, mapping);
    // The key's text is hashed once for a free key, the common case of a load.
    if (QUuid& holder = triggerKeyToID_[key]; holder.isNull() || holder == id) {
        // The lookup has already inserted an empty id for a free key, so filling it in claims the
        // key.
        holder = id;
    } else {
        // This removes the key's entry, so the holder reference is dead afterwards and the id has
        // to be inserted anew.
        replaceHolderOfKey(key, id);
        triggerKeyToID_.insert(key, id);
    }

    // Binding needs the decoded objects, and the key is moved away only in the next step, after
    // the key table has its own copy. Storing under an id already present replaces that entry.
    bindTrigger(*trigger, *action, id, mapping.deviceID);
    mappings_.emplace(id, Registration{trigger, action, std::move(key), std::nullopt, mapping.name, false});
    return true;
}

void ActionDispatcher::replaceHolderOfKey(const TriggerKey& key, const QUuid& mappingID) {
    const auto holder = triggerKeyToID_.find(key);
    if (holder == triggerKeyToID_.end() || *holder == mappingID) return;
    // Copied, because dropRegistration erases the entry the iterator points to.
    const QUuid other = *holder;
    const auto otherRegistration = mappings_.constFind(other);
    // Read before the registration is dropped, since the choice of log line below depends on it.
    const bool wasStub = otherRegistration != mappings_.cend() && otherRegistration->isStub;
    dropRegistration(other);
    // dropRegistration removes the key only by way of a registration it finds; this also clears a
    // key whose holder has none.
    triggerKeyToID_.remove(key);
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
        // Both stay empty unless the action is a system setting, whose type may stand for a zoom
        // or scroll direction. Triggers other than mouse ones skip this and register an executor
        // for the id directly.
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
    const auto registration = mappings_.constFind(mappingID);
    if (registration == mappings_.cend()) return;
    // Unbinding comes before the erase, because the entry supplies the trigger. A registration
    // without one has nothing to unbind.
    if (registration->trigger) unbindTrigger(*registration->trigger, mappingID);
    // The key may have passed to another mapping by now, and that one must keep it.
    if (const auto holder = triggerKeyToID_.constFind(registration->key);
        holder != triggerKeyToID_.cend() && *holder == mappingID)
        triggerKeyToID_.erase(holder);
    mappings_.erase(registration);
}

void ActionDispatcher::unregisterMapping(const ActionMapping& mapping) {
    assertMainThread();
    if (!mapping.id || !mappings_.contains(*mapping.id)) return;
    const QUuid id = *mapping.id;
    // The copy returned by value() is gone after this statement, but the pointer stays good until
    // dropRegistration because mappings_ still shares the trigger.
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
        // A device's entry goes with its last mapping. erase returns the next position, so the
        // loop advances by hand only when nothing was erased.
        if (it->second.remove(mappingID) && it->second.empty())
            it = deviceMappings_.erase(it);
        else
            ++it;
    }
}

void ActionDispatcher::unregisterAllMappings() {
    assertMainThread();
    // Sessions and holds end while their handlers are still bound. The tables are cleared last, as
    // the unbinding loop takes its triggers from mappings_.
    env_.monitor->resetSessions();
    env_.modifierHolds->forceReleaseAll(QStringLiteral("mapping_reload"));
    for (auto it = mappings_.cbegin(); it != mappings_.cend(); ++it)
        unbindTrigger(*it->trigger, it.key());
    mappings_.clear();
    triggerKeyToID_.clear();
    deviceMappings_.clear();
}

std::optional<QUuid> ActionDispatcher::mappingID(const TriggerKey& key) const {
    const auto it = triggerKeyToID_.constFind(key);
    if (it == triggerKeyToID_.cend()) return std::nullopt;
    return *it;
}

std::optional<QString> ActionDispatcher::label(const QUuid& mappingID) const {
    const auto it = mappings_.constFind(mappingID);
    if (it == mappings_.cend()) return std::nullopt;
    return debugLabel(*it);
}

// The ids come in the hash table's order, which callers must not rely on.
std::vector<QUuid> ActionDispatcher::stubIDs() const {
    std::vector<QUuid> ids;
    for (auto it = mappings_.cbegin(); it != mappings_.cend(); ++it)
        if (it->isStub) ids.push_back(it.key());
    return ids;
}

std::shared_ptr<const Trigger> ActionDispatcher::trigger(const QUuid& mappingID) const {
    // An unknown id yields a default registration and so a null trigger. A returned trigger is
    // shared and stays alive even after its mapping is unregistered.
    return mappings_.value(mappingID).trigger;
}

} // namespace velmora

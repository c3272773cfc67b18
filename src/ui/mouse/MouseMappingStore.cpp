/*
 * Translates between per-button mouse configurations and the rows they are stored as, one row per
 * gesture. Loading fetches rows, decodes trigger and action, and either folds plain gestures into
 * a button map or lists composed ones separately. Saving global gestures goes the other way: the
 * old rows are unregistered from the dispatcher and removed, new ones inserted, and one save ends
 * the change. Because the dispatcher is told about changes before the save is certain, a store
 * error leads to a rollback followed by a reload of the dispatcher. Application overrides take a
 * separate path through the overrides store, which is loaded again after each change.
 */
#include "ui/mouse/MouseMappingStore.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "ui/settings/MouseButtonNames.h"

#include <QUuid>

namespace velmora {

namespace {

// The mouse's global rows, stored under any of its ids.
StoreQuery globalRowsQuery(const MouseDevice& device) {
    // The ids go into a QVariantList so that one whereIn condition covers them all. Rows found
    // under any of these ids are replaced by rows written under logicalDeviceID alone, so saving a
    // button also moves its mappings to that id.
    QVariantList ids;
    for (const auto& id : device.storedIDs())
        ids.append(id);
    return StoreQuery()
        .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
        .whereIn(QStringLiteral("deviceID"), ids);
}

// Gives nothing for a null column, for JSON that does not decode and for a trigger of another
// type: dynamic_cast on a null pointer yields null, so the last two need no separate checks. The
// trigger is returned as a copy because the decoded object dies with this function.
std::optional<MouseTrigger> mappingDecode(const std::optional<QString>& json) {
    if (!json) return std::nullopt;
    const auto decoded = ActionDispatcher::decodeTrigger(TriggerKind::mouse, *json);
    if (const auto* mouse = dynamic_cast<const MouseTrigger*>(decoded.get())) return *mouse;
    return std::nullopt;
}

// The button and gesture a plain trigger fills, with its drag mode; nothing for a composed one.
struct MappingSlot {
    // Wheel tilts have no button of their own and use -2 (left) and -1 (right) here, so they can
    // share the map with real buttons.
    std::int16_t button;
    GestureType gesture;
    // Set for drags only; empty for every other gesture.
    std::optional<SwipeTriggerMode> mode;
};

// The inverse of trigger(): what that builds from a button and gesture must come back here as the
// same pair, or a saved mapping would reappear in another slot. Composed triggers fall through to
// the end and give nothing, which is how the callers keep them out of the per-button maps.
std::optional<MappingSlot> mappingSlotOf(const MouseTrigger::GestureType& gesture) {
    if (const auto* click = std::get_if<MouseTrigger::Click>(&gesture))
        return MappingSlot{
            // Only a count of exactly 2 is a double click; any other count lands in the click
            // slot.
            click->button, click->clickCount == 2 ? GestureType::doubleClick : GestureType::click, {}};
    if (const auto* swipe = std::get_if<MouseTrigger::Swipe>(&gesture)) {
        // Right is the fallback of this chain, taken for whatever is not up, down or left.
        const GestureType g = swipe->direction == SwipeDirection::up     ? GestureType::dragUp
                              : swipe->direction == SwipeDirection::down ? GestureType::dragDown
                              : swipe->direction == SwipeDirection::left ? GestureType::dragLeft
                                                                         : GestureType::dragRight;
        return MappingSlot{swipe->button, g, swipe->mode};
    }
    if (const auto* press = std::get_if<MouseTrigger::LongPress>(&gesture))
        return MappingSlot{press->button, GestureType::longPress, {}};
    if (const auto* hold = std::get_if<MouseTrigger::ModifierHold>(&gesture))
        return MappingSlot{hold->button, GestureType::modifierHold, {}};
    // A tilt is held as the click of its pseudo button: left gives button -2, right gives -1.
    // persistButtonConfig relies on this when it reads only clickAction for those two.
    if (const auto* scroll = std::get_if<MouseTrigger::HorizontalScroll>(&gesture))
        return MappingSlot{std::int16_t(scroll->direction == HorizontalScrollDirection::left ? -2 : -1),
                           GestureType::click,
                           {}};
    return std::nullopt;
}

// Creates the button's entry on first use, then fills one gesture in it. If two rows decode to the
// same button and gesture, the later one in fetch order wins. The drag mode is written only when
// the gesture has a mode field and the trigger carried a mode.
void mappingPut(std::map<std::int16_t, MouseButtonConfig>& configs, const MappingSlot& slot,
                const MouseAction& action) {
    MouseButtonConfig& config = configs[slot.button];
    actionField(config, slot.gesture) = action;
    if (auto* mode = modeField(config, slot.gesture); mode && slot.mode) *mode = *slot.mode;
}

// The stored name of a mapping: the same in every language (the gesture's raw value is its English name).
QString mappingName(const MouseDevice& device, std::int16_t button, GestureType gesture) {
    // Tilts are named without a gesture, since they have just the one.
    if (button == -2 || button == -1)
        return button == -2 ? QStringLiteral("Wheel Tilt Left") : QStringLiteral("Wheel Tilt Right");
    return mouseButtonStoredName(button, &device) + QStringLiteral(" - ") + rawValue(gesture);
}

} // namespace

MouseMappingStore::MouseMappingStore(StoreContext& context, ActionDispatcher* dispatcher,
                                     AppGestureOverrideStore& overrides)
    : context_(context), dispatcher_(dispatcher), overrides_(overrides) {}

MouseTrigger::GestureType MouseMappingStore::trigger(GestureType gesture, std::int16_t button,
                                                     const MouseButtonConfig& config) {
    // The tilts are settled before the gesture is looked at, so for -1 and -2 the gesture argument
    // has no effect.
    if (button == -1) return MouseTrigger::HorizontalScroll{HorizontalScrollDirection::right};
    if (button == -2) return MouseTrigger::HorizontalScroll{HorizontalScrollDirection::left};
    // A drag whose mode was never chosen counts as onRelease. Gestures that are not drags ignore
    // the value.
    const SwipeTriggerMode mode = modeOf(config, gesture).value_or(SwipeTriggerMode::onRelease);
    switch (gesture) {
    case GestureType::click:
        return MouseTrigger::Click{button, 0, 1};
    case GestureType::doubleClick:
        return MouseTrigger::Click{button, 0, 2};
    case GestureType::dragUp:
        return MouseTrigger::Swipe{button, SwipeDirection::up, mode};
    case GestureType::dragDown:
        return MouseTrigger::Swipe{button, SwipeDirection::down, mode};
    case GestureType::dragLeft:
        return MouseTrigger::Swipe{button, SwipeDirection::left, mode};
    case GestureType::dragRight:
        return MouseTrigger::Swipe{button, SwipeDirection::right, mode};
    case GestureType::longPress:
        return MouseTrigger::LongPress{button};
    case GestureType::modifierHold:
        return MouseTrigger::ModifierHold{button};
    }
    // Reached only if the gesture holds a value outside the cases above; it is then treated as a
    // single click.
    return MouseTrigger::Click{button, 0, 1};
}

// A stored row whose trigger is a mouse trigger and whose action decodes.
struct MouseMappingStore::StoredMapping {
    // The JSON as stored, kept beside the decoded trigger because composedOf derives a binding's
    // id from this text.
    QString triggerData;
    MouseTrigger trigger;
    MouseAction action;
};

// Shared by the global and the application rows, which differ only in row type and query. The
// caller passes the failure field belonging to its kind of row, so a good read of one kind does
// not clear the error of the other. A row that lacks an action or does not decode is skipped on
// its own and does not count as a failure.
template <typename Row>
std::vector<MouseMappingStore::StoredMapping> MouseMappingStore::loadRows(const StoreQuery& query,
                                                                          std::optional<QString>& failure) {
    std::vector<Row> rows;
    try {
        rows = context_.fetch<Row>(query);
    } catch (const StoreError& error) {
        // The page reads these rows again at every change: a fault is logged once, when it appears.
        if (failure != error.localizedDescription())
            logError(QStringLiteral("The mouse mappings could not be read from the store: ") +
                     error.localizedDescription());
        // Must come after the comparison above: the previous text is what tells a new fault from a
        // repeated one.
        failure = error.localizedDescription();
        return {};
    }
    failure.reset();
    std::vector<StoredMapping> mappings;
    for (const auto& row : rows) {
        if (!row.actionType || !row.actionData) continue;
        auto decoded = mappingDecode(row.triggerData);
        auto action = MouseAction::fromStored(*row.actionType, *row.actionData);
        if (!decoded || !action) continue;
        // Dereferencing triggerData is valid here because mappingDecode gives nothing for a null
        // column, and such rows were skipped above.
        mappings.push_back({*row.triggerData, std::move(*decoded), std::move(*action)});
    }
    return mappings;
}

std::vector<MouseMappingStore::StoredMapping> MouseMappingStore::loadGlobalRows(const MouseDevice& device) {
    return loadRows<ActionMapping>(globalRowsQuery(device), globalFailure_);
}

// Looks under logicalDeviceID alone, unlike the global rows, which are found under any of the
// mouse's ids.
std::vector<MouseMappingStore::StoredMapping> MouseMappingStore::loadAppRows(const MouseDevice& device,
                                                                             const QString& bundleID) {
    // Passthrough rows carry no action and are left out as such; the overrides store reads them.
    return loadRows<AppGestureOverride>(StoreQuery()
                                            .where(QStringLiteral("deviceID"), device.logicalDeviceID)
                                            .where(QStringLiteral("bundleID"), bundleID),
                                        appFailure_);
}

// A global failure takes precedence, even when the application's rows are asked about too. The
// result reflects the most recent loads, so it is meaningful only after they have run.
std::optional<QString> MouseMappingStore::readFailure(bool withApplication) const {
    if (globalFailure_ || !withApplication) return globalFailure_;
    return appFailure_;
}

// Folds many rows into one configuration per button. For example, a click row and a long press row
// of button 3 become a single entry with key 3 and two actions filled in. Composed rows have no
// slot and are passed over; loadGlobalComposed picks them up.
std::map<std::int16_t, MouseButtonConfig> MouseMappingStore::loadButtonConfigs(const MouseDevice& device) {
    std::map<std::int16_t, MouseButtonConfig> configs;
    for (const auto& mapping : loadGlobalRows(device))
        if (const auto slot = mappingSlotOf(mapping.trigger.gestureType))
            mappingPut(configs, *slot, mapping.action);
    if (!configs.empty()) logInfo(QStringLiteral("加载了 %1 个按键的配置").arg(configs.size()));
    return configs;
}

// The complement of mappingSlotOf: keeps just the composed triggers. The id is the normalized
// JSON, the same form removeGlobalComposed compares with, so an id taken from this list can be
// handed back as a key to replace or delete the binding.
std::vector<ComposedBinding> MouseMappingStore::composedOf(const std::vector<StoredMapping>& mappings,
                                                           bool isOverride) {
    std::vector<ComposedBinding> bindings;
    for (const auto& mapping : mappings)
        if (const auto* composed = std::get_if<MouseTrigger::Composed>(&mapping.trigger.gestureType))
            bindings.push_back({AppGestureOverrideStore::normalizedTriggerData(mapping.triggerData),
                                composed->heldButton, composed->primaryEvent, mapping.action, isOverride});
    return bindings;
}

std::vector<ComposedBinding> MouseMappingStore::loadGlobalComposed(const MouseDevice& device) {
    return composedOf(loadGlobalRows(device), false);
}

// Combines two sources: passthrough buttons come from the overrides store, and gestures from the
// application's rows. A passthrough row has no action, so loadRows drops it and it cannot show up
// as a configuration.
AppOverrideState MouseMappingStore::loadAppOverrides(const MouseDevice& device, const QString& bundleID) {
    AppOverrideState state;
    state.passthroughButtons = overrides_.passthroughButtons(device.logicalDeviceID, bundleID);
    for (const auto& mapping : loadAppRows(device, bundleID))
        if (const auto slot = mappingSlotOf(mapping.trigger.gestureType))
            mappingPut(state.configs, *slot, mapping.action);
    return state;
}

// Removes every plain gesture of the button at once, not just the edited one, so the caller has to
// insert all the gestures it wants to keep. Nothing is saved here, and a StoreError passes to the
// caller, which rolls back. Rows whose trigger cannot be decoded are left in place.
void MouseMappingStore::deleteMappings(const MouseDevice& device, std::int16_t button, const QString& slot) {
    const auto rows = context_.fetch<ActionMapping>(globalRowsQuery(device));
    int deleted = 0;
    for (const auto& row : rows) {
        const auto decoded = mappingDecode(row.triggerData);
        if (!decoded) continue;
        const auto& g = decoded->gestureType;
        bool matches = false;
        // Tilts are matched by the slot name and not by the button number: "WL" removes left tilts
        // and "WR" right ones. Composed triggers never match, so saving a button keeps the
        // composed gestures that hold it.
        if (const auto* scroll = std::get_if<MouseTrigger::HorizontalScroll>(&g))
            matches = (scroll->direction == HorizontalScrollDirection::left && slot == QLatin1String("WL")) ||
                      (scroll->direction == HorizontalScrollDirection::right && slot == QLatin1String("WR"));
        else if (!std::holds_alternative<MouseTrigger::Composed>(g))
            matches = MouseTrigger::button(g) == button;
        if (!matches) continue;
        if (dispatcher_) dispatcher_->unregisterMapping(row);
        context_.remove(row.objectID);
        ++deleted;
    }
    if (deleted > 0) logInfo(QStringLiteral("🗑️ 删除了 %1 个旧映射").arg(deleted));
}

// Adds the row to the context without saving. As the dispatcher learns of it straight away, a
// caller whose save then fails must have the dispatcher load the mouse again, or it would keep a
// binding the store does not hold.
void MouseMappingStore::insertMapping(const MouseDevice& device, const MouseTrigger::GestureType& gesture,
                                      const MouseAction& action, const QString& name) {
    const auto json = MouseTrigger(gesture).toJSONString();
    if (!json) {
        logError(QStringLiteral("Failed to encode trigger"));
        return;
    }
    ActionMapping row;
    row.id = QUuid::createUuid();
    row.triggerType = QStringLiteral("mouse");
    row.triggerData = *json;
    row.actionType = toString(action.actionType());
    row.actionData = action.actionData();
    row.deviceID = device.logicalDeviceID;
    row.name = name;
    row.createdAt = QDateTime::currentDateTimeUtc();
    context_.insert(row);
    if (dispatcher_) dispatcher_->registerMapping(row); // live before the save, as the page expects
    logInfo(QStringLiteral("保存手势: ") + name);
}

// The deletion has to come first, since afterwards the new rows would match the same button and be
// removed too. An unconfigured button ends after the deletion, which is how clearing works.
// Deletion and insertion share the single save at the end, so a failure at either stage restores
// the old rows.
bool MouseMappingStore::persistButtonConfig(const MouseDevice& device, std::int16_t button,
                                            const QString& slot, const MouseButtonConfig& config) {
    try {
        deleteMappings(device, button, slot);
        if (!config.isConfigured()) {
            logInfo(QStringLiteral("🗑️ Cleared configuration for slot: ") + slot);
        } else if (button == -2 || button == -1) {
            if (config.clickAction)
                insertMapping(device, trigger(GestureType::click, button, config), *config.clickAction,
                              mappingName(device, button, GestureType::click));
        } else {
            // One row per gesture that has an action: click and dragUp set on button 4 give two
            // rows. The drag mode is stored inside the trigger, so a mode chosen for a drag
            // without an action is not kept.
            for (auto gesture : allGestureTypes)
                if (const auto& action = actionField(config, gesture))
                    insertMapping(device, trigger(gesture, button, config), *action,
                                  mappingName(device, button, gesture));
        }
    } catch (const StoreError& error) {
        logError(QStringLiteral("保存失败: ") + error.localizedDescription());
        context_.rollback();
        // Rows may already have been unregistered or registered when the error came, so the
        // dispatcher is brought back in line with the store after the rollback, not before it.
        if (dispatcher_) dispatcher_->loadMappings(device);
        return false;
    }
    return saveOrRollBack(device);
}

bool MouseMappingStore::saveOrRollBack(const MouseDevice& device) {
    try {
        context_.save();
        logInfo(QStringLiteral("保存成功"));
        return true;
    } catch (const StoreError& error) {
        logError(QStringLiteral("保存失败: ") + error.localizedDescription());
        context_.rollback();
        // The dispatcher was told about rows that never landed: bind what the store holds again.
        if (dispatcher_) dispatcher_->loadMappings(device);
        return false;
    }
}

// The existing override of the trigger is removed first in either case; without an action that is
// the whole job, and with one a row is written again by writeOverride. False means that the
// trigger could not be encoded or the row could not be saved.
bool MouseMappingStore::saveAppGestureOverride(const MouseDevice& device, const QString& bundleID,
                                               std::int16_t button, GestureType gesture,
                                               const MouseButtonConfig& config, bool replacesModifierHold) {
    const auto json = MouseTrigger(trigger(gesture, button, config)).toJSONString();
    if (!json) return false;
    const QString deviceID = device.logicalDeviceID;
    // Runs both when a modifier hold is being written and when another gesture takes the place of
    // one, before the gesture's own row is dealt with.
    if (gesture == GestureType::modifierHold || replacesModifierHold)
        overrides_.removeOverrides(deviceID, bundleID, button, true);
    overrides_.removeOverride(deviceID, bundleID, *json);
    const auto& action = actionField(config, gesture);
    if (!action) {
        overrides_.load();
        return true;
    }
    // A button that gets its own action in this application can no longer be passed through to it,
    // so its passthrough entry is dropped before the override is written. Removing an action,
    // handled above, leaves passthrough alone.
    if (const auto pressed = AppGestureOverrideStore::button(*json))
        overrides_.discardPassthrough(deviceID, bundleID, *pressed);
    return writeOverride(deviceID, bundleID, *json, *action);
}

// The config matters even though nothing of it is stored: the row is found by its trigger, and for
// a drag the trigger is built with the mode held in config.
bool MouseMappingStore::removeAppGestureOverride(const MouseDevice& device, const QString& bundleID,
                                                 std::int16_t button, GestureType gesture,
                                                 const MouseButtonConfig& config) {
    const auto json = MouseTrigger(trigger(gesture, button, config)).toJSONString();
    if (!json) return false;
    overrides_.removeOverride(device.logicalDeviceID, bundleID, *json);
    overrides_.load();
    return true;
}

// Works on the raw rows without decoding them, so composed gestures and rows with unreadable
// triggers go as well. Application overrides are kept in other rows and stay.
bool MouseMappingStore::clearAll(const MouseDevice& device) {
    try {
        for (const auto& row : context_.fetch<ActionMapping>(globalRowsQuery(device))) {
            if (dispatcher_) dispatcher_->unregisterMapping(row);
            context_.remove(row.objectID);
        }
        context_.save();
        return true;
    } catch (const StoreError& error) {
        logError(QStringLiteral("Unable to clear configurations: ") + error.localizedDescription());
        context_.rollback();
        if (dispatcher_) dispatcher_->loadMappings(device);
        return false;
    }
}

std::vector<ComposedBinding> MouseMappingStore::loadAppComposed(const MouseDevice& device,
                                                                const QString& bundleID) {
    return composedOf(loadAppRows(device, bundleID), true);
}

// The key must be in normalized form, since only the stored side is normalized before comparing.
// All rows with that key are removed, including duplicates stored under different ids of the
// mouse; rows without trigger data are skipped. It neither saves nor catches: the two callers do
// both.
void MouseMappingStore::removeGlobalComposed(const MouseDevice& device, const QString& key) {
    for (const auto& row : context_.fetch<ActionMapping>(globalRowsQuery(device))) {
        if (!row.triggerData || AppGestureOverrideStore::normalizedTriggerData(*row.triggerData) != key)
            continue;
        if (dispatcher_) dispatcher_->unregisterMapping(row);
        context_.remove(row.objectID);
    }
}

// Several old bindings can give way to one new one, for instance when an edit changes the trigger
// and therefore the key. Removals and insertion go into the same save, so the old bindings are not
// lost if the new one fails. An encoding failure returns before anything has been touched.
bool MouseMappingStore::saveGlobalComposed(const MouseDevice& device,
                                           const std::vector<QString>& replacedKeys,
                                           const MouseTrigger::Composed& trigger, const MouseAction& action,
                                           const QString& name) {
    const auto json = MouseTrigger(trigger).toJSONString();
    if (!json) return false;
    try {
        for (const auto& key : replacedKeys)
            removeGlobalComposed(device, key);
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.triggerType = QStringLiteral("mouse");
        row.triggerData = *json;
        row.actionType = toString(action.actionType());
        row.actionData = action.actionData();
        row.deviceID = device.logicalDeviceID;
        row.name = name;
        row.createdAt = QDateTime::currentDateTimeUtc();
        context_.insert(row);
        context_.save();
        // Registered after the save, unlike in insertMapping, so a failed save never leaves the
        // new binding live.
        if (dispatcher_) dispatcher_->registerMapping(row);
        return true;
    } catch (const StoreError& error) {
        logError(QStringLiteral("Failed to save composed mapping: ") + error.localizedDescription());
        context_.rollback();
        // The replaced bindings were unregistered; bind what the store holds again.
        if (dispatcher_) dispatcher_->loadMappings(device);
        return false;
    }
}

// A key that matches no row still ends in a save and returns true.
bool MouseMappingStore::deleteGlobalComposed(const MouseDevice& device, const QString& key) {
    try {
        removeGlobalComposed(device, key);
        context_.save();
        return true;
    } catch (const StoreError& error) {
        logError(QStringLiteral("Failed to delete composed mapping: ") + error.localizedDescription());
        context_.rollback();
        if (dispatcher_) dispatcher_->loadMappings(device);
        return false;
    }
}

// The held button decides which passthrough entry is dropped: an application cannot receive that
// button untouched while a composed gesture depends on it.
bool MouseMappingStore::saveAppComposed(const MouseDevice& device, const QString& bundleID,
                                        const MouseTrigger::Composed& trigger, const MouseAction& action) {
    const auto json = MouseTrigger(trigger).toJSONString();
    if (!json) return false;
    const QString deviceID = device.logicalDeviceID;
    overrides_.discardPassthrough(deviceID, bundleID, trigger.heldButton);
    return writeOverride(deviceID, bundleID, *json, action);
}

// The key is the id of a listed binding and goes to the overrides store as it is, with no trigger
// to encode.
bool MouseMappingStore::deleteAppComposed(const MouseDevice& device, const QString& bundleID,
                                          const QString& key) {
    overrides_.removeOverride(device.logicalDeviceID, bundleID, key);
    overrides_.load();
    return true;
}

// Inserts or updates the application override row of one trigger and saves; a failure rolls back.
bool MouseMappingStore::writeOverride(const QString& deviceID, const QString& bundleID,
                                      const QString& triggerJSON, const MouseAction& action) {
    // Decides between insert and update: the existing row, if there is one, is changed in place,
    // so a trigger keeps one row with its id and creation time.
    auto row = overrides_.fetchRecord(deviceID, bundleID, triggerJSON);
    try {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const bool isNew = !row;
        if (isNew) {
            row = AppGestureOverride{};
            row->id = QUuid::createUuid();
            row->deviceID = deviceID;
            row->bundleID = bundleID;
            row->triggerData = triggerJSON;
            row->createdAt = now;
        }
        // Set for new and existing rows alike; for an existing row, only the action and the update
        // time change.
        row->actionType = toString(action.actionType());
        row->actionData = action.actionData();
        row->updatedAt = now;
        if (isNew)
            context_.insert(*row);
        else
            context_.update(*row);
    } catch (const StoreError& error) {
        logError(QStringLiteral("Failed to save AppGestureOverride: ") + error.localizedDescription());
        context_.rollback();
        overrides_.load();
        return false;
    }
    // This save reports failure through its result and not by an exception, so it sits outside the
    // try block and needs a rollback of its own.
    const bool saved = overrides_.saveIfNeeded();
    if (!saved) context_.rollback();
    // Runs on success and failure, and after any rollback, so that the overrides are loaded from
    // the settled rows and not from a change that was dropped.
    overrides_.load();
    return saved;
}

} // namespace velmora

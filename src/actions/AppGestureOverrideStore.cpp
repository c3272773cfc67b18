/*
 * Sorts stored per-application rows into four maps: one from device, application and normalized
 * trigger to an action, and three from device and application to button numbers. load() fills the
 * maps and the lookups read them, so they find nothing before it has run. The setters and removers
 * work on store rows and leave the maps alone, so a change reaches the lookups only with the next
 * load(). Rows are matched by what their trigger JSON yields: its normalized text, its button or
 * its gesture slot.
 */
#include "actions/AppGestureOverrideStore.h"

#include "actions/ActionFactory.h"
#include "actions/SystemSettingAction.h"
#include "actions/TriggerDecoder.h"
#include "core/AppLog.h"
#include "core/PersistenceController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace velmora {

namespace {

const QString passthroughType = QString::fromLatin1(AppGestureOverrideStore::passthroughActionType);

// The trigger is left out of the query because stored texts may differ in key order or spacing;
// callers compare it in memory after normalizing.
StoreQuery applicationQuery(const QString& deviceID, const QString& bundleID) {
    return StoreQuery()
        .where(QStringLiteral("deviceID"), deviceID)
        .where(QStringLiteral("bundleID"), bundleID);
}

// An integral JSON number; nothing for other values.
std::optional<double> integerValue(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // QJsonValue reports whole and fractional numbers alike as doubles, so 3 and 3.0 pass here
    // while 2.5 does not.
    if (std::floor(number) != number) return std::nullopt;
    return number;
}

std::optional<std::int16_t> asButton(double number) {
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined behaviour. A value of 40000 gives nothing.
    if (number < -32768.0 || number > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(number);
}

// A tilt row names the wheel-tilt buttons -1 (right) and -2 (left).
std::optional<std::int16_t> tiltButton(const QJsonObject& object) {
    if (object.value(QLatin1String("type")).toString() != QLatin1String("horizontalScroll"))
        return std::nullopt;
    const QJsonValue direction = object.value(QLatin1String("scrollDirection"));
    if (!direction.isString()) return std::nullopt;
    return direction.toString() == QLatin1String("right") ? std::int16_t(-1) : std::int16_t(-2);
}

// Builds a text that is equal for two triggers exactly when they name the same gesture slot. A
// click of button 3 with modifiers 0 and count 2 gives "click:3:0:2".
QString slotText(const MouseTrigger::GestureType& gesture) {
    struct Slot {
        QString operator()(const MouseTrigger::Click& c) const {
            return QStringLiteral("click:%1:%2:%3").arg(c.button).arg(c.modifiers).arg(c.clickCount);
        }
        QString operator()(const MouseTrigger::Swipe& s) const {
            // The swipe mode is left out on purpose, so swipes that differ only in mode share a
            // slot and are removed together by removeOverride().
            return QStringLiteral("swipe:%1:").arg(s.button) + toString(s.direction);
        }
        QString operator()(const MouseTrigger::LongPress& l) const {
            return QStringLiteral("longPress:%1").arg(l.button);
        }
        QString operator()(const MouseTrigger::ModifierHold& m) const {
            return QStringLiteral("modifierHold:%1").arg(m.button);
        }
        QString operator()(const MouseTrigger::HorizontalScroll& h) const {
            return QStringLiteral("horizontalScroll:") + toString(h.direction);
        }
        QString operator()(const MouseTrigger::Composed& c) const {
            const QString held = QStringLiteral("composed:%1").arg(c.heldButton);
            switch (c.primaryEvent.kind) {
            case ComposedPrimaryEvent::Kind::wheelUp:
                return held + QStringLiteral(":wheelUp");
            case ComposedPrimaryEvent::Kind::wheelDown:
                return held + QStringLiteral(":wheelDown");
            case ComposedPrimaryEvent::Kind::wheelLeft:
                return held + QStringLiteral(":wheelLeft");
            case ComposedPrimaryEvent::Kind::wheelRight:
                return held + QStringLiteral(":wheelRight");
            case ComposedPrimaryEvent::Kind::buttonClick:
                break;
            }
            // Only a button click gets here, as the wheel kinds have returned: holding button 3
            // and clicking 4 gives "composed:3:click:4".
            return held + QStringLiteral(":click:%1").arg(c.primaryEvent.button);
        }
    };
    return std::visit(Slot{}, gesture);
}

// A base trigger is one that decodes and needs no held button; a text that does not decode counts
// as not base.
bool isBaseMouseTrigger(const QString& triggerData) {
    const auto trigger = decodeMouseTrigger(triggerData);
    return trigger && !std::holds_alternative<MouseTrigger::Composed>(trigger->gestureType);
}

} // namespace

AppGestureOverrideStore::AppGestureOverrideStore(StoreContext& context) : context_(context) {}

// The store is built on the first call and starts with empty maps; load() has to be called
// separately.
AppGestureOverrideStore& AppGestureOverrideStore::shared() {
    static AppGestureOverrideStore store(PersistenceController::shared().viewContext());
    return store;
}

// Fills local maps first and moves them into the members at the end, so a failed fetch leaves the
// previous maps in use.
void AppGestureOverrideStore::load() {
    std::vector<AppGestureOverride> rows;
    try {
        rows = context_.fetch<AppGestureOverride>();
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to load app gesture overrides: ") + e.localizedDescription());
        return;
    }
    std::map<OverrideKey, AppGestureOverrideEntry> cache;
    std::map<AppKey, std::set<std::int16_t>> passthrough, overrideButtons, baseOverrideButtons;
    for (const auto& row : rows) {
        // Such rows cannot be keyed and are skipped, though the logged row count still includes
        // them.
        if (!row.deviceID || !row.bundleID || !row.actionType) continue;
        const AppKey app{*row.deviceID, *row.bundleID};
        // Passthrough rows feed only their own button set, so override() never returns one as an
        // action.
        if (*row.actionType == passthroughType) {
            if (const auto b = button(row.triggerData)) passthrough[app].insert(*b);
            continue;
        }
        if (!row.triggerData) continue;
        // When two rows normalize to the same key, the one fetched later wins.
        cache[OverrideKey{app.deviceID, app.bundleID, normalizedTriggerData(*row.triggerData)}] =
            AppGestureOverrideEntry{*row.actionType, row.actionData.value_or(QString())};
        // A row whose trigger yields no button stays in the action map but appears in neither
        // button set.
        if (const auto b = button(row.triggerData)) {
            overrideButtons[app].insert(*b);
            // Composed triggers are kept out of this set, so a button used only as the held one
            // has an override but no base override.
            if (isBaseMouseTrigger(*row.triggerData)) baseOverrideButtons[app].insert(*b);
        }
    }
    // Buttons are counted rather than rows, so duplicate passthrough rows count once. This must
    // happen before the map is moved from below.
    std::size_t passthroughCount = 0;
    for (const auto& [app, buttons] : passthrough)
        passthroughCount += buttons.size();
    cache_ = std::move(cache);
    passthroughCache_ = std::move(passthrough);
    overrideButtonCache_ = std::move(overrideButtons);
    baseOverrideButtonCache_ = std::move(baseOverrideButtons);
    logInfo(QStringLiteral("Loaded %1 app gesture overrides (%2 passthrough buttons)")
                .arg(rows.size())
                .arg(passthroughCount));
}

std::optional<AppGestureOverrideEntry>
AppGestureOverrideStore::override(const QString& deviceID, const QString& bundleID,
                                  const QString& normalizedTriggerData) const {
    // The text is compared as given, so the caller must pass it normalized; a different key order
    // finds nothing.
    const auto it = cache_.find(OverrideKey{deviceID, bundleID, normalizedTriggerData});
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

bool AppGestureOverrideStore::contains(const std::map<AppKey, std::set<std::int16_t>>& cache,
                                       const QString& deviceID, const QString& bundleID,
                                       std::int16_t button) const {
    // An application without an entry is simply a miss, and find() adds no empty entry for it.
    const auto it = cache.find(AppKey{deviceID, bundleID});
    return it != cache.end() && it->second.contains(button);
}

bool AppGestureOverrideStore::isPassthrough(const QString& deviceID, const QString& bundleID,
                                            std::int16_t button) const {
    return contains(passthroughCache_, deviceID, bundleID, button);
}

// Covers base and composed triggers alike, unlike hasBaseOverride(), whose buttons are a subset of
// these.
bool AppGestureOverrideStore::hasOverride(const QString& deviceID, const QString& bundleID,
                                          std::int16_t button) const {
    return contains(overrideButtonCache_, deviceID, bundleID, button);
}

bool AppGestureOverrideStore::hasBaseOverride(const QString& deviceID, const QString& bundleID,
                                              std::int16_t button) const {
    return contains(baseOverrideButtonCache_, deviceID, bundleID, button);
}

// Merges the buttons of all devices and applications. Passthrough buttons are included as well,
// although they carry no action.
std::set<std::int16_t> AppGestureOverrideStore::buttonsWithBaseOverrides() const {
    std::set<std::int16_t> out;
    for (const auto& [app, buttons] : baseOverrideButtonCache_)
        out.insert(buttons.begin(), buttons.end());
    for (const auto& [app, buttons] : passthroughCache_)
        out.insert(buttons.begin(), buttons.end());
    return out;
}

bool AppGestureOverrideStore::hasOverride(const QString& deviceID, const QString& bundleID,
                                          const QString& triggerData) const {
    return cache_.contains(OverrideKey{deviceID, bundleID, triggerData});
}

std::optional<AppOverrideLookup::ComposedOutput>
AppGestureOverrideStore::composedOutput(const QString& deviceID, const QString& bundleID,
                                        const QString& triggerData) const {
    const auto entry = override(deviceID, bundleID, triggerData);
    if (!entry) return std::nullopt;
    const auto type = actionTypeFromString(entry->actionType);
    if (!type) return std::nullopt;
    // The action is decoded from its text on every call, as the map keeps only the stored strings.
    const auto action = ActionFactory::createAction(*type, entry->actionData);
    if (!action) return std::nullopt;
    ComposedOutput output;
    // Other kinds of action return the output with its defaults, so a caller can tell an override
    // that does something else from no override at all. For trackpadZoomIn the zoom direction is
    // increase and the scroll direction stays empty.
    if (const auto* setting = dynamic_cast<const SystemSettingAction*>(action.get())) {
        output.isSystemSetting = true;
        output.zoomDirection = zoomDirection(setting->settingType());
        output.scrollDirection = scrollDirection(setting->settingType());
    }
    return output;
}

std::optional<TrackpadZoomDirection> zoomDirection(SystemSettingType type) {
    if (type == SystemSettingType::trackpadZoomIn) return TrackpadZoomDirection::increase;
    if (type == SystemSettingType::trackpadZoomOut) return TrackpadZoomDirection::decrease;
    return std::nullopt;
}

std::optional<HorizontalScrollDirection> scrollDirection(SystemSettingType type) {
    if (type == SystemSettingType::horizontalScrollLeft) return HorizontalScrollDirection::left;
    if (type == SystemSettingType::horizontalScrollRight) return HorizontalScrollDirection::right;
    return std::nullopt;
}

std::set<std::int16_t> AppGestureOverrideStore::passthroughButtons(const QString& deviceID,
                                                                   const QString& bundleID) const {
    const auto it = passthroughCache_.find(AppKey{deviceID, bundleID});
    return it == passthroughCache_.end() ? std::set<std::int16_t>{} : it->second;
}

std::vector<AppGestureOverrideStore::DeviceTrigger> AppGestureOverrideStore::appOnlyOverrides() const {
    std::vector<DeviceTrigger> pairs;
    for (const auto& [key, entry] : cache_) {
        // A key with an empty part can never apply (no frontmost application has an empty id).
        if (key.deviceID.isEmpty() || key.bundleID.isEmpty() || key.triggerData.isEmpty()) continue;
        // The application is dropped from the pair, so two applications that override the same
        // gesture of one mouse give two equal pairs.
        pairs.push_back(DeviceTrigger{key.deviceID, key.triggerData});
    }
    return pairs;
}

QString AppGestureOverrideStore::passthroughTriggerData(std::int16_t button) {
    // This one-key text is already in normalized form, and button() reads the same number back
    // from it.
    return QStringLiteral("{\"button\":%1}").arg(button);
}

void AppGestureOverrideStore::setPassthrough(const QString& deviceID, const QString& bundleID,
                                             std::int16_t button) {
    // Passthrough replaces every action on the button, composed ones that hold it included. The
    // removal does not save, so on success it is saved together with the new row below.
    removeOverrides(deviceID, bundleID, button, false);
    const QString triggerData = passthroughTriggerData(button);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // An existing passthrough row is reused, which keeps its id and creation time and avoids a
    // second row for the same button.
    std::optional<AppGestureOverride> row = fetchRecord(deviceID, bundleID, triggerData);
    try {
        if (!row) {
            row = AppGestureOverride{};
            row->id = QUuid::createUuid();
            row->deviceID = deviceID;
            row->bundleID = bundleID;
            row->triggerData = triggerData;
            row->createdAt = now;
            row->actionType = passthroughType;
            row->actionData = QString();
            row->updatedAt = now;
            context_.insert(*row);
        } else {
            row->actionType = passthroughType;
            row->actionData = QString();
            row->updatedAt = now;
            context_.update(*row);
        }
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to save AppGestureOverride: ") + e.localizedDescription());
        return;
    }
    saveIfNeeded();
}

// Logs a failure instead of passing it on, so a caller's loop goes on with its remaining rows.
// Saving is left to the caller.
void AppGestureOverrideStore::deleteRow(const AppGestureOverride& row) {
    try {
        context_.remove(row);
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to delete gesture override: ") + e.localizedDescription());
    }
}

void AppGestureOverrideStore::removePassthrough(const QString& deviceID, const QString& bundleID,
                                                std::int16_t button) {
    const auto row = fetchRecord(deviceID, bundleID, passthroughTriggerData(button));
    if (!row) return;
    deleteRow(*row);
    saveIfNeeded();
}

void AppGestureOverrideStore::discardPassthrough(const QString& deviceID, const QString& bundleID,
                                                 std::int16_t button) {
    // Unlike removePassthrough() this does not save, so the caller can combine it with other
    // changes and must call saveIfNeeded() afterwards.
    if (const auto row = fetchRecord(deviceID, bundleID, passthroughTriggerData(button))) deleteRow(*row);
}

void AppGestureOverrideStore::removeOverride(const QString& deviceID, const QString& bundleID,
                                             const QString& triggerData) {
    // A text that decodes as a mouse trigger removes all rows of its slot. Any other text has no
    // slot and falls back to a single row with the same normalized text.
    const auto slot = gestureSlotKey(triggerData);
    if (!slot) {
        if (const auto row = fetchRecord(deviceID, bundleID, triggerData)) deleteRow(*row);
        saveIfNeeded();
        return;
    }
    std::vector<AppGestureOverride> rows;
    try {
        // Passthrough rows are filtered out by the query, so removing an action leaves them in
        // place.
        rows = context_.fetch<AppGestureOverride>(
            applicationQuery(deviceID, bundleID).whereNot(QStringLiteral("actionType"), passthroughType));
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to delete gesture override: ") + e.localizedDescription());
        return;
    }
    for (const auto& row : rows)
        if (row.triggerData && gestureSlotKey(*row.triggerData) == slot) deleteRow(row);
    saveIfNeeded();
}

void AppGestureOverrideStore::removeOverrides(const QString& deviceID, const QString& bundleID,
                                              std::int16_t button, bool baseOnly) {
    for (const auto& row : fetchApplicationRows(deviceID, bundleID)) {
        // The class name is needed because the button parameter hides the static method of the
        // same name. Rows without a button give an empty optional, which differs from any number,
        // so they are skipped.
        if (row.actionType == passthroughType || AppGestureOverrideStore::button(row.triggerData) != button)
            continue;
        // With baseOnly set, composed triggers and texts that do not decode are kept.
        if (baseOnly && !isBaseMouseTrigger(row.triggerData.value_or(QString()))) continue;
        deleteRow(row);
    }
}

// Removes the rows of all applications of the device, passthrough ones included, with one save
// after the loop.
void AppGestureOverrideStore::removeAll(const QString& deviceID) {
    std::vector<AppGestureOverride> rows;
    try {
        rows = context_.fetch<AppGestureOverride>(StoreQuery().where(QStringLiteral("deviceID"), deviceID));
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to delete overrides for device ") + deviceID + QStringLiteral(": ") +
                 e.localizedDescription());
        return;
    }
    for (const auto& row : rows)
        deleteRow(row);
    saveIfNeeded();
}

std::vector<AppGestureOverride> AppGestureOverrideStore::fetchApplicationRows(const QString& deviceID,
                                                                              const QString& bundleID) {
    try {
        return context_.fetch<AppGestureOverride>(applicationQuery(deviceID, bundleID));
    } catch (const Error&) {
        // A failed fetch looks the same to callers as an application without rows.
        return {};
    }
}

std::optional<AppGestureOverride> AppGestureOverrideStore::fetchRecord(const QString& deviceID,
                                                                       const QString& bundleID,
                                                                       const QString& triggerData) {
    // Both sides are normalized, so a row stored with other spacing or key order is still found. A
    // row without a trigger is compared as an empty text, and the first match is returned.
    const QString wanted = normalizedTriggerData(triggerData);
    for (auto& row : fetchApplicationRows(deviceID, bundleID))
        if (normalizedTriggerData(row.triggerData.value_or(QString())) == wanted) return row;
    return std::nullopt;
}

bool AppGestureOverrideStore::saveIfNeeded() {
    // Having nothing to save counts as success; false means only that save() threw. The save
    // covers whatever is pending in the context, not just the changes of one method.
    if (!context_.hasChanges()) return true;
    try {
        context_.save();
        return true;
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to save AppGestureOverride: ") + e.localizedDescription());
        return false;
    }
}

// For example, {"b": 2, "a": 1} becomes {"a":1,"b":2}. Map keys and row matching both rely on this
// form, so it must stay the same in load() and in lookups.
QString AppGestureOverrideStore::normalizedTriggerData(const QString& triggerData) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(triggerData.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) return triggerData;
    // QJsonObject keeps keys sorted, so the compact form is the sorted-keys form.
    QString normalized = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    // Stored texts are mostly in that form already: share the stored one instead of keeping a copy.
    return normalized == triggerData ? triggerData : normalized;
}

// Looks in a fixed order: a top-level button, then the nested gesture's held button, its own
// button and its tilt direction, and last a tilt at the top level.
std::optional<std::int16_t> AppGestureOverrideStore::button(const std::optional<QString>& triggerData) {
    if (!triggerData) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(triggerData->toUtf8());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    // The first integral number decides: if it does not fit 16 bits the result is empty, and the
    // later places are not tried.
    if (const auto number = integerValue(object.value(QLatin1String("button")))) return asButton(*number);
    if (const QJsonValue gesture = object.value(QLatin1String("gestureType")); gesture.isObject()) {
        const QJsonObject g = gesture.toObject();
        // The held button comes before the plain one, so a composed gesture is filed under the
        // button being held.
        if (const auto held = integerValue(g.value(QLatin1String("heldButton")))) return asButton(*held);
        if (const auto number = integerValue(g.value(QLatin1String("button")))) return asButton(*number);
        if (const auto tilt = tiltButton(g)) return tilt;
    }
    return tiltButton(object);
}

std::optional<QString> AppGestureOverrideStore::gestureSlotKey(const QString& triggerData) {
    const auto trigger = decodeMouseTrigger(triggerData);
    if (!trigger) return std::nullopt;
    return slotText(trigger->gestureType);
}

} // namespace velmora

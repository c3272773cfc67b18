/*
 * Turns a decoded mouse configuration into stored rows for one target device, in two stages.
 * preview checks a bundle against the target, sorts its entries into applicable and skipped ones
 * and counts conflicts with what is stored. commit writes such a preview as one unit, saved at the
 * end or rolled back on a store error. Both stages recognise equal gestures by text keys, so the
 * keys built from file fields and from stored rows must be spelled alike. commit does not repeat
 * the button and range checks, so it needs a preview made for the same target.
 */
#include "mouse_config/MouseConfigImporter.h"

#include "actions/ActionDispatcher.h"
#include "actions/ActionExecutable.h"
#include "actions/ActionFactory.h"
#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "devices/MouseDeviceRepository.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace velmora::MouseConfigImporter {

using namespace MouseConfigTransfer;

namespace {

constexpr double importMinimumPointerSpeed = minimumPointerSpeed;
constexpr double importMaximumPointerSpeed = maximumPointerSpeed;
// DPI limits that hold for every target; preview also applies the target's own dpiRange when it
// has one.
constexpr std::int64_t importMinimumDPI = 50;
constexpr std::int64_t importMaximumDPI = 100000;

QString importNumber(std::int64_t value) {
    return QString::number(value);
}

// Global mappings may be stored under the logical id or under the device's own id, so lookups and
// removals of them cover both. When the two are equal the list has one entry. New rows are written
// under the logical id only.
QVariantList importStoredIDs(const MouseDevice& device) {
    QVariantList ids{device.logicalDeviceID};
    if (device.id != device.logicalDeviceID) ids.append(device.id);
    return ids;
}

// Gives nothing when the text does not decode or decodes to another kind of trigger: the cast of a
// null pointer is null as well. The trigger is copied out because the decoded object ends with
// this function.
std::optional<MouseTrigger> importDecodeMouse(const QString& json) {
    const auto decoded = ActionDispatcher::decodeTrigger(TriggerKind::mouse, json);
    if (const auto* mouse = dynamic_cast<const MouseTrigger*>(decoded.get())) return *mouse;
    return std::nullopt;
}

// A profile that lists buttons decides alone and the detected buttons are then ignored; profile
// buttons without an id are left out. With neither source the set is empty, which
// importGestureApplicable and preview read as "no restriction" only when the target is
// unknownTarget.
std::set<std::int64_t> supportedButtonIDs(const MouseDevice& target) {
    std::set<std::int64_t> ids;
    if (target.profile && !target.profile->buttons.empty()) { // an empty list: the device's own buttons
        for (const auto& button : target.profile->buttons)
            if (button.id) ids.insert(*button.id);
    } else if (target.detectedButtons) {
        ids.insert(target.detectedButtons->begin(), target.detectedButtons->end());
    }
    return ids;
}

// The first match wins, from the closest relation to the loosest, so a device that is the source
// itself is sameDevice even when the profile models match too.
Compatibility importCompatibility(const DeviceIdentity& source, const MouseDevice& target,
                                  const DeviceIdentity& targetIdentity) {
    if (source.stableID == target.logicalDeviceID) return Compatibility::sameDevice;
    // The target's model must be present, since two missing models would otherwise compare equal
    // and count as the same profile.
    if (targetIdentity.profileModel && source.profileModel == targetIdentity.profileModel)
        return Compatibility::sameProfile;
    // Nothing is known about the target's buttons in this case, so the button checks let every
    // button id through.
    if (!targetIdentity.profileModel && (!target.detectedButtons || target.detectedButtons->empty()))
        return Compatibility::unknownTarget;
    if (source.vendorID == target.vendorID) return Compatibility::sameVendor;
    return Compatibility::cross;
}

bool importGestureApplicable(const GestureFields& fields, Compatibility compatibility,
                             const std::set<std::int64_t>& supported) {
    const bool anyButton = compatibility == Compatibility::unknownTarget;
    // A negative button id means no particular button is checked here; composed gestures still
    // demand a real one below.
    if (!anyButton && fields.buttonID >= 0 && !supported.contains(fields.buttonID)) return false;
    if (fields.gesture == "composedClick") {
        const auto primary = fields.primaryButtonID;
        // A composed click needs two different buttons, one held and one clicked. Holding 3 and
        // clicking 4 passes when both are supported; holding 3 and clicking 3 fails, as does a
        // missing primary button.
        return fields.buttonID >= 0 && primary && *primary >= 0 && *primary != fields.buttonID &&
               (anyButton || supported.contains(*primary));
    }
    if (fields.gesture.startsWith(QLatin1String("composedWheel"))) return fields.buttonID >= 0;
    return true;
}

QString importGestureDisplay(const GestureFields& fields) {
    return QCoreApplication::translate("velmora::MouseConfigImporter", "button %1 / %2")
        .arg(importNumber(fields.buttonID), fields.gesture);
}

// The action factory's verdict on untrusted action JSON, and on whether the gesture can carry it.
bool importActionIsValid(const GestureFields& fields, const QString& actionType, const QString& actionData) {
    const auto type = actionTypeFromString(actionType);
    if (!type) return false;
    const auto action = ActionFactory::createAction(*type, actionData);
    if (!action || !action->isValid()) return false;
    const auto gesture = trigger(fields);
    // Fields that form no trigger are not judged here. importTriggerJson gives nothing for them
    // during the commit, and no row is written.
    return !gesture || MouseTrigger::isCompatible(*gesture, *type);
}

// Text for the confirmation list: the place, then the action's own display name. The raw action
// type stands in when the type is unknown, the action cannot be created or its name is empty.
QString importRunnableDisplay(const QString& where, const QString& actionType, const QString& actionData) {
    QString what = actionType;
    if (const auto type = actionTypeFromString(actionType))
        if (const auto action = ActionFactory::createAction(*type, actionData))
            if (!action->displayName().isEmpty()) what = action->displayName();
    return QCoreApplication::translate("velmora::MouseConfigImporter", "%1: %2").arg(where, what);
}

// Later entries of one key replace earlier ones, at the later entry's place.
template <class T, class KeyOf> std::vector<T> importCollapse(const std::vector<T>& items, KeyOf keyOf) {
    // The first pass notes the last index of each key, the second keeps just the items at those
    // indexes. Keys a, b, a give the indexes a=2 and b=1, so the result is b followed by the
    // second a.
    std::map<QString, std::size_t> lastIndex;
    for (std::size_t i = 0; i < items.size(); ++i)
        lastIndex[keyOf(items[i])] = i;
    std::vector<T> kept;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (lastIndex[keyOf(items[i])] == i) kept.push_back(items[i]);
    return kept;
}

// Must agree with overrideKey, which does the same for stored rows. A pass-through concerns a
// whole button, so whatever gesture the file gives it, the key is that of a single unmodified
// click: button 4 gives the bundle id followed by "|click-1-4".
QString importOverrideKey(const AppOverrideBinding& binding) {
    GestureFields fields = binding.fields;
    if (binding.actionType == QLatin1String(AppGestureOverrideStore::passthroughActionType)) {
        fields.gesture = QStringLiteral("click");
        fields.clickCount.reset();
        fields.clickModifiers.reset();
    }
    return binding.bundleID + QStringLiteral("|") + triggerKey(fields);
}

// Rows without trigger data, or with data that does not decode as a mouse trigger, add no key.
// They therefore never block an imported gesture in merge mode.
std::set<QString> importExistingGlobalKeys(const MouseDevice& target, StoreContext& context) {
    std::set<QString> keys;
    const auto rows =
        context.fetch<ActionMapping>(StoreQuery()
                                         .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
                                         .whereIn(QStringLiteral("deviceID"), importStoredIDs(target)));
    for (const auto& row : rows) {
        if (!row.triggerData) continue;
        if (const auto decoded = importDecodeMouse(*row.triggerData))
            keys.insert(triggerKey(decoded->gestureType));
    }
    return keys;
}

std::set<QString> importExistingOverrideKeys(const MouseDevice& target, StoreContext& context) {
    std::set<QString> keys;
    for (const auto& row : context.fetch<AppGestureOverride>(
             StoreQuery().where(QStringLiteral("deviceID"), target.logicalDeviceID)))
        if (const auto key = overrideKey(row)) keys.insert(*key);
    return keys;
}

// Counts the entries on which the two modes differ: merge keeps what is stored, overwrite replaces
// it. A failed fetch in one of the three guarded blocks leaves that count at zero and the other
// counts go on, so a zero does not prove that there is no conflict.
ConflictSummary importConflicts(const ImportPreview& preview, const MouseDevice& target,
                                StoreContext& context) {
    ConflictSummary summary;
    try {
        const auto globalKeys = importExistingGlobalKeys(target, context);
        for (const auto& binding : preview.globalApplicable)
            if (globalKeys.contains(triggerKey(binding.fields))) ++summary.globalCount;
    } catch (const StoreError&) {
    }
    try {
        const auto overrideKeys = importExistingOverrideKeys(target, context);
        for (const auto& binding : preview.appOverrideApplicable)
            if (overrideKeys.contains(importOverrideKey(binding))) ++summary.appOverrideCount;
    } catch (const StoreError&) {
    }
    try {
        std::set<QString> bundles;
        for (const auto& row : context.fetch<AppScrollOverride>())
            if (row.bundleID) bundles.insert(*row.bundleID);
        for (const auto& binding : preview.appScrollApplicable)
            if (bundles.contains(binding.bundleID)) ++summary.appScrollCount;
    } catch (const StoreError&) {
    }
    MouseDeviceRepository repository(context);
    const auto record = repository.fetchDevice(target.logicalDeviceID);
    // A speed of 1.0 counts as never changed, the same test commit uses in merge mode. With 1.5
    // stored and 2.0 in the file there is a conflict: merge keeps 1.5, overwrite writes 2.0.
    summary.pointerSpeedConflict = preview.pointerSpeed && record && record->pointerSpeed != 1.0;
    summary.userDPIConflict = preview.userDPI && record && record->userDPI.has_value();
    // The slots conflict as a whole, whichever buttons they concern, because commit takes over
    // either all of them or none.
    summary.buttonSlotConflict =
        !preview.buttonSlotApplicable.empty() && !repository.loadMappings(target.logicalDeviceID).empty();
    return summary;
}

// --- Commit steps; every one writes into the open transaction and never saves.

ActionMapping importNewMapping(const GestureBinding& binding, const QString& triggerJson,
                               const QString& deviceID) {
    ActionMapping row;
    // The row gets a fresh id, so importing one file repeatedly does not reuse ids.
    row.id = QUuid::createUuid();
    row.triggerType = QStringLiteral("mouse");
    row.triggerData = triggerJson;
    row.actionType = binding.actionType;
    row.actionData = binding.actionData;
    row.deviceID = deviceID;
    row.name = binding.name;
    row.createdAt = QDateTime::currentDateTimeUtc();
    return row;
}

// Nothing when the fields describe no gesture; both callers then pass over the binding without
// counting it.
std::optional<QString> importTriggerJson(const GestureFields& fields) {
    const auto gesture = trigger(fields);
    if (!gesture) return std::nullopt;
    return MouseTrigger(*gesture).toJSONString();
}

int importGlobalGestures(const std::vector<GestureBinding>& bindings, Mode mode, const MouseDevice& target,
                         StoreContext& context) {
    std::set<QString> existing;
    // Merge collects the keys it must leave alone. Overwrite leaves the set empty and clears the
    // device's mouse mappings first, even when the file brings none; mappings of other trigger
    // types and other devices stay.
    if (mode == Mode::merge) {
        existing = importExistingGlobalKeys(target, context);
    } else {
        for (const auto& row :
             context.fetch<ActionMapping>(StoreQuery()
                                              .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
                                              .whereIn(QStringLiteral("deviceID"), importStoredIDs(target))))
            context.remove(row.objectID);
    }
    int count = 0;
    for (const auto& binding : bindings) {
        if (existing.contains(triggerKey(binding.fields))) continue;
        const auto json = importTriggerJson(binding.fields);
        if (!json) continue;
        ActionMapping row = importNewMapping(binding, *json, target.logicalDeviceID);
        context.insert(row);
        ++count;
    }
    return count;
}

// One application's overrides on the device, read once for the whole import and kept as it writes,
// each with its trigger normalized once.
struct ImportOverrideRow {
    // The row as stored, including the objectID that updates and removals go by.
    AppGestureOverride row;
    QString normalizedTrigger;
};
using ImportOverrideRows = std::vector<ImportOverrideRow>;

ImportOverrideRow importOverrideRow(AppGestureOverride row) {
    // Computed before the return statement moves the row away, because it reads the row's trigger
    // data.
    QString normalized =
        row.triggerData ? AppGestureOverrideStore::normalizedTriggerData(*row.triggerData) : QString();
    return {std::move(row), std::move(normalized)};
}

void importWriteOverride(StoreContext& context, ImportOverrideRows& rows, const QString& deviceID,
                         const QString& bundleID, const QString& triggerJson, const QString& actionType,
                         const QString& actionData) {
    // Triggers are compared in normalized form, so two spellings of one trigger that normalize
    // alike meet in one row instead of making a second.
    const QString normalized = AppGestureOverrideStore::normalizedTriggerData(triggerJson);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AppGestureOverride* row = nullptr;
    // The loop does not stop at a match, so with several matching rows the last one is updated.
    // The pointer leads into the vector and stays valid because the only push_back is in the
    // branch where no row was found.
    for (auto& candidate : rows)
        if (candidate.row.triggerData && candidate.normalizedTrigger == normalized) row = &candidate.row;
    if (!row) {
        AppGestureOverride created;
        created.id = QUuid::createUuid();
        created.deviceID = deviceID;
        created.bundleID = bundleID;
        created.triggerData = triggerJson;
        created.createdAt = now;
        created.actionType = actionType;
        created.actionData = actionData;
        created.updatedAt = now;
        context.insert(created);
        // Adding the new row to the list lets later bindings of the same import find, replace or
        // remove it without another query.
        rows.push_back({std::move(created), normalized});
        return;
    }
    // An existing row keeps its id, createdAt and original trigger text; only the action and the
    // update time change.
    row->actionType = actionType;
    row->actionData = actionData;
    row->updatedAt = now;
    context.update(*row);
}

// Removes the rows `drop` names, from the store and from `rows`.
template <class Drop> void importRemoveOverrides(StoreContext& context, ImportOverrideRows& rows, Drop drop) {
    // The predicate also deletes from the store. erase_if calls it once for each entry, so store
    // and list lose the same rows and none is removed twice.
    std::erase_if(rows, [&](const ImportOverrideRow& entry) {
        if (!drop(entry)) return false;
        context.remove(entry.row.objectID);
        return true;
    });
}

// A passed-through button replaces the application's other overrides of that button.
void importWritePassthrough(StoreContext& context, ImportOverrideRows& rows, const QString& deviceID,
                            const QString& bundleID, std::int16_t button) {
    const QString passthrough = QLatin1String(AppGestureOverrideStore::passthroughActionType);
    // Existing pass-through rows are spared, so that importWriteOverride can update the one for
    // this button instead of creating another. Rows from which no button can be read do not match
    // and stay.
    importRemoveOverrides(context, rows, [&](const ImportOverrideRow& entry) {
        return entry.row.actionType != passthrough &&
               AppGestureOverrideStore::button(entry.row.triggerData) == button;
    });
    importWriteOverride(context, rows, deviceID, bundleID,
                        AppGestureOverrideStore::passthroughTriggerData(button), passthrough, QString());
}

int importAppOverrides(const std::vector<AppOverrideBinding>& bindings, Mode mode, const MouseDevice& target,
                       StoreContext& context) {
    const QString deviceID = target.logicalDeviceID;
    const QString passthrough = QLatin1String(AppGestureOverrideStore::passthroughActionType);
    // The device's rows are read once: a query per override made a large file take seconds.
    std::map<QString, ImportOverrideRows> rowsByApplication;
    // Holds keys of rows stored before the import and is not extended while writing. Entries of
    // the file thus do not block one another; preview has already reduced them to one per key.
    std::set<QString> existing;
    for (auto& row :
         context.fetch<AppGestureOverride>(StoreQuery().where(QStringLiteral("deviceID"), deviceID))) {
        // Overwrite removes the row and remembers nothing of it, so no binding is skipped later
        // and each application starts with an empty list.
        if (mode == Mode::overwrite) {
            context.remove(row.objectID);
            continue;
        }
        if (const auto key = overrideKey(row)) existing.insert(*key);
        if (row.bundleID) {
            // Copied first, since the row that owns the text is moved away in the next statement.
            const QString bundleID = *row.bundleID;
            rowsByApplication[bundleID].push_back(importOverrideRow(std::move(row)));
        }
    }
    int count = 0;
    for (const auto& binding : bindings) {
        if (existing.contains(importOverrideKey(binding))) continue;
        // Creates an empty list for an application without stored rows. References into a std::map
        // stay valid when other entries are added.
        ImportOverrideRows& rows = rowsByApplication[binding.bundleID];
        if (binding.actionType == passthrough) {
            importWritePassthrough(context, rows, deviceID, binding.bundleID, binding.fields.buttonID);
            ++count;
            continue;
        }
        const auto json = importTriggerJson(binding.fields);
        if (!json) continue;
        // The reverse of importWritePassthrough: a gesture on a button removes the application's
        // pass-through of that button. If a file holds a pass-through of button 4 and then a swipe
        // on button 4 for one application, the swipe is what remains; in the opposite order the
        // pass-through does.
        if (const auto button = AppGestureOverrideStore::button(*json)) {
            const QString passthroughData = AppGestureOverrideStore::normalizedTriggerData(
                AppGestureOverrideStore::passthroughTriggerData(*button));
            importRemoveOverrides(context, rows, [&](const ImportOverrideRow& entry) {
                return entry.row.actionType == passthrough && entry.row.triggerData &&
                       entry.normalizedTrigger == passthroughData;
            });
        }
        // A missing action data is stored as an empty string, the same substitute preview used
        // when it checked the action.
        importWriteOverride(context, rows, deviceID, binding.bundleID, *json, binding.actionType,
                            binding.actionData.value_or(QString()));
        ++count;
    }
    return count;
}

int importScrollSwitches(const std::vector<AppScrollBinding>& bindings, Mode mode, bool globalSmoothScroll,
                         StoreContext& context) {
    int count = 0;
    for (const auto& binding : bindings) {
        // These switches belong to an application, not to a device, so the query has no device id.
        // Overwrite touches just the applications named in the file and leaves the switches of
        // others.
        const auto rows = context.fetch<AppScrollOverride>(
            StoreQuery().where(QStringLiteral("bundleID"), binding.bundleID));
        if (mode == Mode::merge && !rows.empty()) continue;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // An application that agrees with the global setting needs no row of its own, so its rows
        // are removed instead of written. With global smooth scrolling on, an entry that says on
        // deletes them. It counts as imported even when there was nothing to delete.
        if (binding.smoothScrollEnabled == globalSmoothScroll) {
            for (const auto& row : rows)
                context.remove(row.objectID);
            ++count;
            continue;
        }
        std::optional<AppScrollOverride> newest;
        // With several rows for one application, the most recently updated one takes the new
        // value; on equal times the first fetched is kept.
        for (const auto& row : rows)
            if (!newest || row.updatedAt > newest->updatedAt) newest = row;
        if (!newest) {
            AppScrollOverride row;
            row.id = QUuid::createUuid();
            row.bundleID = binding.bundleID;
            row.createdAt = now;
            row.smoothScroll = binding.smoothScrollEnabled;
            row.updatedAt = now;
            context.insert(row);
        } else {
            newest->smoothScroll = binding.smoothScrollEnabled;
            newest->updatedAt = now;
            context.update(*newest);
        }
        ++count;
    }
    return count;
}

} // namespace

QString PreviewError::localizedDescription() const {
    return QCoreApplication::translate("velmora::MouseConfigImporter",
                                       "This configuration requires a newer version of Velmora.");
}

QString CommitError::localizedDescription() const {
    return QCoreApplication::translate("velmora::MouseConfigImporter",
                                       "Could not save the imported configuration: %1")
        .arg(underlying_);
}

QString toString(Compatibility compatibility) {
    switch (compatibility) {
    case Compatibility::sameDevice:
        return QStringLiteral("sameDevice");
    case Compatibility::sameProfile:
        return QStringLiteral("sameProfile");
    case Compatibility::sameVendor:
        return QStringLiteral("sameVendor");
    case Compatibility::cross:
        return QStringLiteral("cross");
    case Compatibility::unknownTarget:
        return QStringLiteral("unknownTarget");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Action types that run something outside the application's own gestures. preview lists their
// bindings, and commit refuses the whole import until the caller confirms them.
bool needsConfirmation(const QString& actionType) {
    return actionType == QLatin1String("customScript") || actionType == QLatin1String("siriShortcut") ||
           actionType == QLatin1String("openApplication");
}

// The key of a decoded trigger. It has to spell each gesture exactly as the overload for file
// fields does, since the two are compared as plain text; a difference would hide a conflict and
// let merge add a second row for one gesture.
QString triggerKey(const MouseTrigger::GestureType& gesture) {
    return std::visit(
        [](const auto& g) -> QString {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, MouseTrigger::Click>) {
                QString key = QStringLiteral("click-%1-%2").arg(g.clickCount).arg(g.button);
                // Modifiers appear only when there are some, so a plain click has one spelling:
                // "click-1-3", against "click-1-3-m" plus the mask for a modified one.
                if (g.modifiers != 0) key += QStringLiteral("-m%1").arg(g.modifiers);
                return key;
            } else if constexpr (std::is_same_v<G, MouseTrigger::Swipe>) {
                return QStringLiteral("swipe-") + toString(g.direction) + QStringLiteral("-") +
                       importNumber(g.button);
            } else if constexpr (std::is_same_v<G, MouseTrigger::LongPress>) {
                return QStringLiteral("longPress-") + importNumber(g.button);
            } else if constexpr (std::is_same_v<G, MouseTrigger::ModifierHold>) {
                return QStringLiteral("modifierHold-") + importNumber(g.button);
            } else if constexpr (std::is_same_v<G, MouseTrigger::HorizontalScroll>) {
                // Horizontal scrolling carries no button in its key, so a device has at most one
                // key per direction.
                return QStringLiteral("horizontalScroll-") + toString(g.direction);
            } else {
                using Kind = ComposedPrimaryEvent::Kind;
                // The composed gestures remain: a held button together with a click or a wheel
                // movement. The held button comes first in the key, so holding 3 and clicking 4 is
                // "composedClick-3-4" and differs from the reverse.
                const QString held = importNumber(g.heldButton);
                switch (g.primaryEvent.kind) {
                case Kind::buttonClick:
                    return QStringLiteral("composedClick-") + held + "-" +
                           importNumber(g.primaryEvent.button);
                case Kind::wheelUp:
                    return QStringLiteral("composedWheelUp-") + held;
                case Kind::wheelDown:
                    return QStringLiteral("composedWheelDown-") + held;
                case Kind::wheelLeft:
                    return QStringLiteral("composedWheelLeft-") + held;
                case Kind::wheelRight:
                    return QStringLiteral("composedWheelRight-") + held;
                }
                // Needed for a kind outside the enumeration; the switch covers the named ones.
                return {};
            }
        },
        gesture);
}

QString triggerKey(const GestureFields& fields) {
    const QString b = importNumber(fields.buttonID);
    const QString& g = fields.gesture;
    if (g == "click" || g == "doubleClick") {
        // A double click is a click with count 2, whatever clickCount says, and a click without a
        // count is a single one. For button 3, "doubleClick" and a "click" with count 2 both give
        // "click-2-3".
        std::int64_t count = g == "doubleClick" ? 2 : fields.clickCount.value_or(1);
        QString key = QStringLiteral("click-%1-").arg(count) + b;
        if (fields.clickModifiers && *fields.clickModifiers != 0)
            key += QStringLiteral("-m%1").arg(*fields.clickModifiers);
        return key;
    }
    if (g == "dragUp") return QStringLiteral("swipe-up-") + b;
    if (g == "dragDown") return QStringLiteral("swipe-down-") + b;
    if (g == "dragLeft") return QStringLiteral("swipe-left-") + b;
    if (g == "dragRight") return QStringLiteral("swipe-right-") + b;
    if (g == "longPress") return QStringLiteral("longPress-") + b;
    if (g == "modifierHold") return QStringLiteral("modifierHold-") + b;
    if (g == "horizontalScrollLeft") return QStringLiteral("horizontalScroll-left");
    if (g == "horizontalScrollRight") return QStringLiteral("horizontalScroll-right");
    // The word "invalid" stands where a number would be, so a composed click without a primary
    // button cannot equal the key of a complete one.
    if (g == "composedClick")
        return QStringLiteral("composedClick-") + b + "-" +
               (fields.primaryButtonID ? importNumber(*fields.primaryButtonID) : QStringLiteral("invalid"));
    // These gesture names are already the key prefixes used for stored triggers: "composedWheelUp"
    // with button 4 gives "composedWheelUp-4".
    if (g == "composedWheelUp" || g == "composedWheelDown" || g == "composedWheelLeft" ||
        g == "composedWheelRight")
        return g + "-" + b;
    // A name not handled above still gets its own key, so collapsing does not merge it with a
    // different gesture.
    return QStringLiteral("unknown-") + b + "-" + g;
}

// The counterpart of importOverrideKey for a stored row. Rows lacking a bundle id, trigger or
// action type, or whose trigger cannot be read, have no key and so neither count as conflicts nor
// hold back a merge.
std::optional<QString> overrideKey(const AppGestureOverride& row) {
    if (!row.bundleID || !row.triggerData || !row.actionType) return std::nullopt;
    if (*row.actionType == QLatin1String(AppGestureOverrideStore::passthroughActionType)) {
        const auto button = AppGestureOverrideStore::button(row.triggerData);
        if (!button) return std::nullopt;
        return *row.bundleID + QStringLiteral("|click-1-") + importNumber(*button);
    }
    const auto decoded = importDecodeMouse(*row.triggerData);
    if (!decoded) return std::nullopt;
    return *row.bundleID + QStringLiteral("|") + triggerKey(decoded->gestureType);
}

ImportPreview preview(const Bundle& bundle, const MouseDevice& target, StoreContext& context) {
    // Refuses a newer schema before looking at any content; the current and older versions go on.
    if (bundle.schemaVersion > currentSchemaVersion) throw PreviewError(bundle.schemaVersion);
    ImportPreview result;
    result.sourceIdentity = bundle.source;
    result.targetIdentity = deviceIdentity(target, context);
    // Decided before the loops, because the button checks of both gestures and slots depend on it.
    result.compatibility = importCompatibility(bundle.source, target, result.targetIdentity);
    const auto supported = supportedButtonIDs(target);

    // Duplicates are collapsed before the checks. If the last entry for a gesture is then skipped,
    // an earlier valid entry for it does not come back.
    for (const auto& binding : importCollapse(bundle.payload.globalGestures,
                                              [](const GestureBinding& b) { return triggerKey(b.fields); })) {
        const QString display = importGestureDisplay(binding.fields);
        // The button is checked before the action, so an entry that fails both is reported as
        // buttonNotSupported.
        if (!importGestureApplicable(binding.fields, result.compatibility, supported)) {
            result.globalSkipped.push_back({display, SkippedReason::buttonNotSupported});
        } else if (!importActionIsValid(binding.fields, binding.actionType, binding.actionData)) {
            result.globalSkipped.push_back({display, SkippedReason::decodeFailed});
        } else {
            result.globalApplicable.push_back(binding);
            if (needsConfirmation(binding.actionType))
                result.needsConfirmation.push_back(
                    importRunnableDisplay(display, binding.actionType, binding.actionData));
        }
    }
    for (const auto& binding : importCollapse(bundle.payload.appOverrides, importOverrideKey)) {
        const QString display = binding.bundleID + QStringLiteral(" ") + importGestureDisplay(binding.fields);
        // A pass-through has no action to create, so only its button is checked.
        const bool passthrough =
            binding.actionType == QLatin1String(AppGestureOverrideStore::passthroughActionType);
        if (!importGestureApplicable(binding.fields, result.compatibility, supported)) {
            result.appOverrideSkipped.push_back({display, SkippedReason::buttonNotSupported});
        } else if (!passthrough && !importActionIsValid(binding.fields, binding.actionType,
                                                        binding.actionData.value_or(QString()))) {
            result.appOverrideSkipped.push_back({display, SkippedReason::decodeFailed});
        } else {
            result.appOverrideApplicable.push_back(binding);
            if (needsConfirmation(binding.actionType))
                result.needsConfirmation.push_back(importRunnableDisplay(
                    display, binding.actionType, binding.actionData.value_or(QString())));
        }
    }
    if (bundle.payload.appScrollBindings)
        result.appScrollApplicable = importCollapse(*bundle.payload.appScrollBindings,
                                                    [](const AppScrollBinding& b) { return b.bundleID; });

    const auto& attributes = bundle.payload.deviceAttributes;
    if (attributes.pointerSpeed) {
        const double speed = *attributes.pointerSpeed;
        // NaN and infinite values are reported as out of range, like any speed beyond the limits;
        // nothing is clamped.
        if (std::isfinite(speed) && speed >= importMinimumPointerSpeed && speed <= importMaximumPointerSpeed)
            result.pointerSpeed = speed;
        else
            result.settingsSkipped.push_back(
                {QCoreApplication::translate("velmora::MouseConfigImporter", "pointer speed %1").arg(speed),
                 SkippedReason::outOfRange});
    }
    if (attributes.userDPI) {
        const std::int64_t dpi = *attributes.userDPI;
        // Both the general limits and the target's own range must hold, ends included. For a
        // target that goes up to 16000, a value of 16000 is taken and 20000 is skipped, though
        // 20000 lies within the general limits.
        const bool inRange =
            dpi >= importMinimumDPI && dpi <= importMaximumDPI &&
            (!target.dpiRange || (dpi >= target.dpiRange->low && dpi <= target.dpiRange->high));
        if (inRange)
            result.userDPI = dpi;
        else
            result.settingsSkipped.push_back(
                {QCoreApplication::translate("velmora::MouseConfigImporter", "DPI %1").arg(dpi),
                 SkippedReason::outOfRange});
    }

    for (const auto& entry : importCollapse(bundle.payload.buttonSlotMappings, [](const ButtonSlotEntry& e) {
             return importNumber(e.buttonID);
         })) {
        // Ids must fit 16 bits whatever the target: 32767 passes and 40000 is skipped even for an
        // unknown one. This also keeps the narrowing cast in commit free of loss.
        const bool fits = entry.buttonID >= std::numeric_limits<std::int16_t>::min() &&
                          entry.buttonID <= std::numeric_limits<std::int16_t>::max();
        // Negative ids pass without being among the target's buttons, as they do for gestures.
        const bool supportedButton = result.compatibility == Compatibility::unknownTarget ||
                                     entry.buttonID < 0 || supported.contains(entry.buttonID);
        if (fits && supportedButton)
            result.buttonSlotApplicable.push_back(entry);
        else
            result.buttonSlotSkipped.push_back(
                {QCoreApplication::translate("velmora::MouseConfigImporter", "button %1 → %2")
                     .arg(importNumber(entry.buttonID), entry.slot),
                 SkippedReason::buttonNotSupported});
    }
    // Runs last because it compares the applicable lists and settings gathered above with the
    // store.
    result.conflicts = importConflicts(result, target, context);
    return result;
}

CommitResult commit(const ImportPreview& preview, Mode mode, const MouseDevice& target, StoreContext& context,
                    const CommitOptions& options) {
    // Checked before anything is read or written, so a refusal leaves the store as it was. One
    // unconfirmed entry stops the whole import, not just itself.
    if (!preview.needsConfirmation.empty() && !options.confirmedRunnableActions)
        throw CommitError(
            QCoreApplication::translate("velmora::MouseConfigImporter",
                                        "the file's scripts, shortcuts and applications were not confirmed"));
    CommitResult result;
    try {
        MouseDeviceRepository repository(context);
        auto record = repository.fetchDevice(target.logicalDeviceID);
        // An unknown device gets its record first, because the settings and button slots below are
        // attached to it.
        if (!record) {
            MouseDeviceModel row;
            row.id = target.logicalDeviceID;
            // The record holds 32-bit ids, so larger values are clamped to the nearest limit
            // instead of wrapping round.
            row.vendorID = qint32(std::clamp<std::int64_t>(
                target.vendorID, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
            row.productID = qint32(std::clamp<std::int64_t>(
                target.productID, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
            row.serialNumber = target.serialNumber;
            row.deviceName = target.deviceName;
            // The value that counts as unchanged, so even a merge applies the file's speed to a
            // new record.
            row.pointerSpeed = 1.0;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            row.firstConnectedAt = now;
            row.lastConnectedAt = now;
            context.insert(row);
            record = row;
        }
        result.globalCount = importGlobalGestures(preview.globalApplicable, mode, target, context);
        result.appOverrideCount = importAppOverrides(preview.appOverrideApplicable, mode, target, context);
        result.appScrollCount =
            importScrollSwitches(preview.appScrollApplicable, mode, options.globalSmoothScroll, context);
        // Merge fills in only what still looks unset: a speed of exactly 1.0 here, an absent DPI
        // below. Overwrite applies whatever the preview holds, but a setting the file lacks is
        // left alone and not reset.
        if (preview.pointerSpeed && (mode == Mode::overwrite || record->pointerSpeed == 1.0)) {
            record->pointerSpeed = *preview.pointerSpeed;
            result.pointerSpeedApplied = true;
        }
        if (preview.userDPI && (mode == Mode::overwrite || !record->userDPI)) {
            record->userDPI = *preview.userDPI;
            result.userDPIApplied = true;
        }
        // Both settings share one update, and the record is not written when neither was applied.
        if (result.pointerSpeedApplied || result.userDPIApplied) context.update(*record);
        if (!preview.buttonSlotApplicable.empty()) {
            const auto stored = context.buttonMappings(record->objectID);
            // All or nothing: one stored slot is enough for merge to keep the present set, and the
            // count then stays zero. Overwrite replaces the set, but only when the preview has
            // applicable slots, so a file without them clears nothing.
            if (mode == Mode::overwrite || stored.empty()) {
                // One slot per button, a later entry replacing an earlier one, so the count below
                // equals the rows inserted.
                std::map<std::int32_t, QString> slotMap;
                for (const auto& entry : preview.buttonSlotApplicable)
                    slotMap[std::int32_t(entry.buttonID)] = entry.slot;
                for (const auto& row : stored)
                    context.remove(row.objectID);
                const QDateTime now = QDateTime::currentDateTimeUtc();
                for (const auto& [buttonID, slot] : slotMap) {
                    ButtonMapping row;
                    row.buttonID = buttonID;
                    row.slot = slot;
                    row.createdAt = now;
                    row.updatedAt = now;
                    row.device = record->objectID;
                    context.insert(row);
                }
                result.buttonSlotCount = int(slotMap.size());
            }
        }
        // The only save. Until here the steps have just changed the open transaction, so a store
        // error in any of them can undo the whole import.
        context.save();
    } catch (const StoreError& error) {
        // Rolled back before reporting, so that no half-finished import remains pending in the
        // caller's context. Callers receive store failures as CommitError and need not know
        // StoreError.
        context.rollback();
        logError(QStringLiteral("导入落库失败: ") + error.localizedDescription());
        throw CommitError(error.localizedDescription());
    }
    return result;
}

// Commits through a context of its own, opened on the given path and released when the function
// ends, instead of one supplied by the caller.
CommitResult commitElsewhere(const QString& storePath, const ImportPreview& preview, Mode mode,
                             const MouseDevice& target, const CommitOptions& options) {
    std::unique_ptr<StoreContext> context;
    try {
        // Only the opening is guarded here, since commit does its own rollback, logging and
        // translation of store errors. The target and preview are passed on unchanged.
        context = StoreContext::openElsewhere(storePath);
    } catch (const StoreError& error) {
        logError(QStringLiteral("导入落库失败: ") + error.localizedDescription());
        throw CommitError(error.localizedDescription());
    }
    return commit(preview, mode, target, *context, options);
}

} // namespace velmora::MouseConfigImporter

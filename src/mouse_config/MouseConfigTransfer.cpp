/*
 * Converts one mouse's stored configuration to an indented JSON bundle and reads such a bundle
 * back. For export, makeBundle gathers rows from the store through the collect functions and
 * encode turns the result into bytes. For import, readFile loads a size-limited file and decode
 * checks it key by key, where the first wrong key refuses the whole file. bindingFields and
 * trigger are the two directions between a typed gesture and its flat text form, so a change to
 * one needs the matching change in the other. Nothing here writes to the store.
 */
#include "mouse_config/MouseConfigTransfer.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "core/StartupFile.h"
#include "core/StoreContext.h"
#include "core_kit/WholeNumber.h"
#include "devices/MouseDeviceRepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::MouseConfigTransfer {

namespace {

// A refusal of the whole file, naming the key that is wrong.
struct TransferDecodeError {
    // Already translated and shown to the user as it stands: decode copies it into its error
    // argument.
    QString message;
};

// Never returns, so the helpers below can use a value right after their check. The exception must
// stay inside decode, which holds the only handler for this type; call the transfer readers from
// nowhere else without one.
[[noreturn]] void transferRefuse(const QString& path, const QString& problem) {
    // The two-argument form of arg() fills both places in one pass, so a percent sign inside the
    // path or the problem isn't taken for another place marker.
    throw TransferDecodeError{
        QCoreApplication::translate("velmora::MouseConfigTransfer", "%1: %2").arg(path, problem)};
}

// A key set to null counts as missing, the same as one that isn't there. The refusal names the
// parent path plus the key, such as "payload.globalGestures[2].buttonID: missing".
QJsonValue transferRequired(const QJsonObject& object, const QString& key, const QString& path) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        transferRefuse(path + "." + key,
                       QCoreApplication::translate("velmora::MouseConfigTransfer", "missing"));
    return value;
}

// Null and absent both give nullopt, so a file may spell out an unset field as null. A value that
// is present but of the wrong type still gets through here and is refused by the typed reader that
// follows.
std::optional<QJsonValue> transferOptional(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return value;
}

// No conversion takes place: a number where a text belongs is refused, while an empty text is
// accepted.
QString transferText(const QJsonValue& value, const QString& path) {
    if (!value.isString())
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "not a text"));
    return value.toString();
}

// Three checks run in order, so that the message fits the mistake: "5" in quotes is not a number,
// 5.5 is not an integer, and a whole number outside low to high is out of range. Both ends of the
// range are allowed.
std::int64_t transferInteger(const QJsonValue& value, const QString& path, std::int64_t low,
                             std::int64_t high) {
    if (!value.isDouble())
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "not a number"));
    const auto number = jsonWholeNumber<std::int64_t>(value);
    if (!number)
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "not an integer"));
    if (*number < low || *number > high)
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "out of range"));
    return *number;
}

// The narrowing cast can't change the value because the range was checked first: 32767 passes,
// while 40000 is refused instead of wrapping round to a negative button.
std::int16_t transferInt16(const QJsonValue& value, const QString& path) {
    return std::int16_t(transferInteger(value, path, std::numeric_limits<std::int16_t>::min(),
                                        std::numeric_limits<std::int16_t>::max()));
}

// Wider than any real value, narrow enough to be exact in a double.
constexpr std::int64_t transferIntegerLimit = std::int64_t(1) << 52;

// For identifiers, button numbers and DPI that are held in 64 bits. The limit is the same on both
// sides of zero, so negative values are read too.
std::int64_t transferWide(const QJsonValue& value, const QString& path) {
    return transferInteger(value, path, -transferIntegerLimit, transferIntegerLimit);
}

// Returns the array by value, which lets callers loop directly over the result: the range-for
// keeps that temporary alive until the loop ends.
QJsonArray transferArray(const QJsonValue& value, const QString& path) {
    if (!value.isArray())
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "not a list"));
    return value.toArray();
}

QJsonObject transferObject(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        transferRefuse(path, QCoreApplication::translate("velmora::MouseConfigTransfer", "not an object"));
    return value.toObject();
}

// Only the absence of the key is forgiven; a key that holds something other than a text refuses
// the file.
std::optional<QString> transferOptionalText(const QJsonObject& object, const QString& key,
                                            const QString& path) {
    if (const auto value = transferOptional(object, key)) return transferText(*value, path + "." + key);
    return std::nullopt;
}

// Converted to UTC first, so the text doesn't depend on the exporting computer's time zone.
// Qt::ISODate writes whole seconds, so milliseconds are lost in a round trip.
QString transferDateText(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODate);
}

// --- Writing.

void putFields(QJsonObject& object, const GestureFields& fields) {
    // Shared by global gestures and app overrides, which keep these keys at the same level as
    // their own action keys. Unset optionals are left out instead of being written as null.
    // readFields must know the same key names.
    object["buttonID"] = fields.buttonID;
    object["gesture"] = fields.gesture;
    if (fields.mode) object["mode"] = *fields.mode;
    if (fields.primaryButtonID) object["primaryButtonID"] = *fields.primaryButtonID;
    // QJsonValue has no constructor for an unsigned 32-bit number, so the cast picks the 64-bit
    // integer one and keeps the top bit from becoming a sign.
    if (fields.clickModifiers) object["clickModifiers"] = qint64(*fields.clickModifiers);
    if (fields.clickCount) object["clickCount"] = *fields.clickCount;
}

QJsonObject identityJson(const DeviceIdentity& identity) {
    QJsonObject object{{"stableID", identity.stableID},
                       {"vendorID", qint64(identity.vendorID)},
                       {"productID", qint64(identity.productID)},
                       {"deviceName", identity.deviceName}};
    if (identity.profileBrand) object["profileBrand"] = *identity.profileBrand;
    if (identity.profileModel) object["profileModel"] = *identity.profileModel;
    if (identity.profileSource) object["profileSource"] = *identity.profileSource;
    // An unset list and an empty one stay distinct: the first leaves the key out, the second
    // writes an empty array, and readIdentity restores each as it was.
    if (identity.detectedButtons) {
        QJsonArray buttons;
        for (auto button : *identity.detectedButtons)
            buttons.append(qint64(button));
        object["detectedButtons"] = buttons;
    }
    return object;
}

// The three lists globalGestures, appOverrides and buttonSlotMappings and the deviceAttributes
// object are written even when empty, because readPayload refuses a payload without them.
QJsonObject payloadJson(const Payload& payload) {
    QJsonArray globals;
    for (const auto& binding : payload.globalGestures) {
        QJsonObject object{{"actionType", binding.actionType}, {"actionData", binding.actionData}};
        putFields(object, binding.fields);
        if (binding.name) object["name"] = *binding.name;
        globals.append(object);
    }
    QJsonArray overrides;
    for (const auto& binding : payload.appOverrides) {
        QJsonObject object{{"bundleID", binding.bundleID}, {"actionType", binding.actionType}};
        putFields(object, binding.fields);
        // An override may have no action data, as the passthrough rows from collectAppOverrides
        // do, whereas a global gesture carries it as a required text.
        if (binding.actionData) object["actionData"] = *binding.actionData;
        overrides.append(object);
    }
    QJsonObject attributes;
    if (payload.deviceAttributes.pointerSpeed)
        attributes["pointerSpeed"] = *payload.deviceAttributes.pointerSpeed;
    if (payload.deviceAttributes.userDPI) attributes["userDPI"] = qint64(*payload.deviceAttributes.userDPI);
    QJsonArray slotMap;
    for (const auto& entry : payload.buttonSlotMappings)
        slotMap.append(QJsonObject{{"buttonID", qint64(entry.buttonID)}, {"slot", entry.slot}});
    QJsonObject object{{"globalGestures", globals},
                       {"appOverrides", overrides},
                       {"deviceAttributes", attributes},
                       {"buttonSlotMappings", slotMap}};
    // Written only when the bundle holds the list, since this is the one list a payload may lack.
    // A list with no entries is still written as an empty array.
    if (payload.appScrollBindings) {
        QJsonArray scrolls;
        for (const auto& binding : *payload.appScrollBindings)
            scrolls.append(QJsonObject{{"bundleID", binding.bundleID},
                                       {"smoothScrollEnabled", binding.smoothScrollEnabled}});
        object["appScrollBindings"] = scrolls;
    }
    return object;
}

// --- Reading.

GestureFields readFields(const QJsonObject& object, const QString& path) {
    GestureFields fields;
    fields.buttonID = transferInt16(transferRequired(object, "buttonID", path), path + ".buttonID");
    fields.gesture = transferText(transferRequired(object, "gesture", path), path + ".gesture");
    fields.mode = transferOptionalText(object, "mode", path);
    if (const auto value = transferOptional(object, "primaryButtonID"))
        fields.primaryButtonID = transferInt16(*value, path + ".primaryButtonID");
    // Zero to 4294967295 is accepted. The lower bound of 0 matters because the cast would turn -1
    // into a mask with every bit set.
    if (const auto value = transferOptional(object, "clickModifiers"))
        fields.clickModifiers = std::uint32_t(
            transferInteger(*value, path + ".clickModifiers", 0, std::numeric_limits<std::uint32_t>::max()));
    if (const auto value = transferOptional(object, "clickCount"))
        fields.clickCount = transferInt16(*value, path + ".clickCount");
    return fields;
}

// The first four keys are required and the rest optional. Keys that aren't asked for are ignored.
DeviceIdentity readIdentity(const QJsonObject& object, const QString& path) {
    DeviceIdentity identity;
    identity.stableID = transferText(transferRequired(object, "stableID", path), path + ".stableID");
    identity.vendorID = transferWide(transferRequired(object, "vendorID", path), path + ".vendorID");
    identity.productID = transferWide(transferRequired(object, "productID", path), path + ".productID");
    identity.deviceName = transferText(transferRequired(object, "deviceName", path), path + ".deviceName");
    identity.profileBrand = transferOptionalText(object, "profileBrand", path);
    identity.profileModel = transferOptionalText(object, "profileModel", path);
    identity.profileSource = transferOptionalText(object, "profileSource", path);
    if (const auto value = transferOptional(object, "detectedButtons")) {
        std::vector<std::int64_t> buttons;
        // Elements share the path "detectedButtons[]" without an index, so a refusal names the
        // list but not the position.
        for (const auto& button : transferArray(*value, path + ".detectedButtons"))
            buttons.push_back(transferWide(button, path + ".detectedButtons[]"));
        identity.detectedButtons = buttons;
    }
    return identity;
}

// Entries keep the order of the file, and duplicates are kept as well. Action types and data are
// copied as plain text without being interpreted. One bad entry throws and drops the whole
// payload, including entries already read.
Payload readPayload(const QJsonObject& object, const QString& path) {
    Payload payload;
    int index = 0;
    for (const auto& item :
         transferArray(transferRequired(object, "globalGestures", path), path + ".globalGestures")) {
        // The index counts from zero and goes up once per item, so the third entry is reported as
        // "payload.globalGestures[2]". It is built before the item is examined so that an item
        // that isn't an object is named too.
        const QString at = path + QStringLiteral(".globalGestures[%1]").arg(index++);
        const QJsonObject entry = transferObject(item, at);
        GestureBinding binding;
        binding.fields = readFields(entry, at);
        binding.actionType = transferText(transferRequired(entry, "actionType", at), at + ".actionType");
        binding.actionData = transferText(transferRequired(entry, "actionData", at), at + ".actionData");
        binding.name = transferOptionalText(entry, "name", at);
        payload.globalGestures.push_back(binding);
    }
    // The counter is shared by all the lists and must go back to zero before each one, or the
    // paths in refusals would point at the wrong entry.
    index = 0;
    for (const auto& item :
         transferArray(transferRequired(object, "appOverrides", path), path + ".appOverrides")) {
        const QString at = path + QStringLiteral(".appOverrides[%1]").arg(index++);
        const QJsonObject entry = transferObject(item, at);
        AppOverrideBinding binding;
        binding.bundleID = transferText(transferRequired(entry, "bundleID", at), at + ".bundleID");
        binding.fields = readFields(entry, at);
        binding.actionType = transferText(transferRequired(entry, "actionType", at), at + ".actionType");
        binding.actionData = transferOptionalText(entry, "actionData", at);
        payload.appOverrides.push_back(binding);
    }
    // Optional as a whole: without the key the member stays unset, which differs from an empty
    // list.
    if (const auto value = transferOptional(object, "appScrollBindings")) {
        std::vector<AppScrollBinding> scrolls;
        index = 0;
        for (const auto& item : transferArray(*value, path + ".appScrollBindings")) {
            const QString at = path + QStringLiteral(".appScrollBindings[%1]").arg(index++);
            const QJsonObject entry = transferObject(item, at);
            // Checked by hand because toBool() would quietly turn a value of another type, such as
            // the number 1, into false.
            const QJsonValue enabled = transferRequired(entry, "smoothScrollEnabled", at);
            if (!enabled.isBool())
                transferRefuse(at + ".smoothScrollEnabled",
                               QCoreApplication::translate("velmora::MouseConfigTransfer", "not a boolean"));
            scrolls.push_back(
                {transferText(transferRequired(entry, "bundleID", at), at + ".bundleID"), enabled.toBool()});
        }
        payload.appScrollBindings = scrolls;
    }
    // The object itself must be present, but both of its members may be absent, so an empty object
    // is valid and leaves speed and DPI unset.
    const QString attributesPath = path + ".deviceAttributes";
    const QJsonObject attributes =
        transferObject(transferRequired(object, "deviceAttributes", path), attributesPath);
    if (const auto value = transferOptional(attributes, "pointerSpeed")) {
        // Only the form of the number is checked here. The limits for a usable speed, 0.1 to 5.0,
        // belong to the importer, which can skip one setting where a refusal here would lose the
        // whole file.
        const auto speed = jsonFiniteNumber(*value);
        if (!speed)
            transferRefuse(
                attributesPath + ".pointerSpeed",
                QCoreApplication::translate("velmora::MouseConfigTransfer", "not a finite number"));
        payload.deviceAttributes.pointerSpeed = *speed;
    }
    if (const auto value = transferOptional(attributes, "userDPI"))
        payload.deviceAttributes.userDPI = transferWide(*value, attributesPath + ".userDPI");
    index = 0;
    for (const auto& item :
         transferArray(transferRequired(object, "buttonSlotMappings", path), path + ".buttonSlotMappings")) {
        const QString at = path + QStringLiteral(".buttonSlotMappings[%1]").arg(index++);
        const QJsonObject entry = transferObject(item, at);
        payload.buttonSlotMappings.push_back(
            {transferWide(transferRequired(entry, "buttonID", at), at + ".buttonID"),
             transferText(transferRequired(entry, "slot", at), at + ".slot")});
    }
    return payload;
}

// The identifiers under which a device's rows may be stored, the logical one first. When both are
// equal, just one is returned, so that no query or loop handles the same identifier twice.
std::vector<QString> transferStoredIDs(const MouseDevice& device) {
    if (device.id == device.logicalDeviceID) return {device.logicalDeviceID};
    return {device.logicalDeviceID, device.id};
}

// The same identifiers as variants, the form in which collectGlobalGestures hands them to whereIn.
QVariantList transferVariantIDs(const MouseDevice& device) {
    QVariantList ids;
    for (const auto& id : transferStoredIDs(device))
        ids.append(id);
    return ids;
}

// Gives nullopt for a text that doesn't decode as well as for a trigger of another kind, since
// dynamic_cast yields null in both cases. The trigger is copied out because the decoded object is
// released on return.
std::optional<MouseTrigger> transferDecodeMouse(const QString& json) {
    const auto decoded = ActionDispatcher::decodeTrigger(TriggerKind::mouse, json);
    if (const auto* mouse = dynamic_cast<const MouseTrigger*>(decoded.get())) return *mouse;
    return std::nullopt;
}

} // namespace

// Optional parts that are unset leave no key behind. The key names here and in the writers above
// are the format itself, so renaming one makes decode refuse or ignore what was written.
QByteArray encode(const Bundle& bundle) {
    const QJsonObject root{{"schemaVersion", qint64(bundle.schemaVersion)},
                           {"exportedAt", transferDateText(bundle.exportedAt)},
                           {"appVersion", bundle.appVersion},
                           {"source", identityJson(bundle.source)},
                           {"payload", payloadJson(bundle.payload)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented); // QJsonObject keeps its keys sorted
}

// Returns a complete bundle or nothing. The error argument may be null, and it is set only on a
// refusal, so callers should go by the returned optional and not by whether the text is empty.
std::optional<Bundle> decode(const QByteArray& data, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // The parse result is examined inside the try block because bad JSON is refused through the
    // same exception as a wrong key.
    try {
        if (parseError.error != QJsonParseError::NoError)
            transferRefuse(QStringLiteral("file"),
                           QCoreApplication::translate("velmora::MouseConfigTransfer", "not JSON (%1)")
                               .arg(parseError.errorString()));
        if (!document.isObject())
            transferRefuse(QStringLiteral("file"),
                           QCoreApplication::translate("velmora::MouseConfigTransfer", "not a JSON object"));
        const QJsonObject root = document.object();
        const QString path = QStringLiteral("root");
        Bundle bundle;
        // The two paths differ on purpose of the lookup: a missing key is reported as
        // "root.schemaVersion", a value of the wrong type as "schemaVersion".
        bundle.schemaVersion = transferWide(transferRequired(root, "schemaVersion", path), "schemaVersion");
        // Only negative versions are refused at this point. A version newer than this program
        // reads can still decode, and the importer's preview answers it with PreviewError.
        if (bundle.schemaVersion < 0)
            transferRefuse(QStringLiteral("schemaVersion"),
                           QCoreApplication::translate("velmora::MouseConfigTransfer",
                                                       "%1 is not a version of this format")
                               .arg(bundle.schemaVersion));
        const QString date = transferText(transferRequired(root, "exportedAt", path), "exportedAt");
        // Parses the form that transferDateText writes. A text that doesn't fit gives an invalid
        // QDateTime instead of an exception, hence the check that follows.
        bundle.exportedAt = QDateTime::fromString(date, Qt::ISODate);
        if (!bundle.exportedAt.isValid())
            transferRefuse(QStringLiteral("exportedAt"),
                           QCoreApplication::translate("velmora::MouseConfigTransfer", "not a date"));
        bundle.appVersion = transferText(transferRequired(root, "appVersion", path), "appVersion");
        bundle.source =
            readIdentity(transferObject(transferRequired(root, "source", path), "source"), "source");
        bundle.payload =
            readPayload(transferObject(transferRequired(root, "payload", path), "payload"), "payload");
        return bundle;
    } catch (const TransferDecodeError& refusal) {
        if (error) *error = refusal.message;
        return std::nullopt;
    }
}

// Flattens a typed gesture into the fields of the file, leaving out values that trigger() fills in
// by default. Each branch is chosen at compile time by the alternative the variant holds.
GestureFields bindingFields(const MouseTrigger::GestureType& gesture) {
    GestureFields fields;
    std::visit(
        [&](const auto& g) {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, MouseTrigger::Click>) {
                fields.buttonID = g.button;
                // A double click has a name of its own, and only other counts above or below need
                // clickCount: 1 gives "click", 2 gives "doubleClick", and 3 gives "click" with
                // clickCount 3.
                fields.gesture = g.clickCount == 2 ? QStringLiteral("doubleClick") : QStringLiteral("click");
                // No modifiers means no key, and trigger() reads the missing key back as 0.
                if (g.modifiers != 0) fields.clickModifiers = g.modifiers;
                if (g.clickCount != 1 && g.clickCount != 2) fields.clickCount = g.clickCount;
            } else if constexpr (std::is_same_v<G, MouseTrigger::Swipe>) {
                fields.buttonID = g.button;
                const QString direction = toString(g.direction);
                // Joins "drag" and the direction with its first letter raised, so "up" becomes
                // "dragUp". The result has to match the names in the drags table of trigger().
                fields.gesture = QStringLiteral("drag") + direction.left(1).toUpper() + direction.mid(1);
                fields.mode = toString(g.mode);
            } else if constexpr (std::is_same_v<G, MouseTrigger::LongPress>) {
                fields.buttonID = g.button;
                fields.gesture = QStringLiteral("longPress");
            } else if constexpr (std::is_same_v<G, MouseTrigger::ModifierHold>) {
                fields.buttonID = g.button;
                fields.gesture = QStringLiteral("modifierHold");
            } else if constexpr (std::is_same_v<G, MouseTrigger::HorizontalScroll>) {
                // These gestures have no button, yet buttonID is a required key, so left gets -2
                // and right gets -1. On the way back the direction comes from the gesture name and
                // the number isn't used.
                const bool left = g.direction == HorizontalScrollDirection::left;
                fields.buttonID = left ? -2 : -1;
                fields.gesture =
                    left ? QStringLiteral("horizontalScrollLeft") : QStringLiteral("horizontalScrollRight");
            } else {
                // The remaining alternative, a held button combined with a second event. A new
                // alternative in the variant would also land here, so give it its own branch
                // above.
                fields.buttonID = g.heldButton;
                using Kind = ComposedPrimaryEvent::Kind;
                switch (g.primaryEvent.kind) {
                case Kind::buttonClick:
                    // The only composed kind that needs a second button; the wheel kinds are told
                    // apart by name alone.
                    fields.gesture = QStringLiteral("composedClick");
                    fields.primaryButtonID = g.primaryEvent.button;
                    break;
                case Kind::wheelUp:
                    fields.gesture = QStringLiteral("composedWheelUp");
                    break;
                case Kind::wheelDown:
                    fields.gesture = QStringLiteral("composedWheelDown");
                    break;
                case Kind::wheelLeft:
                    fields.gesture = QStringLiteral("composedWheelLeft");
                    break;
                case Kind::wheelRight:
                    fields.gesture = QStringLiteral("composedWheelRight");
                    break;
                }
            }
        },
        gesture);
    return fields;
}

// The reverse of bindingFields, working on fields that may come from a file. It returns nullopt
// for an unknown gesture name or a combination that makes no gesture, so the caller can drop one
// binding and keep the others.
std::optional<MouseTrigger::GestureType> trigger(const GestureFields& fields) {
    const QString& g = fields.gesture;
    const std::int16_t button = fields.buttonID;
    if (g == "click" || g == "doubleClick") {
        std::int16_t count = g == "doubleClick" ? 2 : 1;
        // clickCount counts only for "click"; a "doubleClick" is 2 whatever the field says. A
        // "click" without it is 1, with 3 it is a triple click, and with 0 it is no gesture.
        if (g == "click" && fields.clickCount) {
            if (*fields.clickCount < 1) return std::nullopt;
            count = *fields.clickCount;
        }
        return MouseTrigger::Click{button, fields.clickModifiers.value_or(0), count};
    }
    static const std::pair<const char*, SwipeDirection> drags[] = {{"dragUp", SwipeDirection::up},
                                                                   {"dragDown", SwipeDirection::down},
                                                                   {"dragLeft", SwipeDirection::left},
                                                                   {"dragRight", SwipeDirection::right}};
    for (const auto& [name, direction] : drags) {
        if (g != QLatin1String(name)) continue;
        // A missing or unknown mode means onRelease. Comparing an unset optional with a text is
        // simply false, so no separate check is needed.
        SwipeTriggerMode mode = SwipeTriggerMode::onRelease;
        if (fields.mode == "onThreshold") mode = SwipeTriggerMode::onThreshold;
        if (fields.mode == "onInterval") mode = SwipeTriggerMode::onInterval;
        return MouseTrigger::Swipe{button, direction, mode};
    }
    if (g == "longPress") return MouseTrigger::LongPress{button};
    if (g == "modifierHold") return MouseTrigger::ModifierHold{button};
    if (g == "horizontalScrollLeft") return MouseTrigger::HorizontalScroll{HorizontalScrollDirection::left};
    if (g == "horizontalScrollRight") return MouseTrigger::HorizontalScroll{HorizontalScrollDirection::right};
    if (g == "composedClick") {
        // A composed click needs two different buttons, neither of them negative: holding 3 and
        // clicking 4 is accepted, while 3 with 3, or 3 without a primary button, is not.
        if (button < 0 || !fields.primaryButtonID || *fields.primaryButtonID < 0 ||
            *fields.primaryButtonID == button)
            return std::nullopt;
        return MouseTrigger::Composed{button, ComposedPrimaryEvent::buttonClick(*fields.primaryButtonID)};
    }
    static const std::pair<const char*, ComposedPrimaryEvent> wheels[] = {
        {"composedWheelUp", ComposedPrimaryEvent::wheelUp()},
        {"composedWheelDown", ComposedPrimaryEvent::wheelDown()},
        {"composedWheelLeft", ComposedPrimaryEvent::wheelLeft()},
        {"composedWheelRight", ComposedPrimaryEvent::wheelRight()}};
    for (const auto& [name, event] : wheels) {
        if (g != QLatin1String(name)) continue;
        // The wheel is composed with a held button, so the negative numbers that stand in for a
        // button in horizontal scrolling are refused.
        if (button < 0) return std::nullopt;
        return MouseTrigger::Composed{button, event};
    }
    return std::nullopt;
}

// Describes the exporting mouse. IDs, name and detected buttons come from the device passed in,
// while brand and model prefer what the store has recorded.
DeviceIdentity deviceIdentity(const MouseDevice& device, StoreContext& context) {
    MouseDeviceRepository repository(context);
    const auto record = repository.fetchDevice(device.logicalDeviceID);
    DeviceIdentity identity;
    identity.stableID = device.logicalDeviceID;
    identity.vendorID = device.vendorID;
    identity.productID = device.productID;
    identity.deviceName = device.deviceName;
    identity.profileSource = device.profileSource;
    identity.detectedButtons = device.detectedButtons;
    // Brand and model fall back to the device's profile independently, so one may come from the
    // store and the other from the profile. With neither source the field stays unset.
    if (record && record->profileBrand)
        identity.profileBrand = record->profileBrand;
    else if (device.profile)
        identity.profileBrand = device.profile->brand;
    if (record && record->profileModel)
        identity.profileModel = record->profileModel;
    else if (device.profile)
        identity.profileModel = device.profile->model;
    return identity;
}

// Reads the mouse rows stored under either identifier of the device. A failed fetch yields an
// empty list instead of an exception, the same result as for a mouse without gestures.
std::vector<GestureBinding> collectGlobalGestures(const MouseDevice& device, StoreContext& context) {
    std::vector<ActionMapping> rows;
    try {
        rows = context.fetch<ActionMapping>(
            StoreQuery()
                .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
                .whereIn(QStringLiteral("deviceID"), transferVariantIDs(device)));
    } catch (const StoreError&) {
        return {};
    }
    std::vector<GestureBinding> bindings;
    for (const auto& row : rows) {
        // Name is the one column that may be null, because the format requires the other three.
        // Such rows, and those whose trigger doesn't decode, are left out one by one.
        if (!row.triggerData || !row.actionType || !row.actionData) continue;
        const auto decoded = transferDecodeMouse(*row.triggerData);
        if (!decoded) continue;
        bindings.push_back({bindingFields(decoded->gestureType), *row.actionType, *row.actionData, row.name});
    }
    return bindings;
}

// Looks up the logical identifier alone, unlike collectGlobalGestures. A failed fetch gives an
// empty list here too.
std::vector<AppOverrideBinding> collectAppOverrides(const MouseDevice& device, StoreContext& context) {
    std::vector<AppGestureOverride> rows;
    try {
        rows = context.fetch<AppGestureOverride>(
            StoreQuery().where(QStringLiteral("deviceID"), device.logicalDeviceID));
    } catch (const StoreError&) {
        return {};
    }
    std::vector<AppOverrideBinding> bindings;
    for (const auto& row : rows) {
        if (!row.bundleID || !row.actionType || !row.triggerData) continue;
        // Passthrough rows must be handled before the general decoding: their button is read by
        // the override store's own function, and they go out as a plain "click" on that button
        // without action data.
        if (*row.actionType == QLatin1String(AppGestureOverrideStore::passthroughActionType)) {
            const auto button = AppGestureOverrideStore::button(row.triggerData);
            if (!button) continue;
            GestureFields fields;
            fields.buttonID = *button;
            fields.gesture = QStringLiteral("click");
            bindings.push_back({*row.bundleID, fields, *row.actionType, std::nullopt});
            continue;
        }
        const auto decoded = transferDecodeMouse(*row.triggerData);
        if (!decoded) continue;
        bindings.push_back(
            {*row.bundleID, bindingFields(decoded->gestureType), *row.actionType, row.actionData});
    }
    return bindings;
}

// Takes no device: these switches are stored per app, so a bundle from any mouse carries all of
// them. Rows without an app identifier are skipped.
std::vector<AppScrollBinding> collectAppScrollBindings(StoreContext& context) {
    std::vector<AppScrollOverride> rows;
    try {
        rows = context.fetch<AppScrollOverride>();
    } catch (const StoreError&) {
        return {};
    }
    std::vector<AppScrollBinding> bindings;
    for (const auto& row : rows)
        if (row.bundleID) bindings.push_back({*row.bundleID, row.smoothScroll});
    return bindings;
}

std::vector<ButtonSlotEntry> buttonSlotEntries(const MouseDevice& device, StoreContext& context) {
    MouseDeviceRepository repository(context);
    std::vector<ButtonSlotEntry> entries;
    for (const auto& [buttonID, slot] : repository.loadMappings(device.logicalDeviceID)) // ascending keys
        entries.push_back({buttonID, slot});
    return entries;
}

// The speed is always set, with 1.0 standing for a mouse that has no record. DPI is set only when
// one is stored, so its absence in a bundle means the user chose none.
DeviceAttributes deviceAttributes(const MouseDevice& device, StoreContext& context) {
    MouseDeviceRepository repository(context);
    const auto record = repository.fetchDevice(device.logicalDeviceID);
    DeviceAttributes attributes;
    attributes.pointerSpeed = record ? record->pointerSpeed : 1.0;
    if (record && record->userDPI) attributes.userDPI = *record->userDPI;
    return attributes;
}

// The time is passed in, not read from the clock, and encode converts it to UTC. The parts are
// fetched one after another by separate queries, each of which may find nothing without stopping
// the export.
Bundle makeBundle(const MouseDevice& device, StoreContext& context, const QString& appVersion,
                  const QDateTime& now) {
    Bundle bundle;
    bundle.schemaVersion = currentSchemaVersion;
    bundle.exportedAt = now;
    bundle.appVersion = appVersion.isEmpty() ? QStringLiteral("unknown") : appVersion;
    bundle.source = deviceIdentity(device, context);
    bundle.payload.globalGestures = collectGlobalGestures(device, context);
    bundle.payload.appOverrides = collectAppOverrides(device, context);
    bundle.payload.appScrollBindings = collectAppScrollBindings(context);
    bundle.payload.deviceAttributes = deviceAttributes(device, context);
    bundle.payload.buttonSlotMappings = buttonSlotEntries(device, context);
    return bundle;
}

// The profile's model is preferred to the device name. A model "A/B" exported on 5 March 2024 at
// 14:07:09 local time gives "Velmora-Mouse-A-B-20240305-140709.json".
QString suggestedFileName(const MouseDevice& device, const QDateTime& date) {
    QString model = device.profile ? device.profile->model : device.deviceName;
    // A slash would split the suggested name into a folder and a file.
    model.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A fixed locale keeps the digits of the time stamp the same whatever language the user has
    // set.
    const QString stamp = QLocale(QStringLiteral("en_US_POSIX"))
                              .toString(date.toLocalTime(), QStringLiteral("yyyyMMdd-HHmmss"));
    return QStringLiteral("Velmora-Mouse-") + model + QStringLiteral("-") + stamp + QStringLiteral(".json");
}

// The size limit is passed to the read itself, so an oversized file is turned down before decode
// has to parse it. As with decode, error may be null and is written only on a refusal.
std::optional<Bundle> readFile(const QString& path, QString* error) {
    const StartupFile file = StartupFile::read(path, maximumFileSize);
    QString problem;
    switch (file.status) {
    case StartupFile::Status::read:
        // The only case that leaves the switch by returning, since decode sets its own error text.
        // The others fill in problem and share the ending below.
        return decode(file.bytes, error);
    case StartupFile::Status::missing:
        problem = QCoreApplication::translate("velmora::MouseConfigTransfer", "the file does not exist");
        break;
    case StartupFile::Status::rejected:
        // A size refusal starts with the byte count; any other names what the path is.
        problem = !file.problem.isEmpty() && file.problem.front().isDigit()
                      ? QCoreApplication::translate(
                            "velmora::MouseConfigTransfer",
                            "the file is too large to be a mouse configuration (over 1 MiB)")
                      : QCoreApplication::translate("velmora::MouseConfigTransfer", "not a regular file (%1)")
                            .arg(file.problem);
        break;
    case StartupFile::Status::failed:
        problem = QCoreApplication::translate("velmora::MouseConfigTransfer", "the file cannot be read (%1)")
                      .arg(file.problem);
        break;
    }
    if (error) *error = problem;
    return std::nullopt;
}

} // namespace velmora::MouseConfigTransfer

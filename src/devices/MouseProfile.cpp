/*
 * Turns mouse profiles into JSON and back. Reading is all or nothing: a malformed alias, position
 * or button fails its profile, and one failed profile fails the whole database. Each fromJson
 * fills a local object and returns it only after its checks have passed, so a caller never
 * receives a half-read profile. Writing leaves out absent optional values, and the readers here
 * take a missing key as "no value".
 */
#include "devices/MouseProfile.h"

#include "devices/JsonFields.h"

#include <QJsonArray>

namespace velmora {

namespace {

using namespace velmora::json;

QJsonObject buttonToJson(const MouseProfile::MouseButton& button) {
    QJsonObject object;
    writeOptional(object, QStringLiteral("id"), button.id);
    writeOptional(object, QStringLiteral("cid"), button.cid);
    object.insert(QStringLiteral("name"), button.name);
    writeOptional(object, QStringLiteral("slot"), button.slot);
    object.insert(QStringLiteral("icon"), button.icon);
    object.insert(QStringLiteral("configurable"), button.configurable);
    // Without a position the key is left out, which readPosition accepts as "none".
    if (button.position) {
        object.insert(QStringLiteral("position"), QJsonObject{{QStringLiteral("x"), button.position->x},
                                                              {QStringLiteral("y"), button.position->y}});
    }
    return object;
}

// The result says whether the field is acceptable, not whether a position was found: a missing or
// null key returns true and leaves `out` empty.
bool readPosition(const QJsonObject& object, std::optional<MouseProfile::MouseButton::ButtonPosition>& out) {
    out.reset();
    const QJsonValue value = object.value(QStringLiteral("position"));
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isObject()) return false;
    // Filled apart from `out`, so a valid x followed by a bad y leaves `out` empty instead of half
    // set.
    MouseProfile::MouseButton::ButtonPosition position;
    const QJsonObject fields = value.toObject();
    if (!readDouble(fields, QStringLiteral("x"), position.x) ||
        !readDouble(fields, QStringLiteral("y"), position.y))
        return false;
    out = position;
    return true;
}

std::optional<MouseProfile::MouseButton> buttonFromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    MouseProfile::MouseButton button;
    // The chain stops at the first field that fails; the partly filled button is then dropped.
    const bool ok = readOptionalInt(object, QStringLiteral("id"), button.id) &&
                    readOptionalInt(object, QStringLiteral("cid"), button.cid) &&
                    readString(object, QStringLiteral("name"), button.name) &&
                    readOptionalString(object, QStringLiteral("slot"), button.slot) &&
                    readString(object, QStringLiteral("icon"), button.icon) &&
                    readBool(object, QStringLiteral("configurable"), button.configurable) &&
                    readPosition(object, button.position);
    if (!ok) return std::nullopt;
    return button;
}

// Absent or null reads as no aliases; anything but a list of strings is malformed.
bool readAliases(const QJsonObject& object, std::vector<QString>& out) {
    out.clear();
    const QJsonValue value = object.value(QStringLiteral("aliases"));
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isArray()) return false;
    for (const QJsonValue& alias : value.toArray()) {
        // For a list such as ["A", 5] this returns false with "A" already in `out`. That does no
        // harm in fromJson, which discards the profile.
        if (!alias.isString()) return false;
        out.push_back(alias.toString());
    }
    return true;
}

} // namespace

QJsonObject MouseProfile::toJson() const {
    QJsonObject object;
    // The cast picks the qint64 constructor of QJsonValue. Where std::int64_t is a `long`, the
    // call would otherwise be ambiguous between the numeric overloads.
    object.insert(QStringLiteral("vendorID"), static_cast<qint64>(vendorID));
    object.insert(QStringLiteral("productID"), static_cast<qint64>(productID));
    object.insert(QStringLiteral("vendorIDHex"), vendorIDHex);
    object.insert(QStringLiteral("productIDHex"), productIDHex);
    object.insert(QStringLiteral("brand"), brand);
    object.insert(QStringLiteral("model"), model);
    // An empty list writes no key, and readAliases turns the missing key back into an empty list.
    if (!aliases.empty())
        object.insert(QStringLiteral("aliases"),
                      QJsonArray::fromStringList(QStringList(aliases.begin(), aliases.end())));
    writeOptional(object, QStringLiteral("imageName"), imageName);
    QJsonArray list;
    for (const auto& button : buttons)
        list.append(buttonToJson(button));
    // Written even when empty, because fromJson rejects a profile whose "buttons" is not an array.
    object.insert(QStringLiteral("buttons"), list);
    return object;
}

std::optional<MouseProfile> MouseProfile::fromJson(const QJsonObject& object) {
    MouseProfile profile;
    const bool ok = readInt(object, QStringLiteral("vendorID"), profile.vendorID) &&
                    readInt(object, QStringLiteral("productID"), profile.productID) &&
                    readString(object, QStringLiteral("vendorIDHex"), profile.vendorIDHex) &&
                    readString(object, QStringLiteral("productIDHex"), profile.productIDHex) &&
                    readString(object, QStringLiteral("brand"), profile.brand) &&
                    readString(object, QStringLiteral("model"), profile.model) &&
                    readAliases(object, profile.aliases) &&
                    readOptionalString(object, QStringLiteral("imageName"), profile.imageName);
    const QJsonValue buttons = object.value(QStringLiteral("buttons"));
    // A missing "buttons" key gives an undefined value, which is no array and fails here; an empty
    // array passes and gives a profile without buttons.
    if (!ok || !buttons.isArray()) return std::nullopt;
    for (const QJsonValue& value : buttons.toArray()) {
        auto button = buttonFromJson(value);
        if (!button) return std::nullopt;
        profile.buttons.push_back(std::move(*button));
    }
    return profile;
}

std::optional<MouseDatabaseRoot> MouseDatabaseRoot::fromJson(const QJsonObject& object) {
    const QJsonValue devices = object.value(QStringLiteral("devices"));
    // An empty array is valid and gives a root with no devices, so the caller can tell an empty
    // database from an unreadable one.
    if (!devices.isArray()) return std::nullopt;
    MouseDatabaseRoot root;
    for (const QJsonValue& value : devices.toArray()) {
        if (!value.isObject()) return std::nullopt;
        auto profile = MouseProfile::fromJson(value.toObject());
        if (!profile) return std::nullopt; // one malformed entry makes the file undecodable
        root.devices.push_back(std::move(*profile));
    }
    return root;
}

} // namespace velmora

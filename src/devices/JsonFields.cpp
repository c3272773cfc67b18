/*
 * Decodes and encodes single JSON fields and filters maps kept in the user defaults. The readers
 * return whether the field was acceptable and pass the value through an out parameter. Required
 * readers leave that parameter untouched on failure, whereas optional ones clear it first, so a
 * stale value never survives a missing or mistyped key. The map functions differ in how far one
 * bad entry reaches: the whole result, or that entry alone.
 */
#include "devices/JsonFields.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/WholeNumber.h"

#include <cmath>

namespace velmora::json {

namespace {

// An integral JSON number that fits 64 bits.
std::optional<std::int64_t> integerOf(const QJsonValue& value) {
    return jsonWholeNumber<std::int64_t>(value);
}

// A key that is missing or null. Each field is looked up once: a profile file holds thousands.
bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

} // namespace

bool readInt(const QJsonObject& object, const QString& key, std::int64_t& out) {
    const auto value = integerOf(object.value(key));
    if (!value) return false;
    out = *value;
    return true;
}

bool readOptionalInt(const QJsonObject& object, const QString& key, std::optional<std::int64_t>& out) {
    out.reset();
    const QJsonValue value = object.value(key);
    // Success with an empty result means the key is missing or null. Failure also leaves the
    // result empty, so callers must look at the return value to tell the two apart: null gives
    // true, while the string "5" gives false.
    if (isAbsent(value)) return true;
    out = integerOf(value);
    return out.has_value();
}

bool readString(const QJsonObject& object, const QString& key, QString& out) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return false;
    out = value.toString();
    return true;
}

bool readOptionalString(const QJsonObject& object, const QString& key, std::optional<QString>& out) {
    out.reset();
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return true;
    if (!value.isString()) return false;
    out = value.toString();
    return true;
}

bool readBool(const QJsonObject& object, const QString& key, bool& out) {
    const QJsonValue value = object.value(key);
    if (!value.isBool()) return false;
    out = value.toBool();
    return true;
}

bool readOptionalBool(const QJsonObject& object, const QString& key, std::optional<bool>& out) {
    out.reset();
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return true;
    if (!value.isBool()) return false;
    out = value.toBool();
    return true;
}

bool readDouble(const QJsonObject& object, const QString& key, double& out) {
    const auto value = jsonFiniteNumber(object.value(key));
    if (!value) return false;
    out = *value;
    return true;
}

bool readOptionalIntList(const QJsonObject& object, const QString& key,
                         std::optional<std::vector<std::int64_t>>& out) {
    out.reset();
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return true;
    if (!value.isArray()) return false;
    // Collected in a local list so that a bad element leaves the result empty, not half filled:
    // [1, 2, "x"] returns false with no list. An empty array is a present list of length zero,
    // which differs from a missing key.
    std::vector<std::int64_t> list;
    for (const QJsonValue& element : value.toArray()) {
        const auto number = integerOf(element);
        if (!number) return false;
        list.push_back(*number);
    }
    out = std::move(list);
    return true;
}

void writeOptional(QJsonObject& object, const QString& key, const std::optional<std::int64_t>& value) {
    // The cast picks one QJsonValue constructor. Where std::int64_t is long and qint64 is long
    // long, the uncast value would be ambiguous.
    if (value) object.insert(key, static_cast<qint64>(*value));
}

void writeOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value) {
    if (value) object.insert(key, *value);
}

void writeOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value) {
    if (value) object.insert(key, *value);
}

QJsonArray toJsonArray(const std::vector<std::int64_t>& values) {
    QJsonArray array;
    for (auto value : values)
        array.append(static_cast<qint64>(value));
    return array;
}

QJsonObject uniformMap(const UserDefaults& defaults, const char* key, bool (*valid)(const QJsonValue&)) {
    const auto map = defaults.dictionaryValue(QString::fromLatin1(key));
    if (!map) return {};
    // One failing value discards everything: with a valid and b not, the result is empty, where
    // validEntriesMap would return a.
    for (auto it = map->begin(); it != map->end(); ++it)
        if (!valid(it.value())) return {};
    return *map;
}

QJsonObject validEntriesMap(const UserDefaults& defaults, const char* key, bool (*valid)(const QJsonValue&)) {
    auto map = defaults.dictionaryValue(QString::fromLatin1(key));
    if (!map) return {};
    for (auto it = map->begin(); it != map->end();) {
        if (valid(it.value())) {
            ++it;
            continue;
        }
        // Logged before the erase, which invalidates the iterator that supplies the key.
        logWarning(QStringLiteral("Ignored a mistyped entry of ") + QString::fromLatin1(key) +
                   QStringLiteral(": ") + it.key());
        // Erase returns the following entry, so the loop advances here without an increment. Only
        // the local map shrinks; nothing is written back to the defaults.
        it = map->erase(it);
    }
    return *map;
}

bool isJsonString(const QJsonValue& value) {
    return value.isString();
}

} // namespace velmora::json

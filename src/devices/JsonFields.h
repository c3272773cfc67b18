#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Strict field readers for the device records' JSON: a required field must be present with its type;
// an optional one may be missing or null (read as absent) but not of another type. Each returns false
// when the object does not decode.
namespace velmora {
class UserDefaults;
}

namespace velmora::json {

bool readInt(const QJsonObject& object, const QString& key, std::int64_t& out);
bool readOptionalInt(const QJsonObject& object, const QString& key, std::optional<std::int64_t>& out);
bool readString(const QJsonObject& object, const QString& key, QString& out);
bool readOptionalString(const QJsonObject& object, const QString& key, std::optional<QString>& out);
bool readBool(const QJsonObject& object, const QString& key, bool& out);
bool readOptionalBool(const QJsonObject& object, const QString& key, std::optional<bool>& out);
bool readDouble(const QJsonObject& object, const QString& key, double& out);
bool readOptionalIntList(const QJsonObject& object, const QString& key,
                         std::optional<std::vector<std::int64_t>>& out);

// Writers leave an absent optional out of the object.
void writeOptional(QJsonObject& object, const QString& key, const std::optional<std::int64_t>& value);
void writeOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value);
void writeOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value);
QJsonArray toJsonArray(const std::vector<std::int64_t>& values);

// A map kept in the user defaults whose every value must pass `valid`; any other stored value (or one
// bad entry) reads as an empty map, so a damaged entry never yields half a map.
QJsonObject uniformMap(const UserDefaults& defaults, const char* key, bool (*valid)(const QJsonValue&));
// The stored map of `key` with only its valid entries: a mistyped entry is logged and left out
// alone, so one bad value never hides (or, once written back, erases) the others.
QJsonObject validEntriesMap(const UserDefaults& defaults, const char* key, bool (*valid)(const QJsonValue&));
bool isJsonString(const QJsonValue& value);

} // namespace velmora::json

#pragma once

#include "core_kit/Error.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// Why a stored trigger could not be read; the description names the offending key path.
class TriggerDecodingError final : public Error {
public:
    TriggerDecodingError(QString message, QString path)
        : message_(std::move(message)), path_(std::move(path)) {}
    QString localizedDescription() const override;
    const QString& message() const { return message_; }

private:
    QString message_;
    QString path_;
};

// Strict readers of the members of a stored trigger; each throws TriggerDecodingError.
// `path` is where the object sits ("" for the top level), used in messages only.
namespace TriggerJson {

QJsonObject parseObject(const QString& text);
QJsonObject readObject(const QJsonObject& object, const char* key, const QString& path);
QString readString(const QJsonObject& object, const char* key, const QString& path);
std::int16_t readInt16(const QJsonObject& object, const char* key, const QString& path);
std::uint16_t readUInt16(const QJsonObject& object, const char* key, const QString& path);
std::uint32_t readUInt32(const QJsonObject& object, const char* key, const QString& path);
QString childPath(const QString& path, const char* key);
[[noreturn]] void fail(const QString& message, const QString& path);

// `Trigger::decode` without the throw: nothing, and the reason in `error` when asked for.
template <typename Trigger> std::optional<Trigger> decodeOrNothing(const QJsonObject& json, QString* error) {
    try {
        return Trigger::decode(json);
    } catch (const TriggerDecodingError& e) {
        if (error) *error = e.localizedDescription();
        return std::nullopt;
    }
}

} // namespace TriggerJson
} // namespace velmora

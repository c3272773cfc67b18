/*
 * Converts action text to and from JSON objects, reporting unusable input as an empty optional
 * instead of throwing.
 */
#include "actions/ActionJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace velmora {

std::optional<QJsonObject> parseActionObject(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // An array such as [1] parses without an error, so the object check is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

std::optional<QString> stringMember(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // Without this check toString() would turn a number into an empty string, which looks like a
    // stored empty text.
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

QString actionJsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace velmora

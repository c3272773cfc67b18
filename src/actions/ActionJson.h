#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace velmora {

// The JSON object of an action's stored text; nothing when the text is not a JSON object.
std::optional<QJsonObject> parseActionObject(const QString& text);
// A string member; nothing when missing or of another type.
std::optional<QString> stringMember(const QJsonObject& object, const char* key);
// Compact UTF-8 JSON text of the object, as stored in actionData.
QString actionJsonText(const QJsonObject& object);

} // namespace velmora

#include "assistant/QyroServicing.h"

#include "core_kit/WholeNumber.h"

#include <QJsonDocument>

#include <cmath>

namespace velmora {

namespace qyrojson {

std::optional<qint64> integer(const QJsonObject& object, QLatin1String key) {
    const auto number = jsonWholeNumber<qint64>(object.value(key));
    if (!number || *number > qint64(9e15) || *number < -qint64(9e15)) return std::nullopt;
    return number;
}

std::optional<QString> string(const QJsonObject& object, QLatin1String key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

std::optional<QJsonObject> object(const QByteArray& utf8) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

} // namespace qyrojson

std::optional<QyroStatus> QyroStatus::fromJson(const QJsonObject& object) {
    const auto balance = qyrojson::integer(object, QLatin1String("balance"));
    const auto input = qyrojson::integer(object, QLatin1String("inputPointsPer1K"));
    const auto output = qyrojson::integer(object, QLatin1String("outputPointsPer1K"));
    const auto model = qyrojson::string(object, QLatin1String("model"));
    if (!balance || !input || !output || !model) return std::nullopt;
    return QyroStatus{*balance, *input, *output, *model};
}

std::optional<QyroGeneration> QyroGeneration::fromJson(const QJsonObject& object) {
    const auto requestID = qyrojson::string(object, QLatin1String("requestID"));
    const auto text = qyrojson::string(object, QLatin1String("text"));
    const auto input = qyrojson::integer(object, QLatin1String("inputTokens"));
    const auto output = qyrojson::integer(object, QLatin1String("outputTokens"));
    const auto points = qyrojson::integer(object, QLatin1String("points"));
    if (!requestID || !text || !input || !output || !points) return std::nullopt;
    return QyroGeneration{*requestID, *text, *input, *output, *points, QyroConfirmationState::notRequired};
}

} // namespace velmora

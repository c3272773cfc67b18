/*
 * Turns reply bytes into typed values for the decodeResponse template in the header. Bytes become
 * an object, then an envelope, then a payload. parseJsonObject throws on bad bytes, while the
 * fromJson steps return nothing on a mismatch, which the template turns into a DecodingError.
 */
#include "core/Response.h"

#include "core_kit/WholeNumber.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace velmora {

namespace {

std::optional<QString> stringMember(const QJsonValue& value, const QString& key) {
    if (!value.isObject()) return std::nullopt;
    // A missing key gives an undefined value, which fails isString() below just as a number or
    // null does. An empty string passes, and other keys in the object are ignored.
    const QJsonValue member = value.toObject().value(key);
    if (!member.isString()) return std::nullopt;
    return member.toString();
}

} // namespace

std::optional<RegisterAccountResp> RegisterAccountResp::fromJson(const QJsonValue& value) {
    auto token = stringMember(value, QStringLiteral("authToken"));
    if (!token) return std::nullopt;
    return RegisterAccountResp{*token};
}

std::optional<RegisterDeviceResp> RegisterDeviceResp::fromJson(const QJsonValue& value) {
    auto id = stringMember(value, QStringLiteral("deviceID"));
    if (!id) return std::nullopt;
    return RegisterDeviceResp{*id};
}

QString DecodingError::localizedDescription() const {
    return QCoreApplication::translate("velmora::DecodingError",
                                       "The data couldn't be read because it isn't in the correct format.");
}

std::optional<int> jsonInt(const QJsonValue& value) {
    return jsonWholeNumber<int>(value);
}

QJsonObject parseJsonObject(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw DecodingError(QStringLiteral("the reply is not JSON: ") + parseError.errorString());
    // An array such as [1] parses without error, so the top level needs its own check.
    if (!document.isObject()) throw DecodingError(QStringLiteral("the reply is not a JSON object"));
    return document.object();
}

} // namespace velmora

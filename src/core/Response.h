#pragma once

#include "core_kit/Error.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace velmora {

// Reply envelope of the hosted service: {"code", "error", "data"}; all three keys required,
// "data" may be null. Code 0 with data is success.
template <typename Payload> struct Response {
    int code = 0;
    QString error;
    std::optional<Payload> data;

    static std::optional<Response> fromJson(const QJsonObject& object);
};

struct RegisterAccountResp {
    QString authToken;
    static std::optional<RegisterAccountResp> fromJson(const QJsonValue& value);
};

struct RegisterDeviceResp {
    QString deviceID;
    static std::optional<RegisterDeviceResp> fromJson(const QJsonValue& value);
};

// A reply body that is not a valid envelope of the expected payload.
class DecodingError final : public Error {
public:
    explicit DecodingError(QString reason) : reason_(std::move(reason)) {}
    const QString& reason() const { return reason_; }
    QString localizedDescription() const override;

private:
    QString reason_;
};

// An integer JSON number that fits an int; nothing for fractions, strings, booleans.
std::optional<int> jsonInt(const QJsonValue& value);

// Parses bytes as an envelope; throws DecodingError when they are not one.
template <typename Payload> Response<Payload> decodeResponse(const QByteArray& body);

QJsonObject parseJsonObject(const QByteArray& body); // throws DecodingError

template <typename Payload>
std::optional<Response<Payload>> Response<Payload>::fromJson(const QJsonObject& object) {
    const std::optional<int> code = jsonInt(object.value(QStringLiteral("code")));
    const QJsonValue error = object.value(QStringLiteral("error"));
    if (!code || !error.isString() || !object.contains(QStringLiteral("data"))) return std::nullopt;
    Response response{*code, error.toString(), std::nullopt};
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (data.isNull()) return response;
    response.data = Payload::fromJson(data);
    if (!response.data) return std::nullopt;
    return response;
}

template <typename Payload> Response<Payload> decodeResponse(const QByteArray& body) {
    auto response = Response<Payload>::fromJson(parseJsonObject(body));
    if (!response) throw DecodingError(QStringLiteral("the reply is not a valid envelope"));
    return *response;
}

} // namespace velmora

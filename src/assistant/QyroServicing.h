#pragma once

#include "assistant/QyroCancellation.h"

#include <QJsonObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velmora {

// The hosted service's account status.
struct QyroStatus {
    qint64 balance = 0;
    qint64 inputPointsPer1K = 0;
    qint64 outputPointsPer1K = 0;
    QString model;

    bool operator==(const QyroStatus&) const = default;
    static std::optional<QyroStatus> fromJson(const QJsonObject& object); // every key required
};

enum class QyroConfirmationState { notRequired, confirmed, pending };

// The final result of one run.
struct QyroGeneration {
    QString requestID;
    QString text;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    qint64 points = 0;
    QyroConfirmationState confirmation = QyroConfirmationState::notRequired;
    bool cut = false; // the endpoint stopped at the output limit; the text is complete up to there

    bool operator==(const QyroGeneration&) const = default;
    static std::optional<QyroGeneration> fromJson(const QJsonObject& object); // the five keys required
};

struct QyroGenerateRequest {
    QString credential;
    QString requestID;
    QString actionID; // a built-in action's id, or "custom"
    QString text;
    QString instruction;
};

// A text-generation provider: the hosted service or the user's own endpoint.
class QyroServicing {
public:
    using DeltaHandler = std::function<void(const QString&)>; // main thread, in stream order

    virtual ~QyroServicing() = default;
    virtual QCoro::Task<QyroStatus> status(QString credential, QyroCancellation cancellation) = 0;
    virtual QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                                 QyroCancellation cancellation) = 0;
};

// Strict JSON readers shared by the providers' decoders.
namespace qyrojson {
std::optional<qint64> integer(const QJsonObject& object, QLatin1String key);
std::optional<QString> string(const QJsonObject& object, QLatin1String key);
std::optional<QJsonObject> object(const QByteArray& utf8);
} // namespace qyrojson

} // namespace velmora

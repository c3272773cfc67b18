#pragma once

#include "assistant/APIService.h"
#include "assistant/QyroServicing.h"
#include "core_kit/Scheduler.h"

#include <QJsonValue>
#include <QNetworkAccessManager>

#include <exception>
#include <functional>
#include <optional>

namespace velmora {

// Client of the maker's hosted writing-assistant service: status, streamed generate, confirm.
class QyroAPIClient final : public QyroServicing {
public:
    // Builds a ready request for a path and JSON body; throws QyroAPIError::notReady.
    using RequestBuilder = std::function<APIRequest(const QString& path, const QByteArray& body)>;

    static constexpr int statusTimeoutMs = 30'000;
    static constexpr int confirmTimeoutMs = 6'000;
    static constexpr qsizetype maxReplyBytes = 16'384;
    static constexpr int maxOutputTokens = 1024;

    QyroAPIClient(QNetworkAccessManager& session, RequestBuilder requestBuilder, Scheduler& scheduler);
    // The process-wide account service's builder and session, the main thread's scheduler.
    static RequestBuilder accountRequestBuilder();

    QCoro::Task<QyroStatus> status(QString credential, QyroCancellation cancellation) override;
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                         QyroCancellation cancellation) override;

    // Whether a failed confirm call may be tried again.
    static bool isRetryable(const std::exception_ptr& failure);

private:
    // The envelope's "data" of a successful reply (absent when missing or null).
    QCoro::Task<std::optional<QJsonValue>> post(QString path, QByteArray body, int timeoutMs,
                                                QyroCancellation cancellation);
    QCoro::Task<QyroGeneration> confirm(QyroGeneration generation, QString credential,
                                        QyroCancellation cancellation);

    QNetworkAccessManager& session_;
    RequestBuilder requestBuilder_;
    Scheduler& scheduler_;
};

} // namespace velmora

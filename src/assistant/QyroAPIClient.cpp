/*
 * Sends the assistant's status, generate and confirm requests and turns the replies into typed
 * results or exceptions. Status and confirm go through post, which collects a size-limited body
 * and unwraps its code and data. generate instead feeds server-sent events into a QyroHostedStream
 * and hands text to the caller piece by piece, then confirms the finished generation within the
 * same call. Until confirm begins, a cancellation surfaces as an exception; after that the
 * generation is returned, still pending if no confirm call succeeded.
 */
#include "assistant/QyroAPIClient.h"

#include "assistant/QyroDelay.h"
#include "assistant/QyroHostedStream.h"
#include "assistant/QyroReplyWatch.h"
#include "assistant/QyroSSEReader.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroTextHelpers.h"
#include "core/QyroAPIError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {

// The JSON key under which the user's service credential travels in every body.
const QString credentialKey = QStringLiteral("credential");

// Bodies keep their members in the documented order (QJsonObject would sort them).

QByteArray member(const char* name, const QString& value) {
    // Only the value goes through jsonString. The name is inserted as it stands, so it must be a
    // literal that needs no escaping.
    return '"' + QByteArray(name) + "\":" + jsonString(value);
}

QByteArray statusBody(const QString& credential) {
    return '{' + member("credential", credential) + '}';
}

QByteArray generateBody(const QyroGenerateRequest& request) {
    return '{' + member("credential", request.credential) + ',' + member("requestID", request.requestID) +
           ',' + member("actionID", request.actionID) + ',' + member("instruction", request.instruction) +
           ',' + member("text", request.text) +
           ",\"maxOutputTokens\":" + QByteArray::number(QyroAPIClient::maxOutputTokens) + '}';
}

QByteArray confirmBody(const QString& credential, const QString& requestID) {
    return '{' + member("credential", credential) + ',' + member("requestID", requestID) + '}';
}

// Thrown for a 2xx body that is not the reply envelope.
class QyroDecodingError final : public Error {
public:
    QString localizedDescription() const override {
        return QCoreApplication::translate("velmora::QyroAPIClient", "The reply is not a valid envelope");
    }
};

// The code is checked before the data, so a refusal inside a 2xx reply becomes a server error:
// status 200 with code 7 throws server(200, 7). Missing or null data is no error here; status
// rejects it, confirm ignores it.
std::optional<QJsonValue> envelopeData(const QByteArray& body, int status) {
    const std::optional<QJsonObject> envelope = qyrojson::object(body);
    if (!envelope) throw QyroDecodingError();
    const std::optional<qint64> code = qyrojson::integer(*envelope, QLatin1String("code"));
    if (!code) throw QyroDecodingError();
    if (*code != 0) throw QyroAPIError::server(status, static_cast<int>(*code));
    const QJsonValue data = envelope->value(QLatin1String("data"));
    if (data.isUndefined() || data.isNull()) return std::nullopt;
    return data;
}

} // namespace

QyroAPIClient::QyroAPIClient(QNetworkAccessManager& session, RequestBuilder requestBuilder,
                             Scheduler& scheduler)
    : session_(session), requestBuilder_(std::move(requestBuilder)), scheduler_(scheduler) {}

// The shared service is asked at each call, so a request carries the token and device id held at
// that moment, or throws notReady while there are none.
QyroAPIClient::RequestBuilder QyroAPIClient::accountRequestBuilder() {
    return [](const QString& path, const QByteArray& body) {
        return APIService::shared().makeRequest(path, body);
    };
}

QCoro::Task<std::optional<QJsonValue>> QyroAPIClient::post(QString path, QByteArray body, int timeoutMs,
                                                           QyroCancellation cancellation) {
    const APIRequest request = requestBuilder_(path, body);
    // A cancellation made earlier ends the call before the watch is given the request.
    if (cancellation.isCancelled()) throw QyroCancellationError();
    QyroReplyWatch watch(session_, request, cancellation, timeoutMs);
    QByteArray reply;
    for (;;) {
        watch.throwIfCancelled();
        // Asking for one byte beyond the limit exposes an oversized reply without buffering all of
        // it. With a limit of 1000 and 990 bytes collected, at most 11 more are read, and a total
        // of 1001 throws.
        reply += watch.reply()->read(maxReplyBytes + 1 - reply.size());
        if (reply.size() > maxReplyBytes) throw QyroAPIError::invalidResponse();
        // A finished reply can still hold unread bytes, so both conditions are needed. While bytes
        // are left, the loop reads again at once instead of suspending.
        if (watch.reply()->isFinished() && watch.reply()->bytesAvailable() == 0) break;
        if (watch.reply()->bytesAvailable() == 0) co_await watch.wait();
    }
    // Comes before the status check because a connection that breaks in mid-body may already have
    // delivered a 2xx status.
    watch.throwIfTransportFailed();
    const QVariant status = watch.reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) throw QyroAPIError::invalidResponse();
    if (status.toInt() < 200 || status.toInt() > 299)
        throw QyroAPIError::server(status.toInt(), QyroSSEReader::errorCode(reply));
    co_return envelopeData(reply, status.toInt());
}

QCoro::Task<QyroStatus> QyroAPIClient::status(QString credential, QyroCancellation cancellation) {
    const QString path = QStringLiteral("/velmora/ai/status");
    const QByteArray body = statusBody(credential); // a local: GCC 12 coroutines and temporaries
    const std::optional<QJsonValue> data = co_await post(path, body, statusTimeoutMs, cancellation);
    if (!data) throw QyroAPIError::invalidResponse();
    // toObject yields an empty object for any other kind of value, so the check below tests
    // isObject as well as the parsed result.
    const std::optional<QyroStatus> status = QyroStatus::fromJson(data->toObject());
    if (!data->isObject() || !status) throw QyroDecodingError();
    co_return *status;
}

QCoro::Task<QyroGeneration> QyroAPIClient::generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                                    QyroCancellation cancellation) {
    APIRequest http = requestBuilder_(QStringLiteral("/velmora/ai/generate"), generateBody(request));
    http.request.setRawHeader("Accept", "text/event-stream");
    QyroHostedStream stream(request.requestID);
    // Arguments of a co_await are locals: GCC 12 destroys temporaries there twice.
    const QyroFrameHandler handleFrame = [&stream, &onDelta](const QyroSSEFrame& frame) {
        std::optional<QString> piece;
        try {
            piece = stream.consume(frame.event, frame.data);
        } catch (const QyroStreamError& error) {
            // A failure reported inside the stream gets the same type as a failed HTTP reply, so
            // callers handle one kind of server error. Other stream errors pass through unchanged.
            if (error.kind() == QyroStreamError::Kind::server)
                throw QyroAPIError::server(error.status(), error.code());
            throw;
        }
        // Runs before the result is worked out, so text carried by the last frame still reaches
        // the caller. The result is true only while the stream has neither finished nor failed.
        if (piece) onDelta(*piece);
        return !stream.generation() && !stream.failed();
    };
    co_await QyroSSEReader::read(http, session_, handleFrame, cancellation);
    // The reader can also return because the connection ended early. Text may have been delivered
    // by then, but without a finished generation the call still fails.
    if (stream.failed() || !stream.generation()) throw QyroStreamError::incomplete();
    if (cancellation.isCancelled()) throw QyroCancellationError();
    QyroGeneration generation = *stream.generation();
    // Set before confirming, because confirm returns the generation as it received it when its
    // calls fail.
    generation.confirmation = QyroConfirmationState::pending;
    co_return co_await confirm(generation, request.credential, cancellation);
}

// At most three confirm calls, 250 ms and 750 ms apart; a failure leaves the charge pending.
QCoro::Task<QyroGeneration> QyroAPIClient::confirm(QyroGeneration generation, QString credential,
                                                   QyroCancellation cancellation) {
    const QString path = QStringLiteral("/velmora/ai/confirm");
    // Built once, so each attempt names the same request ID.
    const QByteArray body = confirmBody(credential, generation.requestID);
    // Attempts count 0, 1, 2: a retryable failure waits 250 ms after the first and 750 ms after
    // the second, and the third returns the generation as it is.
    for (int attempt = 0;; ++attempt) {
        // Kept outside the handler because C++ does not allow co_await inside a catch block, and
        // the delay below needs one.
        std::exception_ptr failure;
        try {
            // The returned data is not used: getting here without an exception means a 2xx reply
            // with code 0.
            co_await post(path, body, confirmTimeoutMs, cancellation);
            generation.confirmation = QyroConfirmationState::confirmed;
            co_return generation;
        } catch (...) {
            failure = std::current_exception();
        }
        if (cancellation.isCancelled() || !isRetryable(failure) || attempt + 1 == 3) co_return generation;
        const bool waited = co_await QyroDelay::sleep(scheduler_, attempt == 0 ? 0.250 : 0.750, cancellation);
        if (!waited) co_return generation;
    }
}

// Rethrows the stored exception to recover its type.
bool QyroAPIClient::isRetryable(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const QyroAPIError& error) {
        const auto* server = std::get_if<QyroAPIError::Server>(&error.value());
        // server(503, 7) is retried, server(200, 7) is not: the HTTP status decides, not the
        // envelope's code. Other kinds of QyroAPIError leave the pointer null and are not retried.
        return server && (server->status == 408 || server->status == 429 || server->status >= 500);
    } catch (const TransportError& error) {
        switch (error.code()) {
        case QNetworkReply::TimeoutError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
            return true;
        // Failures such as a failed TLS handshake are not expected to pass within a second, so
        // they end the attempts.
        default:
            return false;
        }
    } catch (...) {
        // Cancellations and undecodable replies end up here.
        return false;
    }
}

} // namespace velmora

#include "assistant/QyroSSEReader.h"

#include "assistant/QyroReplyWatch.h"
#include "assistant/QyroStreamError.h"
#include "core/QyroAPIError.h"
#include "core_kit/WholeNumber.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Hands the frames of one chunk over; false when the handler said stop.
bool deliver(std::vector<QyroSSEFrame>& frames, const QyroFrameHandler& onFrame) {
    for (const QyroSSEFrame& frame : frames) {
        if (!onFrame(frame)) return false;
    }
    frames.clear();
    return true;
}

QCoro::Task<void> readErrorBody(QyroReplyWatch& watch, int status) {
    QByteArray body;
    for (;;) {
        watch.throwIfCancelled();
        const QByteArray piece = watch.reply()->read(QyroSSEReader::maxErrorBodyBytes + 1 - body.size());
        body += piece;
        if (body.size() > QyroSSEReader::maxErrorBodyBytes) throw QyroAPIError::invalidResponse();
        if (!piece.isEmpty()) continue;
        if (watch.reply()->isFinished() && watch.reply()->bytesAvailable() == 0) break;
        co_await watch.wait();
    }
    watch.throwIfTransportFailed();
    throw QyroAPIError::server(status, QyroSSEReader::errorCode(body))
        .withServerMessage(QyroSSEReader::errorMessage(body));
}

} // namespace

int QyroSSEReader::errorCode(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return -1;
    return jsonWholeNumber<int>(document.object().value(QLatin1String("code"))).value_or(-1);
}

std::optional<QString> QyroSSEReader::errorMessage(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return std::nullopt;
    return errorMessage(document.object());
}

std::optional<QString> QyroSSEReader::errorMessage(const QJsonObject& object) {
    QJsonValue value = object.value(QLatin1String("error"));
    if (value.isObject()) value = value.toObject().value(QLatin1String("message"));
    if (!value.isString()) value = object.value(QLatin1String("message"));
    if (!value.isString()) value = object.value(QLatin1String("detail"));
    if (!value.isString()) return std::nullopt;
    QString text;
    for (const QChar c : value.toString())
        text += c.isPrint() ? c : QChar(u' ');
    text = text.simplified();
    if (text.isEmpty()) return std::nullopt;
    if (text.size() > maxMessageCharacters) {
        text.truncate(maxMessageCharacters - 1);
        if (text.back().isHighSurrogate()) text.chop(1);
        text += QChar(0x2026);
    }
    return text;
}

bool QyroSSEReader::isEventStream(const QByteArray& contentType) {
    const QList<QByteArray> pieces = contentType.split(';');
    for (const QByteArray& piece : pieces) {
        if (piece.isEmpty()) continue;
        return piece.trimmed().toLower() == "text/event-stream"; // the first non-empty piece decides
    }
    return false;
}

QCoro::Task<void> QyroSSEReader::read(APIRequest request, QNetworkAccessManager& session,
                                      QyroFrameHandler onFrame, QyroCancellation cancellation) {
    if (cancellation.isCancelled()) throw QyroCancellationError();
    QyroReplyWatch watch(session, request, cancellation, transferLimitMs);
    watch.reply()->setReadBufferSize(readBufferBytes);
    co_await watch.waitForHeaders();

    const QVariant status = watch.reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) throw QyroAPIError::invalidResponse();
    if (status.toInt() < 200 || status.toInt() > 299) co_await readErrorBody(watch, status.toInt());
    if (!watch.reply()->hasRawHeader("Content-Type") ||
        !isEventStream(watch.reply()->rawHeader("Content-Type")))
        throw QyroAPIError::invalidResponse();

    QyroSSEParser parser;
    std::vector<QyroSSEFrame> frames;
    char buffer[chunkBytes];
    for (;;) {
        watch.throwIfCancelled();
        const qint64 got = watch.reply()->read(buffer, chunkBytes);
        if (got <= 0) {
            if (watch.reply()->isFinished() && watch.reply()->bytesAvailable() == 0) break;
            co_await watch.wait();
            continue;
        }
        // Chunks end at each line end so a frame is handed over as soon as its blank line arrives.
        qint64 start = 0;
        while (start < got) {
            qint64 end = start;
            while (end < got && !isLineEnd(buffer[end]))
                ++end;
            if (end < got) ++end;
            parser.feed(buffer + start, end - start, frames);
            if (!deliver(frames, onFrame)) co_return;
            start = end;
        }
    }
    watch.throwIfTransportFailed();
    if (parser.hasPendingInput()) throw QyroStreamError::incomplete();
}

} // namespace velmora

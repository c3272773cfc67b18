/*
 * Checks the events of one hosted generate stream and collects their text until a final result is
 * accepted. consume verifies the request id, enforces the order of events and hands each kind to
 * its helper. An accepted "done" or any refusal closes the stream, and later events then throw.
 */
#include "assistant/QyroHostedStream.h"

#include "assistant/QyroStreamError.h"

namespace velmora {

// The flag is set before the throw, so a caller that catches the error cannot go on with the same
// stream.
void QyroHostedStream::refuse(const QyroStreamError& error) {
    failed_ = true;
    throw error;
}

std::optional<QString> QyroHostedStream::consume(const QString& event, const QString& data) {
    if (generation_ || failed_) throw QyroStreamError::invalidEvent();
    const std::optional<QJsonObject> object = qyrojson::object(data.toUtf8());
    if (!object) refuse(QyroStreamError::invalidEvent());
    const std::optional<QString> id = qyrojson::string(*object, QLatin1String("requestID"));
    if (!id) refuse(QyroStreamError::invalidEvent());
    if (*id != requestID_) refuse(QyroStreamError::mismatchedRequest());

    if (event == QLatin1String("start")) {
        if (started_) refuse(QyroStreamError::invalidEvent());
        started_ = true;
        return std::nullopt;
    }
    const bool known =
        event == QLatin1String("delta") || event == QLatin1String("done") || event == QLatin1String("error");
    if (!known || !started_) refuse(QyroStreamError::invalidEvent());
    if (event == QLatin1String("delta")) return consumeDelta(*object);
    if (event == QLatin1String("done")) {
        consumeDone(*object);
        return std::nullopt;
    }
    // This always throws, so the return below is not reached.
    consumeError(*object);
    return std::nullopt;
}

std::optional<QString> QyroHostedStream::consumeDelta(const QJsonObject& object) {
    const std::optional<QString> piece = qyrojson::string(object, QLatin1String("text"));
    if (!piece) refuse(QyroStreamError::invalidEvent());
    const qsizetype pieceBytes = piece->toUtf8().size();
    // Checked before appending, so a refused piece is neither kept nor published.
    if (textBytes_ + pieceBytes > maxTextBytes) refuse(QyroStreamError::limitExceeded());
    text_ += *piece;
    textBytes_ += pieceBytes;
    return piece;
}

void QyroHostedStream::consumeDone(const QJsonObject& object) {
    std::optional<QyroGeneration> done = QyroGeneration::fromJson(object);
    if (!done) refuse(QyroStreamError::invalidEvent());
    // After the deltas "Hel" and "lo" only "Hello" is accepted. Both token counts must be at least
    // 1, while points may be 0.
    const bool accepted = done->text == text_ && !text_.trimmed().isEmpty() && done->inputTokens >= 1 &&
                          done->outputTokens >= 1 && done->points >= 0;
    if (!accepted) refuse(QyroStreamError::incomplete());
    generation_ = std::move(done);
}

void QyroHostedStream::consumeError(const QJsonObject& object) {
    const auto status = qyrojson::integer(object, QLatin1String("status"));
    const auto code = qyrojson::integer(object, QLatin1String("code"));
    if (!status || !code) refuse(QyroStreamError::invalidEvent());
    // Only HTTP error statuses are passed on as a server error; a status of 200 here makes the
    // event itself invalid.
    if (*status < 400 || *status > 599) refuse(QyroStreamError::invalidEvent());
    refuse(QyroStreamError::server(static_cast<int>(*status), static_cast<int>(*code)));
}

} // namespace velmora

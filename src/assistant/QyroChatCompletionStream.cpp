/*
 * Turns the events of one streamed chat completion into pieces of text to publish and, at the end,
 * one result. consume decodes a frame, then passes its usage and its single choice to two helpers,
 * which update the shared text, token counts and flags. The flags fix the order: no choice is
 * accepted after a finish reason, and no frame after the end marker. finish gives a result only
 * once consume has accepted that marker.
 */
#include "assistant/QyroChatCompletionStream.h"

#include "assistant/QyroSSEReader.h"
#include "assistant/QyroStreamError.h"

#include <QJsonArray>

namespace velmora {

namespace {

// A null member counts as a missing one, so "content":null or "usage":null decodes as if it had
// been left out.
bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

// An optional string member: absent, or a string; anything else does not decode.
std::optional<QString> optionalString(const QJsonObject& object, QLatin1String key) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return std::nullopt;
    if (!value.isString()) throw QyroStreamError::invalidEvent();
    return value.toString();
}

} // namespace

std::optional<QString> QyroChatCompletionStream::consume(const QString& event, const QString& data) {
    if (terminated_ || event != QLatin1String("message")) throw QyroStreamError::invalidEvent();
    if (data.trimmed() == QLatin1String("[DONE]")) {
        // After a "length" finish stopped_ is still false, so the marker then ends the run as
        // incomplete, as it does when the text is only white space.
        if (!stopped_ || text_.trimmed().isEmpty()) throw QyroStreamError::incomplete();
        terminated_ = true;
        return std::nullopt;
    }
    const std::optional<QJsonObject> chunk = qyrojson::object(data.toUtf8());
    if (!chunk) throw QyroStreamError::invalidEvent();
    // Some servers answer a rejected key or an overload with an error object inside the stream.
    if (const QJsonValue error = chunk->value(QLatin1String("error"));
        !isAbsent(error) && !chunk->contains(QLatin1String("choices"))) {
        // The code is -1 when the error is not an object, as in "error":"busy", or yields no
        // integer code.
        const int code =
            error.isObject()
                ? static_cast<int>(qyrojson::integer(error.toObject(), QLatin1String("code")).value_or(-1))
                : -1;
        throw QyroStreamError::serverInStream(code, QyroSSEReader::errorMessage(*chunk));
    }
    const QJsonValue choices = chunk->value(QLatin1String("choices"));
    if (!choices.isArray()) throw QyroStreamError::invalidEvent();
    // Entries are checked before the usage is recorded, so a choice that is not an object leaves
    // the token counts untouched.
    for (const QJsonValue& choice : choices.toArray())
        if (!choice.isObject()) throw QyroStreamError::invalidEvent();
    const QJsonValue usage = chunk->value(QLatin1String("usage"));
    if (!isAbsent(usage)) {
        if (!usage.isObject()) throw QyroStreamError::invalidEvent();
        consumeUsage(usage.toObject());
    }
    const QJsonArray list = choices.toArray();
    if (list.size() >= 2) throw QyroStreamError::invalidEvent();
    // An empty choices array is valid: such a chunk may carry only usage, already recorded above.
    if (list.isEmpty()) return std::nullopt;
    return consumeChoice(list.first().toObject());
}

void QyroChatCompletionStream::consumeUsage(const QJsonObject& usage) {
    const auto prompt = qyrojson::integer(usage, QLatin1String("prompt_tokens"));
    const auto completion = qyrojson::integer(usage, QLatin1String("completion_tokens"));
    // Both counts must pass before either is stored, so a bad usage object leaves the earlier pair
    // in place.
    if (!prompt || !completion) throw QyroStreamError::invalidEvent();
    // Some servers repeat the usage with every chunk: the last one counts.
    if (*prompt < 0 || *completion < 0) throw QyroStreamError::invalidEvent();
    inputTokens_ = *prompt;
    outputTokens_ = *completion;
    used_ = true;
}

std::optional<QString> QyroChatCompletionStream::consumeChoice(const QJsonObject& choice) {
    const auto index = qyrojson::integer(choice, QLatin1String("index"));
    const QJsonValue deltaValue = choice.value(QLatin1String("delta"));
    if (!index || !deltaValue.isObject()) throw QyroStreamError::invalidEvent();
    const QJsonObject delta = deltaValue.toObject();
    const std::optional<QString> content = optionalString(delta, QLatin1String("content"));
    const std::optional<QString> refusal = optionalString(delta, QLatin1String("refusal"));
    const std::optional<QString> finish = optionalString(choice, QLatin1String("finish_reason"));
    const QJsonValue tools = delta.value(QLatin1String("tool_calls"));
    if (!isAbsent(tools) && !tools.isArray()) throw QyroStreamError::invalidEvent();

    // An empty tool_calls array means no tool use, while any function_call other than null counts
    // as one.
    const bool toolUse = (tools.isArray() && !tools.toArray().isEmpty()) ||
                         !isAbsent(delta.value(QLatin1String("function_call")));
    // Only choice 0 is accepted, and none at all once a finish reason has come: even an empty
    // delta then throws.
    if (*index != 0 || stopped_ || cut_ || toolUse || (refusal && !refusal->isEmpty()))
        throw QyroStreamError::invalidEvent();

    // The whole event is judged before any of it is kept: a rejected event leaves no text behind.
    const bool hasFinish = finish && !finish->isEmpty();
    // An empty finish_reason counts as none. Any other reason, such as "content_filter", throws
    // here, before the text of the same chunk is appended.
    if (hasFinish && *finish != QLatin1String("length") && *finish != QLatin1String("stop"))
        throw QyroStreamError::incomplete();
    std::optional<QString> published;
    if (content && !content->isEmpty()) {
        // The limit counts UTF-8 bytes, not QString's UTF-16 units: "é" adds 2. A total of exactly
        // maxTextBytes still passes.
        const qsizetype bytes = content->toUtf8().size();
        if (textBytes_ + bytes > maxTextBytes) throw QyroStreamError::limitExceeded();
        text_ += *content;
        textBytes_ += bytes;
        published = content;
    }
    if (hasFinish) {
        // Stopping at the output limit leaves an incomplete result; what arrived is shown, and the
        // next frame (or the end of the body) ends the run as incomplete.
        if (*finish == QLatin1String("length"))
            cut_ = true;
        else
            stopped_ = true;
    }
    return published;
}

QyroGeneration QyroChatCompletionStream::finish() const {
    // If the body ended before the marker, this throws even though text has already been
    // published.
    if (!terminated_ || !stopped_ || text_.trimmed().isEmpty()) throw QyroStreamError::incomplete();
    return QyroGeneration{
        requestID_, text_, inputTokens_, outputTokens_, 0, QyroConfirmationState::notRequired, false};
}

} // namespace velmora

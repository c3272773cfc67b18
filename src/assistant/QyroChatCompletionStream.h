#pragma once

#include "assistant/QyroServicing.h"

#include <QString>

#include <optional>

namespace velmora {

// State of one streamed chat completion of an OpenAI-compatible endpoint: content chunks of one
// choice, one "stop", usage objects (the last counts), then "[DONE]".
class QyroChatCompletionStream final {
public:
    static constexpr qsizetype maxTextBytes = 2'097'152;

    explicit QyroChatCompletionStream(QString requestID) : requestID_(std::move(requestID)) {}

    // The text to publish, if any; throws QyroStreamError.
    std::optional<QString> consume(const QString& event, const QString& data);
    // The result; throws QyroStreamError::incomplete unless "[DONE]" followed a "stop" with text.
    QyroGeneration finish() const;

    bool terminated() const { return terminated_; }
    const QString& text() const { return text_; }

private:
    void consumeUsage(const QJsonObject& usage);
    std::optional<QString> consumeChoice(const QJsonObject& choice);

    QString requestID_;
    QString text_;
    qsizetype textBytes_ = 0;
    bool stopped_ = false;
    bool cut_ = false; // stopped at the output limit: incomplete
    bool terminated_ = false;
    bool used_ = false;
    qint64 inputTokens_ = 0;
    qint64 outputTokens_ = 0;
};

} // namespace velmora

#pragma once

#include "assistant/QyroServicing.h"

#include <QString>

#include <optional>

namespace velmora {

// State of one hosted generate stream: every event carries this request's id, text arrives only
// between "start" and "done", and "done" repeats the whole text, which must equal the deltas.
class QyroHostedStream final {
public:
    static constexpr qsizetype maxTextBytes = 2'097'152;

    explicit QyroHostedStream(QString requestID) : requestID_(std::move(requestID)) {}

    // The text to publish (only for an accepted "delta"); throws QyroStreamError.
    std::optional<QString> consume(const QString& event, const QString& data);

    bool started() const { return started_; }
    bool failed() const { return failed_; }
    const QString& text() const { return text_; }
    const std::optional<QyroGeneration>& generation() const { return generation_; }

private:
    [[noreturn]] void refuse(const class QyroStreamError& error);
    std::optional<QString> consumeDelta(const QJsonObject& object);
    void consumeDone(const QJsonObject& object);
    void consumeError(const QJsonObject& object);

    QString requestID_;
    bool started_ = false;
    QString text_;
    qsizetype textBytes_ = 0;
    std::optional<QyroGeneration> generation_;
    bool failed_ = false;
};

} // namespace velmora

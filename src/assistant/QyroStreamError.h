#pragma once

#include "core_kit/Error.h"

#include <optional>

namespace velmora {

// Stream-level errors of both providers: the event-stream parser and the per-run stream rules.
class QyroStreamError final : public Error {
public:
    enum class Kind { server, invalidUTF8, limitExceeded, invalidEvent, mismatchedRequest, incomplete };

    explicit QyroStreamError(Kind kind) : kind_(kind) {}
    static QyroStreamError server(int status, int code) {
        QyroStreamError error(Kind::server);
        error.status_ = status;
        error.code_ = code;
        return error;
    }
    static QyroStreamError invalidUTF8() { return QyroStreamError(Kind::invalidUTF8); }
    static QyroStreamError limitExceeded() { return QyroStreamError(Kind::limitExceeded); }
    static QyroStreamError invalidEvent() { return QyroStreamError(Kind::invalidEvent); }
    static QyroStreamError mismatchedRequest() { return QyroStreamError(Kind::mismatchedRequest); }
    static QyroStreamError incomplete() { return QyroStreamError(Kind::incomplete); }

    // An error object inside the stream: its message, if any; not part of equality.
    static QyroStreamError serverInStream(int code, std::optional<QString> message) {
        QyroStreamError error = server(200, code);
        error.serverMessage_ = std::move(message);
        return error;
    }
    const std::optional<QString>& serverMessage() const { return serverMessage_; }

    Kind kind() const { return kind_; }
    int status() const { return status_; } // server only
    int code() const { return code_; }     // server only
    QString localizedDescription() const override;

    bool operator==(const QyroStreamError& other) const {
        if (kind_ != other.kind_) return false;
        return kind_ != Kind::server || (status_ == other.status_ && code_ == other.code_);
    }

private:
    Kind kind_;
    int status_ = 0;
    int code_ = 0;
    std::optional<QString> serverMessage_;
};

// The calling run was cancelled (the user stopped it or the owner went away).
class QyroCancellationError final : public Error {
public:
    QString localizedDescription() const override;
};

} // namespace velmora

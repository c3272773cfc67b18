#pragma once

#include "core_kit/Error.h"

#include <optional>
#include <variant>

namespace velmora {

// HTTP-level errors of the writing assistant's providers.
class QyroAPIError final : public Error {
public:
    struct Server {
        int status = 0; // HTTP status of the reply
        int code = 0;   // the service's error code
        bool operator==(const Server&) const = default;
    };
    struct NotReady {
        bool operator==(const NotReady&) const = default;
    };
    struct InvalidResponse {
        bool operator==(const InvalidResponse&) const = default;
    };
    using Case = std::variant<Server, NotReady, InvalidResponse>;

    explicit QyroAPIError(Case value) : value_(value) {}
    static QyroAPIError server(int status, int code) { return QyroAPIError(Server{status, code}); }
    static QyroAPIError notReady() { return QyroAPIError(NotReady{}); }
    static QyroAPIError invalidResponse() { return QyroAPIError(InvalidResponse{}); }

    // The server's own explanation from its error body, if it gave one; not part of equality.
    QyroAPIError withServerMessage(std::optional<QString> message) const {
        QyroAPIError error = *this;
        error.serverMessage_ = std::move(message);
        return error;
    }
    const std::optional<QString>& serverMessage() const { return serverMessage_; }

    const Case& value() const { return value_; }
    bool isNotReady() const { return std::holds_alternative<NotReady>(value_); }
    QString localizedDescription() const override;

    bool operator==(const QyroAPIError& other) const { return value_ == other.value_; }

private:
    Case value_;
    std::optional<QString> serverMessage_;
};

} // namespace velmora

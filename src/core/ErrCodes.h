/*
 * Models a service failure as one of four cases held in a variant, each carrying only the data its
 * message needs. Callers build a value through the static factories, and can inspect it through
 * value() or show it through localizedDescription().
 */
#pragma once

#include "core_kit/Error.h"

#include <variant>

namespace velmora {

// Failures of the hosted-service client.
class ErrCodes final : public Error {
public:
    struct InvalidHTTPCode {
        int status = 0;
        bool operator==(const InvalidHTTPCode&) const = default;
    };
    struct BadRequest {
        QString text; // the envelope's "error"
        bool operator==(const BadRequest&) const = default;
    };
    struct ErrorConnectNetwork {
        // Needed although there is no data: comparing two Case values requires == on every
        // alternative.
        bool operator==(const ErrorConnectNetwork&) const = default;
    };
    // The service address setting is empty or not an https URL; nothing was sent.
    struct InvalidBaseURL {
        // True when the address is unset, false when it is set but not an https URL; this picks
        // between two messages.
        bool empty = true;
        bool operator==(const InvalidBaseURL&) const = default;
    };
    using Case = std::variant<InvalidHTTPCode, BadRequest, ErrorConnectNetwork, InvalidBaseURL>;

    explicit ErrCodes(Case value) : value_(std::move(value)) {}
    static ErrCodes invalidHTTPCode(int status) { return ErrCodes(InvalidHTTPCode{status}); }
    static ErrCodes badRequest(const QString& text) { return ErrCodes(BadRequest{text}); }
    static ErrCodes errorConnectNetwork() { return ErrCodes(ErrorConnectNetwork{}); }
    static ErrCodes invalidBaseURL(bool empty) { return ErrCodes(InvalidBaseURL{empty}); }

    const Case& value() const { return value_; }
    QString localizedDescription() const override;
    bool operator==(const ErrCodes& other) const { return value_ == other.value_; }

private:
    Case value_;
};

} // namespace velmora

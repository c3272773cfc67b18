#pragma once

#include "core_kit/Error.h"

#include <QString>

#include <exception>
#include <optional>

namespace velmora::testing {

// The error an awaited call threw, if any.
struct OutcomeError {
    std::exception_ptr error;

    template <typename E> std::optional<E> errorAs() const {
        if (!error) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
    QString errorText() const { return error ? describeError(error) : QString(); }
};

// What an awaited call produced: its value, or the error it threw.
template <typename T> struct Outcome : OutcomeError {
    std::optional<T> value;
    bool done = false;
};

template <> struct Outcome<void> : OutcomeError {
    bool value = false;
    bool done = false;
};

} // namespace velmora::testing

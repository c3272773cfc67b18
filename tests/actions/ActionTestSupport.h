#pragma once

#include "actions/ActionError.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace velmora::test {

// Runs a task to its end and reports what it threw (QCoro::waitFor never returns for a throwing task).
struct TaskOutcome {
    bool finished = false;
    std::exception_ptr error;

    std::optional<ActionError::Code> actionErrorCode() const {
        if (!error) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const ActionError& e) {
            return e.code();
        } catch (...) {
        }
        return std::nullopt;
    }
    template <typename E> bool threw() const {
        if (!error) return false;
        try {
            std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

// Starts the task; `outcome` fills in when it ends (at once for tasks that never suspend).
inline QCoro::Task<void> observe(QCoro::Task<void> task, TaskOutcome& outcome) {
    try {
        co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.finished = true;
}

inline TaskOutcome runNow(QCoro::Task<void> task) {
    TaskOutcome outcome;
    auto observer = observe(std::move(task), outcome);
    return outcome;
}

} // namespace velmora::test

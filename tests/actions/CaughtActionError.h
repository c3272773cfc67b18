#pragma once

#include "actions/ActionError.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora::test {

// Runs an action's task and hands back the error it threw, if any, so a test can await it.
inline QCoro::Task<std::optional<ActionError>> caughtActionError(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const ActionError& error) {
        co_return error;
    }
    co_return std::nullopt;
}

} // namespace velmora::test

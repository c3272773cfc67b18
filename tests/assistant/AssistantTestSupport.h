#pragma once

#include "core_kit/Error.h"
#include "support/Outcome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <qcoro/qcorotask.h>

#include <cctype>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace velmora::test {

using velmora::testing::Outcome;

// Runs the task, writing what it ends with into `out` (which must outlive it).
template <typename T> QCoro::Task<void> captureInto(QCoro::Task<T> task, Outcome<T>& out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            out.value = true;
        } else {
            out.value = co_await std::move(task);
        }
    } catch (...) {
        out.error = std::current_exception();
    }
    out.done = true;
}

// Processes events until the condition holds (false after a generous bound: a hung test fails).
inline bool pumpUntil(const std::function<bool()>& condition, int boundMs = 30'000) {
    QDeadlineTimer deadline(boundMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Starts the task and runs the event loop until it ended.
template <typename T> Outcome<T> await(QCoro::Task<T> task) {
    Outcome<T> out;
    auto runner = captureInto(std::move(task), out);
    pumpUntil([&out] { return out.done; });
    return out;
}

// A parameterised case's name as a test name: every character but letters and digits becomes '_'.
inline std::string caseName(std::string name) {
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace velmora::test

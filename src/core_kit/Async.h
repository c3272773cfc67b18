#pragma once

#include "core_kit/SerialQueue.h"

#include <QFuture>
#include <QPromise>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <type_traits>

namespace velmora {

// The pattern for asynchronous functions: `QCoro::Task<T>` coroutines on the main thread; blocking
// work goes to a named SerialQueue through runOn(), and the coroutine resumes on its own thread.
// Exceptions thrown by the work are rethrown at the co_await.
template <typename Work>
auto runOn(SerialQueue& queue, Work work) -> QCoro::Task<std::invoke_result_t<Work>> {
    using T = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    queue.async([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
            } else {
                promise->addResult(work());
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    if constexpr (std::is_void_v<T>) {
        co_await future;
    } else {
        co_return co_await future;
    }
}

} // namespace velmora

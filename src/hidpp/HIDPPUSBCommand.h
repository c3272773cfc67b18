#pragma once

#include "core_kit/Cancellation.h"
#include "hidpp/HIDPPUSBPathWorker.h"
#include "hidpp/HIDPPUSBTypes.h"

#include <QFuture>
#include <QPromise>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <memory>

namespace velmora {

// Enqueues one command on the worker and completes the future exactly once from the worker's queue:
// rejected when cancelled before it ran, when the worker or generation is no longer the token's,
// and when either happened while the operation ran (its result is then dropped).
template <typename T, typename Operation>
QFuture<HIDPPUSBCommandResult<T>> submitCommandFuture(const std::shared_ptr<HIDPPUSBPathWorker>& worker,
                                                      const HIDPPUSBSessionToken& token, Operation operation,
                                                      CancellationToken cancellation = {}) {
    using Result = HIDPPUSBCommandResult<T>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    auto finish = [promise](Result result) {
        promise->addResult(std::move(result));
        promise->finish();
    };
    if (!worker || token.endpoint.path != worker->path()) {
        finish(Result::rejected());
        return future;
    }
    auto gate = std::make_shared<HIDPPUSBCancellationGate>();
    gate->link(cancellation);
    std::weak_ptr<HIDPPUSBPathWorker> weak = worker;
    const std::uint64_t generation = token.generation;
    worker->queue().async([weak, generation, gate, finish, operation = std::move(operation)]() mutable {
        auto current = weak.lock();
        if (gate->isCancelled() || !current || !current->isCurrent(generation)) {
            finish(Result::rejected());
            return;
        }
        auto validation = HIDPPUSBPathWorker::validation(weak, generation, gate);
        current.reset(); // the validation holds the worker weakly from here on
        if (!validation()) {
            finish(Result::rejected());
            return;
        }
        T value = operation(validation);
        if (!validation()) {
            finish(Result::rejected());
            return;
        }
        finish(Result::completed(std::move(value)));
    });
    return future;
}

// The awaitable form: suspends the calling coroutine until the worker resumes it.
template <typename T, typename Operation>
QCoro::Task<HIDPPUSBCommandResult<T>> submitCommand(std::shared_ptr<HIDPPUSBPathWorker> worker,
                                                    HIDPPUSBSessionToken token, Operation operation,
                                                    CancellationToken cancellation = {}) {
    auto future = submitCommandFuture<T>(worker, token, std::move(operation), cancellation);
    co_return co_await future;
}

} // namespace velmora

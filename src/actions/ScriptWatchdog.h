#pragma once

#include "core_kit/Cancellation.h"
#include "core_kit/Scheduler.h"

#include <QFuture>
#include <QPromise>

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

class Clock;

// Completes once: the first of a result, a time-out or a cancellation wins; later ones are dropped.
// settle() may be called from any thread.
template <typename T> class OnceOutcome {
public:
    OnceOutcome() { promise_.start(); }
    bool settle(T value) {
        std::lock_guard lock(mutex_);
        if (settled_) return false;
        settled_ = true;
        promise_.addResult(std::move(value));
        promise_.finish();
        return true;
    }
    QFuture<T> future() { return promise_.future(); }

private:
    std::mutex mutex_;
    bool settled_ = false;
    QPromise<T> promise_;
};

// Watches one script or tool run on the main thread: calls `expired` once when the time-out passes or
// the caller's token is cancelled. The token is polled, so cancellation is noticed within one poll.
class ScriptWatchdog {
public:
    enum class Reason { timedOut, cancelled };
    static constexpr double defaultTimeout = 30.0;
    static constexpr double pollInterval = 0.25;

    ScriptWatchdog(Scheduler& scheduler, const Clock& clock, double timeoutSeconds, CancellationToken cancel,
                   std::function<void(Reason)> expired);
    ~ScriptWatchdog(); // disarms
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

private:
    void poll();

    Scheduler& scheduler_;
    const Clock& clock_;
    double deadline_;
    CancellationToken cancel_;
    std::function<void(Reason)> expired_;
    TimerId timer_ = 0;
};

} // namespace velmora

/*
 * Answers script runs under one mutex, with a condition variable that wakes both held runs and a
 * test waiting for runs to start.
 */
#include "platform/sim/SimScriptRunner.h"

#include <chrono>

namespace velmora {

ScriptRunResult SimScriptRunner::run(const QString& source, const CancellationToken& cancel) {
    std::unique_lock lock(mutex_);
    sources_.append(source);
    changed_.notify_all();
    // Nothing here signals changed_ when the token is cancelled, so a held run wakes every 2 ms to
    // check it.
    while (holding_ && !cancel.isCancelled())
        changed_.wait_for(lock, std::chrono::milliseconds(2));
    // A token cancelled beforehand also fails the run, even when nothing is held; its source is
    // still recorded.
    if (cancel.isCancelled()) {
        ++cancelled_;
        changed_.notify_all();
        return {ScriptRunResult::Status::failed, std::nullopt, QStringLiteral("cancelled")};
    }
    return result_;
}

void SimScriptRunner::setResult(ScriptRunResult result) {
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
}

void SimScriptRunner::setHolding(bool holding) {
    std::lock_guard lock(mutex_);
    holding_ = holding;
    changed_.notify_all();
}

void SimScriptRunner::release() {
    setHolding(false);
}

QStringList SimScriptRunner::sources() const {
    std::lock_guard lock(mutex_);
    return sources_;
}

int SimScriptRunner::cancelledRuns() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void SimScriptRunner::waitForRuns(int count) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return sources_.size() >= count; });
}

} // namespace velmora

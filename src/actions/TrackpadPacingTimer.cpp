/*
 * Runs a callback at a fixed interval on a detached thread until cancelled. The timer object and
 * the thread share one State, whose mutex guards the callback and the cancelled flag.
 */
#include "actions/TrackpadPacingTimer.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

struct TrackpadThreadPacingTimer::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> tick;
    bool cancelled = false;
};

TrackpadThreadPacingTimer::TrackpadThreadPacingTimer(QString label, double intervalSeconds,
                                                     std::function<void()> tick)
    : state_(std::make_shared<State>()) {
    state_->tick = std::move(tick);
    // Whole microseconds: 0.016 s becomes 16000.
    const auto interval = std::chrono::microseconds(std::int64_t(intervalSeconds * 1e6));
    // The thread owns a share of the state, so it may outlive this object (it is detached).
    std::thread([state = state_, label = std::move(label), interval] {
        QThread::currentThread()->setObjectName(label);
        auto deadline = std::chrono::steady_clock::now() + interval;
        std::unique_lock lock(state->mutex);
        while (!state->cancelled) {
            if (state->wake.wait_until(lock, deadline, [&] { return state->cancelled; })) break;
            // Counted from the previous deadline, not from now, so a slow tick does not shift the
            // later ones.
            deadline += interval;
            // Copied under the lock because cancel() may clear the original. The call itself runs
            // unlocked, so a tick can cancel its own timer without deadlocking.
            auto onTick = state->tick;
            lock.unlock();
            if (onTick) onTick();
            lock.lock();
        }
    }).detach();
}

TrackpadThreadPacingTimer::~TrackpadThreadPacingTimer() {
    cancel();
}

void TrackpadThreadPacingTimer::cancel() {
    std::lock_guard lock(state_->mutex);
    state_->cancelled = true;
    // Releases whatever the callback captured, without waiting for the thread to wake.
    state_->tick = nullptr;
    state_->wake.notify_all();
}

TrackpadPacingTimerFactory TrackpadThreadPacingTimer::factory(const QString& label) {
    return [label](double interval, std::function<void()> tick) -> std::unique_ptr<TrackpadPacingTimer> {
        return std::make_unique<TrackpadThreadPacingTimer>(label, interval, std::move(tick));
    };
}

} // namespace velmora

/*
 * Calls a frame handler at a steady pace from a worker thread that the first start creates and
 * later starts reuse. A shared running flag decides whether the thread ticks or sleeps on a
 * condition variable; the destructor raises a quit flag and joins.
 */
#include "platform/linux/FrameClockDisplayLink.h"

#include <chrono>

namespace velmora {

namespace {
// Keeps 1.0 / hertz usable as a period: 144 passes, while 0, 1000 or NaN give 60.
double paceable(double hertz) {
    return hertz > 1 && hertz < 1000 ? hertz : 60;
}
} // namespace

FrameClockDisplayLink::FrameClockDisplayLink(double hertz)
    : FrameClockDisplayLink(std::make_shared<std::atomic<double>>(hertz)) {}

FrameClockDisplayLink::FrameClockDisplayLink(std::shared_ptr<const std::atomic<double>> hertz)
    : hertz_(std::move(hertz)) {}

double FrameClockDisplayLink::hertz() const {
    return paceable(hertz_->load());
}

FrameClockDisplayLink::~FrameClockDisplayLink() {
    {
        // The flags change under the mutex, so the thread cannot miss them between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        quit_ = true;
        running_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FrameClockDisplayLink::setFrameHandler(std::function<void(double now)> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

bool FrameClockDisplayLink::start() {
    {
        std::lock_guard lock(mutex_);
        if (quit_) return false;
        running_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
    return true;
}

void FrameClockDisplayLink::stop() {
    running_ = false; // the thread sees it at its next frame and goes back to sleep
}

void FrameClockDisplayLink::run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(mutex_);
    while (!quit_) {
        wake_.wait(lock, [this] { return running_ || quit_; }); // no wake-ups while no glide runs
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hertz()));
        auto next = Clock::now() + period;
        while (running_ && !quit_) {
            if (wake_.wait_until(lock, next, [this] { return quit_; })) break;
            if (!running_) break;
            // The handler runs unlocked, so it may call methods that take the mutex.
            lock.unlock();
            const auto now = Clock::now();
            handler_(std::chrono::duration<double>(now.time_since_epoch()).count());
            lock.lock();
            next += period;
            // At 100 Hz, a frame due at 50 ms but run at 53 leaves the next at 60; run at 75, it
            // moves the next to 85.
            if (next < now) next = now + period; // a late frame does not make the next ones hurry
        }
    }
}

} // namespace velmora

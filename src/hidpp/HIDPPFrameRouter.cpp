/*
 * Routes input reports between one waiting request and a queue of unclaimed reports. A transaction
 * installs its matcher, sends, and sleeps on the condition until the delivering thread stores a
 * matching report or the deadline passes. Pollers sleep on the same condition and take events out
 * of the queue. The mutex guards the matcher, the response, the queue and the closed flag, while a
 * separate lock held for a whole transaction allows one request at a time.
 */
#include "hidpp/HIDPPFrameRouter.h"

#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPWaitClock.h"

namespace velmora {

HIDPPFrameRouter::HIDPPFrameRouter(HIDPPWaitClock& clock, ReportObserver observer)
    : clock_(clock), observer_(std::move(observer)) {}

void HIDPPFrameRouter::handleInputReport(ReportBytes report) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        const HIDPPReport copy = HIDPPReport::from(report);
        // Only the first match is kept for the transaction; a second matching report goes to the
        // queue.
        if (!pendingResponse_ && pendingMatcher_ && (*pendingMatcher_)(copy.view())) {
            pendingResponse_ = copy;
        } else {
            eventQueue_.push(copy);
        }
        // Transactions and pollers share this condition, so waking just one thread could wake the
        // wrong one.
        condition_.notify_all();
    }
    // Called with the mutex released, so the observer can use methods such as queuedCount()
    // without deadlocking.
    if (observer_) observer_(report);
}

std::optional<HIDPPReport> HIDPPFrameRouter::transact(std::int32_t timeoutMs, Matcher matcher, Send send) {
    std::lock_guard transaction(transactionLock_);
    {
        std::lock_guard lock(mutex_);
        if (closed_) return std::nullopt;
        // The matcher must be in place before sending, because the reply can arrive while send()
        // is still running. The mutex is free during send(), so handleInputReport can store it.
        pendingMatcher_ = matcher;
        pendingResponse_.reset();
    }
    const std::int32_t sent = send();
    std::unique_lock lock(mutex_);
    std::optional<HIDPPReport> reply;
    if (sent >= 1) reply = waitForReply(lock, timeoutMs);
    // Cleared on failure and timeout too; otherwise a late reply would be claimed for a request
    // that has ended.
    pendingMatcher_.reset();
    pendingResponse_.reset();
    return reply;
}

std::optional<HIDPPReport> HIDPPFrameRouter::waitForReply(std::unique_lock<std::mutex>& lock,
                                                          std::int32_t timeoutMs) {
    if (timeoutMs < 0) {
        condition_.wait(lock, [this] { return pendingResponse_.has_value() || closed_; });
    } else if (!pendingResponse_ && !closed_) {
        // Fixed once, so wake-ups caused by unrelated reports don't extend the wait; 1500 ms adds
        // 1.5 to the uptime.
        const double deadline = clock_.uptime() + timeoutMs / 1000.0;
        while (!pendingResponse_ && !closed_) {
            if (!clock_.waitUntil(condition_, lock, deadline)) break;
        }
    }
    if (closed_) return std::nullopt;
    return pendingResponse_;
}

std::optional<HIDPPReport> HIDPPFrameRouter::takeQueuedEvent(std::int32_t timeoutMs,
                                                             std::uint8_t featureIndex) {
    return takeQueuedEvent(timeoutMs, hidpp::directDeviceIndex, featureIndex);
}

std::optional<HIDPPReport> HIDPPFrameRouter::takeQueuedEvent(std::int32_t timeoutMs, std::uint8_t deviceIndex,
                                                             std::uint8_t featureIndex) {
    auto accept = [&](ReportBytes report) {
        return isDivertedButtonsEvent(report, deviceIndex, featureIndex);
    };
    std::unique_lock lock(mutex_);
    const double deadline = clock_.uptime() + (timeoutMs > 0 ? timeoutMs / 1000.0 : 0.0);
    while (!closed_) {
        if (auto found = eventQueue_.takeFirst(accept)) return found;
        if (timeoutMs == 0) return std::nullopt;
        if (timeoutMs < 0) {
            condition_.wait(lock);
        } else if (!clock_.waitUntil(condition_, lock, deadline)) {
            // A last look after the deadline catches an event queued just as the wait ran out.
            return closed_ ? std::nullopt : eventQueue_.takeFirst(accept);
        }
    }
    return std::nullopt;
}

void HIDPPFrameRouter::close() {
    // The transaction lock is not taken, so closing can interrupt a transaction that is still
    // waiting.
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    pendingMatcher_.reset();
    pendingResponse_.reset();
    eventQueue_.clear();
    condition_.notify_all();
}

bool HIDPPFrameRouter::isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

int HIDPPFrameRouter::queuedCount() const {
    std::lock_guard lock(mutex_);
    return eventQueue_.count();
}

int HIDPPFrameRouter::queueHead() const {
    std::lock_guard lock(mutex_);
    return eventQueue_.head();
}

std::optional<HIDPPReport> HIDPPFrameRouter::queuedReport(int i) const {
    std::lock_guard lock(mutex_);
    if (i < 0 || i >= eventQueue_.count()) return std::nullopt;
    return eventQueue_.at(i);
}

} // namespace velmora

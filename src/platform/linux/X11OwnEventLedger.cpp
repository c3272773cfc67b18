/*
 * Keeps a short, mutex-guarded queue of posted events, oldest first, which the posting and the
 * reading side share. Each entry point first drops what has expired, so no timer is needed, and a
 * match is by code and direction only.
 */
#include "platform/linux/X11OwnEventLedger.h"

#include "core_kit/Clock.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr std::size_t maxRecords = 256; // a tap that never looks must not let the list grow
}

X11OwnEventLedger::X11OwnEventLedger(Clock& clock) : clock_(clock) {}

X11OwnEventLedger& X11OwnEventLedger::shared() {
    static X11OwnEventLedger ledger(Clock::system());
    return ledger;
}

void X11OwnEventLedger::recordPosted(unsigned keycode, bool press) {
    std::lock_guard lock(mutex_);
    const double now = clock_.uptime();
    dropExpired(now);
    // At the limit the oldest record gives way, so the newest post can still be recognised.
    if (posted_.size() >= maxRecords) posted_.pop_front();
    posted_.push_back({keycode, press, now});
}

bool X11OwnEventLedger::consumeIfOwn(unsigned keycode, bool press) {
    std::lock_guard lock(mutex_);
    dropExpired(clock_.uptime());
    const auto it = std::find_if(posted_.begin(), posted_.end(),
                                 [&](const Posted& p) { return p.keycode == keycode && p.press == press; });
    if (it == posted_.end()) return false;
    // One record answers for one event: two identical posts need two calls to be used up.
    posted_.erase(it);
    return true;
}

bool X11OwnEventLedger::isRecorded(unsigned keycode, bool press) {
    std::lock_guard lock(mutex_);
    dropExpired(clock_.uptime());
    return std::any_of(posted_.begin(), posted_.end(),
                       [&](const Posted& p) { return p.keycode == keycode && p.press == press; });
}

std::size_t X11OwnEventLedger::pendingCount() {
    std::lock_guard lock(mutex_);
    dropExpired(clock_.uptime());
    return posted_.size();
}

void X11OwnEventLedger::dropExpired(double now) {
    // Records are appended in time order, so the check can stop at the first live one; a record
    // exactly lifetimeSeconds old still counts.
    while (!posted_.empty() && now - posted_.front().uptime > lifetimeSeconds)
        posted_.pop_front();
}

} // namespace velmora

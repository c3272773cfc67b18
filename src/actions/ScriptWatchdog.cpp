/*
 * Polls the cancellation token and the clock on a timer that is armed again after each check,
 * until one of them ends the watch.
 */
#include "actions/ScriptWatchdog.h"

#include "core_kit/Clock.h"

#include <algorithm>

namespace velmora {

ScriptWatchdog::ScriptWatchdog(Scheduler& scheduler, const Clock& clock, double timeoutSeconds,
                               CancellationToken cancel, std::function<void(Reason)> expired)
    : scheduler_(scheduler), clock_(clock), deadline_(clock.uptime() + timeoutSeconds),
      cancel_(std::move(cancel)), expired_(std::move(expired)) {
    timer_ = scheduler_.schedule(std::min(pollInterval, timeoutSeconds), [this] { poll(); });
}

ScriptWatchdog::~ScriptWatchdog() {
    if (timer_) scheduler_.cancel(timer_);
}

void ScriptWatchdog::poll() {
    // This timer has fired, so its id must not reach cancel() in the destructor.
    timer_ = 0;
    if (cancel_.isCancelled()) return expired_(Reason::cancelled);
    const double remaining = deadline_ - clock_.uptime();
    if (remaining <= 1e-9) return expired_(Reason::timedOut);
    // The last wait is shortened: a 0.6 s limit polls near 0.25, 0.5 and 0.6 s.
    timer_ = scheduler_.schedule(std::min(pollInterval, remaining), [this] { poll(); });
}

} // namespace velmora

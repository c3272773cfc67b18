#include "assistant/QyroDelay.h"

#include "assistant/QyroWakeup.h"

namespace velmora {

QCoro::Task<bool> QyroDelay::sleep(Scheduler& scheduler, double seconds, QyroCancellation cancellation) {
    if (cancellation.isCancelled()) co_return false;
    QyroWakeup wakeup;
    bool elapsed = false;
    const TimerId timer = scheduler.schedule(seconds, [&wakeup, &elapsed] {
        elapsed = true;
        wakeup.wake();
    });
    // The timer is dropped when the cancel comes, not after resuming: by then the scheduler (and the
    // code that cancelled) may be gone.
    QyroCancelHandler onCancel(cancellation, [&scheduler, &wakeup, timer] {
        scheduler.cancel(timer);
        wakeup.wake();
    });
    co_await wakeup.wait();
    co_return elapsed && !cancellation.isCancelled();
}

} // namespace velmora

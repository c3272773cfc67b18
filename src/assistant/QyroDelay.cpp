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
    QyroCancelHandler onCancel(cancellation, [&wakeup] { wakeup.wake(); });
    co_await wakeup.wait();
    if (!elapsed) scheduler.cancel(timer);
    co_return elapsed && !cancellation.isCancelled();
}

} // namespace velmora

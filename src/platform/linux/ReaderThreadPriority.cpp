/*
 * Raises the calling thread's scheduling priority, trying the stronger method first and logging
 * the outcome.
 */
#include "platform/linux/ReaderThreadPriority.h"

#include "core/AppLog.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace velmora {

void raiseReaderThreadPriority(const QString& logName) {
    sched_param param{};
    // Even the lowest FIFO priority runs ahead of all normally scheduled threads.
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) {
        logInfo(logName + QStringLiteral(" policy=fifo"));
        return;
    }
    // Linux keeps nice values per thread, so the thread id limits this to the caller.
    if (::setpriority(PRIO_PROCESS, unsigned(::gettid()), -10) == 0) {
        logInfo(logName + QStringLiteral(" policy=nice nice=-10"));
        return;
    }
    logInfo(logName + QStringLiteral(" policy=normal reason=not_permitted"));
}

} // namespace velmora

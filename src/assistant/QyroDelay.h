#pragma once

#include "assistant/QyroCancellation.h"
#include "core_kit/Scheduler.h"

#include <qcoro/qcorotask.h>

namespace velmora {

// A wait on the injected scheduler that a cancellation cuts short.
class QyroDelay final {
public:
    // True when the time passed, false when the run was cancelled first.
    static QCoro::Task<bool> sleep(Scheduler& scheduler, double seconds, QyroCancellation cancellation);
};

} // namespace velmora

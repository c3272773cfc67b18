#pragma once

#include "core_kit/Scheduler.h"

#include <coroutine>

namespace velmora {

// co_await SchedulerSleep{scheduler, seconds}: resumes the coroutine from the scheduler after the delay,
// so tests drive the pause with a ManualScheduler.
struct SchedulerSleep {
    Scheduler& scheduler;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        scheduler.schedule(seconds, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace velmora

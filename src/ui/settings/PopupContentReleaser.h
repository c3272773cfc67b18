#pragma once

#include "core_kit/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velmora {

// Runs a release action a fixed delay after a window was hidden, unless it is shown again first.
// A run fires only if no later scheduleRelease() or cancel() superseded it, even when the scheduler
// ignores cancellation or the run was already under way (an empty `onRelease`: the run does
// nothing). Main thread only.
class PopupContentReleaser {
public:
    static constexpr double defaultDelay = 30.0;

    PopupContentReleaser(double delay, Scheduler& scheduler, std::function<void()> onRelease);
    ~PopupContentReleaser();
    PopupContentReleaser(const PopupContentReleaser&) = delete;
    PopupContentReleaser& operator=(const PopupContentReleaser&) = delete;

    // Schedules the release `delay` seconds from now; supersedes any earlier schedule.
    void scheduleRelease();
    // Abandons the scheduled release, if any.
    void cancel();

    bool isPending() const { return state_->pending != 0; }
    std::uint64_t generation() const { return state_->generation; }

private:
    struct State {
        std::function<void()> onRelease;
        TimerId pending = 0;
        std::uint64_t generation = 0; // wraps around
    };

    double delay_;
    Scheduler& scheduler_;
    std::shared_ptr<State> state_; // scheduled runs hold it weakly: a run after destruction does nothing
};

} // namespace velmora

/*
 * Delays a callback through the scheduler, keeping what a delayed run touches in a state block
 * apart from the object. Scheduling and cancelling both raise the generation, and a run whose
 * captured token no longer matches ends without effect.
 */
#include "ui/settings/PopupContentReleaser.h"

namespace velmora {

PopupContentReleaser::PopupContentReleaser(double delay, Scheduler& scheduler,
                                           std::function<void()> onRelease)
    : delay_(delay), scheduler_(scheduler), state_(std::make_shared<State>()) {
    state_->onRelease = std::move(onRelease);
}

// The pending run is deliberately left scheduled: it finds no releaser and does nothing.
PopupContentReleaser::~PopupContentReleaser() = default;

void PopupContentReleaser::scheduleRelease() {
    if (state_->pending != 0) scheduler_.cancel(state_->pending);
    const std::uint64_t token = ++state_->generation;
    std::weak_ptr<State> weak = state_;
    state_->pending = scheduler_.schedule(delay_, [weak, token] {
        const auto state = weak.lock();
        if (!state || state->generation != token) return;
        // Cleared before the callback, so a callback that schedules again keeps its new timer id.
        state->pending = 0;
        if (state->onRelease) state->onRelease();
    });
}

void PopupContentReleaser::cancel() {
    ++state_->generation;
    if (state_->pending != 0) scheduler_.cancel(state_->pending);
    state_->pending = 0;
}

} // namespace velmora

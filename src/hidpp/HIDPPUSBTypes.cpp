/*
 * Implements the small mutex-guarded states behind USB command cancellation and session shutdown:
 * a cancel flag, a count of running invalidations with its waiters, and a run-once latch that can
 * finish one of them.
 */
#include "hidpp/HIDPPUSBTypes.h"

namespace velmora {

void HIDPPUSBCancellationGate::cancel() {
    std::lock_guard lock(lock_);
    cancelled_ = true;
}

bool HIDPPUSBCancellationGate::isCancelled() const {
    {
        std::lock_guard lock(lock_);
        if (cancelled_) return true;
    }
    return linked_ && linked_->isCancelled();
}

void HIDPPUSBSessionDrain::beginInvalidation() {
    std::lock_guard lock(lock_);
    ++activeInvalidations_;
}

void HIDPPUSBSessionDrain::finishInvalidation() {
    // Waiters are moved out under the lock and run after it, so one may call back into the drain.
    // With two invalidations running, the first finish leaves 1 and the second releases them.
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(lock_);
        if (activeInvalidations_ > 0) --activeInvalidations_;
        if (activeInvalidations_ == 0) ready.swap(waiters_);
    }
    for (auto& waiter : ready)
        waiter();
}

void HIDPPUSBSessionDrain::wait(std::function<void()> completion) {
    {
        std::lock_guard lock(lock_);
        if (activeInvalidations_ >= 1) {
            waiters_.push_back(std::move(completion));
            return;
        }
    }
    if (completion) completion();
}

int HIDPPUSBSessionDrain::activeInvalidations() const {
    std::lock_guard lock(lock_);
    return activeInvalidations_;
}

bool HIDPPUSBOnce::tryRun() {
    std::lock_guard lock(lock_);
    if (hasRun_) return false;
    hasRun_ = true;
    return true;
}

void HIDPPUSBOnce::finishOnce(const std::weak_ptr<HIDPPUSBSessionDrain>& drain) {
    // The latch is taken even when the drain is already gone.
    if (!tryRun()) return;
    if (auto strong = drain.lock()) strong->finishInvalidation();
}

} // namespace velmora

/*
 * Hands out time-outs against one deadline, fixed at construction, and a call count. The first
 * refusal, whatever its reason, sets exhausted_, so later requests are refused as well. One mutex
 * guards the flags and the count, so cancel() can arrive while another thread is charging.
 */
#include "assistant/QyroAXReadBudget.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// now_ must stay declared before deadline_, which calls it here. A patient budget gets 0.18 * 12 =
// 2.16 s in all and 0.48 s per call.
QyroAXReadBudget::QyroAXReadBudget(std::function<double()> now, bool patient)
    : now_(std::move(now)), deadline_(now_() + allowance * (patient ? patience : 1.0)),
      perCallLimit_(perCallLimit * (patient ? patience : 1.0)) {}

std::optional<float> QyroAXReadBudget::charge() {
    std::lock_guard lock(mutex_);
    if (calls_ >= maxCalls) exhausted_ = true;
    const std::optional<float> timeout = timeLeftLocked();
    if (timeout) ++calls_;
    return timeout;
}

std::optional<float> QyroAXReadBudget::chargeTime() {
    std::lock_guard lock(mutex_);
    return timeLeftLocked();
}

std::optional<float> QyroAXReadBudget::timeLeftLocked() {
    const double now = now_();
    if (cancelled_ || exhausted_) {
        exhausted_ = true;
        return std::nullopt;
    }
    const auto timeout = static_cast<float>(std::min(deadline_ - now, perCallLimit_));
    // The negated test also refuses a NaN from the clock. With 0.01 s left the caller gets 0.01,
    // not the full per-call limit.
    if (!(timeout > 0.0f) || !std::isfinite(timeout)) {
        exhausted_ = true;
        return std::nullopt;
    }
    return timeout;
}

void QyroAXReadBudget::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
}

bool QyroAXReadBudget::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool QyroAXReadBudget::isSpent() const {
    std::lock_guard lock(mutex_);
    return cancelled_ || exhausted_ || now_() >= deadline_;
}

int QyroAXReadBudget::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

} // namespace velmora

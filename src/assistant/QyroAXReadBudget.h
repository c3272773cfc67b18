#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace velmora {

// What one selection capture may spend: 0.18 s and 96 calls, at most 0.04 s per call. Shared with the
// cancellation of the capture, which may come from another thread. A patient capture, the last one
// asked of an application that answered too late for the others, gets `patience` times the time.
class QyroAXReadBudget final {
public:
    static constexpr double allowance = 0.18;
    static constexpr int maxCalls = 96;
    static constexpr double perCallLimit = 0.04;

    static constexpr double patience = 12.0;

    explicit QyroAXReadBudget(std::function<double()> now, bool patient = false);

    // The time-out for the next call, or nothing when refused; a refusal spends the budget for good.
    std::optional<float> charge();
    // The same for a question asked inside one answer (the search for the focused element walks the
    // tree where another platform asks once): charged to the time left, not to the calls.
    std::optional<float> chargeTime();
    void cancel();
    bool isCancelled() const;
    // Cancelled, refused once, or past the deadline.
    bool isSpent() const;
    int calls() const;

private:
    std::optional<float> timeLeftLocked();

    mutable std::mutex mutex_;
    std::function<double()> now_;
    double deadline_;
    double perCallLimit_;
    bool cancelled_ = false;
    bool exhausted_ = false;
    int calls_ = 0;
};

} // namespace velmora

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velmora {

class Clock;
class ManualClock;

// Monotonic time and bounded condition waits against it: every HID++ reply and event wait goes
// through one, so tests run timeouts on virtual time instead of sleeping.
class HIDPPWaitClock {
public:
    virtual ~HIDPPWaitClock() = default;
    // Monotonic seconds.
    virtual double uptime() const = 0;
    // Waits on `condition` (with `lock` held) until woken or until `deadline` (uptime seconds).
    // Returns false once the deadline has passed; the caller re-checks its own state either way.
    virtual bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                           double deadline) = 0;

    static HIDPPWaitClock& steady();
};

// The program's clock: the steady clock behind core's Clock::system().
class SteadyHIDPPWaitClock final : public HIDPPWaitClock {
public:
    double uptime() const override;
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                   double deadline) override;
};

// Virtual time for tests. A wait that nothing satisfies moves the manual clock to its deadline at
// once, as if the time had passed without a report: timeouts cost nothing and never flake. Reports
// that tests deliver synchronously arrive before the wait begins.
class ManualHIDPPWaitClock final : public HIDPPWaitClock {
public:
    explicit ManualHIDPPWaitClock(ManualClock& clock) : clock_(clock) {}
    double uptime() const override;
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                   double deadline) override;
    // Number of waits that ran into their deadline.
    std::uint64_t expiredWaits() const { return expiredWaits_; }

private:
    ManualClock& clock_;
    std::atomic<std::uint64_t> expiredWaits_{0};
};

} // namespace velmora

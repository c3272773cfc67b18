/*
 * Deadlines are uptime seconds: the steady clock really blocks until one, while the manual clock
 * jumps to it and reports a timeout.
 */
#include "hidpp/HIDPPWaitClock.h"

#include "core_kit/Clock.h"

#include <chrono>

namespace velmora {

HIDPPWaitClock& HIDPPWaitClock::steady() {
    static SteadyHIDPPWaitClock clock;
    return clock;
}

double SteadyHIDPPWaitClock::uptime() const {
    return Clock::system().uptime();
}

bool SteadyHIDPPWaitClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                                     double deadline) {
    const double remaining = deadline - uptime();
    if (remaining <= 0) return false;
    // Only the time left is carried over to steady_clock, so the two clocks need no common zero:
    // deadline 12.5 at uptime 10 waits 2.5 s.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(remaining));
    condition.wait_until(lock, until);
    // A spurious wake-up before the deadline also gives true.
    return uptime() < deadline;
}

double ManualHIDPPWaitClock::uptime() const {
    return clock_.uptime();
}

bool ManualHIDPPWaitClock::waitUntil(std::condition_variable&, std::unique_lock<std::mutex>&,
                                     double deadline) {
    if (clock_.uptime() < deadline) clock_.setUptime(deadline);
    ++expiredWaits_;
    return false;
}

} // namespace velmora

/*
 * Supplies the process-wide real clock, which pairs UTC wall time with a steady uptime, and a
 * mutex-guarded manual clock whose wall time is derived from its uptime.
 */
#include "core_kit/Clock.h"

#include <chrono>

namespace velmora {

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

double SystemClock::uptime() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

QDateTime ManualClock::now() const {
    std::lock_guard lock(mutex_);
    // The cast drops fractions of a millisecond: an uptime of 1.2345 gives start_ plus 1234 ms.
    return start_.addMSecs(qint64(uptime_ * 1000.0));
}

double ManualClock::uptime() const {
    std::lock_guard lock(mutex_);
    return uptime_;
}

void ManualClock::advance(double seconds) {
    std::lock_guard lock(mutex_);
    uptime_ += seconds;
}

void ManualClock::setUptime(double seconds) {
    std::lock_guard lock(mutex_);
    uptime_ = seconds;
}

} // namespace velmora

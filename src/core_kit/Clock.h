#pragma once

#include <QDateTime>

#include <atomic>
#include <mutex>

namespace velmora {

// Time source of every engine: wall time for timestamps, uptime (seconds, monotonic) for timing.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual double uptime() const = 0;

    static Clock& system();
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    double uptime() const override;
};

// Virtual time for tests: starts at a fixed wall time and uptime 0, moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));

    QDateTime now() const override;
    double uptime() const override;

    void advance(double seconds);
    void setUptime(double seconds);

private:
    mutable std::mutex mutex_;
    QDateTime start_;
    double uptime_ = 0;
};

} // namespace velmora

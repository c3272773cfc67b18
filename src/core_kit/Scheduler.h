#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>

namespace velmora {

class ManualClock;

using TimerId = std::uint64_t; // 0 is never a scheduled task

// Runs a function once after a delay on the owning thread; cancellable.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual TimerId schedule(double delaySeconds, std::function<void()> task) = 0;
    virtual void cancel(TimerId id) = 0;

    // The main thread's scheduler of the running program.
    static Scheduler& main();
};

// QTimer-backed: tasks run on the thread that owns `context` (the main thread by default).
class QtScheduler final : public Scheduler {
public:
    explicit QtScheduler(QObject* context = nullptr);
    ~QtScheduler() override;

    TimerId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TimerId id) override;

private:
    QObject* context();

    QPointer<QObject> context_;
    std::map<TimerId, QTimer*> timers_;
    TimerId next_ = 1;
};

// Virtual time for tests: tasks run only from advance()/runDue(), in deadline order, FIFO on ties.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(ManualClock& clock);

    TimerId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TimerId id) override;

    // Moves the clock forward, running each task at its own deadline.
    void advance(double seconds);
    // Runs the tasks already due at the current time (delay 0 included).
    void runDue();
    std::size_t pendingCount() const { return tasks_.size(); }
    bool isScheduled(TimerId id) const;

private:
    bool runNextUntil(double limit);

    ManualClock& clock_;
    std::map<std::pair<double, TimerId>, std::function<void()>> tasks_;
    TimerId next_ = 1;
};

} // namespace velmora

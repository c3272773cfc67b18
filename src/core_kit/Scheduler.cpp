/*
 * Runs delayed tasks either on Qt timers or on a manual clock. In both, an id stays in the map
 * until its task starts or is cancelled, and the entry leaves before the task runs, so a task may
 * schedule or cancel freely. The manual scheduler moves its clock to each deadline as it goes.
 */
#include "core_kit/Scheduler.h"

#include "core_kit/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace velmora {

Scheduler& Scheduler::main() {
    static QtScheduler scheduler;
    return scheduler;
}

QtScheduler::QtScheduler(QObject* context) : context_(context) {}

QtScheduler::~QtScheduler() {
    for (auto& [id, timer] : timers_)
        delete timer;
}

QObject* QtScheduler::context() {
    if (!context_) context_ = QCoreApplication::instance();
    return context_;
}

TimerId QtScheduler::schedule(double delaySeconds, std::function<void()> task) {
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
    const TimerId id = next_++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    if (auto* owner = context()) timer->moveToThread(owner->thread());
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, task = std::move(task)] {
        auto it = timers_.find(id);
        if (it == timers_.end()) return;
        // This runs inside the timer's own signal, and the timer owns the running function, so
        // deletion waits for the event loop.
        it->second->deleteLater();
        timers_.erase(it);
        task();
    });
    timers_[id] = timer;
    // QTimer takes an int of milliseconds, so longer delays are capped at 2147483647 ms, about
    // 24.8 days.
    const double ms = std::min(delaySeconds * 1000.0, double(std::numeric_limits<int>::max()));
    timer->start(int(std::llround(ms)));
    return id;
}

void QtScheduler::cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

ManualScheduler::ManualScheduler(ManualClock& clock) : clock_(clock) {}

TimerId ManualScheduler::schedule(double delaySeconds, std::function<void()> task) {
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
    const TimerId id = next_++;
    // Deadline first, then id: tasks due at 5.0 with ids 2 and 3 run in that order.
    tasks_.emplace(std::make_pair(clock_.uptime() + delaySeconds, id), std::move(task));
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    std::erase_if(tasks_, [id](const auto& entry) { return entry.first.second == id; });
}

bool ManualScheduler::isScheduled(TimerId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](const auto& e) { return e.first.second == id; });
}

bool ManualScheduler::runNextUntil(double limit) {
    if (tasks_.empty() || tasks_.begin()->first.first > limit) return false;
    auto node = tasks_.extract(tasks_.begin());
    // An overdue task runs at the current time; the clock is not moved back.
    if (node.key().first > clock_.uptime()) clock_.setUptime(node.key().first);
    node.mapped()();
    return true;
}

void ManualScheduler::advance(double seconds) {
    const double target = clock_.uptime() + std::max(seconds, 0.0);
    // Tasks added on the way count too: in advance(10) from 0, a task at 3 that schedules another
    // 4 seconds later sees it run at 7.
    while (runNextUntil(target)) {
    }
    if (clock_.uptime() < target) clock_.setUptime(target);
}

void ManualScheduler::runDue() {
    const double now = clock_.uptime();
    while (runNextUntil(now)) {
    }
}

} // namespace velmora

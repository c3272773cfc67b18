/*
 * Folds the job deadlines into one timer: reschedule arms it for the earliest, and fireDue removes
 * the due jobs, hands them over and arms it for the rest. Every stop raises generation_, and
 * reschedule begins with a stop, so a callback from an earlier timer is recognised and ignored.
 */
#include "devices/DeviceMaintenanceScheduler.h"

#include "core_kit/Clock.h"

#include <algorithm>

namespace velmora {

QString DeviceMaintenanceJob::name() const {
    switch (kind) {
    case Kind::receiverIdentity:
        return QStringLiteral("identity:") + deviceID;
    case Kind::receiverOnlineMonitor:
        return QStringLiteral("monitor:") + deviceID;
    case Kind::receiverBattery:
        return QStringLiteral("battery");
    }
    return {};
}

DeviceMaintenanceScheduler::DeviceMaintenanceScheduler(
    Clock& clock, Scheduler& scheduler, std::function<void(const std::vector<DeviceMaintenanceJob>&)> onDue)
    : clock_(clock), scheduler_(scheduler), onDue_(std::move(onDue)) {}

DeviceMaintenanceScheduler::~DeviceMaintenanceScheduler() {
    *alive_ = false;
    stop();
}

std::optional<double> DeviceMaintenanceScheduler::deadline(const DeviceMaintenanceJob& job) const {
    const auto found = deadlines_.find(job);
    if (found == deadlines_.end()) return std::nullopt;
    return found->second;
}

void DeviceMaintenanceScheduler::stop() {
    ++generation_;
    if (timer_) scheduler_.cancel(timer_);
    timer_ = 0;
}

void DeviceMaintenanceScheduler::reschedule() {
    stop();
    if (deadlines_.empty()) return;
    double earliest = deadlines_.begin()->second;
    for (const auto& [job, at] : deadlines_)
        earliest = std::min(earliest, at);
    const std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    // An overdue deadline gives a delay of 0: at uptime 11, deadlines 10 and 12 fire at once for
    // the first and then wait about 1 s.
    timer_ = scheduler_.schedule(std::max(0.0, earliest - clock_.uptime()), [this, alive, generation] {
        if (auto still = alive.lock(); still && *still) fireDue(generation);
    });
}

void DeviceMaintenanceScheduler::fireDue(std::uint64_t generation) {
    if (generation != generation_) return; // a newer timer exists
    const double now = clock_.uptime();
    std::vector<DeviceMaintenanceJob> due;
    for (const auto& [job, at] : deadlines_) {
        if (at <= now) due.push_back(job);
    }
    // The timer woke early by this clock, so it is armed again for the remainder.
    if (due.empty()) {
        reschedule();
        return;
    }
    // Removed before the handler runs, so a new deadline it sets for the same job survives.
    for (const DeviceMaintenanceJob& job : due)
        deadlines_.erase(job);
    timer_ = 0; // the timer that is running now
    // A handler that only calls setDeadlines leaves the generation unchanged and gets its timer
    // below; one that calls reschedule or stop has the last word.
    const std::uint64_t before = generation_;
    if (onDue_) onDue_(due);
    // The handler may have set a new map and rescheduled itself.
    if (generation_ == before) reschedule();
}

} // namespace velmora

#pragma once

#include "core_kit/Scheduler.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace velmora {

class Clock;

// One periodic or retry job of the device side.
struct DeviceMaintenanceJob {
    enum class Kind { receiverIdentity, receiverOnlineMonitor, receiverBattery };
    Kind kind = Kind::receiverBattery;
    QString deviceID; // for the identity and online-monitor jobs

    static DeviceMaintenanceJob identity(QString id) { return {Kind::receiverIdentity, std::move(id)}; }
    static DeviceMaintenanceJob onlineMonitor(QString id) {
        return {Kind::receiverOnlineMonitor, std::move(id)};
    }
    static DeviceMaintenanceJob receiverBattery() { return {Kind::receiverBattery, {}}; }
    // "identity:<id>", "monitor:<id>", "battery".
    QString name() const;

    bool operator==(const DeviceMaintenanceJob&) const = default;
    bool operator<(const DeviceMaintenanceJob& other) const {
        return std::tie(kind, deviceID) < std::tie(other.kind, other.deviceID);
    }
};

// Keeps the device side's retry and periodic work on one timeline with a single pending timer: one
// deadline per job, one wake-up at the earliest, every due job handed over in one call. The owner
// decides the deadlines. Main thread only; deadlines are monotonic seconds of the injected clock.
class DeviceMaintenanceScheduler {
public:
    using Deadlines = std::map<DeviceMaintenanceJob, double>;

    DeviceMaintenanceScheduler(Clock& clock, Scheduler& scheduler,
                               std::function<void(const std::vector<DeviceMaintenanceJob>&)> onDue);
    ~DeviceMaintenanceScheduler();
    DeviceMaintenanceScheduler(const DeviceMaintenanceScheduler&) = delete;
    DeviceMaintenanceScheduler& operator=(const DeviceMaintenanceScheduler&) = delete;

    const Deadlines& deadlines() const { return deadlines_; }
    void setDeadlines(Deadlines deadlines) { deadlines_ = std::move(deadlines); }
    std::optional<double> deadline(const DeviceMaintenanceJob& job) const;
    // Restarts the timer for the current map (none for an empty one).
    void reschedule();
    // Stops the timer, leaving the map alone.
    void stop();
    bool isWaiting() const { return timer_ != 0; }

private:
    void fireDue(std::uint64_t generation);

    Clock& clock_;
    Scheduler& scheduler_;
    std::function<void(const std::vector<DeviceMaintenanceJob>&)> onDue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Deadlines deadlines_;
    TimerId timer_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace velmora

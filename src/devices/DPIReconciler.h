#pragma once

#include "core_kit/Scheduler.h"
#include "hidpp/LogitechHIDPPService.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace velmora {

// Drives the DPI chosen for a mouse to the hardware and keeps trying until the device reports it,
// with at most one write per device at a time. Callers state an intent; the reconciler owns the
// writes, the back-off retries, intents that change during a write and the bookkeeping after success.
// Main thread only; only the dependencies' write leaves it.
class DPIReconciler {
public:
    struct Intent {
        int dpi = 0; // what is written
        std::uint64_t revision = 0;
        int requested = 0; // what the user chose (stored as the user DPI)
        bool operator==(const Intent&) const = default;
    };

    struct Dependencies {
        std::function<std::optional<DPIWriteTarget>(const QString& deviceID)> writeTarget;
        // Starts one write; the completion runs once on the main thread with the DPI the device
        // applied, or nothing when the write failed or was not issued.
        std::function<void(const QString& deviceID, const DPIWriteTarget&, int dpi,
                           std::function<void(std::optional<int>)>)>
            write;
        std::function<void(const QString& deviceID, int dpi)> didApply;
        std::function<std::optional<QString>(const QString& deviceID)> logicalDeviceID;
        std::function<void(const QString& logicalDeviceID, int dpi)> persistUserDPI;
        // The applied value beside the request, so a later launch asks for what the device reaches.
        std::function<void(const QString& logicalDeviceID, int requested, int applied)> persistAppliedDPI;
    };

    static constexpr double minBackoff = 0.5;
    static constexpr double maxBackoff = 30.0;

    DPIReconciler(Dependencies dependencies, Scheduler& scheduler);
    ~DPIReconciler();
    DPIReconciler(const DPIReconciler&) = delete;
    DPIReconciler& operator=(const DPIReconciler&) = delete;

    // A DPI below 1 is ignored. `requested` (the user's value) defaults to `dpi`; a restore passes the
    // value the device is known to reach as `dpi` and the stored request as `requested`.
    void setIntent(const QString& deviceID, int dpi, std::optional<int> requested = std::nullopt);
    // A fresh step for every device that still has an intent.
    void kick(const QString& reason);
    // States each intent, in ascending device id order.
    void restore(const std::map<QString, int>& intents, const QString& reason);
    // A write already under way counts as obsolete when it completes (the device's sessions were reset).
    void supersedeIntent(const QString& deviceID);
    void cancelRetry(const QString& deviceID);
    // Drops the device's intent and retry (the device is gone).
    void forget(const QString& deviceID);

    std::optional<Intent> intent(const QString& deviceID) const;
    bool isInFlight(const QString& deviceID) const { return inFlight_.count(deviceID) > 0; }
    std::optional<double> backoff(const QString& deviceID) const;
    bool hasRetry(const QString& deviceID) const { return retryTimers_.count(deviceID) > 0; }

private:
    void tick(const QString& deviceID);
    void startWrite(const QString& deviceID, const DPIWriteTarget& target, const Intent& intent);
    void writeFinished(const QString& deviceID, std::uint64_t revision, std::optional<int> applied);
    void scheduleRetry(const QString& deviceID);

    Dependencies deps_;
    Scheduler& scheduler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<QString, Intent> desired_;
    std::uint64_t nextIntentRevision_ = 0;
    std::set<QString> inFlight_;
    std::map<QString, double> backoff_;
    std::map<QString, TimerId> retryTimers_;
};

} // namespace velmora

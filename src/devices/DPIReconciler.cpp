/*
 * Each step for a device takes its intent from desired_, asks for a write target and starts one
 * write; the completion then clears the entry, arms a back-off retry or writes again for a newer
 * intent. inFlight_ marks the device from the start of a step until its outcome is settled, so
 * overlapping steps collapse into one. The revision captured with a write tells a current
 * completion from an outdated one. Timers and completions hold alive_ weakly and do nothing once
 * the object is gone.
 */
#include "devices/DPIReconciler.h"

#include "core/AppLog.h"

#include <algorithm>
#include <vector>

namespace velmora {

DPIReconciler::DPIReconciler(Dependencies dependencies, Scheduler& scheduler)
    : deps_(std::move(dependencies)), scheduler_(scheduler) {}

DPIReconciler::~DPIReconciler() {
    *alive_ = false;
    // Timers can be withdrawn here; a write already started can't, so its completion relies on the
    // cleared flag.
    for (const auto& [deviceID, timer] : retryTimers_)
        scheduler_.cancel(timer);
}

void DPIReconciler::setIntent(const QString& deviceID, int dpi, std::optional<int> requested) {
    if (dpi < 1) return;
    const int wanted = requested.value_or(dpi);
    auto entry = desired_.find(deviceID);
    // Repeating the same values keeps the revision, so a write under way still counts, and keeps
    // the back-off. A change gets a new revision: with 800 being written as revision 1, setting
    // 1600 makes revision 2, and the completion of 800 leads to a write of 1600.
    if (entry == desired_.end() || entry->second.dpi != dpi || entry->second.requested != wanted) {
        desired_[deviceID] = Intent{dpi, ++nextIntentRevision_, wanted};
        backoff_.erase(deviceID);
    }
    logInfo(QStringLiteral("🎯 [DPI] intent set deviceID=") + deviceID + QStringLiteral(" dpi=") +
            QString::number(dpi));
    // The step below replaces the waiting retry, which would otherwise run a second one later.
    cancelRetry(deviceID);
    tick(deviceID);
}

void DPIReconciler::kick(const QString& reason) {
    if (desired_.empty()) return;
    logInfo(QStringLiteral("🎯 [DPI] reconciler kick reason=") + reason + QStringLiteral(" pending=") +
            QString::number(desired_.size()));
    // The ids are copied first because a step calls dependencies and may change desired_, which
    // must not happen under a running iteration.
    std::vector<QString> deviceIDs;
    for (const auto& [deviceID, intent] : desired_)
        deviceIDs.push_back(deviceID);
    for (const QString& deviceID : deviceIDs) {
        // The back-off length is not reset here: if the last delay was 4 s, a failure after this
        // kick waits 8 s.
        cancelRetry(deviceID);
        tick(deviceID);
    }
}

void DPIReconciler::restore(const std::map<QString, int>& intents, const QString& reason) {
    if (intents.empty()) return;
    logInfo(QStringLiteral("🎯 [DPI] restore reason=") + reason + QStringLiteral(" count=") +
            QString::number(intents.size()));
    for (const auto& [deviceID, dpi] : intents) // std::map: ascending ids
        setIntent(deviceID, dpi);
}

void DPIReconciler::supersedeIntent(const QString& deviceID) {
    auto entry = desired_.find(deviceID);
    // The DPI and the back-off stay as they are; only the number changes, which sends a running
    // write's completion down the path that writes again.
    if (entry != desired_.end()) entry->second.revision = ++nextIntentRevision_;
}

void DPIReconciler::cancelRetry(const QString& deviceID) {
    auto timer = retryTimers_.find(deviceID);
    if (timer == retryTimers_.end()) return;
    scheduler_.cancel(timer->second);
    retryTimers_.erase(timer);
}

// inFlight_ is left alone: a running write still owns its mark and clears it on completion. An
// intent stated before then is picked up by that completion.
void DPIReconciler::forget(const QString& deviceID) {
    cancelRetry(deviceID);
    desired_.erase(deviceID);
    backoff_.erase(deviceID);
}

std::optional<DPIReconciler::Intent> DPIReconciler::intent(const QString& deviceID) const {
    auto entry = desired_.find(deviceID);
    if (entry == desired_.end()) return std::nullopt;
    return entry->second;
}

std::optional<double> DPIReconciler::backoff(const QString& deviceID) const {
    auto entry = backoff_.find(deviceID);
    if (entry == backoff_.end()) return std::nullopt;
    return entry->second;
}

// Every exit that starts no write must clear the in-flight mark, or later steps for this device
// would return at once for good.
void DPIReconciler::tick(const QString& deviceID) {
    // A step already running picks up the newest intent when its write completes.
    if (!inFlight_.insert(deviceID).second) return;
    auto entry = desired_.find(deviceID);
    if (entry == desired_.end()) {
        inFlight_.erase(deviceID);
        return;
    }
    // An unset writeTarget function counts as no target, which leads to a retry and not to an
    // error.
    const auto target = deps_.writeTarget ? deps_.writeTarget(deviceID) : std::nullopt;
    if (!target) {
        logInfo(QStringLiteral("🎯 [DPI] tick skipped deviceID=") + deviceID +
                QStringLiteral(" — waiting for the next kick"));
        scheduleRetry(deviceID);
        inFlight_.erase(deviceID);
        return;
    }
    startWrite(deviceID, *target, entry->second);
}

// The caller must already have marked the device in flight; the mark then passes to the
// completion.
void DPIReconciler::startWrite(const QString& deviceID, const DPIWriteTarget& target, const Intent& intent) {
    logInfo(QStringLiteral("🎯 [DPI] tick write deviceID=") + deviceID + QStringLiteral(" want=") +
            QString::number(intent.dpi) + QStringLiteral(" revision=") + QString::number(intent.revision));
    std::weak_ptr<bool> alive = alive_;
    // Copied by value, since the intent may be replaced or erased before the write completes.
    const std::uint64_t revision = intent.revision;
    deps_.write(deviceID, target, intent.dpi, [this, alive, deviceID, revision](std::optional<int> applied) {
        if (auto still = alive.lock(); still && *still) writeFinished(deviceID, revision, applied);
    });
}

void DPIReconciler::writeFinished(const QString& deviceID, std::uint64_t revision,
                                  std::optional<int> applied) {
    auto entry = desired_.find(deviceID);
    if (entry != desired_.end() && entry->second.revision == revision) {
        const Intent intent = entry->second;
        if (!applied) {
            logInfo(QStringLiteral("🎯 [DPI] tick write failed deviceID=") + deviceID +
                    QStringLiteral(" want=") + QString::number(intent.dpi) +
                    QStringLiteral(" — backing off"));
            scheduleRetry(deviceID);
            inFlight_.erase(deviceID);
            return;
        }
        // These callbacks run while the device is still marked in flight, so a step requested from
        // inside them starts no second write.
        if (deps_.didApply) deps_.didApply(deviceID, *applied);
        if (const auto logicalID = deps_.logicalDeviceID ? deps_.logicalDeviceID(deviceID) : std::nullopt) {
            // The user's request is stored, not the value written. With requested 1000, dpi 990
            // and applied 990, the user DPI becomes 1000 and the applied record holds 1000 beside
            // 990.
            if (deps_.persistUserDPI) deps_.persistUserDPI(*logicalID, intent.requested);
            if (deps_.persistAppliedDPI) deps_.persistAppliedDPI(*logicalID, intent.requested, *applied);
        }
        if (*applied != intent.dpi) {
            logWarning(QStringLiteral("[DPI] hw clamped deviceID=") + deviceID +
                       QStringLiteral(" requested=") + QString::number(intent.dpi) +
                       QStringLiteral(" applied=") + QString::number(*applied) +
                       QStringLiteral(" — intent kept, no more retries"));
        } else {
            logInfo(QStringLiteral("[DPI] converged deviceID=") + deviceID + QStringLiteral(" dpi=") +
                    QString::number(*applied));
        }
        // Any reported value ends the intent, clamped or not: 26000 wanted and 25600 applied
        // leaves neither an intent nor a retry.
        desired_.erase(deviceID);
        backoff_.erase(deviceID);
        cancelRetry(deviceID);
        inFlight_.erase(deviceID);
        return;
    }
    // The outcome of an outdated write is dropped, success or failure alike: nothing is persisted
    // and the back-off does not grow.
    logInfo(QStringLiteral("🎯 [DPI] obsolete completion ignored deviceID=") + deviceID +
            QStringLiteral(" revision=") + QString::number(revision));
    if (entry == desired_.end()) {
        inFlight_.erase(deviceID);
        return;
    }
    const auto target = deps_.writeTarget ? deps_.writeTarget(deviceID) : std::nullopt;
    if (target) {
        startWrite(deviceID, *target, entry->second); // the device stays in flight
        return;
    }
    logInfo(QStringLiteral("🎯 [DPI] tick skipped deviceID=") + deviceID +
            QStringLiteral(" — waiting for the next kick"));
    scheduleRetry(deviceID);
    inFlight_.erase(deviceID);
}

void DPIReconciler::scheduleRetry(const QString& deviceID) {
    // Repeated failures wait 0.5, 1, 2, 4, 8, 16 and then 30 s, as 32 is cut to maxBackoff. No
    // entry reads as 0 and starts at minBackoff.
    const double previous = backoff_.count(deviceID) ? backoff_[deviceID] : 0.0;
    const double delay = previous == 0 ? minBackoff : std::min(previous * 2, maxBackoff);
    backoff_[deviceID] = delay;
    cancelRetry(deviceID);
    std::weak_ptr<bool> alive = alive_;
    retryTimers_[deviceID] = scheduler_.schedule(delay, [this, alive, deviceID] {
        auto still = alive.lock();
        if (!still || !*still) return;
        // The fired timer's entry goes before the step, which may arm a new retry; erasing
        // afterwards would lose track of that one.
        retryTimers_.erase(deviceID);
        tick(deviceID);
    });
}

} // namespace velmora

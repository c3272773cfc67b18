/*
 * Runs host-mode capture and restore commands on the worker that owns the endpoint's path, and
 * blocks the caller for the result. Each command builds a short-lived GSeriesHostCapture over the
 * shared ownership, marker and recovery state. At start, beginCrashRestore must come before
 * restoreAfterCrash, which releases the captures held in between. At exit, all restores share one
 * deadline.
 */
#include "hidpp/GSeriesCaptureCommands.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"

namespace velmora {

GSeriesCaptureCommands::GSeriesCaptureCommands(HIDPPUSBWorkerRegistry& workers, Clock& clock,
                                               std::unique_ptr<GSeriesCaptureMarkerStore> markers,
                                               HIDPPWaitClock* waitClock)
    : workers_(workers), clock_(clock), waitClock_(waitClock ? *waitClock : HIDPPWaitClock::steady()),
      markers_(std::move(markers)) {}

template <typename Body> auto GSeriesCaptureCommands::onPathWorker(const QString& path, Body body) {
    return workers_.syncOnPathWorker(path, [&](HIDPPUSBPathWorker& worker) {
        GSeriesHostCapture capture(worker.backend(), ownership_, markers_.get(), &recovery_);
        return body(capture);
    });
}

std::optional<GSeriesCaptureResult>
GSeriesCaptureCommands::ensureCapture(const GSeriesHostCapture::Request& request) {
    // Waits on the caller's thread, before entering the path worker. The crash restore needs those
    // same workers, so waiting on one would block the restore being waited for.
    waitForCrashRestore();
    return onPathWorker(request.endpoint.path,
                        [&](GSeriesHostCapture& capture) { return capture.ensureCapture(request); });
}

std::optional<bool> GSeriesCaptureCommands::restoreOnboard(const LogitechUSBEndpoint& endpoint,
                                                           const QString& ownershipID) {
    return onPathWorker(endpoint.path, [&](GSeriesHostCapture& capture) {
        return capture.restoreOnboard(endpoint, ownershipID);
    });
}

namespace {
// One exit restore handed to a path worker: the caller gives up waiting at the deadline, and a
// restore that has not started by then never starts.
struct GSeriesExitRestoreHandoff {
    // Guards the three flags below. Worker job and caller share ownership of this object, since
    // the job may run after the caller has given up.
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    bool abandoned = false;
    bool done = false;
};

void gseriesLogExitRestoreDropped(const LogitechUSBEndpoint& endpoint) {
    logWarning(QStringLiteral("🎮 [GSeries] exit restore out of time; left for next start path=") +
               endpoint.path);
}
} // namespace

void GSeriesCaptureCommands::restoreBefore(const GSeriesCaptureOwnershipRegistry::Entry& entry,
                                           double deadline) {
    const auto worker = workers_.worker(entry.endpoint.path);
    if (!worker) return;
    // Taken when the job is queued, so withValidSession checks the session against the one seen
    // now rather than whichever exists when the job runs.
    const std::uint64_t generation = worker->generation();
    auto handoff = std::make_shared<GSeriesExitRestoreHandoff>();
    worker->queue().async([this, worker, generation, handoff, entry, deadline] {
        {
            std::lock_guard guard(handoff->lock);
            // Must come before any use of this object, which may be gone once the caller has
            // abandoned the job.
            if (handoff->abandoned) return;
            // Decided under the lock, so the caller sees the job as either started or still
            // droppable, not something in between.
            handoff->started = waitClock_.uptime() < deadline;
        }
        if (handoff->started) {
            worker->withValidSession(generation, [&] {
                GSeriesHostCapture capture(worker->backend(), ownership_, markers_.get(), &recovery_);
                return capture.restoreOnboard(entry.endpoint, entry.ownershipID);
            });
        } else {
            gseriesLogExitRestoreDropped(entry.endpoint);
        }
        std::lock_guard guard(handoff->lock);
        handoff->done = true;
        handoff->changed.notify_all();
    });
    std::unique_lock guard(handoff->lock);
    while (!handoff->done) {
        // After a wake-up the flags are tested again; only a wait that ran out with the job
        // unfinished goes on to the choice below.
        if (waitClock_.waitUntil(handoff->changed, guard, deadline) || handoff->done) continue;
        if (handoff->started) {
            // One restore already writing: bounded by its own request time-outs, and it uses this
            // object, so it is waited for.
            handoff->changed.wait(guard, [&] { return handoff->done; });
            break;
        }
        handoff->abandoned = true;
        gseriesLogExitRestoreDropped(entry.endpoint);
        break;
    }
}

void GSeriesCaptureCommands::disableAllGSeriesCapture(double budgetSeconds) {
    std::vector<GSeriesCaptureOwnershipRegistry::Entry> entries;
    {
        std::lock_guard guard(ownership_.lock);
        // Copies the list so that the lock is free while the restores run, as they are handed the
        // same registry.
        entries = ownership_.entries();
    }
    // One deadline for all entries: with a budget of 2.0 seconds, a first restore that takes 1.5
    // leaves 0.5 for the rest.
    const double deadline = waitClock_.uptime() + budgetSeconds;
    for (const auto& entry : entries) {
        if (waitClock_.uptime() >= deadline) {
            gseriesLogExitRestoreDropped(entry.endpoint);
            continue;
        }
        restoreBefore(entry, deadline);
    }
}

void GSeriesCaptureCommands::beginCrashRestore() {
    std::lock_guard guard(crashRestoreLock_);
    crashRestorePending_ = true;
}

void GSeriesCaptureCommands::waitForCrashRestore() {
    std::unique_lock guard(crashRestoreLock_);
    crashRestoreDone_.wait(guard, [this] { return !crashRestorePending_; });
}

bool GSeriesCaptureCommands::hasCrashMarkers() const {
    return markers_ && !markers_->entries().empty();
}

int GSeriesCaptureCommands::restoreAfterCrash() {
    int restored = 0;
    if (markers_) {
        for (const auto& entry : markers_->entries()) {
            const auto ok = onPathWorker(entry.endpoint.path, [&](GSeriesHostCapture& capture) {
                return capture.restoreMarked(entry);
            });
            // An empty result, where the worker ran nothing, is not counted, and neither is false.
            if (ok == true) ++restored; // the restore cleared its own marker
        }
    }
    // Also reached without a marker store; otherwise captures held by beginCrashRestore would wait
    // forever.
    std::lock_guard guard(crashRestoreLock_);
    crashRestorePending_ = false;
    crashRestoreDone_.notify_all();
    return restored;
}

} // namespace velmora

#pragma once

#include "hidpp/GSeriesCaptureMarkerStore.h"
#include "hidpp/GSeriesCaptureRegistries.h"
#include "hidpp/GSeriesHostCapture.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

class Clock;
class HIDPPUSBWorkerRegistry;
class HIDPPWaitClock;

// Host-mode capture as commands on the endpoint's path worker: the ownership registry, the crash
// markers and the recycle counts are shared by every path. Blocking: never on a worker's queue.
class GSeriesCaptureCommands {
public:
    // `markers` may be null (no crash recovery). `waitClock` bounds the exit restore (null: steady).
    GSeriesCaptureCommands(HIDPPUSBWorkerRegistry& workers, Clock& clock,
                           std::unique_ptr<GSeriesCaptureMarkerStore> markers,
                           HIDPPWaitClock* waitClock = nullptr);

    // Nullopt when the path's worker gave no result (stale or draining). Waits for a crash restore
    // begun with beginCrashRestore().
    std::optional<GSeriesCaptureResult> ensureCapture(const GSeriesHostCapture::Request& request);
    std::optional<bool> restoreOnboard(const LogitechUSBEndpoint& endpoint, const QString& ownershipID);
    // Before exit: restores every recorded capture within `budgetSeconds`, also while a path's worker
    // is busy with other work: a restore not started by then is dropped (its marker stays).
    void disableAllGSeriesCapture(double budgetSeconds = 2.0);
    // Holds every capture until the next restoreAfterCrash() has finished, so that it may run on
    // another thread. Call before the first capture can be asked for.
    void beginCrashRestore();
    // At start: restores what a previous run left marked. Returns how many were restored.
    int restoreAfterCrash();
    // Whether a previous run left any capture marked (a restore would have work to do).
    bool hasCrashMarkers() const;

    GSeriesCaptureOwnershipRegistry& ownership() { return ownership_; }
    GSeriesSessionRecoveryRegistry& recovery() { return recovery_; }

private:
    template <typename Body> auto onPathWorker(const QString& path, Body body);
    void restoreBefore(const GSeriesCaptureOwnershipRegistry::Entry& entry, double deadline);
    void waitForCrashRestore();

    HIDPPUSBWorkerRegistry& workers_;
    Clock& clock_;
    HIDPPWaitClock& waitClock_;
    std::unique_ptr<GSeriesCaptureMarkerStore> markers_;
    GSeriesCaptureOwnershipRegistry ownership_;
    GSeriesSessionRecoveryRegistry recovery_;
    std::mutex crashRestoreLock_;
    std::condition_variable crashRestoreDone_;
    bool crashRestorePending_ = false;
};

} // namespace velmora

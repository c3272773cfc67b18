#pragma once

#include "hidpp/GSeriesCaptureMarkerStore.h"
#include "hidpp/GSeriesCaptureRegistries.h"
#include "hidpp/GSeriesHostCapture.h"

#include <memory>
#include <optional>

namespace velmora {

class Clock;
class HIDPPUSBWorkerRegistry;

// Host-mode capture as commands on the endpoint's path worker: the ownership registry, the crash
// markers and the recycle counts are shared by every path. Blocking: never on a worker's queue.
class GSeriesCaptureCommands {
public:
    // `markers` may be null (no crash recovery).
    GSeriesCaptureCommands(HIDPPUSBWorkerRegistry& workers, Clock& clock,
                           std::unique_ptr<GSeriesCaptureMarkerStore> markers);

    // Nullopt when the path's worker gave no result (stale or draining).
    std::optional<GSeriesCaptureResult> ensureCapture(const GSeriesHostCapture::Request& request);
    std::optional<bool> restoreOnboard(const LogitechUSBEndpoint& endpoint, const QString& ownershipID);
    // Before exit: restores every recorded capture; starts none once `budgetSeconds` have passed.
    void disableAllGSeriesCapture(double budgetSeconds = 2.0);
    // At start: restores what a previous run left marked. Returns how many were restored.
    int restoreAfterCrash();

    GSeriesCaptureOwnershipRegistry& ownership() { return ownership_; }
    GSeriesSessionRecoveryRegistry& recovery() { return recovery_; }

private:
    template <typename Body> auto onPathWorker(const QString& path, Body body);

    HIDPPUSBWorkerRegistry& workers_;
    Clock& clock_;
    std::unique_ptr<GSeriesCaptureMarkerStore> markers_;
    GSeriesCaptureOwnershipRegistry ownership_;
    GSeriesSessionRecoveryRegistry recovery_;
};

} // namespace velmora

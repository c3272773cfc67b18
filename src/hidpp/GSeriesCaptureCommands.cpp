#include "hidpp/GSeriesCaptureCommands.h"

#include "core/AppLog.h"
#include "core/Clock.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"

namespace velmora {

GSeriesCaptureCommands::GSeriesCaptureCommands(HIDPPUSBWorkerRegistry& workers, Clock& clock,
                                               std::unique_ptr<GSeriesCaptureMarkerStore> markers)
    : workers_(workers), clock_(clock), markers_(std::move(markers)) {}

template <typename Body> auto GSeriesCaptureCommands::onPathWorker(const QString& path, Body body) {
    return workers_.syncOnPathWorker(path, [&](HIDPPUSBPathWorker& worker) {
        GSeriesHostCapture capture(worker.backend(), ownership_, markers_.get(), &recovery_);
        return body(capture);
    });
}

std::optional<GSeriesCaptureResult>
GSeriesCaptureCommands::ensureCapture(const GSeriesHostCapture::Request& request) {
    return onPathWorker(request.endpoint.path,
                        [&](GSeriesHostCapture& capture) { return capture.ensureCapture(request); });
}

std::optional<bool> GSeriesCaptureCommands::restoreOnboard(const LogitechUSBEndpoint& endpoint,
                                                           const QString& ownershipID) {
    return onPathWorker(endpoint.path, [&](GSeriesHostCapture& capture) {
        return capture.restoreOnboard(endpoint, ownershipID);
    });
}

void GSeriesCaptureCommands::disableAllGSeriesCapture(double budgetSeconds) {
    std::vector<GSeriesCaptureOwnershipRegistry::Entry> entries;
    {
        std::lock_guard guard(ownership_.lock);
        entries = ownership_.entries();
    }
    const double deadline = clock_.uptime() + budgetSeconds;
    for (const auto& entry : entries) {
        if (clock_.uptime() >= deadline) {
            logWarning(QStringLiteral("🎮 [GSeries] exit restore out of time; left for next start path=") +
                       entry.endpoint.path);
            continue;
        }
        restoreOnboard(entry.endpoint, entry.ownershipID);
    }
}

int GSeriesCaptureCommands::restoreAfterCrash() {
    if (!markers_) return 0;
    int restored = 0;
    for (const auto& entry : markers_->entries()) {
        if (restoreOnboard(entry.endpoint, entry.ownershipID) != true) continue;
        markers_->clear(entry.ownershipID, entry.endpoint);
        ++restored;
    }
    return restored;
}

} // namespace velmora

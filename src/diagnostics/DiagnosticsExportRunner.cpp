/*
 * Runs one diagnostics export at a time on a worker thread: it scans the devices within a time
 * budget, then writes the export with the scan results. Progress and the outcome travel back
 * through the posted closures, which do nothing once the runner is gone.
 */
#include "diagnostics/DiagnosticsExportRunner.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPWaitClock.h"

namespace velmora {

DiagnosticsExportRunner::DiagnosticsExportRunner(Environment environment)
    : env_(std::move(environment)), self_(std::make_shared<DiagnosticsExportRunner*>(this)) {}

DiagnosticsExportRunner::~DiagnosticsExportRunner() {
    // Dropped before joining, so closures still queued find no runner; the join is needed because
    // the worker reads env_ through this object.
    self_.reset();
    wait();
}

void DiagnosticsExportRunner::wait() {
    if (worker_.joinable()) worker_.join();
}

bool DiagnosticsExportRunner::start(Request request, std::function<void(Stage)> progress,
                                    std::function<void(Outcome)> done) {
    if (running_) return false;
    // The last worker may have posted its outcome and still be joinable, and assigning over a
    // joinable std::thread terminates the process.
    wait();
    running_ = true;
    std::weak_ptr<DiagnosticsExportRunner*> weak = self_;
    auto post = env_.postToMain;
    auto report = [weak, post](std::function<void()> work) {
        post([weak, work = std::move(work)] {
            if (weak.lock()) work();
        });
    };
    worker_ = std::thread([this, request = std::move(request), progress, done, report, weak]() mutable {
        Outcome outcome;
        HIDPPWaitClock& clock = env_.clock ? *env_.clock : HIDPPWaitClock::steady();
        // The budget covers the scan, not the writing: an uptime of 100 with a budget of 20 gives
        // a deadline of 120.
        const double deadline = clock.uptime() + request.budgetSeconds;
        report([progress] {
            if (progress) progress(Stage::scanning);
        });
        std::vector<MouseOnboardingScanner::OnboardingScanResult> scans;
        // Without nodes the scan is skipped and the export goes on with empty results.
        if (env_.nodes) {
            MouseOnboardingScanner scanner(*env_.nodes, clock, deadline);
            scans = scanner.scanDevices(request.devices);
            outcome.deadlineReached = scanner.deadlinePassed();
            if (outcome.deadlineReached)
                logWarning(QStringLiteral(
                    "Diagnostics export: the device scan ran out of time; exporting what it found"));
        }
        report([progress] {
            if (progress) progress(Stage::writing);
        });
        auto providers = request.providers;
        // Overrides the caller's provider, so the export describes the same devices that were
        // scanned.
        providers.deviceSnapshot = [devices = request.devices] { return devices; };
        providers.onboardingResults = [scans] { return scans; };
        try {
            DiagnosticsExportService service(request.exportRoot, request.now, providers);
            outcome.result = service.exportDiagnostics();
        } catch (...) {
            // An exception leaving a thread function would end the process, so an export failure
            // becomes text in the outcome.
            outcome.errorDescription = describeError(std::current_exception());
            logError(QStringLiteral("Diagnostics export failed: ") + outcome.errorDescription);
        }
        report([weak, done, outcome] {
            // Cleared before the callback, so done may start the next export itself.
            if (auto self = weak.lock()) (*self)->running_ = false;
            if (done) done(outcome);
        });
    });
    return true;
}

} // namespace velmora

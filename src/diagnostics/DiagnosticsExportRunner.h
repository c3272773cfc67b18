#pragma once

#include "diagnostics/DiagnosticsExportService.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace velmora {

class HIDPPNodeDirectory;
class HIDPPWaitClock;

// Runs one export, scan included, on a thread of its own under one overall deadline, and posts its
// progress and its outcome back to the main thread. A scan that runs out of time ends early and the
// export goes on with what it found.
class DiagnosticsExportRunner {
public:
    enum class Stage { scanning, writing };
    struct Outcome {
        std::optional<DiagnosticsExportService::ExportResult> result;
        QString errorDescription; // when there is no result
        bool deadlineReached = false;
    };
    struct Request {
        std::vector<MouseDevice> devices; // snapshot taken on the main thread
        std::optional<QString> exportRoot;
        std::function<QDateTime()> now;
        DiagnosticsExportService::Providers providers; // everything but the onboarding results
        double budgetSeconds = 30;
    };
    struct Environment {
        HIDPPNodeDirectory* nodes = nullptr;
        HIDPPWaitClock* clock = nullptr;
        // Runs work on the main thread later.
        std::function<void(std::function<void()>)> postToMain;
    };

    explicit DiagnosticsExportRunner(Environment environment);
    ~DiagnosticsExportRunner(); // waits for a running export

    bool isRunning() const { return running_; }
    // False when an export runs already. Both callbacks run on the main thread.
    bool start(Request request, std::function<void(Stage)> progress, std::function<void(Outcome)> done);
    // Waits for the thread of the last export (tests).
    void wait();

private:
    Environment env_;
    std::thread worker_;
    bool running_ = false;
    std::shared_ptr<DiagnosticsExportRunner*> self_;
};

} // namespace velmora

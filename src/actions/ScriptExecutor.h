#pragma once

#include "core/Cancellation.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

class Clock;
class Scheduler;
class ScriptRunner;

// Runs AppleScript off the main thread (runs may overlap), bounded by a time-out and the caller's
// cancellation. Errors, time-outs and cancellations throw ActionError::scriptExecutionFailed with
// a message; a source that yields no script completes with no result.
class ScriptExecutor {
public:
    ScriptExecutor(ScriptRunner& runner, Scheduler& scheduler, const Clock& clock,
                   double timeoutSeconds = 30.0);
    static ScriptExecutor& shared();

    // The text of the script's result, if it has one. Call on the main thread.
    QCoro::Task<std::optional<QString>> run(QString source, CancellationToken cancel = {});

    static QString timeoutMessage(double seconds);
    static QString cancelledMessage();
    static QString unsupportedMessage();

private:
    ScriptRunner& runner_;
    Scheduler& scheduler_;
    const Clock& clock_;
    double timeout_;
};

} // namespace velmora

#pragma once

#include "core_kit/Cancellation.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

class Clock;
class Scheduler;
class ScriptRunner;

// Runs scripts off the main thread (runs may overlap), bounded by a time-out and the caller's
// cancellation: AppleScript through the platform's runner, shell scripts through the shell runner
// (see ScriptSourceKind). Errors, time-outs and cancellations throw ActionError::scriptExecutionFailed
// with a message; a source that yields no script completes with no result.
class ScriptExecutor {
public:
    // Without a shell runner, shell scripts run with /bin/sh.
    ScriptExecutor(ScriptRunner& runner, Scheduler& scheduler, const Clock& clock,
                   double timeoutSeconds = 30.0, ScriptRunner* shellRunner = nullptr);
    static ScriptExecutor& shared();

    // The text of the script's result, if it has one. Call on the main thread.
    QCoro::Task<std::optional<QString>> run(QString source, CancellationToken cancel = {});

    static QString timeoutMessage(double seconds);
    static QString cancelledMessage();
    static QString unsupportedMessage();
    static QString otherInterpreterMessage(const QString& interpreter);

private:
    ScriptRunner& runner_;
    ScriptRunner& shellRunner_;
    Scheduler& scheduler_;
    const Clock& clock_;
    double timeout_;
};

} // namespace velmora

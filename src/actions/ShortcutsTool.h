#pragma once

#include "core_kit/Cancellation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace velmora {

class Clock;
class ProcessRunner;
class Scheduler;

// The system's Shortcuts command-line tool, run as a child process (argument list, no shell) and
// awaited without blocking the main thread, bounded by a time-out and the caller's cancellation.
class ShortcutsTool {
public:
    static constexpr const char* defaultPath = "/usr/bin/shortcuts";

    ShortcutsTool(ProcessRunner& runner, Scheduler& scheduler, const Clock& clock,
                  QString toolPath = defaultPath, double timeoutSeconds = 30.0);
    static ShortcutsTool& shared();

    // "run <name>": a name starting with "-" throws ActionError::invalidActionData (it would be read
    // as an option); a failed start, a non-zero exit, a time-out or a cancellation throw
    // ActionError::scriptExecutionFailed.
    QCoro::Task<void> runShortcut(QString name, CancellationToken cancel = {});
    // "list": the names printed, trimmed, blank lines dropped, in the tool's order; the exit status is
    // not examined.
    QCoro::Task<QStringList> listShortcuts(CancellationToken cancel = {});

    static QStringList parseList(const QByteArray& output);

private:
    struct Outcome;
    QCoro::Task<Outcome> runTool(QStringList arguments, bool captureOutput, CancellationToken cancel);

    ProcessRunner& runner_;
    Scheduler& scheduler_;
    const Clock& clock_;
    QString toolPath_;
    double timeout_;
};

} // namespace velmora

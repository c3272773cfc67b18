/*
 * Runs the script in a child shell and blocks the calling thread until it ends. The wait is cut
 * into short slices so that the cancellation token is looked at between them. Afterwards the exit
 * status decides whether standard output or an error text goes into the result.
 */
#include "actions/ShellScriptRunner.h"

#include "core/AppLog.h"

#include <QCoreApplication>
#include <QProcess>

namespace velmora {

namespace {
constexpr int shellPollMilliseconds = 50;
constexpr int shellStartMilliseconds = 5000;
} // namespace

ScriptRunResult ShellScriptRunner::run(const QString& source, const CancellationToken& cancel) {
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), source});
    // A script that reads standard input gets end of file at once instead of waiting for input
    // that never comes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(shellStartMilliseconds))
        return {ScriptRunResult::Status::failed, std::nullopt,
                QCoreApplication::translate("velmora::ShellScriptRunner", "Could not start /bin/sh: %1")
                    .arg(process.errorString())};
    while (!process.waitForFinished(shellPollMilliseconds)) {
        // waitForFinished() also returns false when the process is no longer running; without this
        // check the loop could go on forever.
        if (process.state() == QProcess::NotRunning) break;
        if (cancel.isCancelled()) {
            process.kill();
            // Waits for the killed shell to be gone before the QProcess is destroyed.
            process.waitForFinished(shellStartMilliseconds);
            return {ScriptRunResult::Status::failed, std::nullopt,
                    QCoreApplication::translate("velmora::ShellScriptRunner", "Script stopped")};
        }
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // The exit code means something only after a normal exit, so both are tested. Empty output is
    // returned as no output.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {ScriptRunResult::Status::completed,
                output.isEmpty() ? std::nullopt : std::optional<QString>(output), std::nullopt};
    const bool killed = process.exitStatus() == QProcess::CrashExit;
    const QString status = killed
                               ? QStringLiteral("Shell script was killed")
                               : QStringLiteral("Shell script exited with status %1").arg(process.exitCode());
    logError(status + (errors.isEmpty() ? QString() : QStringLiteral(": ") + errors));
    if (!errors.isEmpty()) return {ScriptRunResult::Status::failed, std::nullopt, errors};
    return {ScriptRunResult::Status::failed, std::nullopt,
            killed ? QCoreApplication::translate("velmora::ShellScriptRunner", "Shell script was killed")
                   : QCoreApplication::translate("velmora::ShellScriptRunner",
                                                 "Shell script exited with status %1")
                         .arg(process.exitCode())};
}

} // namespace velmora

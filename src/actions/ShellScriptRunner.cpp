#include "actions/ShellScriptRunner.h"

#include "core/AppLog.h"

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
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(shellStartMilliseconds))
        return {ScriptRunResult::Status::failed, std::nullopt,
                QStringLiteral("Could not start /bin/sh: ") + process.errorString()};
    while (!process.waitForFinished(shellPollMilliseconds)) {
        if (process.state() == QProcess::NotRunning) break;
        if (cancel.isCancelled()) {
            process.kill();
            process.waitForFinished(shellStartMilliseconds);
            return {ScriptRunResult::Status::failed, std::nullopt, QStringLiteral("Script stopped")};
        }
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {ScriptRunResult::Status::completed,
                output.isEmpty() ? std::nullopt : std::optional<QString>(output), std::nullopt};
    const QString status = process.exitStatus() == QProcess::CrashExit
                               ? QStringLiteral("Shell script was killed")
                               : QStringLiteral("Shell script exited with status %1").arg(process.exitCode());
    logError(status + (errors.isEmpty() ? QString() : QStringLiteral(": ") + errors));
    return {ScriptRunResult::Status::failed, std::nullopt, errors.isEmpty() ? status : errors};
}

} // namespace velmora

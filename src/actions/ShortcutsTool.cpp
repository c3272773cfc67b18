/*
 * Runs the shortcuts tool and turns its outcome into a return value or an ActionError. Both
 * commands go through runTool(), where the process result and the watchdog compete to settle one
 * shared outcome. The callers look at the expiry first and read the process result only when there
 * was none.
 */
#include "actions/ShortcutsTool.h"

#include "actions/ActionError.h"
#include "actions/ScriptWatchdog.h"
#include "core_kit/Clock.h"
#include "platform/Platform.h"
#include "platform/ProcessRunner.h"

#include <QStringDecoder>
#include <qcoro/qcorofuture.h>

#include <optional>

namespace velmora {

// Exactly one member is set: result when the process reported first, expired when the watchdog
// did.
struct ShortcutsTool::Outcome {
    std::optional<ProcessResult> result;
    std::optional<ScriptWatchdog::Reason> expired;
};

namespace {
QString launchFailedMessage(const QString& description) {
    return QStringLiteral("无法启动 shortcuts：") + description;
}

// Blanks, tabs and the other space separators; not line or paragraph breaks, not carriage returns.
bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// Trims both ends and keeps inner spaces; text made only of such spaces becomes empty.
QString trimmedHorizontally(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// For example "shortcuts list timed out after 30 s" with the default limit.
QString expiredMessage(const QString& command, ScriptWatchdog::Reason reason, double timeout) {
    if (reason == ScriptWatchdog::Reason::cancelled)
        return QStringLiteral("shortcuts %1 cancelled").arg(command);
    return QStringLiteral("shortcuts %1 timed out after %2 s").arg(command).arg(timeout);
}

QString exitStatusMessage(int status) {
    return QStringLiteral("shortcuts run 退出码 ") + QString::number(status);
}

// Literals and brace lists stay out of the coroutines below (GCC 12 cannot put them in a coroutine frame).
const QString runCommand = QStringLiteral("run");
const QString listCommand = QStringLiteral("list");
} // namespace

ShortcutsTool::ShortcutsTool(ProcessRunner& runner, Scheduler& scheduler, const Clock& clock,
                             QString toolPath, double timeoutSeconds)
    : runner_(runner), scheduler_(scheduler), clock_(clock), toolPath_(std::move(toolPath)),
      timeout_(timeoutSeconds) {}

// Built on first use from the platform current at that moment; later calls return the same tool.
ShortcutsTool& ShortcutsTool::shared() {
    static ShortcutsTool tool(*Platform::current().processRunner, Scheduler::main(), Clock::system());
    return tool;
}

QCoro::Task<ShortcutsTool::Outcome> ShortcutsTool::runTool(QStringList arguments, bool captureOutput,
                                                           CancellationToken cancel) {
    // Shared with both callbacks, so a process result that arrives after this coroutine has ended
    // still finds a live object and is simply dropped.
    auto outcome = std::make_shared<OnceOutcome<Outcome>>();
    const ProcessId id =
        runner_.start({toolPath_, arguments, captureOutput}, [outcome](const ProcessResult& result) {
            outcome->settle({result, std::nullopt});
        });
    // Lives in the coroutine frame during the wait; leaving the coroutine destroys it and stops
    // the polling.
    ScriptWatchdog watchdog(scheduler_, clock_, timeout_, cancel,
                            [this, outcome, id](ScriptWatchdog::Reason reason) {
                                // Terminates only when the expiry won. If the process has already
                                // reported its result, settle() returns false and the id is left
                                // alone.
                                if (outcome->settle({std::nullopt, reason})) runner_.terminate(id);
                            });
    Outcome result = co_await outcome->future();
    co_return result;
}

QCoro::Task<void> ShortcutsTool::runShortcut(QString name, CancellationToken cancel) {
    if (name.startsWith(u'-')) throw ActionError::invalidActionData();
    // The name is an argument of its own, so spaces in it do not split it. Output is not captured
    // because nothing here reads it.
    const Outcome outcome = co_await runTool(QStringList() << runCommand << name, false, cancel);
    if (outcome.expired)
        throw ActionError::scriptExecutionFailed(expiredMessage(runCommand, *outcome.expired, timeout_));
    // Set whenever expired is not, so the dereference is valid after the check above.
    const ProcessResult& result = *outcome.result;
    if (result.status == ProcessResult::Status::failedToStart)
        throw ActionError::scriptExecutionFailed(launchFailedMessage(result.errorDescription));
    if (result.status == ProcessResult::Status::crashed || result.exitCode != 0)
        throw ActionError::scriptExecutionFailed(exitStatusMessage(result.exitCode));
}

QCoro::Task<QStringList> ShortcutsTool::listShortcuts(CancellationToken cancel) {
    const Outcome outcome = co_await runTool(QStringList(listCommand), true, cancel);
    if (outcome.expired)
        throw ActionError::scriptExecutionFailed(expiredMessage(listCommand, *outcome.expired, timeout_));
    // Without a started process there is no list, and an empty one would look like a user without
    // shortcuts.
    if (outcome.result->status == ProcessResult::Status::failedToStart)
        throw ActionError::scriptExecutionFailed(launchFailedMessage(outcome.result->errorDescription));
    co_return parseList(outcome.result->standardOutput);
}

// For example "  Morning Run \n\n\tLights\n" gives {"Morning Run", "Lights"}. Empty output gives
// an empty list, and repeated names are kept.
QStringList ShortcutsTool::parseList(const QByteArray& output) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(output);
    // hasError() is meaningful only after decode() has gone through the bytes, hence the order.
    if (decoder.hasError()) return {}; // not UTF-8: as if nothing was printed
    QStringList names;
    for (const QString& line : text.split(u'\n')) {
        const QString name = trimmedHorizontally(line);
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

} // namespace velmora

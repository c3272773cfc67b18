/*
 * Runs a script on a thread-pool thread while the calling coroutine waits for whichever comes
 * first, the script's result or the watchdog's verdict. The source is classified first, which
 * picks the runner or refuses the script outright. Worker and watchdog report through one shared
 * outcome, and a separate stop token lets the watchdog tell the runner to give up. The outcome is
 * then turned into a text, an empty result or an ActionError.
 */
#include "actions/ScriptExecutor.h"

#include "actions/ActionError.h"
#include "actions/ScriptSourceKind.h"
#include "actions/ScriptWatchdog.h"
#include "actions/ShellScriptRunner.h"
#include "core_kit/Clock.h"
#include "platform/Platform.h"
#include "platform/ScriptRunner.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <qcoro/qcorofuture.h>

#include <variant>

namespace velmora {

namespace {
using Outcome = std::variant<ScriptRunResult, ScriptWatchdog::Reason>;

// Created on first use and kept until the program ends, so the reference an executor stores stays
// valid.
ScriptRunner& systemShell() {
    static ShellScriptRunner shell;
    return shell;
}
} // namespace

// The runners, scheduler and clock are kept as references and must outlive the executor and any
// script still on a pool thread.
ScriptExecutor::ScriptExecutor(ScriptRunner& runner, Scheduler& scheduler, const Clock& clock,
                               double timeoutSeconds, ScriptRunner* shellRunner)
    : runner_(runner), shellRunner_(shellRunner ? *shellRunner : systemShell()), scheduler_(scheduler),
      clock_(clock), timeout_(timeoutSeconds) {}

ScriptExecutor& ScriptExecutor::shared() {
    static ScriptExecutor executor(*Platform::current().scriptRunner, Scheduler::main(), Clock::system());
    return executor;
}

QString ScriptExecutor::timeoutMessage(double seconds) {
    return QCoreApplication::translate("velmora::ScriptExecutor", "Script timed out after %1 s").arg(seconds);
}

QString ScriptExecutor::cancelledMessage() {
    return QCoreApplication::translate("velmora::ScriptExecutor", "Script cancelled");
}

QString ScriptExecutor::unsupportedMessage() {
    return QCoreApplication::translate("velmora::ScriptExecutor",
                                       "AppleScript is not available on this system");
}

QString ScriptExecutor::otherInterpreterMessage(const QString& interpreter) {
    return QCoreApplication::translate("velmora::ScriptExecutor",
                                       "Only shell scripts run on this system, not scripts for %1")
        .arg(interpreter);
}

QCoro::Task<std::optional<QString>> ScriptExecutor::run(QString source, CancellationToken cancel) {
    const ScriptSourceKind kind = ScriptSourceKind::of(source);
    // Refused before a thread is taken or the watchdog is set up.
    if (kind.kind == ScriptSourceKind::Kind::otherInterpreter)
        throw ActionError::scriptExecutionFailed(otherInterpreterMessage(kind.text));
    ScriptRunner* runner = &runner_;
    if (kind.kind == ScriptSourceKind::Kind::shell) {
        runner = &shellRunner_;
        // For do shell script "ls" the runner receives just ls; a script with a "#!" line arrives
        // here unchanged.
        source = kind.text;
    }
    // Shared, because after a time-out the worker may still settle it when this coroutine has
    // already moved on.
    auto outcome = std::make_shared<OnceOutcome<Outcome>>();
    CancellationToken stopRunner; // tells the runner to give up once nobody waits for it
    // Everything is captured by value for the same reason. When the pool is full the script waits
    // in its queue, and the watchdog below is set up without waiting for it to start.
    QThreadPool::globalInstance()->start(
        [outcome, runner, source, stopRunner] { outcome->settle(runner->run(source, stopRunner)); });
    Outcome result;
    {
        // The inner scope ends the watchdog as soon as the outcome is known, before the result is
        // examined. Its callback cancels the caller's wait and the runner separately: the runner
        // sees stopRunner, never the caller's own token.
        ScriptWatchdog watchdog(scheduler_, clock_, timeout_, cancel, [outcome, stopRunner](auto reason) {
            stopRunner.cancel();
            outcome->settle(reason);
        });
        result = co_await outcome->future();
    }
    // A Reason in the variant means the watchdog settled the outcome; otherwise it holds what the
    // runner returned.
    if (const auto* reason = std::get_if<ScriptWatchdog::Reason>(&result))
        throw ActionError::scriptExecutionFailed(
            *reason == ScriptWatchdog::Reason::timedOut ? timeoutMessage(timeout_) : cancelledMessage());
    const auto& ran = std::get<ScriptRunResult>(result);
    switch (ran.status) {
    case ScriptRunResult::Status::completed:
        co_return ran.resultText;
    case ScriptRunResult::Status::noScript:
        // An empty optional, not an empty string: there was no script to run.
        co_return std::nullopt;
    case ScriptRunResult::Status::failed:
        throw ActionError::scriptExecutionFailed(ran.errorMessage.value_or(
            QCoreApplication::translate("velmora::ScriptExecutor", "Unknown error")));
    case ScriptRunResult::Status::unsupported:
        throw ActionError::scriptExecutionFailed(unsupportedMessage());
    }
    // Reached only for a status that no case above handles.
    co_return std::nullopt;
}

} // namespace velmora

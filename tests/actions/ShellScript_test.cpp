/*
 * Checks how script text is sorted into shell, AppleScript and other interpreters, sent to the
 * matching runner, and run by a real shell. ScriptSourceKind decides the kind and extracts the
 * text, ScriptExecutor routes it and enforces the time limit, and ShellScriptRunner runs it and
 * reports output or error. Routing uses simulated runners, while the runner and time-out tests
 * start real processes. Scripts run on threads of the global pool, so tests that go through the
 * executor wait for the pool before they look at what the runners recorded.
 */
#include "actions/ActionError.h"
#include "actions/ScriptExecutor.h"
#include "actions/ScriptSourceKind.h"
#include "actions/ShellScriptRunner.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimScriptRunner.h"

#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <future>

using namespace velmora;

namespace {

struct ShellRan {
    std::optional<QString> result;
    std::optional<ActionError> error;
};

// Turns a thrown ActionError into a value, so a test can inspect it after waitFor. The task is
// taken by value and so lives in this coroutine's frame while it is awaited. Other exceptions pass
// through.
QCoro::Task<ShellRan> shellCatching(QCoro::Task<std::optional<QString>> task) {
    try {
        std::optional<QString> result = co_await std::move(task);
        co_return ShellRan{result, std::nullopt};
    } catch (const ActionError& error) {
        co_return ShellRan{std::nullopt, error};
    }
}

TEST(ScriptSourceKind, ShellScriptsAreToldFromAppleScriptAndOtherInterpreters) {
    using Kind = ScriptSourceKind::Kind;
    struct Case {
        const char* source;
        Kind kind;
        const char* text; // the shell text, or the interpreter line
    };
    const std::vector<Case> cases = {
        {"#!/bin/sh\necho hi", Kind::shell, "#!/bin/sh\necho hi"},
        {"  #!/usr/bin/env bash\nls", Kind::shell, "  #!/usr/bin/env bash\nls"},
        {"#!/bin/dash -e\ntrue", Kind::shell, "#!/bin/dash -e\ntrue"},
        {"#!/usr/bin/python3\nprint(1)", Kind::otherInterpreter, "/usr/bin/python3"},
        {"#!/usr/bin/env perl\n1;", Kind::otherInterpreter, "/usr/bin/env perl"},
        {"#!", Kind::otherInterpreter, ""},
        {R"(do shell script "killall Dock")", Kind::shell, "killall Dock"},
        {R"(do shell script "echo \"quoted\" \\ back")", Kind::shell, R"(echo "quoted" \ back)"},
        {"DO SHELL SCRIPT \"ls\"", Kind::shell, "ls"},
        // More than one statement, or a script around the command, stays AppleScript.
        {"do shell script \"ls\"\nbeep", Kind::appleScript, ""},
        {R"(set x to do shell script "ls")", Kind::appleScript, ""},
        {"tell application \"Finder\" to activate", Kind::appleScript, ""},
        {"", Kind::appleScript, ""},
    };
    for (const auto& c : cases) {
        const auto kind = ScriptSourceKind::of(QString::fromUtf8(c.source));
        EXPECT_EQ(kind.kind, c.kind) << c.source;
        EXPECT_EQ(kind.text, QString::fromUtf8(c.text)) << c.source;
    }
}

TEST(ScriptExecutorRouting, EachKindGoesToItsRunnerAndOtherInterpretersRunNowhere) {
    SimScriptRunner appleScript, shell;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // The last argument puts the simulated shell in place of the real one. The manual clock is not
    // advanced here, so the 30 s limit cannot strike.
    ScriptExecutor executor{appleScript, scheduler, clock, 30.0, &shell};
    EXPECT_FALSE(QCoro::waitFor(shellCatching(executor.run("#!/bin/sh\necho hi"))).error);
    EXPECT_FALSE(QCoro::waitFor(shellCatching(executor.run(R"(do shell script "date")"))).error);
    EXPECT_FALSE(QCoro::waitFor(shellCatching(executor.run("beep"))).error);
    const auto refused = QCoro::waitFor(shellCatching(executor.run("#!/usr/bin/python3\nprint(1)")));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code(), ActionError::Code::scriptExecutionFailed);
    EXPECT_EQ(refused.error->message(), ScriptExecutor::otherInterpreterMessage("/usr/bin/python3"));
    QThreadPool::globalInstance()->waitForDone();
    // The second entry is "date", the extracted command, not the AppleScript line around it. The
    // Python script appears in neither list.
    EXPECT_EQ(shell.sources(), (QStringList{"#!/bin/sh\necho hi", "date"}));
    EXPECT_EQ(appleScript.sources(), QStringList{"beep"});
}

TEST(ShellScriptRunner, OutputOnSuccessStandardErrorOnFailure) {
    struct Case {
        const char* script;
        ScriptRunResult::Status status;
        std::optional<QString> result;
        std::optional<QString> error;
    };
    // The final newline is cut from the output, and empty output becomes no result instead of an
    // empty string. On failure "partial" is dropped in favour of standard error; when that is
    // empty too, as with exit 4, the message is made from the status.
    const std::vector<Case> cases = {
        {"#!/bin/sh\necho hello", ScriptRunResult::Status::completed, QString("hello"), std::nullopt},
        {"#!/bin/sh\ntrue", ScriptRunResult::Status::completed, std::nullopt, std::nullopt},
        {"#!/bin/sh\necho partial; echo 'no such thing' >&2; exit 3", ScriptRunResult::Status::failed,
         std::nullopt, QString("no such thing")},
        {"exit 4", ScriptRunResult::Status::failed, std::nullopt,
         QString("Shell script exited with status 4")},
        // The text is the script; nothing outside it is substituted into it.
        {"printf '%s' \"$0|$1\"", ScriptRunResult::Status::completed, QString("/bin/sh|"), std::nullopt},
    };
    ShellScriptRunner runner;
    for (const auto& c : cases) {
        const auto ran = runner.run(QString::fromUtf8(c.script), {});
        EXPECT_EQ(ran.status, c.status) << c.script;
        EXPECT_EQ(ran.resultText, c.result) << c.script;
        EXPECT_EQ(ran.errorMessage, c.error) << c.script;
    }
}

TEST(ShellScriptRunner, CancellationKillsTheShell) {
    ShellScriptRunner runner;
    CancellationToken cancel;
    // run blocks until the shell ends, so it needs a thread of its own for the token to be
    // cancelled meanwhile. The cancellation may come before or after the shell has started, and
    // both must end as "Script stopped". With exec, sleep takes over the shell's process, so
    // killing that process leaves no child behind.
    auto ran = std::async(std::launch::async, [&] { return runner.run("exec sleep 60", cancel); });
    cancel.cancel();
    const auto result = ran.get(); // returns once the shell is killed, not after a minute
    EXPECT_EQ(result.status, ScriptRunResult::Status::failed);
    EXPECT_EQ(result.errorMessage, QString("Script stopped"));
}

TEST(ShellScriptExecution, TimeOutStopsARealShellScript) {
    SimScriptRunner appleScript;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptExecutor executor{appleScript, scheduler, clock}; // shell scripts on the real /bin/sh
    auto task = shellCatching(executor.run("#!/bin/sh\nexec sleep 60"));
    // The task has already run up to its first wait, so its time limit is set. The advance has to
    // come before waitFor, which runs the event loop but does not move the manual clock.
    scheduler.advance(30.0);
    const ShellRan ran = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(ran.error);
    EXPECT_EQ(ran.error->message(), ScriptExecutor::timeoutMessage(30.0));
    QThreadPool::globalInstance()->waitForDone(); // the killed shell lets its worker go
    EXPECT_TRUE(appleScript.sources().isEmpty());
}

} // namespace

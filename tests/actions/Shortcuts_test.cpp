/*
 * Checks that shortcuts are run and listed through an external command-line tool, and that each
 * kind of failure arrives as the right ActionError. With the simulated runner a test starts a
 * task, inspects the recorded request, and then supplies the exit or advances the manual clock
 * before it waits for the result. JSON, the action and its config state are tested in between. The
 * last tests use QtProcessRunner with small system programs in place of the tool, to show that
 * arguments, exit codes and start failures survive a real process.
 */
#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/CaughtActionError.h"
#include "actions/ShortcutsAction.h"
#include "actions/ShortcutsConfigState.h"
#include "actions/ShortcutsTool.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/linux/QtProcessRunner.h"
#include "platform/sim/SimProcessRunner.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

using velmora::test::caughtActionError;

namespace {

// Holds either the value or the error, so a test can tell an empty list from a failed listing.
template <typename T> struct Caught {
    std::optional<T> value;
    std::optional<ActionError> error;
};

QCoro::Task<Caught<QStringList>> catching(QCoro::Task<QStringList> task) {
    try {
        QStringList value =
            co_await std::move(task); // not inside a braced initializer: GCC 12 miscompiles that
        co_return Caught<QStringList>{value, std::nullopt};
    } catch (const ActionError& error) {
        co_return Caught<QStringList>{std::nullopt, error};
    }
}

ProcessResult exited(int code, QByteArray output = {}) {
    return {ProcessResult::Status::exited, code, QString(), std::move(output)};
}

// The tool comes last because members are built in order and it is constructed from the runner,
// scheduler and clock above it.
class ShortcutsWithSim : public ::testing::Test {
protected:
    SimProcessRunner runner;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ShortcutsTool tool{runner, scheduler, clock};
};

TEST_F(ShortcutsWithSim, NameWithBlanksAndQuotesIsOneUnchangedArgument) {
    // A shell would split this name or act on its quotes, && and $(x). As a single list entry it
    // has to arrive character for character.
    const QString name = QStringLiteral("Send \"Hello\" to 'Mom' && rm -rf ~; $(x)");
    auto task = caughtActionError(tool.runShortcut(name));
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_EQ(runner.requests[0].program, "/usr/bin/shortcuts");
    EXPECT_EQ(runner.requests[0].arguments, (QStringList{"run", name}));
    EXPECT_FALSE(runner.requests[0].captureStandardOutput);
    // The simulated process ends when the test says so. Without this, waitFor would wait for an
    // exit that does not come.
    runner.finish(runner.lastId(), exited(0));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
}

// A leading dash could make the tool read the name as an option, so it is refused, even when the
// dash is the whole name. No exit is supplied here, as the error must come without a process.
TEST_F(ShortcutsWithSim, NameThatLooksLikeAnOptionIsRefusedBeforeTheToolRuns) {
    for (const QString name : {"-h", "--help", "-"}) {
        const auto error = QCoro::waitFor(caughtActionError(tool.runShortcut(name)));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), ActionError::Code::invalidActionData);
    }
    EXPECT_TRUE(runner.requests.empty());
}

// The name becomes the last part of the test's name, as in ".../exit1", so it has to be unique and
// made of characters GoogleTest accepts there.
struct FailureCase {
    const char* name;
    ProcessResult result;
    const char* message;
};

class ShortcutsRunFailure : public ShortcutsWithSim, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShortcutsRunFailure, BecomesScriptExecutionFailedWithItsMessage) {
    auto task = caughtActionError(tool.runShortcut("Morning"));
    runner.finish(runner.lastId(), GetParam().result);
    const auto error = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(error);
    // Compares the whole error, so a right message under a wrong code fails too.
    EXPECT_EQ(*error, ActionError::scriptExecutionFailed(QString::fromUtf8(GetParam().message)));
}

// A crash is reported like an exit, with its code 9 in the message. A failed start ignores the
// code 0 and shows the runner's own error text instead.
INSTANTIATE_TEST_SUITE_P(
    Exits, ShortcutsRunFailure,
    ::testing::Values(
        FailureCase{"exit1", exited(1), "shortcuts run 退出码 1"},
        FailureCase{"exit255", exited(255), "shortcuts run 退出码 255"},
        FailureCase{"crash", {ProcessResult::Status::crashed, 9, {}, {}}, "shortcuts run 退出码 9"},
        FailureCase{"launch",
                    {ProcessResult::Status::failedToStart, 0, "execve: No such file or directory", {}},
                    "无法启动 shortcuts：execve: No such file or directory"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ShortcutsWithSim, TimeOutKillsTheToolAndFailsTheRun) {
    auto task = caughtActionError(tool.runShortcut("Forever"));
    // 29.75 + 0.25 makes exactly the 30 s limit. Events are processed in between, so a task that
    // ended too early would show up as ready.
    scheduler.advance(29.75);
    QCoreApplication::processEvents();
    EXPECT_FALSE(task.isReady());
    scheduler.advance(0.25);
    const auto error = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "shortcuts run timed out after 30 s");
    EXPECT_EQ(runner.terminated, std::vector<ProcessId>{runner.lastId()});
    EXPECT_FALSE(runner.finish(runner.lastId(), exited(0))); // a late exit changes nothing
}

TEST_F(ShortcutsWithSim, CancellationKillsTheTool) {
    CancellationToken cancel;
    auto task = catching(tool.listShortcuts(cancel));
    cancel.cancel();
    // Cancelling alone does not finish the listing at once in manual time: a quarter of a second
    // has to pass for it to be noticed and the process terminated.
    scheduler.advance(0.25);
    const auto caught = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(caught.error);
    EXPECT_EQ(caught.error->message(), "shortcuts list cancelled");
    EXPECT_EQ(runner.terminated.size(), 1u);
}

TEST_F(ShortcutsWithSim, ListingKeepsTheToolsOrderAndIgnoresItsExitStatus) {
    auto task = catching(tool.listShortcuts());
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_EQ(runner.requests[0].arguments, QStringList{"list"});
    EXPECT_TRUE(runner.requests[0].captureStandardOutput);
    // Covers blanks, tabs, empty lines, a duplicate and Unicode spaces around a name. The literal
    // is split before "Em" because a hex escape takes every hex digit that follows it, and E is
    // one.
    runner.finish(runner.lastId(), exited(1, "  Zeta \n\n\tAlpha\t\nWindows\r\n   \nZeta\n\xE2\x80\x83"
                                             "Em\xC2\xA0\n"));
    const auto caught = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(caught.value);
    // Blanks at both ends go, Unicode ones included, and empty lines are dropped, but the carriage
    // return after "Windows" stays part of the name. "Zeta" is kept twice. Exit code 1 does not
    // turn the listing into an error.
    EXPECT_EQ(*caught.value, (QStringList{"Zeta", "Alpha", "Windows\r", "Zeta", "Em"}));
    // The time limit must be taken back once the tool has exited, or it would stay scheduled after
    // the task is over.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ShortcutsList, OutputThatIsNotUtf8CountsAsEmpty) {
    // One invalid byte empties the whole list: "Good" is lost too, although its own line is valid.
    EXPECT_TRUE(ShortcutsTool::parseList("Good\n\xFF\xFE bad\n").isEmpty());
    EXPECT_TRUE(ShortcutsTool::parseList("").isEmpty());
}

TEST(ShortcutsJson, RoundTripsAndRefusesMalformedOrForeignJson) {
    // The empty name is included on purpose: it parses and is written back unchanged, and it is
    // isValid that rejects it.
    for (const QString json : {R"({"shortcutName":"Morning Routine"})", R"({"shortcutName":"Say \"hi\" ✓"})",
                               R"({"shortcutName":""})"}) {
        const auto action = ActionFactory::createAction(ActionType::siriShortcut, json);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->toJSONString(), json);
    }
    EXPECT_FALSE(ShortcutsAction::fromJSONString(R"({"shortcutName":""})")->isValid());
    // The key must be present, spelled in exactly this case, and hold a string. JSON of other
    // action types gives null instead of an action with an empty name.
    for (const QString json : {"", "{", "{}", "[]", R"({"shortcutName":7})", R"({"ShortcutName":"a"})",
                               R"({"scriptName":"a","scriptContent":"b"})", R"({"settingType":"copy"})"})
        EXPECT_EQ(ShortcutsAction::fromJSONString(json), nullptr) << json.toStdString();
    EXPECT_EQ(ActionFactory::createAction(ActionType::customScript, R"({"shortcutName":"a"})"), nullptr);
}

TEST(ShortcutsAction, DisplayNameIconAndFeedback) {
    ShortcutsAction action("Focus Mode");
    EXPECT_EQ(action.displayName(), "Focus Mode");
    EXPECT_EQ(action.icon(), "sparkles");
    EXPECT_TRUE(action.isValid());
    EXPECT_TRUE(action.showsFeedback());
}

TEST(ShortcutsConfigState, EmptyNameBuildsNothingAndRunsNothing) {
    SimProcessRunner runner;
    ShortcutsTool tool(runner, Scheduler::main(), Clock::system());
    ShortcutsConfigState state(&tool);
    EXPECT_FALSE(state.isValid());
    EXPECT_EQ(state.buildAction(), nullptr);
    // With an empty name the run ends without an error and without a process, so the caller is not
    // told that nothing happened.
    EXPECT_EQ(QCoro::waitFor(caughtActionError(state.runAction())), std::nullopt);
    EXPECT_TRUE(runner.requests.empty());

    state.setShortcutName("Night");
    EXPECT_EQ(state.buildAction()->toJSONString(), R"({"shortcutName":"Night"})");
    // From here on the simulated runner answers by itself with exit code 2. runAction is waited
    // for directly, which leaves no moment to call finish.
    runner.setAutomaticResult(exited(2));
    const auto error = QCoro::waitFor(caughtActionError(state.runAction()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "shortcuts run 退出码 2");
    state.reset();
    EXPECT_EQ(state.shortcutName(), "");
}

// The real process runner: no shell, exit codes and start failures as the tool would produce them.
class ShortcutsWithProcesses : public ::testing::Test {
protected:
    ShortcutsTool toolAt(const QString& path) {
        return ShortcutsTool(runner, Scheduler::main(), Clock::system(), path);
    }
    QtProcessRunner runner;
};

TEST_F(ShortcutsWithProcesses, NonZeroExitFailsTheRun) {
    auto tool = toolAt("/bin/false");
    const auto error = QCoro::waitFor(caughtActionError(tool.runShortcut("Anything")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "shortcuts run 退出码 1");
}

TEST_F(ShortcutsWithProcesses, MissingToolFailsToStart) {
    auto tool = toolAt("/nonexistent/velmora/shortcuts");
    const auto error = QCoro::waitFor(caughtActionError(tool.runShortcut("Anything")));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::scriptExecutionFailed);
    EXPECT_TRUE(error->message().startsWith("无法启动 shortcuts：")) << error->message().toStdString();
    // The reason after the prefix comes from the system and can differ, so the test asks just that
    // there is one.
    EXPECT_GT(error->message().size(), QString("无法启动 shortcuts：").size());
    const auto listed = QCoro::waitFor(catching(tool.listShortcuts()));
    // Listing ignores a non-zero exit but not a failed start: without a process there is no output
    // to read.
    ASSERT_TRUE(listed.error);
}

TEST_F(ShortcutsWithProcesses, ZeroExitSucceedsAndListingReadsStandardOutput) {
    auto ok = toolAt("/bin/true");
    EXPECT_EQ(QCoro::waitFor(caughtActionError(ok.runShortcut("Anything"))), std::nullopt);
    auto echo = toolAt("/bin/echo"); // prints its arguments: "list"
    const auto listed = QCoro::waitFor(catching(echo.listShortcuts()));
    ASSERT_TRUE(listed.value);
    EXPECT_EQ(*listed.value, QStringList{"list"});
}

TEST_F(ShortcutsWithProcesses, ArgumentsReachTheProgramUnchanged) {
    const QString argument = QStringLiteral("a \"b\" 'c' $(d) `e` ; f");
    QByteArray output;
    bool done = false;
    // Bypasses the tool to test the runner alone. "%s" makes printf write its argument back
    // without a newline, so the output can be compared exactly.
    runner.start({"/usr/bin/printf", {"%s", argument}, true}, [&](const ProcessResult& result) {
        output = result.standardOutput;
        done = true;
    });
    // The callback writes to the locals above by reference, so the test may not leave before it
    // has run. Processing events lets the process report its end.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(QString::fromUtf8(output), argument);
}

} // namespace

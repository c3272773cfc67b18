/*
 * Runs scripts through ScriptExecutor on a simulated runner, and checks the JSON form, the shell
 * templates and the editing state that produce those scripts. A test presets the runner's result
 * or makes it hold, starts a coroutine task, and turns a thrown ActionError into a value it can
 * compare. Runs happen on the global thread pool, so tests that hold a run must release and drain
 * it before their objects go away. The platform's runner is shared by the whole process, so a
 * preset left on it would reach later tests.
 */
#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/CaughtActionError.h"
#include "actions/CustomScriptAction.h"
#include "actions/CustomScriptConfigState.h"
#include "actions/ScriptExecutor.h"
#include "actions/ScriptSourceKind.h"
#include "actions/ScriptTemplate.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/Platform.h"
#include "platform/sim/SimScriptRunner.h"

#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

using velmora::test::caughtActionError;

namespace {

// At most one field is set. Both empty is a valid outcome too: the script finished without a
// value.
struct Ran {
    std::optional<QString> result;
    std::optional<ActionError> error;
};

// Moves the error out of the coroutine, so that a test can hold the task, advance time and inspect
// the outcome later. Only ActionError is converted; another exception type still leaves through
// the await. QCoro tasks start eagerly, so the run is under way before anyone waits on it.
QCoro::Task<Ran> catching(QCoro::Task<std::optional<QString>> task) {
    try {
        std::optional<QString> result = co_await std::move(task); // not inside a braced initializer (GCC 12)
        co_return Ran{result, std::nullopt};
    } catch (const ActionError& error) {
        co_return Ran{std::nullopt, error};
    }
}

SimScriptRunner& platformRunner() {
    // The cast is unchecked, so the current platform must be the simulated one.
    return static_cast<SimScriptRunner&>(*Platform::current().scriptRunner);
}

struct OutcomeCase {
    const char* name;
    // Filled in the order status, value, error message.
    ScriptRunResult result;
    std::optional<QString> expectedResult;
    std::optional<QString> expectedMessage; // set: scriptExecutionFailed with it
};

class ScriptExecutorOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ScriptExecutorOutcome, MapsTheRunnerResult) {
    const auto& c = GetParam();
    SimScriptRunner runner;
    runner.setResult(c.result);
    // The real scheduler and clock are enough here, because the runner is not told to hold and the
    // time limit plays no part.
    ScriptExecutor executor(runner, Scheduler::main(), Clock::system());
    const Ran ran = QCoro::waitFor(catching(executor.run(QStringLiteral("return 42"))));
    EXPECT_EQ(ran.result, c.expectedResult);
    // An expected message switches the case to the failure branch. ASSERT guards the dereferences
    // below it.
    if (c.expectedMessage) {
        ASSERT_TRUE(ran.error);
        EXPECT_EQ(ran.error->code(), ActionError::Code::scriptExecutionFailed);
        EXPECT_EQ(ran.error->message(), *c.expectedMessage);
    } else {
        EXPECT_FALSE(ran.error);
    }
}

using S = ScriptRunResult::Status;
// A script that yields no value and a missing script both count as success without a result. A
// failure with no message becomes "Unknown error", while an unsupported run gets the executor's
// own text. The lambda turns each case name into part of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, ScriptExecutorOutcome,
    ::testing::Values(
        OutcomeCase{
            "value", {S::completed, QStringLiteral("42"), std::nullopt}, QStringLiteral("42"), std::nullopt},
        OutcomeCase{"noValue", {S::completed, std::nullopt, std::nullopt}, std::nullopt, std::nullopt},
        OutcomeCase{"noScript", {S::noScript, std::nullopt, std::nullopt}, std::nullopt, std::nullopt},
        OutcomeCase{"compileError",
                    {S::failed, std::nullopt, QStringLiteral("Expected end of line but found identifier.")},
                    std::nullopt,
                    QStringLiteral("Expected end of line but found identifier.")},
        OutcomeCase{"noMessage",
                    {S::failed, std::nullopt, std::nullopt},
                    std::nullopt,
                    QStringLiteral("Unknown error")},
        OutcomeCase{"unsupported",
                    {S::unsupported, std::nullopt, std::nullopt},
                    std::nullopt,
                    ScriptExecutor::unsupportedMessage()}),
    [](const auto& instance) { return std::string(instance.param.name); });

class ScriptExecutorBounds : public ::testing::Test {
protected:
    // Runs before the members are destroyed. Releasing comes first, since waiting for the pool
    // while a run is still held would block; waiting then ensures that no worker touches the
    // runner afterwards.
    void TearDown() override {
        runner.release();
        QThreadPool::globalInstance()->waitForDone();
    }
    // The executor is built from the other three members, so it stays last: constructed after them
    // and destroyed before them. The scheduler needs the clock in the same way.
    SimScriptRunner runner;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptExecutor executor{runner, scheduler, clock};
};

TEST_F(ScriptExecutorBounds, ALongScriptLeavesTheMainThreadFreeAndTimesOutAfterThirtySeconds) {
    runner.setHolding(true);
    auto task = catching(executor.run(QStringLiteral("delay 600")));
    // Waits until the worker has really started, so the checks below look at a running script and
    // not at a queued one.
    runner.waitForRuns(1);
    EXPECT_FALSE(task.isReady()); // the caller got control back while the script runs
    // Time moves only by hand: 29.9 s must leave the task open, and the further 0.1 s reaches the
    // 30 s limit.
    scheduler.advance(29.9);
    // Lets queued events run, so a task that had ended too early would show as ready in the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(task.isReady());
    scheduler.advance(0.1);
    const Ran ran = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(ran.error);
    EXPECT_EQ(ran.error->code(), ActionError::Code::scriptExecutionFailed);
    EXPECT_EQ(ran.error->message(), "Script timed out after 30 s");
    // The task can finish with the timeout before the worker returns, so the pool is drained
    // before the cancelled runs are counted.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(runner.cancelledRuns(), 1); // the runner was told to stop
    // Nothing may stay scheduled once the run has timed out.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ScriptExecutorBounds, CancellationEndsTheWait) {
    runner.setHolding(true);
    CancellationToken cancel;
    auto task = catching(executor.run(QStringLiteral("delay 600"), cancel));
    runner.waitForRuns(1);
    cancel.cancel();
    // The manual clock does not move by itself, so scheduled work needs this step to run. 0.25 s
    // is far below the 30 s limit, which means the error can only come from the cancellation.
    scheduler.advance(0.25);
    const Ran ran = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(ran.error);
    EXPECT_EQ(ran.error->message(), "Script cancelled");
}

TEST_F(ScriptExecutorBounds, RunsOverlapInsteadOfQueueingBehindEachOther) {
    runner.setHolding(true);
    auto first = catching(executor.run(QStringLiteral("delay 600")));
    auto second = catching(executor.run(QStringLiteral("delay 1")));
    // The first run is held, so if runs queued behind each other the second would not start and
    // this wait would not be met.
    runner.waitForRuns(2); // both started while the first still runs
    runner.release();
    EXPECT_FALSE(QCoro::waitFor(std::move(first)).error);
    EXPECT_FALSE(QCoro::waitFor(std::move(second)).error);
    EXPECT_EQ(scheduler.pendingCount(), 0u); // watchdogs disarmed
}

TEST(CustomScriptJson, RoundTripsExactly) {
    // The comparison is on the exact string, so it fixes the key order, the missing spaces between
    // members, the escapes and the unescaped non-ASCII letters. In these raw literals \n is a
    // backslash and an n, that is, the JSON escape. The last example shows that empty strings
    // still build an action.
    const QStringList examples = {
        R"({"scriptName":"Restart Dock","scriptContent":"do shell script \"killall Dock\""})",
        R"({"scriptName":"Copy Current Path","scriptContent":"tell application \"System Events\"\n    beep\nend tell"})",
        R"({"scriptName":"Grüße ✓","scriptContent":"display dialog \"é\\\\\""})",
        R"({"scriptName":"","scriptContent":""})"};
    for (const auto& json : examples) {
        const auto action = ActionFactory::createAction(ActionType::customScript, json);
        ASSERT_NE(action, nullptr) << json.toStdString();
        EXPECT_EQ(action->toJSONString(), json);
    }
}

TEST(CustomScriptJson, MalformedOrForeignJsonBuildsNoAction) {
    // Covers broken text, a value that is not an object, either key missing, a value of the wrong
    // type, and the keys of other actions. Each gives a null pointer, not a partly filled action.
    const QStringList bad = {"",
                             "{",
                             "[]",
                             "{}",
                             R"({"scriptName":"only a name"})",
                             R"({"scriptContent":"beep"})",
                             R"({"scriptName":1,"scriptContent":"beep"})",
                             R"({"scriptName":"a","scriptContent":null})",
                             R"({"shortcutName":"a"})",
                             R"({"settingType":"copy"})"};
    for (const auto& json : bad)
        EXPECT_EQ(CustomScriptAction::fromJSONString(json), nullptr) << json.toStdString();
    // The JSON would suit a custom script, but the requested type decides how it is read, so no
    // action results.
    EXPECT_EQ(
        ActionFactory::createAction(ActionType::siriShortcut, R"({"scriptName":"a","scriptContent":"b"})"),
        nullptr);
}

TEST(CustomScriptAction, NameIconValidityAndFeedback) {
    // Both name and content must be filled for the action to be valid.
    const std::vector<std::tuple<QString, QString, bool>> cases = {
        {"Beep", "beep", true}, {"", "beep", false}, {"Beep", "", false}, {"", "", false}};
    for (const auto& [name, content, valid] : cases) {
        CustomScriptAction action(name, content);
        EXPECT_EQ(action.isValid(), valid);
        // The name is shown as it is, with no substitute text when it is empty.
        EXPECT_EQ(action.displayName(), name);
        EXPECT_EQ(action.icon(), "applescript");
        EXPECT_TRUE(action.showsFeedback());
    }
}

TEST(CustomScriptAction, ExecuteRunsTheScriptAndPassesItsErrorOn) {
    auto& runner = platformRunner();
    // The action is given no runner, so it reaches the platform's one. Its task returns void,
    // which is why the script's value goes nowhere.
    runner.setResult({S::completed, QStringLiteral("ignored"), std::nullopt});
    CustomScriptAction action("Beep", "beep 2");
    EXPECT_EQ(QCoro::waitFor(caughtActionError(action.execute())), std::nullopt);
    // Only the last source is compared, because the shared runner may have recorded earlier runs.
    EXPECT_EQ(runner.sources().last(), "beep 2");

    runner.setResult(
        {S::failed, std::nullopt, QStringLiteral("A identifier can’t go after this identifier.")});
    const auto error = QCoro::waitFor(caughtActionError(action.execute()));
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, ActionError::scriptExecutionFailed(
                          QStringLiteral("A identifier can’t go after this identifier.")));
    // Puts back the default result, so the failure preset above does not reach later users of the
    // shared runner.
    runner.setResult({});
}

ScriptTemplateSession templateSession(bool wayland, QStringList desktops, QStringList programs) {
    // The program list is captured by copy, so the predicate stays valid after this function
    // returns. It answers from that list instead of the machine's installed tools.
    return {wayland, std::move(desktops),
            [programs](const QString& program) { return programs.contains(program); }};
}

TEST(ScriptTemplates, NamesAndRawValues) {
    const std::vector<std::tuple<ScriptTemplate, const char*, const char*>> expected = {
        {ScriptTemplate::restartPanel, "restartPanel", "Restart Panel"},
        {ScriptTemplate::copyCurrentPath, "copyCurrentPath", "Copy Current Path"},
        {ScriptTemplate::clearClipboard, "clearClipboard", "Clear Clipboard"}};
    // ASSERT, because the loop indexes both lists with the same i.
    ASSERT_EQ(allScriptTemplates().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [value, raw, name] = expected[i];
        EXPECT_EQ(allScriptTemplates()[i], value);
        EXPECT_EQ(toString(value), raw);
        EXPECT_EQ(scriptTemplateFromString(raw), value);
        EXPECT_EQ(displayName(value), name);
    }
    // An unknown raw value gives no template instead of a default one.
    EXPECT_EQ(scriptTemplateFromString("restartDock"), std::nullopt);
}

// Each session is offered the templates its tools can run, each a shell script over those tools.
TEST(ScriptTemplates, OfferedWhereTheSessionHasTheirTools) {
    using T = ScriptTemplate;
    // The offered list is compared as a vector, so its order counts. The commands are samples and
    // need not cover each offered template: Sway offers clearClipboard but lists no line for it.
    struct Case {
        const char* name;
        ScriptTemplateSession session;
        std::vector<T> offered;
        std::vector<std::pair<T, const char*>> commands; // a line each offered script holds
    };
    // Several rows include a tool that must not be chosen. Plasma on Wayland has xclip, yet
    // clearing goes through wl-copy; GNOME on Wayland has both xclip and xdotool and is offered
    // nothing. Copying the path also needs a way to read the focused window's title, so Xfce
    // without xdotool loses that template although xsel is there.
    const std::vector<Case> cases = {
        {"X11 with xclip and xdotool, on a desktop without a restartable panel",
         templateSession(false, {"GNOME"}, {"xclip", "xdotool", "gnome-shell"}),
         {T::copyCurrentPath, T::clearClipboard},
         {{T::copyCurrentPath,
           "title=$(xdotool getactivewindow getwindowname) && [ -n \"$title\" ] || exit 1"},
          {T::copyCurrentPath, "        printf '%s' \"$folder\" | xclip -selection clipboard"},
          {T::clearClipboard, "exec xclip -selection clipboard -i /dev/null"}}},
        {"Xfce with xsel and no xdotool",
         templateSession(false, {"XFCE"}, {"xsel", "xfce4-panel"}),
         {T::restartPanel, T::clearClipboard},
         {{T::restartPanel, "exec xfce4-panel --restart"},
          {T::clearClipboard, "exec xsel --clipboard --clear"}}},
        {"Plasma on Wayland",
         templateSession(true, {"KDE"}, {"wl-copy", "kquitapp5", "kstart5", "xclip"}),
         {T::restartPanel, T::clearClipboard},
         {{T::restartPanel, "exec kstart5 plasmashell"}, {T::clearClipboard, "exec wl-copy --clear"}}},
        {"Sway",
         templateSession(true, {"sway"}, {"wl-copy", "swaymsg", "jq"}),
         {T::restartPanel, T::copyCurrentPath, T::clearClipboard},
         {{T::restartPanel, "exec swaymsg reload"},
          {T::copyCurrentPath, "title=$(swaymsg -t get_tree | jq -r '.. | select(.focused? == true) | "
                               ".name') && [ -n \"$title\" ] || "
                               "exit 1"},
          {T::copyCurrentPath, "        printf '%s' \"$folder\" | wl-copy"}}},
        {"MATE",
         templateSession(false, {"MATE"}, {"mate-panel"}),
         {T::restartPanel},
         {{T::restartPanel, "setsid mate-panel --replace >/dev/null 2>&1 &"}}},
        {"GNOME on Wayland with X11 tools only",
         templateSession(true, {"ubuntu", "GNOME"}, {"xclip", "xdotool"}),
         {},
         {}},
        {"nothing installed", templateSession(false, {}, {}), {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(offeredScriptTemplates(c.session), c.offered) << c.name;
        // Goes through all templates, not just the offered ones, so that scriptText and
        // offeredScriptTemplates must agree: a template that is not offered has no text.
        for (ScriptTemplate value : allScriptTemplates()) {
            const std::optional<QString> text = scriptText(value, c.session);
            const bool offered = std::find(c.offered.begin(), c.offered.end(), value) != c.offered.end();
            EXPECT_EQ(text.has_value(), offered) << c.name << " " << toString(value).toStdString();
            if (!text) continue;
            EXPECT_TRUE(text->startsWith("#!/bin/sh\n")) << c.name;
            EXPECT_EQ(ScriptSourceKind::of(*text).kind, ScriptSourceKind::Kind::shell) << c.name;
            // These words belong to macOS scripts and must not appear in a template meant for a
            // Linux session.
            for (const char* word : {"Dock", "pbcopy", "Finder", "tell application"})
                EXPECT_FALSE(text->contains(QLatin1String(word))) << c.name;
        }
        // The script is split at newlines and a whole line must match, indentation included, so
        // the eight spaces before printf are part of the check. A missing script becomes an empty
        // string, which fails the expectation without a bad dereference.
        for (const auto& [value, line] : c.commands)
            EXPECT_TRUE(scriptText(value, c.session)
                            .value_or(QString())
                            .split('\n')
                            .contains(QString::fromUtf8(line)))
                << c.name << ": " << line << "\n"
                << scriptText(value, c.session).value_or(QString()).toStdString();
    }
}

TEST(CustomScriptConfigState, TemplateReplacesWhatWasTypedAndResetEmpties) {
    CustomScriptConfigState state;
    state.setScriptName("Mine");
    state.setScriptContent("say \"hi\"");
    state.apply(ScriptTemplate::clearClipboard);
    EXPECT_EQ(state.scriptName(), "Clear Clipboard");
    // The expected text is computed for the session the test runs in. Where that session lacks a
    // clipboard tool, both sides are empty and the test still holds.
    EXPECT_EQ(
        state.scriptContent(),
        scriptText(ScriptTemplate::clearClipboard, ScriptTemplateSession::current()).value_or(QString()));
    state.reset();
    EXPECT_EQ(state.scriptName(), "");
    EXPECT_EQ(state.scriptContent(), "");
}

TEST(CustomScriptConfigState, ScriptWithoutLabelIsNotValidButStillBuilds) {
    CustomScriptConfigState state;
    state.setScriptContent("beep");
    EXPECT_FALSE(state.isValid());
    // Building does not check validity; the incomplete action is returned and reports itself
    // invalid, with its empty name kept in the JSON.
    const auto action = state.buildAction();
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isValid());
    EXPECT_EQ(action->toJSONString(), R"({"scriptName":"","scriptContent":"beep"})");
}

TEST(CustomScriptConfigState, RunActionPassesTheScriptErrorOn) {
    SimScriptRunner runner;
    runner.setResult({S::failed, std::nullopt, std::nullopt});
    ScriptExecutor executor(runner, Scheduler::main(), Clock::system());
    // Passing an executor makes the state use the local runner instead of the platform's shared
    // one.
    CustomScriptConfigState state(&executor);
    // No name is set, so the state is not valid, yet runAction still runs the content.
    state.setScriptContent("oops(");
    const auto error = QCoro::waitFor(caughtActionError(state.runAction()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "Unknown error");
    // The full list is compared here, since this runner is fresh: the script ran once, with its
    // text unchanged.
    EXPECT_EQ(runner.sources(), QStringList{"oops("});
}

} // namespace

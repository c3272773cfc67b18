/*
 * Checks that a preset text can be pasted through the clipboard without the user losing what was
 * on it. A paste puts its text on the clipboard, waits 20 ms, posts the keystroke, then waits for
 * the text to be read before the earlier contents return. The paste tests share one fixture with a
 * simulated clipboard, a simulated key poster and a manual clock. Time stands still until a test
 * advances the scheduler, so a paste is started first and then moved on step by step. The last two
 * tests cover the action's validity and its config state.
 */
#include "ActionTestSupport.h"

#include "actions/AccessibilityGate.h"
#include "actions/PastePresetTextAction.h"
#include "actions/TaskCancelledError.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimKeyEventPoster.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

struct PasteFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimClipboard clipboard;
    SimKeyEventPoster poster;
    AccessibilityGate gate;
    CancellationToken token;
    TaskOutcome outcome;
    // Holds the paste while it is suspended. Members are destroyed in reverse order, so the task
    // goes before the clipboard, poster, gate, token and outcome it was started with.
    std::optional<QCoro::Task<void>> running;

    // Three formats, so a restore that brought back just the plain text would fail the comparison.
    const ClipboardSnapshot userContents{
        {{"text/html", "<b>abc</b>"}, {"text/plain", "abc"}, {"image/png", "\x89PNG"}}};

    void SetUp() override { clipboard.contents = userContents; }
    // The task runs at once up to its first pause, so the text is already on the clipboard when
    // this returns. The new paste starts before emplace destroys the previous task.
    void start(const QString& text) {
        running.emplace(observe(
            PastePresetTextAction::paste(text, {clipboard, poster, scheduler, gate}, token), outcome));
    }
};

TEST_F(PasteFixture, PastesThenRestoresEveryFormat) {
    start("xyz");
    EXPECT_EQ(clipboard.plainText(), "xyz");
    EXPECT_TRUE(poster.posted.empty());
    scheduler.advance(0.020);
    EXPECT_EQ(poster.postedEvents(), (std::vector<SyntheticKeyEvent>{{KeyEventKind::keyDown, 9, 0x40000},
                                                                     {KeyEventKind::keyUp, 9, 0x40000}}));
    EXPECT_EQ(clipboard.plainText(), "xyz");
    // The keystroke went out at 0.020, so this reaches 0.120, the end of the shortest wait before
    // a restore.
    scheduler.advance(0.100);
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(clipboard.contents, userContents);
}

TEST_F(PasteFixture, UserModifiersAreNotAddedToTheKeystroke) {
    // The two masks share no bit: mixed in, the physical flags would give 0xE0000 instead of
    // 0x40000.
    poster.physicalFlags = 0xA0000;
    start("xyz");
    scheduler.advance(0.2);
    EXPECT_EQ(poster.posted.at(0).flags, 0x40000u);
}

TEST_F(PasteFixture, EmptyClipboardStaysEmpty) {
    clipboard.contents = {};
    start("xyz");
    scheduler.advance(0.2);
    EXPECT_TRUE(clipboard.contents.isEmpty());
}

// The last pause: while an application that has not read the pasted contents yet is waited for.
TEST_F(PasteFixture, CancellationInAnyPauseRestoresTheClipboard) {
    // 0.010 falls before the keystroke, 0.050 in the 100 ms after it, and 0.500 in the wait for a
    // reader.
    for (double cancelAfter : {0.010, 0.050, 0.500}) {
        clipboard.contents = userContents;
        // False for 0.500 alone: had the text been read, the paste would have ended at 0.120 and
        // left nothing to cancel.
        clipboard.contentsRead = cancelAfter < 0.120;
        poster.clear();
        outcome = {};
        token = CancellationToken();
        start("xyz");
        scheduler.advance(cancelAfter);
        token.cancel();
        scheduler.advance(0.2);
        ASSERT_TRUE(outcome.finished) << cancelAfter;
        EXPECT_TRUE(outcome.threw<TaskCancelledError>()) << cancelAfter;
        EXPECT_EQ(clipboard.contents, userContents) << cancelAfter;
        // At 0.010 the keystroke is still 10 ms away and must not be posted any more; in the later
        // rounds key down and key up are already out.
        EXPECT_EQ(poster.posted.size(), cancelAfter < 0.020 ? 0u : 2u);
    }
}

// A quit while pastes still wait leaves their coroutines suspended for good: the user's contents come back
// at the quit, past pastes that overlapped, and the pastes' own ends later change nothing.
TEST_F(PasteFixture, AQuitDuringPastesGivesTheUsersContentsBack) {
    start("xyz");
    scheduler.advance(0.050);
    TaskOutcome secondOutcome;
    // Starts while "xyz" is on the clipboard, so what it finds there is not the user's: the quit
    // has to reach back to the contents from before the first paste.
    auto second = observe(PastePresetTextAction::paste("second", {clipboard, poster, scheduler, gate}, token),
                          secondOutcome);
    ASSERT_EQ(clipboard.plainText(), "second");
    PastePresetTextAction::giveClipboardsBackForQuit();
    EXPECT_EQ(clipboard.contents, userContents);
    clipboard.contents = {{{"text/plain", "copied after the quit began"}}};
    // Reaches 3.050, past the latest restore of both pastes (2.020 and 2.070), so a paste that
    // still restored would have replaced the new copy by now.
    scheduler.advance(3.0);
    ASSERT_TRUE(outcome.finished && secondOutcome.finished);
    EXPECT_EQ(clipboard.plainText(), "copied after the quit began");
    PastePresetTextAction::giveClipboardsBackForQuit(); // nothing left in flight
    EXPECT_EQ(clipboard.plainText(), "copied after the quit began");
}

// An application busy when the keystroke comes reads the clipboard late: restored before, it would paste
// the user's contents. They come back once it has read, and at the latest two seconds after the keystroke.
TEST_F(PasteFixture, TheUsersContentsComeBackOnceAnApplicationReadThePastedOnes) {
    struct Case {
        std::optional<double> readAt; // after the keystroke; never when empty
        double restoredAt;
    };
    // A read at 0.050 still waits for the 100 ms minimum, one at 0.710 is noticed by 0.720, and
    // without a read the two-second limit decides.
    for (const Case c : {Case{0.050, 0.100}, Case{0.710, 0.720}, Case{std::nullopt, 2.0}}) {
        SCOPED_TRACE(c.restoredAt);
        clipboard.contents = userContents;
        clipboard.contentsRead = false;
        outcome = {};
        start("xyz");
        scheduler.advance(0.020);
        ASSERT_EQ(poster.posted.size(), 2u);
        poster.clear();
        double now = 0;
        const auto advanceTo = [&](double at) {
            scheduler.advance(at - now);
            now = at;
        };
        if (c.readAt) {
            advanceTo(*c.readAt);
            clipboard.contentsRead = true;
        }
        // With the read at 0.710 this advances by zero: the text has been read, but the restore
        // has not happened yet.
        advanceTo(c.restoredAt - 0.010);
        EXPECT_EQ(clipboard.plainText(), "xyz");
        EXPECT_FALSE(outcome.finished);
        advanceTo(c.restoredAt + 0.001);
        ASSERT_TRUE(outcome.finished);
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(clipboard.contents, userContents);
    }
}

TEST_F(PasteFixture, KeystrokeFailureThrowsAndRestoresAtOnce) {
    poster.failCreation = true;
    start("xyz");
    scheduler.advance(0.020);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.actionErrorCode(), ActionError::Code::invalidAction);
    EXPECT_EQ(clipboard.contents, userContents);
}

TEST_F(PasteFixture, MissingAccessibilityLeavesTheClipboardUntouched) {
    poster.trusted = false;
    start("xyz");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.actionErrorCode(), ActionError::Code::invalidAction);
    // SetUp filled the contents and the history is still empty, so an entry here would come from
    // the paste itself. The refusal comes within start, before any pause is scheduled.
    EXPECT_TRUE(clipboard.history.empty());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(PastePresetTextAction, ValidityAndDisplayName) {
    EXPECT_EQ(PastePresetTextAction("Signature", "Ada").displayName(), "Paste \"Signature\"");
    EXPECT_FALSE(PastePresetTextAction("", "text").isValid());
    EXPECT_FALSE(PastePresetTextAction("label", "").isValid());
    EXPECT_TRUE(PastePresetTextAction("label", "text").isValid());
}

TEST(PastePresetTextConfigState, FieldsBuildAndReset) {
    PastePresetTextConfigState state;
    QSignalSpy nameChanged(&state, &PastePresetTextConfigState::textNameChanged);
    state.setTextContent("hello");
    EXPECT_FALSE(state.isValid());
    state.setTextName("Greeting");
    EXPECT_TRUE(state.isValid());
    EXPECT_EQ(state.buildAction()->toJSONString(), R"({"textContent":"hello","textName":"Greeting"})");
    state.reset();
    EXPECT_TRUE(state.textName().isEmpty());
    EXPECT_TRUE(state.textContent().isEmpty());
    // One signal from setTextName and one from reset; setting the content must not announce a
    // change of name.
    EXPECT_EQ(nameChanged.count(), 2);
}

} // namespace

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
    std::optional<QCoro::Task<void>> running;

    const ClipboardSnapshot userContents{
        {{"text/html", "<b>abc</b>"}, {"text/plain", "abc"}, {"image/png", "\x89PNG"}}};

    void SetUp() override { clipboard.contents = userContents; }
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
    scheduler.advance(0.100);
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(clipboard.contents, userContents);
}

TEST_F(PasteFixture, UserModifiersAreNotAddedToTheKeystroke) {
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

TEST_F(PasteFixture, CancellationInEitherPauseRestoresTheClipboard) {
    for (double cancelAfter : {0.010, 0.050}) {
        clipboard.contents = userContents;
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
        EXPECT_EQ(poster.posted.size(), cancelAfter < 0.020 ? 0u : 2u);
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
    EXPECT_EQ(nameChanged.count(), 2);
}

} // namespace

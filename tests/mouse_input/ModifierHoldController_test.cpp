/*
 * Checks how ModifierHoldController turns the begin and end of hold sessions into posted modifier
 * flags. The fixture closes the loop with two callbacks: one supplies the flags the system
 * reports, the other records each post and makes it the next report, so later calls see the effect
 * of earlier ones. Results are read from the recorded posts, from action notifications and from
 * the shared diagnostic log. The last two tests do without the fixture, to cover destruction and
 * the static posting function.
 */
#include "core/DiagnosticStores.h"
#include "core/Notifications.h"
#include "core_kit/NotificationCenter.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/sim/SimKeyEventPoster.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct HoldFixture : ::testing::Test {
    // Declared ahead of the controller, as is posts: its destructor releases open holds through
    // the callbacks, which still write to both.
    std::uint64_t physical = 0;
    std::vector<std::pair<ModifierKey, std::uint64_t>> posts;
    ModifierHoldController holds{[this] { return physical; },
                                 [this](ModifierKey key, std::uint64_t flags) {
                                     posts.emplace_back(key, flags);
                                     physical = flags; // the system now reports what was posted
                                 }};
    std::vector<QVariantMap> feedback;
    ScopedObserver observer{NotificationCenter::shared(), Notifications::actionDidExecute,
                            [this](const Notification& n) { feedback.push_back(n.userInfo); }};

    static ModifierHoldSessionID session(int button, std::optional<QString> device = QString("mouse-1")) {
        // Static, so that every call shares one mapping id. With a fresh id per call, session(3)
        // at the end would not equal session(3) at the begin.
        static const QUuid mapping = QUuid::createUuid();
        return {mapping, std::int16_t(button), std::move(device)};
    }
    // The log store is shared with other tests, so callers compare a count taken before with one
    // taken after instead of expecting an absolute number.
    int forceReleaseLines() const {
        int n = 0;
        for (const auto& line : DiagnosticLogStore::shared().lines(2000))
            n += line.contains("modifier_hold_force_release");
        return n;
    }
};

TEST_F(HoldFixture, TwoSessionsOfOneModifierKeepItUntilTheLastEnds) {
    ASSERT_TRUE(holds.begin(session(3), ModifierKey::command));
    ASSERT_TRUE(holds.begin(session(4), ModifierKey::command));
    holds.end(session(3));
    // Button 4 still holds Command, so its bit 0x100000 must survive the end of button 3's
    // session.
    EXPECT_EQ(posts.back(), std::make_pair(ModifierKey::command, std::uint64_t(0x100000)));
    holds.end(session(4));
    EXPECT_EQ(posts.back(), std::make_pair(ModifierKey::command, std::uint64_t(0)));
    EXPECT_EQ(holds.heldModifierFlags(), 0u);
}

TEST_F(HoldFixture, UserModifiersStayInThePostedFlags) {
    physical = 0x20000; // the user holds Shift
    holds.begin(session(3), ModifierKey::command);
    holds.end(session(3));
    ASSERT_EQ(posts.size(), 2u);
    // 0x20000 | 0x100000 = 0x120000. The callback feeds that back as the physical state, so the
    // release has to take out only the Command bit to arrive at 0x20000 again.
    EXPECT_EQ(posts[0].second, 0x120000u);
    EXPECT_EQ(posts[1].second, 0x20000u);
}

TEST_F(HoldFixture, RepeatedBeginIsRefusedSilentlyAndFeedbackNamesTheModifier) {
    ASSERT_TRUE(holds.begin(session(5), ModifierKey::function));
    EXPECT_FALSE(holds.begin(session(5), ModifierKey::function));
    // The refused begin leaves no trace: neither a second post nor a second notification.
    EXPECT_EQ(posts.size(), 1u);
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].value("icon").toString(), "globe");
    EXPECT_EQ(feedback[0].value("title").toString(), "Fn");
    // Same mapping and button on another device is another session.
    EXPECT_TRUE(holds.begin(session(5, QString("mouse-2")), ModifierKey::function));
    holds.end(session(5));
    holds.end(session(5, QString("mouse-2")));
    EXPECT_EQ(posts.back(), std::make_pair(ModifierKey::function, std::uint64_t(0)));
}

TEST_F(HoldFixture, ForceReleaseAllPostsOncePerSessionAndLogsTheReason) {
    holds.begin(session(1), ModifierKey::command);
    holds.begin(session(2), ModifierKey::shift);
    holds.begin(session(3, std::nullopt), ModifierKey::option);
    posts.clear();
    const int before = forceReleaseLines();
    holds.forceReleaseAll("device_disconnected");
    // One post for each session, including the one without a device. The last carries 0 because no
    // modifier is held any more.
    EXPECT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts.back().second, 0u);
    EXPECT_EQ(holds.activeSessionCount(), 0u);
    // The three releases share a single log line.
    EXPECT_EQ(forceReleaseLines(), before + 1);
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).value(0).endsWith(
        "modifier_hold_force_release reason=device_disconnected"));
    // Nothing is held by now, and the call adds no line.
    holds.forceReleaseAll("");
    EXPECT_EQ(forceReleaseLines(), before + 1);
}

TEST(ModifierHoldControllerLifetime, DestructionReleasesEveryHold) {
    std::vector<std::pair<ModifierKey, std::uint64_t>> posts;
    {
        // The inner scope ends the controller's life before the checks, while posts outside it is
        // still there to receive the release.
        ModifierHoldController holds(
            [] { return std::uint64_t(0); },
            [&](ModifierKey key, std::uint64_t flags) { posts.emplace_back(key, flags); });
        holds.begin({QUuid::createUuid(), 3, std::nullopt}, ModifierKey::control);
    }
    // One post from begin, one from the destructor.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1], std::make_pair(ModifierKey::control, std::uint64_t(0)));
}

TEST(ModifierHoldControllerPosting, OneFlagsChangedEventAndAFailureLogged) {
    SimKeyEventPoster poster;
    ModifierHoldController::postFlagsChanged(poster, ModifierKey::function, 0x20000);
    ASSERT_EQ(poster.posted.size(), 1u);
    // The flags travel unchanged: 0x20000 goes in and the event carries 0x20000.
    EXPECT_EQ(poster.posted[0], (SyntheticKeyEvent{KeyEventKind::flagsChanged, 63, 0x20000}));
    // From here the poster cannot create events, and the failure has to show up in the log with
    // the modifier's name.
    poster.failCreation = true;
    ModifierHoldController::postFlagsChanged(poster, ModifierKey::shift, 0);
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).value(0).endsWith(
        "modifier_hold_event_create_failed modifier=shift"));
}

} // namespace

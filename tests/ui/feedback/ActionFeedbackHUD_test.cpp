/*
 * Drives the action feedback overlay with a recording panel, a hand-advanced clock and a queue in
 * place of the main thread, so its steps and their timing can be checked exactly. The fixture is
 * itself the overlay's host: the overlay asks it for a panel, the screens, the pointer and the
 * setting, and the panel writes what it is told into the fixture's log. Time moves through
 * scheduler.advance() and posted work runs through runPosted(), so a test decides the order of
 * both. The last tests use the real ActionFeedbackPanel to check window flags, capsule geometry
 * and title eliding.
 */
#include "ui/feedback/ActionFeedbackHUD.h"
#include "ui/feedback/ActionFeedbackPanel.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// What the overlay told its panel, in order.
class RecordingFeedbackSurface : public ActionFeedbackSurface {
public:
    // Keeps a reference, so the log must outlive the panel. It belongs to the fixture and can
    // still be read after an overlay and its panel are gone.
    explicit RecordingFeedbackSurface(std::vector<QString>& log) : log_(log) {}
    void setContent(const HUDContent& content) override {
        log_.push_back("content " + content.icon + "|" + content.title);
    }
    void setFrame(const QRect& frame) override {
        // Only the position is logged; the size is covered by the placement cases.
        log_.push_back(QStringLiteral("frame %1,%2").arg(frame.x()).arg(frame.y()));
    }
    void orderFront() override { log_.push_back("front"); }
    void prepare() override { log_.push_back("prepare"); }
    void orderOut() override { log_.push_back("out"); }
    void animateVisible(bool visible, double duration) override {
        log_.push_back(QStringLiteral("fade %1 %2").arg(visible ? "in" : "out").arg(duration));
    }

private:
    std::vector<QString>& log_;
};

// The host methods return the members as they are at the moment of the call, so a test can change
// enabled, pointerAt or desktopScreens between two steps and the overlay gets the new value the
// next time it asks.
class HUDFixture : public ::testing::Test, public ActionFeedbackHost {
protected:
    std::unique_ptr<ActionFeedbackSurface> makeSurface() override {
        ++panelsMade;
        return std::make_unique<RecordingFeedbackSurface>(log);
    }
    QPoint pointer() override { return pointerAt; }
    std::vector<FeedbackScreen> screens() override { return desktopScreens; }
    bool feedbackEnabled() override { return enabled; }
    void postToMain(std::function<void()> work) override { posted.push_back(std::move(work)); }
    void runPosted() {
        // The queue is emptied before anything runs: work that posts more work then adds to a
        // fresh vector instead of changing the one being walked, and waits for the next
        // runPosted().
        auto work = std::move(posted);
        posted.clear();
        for (auto& w : work)
            w();
    }

    // The scheduler is built on the clock, so the clock has to be declared first.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<QString> log;
    std::vector<std::function<void()>> posted;
    int panelsMade = 0;
    bool enabled = true;
    // Lies on the primary screen, which is why a showing with the defaults is framed at 540,694.
    QPoint pointerAt{100, 100};
    // A primary screen with a panel at the bottom, and a secondary screen to its right.
    std::vector<FeedbackScreen> desktopScreens{
        {QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 860), true},
        {QRect(1440, 0, 1920, 1080), QRect(1440, 25, 1920, 1055), false}};
};

// The panel is made ahead of the first action while the setting is on, and that one panel shows it.
TEST_F(HUDFixture, PreparingMakesThePanelOnceAheadOfTheFirstShowingOnlyWhenFeedbackIsOn) {
    enabled = false;
    ActionFeedbackHUD off(*this, scheduler);
    off.prepare();
    EXPECT_EQ(panelsMade, 0) << "no window for feedback that is off";

    enabled = true;
    ActionFeedbackHUD hud(*this, scheduler);
    hud.prepare();
    // The repeated call must neither make a second panel nor tell the first one anything: log[1]
    // below is already the content.
    hud.prepare();
    EXPECT_EQ(panelsMade, 1);
    EXPECT_FALSE(hud.isOnScreen()) << "prepared, not shown";
    hud.show("play.fill", "Play");
    EXPECT_EQ(panelsMade, 1) << "the first showing makes no panel of its own";
    // Stops here if entries are missing, so that the two lookups below can't read past the end.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "prepare");
    EXPECT_EQ(log[1], "content play.fill|Play");
}

// The steps land just before and on each deadline: 0.94 s is still held, 0.95 s starts the fade,
// 1.20 s is still on screen and 1.21 s is gone. isVisible() turns false when the fade-out starts,
// isOnScreen() only when the panel is ordered out.
TEST_F(HUDFixture, AShowingHoldsThenFadesThenLeaves) {
    ActionFeedbackHUD hud(*this, scheduler);
    hud.show("play.fill", "Play");
    EXPECT_TRUE(hud.isVisible());
    EXPECT_TRUE(hud.isOnScreen());
    scheduler.advance(0.94);
    EXPECT_TRUE(hud.isVisible());
    scheduler.advance(0.01);
    EXPECT_FALSE(hud.isVisible()) << "the fade-out starts 0.95 s after the showing";
    EXPECT_TRUE(hud.isOnScreen());
    scheduler.advance(0.25);
    EXPECT_TRUE(hud.isOnScreen());
    scheduler.advance(0.01);
    EXPECT_FALSE(hud.isOnScreen()) << "taken off 0.26 s after the fade began";
    // The whole order matters: content and frame are set before the panel comes to the front, and
    // only then does it fade in. The fade-out takes 0.22 s and the order-out comes after 0.26 s,
    // so the fade has 0.04 s to spare before the window goes.
    EXPECT_EQ(log, (std::vector<QString>{"content play.fill|Play", "frame 540,694", "front", "fade in 0.2",
                                         "fade out 0.22", "out"}));
    ASSERT_TRUE(hud.content());
    EXPECT_EQ(hud.content()->title, QStringLiteral("Play")) << "the content stays after the overlay left";
}

TEST_F(HUDFixture, ASecondActionRestartsTheHoldAndReusesThePanel) {
    ActionFeedbackHUD hud(*this, scheduler);
    hud.show("a", "First");
    scheduler.advance(0.5);
    hud.show("b", "Second");
    // The clock is now at 1.40 s. A hold still counted from the first showing would have ended at
    // 0.95 s; counted from the second it ends at 0.5 + 0.95 = 1.45 s.
    scheduler.advance(0.9);
    EXPECT_TRUE(hud.isVisible()) << "0.95 s count from the second showing";
    scheduler.advance(0.05);
    EXPECT_FALSE(hud.isVisible());
    EXPECT_EQ(panelsMade, 1);
    EXPECT_EQ(hud.content(), (HUDContent{"b", "Second"}));
}

TEST_F(HUDFixture, AShowingDuringTheFadeOutKeepsThePanelOnScreen) {
    ActionFeedbackHUD hud(*this, scheduler);
    hud.show("a", "First");
    scheduler.advance(0.95 + 0.1); // fading out, order-out pending
    ASSERT_FALSE(hud.isVisible());
    hud.show("b", "Second");
    // The clock goes from 1.05 s to 1.25 s, and the first order-out was due at 0.95 + 0.26 = 1.21
    // s.
    scheduler.advance(0.2); // past the first order-out's time
    EXPECT_TRUE(hud.isOnScreen());
    EXPECT_TRUE(hud.isVisible());
    EXPECT_EQ(std::count(log.begin(), log.end(), QStringLiteral("out")), 0);
    // The second showing began at 1.05 s, so its fade starts at 2.00 s, 0.75 s from here, and its
    // order-out follows at 2.26 s.
    scheduler.advance(0.75 + 0.26);
    EXPECT_FALSE(hud.isOnScreen());
    EXPECT_EQ(std::count(log.begin(), log.end(), QStringLiteral("out")), 1);
}

// A scheduler whose cancel comes too late: the work runs anyway, as a work item already dispatched would.
class LateCancelScheduler : public Scheduler {
public:
    explicit LateCancelScheduler(ManualScheduler& inner) : inner_(inner) {}
    TimerId schedule(double delaySeconds, std::function<void()> task) override {
        return inner_.schedule(delaySeconds, std::move(task));
    }
    // Dropping the request leaves the task in the inner scheduler, so the overlay has to notice by
    // itself that an old task no longer applies.
    void cancel(TimerId) override {}

private:
    ManualScheduler& inner_;
};

TEST_F(HUDFixture, TheOrderOutGuardLeavesAPanelShownAgainOnScreen) {
    LateCancelScheduler late(scheduler);
    ActionFeedbackHUD hud(*this, late);
    hud.show("a", "t");
    scheduler.advance(0.95 + 0.1);
    hud.show("b", "t"); // the first order-out still runs at 1.21 s
    scheduler.advance(0.2);
    // At 1.25 s the stale order-out has run, while the second hold lasts until 2.00 s. Only a
    // check inside the task itself can have kept the panel, because cancelling did nothing.
    EXPECT_TRUE(hud.isOnScreen());
    EXPECT_EQ(std::count(log.begin(), log.end(), QStringLiteral("out")), 0);
}

TEST_F(HUDFixture, PlacementFollowsTheScreenUnderThePointer) {
    // The panel is centred on the screen and its y is the visible bottom - 106 - 60. Primary: x =
    // 720 - 180 = 540, y = 860 - 166 = 694. Secondary: x = 1440 + 960 - 180 = 2220, y = 25 + 1055
    // - 166 = 914.
    struct Case {
        const char* name;
        QPoint pointer;
        std::optional<QRect> frame;
    };
    // Capsule bottom 120 px above the visible bottom: panel bottom = visible bottom - 106.
    const std::vector<Case> cases = {
        {"primary", {100, 100}, QRect(540, 694, 360, 60)},
        {"secondary", {2000, 500}, QRect(2220, 914, 360, 60)},
        {"between screens, falls back to the primary", {5000, 5000}, QRect(540, 694, 360, 60)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionFeedbackHUD::placement(desktopScreens, c.pointer), c.frame) << c.name;
    // With no screen there is nothing to fall back to, so no frame is given. In the case after it,
    // a width of 1001 gives x = 500.5 - 180 = 320.5, which becomes 321.
    EXPECT_EQ(ActionFeedbackHUD::placement({}, {0, 0}), std::nullopt);
    // Half points round away from zero.
    EXPECT_EQ(
        ActionFeedbackHUD::placement({{QRect(0, 0, 1001, 801), QRect(0, 0, 1001, 801), true}}, {1, 1})->x(),
        321);
}

TEST_F(HUDFixture, WithoutScreensThePanelKeepsItsFrame) {
    // Placement then yields no frame, and the overlay must skip setFrame but still show the panel.
    desktopScreens.clear();
    ActionFeedbackHUD hud(*this, scheduler);
    hud.show("a", "t");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const QString& l) { return l.startsWith("frame"); }),
              0);
    EXPECT_TRUE(hud.isOnScreen());
}

TEST_F(HUDFixture, TheNotificationShowsOnTheMainThreadOnlyWhileTheSettingIsOn) {
    ActionFeedbackHUD hud(*this, scheduler);
    enabled = false;
    hud.handleActionDidExecute({"com.harbex.Velmora.actionDidExecute", {{"title", "Copy"}, {"icon", "doc"}}});
    EXPECT_EQ(panelsMade, 0) << "nothing before the main thread's turn";
    runPosted();
    EXPECT_EQ(panelsMade, 0) << "with the setting off no panel is made";

    enabled = true;
    // Badly typed values must not stop the showing: the number 42 is not turned into text, and an
    // icon without a name is replaced by the default one.
    hud.handleActionDidExecute({"com.harbex.Velmora.actionDidExecute", {{"title", 42}, {"icon", QString()}}});
    runPosted();
    ASSERT_TRUE(hud.content());
    EXPECT_EQ(hud.content(), (HUDContent{"checkmark.circle.fill", QString()}));
}

TEST_F(HUDFixture, AShowingAfterTheOverlayIsGoneDoesNothing) {
    auto hud = std::make_unique<ActionFeedbackHUD>(*this, scheduler);
    // This work is still queued when the overlay is destroyed, and the showing after it leaves its
    // timers pending. Neither may touch the dead overlay: the queue runs first, then 5 s pass,
    // well beyond the 1.21 s a showing lasts.
    hud->handleActionDidExecute({"n", {{"title", "x"}}});
    hud->show("a", "t");
    hud.reset();
    runPosted();
    scheduler.advance(5);
    EXPECT_EQ(panelsMade, 1);
}

TEST(FeedbackPanel, NeverTakesFocusOrInput) {
    const Qt::WindowFlags flags = ActionFeedbackPanel::panelFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    ActionFeedbackPanel panel;
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(panel.size(), ActionFeedbackHUD::containerSize);
    panel.setContent({"checkmark.circle.fill", "Done"});
    const QRect capsule = panel.capsuleRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get the edge.
    EXPECT_EQ(capsule.bottom() + 1, panel.height() - ActionFeedbackHUD::bottomPadding);
    EXPECT_NEAR(capsule.center().x(), panel.width() / 2, 1);

    // Made ready ahead of its first showing: a window of its own, nothing shown, its content kept.
    panel.prepare();
    EXPECT_TRUE(panel.testAttribute(Qt::WA_WState_Created));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.shownTitle(), QStringLiteral("Done"));
}

} // namespace

// With the desktop's fonts and scales a title the capsule can hold is drawn whole; only one wider
// than the panel is elided.
TEST(FeedbackPanel, TheCapsuleHoldsItsTitleWhole) {
    // The application font is shared by the whole test process, so it is put back at the end for
    // the tests that follow.
    const QFont original = QApplication::font();
    const QString longTitle = QString(QStringLiteral("Switch to the next input source ")).repeated(3);
    for (const QFont& font :
         {QFont(QStringLiteral("DejaVu Sans"), 10), QFont(QStringLiteral("DejaVu Sans"), 13)}) {
        // Set before the panel is made, so that each panel is built and measured with the font
        // under test.
        QApplication::setFont(font);
        ActionFeedbackPanel panel;
        for (const char* title : {"Show Desktop", "Copied to Clipboard", "Mission Control"}) {
            panel.setContent({"checkmark.circle.fill", QString::fromLatin1(title)});
            EXPECT_EQ(panel.shownTitle(), QString::fromLatin1(title));
        }
        panel.setContent({"checkmark.circle.fill", longTitle});
        // U+2026 is the ellipsis that marks an elided title.
        EXPECT_TRUE(panel.shownTitle().endsWith(QChar(0x2026)));
        EXPECT_LE(panel.capsuleRect().width(), panel.width());
    }
    QApplication::setFont(original);
}

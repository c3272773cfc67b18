/*
 * Checks the live log of mouse events, first as a plain conversion from event to row, then as a
 * panel over two buses, and last inside the page. While shown, the panel subscribes to the
 * monitor's bus and the smooth scroll bus and registers a token with the monitor; each published
 * event becomes a row at the front of the list. Hiding or closing it must give back both handlers
 * and the token, and much of the file counts these. On the page the panel and the gesture editor
 * replace each other.
 */
#include "MousePageFixture.h"

#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/MouseGestureTestPanel.h"

#include <QLabel>

using namespace velmora;
using namespace velmora::mousepagetest;

namespace {

using TestEvent = MouseTestEvent;

// One event with the row it must turn into.
struct GestureRowCase {
    TestEvent::Value event;
    const char* type;
    const char* detail;
    const char* icon;
    QColor color;
};

TEST(GestureTestPanel, EachEventBecomesItsRow) {
    const QColor gray(142, 142, 147), orange(255, 149, 0), teal(48, 176, 199), cyan(50, 173, 230);
    // The direction picks the icon, while the colour stays the same for both directions of a swipe
    // or a scroll. Scroll distances show one decimal, so 2.26 reads 2.3 and -3 reads -3.0. Button
    // numbers are printed as they come, even -2.
    const GestureRowCase cases[] = {
        {TestEvent::MouseDown{2}, "Mouse Down Event", "Button 2", "arrow.down.to.line", gray},
        {TestEvent::MouseUp{2}, "Mouse Up Event", "Button 2", "arrow.up", gray},
        {TestEvent::Drag{-4, 12}, "Drag Event", "dx=-4, dy=12", "arrow.up.and.down.and.arrow.left.and.right",
         cyan},
        {TestEvent::Swipe{3, SwipeDirection::left, 87}, "Swipe Event", "Button 3 Left 87px",
         "arrow.left.circle", orange},
        {TestEvent::Swipe{4, SwipeDirection::down, 120}, "Swipe Event", "Button 4 Down 120px",
         "arrow.down.circle", orange},
        {TestEvent::Click{0}, "Click Event", "Button 0", "cursorarrow.click", QColor(0, 122, 255)},
        {TestEvent::DoubleClick{1}, "Double-Click Event", "Button 1", "cursorarrow.click.2",
         QColor(175, 82, 222)},
        {TestEvent::LongPress{5}, "Long Press Event", "Button 5", "hand.point.up.left", QColor(52, 199, 89)},
        {TestEvent::Debounce{-2}, "Debounce Filter Event", "Button -2", "exclamationmark.triangle",
         QColor(255, 204, 0)},
        // The sign is shown as published, never corrected to match the direction.
        {TestEvent::HorizontalScroll{TestEvent::HorizontalScrollDirection::right, -3},
         "Horizontal Scroll Event", "Right deltaX: -3.0", "arrowshape.right.fill", teal},
        {TestEvent::HorizontalScroll{TestEvent::HorizontalScrollDirection::left, 2.26},
         "Horizontal Scroll Event", "Left deltaX: 2.3", "arrowshape.left.fill", teal},
    };
    for (const auto& c : cases) {
        // The conversion is static, so no panel and no bus are needed here.
        const auto row = MouseGestureTestPanel::describe(TestEvent{c.event});
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.detail, c.detail) << c.type;
        EXPECT_EQ(row.iconName, c.icon) << c.type;
        EXPECT_EQ(row.color, c.color) << c.type;
    }
}

// A panel on its own, over buses of the test.
class GestureTestPanelAlone : public ::testing::Test, protected GestureTestMonitor {
protected:
    // The test object itself plays the monitor, so it must outlive the panel. Each test holds its
    // panel in a local variable, which goes before the fixture does.
    std::unique_ptr<MouseGestureTestPanel> makePanel(std::function<void()> onClose = {}) {
        GestureTestSources sources;
        sources.monitor = this;
        sources.smoothScrollBus = &scrollBus;
        return std::make_unique<MouseGestureTestPanel>(sources, std::move(onClose));
    }

    InputEventBus<MouseTestEvent> monitorBus{QStringLiteral("test.monitor")};
    InputEventBus<MouseTestEvent> scrollBus{QStringLiteral("test.scroll")};
    // Tokens now registered with the monitor. Adding one token twice still counts once.
    std::set<QUuid> subscribers;
    int starts = 0;

    InputEventBus<MouseTestEvent>& testEventBus() override { return monitorBus; }
    void addTestEventSubscriber(const QUuid& token) override { subscribers.insert(token); }
    void removeTestEventSubscriber(const QUuid& token) override { subscribers.erase(token); }
    void start() override { ++starts; }
};

TEST_F(GestureTestPanelAlone, TheLogKeepsTheFiftyNewestEventsNewestFirst) {
    auto panel = makePanel();
    panel->show();
    EXPECT_EQ(panel->countText(), "0 events");
    EXPECT_FALSE(panel->clearButton()->isEnabled());

    // The 51 events carry dx 0 to 50. The last one pushes out dx=0, which leaves 50 at the front
    // and 1 at the back.
    for (int i = 0; i < 51; ++i)
        monitorBus.publish(TestEvent{TestEvent::Drag{i, 0}});
    ASSERT_EQ(panel->events().size(), 50u);
    EXPECT_EQ(panel->events().front().detail, "dx=50, dy=0");
    EXPECT_EQ(panel->events().back().detail, "dx=1, dy=0") << "the oldest event was not the one dropped";
    EXPECT_EQ(panel->countText(), "50 events");
    EXPECT_TRUE(panel->clearButton()->isEnabled());
    // Neighbouring rows need ids of their own, whatever their text says.
    EXPECT_NE(panel->events()[0].id, panel->events()[1].id);
}

TEST_F(GestureTestPanelAlone, ItListensToBothBusesWhileShownAndClearingKeepsItListening) {
    auto panel = makePanel();
    // Reads the label on screen, which could differ from what subtitle() returns.
    auto shownSubtitle = [&] { return panel->findChild<QLabel*>(QStringLiteral("panelSubtitle"))->text(); };
    EXPECT_FALSE(panel->isListening());
    EXPECT_EQ(shownSubtitle(), "") << "the header claims to listen before it does";
    panel->show();
    EXPECT_TRUE(panel->isListening());
    EXPECT_EQ(panel->subtitle(), "Listening…");
    EXPECT_EQ(shownSubtitle(), "Listening…");
    EXPECT_EQ(subscribers.size(), 1u) << "the monitor was not told a test subscriber is there";
    EXPECT_EQ(starts, 1);

    monitorBus.publish(TestEvent{TestEvent::Click{0}});
    // This event comes over the other bus but joins the same list, in front because it is newer.
    scrollBus.publish(TestEvent{TestEvent::HorizontalScroll{TestEvent::HorizontalScrollDirection::left, 1}});
    ASSERT_EQ(panel->events().size(), 2u);
    EXPECT_EQ(panel->events().front().type, "Horizontal Scroll Event");

    // Clearing empties the rows only; the subscriptions stay, which the next published event
    // proves.
    panel->clearButton()->click();
    EXPECT_TRUE(panel->events().empty());
    EXPECT_EQ(panel->countText(), "0 events");
    EXPECT_EQ(panel->subtitle(), "Listening…");
    monitorBus.publish(TestEvent{TestEvent::MouseDown{1}});
    EXPECT_EQ(panel->events().size(), 1u) << "clearing stopped the listening";

    panel->hide();
    EXPECT_FALSE(panel->isListening());
    EXPECT_EQ(shownSubtitle(), "");
    // Leaving the screen has to release three things: a handler on each bus and the token at the
    // monitor.
    EXPECT_EQ(monitorBus.handlerCount(), 0u);
    EXPECT_EQ(scrollBus.handlerCount(), 0u);
    EXPECT_TRUE(subscribers.empty());
}

TEST_F(GestureTestPanelAlone, ClosingGivesTheTokensBackBeforeThePageHearsOfIt) {
    // 99 is a value the callback must overwrite, so a callback that is never called fails the
    // checks below as well.
    std::size_t subscribersAtClose = 99, handlersAtClose = 99;
    // The counts are taken inside the callback, because afterwards it would be too late to tell
    // whether the release came before or after it.
    auto panel = makePanel([&] {
        subscribersAtClose = subscribers.size();
        handlersAtClose = monitorBus.handlerCount() + scrollBus.handlerCount();
    });
    panel->show();
    panel->close();
    EXPECT_EQ(subscribersAtClose, 0u);
    EXPECT_EQ(handlersAtClose, 0u);
    panel->hide(); // the second stop, on leaving the screen, changes nothing
    EXPECT_FALSE(panel->isListening());
    EXPECT_TRUE(subscribers.empty());
    // With the panel destroyed, a handler left on the bus would be called for an object that no
    // longer exists.
    panel.reset();
    monitorBus.publish(TestEvent{TestEvent::Click{0}}); // nobody left to call
}

// The same panel reached through the page, with the fixture's services supplying the buses and the
// subscriber list.
class GestureTestOnThePage : public MousePageFixture {};

TEST_F(GestureTestOnThePage, TestGesturesShowsTheLiveLogUntilItIsClosedOrAnEditorOpens) {
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    // An open editor is the starting point, so that the test can show the log taking its place.
    ASSERT_TRUE(drafts.isEditing());
    click(find<QAbstractButton>(QStringLiteral("testGesturesButton")));
    EXPECT_TRUE(page->isShowingGestureTest());
    EXPECT_FALSE(page->isEditingMapping()) << "the editor stayed open under the test";
    EXPECT_FALSE(drafts.isEditing());
    ASSERT_TRUE(page->gestureTestPanel());
    EXPECT_EQ(services.monitorTestSubscribers.size(), 1u);
    services.monitorTestBus.publish(TestEvent{TestEvent::Click{2}});
    EXPECT_EQ(page->gestureTestPanel()->events().size(), 1u);

    // Opening a gesture replaces the test, which stops listening.
    openGestureRow(GestureType::doubleClick);
    EXPECT_FALSE(page->isShowingGestureTest());
    EXPECT_TRUE(page->isEditingMapping());
    // The event loop gets a turn before the release is checked: the replaced panel may give its
    // token back a little late, but may not keep it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(services.monitorTestSubscribers.empty());
    EXPECT_EQ(services.monitorTestBus.handlerCount(), 0u);

    click(find<QAbstractButton>(QStringLiteral("testGesturesButton")));
    ASSERT_TRUE(page->gestureTestPanel());
    page->gestureTestPanel()->close();
    // The page stops showing the test at once, while the panel itself is only required to be gone
    // after a turn of the event loop.
    EXPECT_FALSE(page->isShowingGestureTest());
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->gestureTestPanel());
    EXPECT_TRUE(find<QWidget>(QStringLiteral("pointerAndScroll"))) << "the overview did not come back";
    EXPECT_EQ(services.smoothScrollTestBus.handlerCount(), 0u);
}

} // namespace

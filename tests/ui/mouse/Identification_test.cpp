/*
 * Runs button identification from its start to the stored layout, with the mouse hooks, the
 * pointer and the clock supplied by the fixture. A press goes from a hook to the session, which
 * counts it only when it comes from the selected mouse while the pointer is over the capture zone;
 * a learned button then shows as a row. Done or the idle timeout stores the layout, and leaving
 * before that discards it. The zone's place is known only after it has been shown, so the event
 * loop must run before a press can count. The last part tests the zone's frame reporter in windows
 * of its own.
 */
#include "MousePageFixture.h"

#include "devices/MouseDeviceRepository.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/IdentificationScreenFrameReporter.h"
#include "ui/mouse/MouseIdentificationPanel.h"
#include "ui/settings/MouseButtonNames.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace velmora::mousepagetest {
namespace {

using State = ButtonIdentificationSession::State;

// The helpers stand in for the hardware: they call the hooks the page installed and then let the
// event loop run, so a test sees the redrawn page.
class Identification : public MousePageFixture {
protected:
    // Opens the page and starts identification with the Identify button, as the user does.
    MouseIdentificationPanel& startByIdentifyButton() {
        openPage();
        click(find<QAbstractButton>(QStringLiteral("identifyButton")));
        QCoreApplication::processEvents(); // the zone is shown and reports where it is
        EXPECT_TRUE(page->isIdentifying());
        EXPECT_TRUE(page->identificationPanel());
        // The reference is good only while the run lasts, since the page drops the panel
        // afterwards.
        return *page->identificationPanel();
    }
    // In screen coordinates, the same ones the zone reports its frame in. The panel must exist, as
    // it is used unchecked.
    QPointF zoneCentre() const {
        auto* zone = page->identificationPanel()->captureZone();
        return QPointF(zone->mapToGlobal(zone->rect().center()));
    }
    // Null when no panel is open.
    QAbstractButton* closeButton() const {
        return page->identificationPanel() ? page->identificationPanel()->findChild<SettingsCloseButton*>()
                                           : nullptr;
    }
    void pointAtZone() { services.pointer = zoneCentre(); }
    // 2000 pixels below the centre lies well outside the small zone. The zone's place is still
    // asked for, so this too needs an open panel.
    void pointElsewhere() { services.pointer = zoneCentre() + QPointF(0, 2000); }
    // A press as the mouse monitor's raw HID sink delivers it, then the page's posted redraw.
    void press(std::int16_t button, const QString& device = QStringLiteral("mouse:1"), bool isDown = true) {
        ASSERT_TRUE(services.hooks.button) << "no button hook installed";
        services.hooks.button(button, device, isDown);
        QCoreApplication::processEvents();
    }
    // Diverted controls as the HID++ divert reader reports them.
    void divert(const std::set<std::uint16_t>& controls, const QString& device = QStringLiteral("mouse:1")) {
        ASSERT_TRUE(services.hooks.controls) << "no diverted-controls hook installed";
        services.hooks.controls(device, controls);
        QCoreApplication::processEvents();
    }
    // A tilt comes as a direction without a button number, and its device may be unknown.
    void tilt(bool right, std::optional<QString> device) {
        ASSERT_TRUE(services.hooks.scroll);
        services.hooks.scroll(right, device);
        QCoreApplication::processEvents();
    }
    // Reads the repository and not the page, so a layout that is only shown does not count as
    // stored.
    std::map<std::int32_t, QString> storedSlots() {
        return MouseDeviceRepository(context).loadMappings(QStringLiteral("mouse:1"));
    }
    std::vector<std::pair<QString, QString>> rows() const { return page->identificationPanel()->shownRows(); }
    // Profiles made here differ in the model name alone. Their buttons carry no control id, so a
    // test for diverted controls has to add one.
    static MouseProfile vendorProfile(const QString& model) {
        MouseProfile profile;
        profile.vendorID = 1133;
        profile.productID = 0x4082;
        profile.brand = QStringLiteral("Logitech");
        profile.model = model;
        for (const auto& [slot, number] :
             std::vector<std::pair<QString, int>>{{"L", 0}, {"R", 1}, {"M", 2}}) {
            MouseProfile::MouseButton button;
            button.id = number;
            button.slot = slot;
            profile.buttons.push_back(button);
        }
        return profile;
    }
};

TEST_F(Identification, PressesOverTheZoneAreLearnedAndDoneStoresTheMousesLayout) {
    openPage();
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("setupHint"))) << "a mouse never set up shows the hint";
    MouseIdentificationPanel& panel = startByIdentifyButton();
    EXPECT_EQ(page->inspectorSelection(), "identification");
    EXPECT_TRUE(services.hooksInstalled());
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("setupHint"))) << "hidden while identifying";
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("identifyButton"))) << "the Identify button stays";
    EXPECT_EQ(panel.shownStatus(), "Listening for button presses…");
    EXPECT_FALSE(find(QStringLiteral("identifiedSection"))) << "no list before the first event";
    EXPECT_EQ(panel.modelField()->text(), "Select your model");

    pointAtZone();
    press(3);
    press(3, QStringLiteral("mouse:1"), false); // a release
    press(3);                                   // the same button again
    press(5, QStringLiteral("mouse:2"));        // another mouse
    press(20);
    press(20); // an unknown button twice: one row
    tilt(true, std::nullopt);
    pointElsewhere();
    press(4); // outside the zone, whose frame is known by now
    tilt(false, QStringLiteral("mouse:1"));

    // Rows stand in the order of learning. The release, the repeats, the other mouse and the two
    // events away from the zone have added nothing.
    const std::vector<std::pair<QString, QString>> expected = {
        {mouseButtonDisplayName(QStringLiteral("S1")), "Slot"},
        {mouseButtonDisplayName(std::int16_t(20), nullptr), "Unknown"},
        {mouseButtonDisplayName(QStringLiteral("WR")), "Slot"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(find(QStringLiteral("identifiedSection")));
    EXPECT_EQ(page->identificationPanel(), &panel) << "the panel stays while presses arrive";

    // Done is clicked with the pointer on it: that click is outside the zone and does not count.
    press(0);
    click(panel.doneButton());
    EXPECT_EQ(panel.shownStatus(), "Completed — layout applied");
    EXPECT_FALSE(panel.doneButton()->isVisibleTo(&panel));
    EXPECT_EQ(rows().size(), 3u);
    const std::map<std::int32_t, QString> stored = storedSlots();
    // Buttons 3 and 20 and the tilt were learned, the tilt being stored under -1. Buttons 0, 1, 2
    // and 4 come from what the mouse reports, so S2 is present although its press did not count.
    const std::map<std::int32_t, QString> layout = {{-1, "WR"}, {0, "L"},  {1, "R"},   {2, "M"},
                                                    {3, "S1"},  {4, "S2"}, {20, "B20"}};
    EXPECT_EQ(stored, layout) << "the reported buttons with the learned slots laid over them";

    // The panel closes 1.2 seconds after finishing: still open at 1.1, gone after another 0.1.
    services.manualScheduler.advance(1.1);
    EXPECT_TRUE(page->isIdentifying()) << "the result stays readable for a moment";
    services.manualScheduler.advance(0.1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->isIdentifying());
    EXPECT_FALSE(services.hooksInstalled()) << "the hooks are removed with the run";
    EXPECT_FALSE(page->inspectorSelection());
    EXPECT_TRUE(find(QStringLiteral("pointerAndScroll"))) << "the overview is back";
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("setupHint"))) << "an identified mouse needs no hint";
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("identifyButton")));
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("slot-B20"))) << "the learned button has its chip";
}

// A diverted control is known by its control id: the first profile button with that id gives the slot.
// Another mouse's controls, a control no profile knows and a press away from the zone add nothing.
TEST_F(Identification, ADivertedControlPressedOverTheZoneIdentifiesItsSlot) {
    MouseProfile profile = vendorProfile(QStringLiteral("MX Master 3"));
    MouseProfile::MouseButton thumb;
    // The button number and the control id differ on purpose: the slot T must be found through the
    // control id, and 5 plays no part.
    thumb.id = 5;
    thumb.cid = 0x00C3;
    thumb.slot = QStringLiteral("T");
    profile.buttons.push_back(thumb);
    services.database.devices = {profile};
    MouseIdentificationPanel& panel = startByIdentifyButton();
    // Three reports follow that teach nothing, each for one reason: the pointer is away, the mouse
    // is another one, the control is in no profile.
    pointElsewhere();
    divert({0x00C3});
    pointAtZone();
    divert({0x00C3}, QStringLiteral("mouse:2"));
    divert({0x0999});
    EXPECT_TRUE(rows().empty());
    // The same control on the right mouse with the pointer in place now counts, so the earlier
    // refusals did not block it.
    divert({0x00C3});
    divert({0x00C3, 0x0999}); // held again with an unknown one: the same slot, no second row
    const std::vector<std::pair<QString, QString>> expected = {
        {mouseButtonDisplayName(QStringLiteral("T")), "Slot"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(panel.shownStatus(), "Listening for button presses…");
}

TEST_F(Identification, ThirtySecondsWithoutACountedPressTimeOutAndKeepWhatWasLearned) {
    startByIdentifyButton();
    pointAtZone();
    // The press at 20 seconds counts and restarts the 30 seconds of idle time, which moves the
    // timeout from 30 to 50.
    services.manualScheduler.advance(20);
    press(4);
    services.manualScheduler.advance(29);
    pointElsewhere();
    press(3); // does not count, so it does not restart the idle time
    // At 49 seconds the run would long be over had the press at 20 not restarted the time.
    EXPECT_EQ(page->identificationSession()->state(), State::listening);
    // Second 50 is 30 after the last counted press. Had the press outside the zone counted, the
    // run would still be listening.
    services.manualScheduler.advance(1);
    ASSERT_TRUE(page->identificationSession());
    EXPECT_EQ(page->identificationSession()->state(), State::timedOut);
    EXPECT_EQ(page->identificationPanel()->shownStatus(), "Timed out — learned buttons kept");
    // The layout is already stored when the time runs out, before the panel closes.
    EXPECT_EQ(storedSlots().at(4), "S2");
    services.manualScheduler.advance(1.2);
    EXPECT_FALSE(page->isIdentifying());
    EXPECT_EQ(services.manualScheduler.pendingCount(), 0u) << "the idle timer stops with the run";
}

TEST_F(Identification, EveryWayOfLeavingThePanelCancelsAndStoresNothing) {
    services.database.devices = {vendorProfile(QStringLiteral("MX Master 3")),
                                 vendorProfile(QStringLiteral("MX Anywhere 3"))};
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    // The steps look up their widgets when they run, so each acts on the page opened for its own
    // case.
    const std::vector<Case> cases = {
        {"close button", [this] { click(closeButton()); }},
        {"a gesture row",
         [this] {
             chooseSlot("M");
             openGestureRow(GestureType::click);
         }},
        {"Test Gestures", [this] { click(find<QAbstractButton>(QStringLiteral("testGesturesButton"))); }},
        {"the page goes away", [this] { page->hide(); }},
        {"the mouse is unplugged", [this] { services.setDevices({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case leaves no mouse behind, so the device is put back before each run.
        services.setDevices({pageMouse()});
        startByIdentifyButton();
        pointAtZone();
        press(3);
        c.leave();
        QCoreApplication::processEvents();
        EXPECT_FALSE(page->isIdentifying());
        EXPECT_FALSE(page->identificationSession());
        EXPECT_FALSE(services.hooksInstalled());
        // Button 3 was learned before leaving, so an empty store shows that the result was dropped
        // and not that there was none.
        EXPECT_TRUE(storedSlots().empty()) << "a cancelled run stores nothing";
        // Each case begins on a page of its own, with nothing carried over from the run before.
        page.reset();
    }
}

TEST_F(Identification, PickingAModelBindsItAndClosesWithoutStoringPresses) {
    services.database.devices = {vendorProfile(QStringLiteral("MX Master 3")),
                                 vendorProfile(QStringLiteral("MX Anywhere 3"))};
    MouseIdentificationPanel& panel = startByIdentifyButton();
    pointAtZone();
    press(3);
    // The profiles were entered with the Master first, so the menu order can only come from
    // sorting.
    QStringList titles;
    for (QAction* action : panel.modelField()->menu()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"Logitech MX Anywhere 3", "Logitech MX Master 3"})) << "sorted by model";
    ASSERT_TRUE(trigger(panel.modelField()->menu(), QStringLiteral("Logitech MX Master 3")));
    // The binding is kept under "mouse:1", the id that the hooks and the stored layout use, while
    // the page selects the mouse by "runtime:1".
    EXPECT_EQ(services.manualBindings["mouse:1"], "MX Master 3");
    EXPECT_FALSE(page->isIdentifying());
    // Choosing a model ends the run like a cancel: the press of button 3 is thrown away.
    EXPECT_TRUE(storedSlots().empty());
    EXPECT_EQ(page->selectedDeviceID(), "runtime:1");
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("identifyButton"))) << "a bound mouse has a profile";
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("clearModelBinding")));
    // The button is gone, but the call is still possible, so the page itself has to refuse it.
    page->startIdentification();
    EXPECT_FALSE(page->isIdentifying()) << "a mouse with a profile is not identified";
}

TEST_F(Identification, WithoutProfilesOfTheVendorTheMenuSaysSo) {
    MouseIdentificationPanel& panel = startByIdentifyButton();
    const auto actions = panel.modelField()->menu()->actions();
    // A single disabled entry explains the empty choice.
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.front()->text(), "No matching vendor profiles");
    EXPECT_FALSE(actions.front()->isEnabled());
}

TEST_F(Identification, AMouseWithAProfileOffersNoIdentificationAndASecondStartChangesNothing) {
    MouseDevice known = pageMouse();
    known.profile = vendorProfile(QStringLiteral("MX Master 3"));
    // Set before the page opens, so the page sees the mouse with its profile from the beginning.
    services.devices = {known};
    openPage();
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("identifyButton")));
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("setupHint")));
    page->startIdentification();
    EXPECT_FALSE(page->isIdentifying());
    page.reset();

    services.setDevices({pageMouse()});
    startByIdentifyButton();
    ButtonIdentificationSession* first = page->identificationSession();
    page->startIdentification();
    // The same object, not just another session in the same state: a new one would have lost what
    // was learned so far.
    EXPECT_EQ(page->identificationSession(), first);
    // Counted over the whole test: the refused start and the repeated one touched no hooks, so
    // only the real run did.
    EXPECT_EQ(services.hookChanges, 1);
}

TEST_F(Identification, ALearnedExtraButtonStandsInTheRightHandColumnWhileIdentifying) {
    startByIdentifyButton();
    EXPECT_FALSE(find(QStringLiteral("slot-X1")));
    pointAtZone();
    press(6); // "X1"
    auto* picture = find<VirtualMouseView>(QStringLiteral("virtualMouse"));
    ASSERT_TRUE(picture);
    // The chip appears during the run, before Done has stored anything.
    ASSERT_TRUE(picture->chip(QStringLiteral("X1")));
    EXPECT_EQ(picture->chipPlace(QStringLiteral("X1")), VirtualMouseView::extraAnchor(0, 1));
}

TEST_F(Identification, WithNothingLearnedTheStatusSaysSoAndNothingIsStored) {
    struct Case {
        const char* name;
        std::function<void()> finish;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"Done", [this] { click(page->identificationPanel()->doneButton()); },
         "Completed — nothing identified"},
        {"timeout", [this] { services.manualScheduler.advance(30); }, "Timed out — no buttons pressed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.setDevices({pageMouse()});
        startByIdentifyButton();
        // The pointer is over the zone, so the wrong mouse is the only reason left for the press
        // not to count.
        pointAtZone();
        press(5, QStringLiteral("mouse:2")); // another mouse's press teaches nothing
        c.finish();
        EXPECT_EQ(page->identificationPanel()->shownStatus(), c.status);
        // Without a learned button even the buttons the mouse reports are not stored, unlike after
        // a run that learned something.
        EXPECT_TRUE(storedSlots().empty());
        page.reset();
    }
}

TEST_F(Identification, TheResultIsStoredEvenWhenThePageGoesAwayRightAfterFinishing) {
    struct Case {
        const char* name;
        std::function<void()> finish;
    };
    const std::vector<Case> cases = {
        {"Done", [this] { page->identificationPanel()->doneButton()->click(); }},
        {"timeout", [this] { services.manualScheduler.advance(30); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored, or the second case could pass on the first one's
        // result.
        MouseDeviceRepository(context).saveMappings({}, QStringLiteral("mouse:1"));
        ASSERT_TRUE(storedSlots().empty());
        services.setDevices({pageMouse()});
        startByIdentifyButton();
        pointAtZone();
        press(3);
        c.finish();
        // No event is processed between finishing and this reset. A save left to an event posted
        // to the page would be lost with it, so the layout must be written while finishing.
        page.reset(); // the window closes before the next turn of the event loop
        QCoreApplication::processEvents();
        EXPECT_EQ(storedSlots()[3], "S1") << "the layout the panel called applied is stored";
    }
}

TEST_F(Identification, NoMouseSelectedStartsNothing) {
    services.setDevices({});
    openPage();
    EXPECT_FALSE(page->selectedDevice());
    // Called directly, since the page has to refuse the run itself when no mouse is selected.
    page->startIdentification();
    EXPECT_FALSE(page->isIdentifying());
    EXPECT_FALSE(page->identificationSession());
    EXPECT_EQ(services.hookChanges, 0) << "no hooks for a run without a mouse";
}

TEST_F(Identification, APressCountsOnlyWhileTheZoneIsOnScreenAndThePointerOverIt) {
    openPage();
    services.pointer = QPointF(5, 5); // anywhere
    // Started without the helper, which would run the event loop and so let the zone report its
    // place too early for this test.
    page->startIdentification();
    ASSERT_TRUE(page->isIdentifying());
    // The helper delivers the press first and runs the event loop after it. The press therefore
    // meets a zone without a frame, and the zone is shown by the time the next one comes.
    press(3); // the panel is shown on a later turn: its zone has not said where it is yet
    EXPECT_TRUE(page->identificationSession()->identifiedSlots().empty()) << "counted before the zone showed";

    pointAtZone();
    press(4);
    EXPECT_EQ(page->identificationSession()->identifiedSlots(), std::set<QString>{"S2"});

    // Only the zone is hidden and the pointer stays where it was, so a frame remembered from
    // before would wrongly let the next press count.
    page->identificationPanel()->captureZone()->hide(); // the zone leaves the screen, the run goes on
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->isIdentifying());
    press(6);
    EXPECT_EQ(page->identificationSession()->identifiedSlots(), std::set<QString>{"S2"})
        << "a press counted while the zone was hidden";
}

TEST_F(Identification, ADelayedCloseSparesARunStartedMeanwhile) {
    MouseIdentificationPanel& panel = startByIdentifyButton();
    click(panel.doneButton());
    ASSERT_GT(services.manualScheduler.pendingCount(), 0u) << "the delayed close is scheduled";
    // Closing by hand comes before the scheduled close, which must then not survive into the next
    // run.
    click(closeButton()); // within the 1.2 s
    EXPECT_FALSE(page->isIdentifying());
    EXPECT_EQ(services.manualScheduler.pendingCount(), 0u) << "closing cancels the delayed close";
    click(find<QAbstractButton>(QStringLiteral("identifyButton")));
    ASSERT_TRUE(page->isIdentifying());
    // 1.5 seconds is past the 1.2 of the first run's close, so a leftover timer would have fired
    // by now.
    services.manualScheduler.advance(1.5);
    EXPECT_TRUE(page->isIdentifying()) << "the first run's delayed close ended the second run";
    EXPECT_EQ(page->identificationSession()->state(), State::listening);
}

// --- The capture zone's frame reporter.

class FrameReporter : public ::testing::Test {
protected:
    FrameReporter() {
        // The layout puts the holder at (20, 30) in the window and the reporter sits at (10, 10)
        // in the holder, which makes (30, 40) from the window's corner.
        window.setGeometry(100, 100, 300, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 30, 20, 20);
        holder = new QWidget();
        layout->addWidget(holder);
        // Keeps every report in order. An empty one means the zone is not on screen.
        reporter = new IdentificationScreenFrameReporter(
            [this](std::optional<QRectF> frame) { reports.push_back(frame); }, holder);
        reporter->setGeometry(10, 10, 120, 60);
    }
    // Worked out anew on each call, so it follows the widgets after every move.
    QRectF expectedFrame() const { return {QPointF(reporter->mapToGlobal(QPoint(0, 0))), QSizeF(120, 60)}; }

    QWidget window;
    QWidget* holder;
    IdentificationScreenFrameReporter* reporter;
    std::vector<std::optional<QRectF>> reports;
};

TEST_F(FrameReporter, ReportsTheScreenFrameWheneverTheZoneOrItsWindowMovesAndNothingWhenHidden) {
    window.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), expectedFrame());

    // Moving a window sends no move event to the widgets inside it, so the reporter has to watch
    // the window to notice.
    window.move(400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.back(), expectedFrame()) << "a moved window";
    // Checks the place against fixed numbers as well, since the expected frame above is computed
    // from the reporter itself.
    EXPECT_EQ(reports.back()->topLeft(), QPointF(window.mapToGlobal(QPoint(0, 0))) + QPointF(30, 40));

    // The reporter keeps its place within the holder, so this move too is visible only on the
    // ancestor.
    holder->move(holder->pos() + QPoint(5, 7)); // an ancestor moves, as a scroll area scrolls
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.back(), expectedFrame()) << "a moved ancestor";

    // The exact count matters: hiding a window hides its children too, and this must not turn into
    // several reports.
    const std::size_t before = reports.size();
    window.hide();
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), before + 1) << "hiding reports once";
    EXPECT_EQ(reports.back(), std::nullopt);
}

TEST_F(FrameReporter, InAnotherWindowOnlyThatWindowIsWatched) {
    window.show();
    QWidget other;
    other.setGeometry(600, 100, 200, 200);
    other.show();
    QCoreApplication::processEvents();
    // Qt hides a widget when its parent changes, so the holder has to be shown again.
    holder->setParent(&other);
    holder->show();
    QCoreApplication::processEvents();
    const auto watched = reporter->watchedWidgets();
    // The watched widgets are the ancestors up to the window, nearest first. The old window must
    // have dropped out.
    EXPECT_EQ(watched, (std::vector<QWidget*>{holder, &other}));
    EXPECT_EQ(reports.back(), expectedFrame());
    const std::size_t before = reports.size();
    window.move(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), before) << "the old window no longer reports";
    // The new window has taken over the old one's part: moving it brings a fresh frame.
    other.move(650, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.back(), expectedFrame());
}

} // namespace
} // namespace velmora::mousepagetest

/*
 * Drives the settings shell and window against fake services and a hand-moved clock. The fixture's
 * draft coordinator is shared with each shell or window built on it, so a page switch or a close
 * can be seen through its flags. Window tests go on to keyboard focus, the saved frame, the pause
 * button and the storage notice, with frames and notices depending on the defaults object passed
 * in. Placement on screens is checked twice, as a plain calculation on rectangles and through a
 * real window shown again. Many steps run the event loop before checking, since layout, focus
 * changes and sidebar replacement can finish on a later turn.
 */
#include "FakeSettingsServices.h"
#include "support/FullDisk.h"

#include "core_kit/Clock.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/PlaceholderPage.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::FakeSettingsServices;

namespace {

// The order of the members matters: the scheduler is built on the clock and the services on the
// scheduler, so each must exist before the next.
struct ShellFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeSettingsServices services{scheduler};
    SettingsDraftCoordinator drafts;
    QStringList flagEvents;

    ShellFixture() {
        // The theme is shared by the whole process, so the destructor has to lift this override or
        // later tests would run with it.
        SettingsTheme::shared().setForcedReduceMotion(true);
        // The handlers record only which signal came, not its value, so a test can compare the
        // order of the two.
        QObject::connect(&drafts, &SettingsDraftCoordinator::isEditingChanged,
                         [this] { flagEvents << "editing"; });
        QObject::connect(&drafts, &SettingsDraftCoordinator::isDirtyChanged,
                         [this] { flagEvents << "dirty"; });
    }
    ~ShellFixture() override { SettingsTheme::shared().setForcedReduceMotion(std::nullopt); }
};

TEST(SettingsPage, RawValuesAndTitles) {
    EXPECT_EQ(settingsPageFromString("inputSources"), SettingsPage::inputSources);
    // Raw values are matched with their case, so a capitalised name finds no page.
    EXPECT_EQ(settingsPageFromString("Mouse"), std::nullopt);
    EXPECT_EQ(settingsPageTitle(SettingsPage::home), "Qyro");
    EXPECT_EQ(settingsPageTitle(SettingsPage::inputSources), "Input Sources");
}

TEST_F(ShellFixture, SwitchingPagesDiscardsTheEditAndTheSamePageChangesNothing) {
    SettingsShellView shell(services, drafts);
    EXPECT_EQ(shell.selectedPage(), SettingsPage::mouse);
    EXPECT_NE(shell.pageView()->findChild<PlaceholderPage*>(), nullptr);
    drafts.setEditing(true);
    drafts.setDirty(true);
    // Drops whatever setting the two flags logged, so that the list shows only what selectPage
    // causes.
    flagEvents.clear();
    shell.selectPage(SettingsPage::mouse);
    EXPECT_TRUE(flagEvents.isEmpty());
    EXPECT_TRUE(drafts.isDirty());

    // A real switch clears the draft, publishes editing before dirty, and stores the new page's
    // raw value in the services.
    shell.selectPage(SettingsPage::general);
    EXPECT_EQ(flagEvents, (QStringList{"editing", "dirty"}));
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
    EXPECT_EQ(services.page, "general");
    EXPECT_NE(shell.pageView()->findChild<GeneralPage*>(), nullptr);
}

TEST_F(ShellFixture, ExactlyOneSidebarButtonIsSelectedAndClicksSwitch) {
    SettingsShellView shell(services, drafts);
    // The shell starts on the mouse page and no page here follows itself, so each click is a real
    // switch and never the case that changes nothing.
    for (SettingsPage page : {SettingsPage::keyboard, SettingsPage::home, SettingsPage::general}) {
        int selected = 0;
        for (auto* button : shell.sidebar()->buttons())
            selected += button->isSelected();
        EXPECT_EQ(selected, 1);
        // The click replaces the sidebar while this loop is still walking the old one's buttons.
        // That works because the old sidebar lives until a later turn of the event loop.
        for (auto* button : shell.sidebar()->buttons())
            if (button->page() == page) button->click();
        QCoreApplication::processEvents(); // the old sidebar goes on a later turn
        EXPECT_EQ(shell.selectedPage(), page);
        // The sidebar is asked for again, because the one clicked above has been replaced.
        for (auto* button : shell.sidebar()->buttons())
            EXPECT_EQ(button->isSelected(), button->page() == page);
    }
}

TEST_F(ShellFixture, MissingVersionShowsAnEmDash) {
    // Only the version is taken away; the build number in brackets must still appear in the
    // tooltip.
    services.version.reset();
    SettingsShellView shell(services, drafts);
    EXPECT_EQ(shell.sidebar()->footerToolTip(), QString::fromUtf8("Version — (142)"));
    bool sawVersion = false;
    for (auto* label : shell.sidebar()->findChildren<QLabel*>())
        sawVersion |= label->text() == QString::fromUtf8("v—");
    EXPECT_TRUE(sawVersion);
}

TEST_F(ShellFixture, GeometryAtTheSmallestWindowAndWider) {
    services.page = "general";
    SettingsShellView shell(services, drafts);
    // Asks for far less than the minimum, so the size checked below is the smallest the shell
    // allows.
    shell.resize(100, 100);
    shell.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.size(), QSize(880, 500));
    EXPECT_EQ(shell.sidebar()->width(), 56);
    auto* layout = shell.findChild<SettingsWorkspaceLayout*>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contextColumn()->width(), 224);
    // At 880 wide the four parts take 56 + 224 + 318 + 280 = 878, which leaves 2 pixels over.
    EXPECT_EQ(layout->contentColumn()->width(), 318);
    EXPECT_EQ(layout->inspectorColumn()->width(), 280);
    shell.resize(1080, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.sidebar()->width(), 56);
    EXPECT_EQ(layout->contextColumn()->width(), 224);
    // The 200 pixels gained by going from 880 to 1080 all go to the content column, 318 + 200 =
    // 518, while the others keep their widths.
    EXPECT_EQ(layout->contentColumn()->width(), 518);
    EXPECT_EQ(layout->inspectorColumn()->width(), 280);
}

TEST_F(ShellFixture, InspectorPresentationReplacesOnlyOnANewSelection) {
    int details = 0;
    InspectorPresentation presentation([] { return new QLabel("overview"); },
                                       [&](const QString& key) {
                                           // Counts how often a detail view is built: selecting a,
                                           // a and b must give 2, as the repeated a keeps its
                                           // view.
                                           ++details;
                                           return new QLabel(key);
                                       });
    presentation.setSelection(QStringLiteral("a"));
    QWidget* first = presentation.currentView();
    presentation.setSelection(QStringLiteral("a"));
    EXPECT_EQ(presentation.currentView(), first);
    presentation.setSelection(QStringLiteral("b"));
    EXPECT_NE(presentation.currentView(), first);
    EXPECT_EQ(details, 2);
    presentation.setSelection(std::nullopt);
    // The cast holds because currentView() hands back the very widget the factory made, here the
    // QLabel from the overview factory.
    EXPECT_EQ(static_cast<QLabel*>(presentation.currentView())->text(), "overview");
}

// Pause takes the focus only from Tab or Shift-Tab: the window opens on the page's first control, a
// focused control that goes (a save rebuilds the editor) hands the focus to its editor, and a Space
// after either never pauses the program.
TEST_F(ShellFixture, TheFocusStaysInThePageAndOnlyTabReachesPause) {
    services.page = QStringLiteral("general");
    SettingsWindow window(services, drafts, services.defaults);
    window.makeKeyAndOrderFront();
    // Qt gives keyboard focus within the active window, so the test makes this window active
    // itself.
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QWidget* pageView = window.shell()->pageView();
    QWidget* focused = window.focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_NE(focused, window.enabledButton());
    EXPECT_EQ(focused, SettingsWindow::firstControl(pageView)) << focused->metaObject()->className();
    // Space presses a focused button, so if Pause held the focus the master switch would go off
    // here.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(services.masterSwitch);

    // The focused control goes away while its editor stays: the focus lands in that editor.
    auto* field = new QLineEdit(pageView);
    field->setObjectName(QStringLiteral("goesAway"));
    field->show();
    // A reason other than Tab, so this focus change is not one that may lead to Pause.
    field->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.focusWidget(), field);
    // Left to itself, Qt passes the focus of a hidden widget along the tab order, which could end
    // on Pause.
    field->hide(); // as a save replaces it
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.focusWidget());
    EXPECT_NE(window.focusWidget(), window.enabledButton());
    EXPECT_TRUE(pageView->isAncestorOf(window.focusWidget()));
    QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(services.masterSwitch) << "the Space reached Pause";

    // The keyboard still reaches Pause, and a Space there pauses.
    bool reached = false;
    // The limit of 60 steps makes the test fail instead of running forever if Pause cannot be
    // reached.
    for (int tab = 0; tab < 60 && !reached; ++tab) {
        // Qt reports Shift-Tab as the Backtab key with Shift held, so both are given. The focused
        // widget is looked up afresh, as each step moves it.
        QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        reached = window.focusWidget() == window.enabledButton();
    }
    ASSERT_TRUE(reached) << "Shift-Tab never reached Pause";
    QTest::keyClick(window.enabledButton(), Qt::Key_Space);
    EXPECT_FALSE(services.masterSwitch);
}

TEST_F(ShellFixture, WindowRestoresItsFrameAndFollowsTheMasterSwitch) {
    {
        // This window lives in its own block so that it is gone before the second is built; only
        // the defaults carry the frame from one to the other.
        SettingsWindow window(services, drafts, services.defaults);
        window.setGeometry(140, 120, 1000, 640);
        window.makeKeyAndOrderFront();
        QCoreApplication::processEvents();
        int closes = 0;
        window.setOnWillClose([&] { ++closes; });
        drafts.setDirty(true);
        // The qualified name calls Qt's own close, which sends the close event a user's click
        // would send. It must report the close once and drop the draft.
        window.QWidget::close(); // as the user closes it
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(drafts.isDirty());
    }
    EXPECT_TRUE(services.defaults.contains(SettingsWindow::frameKey));
    SettingsWindow reopened(services, drafts, services.defaults);
    EXPECT_EQ(reopened.size(), QSize(1000, 640));
    EXPECT_GE(reopened.minimumHeight(), 544);

    SettingsSmallButton* button = reopened.enabledButton();
    // Measured while the button says Pause and compared at the end, after the text has gone to
    // Resume and back, so that the changes leave no different width behind.
    const int width = button->width();
    EXPECT_EQ(button->text(), "Pause");
    EXPECT_EQ(button->toolTip(), "Pause Velmora");
    button->click();
    EXPECT_FALSE(services.masterSwitch);
    EXPECT_EQ(button->text(), "Resume");
    EXPECT_EQ(button->accessibleName(), "Enable Velmora");
    // The switch is changed through the services and not by a click, so the button has to follow
    // their state.
    services.setMasterSwitchOn(true); // from the status menu
    EXPECT_EQ(button->text(), "Pause");
    EXPECT_EQ(button->width(), width);
}

} // namespace

namespace {

// Where the window goes when it is shown, for the screens left: one that holds the frame keeps it; a
// frame on a screen since removed goes whole onto the one it overlaps most, else the nearest.
TEST(SettingsWindowPlacement, AFrameIsPutWholeOnARemainingScreen) {
    // The second screen continues the first to the right, so a frame can straddle them. At x 1000
    // and 924 wide, it has 280 pixels on the left and 644 on the right, so it goes to the right
    // one and starts at 1280.
    const QRect left(0, 0, 1280, 800), right(1280, 0, 1920, 1080), below(0, 800, 1280, 1024);
    // A frame moves only as far as it must. With its screen gone, x 1500 becomes 1280 - 924 = 356
    // and y stays 100; at y 700 the bottom limit gives 800 - 588 = 212. A frame 900 high would
    // need y -100 on a screen 800 high, so the top edge wins and y is 0.
    const struct {
        const char* name;
        QRect frame;
        std::vector<QRect> screens;
        QRect placed;
    } cases[] = {
        {"on its screen: kept", {100, 80, 924, 588}, {left, right}, {100, 80, 924, 588}},
        {"on the second screen: kept", {1500, 100, 924, 588}, {left, right}, {1500, 100, 924, 588}},
        {"its screen unplugged: onto the one left", {1500, 100, 924, 588}, {left}, {356, 100, 924, 588}},
        {"across two screens: onto the one it overlaps most",
         {1000, 50, 924, 588},
         {left, right},
         {1280, 50, 924, 588}},
        {"overlapping one a little: onto it", {1200, 700, 924, 588}, {left}, {356, 212, 924, 588}},
        {"above every screen: onto the nearest", {-3000, -2000, 924, 588}, {right, left}, {0, 0, 924, 588}},
        {"below the first screen, which is gone", {200, 1000, 924, 588}, {below}, {200, 1000, 924, 588}},
        {"larger than the screen: its top left on it", {1500, 300, 1000, 900}, {left}, {280, 0, 1000, 900}},
        {"no screen known: kept", {1500, 100, 924, 588}, {}, {1500, 100, 924, 588}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = SettingsWindow::frameOnScreens(c.frame, c.screens);
        EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                    << placed.height();
        // Each screen in the table is at least 1280 by 800, so a frame within that size must fit
        // whole on one of them. The larger frame and the case without screens are left out.
        if (c.placed.width() <= 1280 && c.placed.height() <= 800 && !c.screens.empty()) {
            EXPECT_TRUE(std::any_of(c.screens.begin(), c.screens.end(),
                                    [&](const QRect& screen) { return screen.contains(placed); }));
        }
    }
}

// A window closed while it stood on a screen since removed is brought back at its next showing, not
// only when it is first built.
TEST_F(ShellFixture, AWindowShownAgainAfterItsScreenWentIsBackOnTheScreen) {
    SettingsWindow window(services, drafts, services.defaults);
    window.makeKeyAndOrderFront();
    window.QWidget::close();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is moved while hidden, so only the next showing can bring it back.
    window.move(screen.right() + 700, screen.top() + 40); // where the removed screen was
    window.makeKeyAndOrderFront();
    QCoreApplication::processEvents();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.intersects(frame)) << frame.x() << "," << frame.y();
    EXPECT_GE(frame.left(), screen.left());
    EXPECT_GE(frame.top(), screen.top());
    // Placing the frame again must not move it, which shows that it already stands where the
    // calculation would put it.
    EXPECT_EQ(frame, SettingsWindow::frameOnScreens(frame, {screen}))
        << "not as far on the screen as it fits";
}

// What the window says when changes are not kept: the store's reason first, else the settings file's.
TEST_F(ShellFixture, TheWindowSaysWhenChangesCannotBeKeptAndWhy) {
    velmora::testing::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    UserDefaults defaults(disk.filePath("defaults.json"));
    // Written while there is still room, so the defaults start out with a save that worked and no
    // notice is due.
    defaults.set("kept", true);
    SettingsWindow window(services, drafts, defaults);
    window.makeKeyAndOrderFront();
    EXPECT_EQ(window.storageNotice(), "");
    auto* notice = window.findChild<QWidget*>("VelmoraSettingsStorageNotice");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());

    ASSERT_TRUE(disk.fill());
    window.QWidget::close(); // writes the frame: the disk refuses it
    window.makeKeyAndOrderFront();
    EXPECT_EQ(window.storageNotice(), "Your settings could not be saved: the disk is full.");
    EXPECT_TRUE(notice->isVisible());

    // The defaults still hold their own failure, so this shows that the reason from the services
    // takes its place. The window reads it when changed is emitted.
    services.changesNotKept =
        "Changes can't be kept now: the disk is full. Your mappings keep working as saved.";
    emit services.changed();
    EXPECT_EQ(window.storageNotice(), services.changesNotKept);

    services.changesNotKept.clear();
    disk.empty();
    // Both causes have to go before the notice does: the services' reason is cleared, and the
    // defaults write again once there is room. The signal comes last so that the window looks at
    // the new state.
    defaults.set("after", 1);
    emit services.changed();
    EXPECT_EQ(window.storageNotice(), "");
    EXPECT_FALSE(notice->isVisible());
}

} // namespace

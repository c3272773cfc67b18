/*
 * Checks the General settings page and the rules behind it, with the program's state supplied by a
 * fake. The plain tests call the counting, readiness and mail link functions directly. The fixture
 * tests set fields on the fake, build a page, and read back the labels, buttons and rows it would
 * show; a change made later reaches the page through the fake's changed signal. Since the page
 * replaces its views when it refreshes, widgets have to be looked up again after a change, and
 * hidden leftovers skipped. Clicks are judged by what the fake recorded.
 */
#include "FakeSettingsServices.h"
#include "support/AccessWorlds.h"

#include "core_kit/Clock.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::AccessWorld;
using velmora::testing::accessWorlds;
using velmora::testing::FakeSettingsServices;

namespace {

// The order of the members matters: the scheduler refers to the clock and the services to the
// scheduler, so each must be built before the next and destroyed after it.
struct GeneralPageFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeSettingsServices services{scheduler};

    GeneralPageFixture() { SettingsTheme::shared().setForcedReduceMotion(true); }
    // The theme is shared by the whole process, so the override is lifted here; otherwise it would
    // carry over into tests that run later.
    ~GeneralPageFixture() override { SettingsTheme::shared().setForcedReduceMotion(std::nullopt); }

    // Collects whole label texts, so contains() on the result matches a complete label; to find a
    // phrase inside a longer label, the tests join the list first.
    static QStringList texts(QWidget* root) {
        QStringList all;
        // Visibility is asked relative to root, which lets this work on a page that was never
        // shown on screen.
        for (auto* label : root->findChildren<QLabel*>())
            if (label->isVisibleTo(root)) all << label->text(); // replaced views are hidden until deleted
        return all;
    }
    // Only the views on show: replaced ones stay hidden children until their deferred deletion.
    template <class T> static QList<T*> shown(QWidget* root, const QString& name = {}) {
        // With no name given, children of type T match whatever they are called.
        QList<T*> found;
        for (T* child : root->findChildren<T*>(name))
            if (child->isVisibleTo(root)) found << child;
        return found;
    }
    // Counts from 0 among the visible navigation rows; the tests use 1 for the permissions row.
    // Call it again after a change instead of keeping the pointer, because a refresh may have
    // replaced the row.
    static SettingsCategoryNavigationRow* row(GeneralPage& page, int index) {
        return shown<SettingsCategoryNavigationRow>(
                   page.findChild<SettingsWorkspaceLayout*>()->contextColumn())
            .at(index);
    }
    static QWidget* inspector(GeneralPage& page) {
        return page.findChild<SettingsWorkspaceLayout*>()->inspectorColumn();
    }
    static QWidget* content(GeneralPage& page) {
        return page.findChild<SettingsWorkspaceLayout*>()->contentColumn();
    }
};

// A missing permission outranks the switch: with input monitoring missing and the switch off, the
// answer is needsAttention and not paused. Paused needs both permissions.
TEST(GeneralPageRules, ReadinessTable) {
    struct Case {
        bool accessibility, inputMonitoring, on;
        AppReadiness expected;
    };
    for (const Case& c : std::vector<Case>{{true, true, true, AppReadiness::ready},
                                           {true, true, false, AppReadiness::paused},
                                           {false, true, true, AppReadiness::needsAttention},
                                           {true, false, false, AppReadiness::needsAttention},
                                           {false, false, false, AppReadiness::needsAttention}})
        EXPECT_EQ(appReadiness(c.accessibility, c.inputMonitoring, c.on), c.expected);
}

TEST(GeneralPageRules, CountsLeaveOutBuiltInDevicesAndInputSourceSwitches) {
    // One device is left out of each list: two give 1 here, and three give 2 below.
    EXPECT_EQ(countedMice({{0x05AC, 0x0269}, {0x046D, 0xC52B}}), 1);
    EXPECT_EQ(countedMice({{0x05AC, 0x0265}, {0x004C, 0x030D}, {0x046D, 0x0269}}), 2);
    // Of four entries only the exact switchInputSource is dropped. An entry without a type still
    // counts, and so does the capitalised spelling, since the comparison respects case.
    EXPECT_EQ(countedShortcuts({QStringLiteral("keyboardShortcut"), QStringLiteral("switchInputSource"),
                                std::nullopt, QStringLiteral("SwitchInputSource")}),
              3);
}

TEST(GeneralPageRules, SupportTextAndMailLinkAreEncodedNotConcatenated) {
    // The values carry the characters that break a link glued together by hand: an ampersand, an
    // equals sign, a plus and spaces.
    const SupportInformation info{"1.4.2", "Unknown", "12.4 & more", "Box=1+1"};
    EXPECT_EQ(info.systemInformation(),
              QStringLiteral("Velmora: 1.4.2\nBuild ID: Unknown\nSystem: 12.4 & more\nDevice: Box=1+1"));
    const QUrl mail = GeneralLinks::supportEmail(info.systemInformation());
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), QString::fromLatin1(GeneralLinks::supportAddress));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2); // '&' in the text never splits the query
    // Percent decoding leaves a plus sign alone, so a subject encoded form-style as
    // Velmora+Support would fail this comparison.
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue("subject", QUrl::FullyEncoded).toLatin1()),
              "Velmora Support");
    const QString body =
        QUrl::fromPercentEncoding(query.queryItemValue("body", QUrl::FullyEncoded).toLatin1());
    // The room for the user's description comes before the separator, and the system lines must
    // survive the round trip unchanged, line breaks included.
    EXPECT_EQ(body, "Please describe what happened:\n\n\n---\n" + info.systemInformation());
    EXPECT_FALSE(mail.toString(QUrl::FullyEncoded).contains(' '));
}

// The expected figures come from the fields set here: 3 app rules and 2 web rules make 5, one of
// the two mice counts, and one of the two keyboard actions counts.
TEST_F(GeneralPageFixture, OpensOnGeneralWithTheOverviewCounts) {
    services.autoSwitches = 1234;
    services.appRules = 3;
    services.webRules = 2;
    services.mice = {{0x05AC, 0x0269}, {0x046D, 0xC52B}};
    services.keyboardActions = {QStringLiteral("keyboardShortcut"), QStringLiteral("switchInputSource")};
    GeneralPage page(services);
    EXPECT_EQ(page.category(), GeneralSettingsCategory::general);
    EXPECT_FALSE(page.supportInspector());
    const QStringList shown = texts(inspector(page));
    EXPECT_TRUE(shown.contains("Overview"));
    EXPECT_TRUE(shown.contains("1234")); // no grouping separators
    EXPECT_TRUE(shown.contains("5"));
    // Only whole labels are counted, so the 1234 above does not add to the two.
    EXPECT_EQ(shown.count("1"), 2); // connected mice and keyboard shortcuts
    EXPECT_FALSE(shown.contains("NEEDS ATTENTION"));
    EXPECT_TRUE(texts(&page).contains("Velmora is ready"));
}

TEST_F(GeneralPageFixture, MissingPermissionShowsAttentionEverywhere) {
    services.accessibility = false;
    services.masterSwitch = false; // a missing permission wins over the paused switch
    GeneralPage page(services);
    EXPECT_EQ(page.readiness(), AppReadiness::needsAttention);
    EXPECT_TRUE(texts(&page).contains("Action required"));
    EXPECT_TRUE(texts(row(page, 1)).contains("Permission required"));
    EXPECT_NE(row(page, 1)->findChild<QWidget*>("attentionSymbol"), nullptr);
    // The card is a button; clicking it must ask for the access that is missing, here the one for
    // sending keys.
    auto cards = shown<QPushButton>(inspector(page), "attentionCard");
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0]->accessibleName(), "How to allow sending keys and scrolls");
    cards[0]->click();
    EXPECT_EQ(services.calls, QStringList{"openAccessibilitySettings"});

    // The gap moves from one permission to the other before a single changed(), so the row must
    // still ask for attention, now for a different reason.
    services.accessibility = true;
    services.inputMonitoring = false;
    emit services.changed();
    EXPECT_TRUE(texts(row(page, 1)).contains("Permission required"));
    services.inputMonitoring = true;
    emit services.changed();
    EXPECT_TRUE(texts(row(page, 1)).contains("System access"));
    // The row is fetched afresh, so this looks at the rebuilt one and not at the hidden row that
    // carried the symbol.
    EXPECT_EQ(row(page, 1)->findChild<QWidget*>("attentionSymbol"), nullptr);
    // The master switch has been off since the start; it shows only now that no permission is
    // missing.
    EXPECT_TRUE(texts(&page).contains("Paused by you"));
}

// The rows name the access in the system's terms: a granted one has no button that opens nothing,
// a missing one says what is missing and how to get it.
TEST_F(GeneralPageFixture, PermissionRowsSayWhatIsMissingAndOfferNoSettingsPage) {
    // The gap keeps the fake's default, rulesNotApplied, which is where the advice to log out and
    // in again comes from.
    services.inputMonitoring = false;
    GeneralPage page(services);
    page.selectCategory(GeneralSettingsCategory::permissions);
    const QStringList missing = texts(content(page));
    EXPECT_TRUE(missing.contains("Reading the mice")) << missing.join('|').toStdString();
    EXPECT_TRUE(missing.join('|').contains("Log out and in again")) << missing.join('|').toStdString();
    EXPECT_EQ(missing.count("Granted"), 1) << "only sending keys is granted";
    // Searches the whole page, not just the content column, so these terms may not turn up in the
    // navigation or the inspector either.
    for (const char* developerWords : {"Input Monitoring", "Accessibility", "Open Settings", "udev", "/dev/"})
        for (const QString& text : texts(&page))
            EXPECT_FALSE(text.contains(QLatin1String(developerWords))) << text.toStdString();
    QStringList titles;
    for (auto* button : shown<SettingsSmallButton>(content(page)))
        titles << button->text();
    EXPECT_EQ(titles.count("How to Allow"), 1) << titles.join('|').toStdString();

    services.inputMonitoring = true;
    emit services.changed();
    // The list is reused, so the old titles must go before the buttons are gathered again from the
    // refreshed column.
    titles.clear();
    for (auto* button : shown<SettingsSmallButton>(content(page)))
        titles << button->text();
    EXPECT_EQ(titles.count("How to Allow"), 0) << titles.join('|').toStdString();
    EXPECT_EQ(texts(content(page)).count("Granted"), 2);
}

// In each world the Permissions rows, Permission Help and the status card say the one truth the
// permission check gives, and nothing of another world's step.
TEST_F(GeneralPageFixture, EveryWorldShowsItsOneStepOnPermissionsAndPermissionHelp) {
    // Set once for all worlds; only the gap differs between them. It is set before each page is
    // built, so no changed() is needed.
    services.inputMonitoring = false;
    for (const AccessWorld& world : accessWorlds()) {
        SCOPED_TRACE(world.name);
        services.accessGap = world.gap;
        GeneralPage page(services);
        page.selectCategory(GeneralSettingsCategory::permissions);
        const QStringList rows = texts(content(page));
        EXPECT_TRUE(rows.contains(world.truth())) << rows.join('|').toStdString();
        EXPECT_TRUE(texts(inspector(page)).contains(QStringLiteral("1. ") + world.truth()))
            << texts(inspector(page)).join('|').toStdString();
        // Leaves Permissions first, so that the loop's first step really switches category and the
        // page has to build that view again.
        page.selectCategory(GeneralSettingsCategory::general);
        for (const GeneralSettingsCategory category :
             {GeneralSettingsCategory::permissions, GeneralSettingsCategory::general}) {
            page.selectCategory(category);
            const QString shown = texts(&page).join('|');
            // The world's own wording is required on Permissions only. On General the test checks
            // just that no other world's wording and no general call to grant permissions appears.
            EXPECT_TRUE(category == GeneralSettingsCategory::general ||
                        shown.contains(QString::fromUtf8(world.says)))
                << shown.toStdString();
            for (const char* other : world.notSaid)
                EXPECT_FALSE(shown.contains(QString::fromUtf8(other))) << shown.toStdString();
            EXPECT_FALSE(shown.contains("Grant the missing permissions")) << "nothing here grants them";
        }
    }
}

TEST_F(GeneralPageFixture, SupportInspectorFollowsTheCategoryRules) {
    GeneralPage page(services);
    page.selectCategory(GeneralSettingsCategory::support);
    EXPECT_TRUE(texts(inspector(page)).contains("Support Details"));
    page.setSupportInspector(SupportInspector::weChat);
    page.selectCategory(GeneralSettingsCategory::support); // the same category keeps the panel
    EXPECT_EQ(page.supportInspector(), SupportInspector::weChat);
    // Leaving the category and coming back drops the chosen panel, unlike selecting the same
    // category again.
    page.selectCategory(GeneralSettingsCategory::general);
    page.selectCategory(GeneralSettingsCategory::support);
    EXPECT_FALSE(page.supportInspector());

    // The Diagnostics Center link opens its panel; its close button returns to the overview.
    for (auto* link : shown<ActionLink>(content(page)))
        if (link->accessibleName() == "Diagnostics Center") link->click();
    EXPECT_EQ(page.supportInspector(), SupportInspector::diagnostics);
    // Lets events queued by the click run before the new panel's buttons are searched.
    QCoreApplication::processEvents();
    QAbstractButton* close = nullptr;
    for (auto* b : shown<QAbstractButton>(inspector(page)))
        if (b->accessibleName() == "Close Inspector") close = b;
    // Stops here if no visible button has that accessible name, since the click below needs a
    // valid pointer.
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(page.supportInspector());
}

TEST_F(GeneralPageFixture, CopySystemInformationPutsTheFourLinesOnTheClipboard) {
    // A program without a build number must still yield four lines, with Unknown filling the gap.
    services.build.reset();
    GeneralPage page(services);
    page.selectCategory(GeneralSettingsCategory::support);
    const auto copies = shown<QAbstractButton>(inspector(page), "copySystemInformation");
    ASSERT_EQ(copies.size(), 1);
    auto* copy = copies[0];
    copy->click();
    EXPECT_EQ(services.clipboard, "Velmora: 1.4.2\nBuild ID: Unknown\nSystem: 12.4.0\nDevice: ThinkPad X1");
    // Read from the same pointer as before the click: the button changes its own caption.
    EXPECT_EQ(copy->text(), "Copied");
}

TEST_F(GeneralPageFixture, HidingTheMenuBarIconAsksFirst) {
    GeneralPage page(services);
    // The answer is the index of the button pressed, in the order checked below. It must be set
    // before the call, because the alert is answered within it.
    services.alertPresenter.answer = 0; // Cancel
    page.confirmMenuBarIconVisibility(false);
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown[0].buttons, (QStringList{"Cancel", "Hide"}));
    EXPECT_FALSE(services.store.hideMenuBarIcon());
    // Cancelling must leave both the stored setting and the menu bar untouched, so no notification
    // is posted.
    EXPECT_TRUE(services.calls.isEmpty());

    services.alertPresenter.answer = 1; // Hide
    page.confirmMenuBarIconVisibility(false);
    EXPECT_TRUE(services.store.hideMenuBarIcon());
    EXPECT_EQ(services.calls, QStringList{"menuBarVisibilityChanged"});

    page.confirmMenuBarIconVisibility(true); // showing needs no confirmation
    EXPECT_FALSE(services.store.hideMenuBarIcon());
    // Still two, one for each request to hide; the request to show added none.
    EXPECT_EQ(services.alertPresenter.shown.size(), 2u);
}

TEST_F(GeneralPageFixture, LaunchAtLoginShowsWhatTheSystemHolds) {
    // Makes the fake refuse the entry: it keeps launch at login off and returns the reason.
    services.loginItemWorks = false;
    GeneralPage page(services);
    SettingsToggleRow* launch = nullptr;
    for (auto* row : content(page)->findChildren<SettingsToggleRow*>())
        if (row->toggle()->accessibleName() == "Launch at Login") launch = row;
    ASSERT_NE(launch, nullptr);
    launch->toggle()->click();
    QCoreApplication::processEvents();
    // The fake emits changed() during the click, which can replace the row, so the visible one is
    // looked up again. The old row could still hold the state the click gave it.
    for (auto* row : content(page)->findChildren<SettingsToggleRow*>())
        if (row->toggle()->accessibleName() == "Launch at Login" && row->isVisibleTo(content(page)))
            launch = row;
    // The click turned the switch on, but the system holds off, and that is what must be shown.
    EXPECT_FALSE(launch->toggle()->isChecked());
    // And says why, in the user's words.
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown.back().message, "Velmora can't start at login");
    EXPECT_EQ(services.alertPresenter.shown.back().informativeText,
              "The autostart entry could not be written: the disk is full.");
}

// A switch low on the page rebuilds the columns when it writes: the page stays where it was scrolled to.
TEST_F(GeneralPageFixture, ASwitchFarDownKeepsThePageScrolled) {
    GeneralPage page(services);
    // Only 300 pixels high, so the content overflows; the page is then shown and its events run,
    // so that the layout gives the scroll bar its range.
    page.resize(880, 300);
    page.show();
    QCoreApplication::processEvents();
    // Finds the scroll bar anew on each call, because the rebuild replaces the scroll area and a
    // kept pointer would read the old one.
    const auto bar = [&page] { return shown<QScrollArea>(content(page)).at(0)->verticalScrollBar(); };
    ASSERT_GT(bar()->maximum(), 80) << "the content must scroll for this test";
    bar()->setValue(80);
    // Emits changed(), which makes the page rebuild its columns while scrolled to 80.
    services.setMasterSwitchOn(false); // what the master switch's row writes
    QCoreApplication::processEvents();
    EXPECT_EQ(bar()->value(), 80);
}

// Without a feed of its own (the distribution's packages update the program) a switch to check for
// updates would do nothing.
TEST_F(GeneralPageFixture, TheUpdatesSwitchIsShownOnlyWithAnUpdateFeed) {
    for (const bool feed : {false, true}) {
        services.updateFeed = feed;
        // Built anew for each value, so the search below meets no rows left over from the other
        // case.
        GeneralPage page(services);
        bool listed = false;
        for (auto* row : content(page)->findChildren<SettingsToggleRow*>())
            listed = listed || row->toggle()->accessibleName() == "Automatic Updates";
        EXPECT_EQ(listed, feed) << (feed ? "with" : "without") << " a feed";
        // This row appears in both cases, so a missing updates switch cannot be put down to an
        // empty column.
        EXPECT_TRUE(texts(content(page)).contains("Show Action Feedback"));
    }
}

// On Wayland the page says which of the desktop's services the program has; elsewhere it says nothing.
TEST_F(GeneralPageFixture, TheDesktopSectionShowsWhatTheSessionLends) {
    {
        // Both service states are empty by default in the fake, which stands for a session with
        // nothing to report.
        GeneralPage page(services);
        EXPECT_FALSE(texts(content(page)).contains("DESKTOP")) << "an X11 session shows the section";
    }
    services.shortcuts = DesktopServiceState{false, QStringLiteral("No portal here.")};
    services.frontmost = DesktopServiceState{true, QStringLiteral("Followed through the test source.")};
    GeneralPage page(services);
    const QStringList shown = texts(content(page));
    // Whole labels are compared, so Unavailable cannot pass for Available: each service must show
    // its own state and its own explanation.
    for (const char* text : {"DESKTOP", "Global Shortcuts", "No portal here.", "Unavailable",
                             "Frontmost Application", "Followed through the test source.", "Available"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
    // Each service has its own row: without a state for shortcuts that row goes, while the other
    // keeps its place.
    services.shortcuts.reset();
    GeneralPage onlyFrontmost(services);
    EXPECT_FALSE(texts(content(onlyFrontmost)).contains("Global Shortcuts"));
    EXPECT_TRUE(texts(content(onlyFrontmost)).contains("Frontmost Application"));
}

TEST_F(GeneralPageFixture, LanguageOverrideStoresAndOffersARestart) {
    LanguageManager& languages = services.languages;
    EXPECT_EQ(languages.currentLanguage(), "system");
    ASSERT_EQ(languages.supportedLanguages().size(), 10u);
    EXPECT_EQ(languages.supportedLanguages()[3].code, "zh-HK");

    services.alertPresenter.answer = 0; // Later
    languages.setCurrentLanguage("de");
    // The choice is stored at once, before any question is asked; putting off the restart does not
    // undo it.
    EXPECT_EQ(services.defaults.stringValue("AppLanguage"), "de");
    EXPECT_EQ(services.defaults.arrayValue("AppleLanguages"), QJsonArray{"de"});
    EXPECT_TRUE(services.alertPresenter.shown.empty()); // asked on a later turn
    languages.setCurrentLanguage("de");                 // every assignment asks again
    // The clock has not moved, so both questions were due without delay. They wait only for the
    // scheduler's turn, one for each assignment.
    scheduler.runDue();
    EXPECT_EQ(services.alertPresenter.shown.size(), 2u);
    EXPECT_EQ(services.relaunches, 0);
    // The page to reopen is noted only for an actual restart, so Later must leave no such key
    // behind.
    EXPECT_FALSE(services.defaults.contains(LanguageManager::pageAfterRestartKey));

    services.alertPresenter.answer = 1; // Restart Now
    languages.setCurrentLanguage("system");
    // Following the system means removing the override, not storing another value in its place.
    EXPECT_FALSE(services.defaults.contains("AppleLanguages"));
    scheduler.runDue();
    EXPECT_EQ(services.relaunches, 1);
    // The restarted program opens on the General page, where the language was changed, and only once.
    EXPECT_EQ(LanguageManager::takePageAfterRestart(services.defaults), "general");
    // Taking the page also removes it, so a second start would open normally.
    EXPECT_EQ(LanguageManager::takePageAfterRestart(services.defaults), std::nullopt);

    GeneralPage page(services);
    languages.setCurrentLanguage("fr");
    // The page was built while the language was still the system's; the refresh makes it read the
    // new choice.
    page.refresh();
    QCoreApplication::processEvents();
    const auto pickers = shown<SettingsMenuField>(content(page), "languagePicker");
    ASSERT_EQ(pickers.size(), 1);
    auto* picker = pickers[0];
    // The picker shows each language by its own name, not by its code.
    EXPECT_EQ(picker->text(), "Français");
}

TEST_F(GeneralPageFixture, LinksOpenTheirPages) {
    GeneralPage page(services);
    page.selectCategory(GeneralSettingsCategory::about);
    for (auto* link : shown<ActionLink>(content(page)))
        if (link->accessibleName() == "Privacy Policy") link->click();
    // Also fails when no link had that accessible name, since nothing would have been opened.
    ASSERT_EQ(services.openedUrls.size(), 1u);
    EXPECT_EQ(services.openedUrls[0].path(), "/terms/privacy-policy/");
    page.openSupportEmail();
    // The privacy page is still first in the list, so the mail link is read from the end.
    EXPECT_EQ(services.openedUrls.back().scheme(), "mailto");
}

} // namespace

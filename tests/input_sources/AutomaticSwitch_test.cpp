/*
 * Checks which input source the service picks when an application comes to the front, and what it
 * records about the switch. A test stores application and website rules, then calls activate with
 * the application, a default source, the accessibility flag and an optional browser context. The
 * service decides and asks the selector at once; counts and the list of recent switches follow in
 * a job on the scheduler. Clock and scheduler are moved by hand, so retries, midnight and the gap
 * between selection and bookkeeping can be reached exactly.
 */
#include "InputSourceFixture.h"

#include "support/LogWatch.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using D = InputSourceSwitchDecision;
using AutomaticSwitch = InputSourceFixture;

// The host goes in exactly as given, capitals and spaces included, so matching it to a rule is
// left to the service. The browser id says which browser the page was read from.
BrowserContext page(const QString& host, const QString& browser = "firefox") {
    return {browser, "https://" + host + "/", host};
}

// The order is: own windows are left alone, then a website rule, then an application rule, then
// the default source. A website rule counts only with accessibility on and a context from the same
// browser that is in front.
TEST_F(AutomaticSwitch, DecisionOrder) {
    appRule("firefox", "xkb:fr", "Firefox");
    appRule("org.gnome.TextEditor", "xkb:de");
    appRule("org.gnome.Empty", "");
    // A rule that would apply if the exclusion of own windows did not come first.
    appRule(ConfigurationService::ownBundleID, "xkb:de");
    webRule("example.com", "xkb:de", "Example");
    webRule("nodomain.org", "xkb:de");
    struct Case {
        const char* what;
        QString bundleID;
        bool accessibility;
        std::optional<BrowserContext> browser;
        std::optional<D> recorded; // the activity, when the source changed
    };
    // In the website row "docs.Example.com " loses its capital and trailing space and matches
    // through its parent domain. The decision carries the rule's host "example.com", not its name
    // "Example". An application decision does carry the rule's name, or the bundle id where there
    // is none.
    const Case cases[] = {
        {"own windows are excluded", ConfigurationService::ownBundleID, true, std::nullopt, std::nullopt},
        {"by their window class too", ConfigurationService::ownWindowClass, true, std::nullopt, std::nullopt},
        {"website rule", "firefox", true, page("docs.Example.com "), D{"xkb:de", D::Website{"example.com"}}},
        {"website without accessibility", "firefox", false, page("example.com"),
         D{"xkb:fr", D::Application{"Firefox"}}},
        {"context of another browser", "firefox", true, page("example.com", "chromium"),
         D{"xkb:fr", D::Application{"Firefox"}}},
        {"no website rule", "firefox", true, page("other.net"), D{"xkb:fr", D::Application{"Firefox"}}},
        {"application rule without a name", "org.gnome.TextEditor", true, std::nullopt,
         D{"xkb:de", D::Application{"org.gnome.TextEditor"}}},
        {"empty source is no rule", "org.gnome.Empty", true, std::nullopt, D{"xkb:us", D::DefaultSource{}}},
        {"no rule", "org.unknown", true, std::nullopt, D{"xkb:us", D::DefaultSource{}}},
    };
    for (const auto& c : cases) {
        selector.current = "xkb:ru"; // something else, so every decision shows as a change
        selector.selectRequests.clear();
        // The rows that expect nothing come first, while the list is still empty. Once it holds
        // its five entries, its size would no longer show an addition.
        const auto before = service.recentAutomaticSwitches().size();
        activate(c.bundleID, "xkb:us", c.accessibility, c.browser);
        if (!c.recorded) {
            EXPECT_TRUE(selector.selectRequests.isEmpty()) << c.what;
            EXPECT_EQ(service.recentAutomaticSwitches().size(), before) << c.what;
            continue;
        }
        // Guards the front() below, which must not be called on an empty list.
        ASSERT_FALSE(service.recentAutomaticSwitches().empty()) << c.what;
        EXPECT_EQ(service.recentAutomaticSwitches().front().decision, *c.recorded) << c.what;
        EXPECT_EQ(selector.selectRequests, QStringList{c.recorded->sourceID}) << c.what;
    }
    // Chromium is a known browser as well.
    selector.current = "xkb:ru";
    // No default source is given and there is no rule for chromium itself, so only the website
    // rule can lead to xkb:de.
    activate("chromium", "", true, page("nodomain.org", "chromium"));
    EXPECT_EQ(service.recentAutomaticSwitches().front().decision, (D{"xkb:de", D::Website{"nodomain.org"}}));
}

TEST_F(AutomaticSwitch, TheMostSpecificWebsiteRowDecidesAlone) {
    appRule("firefox", "xkb:fr");
    webRule("b.example.com", "");     // the second candidate, without a source
    webRule("example.com", "xkb:de"); // the third candidate
    activate("firefox", "xkb:us", true, page("a.b.example.com"));
    EXPECT_EQ(selector.selected, "xkb:fr");

    // The full name is now the first candidate with a row, and this one has a source.
    webRule("a.b.example.com", "xkb:de");
    activate("firefox", "xkb:us", true, page("a.b.example.com"));
    EXPECT_EQ(selector.selected, "xkb:de");
}

// Rules are looked up in the store for each decision, so an edit, an addition or a removal takes
// effect at the next activation once it is saved.
TEST_F(AutomaticSwitch, AnEditedRuleAppliesAtTheNextDecision) {
    auto rule = appRule("org.gnome.TextEditor", "xkb:de");
    activate("org.gnome.TextEditor");
    EXPECT_EQ(selector.selected, "xkb:de");
    rule.sourceID = "xkb:fr";
    // The rule held here is a copy; changing it has no effect until it is handed back and saved.
    context.update(rule);
    context.save();
    activate("org.gnome.TextEditor");
    EXPECT_EQ(selector.selected, "xkb:fr");
    webRule("example.com", "xkb:de");
    activate("firefox", "", true, page("example.com"));
    EXPECT_EQ(selector.selected, "xkb:de");
    context.remove(rule);
    context.save();
    // With its rule gone, the application falls through to the default source.
    activate("org.gnome.TextEditor", "xkb:us");
    EXPECT_EQ(selector.selected, "xkb:us");
}

TEST_F(AutomaticSwitch, HostsAreLoggedAtDebugLevelOnly) {
    webRule("example.com", "xkb:de");
    LogWatch log;
    activate("firefox", "", true, page("example.com"));
    const auto lines = log.matching("host=example.com");
    // One line only, so the host does not turn up a second time at another level.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains("[DEBUG]")) << lines.first().toStdString();
}

// A rule whose source cannot be used ends the decision: there is no fall back to another source,
// no request to the selector, no count and no log line.
TEST_F(AutomaticSwitch, AnUnavailableSourceSelectsNothingAndCountsNothing) {
    appRule("org.gnome.TextEditor", "xkb:ru");                  // disabled
    appRule("org.gnome.Calculator", "com.apple.keylayout.ABC"); // a stored macOS id
    LogWatch log;
    activate("org.gnome.TextEditor");
    activate("org.gnome.Calculator");
    // Neither a rule nor a default, so there is no source to choose.
    activate("org.none", "");
    EXPECT_TRUE(selector.selectRequests.isEmpty());
    EXPECT_EQ(service.totalCount(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(AutomaticSwitch, AFailedSelectionIsLoggedWithoutBookkeeping) {
    appRule("org.gnome.TextEditor", "xkb:de");
    selector.selectStatus = -2;
    LogWatch log;
    activate("org.gnome.TextEditor");
    EXPECT_EQ(log.matching("switch next input source status: -2").size(), 1);
    // Nothing waits on the scheduler, neither a retry nor the bookkeeping of a switch that did not
    // happen.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(service.totalCount(), 0);
}

// A daemon that missed its answer's bound gets one more try, half a second on, while the application
// is still in front; a refusal, or an application switch meanwhile, is not tried again.
TEST_F(AutomaticSwitch, ASwitchTheServiceDidNotAnswerIsTriedOnceMoreWhileItsApplicationStaysInFront) {
    // The status is the answer to the first request, and failsAgain leaves it in place for the
    // second. The last two fields are the requests expected in total and the source current at the
    // end.
    struct Case {
        const char* name;
        int status;
        bool switchedAway;
        bool failsAgain;
        QStringList requests;
        QString current;
    };
    const Case cases[] = {
        {"no answer, then an answer", -1, false, false, {"xkb:de", "xkb:de"}, "xkb:de"},
        {"no answer twice", -1, false, true, {"xkb:de", "xkb:de"}, "xkb:us"},
        {"another application came to the front", -1, true, false, {"xkb:de"}, "xkb:us"},
        {"a refusal", -2, false, false, {"xkb:de"}, "xkb:us"},
    };
    appRule("org.gnome.TextEditor", "xkb:de");
    for (const auto& c : cases) {
        selector.selectRequests.clear();
        selector.current = "xkb:us";
        selector.selectStatus = c.status;
        activate("org.gnome.TextEditor");
        // This application adds no request of its own, so the expected list holds just the first
        // attempt.
        if (c.switchedAway) activate("org.none");
        // Set after the first attempt and before any retry. In the refusal row a second request
        // would now succeed, so xkb:us staying current shows that none was made.
        if (!c.failsAgain) selector.selectStatus = 0;
        // Reaches the moment of the retry; the two seconds after it would bring out a third
        // attempt if one were scheduled.
        scheduler.advance(InputSourceService::switchRetryDelay);
        scheduler.advance(2);
        EXPECT_EQ(selector.selectRequests, c.requests) << c.name;
        EXPECT_EQ(selector.current, c.current) << c.name;
        EXPECT_EQ(scheduler.pendingCount(), 0u) << c.name;
    }
}

TEST_F(AutomaticSwitch, BookkeepingRunsAfterTheDecisionReturns) {
    appRule("org.gnome.TextEditor", "xkb:de");
    // Called directly, since after activate the bookkeeping has already run and the state in
    // between could not be seen.
    service.applyAutomaticSwitch("org.gnome.TextEditor", "", true, std::nullopt);
    EXPECT_EQ(selector.selected, "xkb:de");
    EXPECT_EQ(service.totalCount(), 0);
    scheduler.runDue();
    EXPECT_EQ(service.totalCount(), 1);
    EXPECT_EQ(service.autoCount(), 1);
}

// Traced: us to de gives 1, de again adds nothing, de to fr gives 2. After midnight the first
// switch clears the day's counts and then counts itself, giving 1, while the session count runs on
// to 3.
TEST_F(AutomaticSwitch, StatisticsCountChangesAndResetAtTheFirstSwitchOfANewDay) {
    appRule("a", "xkb:de");
    appRule("b", "xkb:fr");
    int sessionSignals = 0;
    QObject::connect(&service, &InputSourceService::sessionAutoCountChanged, [&](int) { ++sessionSignals; });
    activate("a"); // us -> de
    activate("a"); // de again: nothing new to count, nothing recorded
    EXPECT_EQ(service.totalCount(), 1);
    EXPECT_EQ(service.autoCount(), 1);
    EXPECT_EQ(service.recentAutomaticSwitches().size(), 1u);

    activate("b"); // de -> fr
    EXPECT_EQ(service.totalCount(), 2);
    EXPECT_EQ(service.autoCount(), 2);

    // The fixture's clock starts close enough to midnight for this step to cross it.
    clock.advance(120); // past midnight: nothing resets until the next switch
    EXPECT_EQ(service.totalCount(), 2);
    activate("a");
    EXPECT_EQ(service.totalCount(), 1);
    EXPECT_EQ(service.autoCount(), 1);
    EXPECT_EQ(service.sessionAutoCount(), 3);
    // One signal for each counted automatic switch; the repeated activation sent none.
    EXPECT_EQ(sessionSignals, 3);
}

TEST_F(AutomaticSwitch, ASourceThatDoesNotStickCountsAsAChangeButNotAsAutomatic) {
    appRule("a", "xkb:de");
    activate("a");
    // The desktop keeps another source current after the selection (an input method took over).
    selector.sources.push_back(layout("xkb:gb", "British"));
    selector.current = "xkb:gb";
    appRule("b", "xkb:fr");
    // Uses the direct call to leave a gap before the bookkeeping, in which the current source can
    // be changed.
    service.applyAutomaticSwitch("b", "", true, std::nullopt);
    // The bookkeeping now finds xkb:gb where xkb:fr was requested. The total goes from 1 to 2 and
    // the automatic count stays at 1.
    selector.current = "xkb:gb";
    scheduler.runDue();
    EXPECT_EQ(service.totalCount(), 2);
    EXPECT_EQ(service.autoCount(), 1);
}

TEST_F(AutomaticSwitch, TheRecentListKeepsTheFiveNewestFirst) {
    appRule("a", "xkb:de");
    appRule("b", "xkb:fr");
    // Alternating the two applications makes each activation a real change; repeating one would
    // record nothing.
    for (int i = 0; i < 6; ++i) {
        activate(i % 2 ? "b" : "a");
        clock.advance(1);
    }
    const auto& recent = service.recentAutomaticSwitches();
    ASSERT_EQ(recent.size(), 5u);
    EXPECT_EQ(recent.front().decision.sourceID, "xkb:fr"); // the sixth
    // The six switches happen at seconds 0 to 5 and the clock ends at 6. The first was dropped, so
    // the oldest entry kept is from second 1, five before now.
    EXPECT_EQ(recent.back().date, clock.now().addSecs(-5));
    for (std::size_t i = 1; i < recent.size(); ++i)
        EXPECT_GT(recent[i - 1].date, recent[i].date);
}

// Seeding writes only if Finder is among the running applications, the offered source is not empty
// and no rule with a source exists. A rule with an empty source is filled in, not replaced.
TEST_F(AutomaticSwitch, FinderRuleIsSeededOnlyWhenFinderRunsAndHasNoSource) {
    service.seedFinderMapping("xkb:de");
    EXPECT_FALSE(service.fetchAppMapping(InputSourceService::finderBundleID));

    running = {{InputSourceService::finderBundleID, "Finder"}};
    auto empty = appRule(InputSourceService::finderBundleID, "");
    // A date far from the test clock's, so that keeping it can be told from setting it anew.
    const QDateTime created(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    empty.createdAt = created;
    context.update(empty);
    context.save();
    // An empty offer leaves the rule as it was.
    service.seedFinderMapping("");
    EXPECT_EQ(service.fetchAppMapping(InputSourceService::finderBundleID)->sourceID, "");
    service.seedFinderMapping("xkb:de");
    const auto seeded = service.fetchAppMapping(InputSourceService::finderBundleID);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->sourceID, "xkb:de");
    // The rule was stored without a name; this one comes from the running application's entry.
    EXPECT_EQ(seeded->name, "Finder");
    EXPECT_EQ(seeded->createdAt, created);
    EXPECT_EQ(seeded->updatedAt, clock.now());
    service.seedFinderMapping("xkb:fr"); // a rule with a source stays
    EXPECT_EQ(service.fetchAppMapping(InputSourceService::finderBundleID)->sourceID, "xkb:de");
    // Seeding saves its own change and leaves nothing pending for the caller.
    EXPECT_FALSE(context.hasChanges());
}

} // namespace

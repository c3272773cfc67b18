#include "AssistantTestSupport.h"
#include "assistant/QyroBrowserSelectionService.h"
#include "assistant/QyroDelay.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroSelectionMonitor.h"
#include "assistant/QyroSelectionService.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimGlobalInputMonitor.h"
#include "platform/sim/SimPrimarySelection.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <deque>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

constexpr qint32 monitorOwnPid = 77;

QyroSelectionSnapshot monitorSnapshot(qint32 pid, const QString& text = QStringLiteral("picked")) {
    QyroSelectionSnapshot snapshot;
    snapshot.processID = pid;
    snapshot.elementID = 9;
    snapshot.text = text;
    return snapshot;
}

// Answers captures from a script of results, noting when each was asked.
class ScriptedCapture final : public QyroSelectionCapturing, public QyroBrowserSelectionCapturing {
public:
    ScriptedCapture(Clock& clock) : clock_(clock) {}
    std::deque<QyroSelectionCaptureResult> results;
    std::vector<double> times;
    std::function<void()> during; // runs inside each capture, before it answers
    // Set, a capture answers only after this long on that scheduler, as a slow accessibility tree does.
    Scheduler* slowOn = nullptr;
    double takes = 0;

    std::vector<bool> patient;     // of each capture: whether it had the longer budget
    std::vector<qint32> processes; // of each capture: the application's process
    QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication application, QPointF,
                                                    QyroCancellation cancellation, bool patiently) override {
        patient.push_back(patiently);
        processes.push_back(application.processID);
        if (slowOn) {
            const bool answered = co_await QyroDelay::sleep(*slowOn, takes, cancellation);
            if (!answered) co_return QyroSelectionFailure::busy;
        }
        co_return next();
    }
    QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication, QyroCancellation) override {
        co_return next();
    }

private:
    QyroSelectionCaptureResult next() {
        times.push_back(clock_.uptime());
        if (during) during();
        if (results.empty()) return QyroSelectionFailure::noSelection;
        auto result = results.front();
        results.pop_front();
        return result;
    }
    Clock& clock_;
};

class RecordingPanel final : public QyroSelectionPresenting {
public:
    bool idle = true;
    std::optional<QRectF> frame;
    std::vector<std::pair<QyroSelectionSnapshot, QPointF>> presented;
    std::vector<std::optional<QyroSelectionSnapshot>> refreshed;
    int dismissals = 0;

    bool isIdle() const override { return idle; }
    void present(const QyroSelectionSnapshot& snapshot, QPointF anchor) override {
        presented.emplace_back(snapshot, anchor);
    }
    void dismiss() override { ++dismissals; }
    void refreshSelection(const std::optional<QyroSelectionSnapshot>& snapshot) override {
        refreshed.push_back(snapshot);
    }
    std::optional<QRectF> visibleFrame() const override { return frame; }
    bool hasPointer() const override { return pointer; }
    bool pointer = false;
};

struct MonitorFixture : ::testing::Test, QyroSelectionWorkspace {
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    // A service is set up (the user's own endpoint): the selection bar is on by default then.
    bool serviceSetUp = [this] {
        defaults.set(QStringLiteral("qyro.provider.mode"), QStringLiteral("ownAPI"));
        defaults.set(QStringLiteral("qyro.provider.baseURL"), QStringLiteral("https://api.example.com/v1"));
        defaults.set(QStringLiteral("qyro.provider.model"), QStringLiteral("a-model"));
        return true;
    }();
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptedCapture selection{clock};
    ScriptedCapture browser{clock};
    RecordingPanel panel;
    SimGlobalInputMonitor input;
    const QyroSelectionApplication editor{4242, QStringLiteral("org.example.Editor"), std::nullopt};
    const QyroSelectionApplication chrome{5151, QStringLiteral("com.google.Chrome"), std::nullopt};
    std::optional<QyroSelectionApplication> front = editor;
    bool trusted = true;
    std::optional<QRectF> ownWindow; // one of the program's windows, e.g. the settings window
    std::unique_ptr<QyroSelectionMonitor> monitor = make({80'000'000, 120'000'000, 200'000'000});

    std::unique_ptr<QyroSelectionMonitor> make(std::vector<std::uint64_t> delays,
                                               PrimarySelection* primarySelection = nullptr) {
        return std::make_unique<QyroSelectionMonitor>(
            QyroSelectionMonitor::Dependencies{selection, browser, panel, defaults, input, scheduler, *this,
                                               monitorOwnPid, std::move(delays), primarySelection});
    }
    std::optional<QyroSelectionApplication> frontmost() override { return front; }
    bool isTrusted() override { return trusted; }
    bool isOwnWindowAt(QPointF point) override { return ownWindow && ownWindow->contains(point); }
    static void settle() {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
    }
    // Moves virtual time in 1 ms steps, letting resumed tasks run after each.
    void runFor(double seconds) {
        for (int step = 0; step < int(seconds * 1000 + 0.5); ++step) {
            scheduler.advance(0.001);
            settle();
        }
    }
    void click(QPointF at = {300, 40}) {
        input.pointer = at;
        input.release();
        settle();
    }
    void startWatching() {
        monitor->start();
        settle();
        ASSERT_TRUE(monitor->isWatching());
    }
};

TEST_F(MonitorFixture, TheSwitchInstallsAndRemovesTheHooksWithoutARestart) {
    startWatching();
    EXPECT_EQ(input.monitorCount(), 1u);
    defaults.set(QStringLiteral("qyro.selectionIconEnabled"), false);
    settle();
    EXPECT_FALSE(monitor->isWatching());
    EXPECT_EQ(input.monitorCount(), 0u);
    EXPECT_EQ(panel.dismissals, 1);
    click();
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty());

    defaults.set(QStringLiteral("qyro.selectionIconEnabled"), true);
    settle();
    EXPECT_TRUE(monitor->isWatching());
    EXPECT_EQ(input.monitorCount(), 1u);
    click();
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 1u);
}

// Off until a service is set up, as the hosted one is not in a build without its address: a bar that
// offers actions nothing can run does not pop up over every selection. What the user chose wins.
TEST_F(MonitorFixture, TheBarIsOffByDefaultUntilAServiceIsSetUp) {
    struct Case {
        const char* name;
        std::optional<QString> mode, baseURL, model, hostedURL;
        std::optional<bool> chosen;
        bool setUp, watching;
    };
    const Case cases[] = {
        {"nothing set up", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
         false},
        {"the hosted service has an address", std::nullopt, std::nullopt, std::nullopt,
         QStringLiteral("https://api.harbex.com"), std::nullopt, true, true},
        {"an own endpoint without a model", QStringLiteral("ownAPI"),
         QStringLiteral("https://api.example.com/v1"), QStringLiteral(" "), std::nullopt, std::nullopt, false,
         false},
        {"an own endpoint set up", QStringLiteral("ownAPI"), QStringLiteral("https://api.example.com/v1"),
         QStringLiteral("a-model"), std::nullopt, std::nullopt, true, true},
        {"nothing set up, turned on by the user", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         true, false, true},
        {"set up, turned off by the user", QStringLiteral("ownAPI"),
         QStringLiteral("https://api.example.com/v1"), QStringLiteral("a-model"), std::nullopt, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        UserDefaults fresh(scratch.filePath(QStringLiteral("defaults.json")));
        const auto put = [&](const char* key, const std::optional<QString>& value) {
            if (value) fresh.set(QString::fromLatin1(key), *value);
        };
        put("qyro.provider.mode", c.mode);
        put("qyro.provider.baseURL", c.baseURL);
        put("qyro.provider.model", c.model);
        put("harbex.api.baseURL", c.hostedURL);
        if (c.chosen) fresh.set(QStringLiteral("qyro.selectionIconEnabled"), *c.chosen);
        EXPECT_EQ(QyroProviderSettings::isServiceSetUp(fresh), c.setUp);
        QyroSelectionMonitor watcher(QyroSelectionMonitor::Dependencies{
            selection, browser, panel, fresh, input, scheduler, *this, monitorOwnPid, {80'000'000}, nullptr});
        watcher.start();
        settle();
        EXPECT_EQ(watcher.isWatching(), c.watching);
    }
}

TEST_F(MonitorFixture, RevokingTrustRemovesTheHooksAndGrantingItInstallsThemAgain) {
    startWatching();
    trusted = false;
    monitor->accessibilityPermissionChanged(false);
    settle();
    EXPECT_FALSE(monitor->isWatching());
    EXPECT_EQ(panel.dismissals, 1);
    trusted = true;
    monitor->accessibilityPermissionChanged(true);
    settle();
    EXPECT_TRUE(monitor->isWatching());
    // A repeated value is no change: nothing runs again.
    monitor->accessibilityPermissionChanged(true);
    settle();
    EXPECT_EQ(panel.dismissals, 1);
    EXPECT_EQ(input.installCount(), 2);
}

TEST_F(MonitorFixture, TrustLostDuringTheWaitEndsTheEvaluation) {
    startWatching();
    click();
    runFor(0.05);
    trusted = false; // not yet told: the guard sees it
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty());
    EXPECT_TRUE(panel.refreshed.empty());
}

// A click more than 6 points inside the visible panel touches nothing; the 6-point border is outside.
TEST_F(MonitorFixture, ClicksInsideThePanelKeepThePendingEvaluation) {
    struct Case {
        QPointF second;
        double firstCaptureAt; // after the first click
    };
    const QRectF frame(100, 100, 200, 100);
    const Case cases[] = {
        {{107, 150}, 0.08}, // inside the inset: ignored
        {{106, 150}, 0.12}, // on the border: a new trigger at 0.04
        {{150, 194}, 0.12}, // bottom border
        {{150, 193}, 0.08}, // inside
        {{50, 50}, 0.12},   // elsewhere
    };
    startWatching();
    for (const auto& c : cases) {
        selection.times.clear();
        panel.frame.reset();
        const double start = clock.uptime();
        click({20, 20});
        runFor(0.04);
        panel.frame = frame;
        click(c.second);
        input.pointer = QPointF(20, 20); // back out before the guards look
        runFor(0.3);
        ASSERT_FALSE(selection.times.empty()) << c.second.x() << "," << c.second.y();
        EXPECT_NEAR(selection.times.front() - start, c.firstCaptureAt, 0.0015)
            << c.second.x() << "," << c.second.y();
    }
}

// The editor stays frontmost while the user clicks the program's own windows (they never take the
// activation from it): such a click is no selection and must not put away what the panel shows.
TEST_F(MonitorFixture, ClicksOnTheProgramsOwnWindowsAreNoSelection) {
    startWatching();
    ownWindow = QRectF(500, 0, 300, 200);
    click({600, 20});
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty()) << "no capture for a click in the program's window";
    EXPECT_TRUE(panel.refreshed.empty()) << "the panel was told the selection is gone";

    click({20, 20}); // in the editor
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 1u);
    selection.times.clear();
    const double start = clock.uptime();
    click({20, 20});
    runFor(0.04);
    click({799, 199}); // the program's window while the editor's evaluation waits: it goes on
    runFor(0.3);
    ASSERT_FALSE(selection.times.empty());
    EXPECT_NEAR(selection.times.front() - start, 0.08, 0.0015) << "the editor's evaluation was restarted";
}

// The click on the bar that brings up a card elsewhere is the panel's, whether the card moved before
// the release was seen or after; the next click where the bar was is the user's again.
TEST_F(MonitorFixture, TheClickThatMovedThePanelKeepsIt) {
    const QRectF bar(100, 100, 200, 40), card(100, 300, 300, 120);
    startWatching();
    selection.results = {monitorSnapshot(editor.processID, QStringLiteral("near the top"))};
    panel.frame = bar;
    click({20, 20});
    runFor(0.1);
    ASSERT_EQ(panel.presented.size(), 1u);
    const size_t refreshed = panel.refreshed.size();

    input.pointer = QPointF(150, 120);
    input.release();
    panel.frame = card; // moved after the release reached the monitor, before it acted
    runFor(0.5);
    panel.frame = bar;
    runFor(0.1);
    panel.frame = card; // moved before the release reached the monitor
    click({150, 120});
    runFor(0.5);
    EXPECT_EQ(selection.times.size(), 1u) << "a capture for a click on the panel";
    EXPECT_EQ(panel.refreshed.size(), refreshed) << "the panel was told the selection is gone";

    click({150, 120}); // where the bar was, the card elsewhere
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 2u);
}

// Where the mice tell no pointer location (Wayland), the panel's window knows it has the pointer: the
// click on the bar is the panel's although its press made the program the front application (the
// desktop focuses the bar pressed on), and it neither starts a capture nor puts the bar away.
TEST_F(MonitorFixture, AClickThePanelHadThePointerForIsThePanelsWithoutAPointerLocation) {
    input.pointer.reset();
    startWatching();
    selection.results = {monitorSnapshot(editor.processID, QStringLiteral("in a Wayland editor"))};
    click(QPointF());
    input.pointer.reset();
    runFor(0.1);
    ASSERT_EQ(panel.presented.size(), 1u);
    const std::size_t refreshed = panel.refreshed.size();
    panel.frame = QRectF(100, 100, 200, 40);

    panel.pointer = true;
    front = QyroSelectionApplication{monitorOwnPid, QStringLiteral("com.harbex.Velmora"), std::nullopt};
    input.release();
    panel.pointer = false; // what the panel said at the release counts, as for its frame
    runFor(0.5);
    EXPECT_EQ(selection.times.size(), 1u) << "a capture for a click on the panel";
    EXPECT_EQ(panel.refreshed.size(), refreshed) << "the panel was told the selection is gone";
    EXPECT_EQ(panel.dismissals, 0);

    // Off the panel, a click in the editor is a selection's again.
    front = editor;
    input.release();
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 2u);
}

// The desktop names the front application without its process (the wlroots toplevel list), and the
// accessibility bus had not yet learnt which of its applications that is when the click came: the next
// look asks again and reads the editor, instead of ending when the front application "changed".
TEST_F(MonitorFixture, AProcessTheAccessibilityBusLearnsAfterTheClickIsTheOneLookedAt) {
    startWatching();
    front = QyroSelectionApplication{0, editor.bundleID, std::nullopt};
    selection.results = {QyroSelectionFailure::unavailable, monitorSnapshot(editor.processID)};
    selection.during = [this] { front = editor; };
    click();
    runFor(0.5);
    EXPECT_EQ(selection.processes, (std::vector<qint32>{0, editor.processID}));
    ASSERT_EQ(panel.presented.size(), 1u);
    EXPECT_EQ(panel.presented.front().first.processID, editor.processID);

    // Another application in front meanwhile is no longer the one clicked in.
    selection.processes.clear();
    front = QyroSelectionApplication{0, editor.bundleID, std::nullopt};
    selection.results = {QyroSelectionFailure::unavailable, monitorSnapshot(chrome.processID)};
    selection.during = [this] { front = chrome; };
    click();
    runFor(0.5);
    EXPECT_EQ(selection.processes, std::vector<qint32>{0});
    EXPECT_EQ(panel.presented.size(), 1u);
}

TEST_F(MonitorFixture, ABusyPanelIgnoresTriggersAndDropsResults) {
    startWatching();
    panel.idle = false;
    click();
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty());

    panel.idle = true;
    selection.results = {monitorSnapshot(editor.processID)};
    selection.during = [this] { panel.idle = false; }; // an action started meanwhile
    click();
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_TRUE(panel.presented.empty());
}

TEST_F(MonitorFixture, EligibilityOfTheFrontmostApplication) {
    struct Case {
        const char* name;
        std::optional<QyroSelectionApplication> application;
        std::optional<QString> excluded; // stored "qyro.excludedApps"
        bool captured;
    };
    const QyroSelectionApplication own{monitorOwnPid, QStringLiteral("com.harbex.Velmora"), std::nullopt};
    const QyroSelectionApplication anonymous{31, std::nullopt, std::nullopt};
    const Case cases[] = {
        {"editor", editor, std::nullopt, true},
        {"own process", own, std::nullopt, false},
        {"nothing frontmost", std::nullopt, std::nullopt, false},
        {"excluded", editor, QStringLiteral(R"(["x.y","org.example.Editor"])"), false},
        {"listed elsewhere", editor, QStringLiteral(R"(["x.y"])"), true},
        {"no bundle identifier", anonymous, QStringLiteral(R"(["org.example.Editor"])"), true},
        {"malformed list", editor, QStringLiteral("[\"org.example.Editor\""), true},
        {"not all strings", editor, QStringLiteral(R"(["org.example.Editor", 3])"), true},
    };
    startWatching();
    for (const auto& c : cases) {
        if (c.excluded)
            defaults.set(QStringLiteral("qyro.excludedApps"), *c.excluded);
        else
            defaults.remove(QStringLiteral("qyro.excludedApps"));
        settle();
        front = c.application;
        selection.times.clear();
        panel.refreshed.clear();
        selection.results = {monitorSnapshot(c.application ? c.application->processID : 0)};
        click();
        runFor(0.1);
        EXPECT_EQ(selection.times.size(), c.captured ? 1u : 0u) << c.name;
        if (!c.captured) {
            // Told at once that nothing is selected.
            ASSERT_EQ(panel.refreshed.size(), 1u) << c.name;
            EXPECT_FALSE(panel.refreshed[0]) << c.name;
        }
    }
}

// An application that answered too late at every attempt (a browser on a busy machine) is asked again,
// with the longer budget, at once and then half a second apart while its tree may still be being built
// (a browser just started; a tree built in part finds nothing yet), and what it finds then is offered;
// other failures before the patient look are not asked again, but for an element gone from such a slow
// tree.
TEST_F(MonitorFixture, AnApplicationTooSlowForEveryAttemptIsAskedAgainPatiently) {
    startWatching();
    struct Case {
        const char* name;
        std::deque<QyroSelectionCaptureResult> script;
        std::vector<bool> patient;
        bool presented;
    };
    const QyroSelectionCaptureResult late = QyroSelectionFailure::timedOut;
    for (const Case& c : std::initializer_list<Case>{
             {"found by the patient look",
              {late, late, late, monitorSnapshot(editor.processID)},
              {false, false, false, true},
              true},
             {"found once its tree is built",
              {late, late, late, late, QyroSelectionFailure::unavailable, monitorSnapshot(editor.processID)},
              {false, false, false, true, true, true},
              true},
             {"too late every time",
              {late, late, late, late, late, late, late},
              {false, false, false, true, true, true, true},
              false},
             // An element gone from a tree being rebuilt (Chromium's, as a double click selects).
             {"an element gone from the slow tree at the end",
              {late, late, QyroSelectionFailure::unavailable, monitorSnapshot(editor.processID)},
              {false, false, false, true},
              true},
             {"an element gone with no look late",
              {QyroSelectionFailure::unavailable, QyroSelectionFailure::unavailable,
               QyroSelectionFailure::unavailable},
              {false, false, false},
              false},
             {"nothing selected at the end",
              {late, late, QyroSelectionFailure::noSelection},
              {false, false, false},
              false},
             {"busy at the end", {late, late, QyroSelectionFailure::busy}, {false, false, false}, false},
         }) {
        SCOPED_TRACE(c.name);
        selection.results = c.script;
        selection.patient.clear();
        selection.times.clear();
        panel.presented.clear();
        click();
        runFor(3.0);
        EXPECT_EQ(selection.patient, c.patient);
        EXPECT_EQ(panel.presented.size(), c.presented ? 1u : 0u);
        for (std::size_t look = 4; look < selection.times.size(); ++look)
            EXPECT_NEAR(selection.times[look] - selection.times[look - 1], 0.5, 0.0015) << look;
        panel.dismiss();
    }
}

TEST_F(MonitorFixture, RetriesAfter80Then120Then200Milliseconds) {
    startWatching();
    selection.results = {QyroSelectionFailure::noSelection, QyroSelectionFailure::timedOut,
                         QyroSelectionFailure::busy};
    click();
    runFor(0.6);
    ASSERT_EQ(selection.times.size(), 3u);
    EXPECT_NEAR(selection.times[0], 0.08, 0.0015);
    EXPECT_NEAR(selection.times[1], 0.20, 0.0015);
    EXPECT_NEAR(selection.times[2], 0.40, 0.0015);
    EXPECT_EQ(monitor->lastDiagnostic(), QStringLiteral("bundle=org.example.Editor result=busy"));

    // Found on the second attempt: the panel opens at about 200 ms, at the trigger's pointer.
    selection.times.clear();
    selection.results = {QyroSelectionFailure::unavailable, monitorSnapshot(editor.processID)};
    const double start = clock.uptime();
    click({321, 45});
    runFor(0.6);
    ASSERT_EQ(selection.times.size(), 2u);
    EXPECT_NEAR(selection.times[1] - start, 0.20, 0.0015);
    ASSERT_EQ(panel.presented.size(), 1u);
    EXPECT_EQ(panel.presented[0].first.text, "picked");
    EXPECT_EQ(panel.presented[0].second, QPointF(321, 45));
    ASSERT_FALSE(panel.refreshed.empty());
    EXPECT_EQ(panel.refreshed.back(), panel.presented[0].first); // told before it is shown
    EXPECT_FALSE(monitor->lastDiagnostic());
}

TEST_F(MonitorFixture, FailuresThatWontResolveThemselvesAreReportedAtOnce) {
    startWatching();
    for (const auto failure : {QyroSelectionFailure::secureInput, QyroSelectionFailure::permissionDenied,
                               QyroSelectionFailure::tooLong, QyroSelectionFailure::browserScriptFailed}) {
        selection.times.clear();
        panel.refreshed.clear();
        selection.results = {failure};
        velmora::testing::LogWatch log;
        click();
        runFor(0.6);
        EXPECT_EQ(selection.times.size(), 1u) << toString(failure).toStdString();
        ASSERT_EQ(panel.refreshed.size(), 1u);
        EXPECT_FALSE(panel.refreshed[0]);
        EXPECT_TRUE(log.contains(QStringLiteral("qyro-selection: bundle=org.example.Editor result=") +
                                 toString(failure)));
    }
}

TEST_F(MonitorFixture, ASnapshotOfAnotherProcessIsDropped) {
    startWatching();
    selection.results = {monitorSnapshot(999)};
    click();
    runFor(0.6);
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_TRUE(panel.presented.empty());
}

TEST_F(MonitorFixture, InABrowserThreeMissesLeadToOneBrowserCapture) {
    front = chrome;
    startWatching();
    browser.results = {monitorSnapshot(chrome.processID, QStringLiteral("from the page"))};
    click();
    runFor(0.6);
    EXPECT_EQ(selection.times.size(), 3u);
    ASSERT_EQ(browser.times.size(), 1u);
    EXPECT_NEAR(browser.times[0], 0.40, 0.0015);
    ASSERT_EQ(panel.presented.size(), 1u);
    EXPECT_EQ(panel.presented[0].first.text, "from the page");

    // With the browser path off, the misses are reported instead.
    defaults.set(QStringLiteral("qyro.browserSelectionEnabled"), false);
    settle();
    velmora::testing::LogWatch log;
    click();
    runFor(0.6);
    EXPECT_EQ(browser.times.size(), 1u);
    EXPECT_TRUE(log.contains(QStringLiteral("qyro-selection: bundle=com.google.Chrome result=noSelection")));

    // A failure that needs no retry never reaches the browser.
    defaults.remove(QStringLiteral("qyro.browserSelectionEnabled"));
    settle();
    selection.results = {QyroSelectionFailure::secureInput};
    click();
    runFor(0.6);
    EXPECT_EQ(browser.times.size(), 1u);

    // The browser's own failure is reported.
    browser.results = {QyroSelectionFailure::browserPermissionRequired};
    click();
    runFor(0.6);
    EXPECT_EQ(browser.times.size(), 2u);
    EXPECT_EQ(monitor->lastDiagnostic(),
              QStringLiteral("bundle=com.google.Chrome result=browserPermissionRequired"));
}

TEST_F(MonitorFixture, TheBrowserPathTurnedOffDuringTheBrowserCaptureDropsItsResult) {
    front = chrome;
    startWatching();
    browser.results = {monitorSnapshot(chrome.processID)};
    browser.during = [this] { defaults.set(QStringLiteral("qyro.browserSelectionEnabled"), false); };
    click();
    runFor(0.6);
    EXPECT_EQ(browser.times.size(), 1u);
    EXPECT_TRUE(panel.presented.empty());
}

TEST_F(MonitorFixture, TheSameFailureIsLoggedOnceUntilASelectionIsFound) {
    startWatching();
    const QString line = QStringLiteral("qyro-selection: bundle=org.example.Editor result=secureInput");
    velmora::testing::LogWatch log;
    for (int i = 0; i < 3; ++i) {
        selection.results = {QyroSelectionFailure::secureInput};
        click();
        runFor(0.1);
    }
    EXPECT_EQ(log.matching(line).size(), 1);
    selection.results = {monitorSnapshot(editor.processID)};
    click();
    runFor(0.1);
    selection.results = {QyroSelectionFailure::secureInput};
    click();
    runFor(0.1);
    EXPECT_EQ(log.matching(line).size(), 2);
    // Every line is at level info.
    for (const auto& logged : log.matching(QStringLiteral("qyro-selection: ")))
        EXPECT_TRUE(logged.contains(QStringLiteral("[INFO]"))) << logged.toStdString();
}

TEST_F(MonitorFixture, SwitchingApplicationsDuringTheWaitsEndsTheEvaluationQuietly) {
    startWatching();
    selection.results = {QyroSelectionFailure::noSelection};
    click();
    runFor(0.1); // first attempt done
    front = QyroSelectionApplication{editor.processID, editor.bundleID, QDateTime::fromSecsSinceEpoch(5)};
    runFor(0.6); // a relaunch with the same number is another application
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_TRUE(panel.refreshed.empty());
    EXPECT_TRUE(panel.presented.empty());

    // A switch while a capture runs drops what it found.
    front = editor;
    selection.times.clear();
    selection.results = {monitorSnapshot(editor.processID)};
    selection.during = [this] { front = chrome; };
    click();
    runFor(0.6);
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_TRUE(panel.presented.empty());
    EXPECT_TRUE(panel.refreshed.empty());
}

TEST_F(MonitorFixture, TypingKeepsOnlyTheLastEvaluationAlive) {
    startWatching();
    for (int i = 0; i < 10; ++i) {
        click();
        runFor(0.05);
    }
    runFor(0.05);
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_NEAR(selection.times[0], 0.45 + 0.08, 0.0015); // from the last key only
}

TEST_F(MonitorFixture, AnApplicationSwitchIsATriggerWhileWatching) {
    monitor->applicationActivated(); // not started: nothing
    settle();
    runFor(0.1);
    EXPECT_TRUE(selection.times.empty());
    startWatching();
    monitor->applicationActivated();
    settle();
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 1u);
}

TEST_F(MonitorFixture, WithoutAGlobalMonitorOnlySwitchesTrigger) {
    input.available = false;
    velmora::testing::LogWatch log;
    monitor->start();
    settle();
    EXPECT_TRUE(monitor->isWatching());
    EXPECT_TRUE(log.contains(QStringLiteral("qyro-selection: no global input monitor")));
    monitor->applicationActivated();
    settle();
    runFor(0.1);
    EXPECT_EQ(selection.times.size(), 1u);
}

TEST_F(MonitorFixture, NoDelaysGoesStraightToTheReport) {
    monitor = make({});
    startWatching();
    click();
    settle();
    EXPECT_TRUE(selection.times.empty());
    EXPECT_EQ(monitor->lastDiagnostic(), QStringLiteral("bundle=org.example.Editor result=noSelection"));
}

TEST_F(MonitorFixture, StartTwiceInstallsOnceAndStopRemovesEverything) {
    monitor->start();
    monitor->start();
    settle();
    EXPECT_EQ(input.installCount(), 1);
    defaults.set(QStringLiteral("qyro.excludedApps"), QStringLiteral("[]")); // a change re-runs the check
    settle();
    EXPECT_EQ(input.installCount(), 1);

    click();
    runFor(0.05);
    monitor->stop();
    EXPECT_EQ(input.monitorCount(), 0u);
    EXPECT_EQ(panel.dismissals, 1);
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty()); // the pending evaluation went with it
    monitor->accessibilityPermissionChanged(false);
    defaults.set(QStringLiteral("qyro.selectionIconEnabled"), true);
    settle();
    EXPECT_FALSE(monitor->isWatching());

    monitor->start(); // and it can start again
    settle();
    EXPECT_TRUE(monitor->isWatching());
}

TEST_F(MonitorFixture, DestroyedDuringAWaitOrACaptureNothingRunsLater) {
    startWatching();
    click();
    runFor(0.05);
    monitor.reset();
    runFor(0.5);
    EXPECT_TRUE(selection.times.empty());

    monitor = make({80'000'000});
    startWatching();
    selection.results = {monitorSnapshot(editor.processID)};
    selection.during = [this] { monitor.reset(); };
    click();
    runFor(0.2);
    EXPECT_EQ(selection.times.size(), 1u);
    EXPECT_TRUE(panel.presented.empty());
}

// Counts what reaches the scheduler after its owner said it is gone.
class ClosingScheduler final : public Scheduler {
public:
    explicit ClosingScheduler(ManualScheduler& inner) : inner_(inner) {}
    bool closed = false;
    int callsAfterClosing = 0;
    TimerId schedule(double delay, std::function<void()> task) override {
        callsAfterClosing += closed;
        return inner_.schedule(delay, std::move(task));
    }
    void cancel(TimerId id) override {
        callsAfterClosing += closed;
        inner_.cancel(id);
    }

private:
    ManualScheduler& inner_;
};

// The monitor with a primary selection to fall back on; what it holds at start is the baseline.
struct PrimaryMonitorFixture : MonitorFixture {
    SimPrimarySelection primary;

    PrimaryMonitorFixture() {
        monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
        primary.selected = QStringLiteral("selected minutes ago");
    }
    // Three misses, then the look at the primary selection; answers whether the panel opened.
    bool missThenLook(std::optional<QString> text) {
        primary.selected = std::move(text);
        const size_t before = panel.presented.size();
        click();
        runFor(0.5);
        return panel.presented.size() > before;
    }
};

TEST_F(PrimaryMonitorFixture, AFreshPrimarySelectionOpensThePanelOnceAfterThreeMisses) {
    startWatching();
    velmora::testing::LogWatch log;
    // What was selected before start is stale.
    EXPECT_FALSE(missThenLook(QStringLiteral("selected minutes ago")));
    EXPECT_TRUE(log.contains(QStringLiteral("qyro-selection: bundle=org.example.Editor result=noSelection")));

    click({321, 45});
    primary.selected = QStringLiteral("just selected");
    runFor(0.5);
    EXPECT_EQ(selection.times.size(), 6u);
    ASSERT_EQ(panel.presented.size(), 1u);
    const QyroSelectionSnapshot& shown = panel.presented[0].first;
    EXPECT_EQ(shown.text, "just selected");
    EXPECT_EQ(shown.processID, editor.processID);
    EXPECT_EQ(shown.source, QyroSelectionSource::primarySelection);
    EXPECT_EQ(toString(shown.source), "primarySelection");
    EXPECT_EQ(panel.presented[0].second, QPointF(321, 45));
    EXPECT_EQ(panel.refreshed.back(), shown);
    EXPECT_FALSE(monitor->lastDiagnostic());

    // The same text again is stale; the failure is reported as without the fallback.
    EXPECT_FALSE(missThenLook(QStringLiteral("just selected")));
    EXPECT_FALSE(panel.refreshed.back());
    EXPECT_EQ(monitor->lastDiagnostic(), QStringLiteral("bundle=org.example.Editor result=noSelection"));
}

// A switch to a terminal finds whatever a program there, or another window, put in the primary
// selection: only the user's mouse in that application makes it a selection to offer actions on.
TEST_F(PrimaryMonitorFixture, ASwitchAloneNeverOffersThePrimarySelection) {
    startWatching();
    primary.selected = QStringLiteral("printed by a program in the terminal");
    monitor->applicationActivated();
    settle();
    runFor(0.5);
    EXPECT_TRUE(panel.presented.empty()) << "shown over the terminal for a selection nobody made there";
    // Seen at the switch: the next click does not find it new either.
    EXPECT_FALSE(missThenLook(QStringLiteral("printed by a program in the terminal")));
    // What the user then selects with the mouse there is offered.
    EXPECT_TRUE(missThenLook(QStringLiteral("selected with the mouse")));
}

TEST_F(PrimaryMonitorFixture, OnlyAChangedTextWithinTheLimitsIsUsed) {
    struct Case {
        const char* name;
        std::optional<QString> text;
        bool opens;
    };
    const Case cases[] = {
        {"blank", QStringLiteral(" \t\n "), false},
        {"20,000 characters", QString(20'000, QLatin1Char('a')), true},
        {"20,001 characters", QString(20'001, QLatin1Char('b')), false},
        // 20,000 characters as a person counts them, but over the 80,000 UTF-16 units.
        {"80,001 units", QString(20'000, QChar(0x00E9)) + QString(60'001, QChar(0x0301)), false},
        {"nothing selected", std::nullopt, false},
        {"selected again", QStringLiteral("selected minutes ago"), true},
    };
    startWatching();
    ASSERT_FALSE(missThenLook(QStringLiteral("selected minutes ago")));
    for (const auto& c : cases)
        EXPECT_EQ(missThenLook(c.text), c.opens) << c.name;
}

TEST_F(PrimaryMonitorFixture, FailuresThatWontResolveThemselvesNeverFallBack) {
    startWatching();
    ASSERT_FALSE(missThenLook(QStringLiteral("selected minutes ago")));
    selection.results = {QyroSelectionFailure::secureInput};
    EXPECT_FALSE(missThenLook(QStringLiteral("typed into the password field")));
    EXPECT_EQ(monitor->lastDiagnostic(), QStringLiteral("bundle=org.example.Editor result=secureInput"));
}

// A password field can put its text into the primary selection: neither the plain click that follows
// nor a click into an application accessibility can't read may offer it; what is selected after the
// focus left the field is offered again.
TEST_F(PrimaryMonitorFixture, WhatASecureFieldLeftInThePrimarySelectionIsNeverOffered) {
    struct Case {
        const char* name;
        std::deque<QyroSelectionCaptureResult> afterwards; // the captures of the next click
        bool lateText;                                     // the field's text arrives after the capture
    };
    const Case cases[] = {
        {"plain click in the page", {}, false},
        {"click into a terminal", {QyroSelectionFailure::unavailable}, false},
        {"text put there after the refused capture", {}, true},
        {"a busy capture tells nothing of the focus",
         {QyroSelectionFailure::busy, QyroSelectionFailure::busy, QyroSelectionFailure::busy},
         false},
    };
    for (const auto& c : cases) {
        monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
        primary.selected = QStringLiteral("selected minutes ago");
        startWatching();
        selection.results = {QyroSelectionFailure::secureInput};
        if (c.lateText) selection.during = [this] { primary.selected = QStringLiteral("hunter2"); };
        EXPECT_FALSE(
            missThenLook(c.lateText ? QStringLiteral("selected minutes ago") : QStringLiteral("hunter2")))
            << c.name;
        selection.during = nullptr;
        EXPECT_EQ(primary.selected, QStringLiteral("hunter2")) << c.name;
        selection.results = c.afterwards;
        EXPECT_FALSE(missThenLook(QStringLiteral("hunter2"))) << c.name;
        EXPECT_FALSE(missThenLook(QStringLiteral("hunter2"))) << c.name;
        EXPECT_TRUE(panel.presented.empty()) << c.name;
        EXPECT_TRUE(missThenLook(QStringLiteral("selected in the page"))) << c.name;
        panel.presented.clear();
        monitor->stop();
    }
}

// A capture that ran out of time never saw where the focus was: a password field may have it (Chromium's
// tree can take longer to walk than a capture may), so what the primary selection holds then is not
// offered, then or at a later plain click.
TEST_F(PrimaryMonitorFixture, APrimarySelectionMadeWhileTheFocusWentUnreadIsNeverOffered) {
    monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
    primary.selected = QStringLiteral("selected minutes ago");
    startWatching();
    selection.results = {QyroSelectionFailure::timedOut, QyroSelectionFailure::timedOut,
                         QyroSelectionFailure::timedOut};
    EXPECT_FALSE(missThenLook(QStringLiteral("hunter2")));
    EXPECT_FALSE(missThenLook(QStringLiteral("hunter2"))) << "a later plain click offered it";
    EXPECT_TRUE(panel.presented.empty());
    EXPECT_TRUE(missThenLook(QStringLiteral("selected in the page")));
}

// A look whose capture could not read the focus and which then ended early (the panel busy when the
// answer came, as a newer click cuts a look short) still takes the primary selection as seen: the next
// capture, finding the focus elsewhere, must not offer a password put there meanwhile.
TEST_F(PrimaryMonitorFixture, APrimarySelectionMadeWhileTheFocusWentUnreadStaysSeenWhenItsLookEndsEarly) {
    monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
    primary.selected = QStringLiteral("selected minutes ago");
    startWatching();
    selection.results = {QyroSelectionFailure::timedOut};
    selection.during = [&] { panel.idle = false; };
    EXPECT_FALSE(missThenLook(QStringLiteral("hunter2")));
    selection.during = {};
    panel.idle = true;
    EXPECT_FALSE(missThenLook(QStringLiteral("hunter2"))) << "a later plain click offered it";
    EXPECT_TRUE(panel.presented.empty());
    EXPECT_TRUE(missThenLook(QStringLiteral("selected in the page")));
}

// A newer click cuts short a capture still waiting on a slow tree. Where it is a click elsewhere, what
// the primary selection held as that capture began was put there where the focus went unread (a
// password field) and is never offered; the second click of a double click, at the same place, picks a
// word itself (in a terminal), and that is offered.
TEST_F(PrimaryMonitorFixture, ACaptureCutShortByANewerClickKeepsWhatItFoundUnreadAndNothingAfter) {
    const std::deque<QyroSelectionCaptureResult> terminal = {QyroSelectionFailure::unavailable,
                                                             QyroSelectionFailure::unavailable,
                                                             QyroSelectionFailure::unavailable};
    struct Case {
        const char* name;
        bool offeredBefore; // the word was offered from the primary selection at an earlier double click
        QString beforeFirstClick; // the primary selection as the first click's capture begins
        QString beforeSecondClick;
        std::deque<QyroSelectionCaptureResult> secondClick;
        QPointF secondAt; // the first click was at (300, 40)
        std::optional<QString> offered;
    };
    const Case cases[] = {
        {"a password selected before the first click",
         false,
         QStringLiteral("hunter2"),
         QStringLiteral("hunter2"),
         terminal,
         {310, 42},
         std::nullopt},
        {"a word picked by the second click of a double click",
         false,
         QStringLiteral("selected minutes ago"),
         QStringLiteral("picked word"),
         terminal,
         {301, 41},
         QStringLiteral("picked word")},
        // A browser's tree read off by a character after an emoji: the primary selection decides.
        {"the word offered before, picked again",
         true,
         QStringLiteral("line"),
         QStringLiteral("line"),
         {monitorSnapshot(4242, QStringLiteral(" lin"))},
         {300, 40},
         QStringLiteral("line")},
    };
    for (const auto& c : cases) {
        monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
        primary.selected = QStringLiteral("selected minutes ago");
        panel.presented.clear();
        selection.times.clear();
        startWatching();
        if (c.offeredBefore) {
            selection.results = {monitorSnapshot(4242, QStringLiteral(" lin"))};
            ASSERT_TRUE(missThenLook(QStringLiteral("line"))) << c.name;
            ASSERT_EQ(panel.presented.back().first.text, QStringLiteral("line")) << c.name;
            panel.presented.clear();
            selection.times.clear();
        }
        selection.slowOn = &scheduler;
        selection.takes = 1.0;
        primary.selected = c.beforeFirstClick;
        click();
        runFor(0.2); // the first capture has begun and waits
        ASSERT_EQ(selection.times.size(), 0u) << c.name;
        selection.slowOn = nullptr;
        primary.selected = c.beforeSecondClick;
        selection.results = c.secondClick;
        click(c.secondAt);
        runFor(1.5);
        ASSERT_EQ(panel.presented.size(), c.offered ? 1u : 0u) << c.name;
        if (c.offered) {
            EXPECT_EQ(panel.presented.front().first.text, *c.offered) << c.name;
        }
        monitor->stop();
    }
}

// Accessibility read off by a character loses to what the application put into the primary selection
// just now; only where they agree is the accessibility read, with its range, handed on.
TEST_F(PrimaryMonitorFixture, APrimarySelectionMadeJustNowDecidesTheText) {
    struct Case {
        const char* name;
        QString read;
        std::optional<QString> primary;
        QString sent;
        QyroSelectionSource source;
    };
    const Case cases[] = {
        {"off by one", QStringLiteral(" lin"), QStringLiteral("line"), QStringLiteral("line"),
         QyroSelectionSource::primarySelection},
        {"agreeing but for U+FEFF", QStringLiteral("\U0001F600 line"),
         QStringLiteral("\U0001F600\uFEFF line"), QStringLiteral("\U0001F600 line"),
         QyroSelectionSource::selectedText},
        {"seen before, and the read off by one", QStringLiteral("\U0001F600 lin"),
         QStringLiteral("\U0001F600\uFEFF line"), QStringLiteral("\U0001F600 line"),
         QyroSelectionSource::primarySelection},
        {"primary unchanged", QStringLiteral("other"), QStringLiteral("\U0001F600\uFEFF line"),
         QStringLiteral("other"), QyroSelectionSource::selectedText},
        {"nothing in the primary selection", QStringLiteral("alone"), std::nullopt, QStringLiteral("alone"),
         QyroSelectionSource::selectedText},
        {"blank primary selection", QStringLiteral("kept"), QStringLiteral(" "), QStringLiteral("kept"),
         QyroSelectionSource::selectedText},
    };
    startWatching();
    for (const auto& c : cases) {
        primary.selected = c.primary;
        selection.results = {monitorSnapshot(editor.processID, c.read)};
        click();
        runFor(0.1);
        ASSERT_FALSE(panel.presented.empty()) << c.name;
        EXPECT_EQ(panel.presented.back().first.text, c.sent) << c.name;
        EXPECT_EQ(panel.presented.back().first.source, c.source) << c.name;
        panel.presented.clear();
    }
}

// A look that ran out of time takes the primary selection as seen; the same word read off by one at
// the next try is still sent as the application put it there, and a far older text never is.
TEST_F(PrimaryMonitorFixture, ATextTakenAsSeenByASlowLookStillConfirmsTheSameSelection) {
    struct Case {
        const char* name;
        QString read;
        QString sent;
    };
    const Case cases[] = {
        {"the read off by one", QStringLiteral(" lin"), QStringLiteral("line")},
        {"another text read", QStringLiteral("picked"), QStringLiteral("picked")},
    };
    for (const auto& c : cases) {
        monitor = make({80'000'000, 120'000'000, 200'000'000}, &primary);
        primary.selected = QStringLiteral("selected minutes ago");
        panel.presented.clear();
        startWatching();
        selection.results = {QyroSelectionFailure::timedOut, monitorSnapshot(editor.processID, c.read)};
        primary.selected = QStringLiteral("line");
        click();
        runFor(0.5);
        ASSERT_EQ(panel.presented.size(), 1u) << c.name;
        EXPECT_EQ(panel.presented.back().first.text, c.sent) << c.name;
        monitor->stop();
    }
}

// Where the browser path applies it is the fallback; the primary selection is not looked at.
TEST_F(PrimaryMonitorFixture, InABrowserTheBrowserPathStaysTheFallback) {
    front = chrome;
    startWatching();
    browser.results = {QyroSelectionFailure::noSelection, QyroSelectionFailure::noSelection};
    EXPECT_FALSE(missThenLook(QStringLiteral("one")));
    EXPECT_FALSE(missThenLook(QStringLiteral("two")));
    EXPECT_EQ(browser.times.size(), 2u);
}

// A selection found through accessibility is the primary selection too: it must not come back later,
// as fresh, in an application whose text accessibility can't read.
TEST_F(PrimaryMonitorFixture, ASelectionFoundElsewhereIsNotFreshAfterwards) {
    startWatching();
    ASSERT_FALSE(missThenLook(QStringLiteral("selected minutes ago")));
    selection.results = {monitorSnapshot(editor.processID, QStringLiteral("found"))};
    EXPECT_TRUE(missThenLook(QStringLiteral("found")));
    EXPECT_EQ(panel.presented.back().first.source, QyroSelectionSource::selectedText);
    EXPECT_FALSE(missThenLook(QStringLiteral("found")));
    EXPECT_EQ(panel.presented.size(), 1u);
}

TEST_F(PrimaryMonitorFixture, RestartingTakesANewBaseline) {
    startWatching();
    ASSERT_FALSE(missThenLook(QStringLiteral("selected minutes ago")));
    monitor->stop();
    primary.selected = QStringLiteral("selected while stopped");
    startWatching();
    EXPECT_FALSE(missThenLook(QStringLiteral("selected while stopped")));
    EXPECT_TRUE(missThenLook(QStringLiteral("selected now")));
}

// In an application with only the primary selection, the very first selection after start is offered.
TEST_F(PrimaryMonitorFixture, TheFirstSelectionAfterStartIsOffered) {
    startWatching();
    EXPECT_TRUE(missThenLook(QStringLiteral("first selection")));
    EXPECT_EQ(panel.presented.back().first.text, "first selection");
}

TEST_F(MonitorFixture, WithoutAPrimarySelectionTheMissesAreReported) {
    SimPrimarySelection notInjected;
    notInjected.selected = QStringLiteral("one");
    startWatching();
    click();
    runFor(0.5);
    notInjected.selected = QStringLiteral("two");
    click();
    runFor(0.5);
    EXPECT_TRUE(panel.presented.empty());
    EXPECT_EQ(monitor->lastDiagnostic(), QStringLiteral("bundle=org.example.Editor result=noSelection"));
}

TEST(QyroDelayCancellation, ACancelledWaitLetsGoOfItsSchedulerAtOnce) {
    ManualClock clock;
    ManualScheduler manual(clock);
    ClosingScheduler scheduler(manual);
    QyroCancellation cancellation;
    velmora::testing::Outcome<bool> slept;
    auto task = velmora::test::captureInto(QyroDelay::sleep(scheduler, 0.08, cancellation), slept);
    EXPECT_EQ(manual.pendingCount(), 1u);
    cancellation.cancel(); // the timer goes now, before the wait resumes
    EXPECT_EQ(manual.pendingCount(), 0u);
    scheduler.closed = true; // whoever owned the scheduler is gone
    ASSERT_TRUE(velmora::test::pumpUntil([&] { return slept.done; }));
    EXPECT_FALSE(*slept.value);
    EXPECT_EQ(scheduler.callsAfterClosing, 0);
}

} // namespace

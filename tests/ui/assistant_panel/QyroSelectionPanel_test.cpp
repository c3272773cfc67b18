/*
 * Drives a selection panel through its buttons and keys against a loopback HTTP server, and checks
 * what the user sees, what the server receives and what goes to the clipboard or the replacer.
 * PanelFixture wires settings, clients, workspace model and panel together: a click starts a run,
 * the direct client posts it to the local server, and the event-stream chunks come back as panel
 * state and widget text. Network answers need the event loop pumped, while the release delay and
 * the placement retries wait for the manual scheduler to be advanced. The geometry tests call
 * static functions without showing a window.
 */
#include "assistant/AssistantTestSupport.h"
#include "assistant/QyroAPIClient.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroDirectClient.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "assistant/QyroWakeup.h"
#include "core/PersistenceController.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/WindowPlacement.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimMemoryPressure.h"
#include "support/LogWatch.h"
#include "support/LoopbackHttpServer.h"
#include "ui/assistant_panel/QyroPanelContent.h"
#include "ui/assistant_panel/QyroResultView.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

#include <cmath>
#include <limits>

using namespace velmora;
using velmora::test::LoopbackHttpServer;
using velmora::test::pumpUntil;

namespace {

const QByteArray completions = "/v1/chat/completions";
const LoopbackHttpServer::Headers eventStream{{"Content-Type", "text/event-stream"}};

// Builds one server-sent event, ended by its blank line. The content is escaped by the JSON
// writer, but `finish` is pasted in raw: the default gives a JSON null, and a string has to bring
// its own quotes, as in "\"stop\"".
QByteArray chunk(const QString& content, const char* finish = "null") {
    QJsonObject delta{{"content", content}};
    const QByteArray deltaJson = QJsonDocument(delta).toJson(QJsonDocument::Compact);
    return "data: {\"choices\":[{\"index\":0,\"delta\":" + deltaJson + ",\"finish_reason\":" + finish +
           "}]}\n\n";
}

// Records what the panel asks to have replaced and answers with whatever the test has set. The
// panel holds a pointer to it, so a test may change these fields between two runs of the same
// panel.
class RecordingReplacer final : public QyroResultReplacing {
public:
    // A reason set here disables the Replace button and becomes its tool tip; nullopt means that
    // replacing is possible.
    std::optional<QString> unavailable;
    // Returned after the texts are recorded, so a failed replacement still leaves an entry in
    // `replaced`.
    std::optional<QString> failure;
    QStringList replaced;
    QStringList replacedHtml;
    std::vector<QyroSelectionSnapshot> selections;
    // Set: the paste goes on until `pasted` is woken, as one waits for the application to read it.
    bool slowPaste = false;
    // Has an effect only with `slowPaste` set: replace() then stays suspended here until a test
    // wakes it.
    QyroWakeup pasted;
    std::optional<QString> unavailableReason(const QyroSelectionSnapshot&) override { return unavailable; }
    // The parameters are taken by value so that they live in the coroutine's own frame across the
    // wait. The texts are recorded before the suspension, which lets a test see that a paste has
    // begun while it is still going on.
    QCoro::Task<std::optional<QString>> replace(QyroSelectionSnapshot selection, QString plainText,
                                                QString html) override {
        selections.push_back(std::move(selection));
        replaced << plainText;
        replacedHtml << html;
        if (slowPaste) co_await pasted.wait();
        co_return failure;
    }
};

// The order of the members matters: the clients, the workspace model and the panel keep references
// to members above them, so those are built first and destroyed last. A member the panel depends
// on has to stay above it.
struct PanelFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    ManualClock libraryClock;
    QyroActionLibrary library{defaults, persistence.viewContext(), libraryClock,
                              std::make_shared<QyroLanguageRecognizer>()};
    LoopbackHttpServer server;
    QNetworkAccessManager session;
    // The request builder throws, so a run sent through the hosted client by mistake cannot
    // produce a request; the runs that reach the server go through `direct`.
    QyroAPIClient hosted{
        session, [](const QString&, const QByteArray&) -> APIRequest { throw QyroAPIError::notReady(); },
        Scheduler::main()};
    QyroDirectClient direct{session,
                            []() -> QCoro::Task<std::optional<QString>> {
                                co_return std::optional<QString>(QStringLiteral("sk-test"));
                            },
                            [this] {
                                // The address is read from the server when the client asks for it,
                                // not copied when the fixture is built.
                                return std::pair{server.baseUrl() + "/v1", QStringLiteral("local-model")};
                            }};
    QyroActivityStore activity{defaults, Clock::system()};
    QyroWorkspaceModel workspace{hosted, direct, activity, Clock::system(), Scheduler::main()};
    SimClipboard clipboard;
    ManualClock releaseClock;
    // Time on this scheduler passes only in advance(), so the 30 s release and the placement
    // retries are checked without waiting for them.
    ManualScheduler releaseScheduler{releaseClock};
    RecordingReplacer replacer;
    SimMemoryPressure memory;
    QList<QUrl> opened;
    // No desktop placement is given here, the last dependency being left out; the tests about
    // placement build a second panel with one.
    QyroSelectionPanel panel{
        QyroSelectionPanel::Dependencies{workspace, library, defaults, clipboard, releaseScheduler,
                                         [] { return std::optional<QString>("cred"); }, &replacer,
                                         [this](const QUrl& url) { opened << url; }, &memory}};
    const QString selected = QStringLiteral("The quick brown fox, selected.");
    // Its initialiser reads `selected`, which therefore has to be declared first. The range 0 to
    // 30 covers that text whole: it is 30 characters long.
    QyroSelectionSnapshot snapshot{4242, 7, selected, AccessibilityRange{0, 30},
                                   QyroSelectionSource::selectedText};

    // Selects the user's own endpoint with the consent value that lets a run start. The consent
    // test shows that 0, 1 and 3 are all refused, so 2 has to match exactly.
    void SetUp() override {
        defaults.set("qyro.provider.mode", "ownAPI");
        defaults.set("qyro.directConsentVersion", 2);
        defaults.set("qyro.provider.baseURL", server.baseUrl() + "/v1");
    }
    // isRunInFlight() is static, so a run left going would be seen by the next test's fixture too.
    // Dismissing comes first, then the event loop turns until the run has really ended, while the
    // server and the clients still exist.
    void TearDown() override {
        panel.dismiss();
        pumpUntil([this] { return !QyroWorkspaceModel::isRunInFlight(); });
    }
    QWidget* window() { return panel.window(); }
    // Looks the widget up by object name at each call and gives null when there is no window or no
    // such widget of type T. Fetch it again after the panel changes what it shows instead of
    // keeping the pointer.
    template <typename T = QAbstractButton> T* control(const QString& name) {
        return window() ? window()->findChild<T*>(name) : nullptr;
    }
    // A failed ASSERT here leaves only this function: the test is marked as failed, but its body
    // goes on after the call.
    void click(const QString& name) {
        QAbstractButton* button = control(name);
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QyroResultView* resultView() { return control<QyroResultView>("qyroResult"); }
    // A hidden label counts as no status. isHidden() looks at the label's own flag, so the text
    // can still be read when the window around it is not on screen, where isVisible() would be
    // false.
    QString statusLine() {
        auto* label = control<QLabel>("qyroStatus");
        return label && !label->isHidden() ? label->text() : QString();
    }
    // Returns once the server holds an open stream, which sendChunk() and dropStream() need to act
    // on.
    bool waitForStream() {
        return pumpUntil([this] { return server.hasOpenStream(); });
    }
};

// Another window is activated first, so that there is a focus the panel could wrongly take.
TEST_F(PanelFixture, TheActionBarShowsWithoutTakingTheFocusAndEscapeClosesIt) {
    QWidget* other = new QWidget;
    other->show();
    other->activateWindow();
    panel.present(snapshot, {400, 300});
    ASSERT_TRUE(window());
    EXPECT_TRUE(window()->isVisible());
    for (const char* id : {"polish", "translate", "summarize"})
        EXPECT_TRUE(control(QStringLiteral("qyroAction:") + id)) << id;
    EXPECT_TRUE(control<QToolButton>("qyroMore")) << "the other actions are in the more menu";
    // The focus flag is read from the native window, which exists only once the widget has been
    // created as a window of its own; without this check the next line could dereference null.
    ASSERT_TRUE(window()->windowHandle());
    EXPECT_TRUE(window()->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(window()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), window());
    const int width = QyroPanelContent::menuWidth(library.pinnedChoices(), QyroActionDisplayMode::text);
    // The window is 12 larger than its menu in both directions: a menu 24 high gives a window 36
    // high, the difference being the margin around the content.
    EXPECT_EQ(window()->size(), QSize(width + 12, 24 + 12));
    ASSERT_TRUE(panel.visibleFrame());
    EXPECT_EQ(panel.visibleFrame()->toRect(), window()->frameGeometry());

    // A click lets the panel take the keyboard; the arrows and Return then choose.
    QTest::mousePress(control("qyroAction:polish"), Qt::LeftButton);
    // The press goes to one button and the release to a point outside another, so no button counts
    // as clicked and no action runs. The press alone is enough to drop the flag that refuses the
    // focus.
    QTest::mouseRelease(control("qyroAction:translate"), Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_FALSE(window()->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    control("qyroAction:polish")->setFocus();
    QTest::keyClick(window(), Qt::Key_Right);
    EXPECT_EQ(window()->focusWidget(), control("qyroAction:translate"));

    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(panel.visibleFrame());
    EXPECT_TRUE(panel.state().actions.empty());
    // Neither the half click nor the arrow key may have started a run.
    EXPECT_TRUE(server.requests().isEmpty());
    delete other;
}

TEST_F(PanelFixture, ReturnRunsTheFocusedAction) {
    // A streamed response stays open after its headers, so the run is still going when the mode is
    // checked; TearDown ends it.
    server.setStreamedResponse(completions, 200, eventStream);
    panel.present(snapshot, {400, 300});
    control("qyroAction:summarize")->setFocus();
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(panel.state().mode, QyroPanelState::Mode::running);
    EXPECT_EQ(panel.state().title, "Summarize");
    ASSERT_TRUE(waitForStream());
}

// One panel goes through a whole life: streaming, stopped by the user, retried to completion,
// copied and closed. The later steps rely on the state the earlier ones leave.
TEST_F(PanelFixture, ARunStreamsStopsRetriesAndCopies) {
    server.setStreamedResponse(completions, 200, eventStream);
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    EXPECT_EQ(panel.state().mode, QyroPanelState::Mode::running);
    EXPECT_FALSE(panel.isIdle());
    EXPECT_EQ(window()->size(), QSize(212, 40)) << "the running pill";
    ASSERT_TRUE(waitForStream());
    EXPECT_TRUE(server.requests().first().body.contains(selected.toUtf8()));

    // The bold mark is left open on purpose: shown as plain text the two asterisks stay visible,
    // so the check below can tell raw text from rendered Markdown.
    server.sendChunk(chunk("**Bold"));
    ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::result; }));
    EXPECT_EQ(resultView()->toPlainText(), "**Bold") << "plain while streaming";
    EXPECT_EQ(resultView()->renderMode(), QyroResultRenderMode::plainText);
    EXPECT_EQ(statusLine(), QString("Generating\u2026"));
    EXPECT_TRUE(control("qyroFooterStop")->isVisible());
    EXPECT_FALSE(control("qyroReplace")->isEnabled()) << "not while the run goes on";
    EXPECT_TRUE(control<QLabel>("qyroFooter")->toolTip().contains("127.0.0.1"))
        << control<QLabel>("qyroFooter")->toolTip().toStdString();

    click("qyroFooterStop");
    ASSERT_TRUE(pumpUntil([this] { return !panel.state().isBusy; }));
    EXPECT_EQ(panel.state().mode, QyroPanelState::Mode::result);
    EXPECT_EQ(panel.state().resultText(), "**Bold") << "what arrived stays";
    EXPECT_EQ(statusLine(), "Incomplete result");
    EXPECT_FALSE(control("qyroFooterStop")->isVisible());

    // Takes the place of the open stream for the next request: the retry gets a whole answer that
    // ends with a finish reason and the end marker, which makes the result a completed one.
    server.setResponse(completions,
                       {200, eventStream,
                        chunk("**Bold** text [site](https://example.com)", "\"stop\"") + "data: [DONE]\n\n"});
    click("qyroRetry");
    ASSERT_TRUE(pumpUntil(
        [this] { return !panel.state().isBusy && panel.state().mode == QyroPanelState::Mode::result; }));
    // The panel was already idle with a result before the click on Retry, so the wait above could
    // succeed without a new run. The second request proves that there was one.
    EXPECT_EQ(server.requestsTo(completions).size(), 2);
    EXPECT_EQ(panel.state().resultState, QyroResultState::completed);
    EXPECT_EQ(resultView()->renderMode(), QyroResultRenderMode::markdown);
    EXPECT_EQ(resultView()->toPlainText().trimmed(), "Bold text site") << "rendered, not the source";
    EXPECT_TRUE(statusLine().isEmpty());

    // Copying gives the Markdown source as it arrived, unlike Replace, which gives the text
    // without its marks.
    click("qyroCopy");
    EXPECT_EQ(clipboard.plainText(), "**Bold** text [site](https://example.com)");
    EXPECT_TRUE(panel.state().didCopy);
    EXPECT_EQ(control("qyroCopy")->text(), "Copied");

    // Offers a different selection while the result is up, which has to leave the card alone; only
    // Escape closes it below.
    panel.present(QyroSelectionSnapshot{4242, 8, "other", std::nullopt, QyroSelectionSource::selectedText},
                  {10, 10});
    EXPECT_EQ(panel.state().mode, QyroPanelState::Mode::result) << "a new selection never replaces a result";
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_FALSE(window()->isVisible());
}

// The consent asked for is that of the provider in use, and it has to match exactly: a later
// number is refused like an earlier one, and consent to the other provider does not count.
TEST_F(PanelFixture, WithoutConsentForTheProviderInUseNothingIsSent) {
    struct Case {
        const char* name;
        std::optional<QString> mode;
        int hostedConsent;
        int directConsent;
    };
    // The last row tells the default apart: with the mode missing, the own endpoint's consent of 2
    // would let the run start, while the hosted one of 1 refuses it. The refusal shows that a
    // missing mode is taken as hosted.
    const Case cases[] = {
        {"own endpoint, consent 0", "ownAPI", 2, 0},
        {"own endpoint, consent 1", "ownAPI", 2, 1},
        {"own endpoint, consent 3", "ownAPI", 2, 3},
        {"hosted, only the own endpoint agreed", "hosted", 0, 2},
        {"mode missing counts as hosted", std::nullopt, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode)
            defaults.set("qyro.provider.mode", *c.mode);
        else
            defaults.remove("qyro.provider.mode");
        // Both consents are written in each round, so no row depends on what the one before it
        // left in the settings.
        defaults.set("qyro.hostedConsentVersion", c.hostedConsent);
        defaults.set("qyro.directConsentVersion", c.directConsent);
        panel.present(snapshot, {400, 300});
        click("qyroAction:polish");
        // Checked without turning the event loop: the refusal is decided within the click, before
        // any request is begun.
        EXPECT_EQ(panel.state().mode, QyroPanelState::Mode::error);
        ASSERT_TRUE(control<QLabel>("qyroError"));
        EXPECT_EQ(control<QLabel>("qyroError")->text(), "Agree to text transfer in Service before sending.");
        EXPECT_EQ(window()->size(), QSize(272, 52));
        panel.dismiss();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// The consent card sends the user to the settings window: when that window (or any other of the
// program's) takes the keyboard, the card and the action bar make way instead of floating above it; a
// result the user is reading stays.
TEST_F(PanelFixture, AnotherOfTheProgramsWindowsTakingTheKeyboardClosesTheCardButNotAResult) {
    // Consent starts at 0, so the first case's click ends in the consent card instead of a run.
    defaults.set("qyro.directConsentVersion", 0);
    struct Case {
        const char* name;
        std::function<void()> show;
        bool staysOpen;
    };
    // The order counts: the result case raises the consent to 2 and does not put it back, so a
    // consent case after it would start a run.
    const Case cases[] = {
        {"consent card", [this] { click("qyroAction:polish"); }, false},
        {"action bar", [] {}, false},
        {"result card",
         [this] {
             defaults.set("qyro.directConsentVersion", 2);
             server.setResponse(completions,
                                {200, eventStream, chunk("Better.", "\"stop\"") + "data: [DONE]\n\n"});
             click("qyroAction:polish");
             ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::result; }));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.present(snapshot, {400, 300});
        c.show();
        ASSERT_TRUE(window() && window()->isVisible());
        // Made anew in each round and destroyed at its end, so the next panel does not appear with
        // this window still holding the keyboard.
        QWidget settings;
        settings.show();
        settings.activateWindow();
        // The window system hands over the focus some time after the request; the panel can react
        // only once that has happened, so the visibility is checked after it.
        ASSERT_TRUE(pumpUntil([&] { return QGuiApplication::focusWindow() == settings.windowHandle(); }));
        EXPECT_EQ(window()->isVisible(), c.staysOpen);
        panel.dismiss();
    }
}

// A rejected key shows what the server said; the selected text reaches no log line.
TEST_F(PanelFixture, ARejectedKeyShowsTheServersMessageAndTheTextIsNeverLogged) {
    // Created before the panel is presented, so that it watches the whole run, the failure
    // included.
    velmora::testing::LogWatch log;
    server.setJsonResponse(
        completions, 401,
        R"({"error":{"message":"Incorrect API key provided: sk-t****","code":"invalid_api_key"}})");
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::error; }));
    EXPECT_EQ(control<QLabel>("qyroError")->text(), "The service said: Incorrect API key provided: sk-t****");
    // The message comes from the server. With QLabel's default automatic format, text that looks
    // like markup would be rendered as rich text.
    EXPECT_EQ(control<QLabel>("qyroError")->textFormat(), Qt::PlainText);
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("quick brown fox")) << line.toStdString();
}

// Four rounds on one panel: replacing unavailable, working, impossible for the kind of selection,
// and failing while it pastes.
TEST_F(PanelFixture, ReplacePutsTheResultBackOrSaysWhyNot) {
    server.setResponse(completions, {200, eventStream, chunk("Better.", "\"stop\"") + "data: [DONE]\n\n"});
    // Presents the panel and runs Polish until it is no longer busy. The mode turns to running
    // within the click itself, so the wait does not end before the run has begun.
    auto finishRun = [this] {
        panel.present(snapshot, {400, 300});
        click("qyroAction:polish");
        return pumpUntil([this] { return !panel.state().isBusy; });
    };
    replacer.unavailable = QStringLiteral("Velmora can't type in this session.");
    ASSERT_TRUE(finishRun());
    EXPECT_FALSE(control("qyroReplace")->isEnabled());
    EXPECT_EQ(control("qyroReplace")->toolTip(), "Velmora can't type in this session.");
    // Called directly, past the disabled button: the method refuses on its own, says why in the
    // status line and leaves the replacer alone.
    panel.replaceResult();
    EXPECT_EQ(statusLine(), "Velmora can't type in this session.");
    EXPECT_TRUE(replacer.replaced.isEmpty());
    panel.dismiss();

    replacer.unavailable.reset();
    ASSERT_TRUE(finishRun());
    click("qyroReplace");
    EXPECT_FALSE(window()->isVisible()) << "the panel goes before the paste";
    ASSERT_TRUE(pumpUntil([this] { return !replacer.replaced.isEmpty(); }));
    EXPECT_EQ(replacer.replaced, QStringList{"Better."});

    // Read from the primary selection only: nothing tells that a paste keystroke lands there.
    replacer.replaced.clear();
    // The source alone is put back afterwards. The range stays unset for the last round, where
    // Replace is enabled all the same: it is the source that decides, not the range.
    snapshot.source = QyroSelectionSource::primarySelection;
    snapshot.range.reset();
    ASSERT_TRUE(finishRun());
    const QString cannot = "Velmora can't replace text in this application: copy the result instead.";
    EXPECT_FALSE(control("qyroReplace")->isEnabled());
    EXPECT_EQ(control("qyroReplace")->toolTip(), cannot);
    panel.replaceResult();
    EXPECT_EQ(statusLine(), cannot);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(replacer.replaced.isEmpty());
    panel.dismiss();
    snapshot.source = QyroSelectionSource::selectedText;

    // The panel has already hidden itself when this failure comes back, so it has to appear again
    // with the error card to report it.
    replacer.failure = QStringLiteral("the paste keystroke could not be sent");
    ASSERT_TRUE(finishRun());
    click("qyroReplace");
    ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::error; }));
    EXPECT_EQ(control<QLabel>("qyroError")->text(),
              "Could not replace the selection: the paste keystroke could not be sent");
}

// A cut result would put a fragment in place of the user's whole selection.
// The paste keystroke's own release reaches the selection monitor while the replaced text is still
// selected: the panel is not idle until the paste is done, so no capture brings the bar back over it.
TEST_F(PanelFixture, ThePanelIsNotIdleUntilReplaceHasPasted) {
    server.setResponse(completions, {200, eventStream, chunk("Better.", "\"stop\"") + "data: [DONE]\n\n"});
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    ASSERT_TRUE(pumpUntil([this] { return !panel.state().isBusy; }));
    // Set before the click, since replace() reads it as soon as it runs.
    replacer.slowPaste = true;
    click("qyroReplace");
    // The replacer records the text before it waits, so from here on the paste is known to be
    // under way and unfinished.
    ASSERT_TRUE(pumpUntil([this] { return !replacer.replaced.isEmpty(); }));
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(panel.isIdle()) << "idle while the paste goes on";
    replacer.pasted.wake();
    EXPECT_TRUE(pumpUntil([this] { return panel.isIdle(); })) << "still busy after the paste";
}

TEST_F(PanelFixture, AnInterruptedResultIsNeverReplaced) {
    server.setStreamedResponse(completions, 200, eventStream);
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    ASSERT_TRUE(waitForStream());
    server.sendChunk(chunk("The quick brown fox, whether"));
    ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::result; }));
    // Unlike a stop asked for by the user, the end of the answer is lost. The text so far stays,
    // but the state becomes interrupted and no finish reason has arrived.
    server.dropStream(); // the connection breaks before the end of the answer
    ASSERT_TRUE(pumpUntil([this] { return !panel.state().isBusy; }));
    ASSERT_EQ(panel.state().resultState, QyroResultState::interrupted);
    EXPECT_EQ(statusLine(), "Incomplete result");
    EXPECT_FALSE(control("qyroReplace")->isEnabled());
    EXPECT_EQ(control("qyroReplace")->toolTip(), "Only a complete result can replace the selection.");
    EXPECT_TRUE(control("qyroCopy")->isEnabled()) << "what arrived can still be copied";
    // As with the disabled button, the direct call has to be turned down too, or the selection
    // would be replaced by half a sentence.
    panel.replaceResult();
    EXPECT_TRUE(window()->isVisible()) << "the panel stays: nothing is pasted";
    EXPECT_TRUE(replacer.replaced.isEmpty());
}

// Plain editors take the text without Markdown's marks; rich ones take the formatting.
TEST_F(PanelFixture, ReplaceGivesPlainTextWithoutMarkupAndTheFormattingAsHtml) {
    // The answer mixes bold, code and a link, so that the plain and the HTML form differ visibly.
    // One run yields both, handed to replace() together.
    server.setResponse(completions, {200, eventStream,
                                     chunk("**Better** `code` [site](https://example.com)", "\"stop\"") +
                                         "data: [DONE]\n\n"});
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    ASSERT_TRUE(pumpUntil([this] { return !panel.state().isBusy; }));
    click("qyroReplace");
    ASSERT_TRUE(pumpUntil([this] { return !replacer.replaced.isEmpty(); }));
    EXPECT_EQ(replacer.replaced, QStringList{"Better code site"});
    const QString html = replacer.replacedHtml.value(0);
    EXPECT_TRUE(html.contains("<strong>Better</strong> <code>code</code>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"https://example.com\">site</a>")) << html.toStdString();
    EXPECT_FALSE(html.contains("<p>")) << "one paragraph goes in inline: " << html.toStdString();
}

// Another of the program's windows holding the keyboard would receive the paste: nothing is pasted.
TEST_F(PanelFixture, ReplaceNeverPastesIntoAnotherVelmoraWindow) {
    server.setResponse(completions, {200, eventStream, chunk("Better.", "\"stop\"") + "data: [DONE]\n\n"});
    panel.present(snapshot, {400, 300});
    click("qyroAction:polish");
    ASSERT_TRUE(pumpUntil([this] { return !panel.state().isBusy; }));
    QWidget settings;
    settings.show();
    settings.activateWindow();
    // Replacing checks who holds the keyboard, so the other window must really have it first; a
    // request for activation alone would leave the outcome to timing.
    ASSERT_TRUE(pumpUntil([&] { return QGuiApplication::focusWindow() == settings.windowHandle(); }));
    panel.replaceResult();
    ASSERT_TRUE(pumpUntil([this] { return panel.state().mode == QyroPanelState::Mode::error; }));
    EXPECT_EQ(control<QLabel>("qyroError")->text(),
              "Could not replace the selection: a Velmora window has the keyboard");
    EXPECT_TRUE(replacer.replaced.isEmpty());
}

// Follows the window from reuse for the same selection, through hiding with its content kept, to
// the release that deletes it.
TEST_F(PanelFixture, SelectionChangesAndTheContentRelease) {
    panel.present(snapshot, {400, 300});
    const QRect first = window()->geometry();
    panel.present(snapshot, {100, 100});
    EXPECT_EQ(window()->geometry(), first) << "the same selection's menu stays where it is";
    panel.refreshSelection(snapshot);
    EXPECT_TRUE(window()->isVisible());
    // No selection hides the window at once, but its content stays for 30 s, so that a new
    // selection soon after does not have to build it again.
    panel.refreshSelection(std::nullopt);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(panel.hasContent());
    releaseScheduler.advance(29);
    EXPECT_TRUE(panel.hasContent());
    // Shown again with 29 of the 30 seconds gone and hidden once more: a full 30 s is advanced
    // from this second hiding before the content has to be gone.
    panel.present(snapshot, {400, 300});
    panel.dismiss();
    EXPECT_EQ(memory.windowMemoryReturns(), 0);
    releaseScheduler.advance(30);
    EXPECT_FALSE(panel.hasContent()) << "released 30 s after hiding";
    EXPECT_EQ(window(), nullptr) << "the window and its backing store go with the content";
    EXPECT_EQ(memory.windowMemoryReturns(), 1) << "the freed heap and the window's pages are handed back";
    // After the release, presenting has to build window and buttons anew.
    panel.present(snapshot, {400, 300});
    EXPECT_TRUE(panel.hasContent());
    EXPECT_TRUE(control("qyroAction:polish"));
}

// A desktop that places the program's windows: it lists the panel window only from the given call on.
class ListingDesktop final : public WindowPlacement {
public:
    std::optional<QRect> focusedWindow;
    std::optional<QRect> area; // the desktop's work area, where it tells one
    // Counted from 1: with 4, the first three calls are refused and the fourth is accepted.
    int listedFromCall = 1;
    int calls = 0;
    std::vector<std::pair<QString, QRect>> placed;
    QString name() const override { return QStringLiteral("the test desktop"); }
    std::optional<QRect> frontmostWindowFrame() override { return focusedWindow; }
    std::optional<QRect> workArea(QPointF) override { return area; }
    std::optional<std::vector<QRect>> ownWindowFrames() override { return std::nullopt; }
    // A refused call is counted but not recorded, so `calls` gives the attempts and `placed` the
    // successes.
    bool placeOwnWindow(const QString& title, const QRect& frame) override {
        if (++calls < listedFromCall) return false;
        placed.emplace_back(title, frame);
        return true;
    }
};

// Such a desktop may not know the window at the moment it is shown, so the panel tries again on
// the scheduler until a placement is accepted, and then stops.
TEST_F(PanelFixture, WhereTheDesktopPlacesThePanelItGoesBesideTheSelectionOnceItsWindowIsListed) {
    ListingDesktop desktop;
    desktop.focusedWindow = QRect(100, 50, 600, 400);
    desktop.listedFromCall = 4;
    // A panel of its own with the test's desktop as the last dependency; it shares the fixture's
    // workspace, settings and manual scheduler.
    QyroSelectionPanel placed{QyroSelectionPanel::Dependencies{
        workspace, library, defaults, clipboard, releaseScheduler, [] { return std::optional<QString>(); },
        &replacer, [](const QUrl&) {}, &memory, &desktop}};
    QyroSelectionSnapshot boxed = snapshot;
    boxed.boundsInWindow = QRectF(200, 100, 80, 18); // on screen: 300, 150
    placed.present(boxed, {0, 0});                   // the pointer's place is not known
    ASSERT_TRUE(placed.window() && placed.window()->isVisible());
    EXPECT_TRUE(desktop.placed.empty());
    // present() has made the first attempt itself; the three more that are needed fall within this
    // tenth of a second.
    releaseScheduler.advance(0.1);
    ASSERT_EQ(desktop.placed.size(), 1u) << "placed again once done, or never";
    EXPECT_EQ(desktop.calls, 4);
    EXPECT_EQ(desktop.placed[0].first, QyroSelectionPanel::windowTitle());
    const QRect frame = desktop.placed[0].second;
    // The box starts at 100 + 200 = 300 on screen and is 80 wide, so its middle is at 340.
    const auto middle = [](const QRect& r) { return r.x() + r.width() / 2; };
    EXPECT_EQ(middle(frame), 340) << "not centred on the selection";
    // The frame includes the margin around the content. With that taken off, the content ends at
    // 138, which is 12 above the selection's top at 150.
    EXPECT_EQ(frame.y() + frame.height() - QyroSelectionPanel::margin, 150 - 12) << "not above the selection";
    EXPECT_EQ(frame.size(), placed.window()->size());

    // A click into the panel makes it the focused window: what it shows next stays by the selection.
    desktop.focusedWindow.reset();
    defaults.set("qyro.directConsentVersion", 0);
    // With no focused window to ask about any more, the second placement can reach 340 only if the
    // panel has kept the place it found when it was presented.
    placed.run(library.pinnedChoices().front()); // no consent: the error card
    releaseScheduler.advance(0.1);
    ASSERT_EQ(desktop.placed.size(), 2u);
    EXPECT_EQ(middle(desktop.placed[1].second), 340) << "the error card left the selection";
    placed.dismiss();

    // A window that is never listed: the attempts end, and that is said; a dismissal ends them too.
    velmora::testing::LogWatch log;
    desktop.listedFromCall = std::numeric_limits<int>::max();
    desktop.calls = 0;
    desktop.focusedWindow.reset(); // nothing to put it beside: out of the way, at the screen's corner
    placed.present(snapshot, {0, 0});
    releaseScheduler.advance(5);
    // The attempts are limited to 50, the one in present() included, and 5 s are enough to use
    // them up.
    EXPECT_EQ(desktop.calls, 50);
    EXPECT_TRUE(log.contains("the test desktop did not list the panel window"));
    placed.dismiss();
    desktop.calls = 0;
    placed.present(boxed, {0, 0});
    placed.dismiss();
    releaseScheduler.advance(5);
    // The single call is the one present() makes at once; the dismissal has to cancel the retries
    // still scheduled.
    EXPECT_EQ(desktop.calls, 1) << "tried to place a dismissed panel";
}

// Qt's screens on Wayland know nothing of the desktop's own bars: the panel keeps to the work area
// the desktop tells, below a selection where the bar takes the room above it.
TEST_F(PanelFixture, ThePanelKeepsToTheWorkAreaTheDesktopTells) {
    ListingDesktop desktop;
    desktop.focusedWindow = QRect(0, 32, 600, 400);
    QyroSelectionPanel placed{QyroSelectionPanel::Dependencies{
        workspace, library, defaults, clipboard, releaseScheduler, [] { return std::optional<QString>(); },
        &replacer, [](const QUrl&) {}, &memory, &desktop}};
    QyroSelectionSnapshot boxed = snapshot;
    // The window's top at 32 plus 40 gives 72, and the height of 18 takes the box down to 90.
    boxed.boundsInWindow = QRectF(200, 40, 80, 18); // on screen: 200, 72 to 90
    // A menu 24 high above the box would start at 72 - 12 - 24 = 36. That fits a screen starting
    // at 0, but with the work area's top at 32 it is less than 6 inside it, so the menu goes
    // below, to 90 + 12 = 102.
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "a bar of 32 at the top" : "no work area told");
        desktop.area = bar ? std::optional(QRect(0, 32, 1280, 768)) : std::nullopt;
        desktop.placed.clear();
        placed.present(boxed, {0, 0});
        releaseScheduler.advance(0.1);
        ASSERT_EQ(desktop.placed.size(), 1u);
        // Takes the margin off again, since the distances to the selection are measured from the
        // content and not from the window's edge. QRect's bottom() is the last row inside, hence
        // the + 1 further down.
        const QRect content =
            desktop.placed[0].second.adjusted(QyroSelectionPanel::margin, QyroSelectionPanel::margin,
                                              -QyroSelectionPanel::margin, -QyroSelectionPanel::margin);
        if (bar)
            EXPECT_EQ(content.top(), 90 + 12) << "not below the selection, clear of the bar";
        else
            EXPECT_EQ(content.bottom() + 1, 72 - 12) << "not above the selection";
        placed.dismiss();
    }
}

TEST(QyroSelectionPanelGeometry, PlacementBesideTheAnchor) {
    const QRect screen(0, 0, 1000, 800);
    struct Case {
        const char* name;
        QSize size;
        QPointF anchor;
        QRect expected;
    };
    // Above: 400 - 12 - 24 = 364, and 500 - 50 = 450 centres it. With the anchor at 26 that would
    // be -10, so it goes below, to 38. At the right edge, 940 is pulled back to 1000 - 6 - 100 =
    // 894. A size too large shrinks to the screen less 6 on each side: 988 by 788.
    const Case cases[] = {
        {"above the anchor, centred", {100, 24}, {500, 400}, {450, 364, 100, 24}},
        {"no room above: 12 below", {100, 24}, {500, 26}, {450, 38, 100, 24}},
        {"at the right edge: 6 inside", {100, 24}, {990, 400}, {894, 364, 100, 24}},
        {"larger than the screen", {2000, 2000}, {500, 400}, {6, 6, 988, 788}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QyroSelectionPanel::panelFrame(c.size, c.anchor, screen), c.expected) << c.name;
}

// Two steps are checked together: selectionOnScreen() turns window and box into an anchor in
// screen coordinates, and panelFrame() puts the panel beside that anchor.
TEST(QyroSelectionPanelGeometry, BesideASelectionBoxInTheWindowTheDesktopReports) {
    // Two screens side by side, the second one lower and with a panel of 30 at its top.
    const QRect left(0, 0, 1000, 800), right(1000, 200, 800, 570);
    struct Case {
        const char* name;
        std::optional<QRect> window;
        std::optional<QRectF> box; // in the window
        QRect screen;
        QSize size;
        std::optional<QRect> expected; // none: nothing to put the panel beside
    };
    // In the first row the box lies at 300, 150 on screen: its middle 340 less 50 gives 290, and
    // 150 - 12 - 24 gives 114. Without a usable box the window's top edge is the anchor: 300 - 36
    // = 264, or 12 below the edge when there is no room above. An unknown or empty window gives no
    // anchor, even with a box.
    const Case cases[] = {
        {"above the selection, centred on it",
         QRect(100, 50, 600, 400),
         QRectF(200, 100, 80, 18),
         left,
         {100, 24},
         QRect(290, 114, 100, 24)},
        {"no room above the first line: below it",
         QRect(0, 0, 600, 400),
         QRectF(10, 4, 40, 18),
         left,
         {100, 24},
         QRect(6, 34, 100, 24)},
        {"a window on the second screen",
         QRect(1200, 230, 400, 300),
         QRectF(100, 200, 60, 16),
         right,
         {100, 24},
         QRect(1280, 394, 100, 24)},
        {"a box at the screen's right edge: kept 6 inside",
         QRect(1400, 300, 400, 300),
         QRectF(390, 100, 10, 16),
         right,
         {100, 24},
         QRect(1694, 364, 100, 24)},
        {"a result card taller than the room above: below",
         QRect(0, 0, 1000, 800),
         QRectF(100, 300, 50, 20),
         left,
         {360, 400},
         QRect(6, 332, 360, 400)},
        {"no box: above the window's top edge",
         QRect(100, 300, 600, 400),
         std::nullopt,
         left,
         {100, 24},
         QRect(350, 264, 100, 24)},
        {"a box outside the window is no place",
         QRect(100, 300, 600, 400),
         QRectF(700, 500, 10, 10),
         left,
         {100, 24},
         QRect(350, 264, 100, 24)},
        {"a window at the top of the screen, no box: inside its top",
         QRect(0, 0, 600, 400),
         std::nullopt,
         left,
         {100, 24},
         QRect(250, 12, 100, 24)},
        {"the window unknown", std::nullopt, QRectF(10, 10, 10, 10), left, {100, 24}, std::nullopt},
        {"an empty window", QRect(10, 10, 0, 0), QRectF(0, 0, 1, 1), left, {100, 24}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QRectF> anchor = QyroSelectionPanel::selectionOnScreen(c.window, c.box);
        // Ends the test on a mismatch, because the lines below dereference both optionals on the
        // strength of the anchor alone.
        ASSERT_EQ(anchor.has_value(), c.expected.has_value()) << c.name;
        if (anchor) {
            EXPECT_EQ(QyroSelectionPanel::panelFrame(c.size, *anchor, c.screen), *c.expected) << c.name;
        }
    }
    // The bottom right corner, 6 inside: 1000 + 800 - 6 - 100 = 1694 across and 200 + 570 - 6 - 24
    // = 740 down.
    EXPECT_EQ(QyroSelectionPanel::outOfTheWayFrame({100, 24}, right), QRect(1694, 740, 100, 24));
    EXPECT_EQ(QyroSelectionPanel::outOfTheWayFrame({2000, 2000}, left), QRect(6, 6, 988, 788));
}

// A width below the least one is raised, 300 to 360, and the height is kept. A width that is zero,
// negative or missing drops the stored height as well: 0 by 500 gives the default 360 by 220, not
// 360 by 500.
TEST(QyroSelectionPanelGeometry, StoredResultSize) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + "/d.json");
    struct Case {
        std::optional<double> width, height;
        QSize expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c :
         {Case{300, 500, {360, 500}}, Case{0, 500, {360, 220}}, Case{-1, 300, {360, 220}},
          Case{std::nullopt, 300, {360, 220}}, Case{nan, 300, {360, 220}}, Case{640, 480, {640, 480}}}) {
        // Both keys are cleared first, since a row without a width would otherwise read the one
        // left by the row before.
        defaults.remove("qyro.selectionResultWidth");
        defaults.remove("qyro.selectionResultHeight");
        // NaN is not stored, so its row takes the same path as the missing width.
        if (c.width && std::isfinite(*c.width)) defaults.set("qyro.selectionResultWidth", *c.width);
        if (c.height) defaults.set("qyro.selectionResultHeight", *c.height);
        EXPECT_EQ(QyroSelectionPanel::storedResultSize(defaults), c.expected)
            << c.width.value_or(-99) << "x" << c.height.value_or(-99);
    }
}

TEST(QyroResultView, MarkdownNeverLoadsImagesOrRawHtmlAndOpensOnlyWebAndMailLinks) {
    QyroResultView view;
    QList<QUrl> opened;
    // Takes the place of opening a link for real, so the test can count which addresses the view
    // lets through.
    view.openLink = [&](const QUrl& url) { opened << url; };
    view.showText("# Title\n\n![pic](https://example.com/a.png) <script>x()</script><b>raw</b>\n\n| a | b "
                  "|\n|---|---|\n| 1 | 2 |",
                  QyroResultRenderMode::markdown);
    view.resize(300, 200);
    // Images are asked for while the document is laid out and painted, so without this the count
    // below could still be 0.
    view.grab(); // lays the document out, images included
    EXPECT_GE(view.imageRequests(), 1) << "a placeholder stands in for the image";
    const QString html =
        qyroMarkdownToHtml("<script>x()</script> <b>raw</b> <img src=\"https://example.com/b.png\">");
    for (const char* tag : {"<script", "<b>", "<img"})
        EXPECT_FALSE(html.contains(QLatin1String(tag))) << "raw HTML is left out: " << html.toStdString();
    EXPECT_TRUE(view.toPlainText().contains("Title"));

    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme decides, whatever its case: QUrl turns it to lower case when it parses the
    // address. The last row has no scheme at all and is refused like the local file and the
    // script.
    for (const Case& c : {Case{"HTTPS://example.com", true}, Case{"http://example.com", true},
                          Case{"mailto:a@example.com", true}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"relative/page", false}}) {
        opened.clear();
        // Emitted by hand, so the filter is checked without finding and clicking a link in the
        // laid-out text.
        emit view.anchorClicked(QUrl(QString::fromLatin1(c.url)));
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.url;
    }
}

// What a plain editor receives: the words as they read, without the marks that format them.
TEST(QyroResultView, MarkdownAsPlainTextKeepsTheWordsAndDropsTheMarkup) {
    struct Case {
        const char* markdown;
        const char* plain;
    };
    for (const Case& c : {
             // Struck-out words stay although their marks go, a link keeps its text and loses its
             // address, and a line break inside a paragraph is kept. List items are written with
             // an indent and a dash, and marks inside a code block are content, so they stay.
             Case{"**Bold**, _italic_ and ~~gone~~", "Bold, italic and gone"},
             Case{"Use `git log` at [the docs](https://example.com).", "Use git log at the docs."},
             Case{"# Title\n\nFirst line.\nSecond line.", "Title\n\nFirst line.\nSecond line."},
             Case{"- one\n- ~~two~~ **three**", "  - one\n  - two three"},
             Case{"```\ncode **kept**\n```", "code **kept**"},
             Case{"<b>raw</b> text", "raw text"},
             Case{"", ""},
         })
        EXPECT_EQ(qyroMarkdownToPlainText(QString::fromUtf8(c.markdown)), QString::fromUtf8(c.plain))
            << c.markdown;
}

} // namespace

/*
 * Drives the assistant's settings page through its own widgets with simulated clicks and keys,
 * then checks the visible text, the stored defaults and action library, and the requests that
 * reach a loopback HTTP server. A page test seeds the defaults or an activity store first and then
 * calls open(), because find() and the helpers built on it go through the view that open()
 * creates. Saving keys, requests and status fetches finish later, so the tests pump events until a
 * condition holds before they look. Two tests need no page and call the message and plural
 * functions directly.
 */
#include "HomePageWorld.h"

#include "app/AppTranslations.h"
#include "assistant/QyroActivityStore.h"
#include "support/LoopbackHttpServer.h"
#include "ui/assistant/HomeViewParts.h"
#include "ui/assistant/QyroConnectionTest.h"
#include "ui/assistant/SymbolPickerButton.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoopbackHttpServer;
using velmora::testing::CannedHostedService;
using velmora::testing::HomePageWorld;
using velmora::testing::pumpUntil;

namespace {

// Builds a complete event stream: one chunk with the whole text and its stop reason, one with
// token usage and no choices, then the end marker. The blank line after each ends the event. The
// text goes into the JSON unescaped, so it must hold no quotes, backslashes or line breaks.
QByteArray chatStream(const QString& text) {
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"" + text.toUtf8() +
           "\"},\"finish_reason\":\"stop\"}]}\n\n"
           "data: {\"choices\":[],\"usage\":{\"prompt_tokens\":10,\"completion_tokens\":2}}\n\n"
           "data: [DONE]\n\n";
}

// The world is a base class, so the settings, library and session are built before the view and
// destroyed after it.
struct HomePage : ::testing::Test, HomePageWorld {
    std::unique_ptr<HomeView> view;
    LoopbackHttpServer server;

    // Can be called again in one test to build a fresh page from the current defaults. The new
    // view exists before the assignment destroys the old one, so widget pointers found earlier are
    // dead afterwards.
    void open(QyroCategory category = QyroCategory::overview, QyroWorkspaceModel* workspace = nullptr) {
        view = makeView(category, workspace);
        view->resize(1000, 700);
        view->show();
        QCoreApplication::processEvents();
    }
    // Returns the first visible match, or null, which tests use as proof that something is not
    // shown. Pending events run first so that deferred page updates are in place. Visibility is
    // judged relative to the view, so the search also works while the view itself is hidden.
    template <typename T = QWidget> T* find(const QString& name) {
        QCoreApplication::processEvents();
        for (T* widget : view->findChildren<T*>(name))
            if (widget->isVisibleTo(view.get())) return widget;
        return nullptr;
    }
    void flip(const QString& name) {
        auto* row = find<SettingsToggleRow>(name);
        // A fatal assertion leaves only this helper, not the test that called it; the same holds
        // in click(), type() and configureOwnEndpoint().
        ASSERT_NE(row, nullptr) << name.toStdString();
        QTest::mouseClick(row->toggle(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void click(const QString& name) {
        auto* button = find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // A disabled button ignores the mouse. Without this check the click would do nothing and
        // the test would fail later, far from the cause.
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // False for a button that is missing as well as for one that is disabled, so a false result
    // alone does not prove that the button is on the page.
    bool enabled(const QString& name) {
        auto* button = find<QAbstractButton>(name);
        return button && button->isEnabled();
    }
    // Every text shown under a named widget, joined by newlines.
    QString textOf(const QString& name) {
        QWidget* widget = find(name);
        // A missing widget reads as an empty string, the same as one without any text.
        if (!widget) return {};
        QStringList texts;
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        // The search covers all depths and, unlike find(), does not leave out hidden labels. The
        // order of the labels matters to callers: "Completed\n1" expects a caption directly
        // followed by its value, and endsWith() looks at the last label.
        for (QLabel* label : widget->findChildren<QLabel*>())
            texts << label->text();
        return texts.join('\n');
    }
    // Replaces the content by key events, as a user would, so that the field also emits
    // textEdited, which setText() does not. The old text is selected and deleted first; in an
    // empty field that step changes nothing.
    void type(const QString& name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Service page, own endpoint at the loopback server, key saved through the page.
    void configureOwnEndpoint(const QString& key) {
        // The provider is switched before the fields are filled in, since they belong to the own
        // endpoint. With "/v1" added to the server's base address, requests arrive at paths such
        // as "/v1/models". Saving the key finishes later, hence the wait; hasKey() only tells that
        // some key is stored, so the wait proves nothing if one was there before.
        view->selectCategory(QyroCategory::service);
        click("providerOwnAPI");
        type("baseURL", server.baseUrl() + "/v1");
        type("model", "test-model");
        type("apiKey", key);
        click("saveKey");
        ASSERT_TRUE(pumpUntil([this] { return view->provider().hasKey(); }));
    }
    QString testConnection() {
        click("testConnection");
        // A repeated test relies on the click dropping the previous result, or this wait would end
        // at once with the old one. A timeout is not reported here; it shows when the caller
        // compares the returned text.
        pumpUntil([this] { return view->state().connectionTest.has_value(); });
        return textOf("connectionResult");
    }
};

// Takes one page through four outcomes: accepted, refused with 401, refused with 403 and an
// overlong message, and unreachable. Closing the server has to come last because the other stages
// need its replies.
TEST_F(HomePage, TheConnectionTestReportsWhatTheEndpointSaid) {
    open(QyroCategory::service);
    configureOwnEndpoint("sk-good");
    EXPECT_EQ(textOf("connectionStatus"), "Configured");

    server.setJsonResponse("/v1/models", 200, R"({"object":"list","data":[{"id":"test-model"}]})");
    EXPECT_EQ(testConnection(), "Connected. The endpoint accepted the key.");
    ASSERT_EQ(server.requestsTo("/v1/models").size(), 1);
    EXPECT_EQ(server.requestsTo("/v1/models").first().header("Authorization"), "Bearer sk-good");
    EXPECT_TRUE(server.requestsTo("/v1/chat/completions").isEmpty()) << "a test sends no text";

    // A refused key: the server's own words, not a generic hint about the connection.
    server.setJsonResponse(
        "/v1/models", 401,
        R"({"error":{"message":"Incorrect API key provided: sk-bad.","type":"invalid_request_error"}})");
    // The new key is typed but not saved, while "sk-good" stays in the keychain. The header
    // checked below shows which of the two the test sent.
    type("apiKey", "sk-bad");
    const QString refused = testConnection();
    EXPECT_TRUE(refused.contains("Incorrect API key provided: sk-bad.")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("401"));
    EXPECT_FALSE(refused.contains("Check the connection"));
    EXPECT_EQ(server.requestsTo("/v1/models").last().header("Authorization"), "Bearer sk-bad")
        << "a typed key is tested before it is saved";

    // A server that says far too much is cut to a bounded length, on one line.
    server.setJsonResponse("/v1/models", 403,
                           "{\"error\":{\"message\":\"" + QByteArray(5000, 'x') + "\\nsecond line\"}}");
    // The message is 5,000 characters, an escaped line break and eleven characters more, far above
    // the limit.
    const QString flood = testConnection();
    // The extra 60 characters leave room for the page's own words around the quoted message.
    EXPECT_LT(flood.size(), QyroConnectionTest::maxServerMessage + 60);
    EXPECT_FALSE(flood.contains('\n'));

    // Nothing listens any more.
    server.close();
    const QString unreachable = testConnection();
    // Only the beginning is compared, so the test does not depend on how the rest of the sentence
    // is worded.
    EXPECT_TRUE(unreachable.startsWith("Could not reach the endpoint")) << unreachable.toStdString();
}

TEST(ConnectionTestMessages, ServerWordsAreFoundAndBounded) {
    struct Case {
        QByteArray body;
        QString expected;
    };
    // The message is looked for in several shapes: an object under "error", a plain string there,
    // and "message" or "detail" at the top level. A body that is not JSON is used as text with its
    // white space folded, so the pair "\r\n" becomes a single space. An empty body gives an empty
    // message.
    const std::vector<Case> cases = {
        {R"({"error":{"message":"Invalid key"}})", "Invalid key"},
        {R"({"error":"Unauthorized"})", "Unauthorized"},
        {R"({"message":"Forbidden: quota"})", "Forbidden: quota"},
        {R"({"detail":"Not authenticated"})", "Not authenticated"},
        {"plain\r\ntext\treply", "plain text reply"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QyroConnectionTest::serverMessage(c.body), c.expected) << c.body.toStdString();
    const QString cut = QyroConnectionTest::serverMessage(QByteArray(1000, 'y'));
    // The ellipsis, U+2026, counts towards the limit, so maxServerMessage - 1 characters of the
    // server's text remain.
    EXPECT_EQ(cut.size(), QyroConnectionTest::maxServerMessage);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
}

TEST_F(HomePage, AQuickTestRunsOnTheOwnEndpointAndShowsInTheActivity) {
    open(QyroCategory::service);
    configureOwnEndpoint("sk-good");
    EXPECT_EQ(textOf("consentStatus"), "Not granted");
    click("allowTextTransfer");
    // Consent is stored as the version of the disclosure that was agreed to, here 2, not as a yes
    // or no.
    EXPECT_EQ(defaults.doubleValue(HomeView::directConsentKey), 2.0);
    EXPECT_FALSE(defaults.contains(HomeView::hostedConsentKey)) << "consent is held per provider";

    view->selectCategory(QyroCategory::overview);
    EXPECT_EQ(find("quickTestNotice"), nullptr);
    // Consent and a key are in place by now, so the empty input is what keeps the button disabled.
    EXPECT_FALSE(enabled("runQuickTest")) << "nothing typed yet";
    auto* input = find<QPlainTextEdit>("quickTestInput");
    ASSERT_NE(input, nullptr);
    input->setFocus();
    QTest::keyClicks(input, "teh quick fox");
    // "teh quick fox" has 3 + 1 + 5 + 1 + 3 = 13 characters; spaces count.
    EXPECT_EQ(textOf("inputCounter"), "13 / 20,000");
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, chatStream("The quick fox.")});
    click("runQuickTest");
    // The view and the workspace each keep a running flag of their own. Waiting for both keeps the
    // checks below from seeing a run that only one of them has finished.
    ASSERT_TRUE(
        pumpUntil([this] { return !view->isQuickTestRunning() && !view->workspace().isGenerating(); }));
    EXPECT_EQ(view->workspace().resultText(), "The quick fox.");
    EXPECT_EQ(find<QTextBrowser>("resultView")->toPlainText().trimmed(), "The quick fox.");
    EXPECT_EQ(find("resultPlaceholder"), nullptr);
    EXPECT_TRUE(enabled("copyResult"));
    EXPECT_TRUE(enabled("editResult")) << "a completed result can be edited";
    EXPECT_EQ(find("resultFooter"), nullptr) << "no points line for the own endpoint";
    const auto sent = server.requestsTo("/v1/chat/completions");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().body.contains("teh quick fox"));
    click("copyResult");
    EXPECT_EQ(services.clipboard, "The quick fox.");

    // The Overview's activity link and the Activity page show the run, without its text.
    click("latestActivity");
    EXPECT_EQ(view->state().category, QyroCategory::activity);
    EXPECT_EQ(textOf("activityTitle"), "Polish");
    EXPECT_EQ(textOf("activityResult"), "Your API");
    EXPECT_TRUE(textOf("activitySummary").contains("Completed\n1"));
    // The stream reported 10 and 2 tokens, yet a run on the own endpoint adds nothing to the
    // points.
    EXPECT_TRUE(textOf("pointsUsed").endsWith("0"));
    // "quick fox" occurs in the typed text and in the reply, so one search of the stored log
    // covers both.
    EXPECT_FALSE(defaults.value(QyroActivityStore::storageKey)->toVariant().toString().contains("quick fox"));

    // A refused run reports its issue in the result footer.
    view->selectCategory(QyroCategory::overview);
    server.setJsonResponse("/v1/chat/completions", 401, R"({"error":{"message":"Invalid key"}})");
    // The input still holds the text from the first run, which is why the button is enabled
    // without typing again.
    click("runQuickTest");
    ASSERT_TRUE(
        pumpUntil([this] { return !view->isQuickTestRunning() && !view->workspace().isGenerating(); }));
    EXPECT_FALSE(textOf("resultFooter").isEmpty());
    // The refused run is logged beside the successful one, which makes two entries.
    EXPECT_EQ(view->workspace().activities().size(), 2u);
}

// The server keeps the reply open, so the run stays halfway for as long as the checks need. The
// test looks at the page before the first chunk, after it, and after hiding the view has cancelled
// the run.
TEST_F(HomePage, AStreamingQuickTestShowsItsProgressAndEndsWhenThePageLeavesTheScreen) {
    open(QyroCategory::service);
    configureOwnEndpoint("sk-good");
    click("allowTextTransfer");
    view->selectCategory(QyroCategory::overview);
    find<QPlainTextEdit>("quickTestInput")->setPlainText("Some text");
    // Must be set up before the run starts; the reply then stays unfinished and sends only what
    // sendChunk() hands it.
    server.setStreamedResponse("/v1/chat/completions", 200, {{"Content-Type", "text/event-stream"}});
    // Started while the Service page shows: the provider can't change under a running request.
    view->selectCategory(QyroCategory::service);
    EXPECT_TRUE(enabled("providerHosted"));
    // Called directly because the run button is on the Overview, while the Service page is the one
    // showing.
    view->runQuickTest();
    // From here on the request is known to be in flight, so the provider buttons are checked
    // during the run and not just before it.
    ASSERT_TRUE(pumpUntil([this] { return server.hasOpenStream(); }));
    EXPECT_FALSE(enabled("providerHosted"));
    EXPECT_FALSE(enabled("providerOwnAPI"));
    view->selectCategory(QyroCategory::overview);
    EXPECT_FALSE(enabled("runQuickTest")) << "one run at a time";
    EXPECT_NE(find("stopQuickTest"), nullptr);
    EXPECT_EQ(find("resultPlaceholder"), nullptr) << "hidden while a run is active";
    EXPECT_EQ(textOf("resultState"), QString("Generating\u2026"));
    EXPECT_FALSE(enabled("clearQuickTest"));
    // The chunk has neither a finish reason nor an end marker, so the run goes on. That is why the
    // partial text can be copied but not yet edited.
    server.sendChunk("data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"**Par**\"}}]}\n\n");
    ASSERT_TRUE(pumpUntil([this] { return !view->workspace().resultText().isEmpty(); }));
    EXPECT_EQ(find<QTextBrowser>("resultView")->toPlainText(), "**Par**")
        << "streamed text is shown as written";
    EXPECT_TRUE(enabled("copyResult"));
    EXPECT_FALSE(enabled("editResult"));

    view->hide(); // another settings page was chosen
    ASSERT_TRUE(
        pumpUntil([this] { return !view->workspace().isGenerating() && !view->isQuickTestRunning(); }));
    // The text received so far is kept and marked as interrupted, and the log records the run as
    // cancelled, not as failed.
    EXPECT_EQ(view->workspace().resultState(), QyroResultState::interrupted);
    EXPECT_FALSE(view->workspace().issue()) << "a cancellation is no issue";
    ASSERT_EQ(view->workspace().activities().size(), 1u);
    EXPECT_EQ(view->workspace().activities().front().outcome, QyroActivity::Outcome::cancelled);
    view->show();
    EXPECT_EQ(textOf("resultState"), "Incomplete result");
    EXPECT_EQ(find<QTextBrowser>("resultView")->toPlainText().trimmed(), "Par")
        << "an ended run shows as Markdown";
}

// Without an address the hosted service cannot work: the Service page says so instead of a balance
// that never loads, and its one button switches to the user's own endpoint.
TEST_F(HomePage, AHostedServiceWithoutAnAddressIsNotSetUpAndOffersAnOwnEndpoint) {
    // Takes away the address that the world's constructor stored. This must happen before open(),
    // so that the page is built without one.
    defaults.remove(QString::fromLatin1(APIService::baseURLKey));
    open(QyroCategory::service);
    ASSERT_NE(find("hostedNotSetUp"), nullptr);
    EXPECT_TRUE(textOf("hostedNotSetUp").contains("not set up")) << textOf("hostedNotSetUp").toStdString();
    EXPECT_EQ(find("balanceHeader"), nullptr);
    EXPECT_EQ(view->providerStatus().detail, "Not set up");
    EXPECT_EQ(view->providerStatus().tone, SettingsStatusTone::warning);
    click("useOwnEndpoint");
    EXPECT_EQ(defaults.stringValue(QString::fromLatin1(QyroProviderSettings::modeKey)),
              QStringLiteral("ownAPI"));
    EXPECT_NE(find("baseURL"), nullptr) << "the own endpoint's fields are shown";

    // Both values have to be restored: the button above stored "ownAPI", and with that mode the
    // page would not show the hosted service at all.
    defaults.set(QString::fromLatin1(APIService::baseURLKey), QStringLiteral("https://service.example.com"));
    defaults.set(QString::fromLatin1(QyroProviderSettings::modeKey), QStringLiteral("hosted"));
    open(QyroCategory::service);
    EXPECT_EQ(find("hostedNotSetUp"), nullptr);
}

// Each provider has its own consent key. The test grants the hosted one, switches to the own
// endpoint and back, withdraws it, and checks that the other key was never written.
TEST_F(HomePage, ConsentIsGivenAndWithdrawnForTheActiveProviderOnly) {
    open(QyroCategory::service);
    EXPECT_EQ(view->serviceSummary().detail, "Review text transfer before your first request.");
    click("allowTextTransfer");
    EXPECT_EQ(defaults.doubleValue(HomeView::hostedConsentKey), 2.0);
    EXPECT_EQ(textOf("consentStatus"), "Granted");
    EXPECT_TRUE(view->hasConsent());

    // Switching the provider leaves the hosted consent stored; it merely stops being the one that
    // hasConsent() looks at.
    click("providerOwnAPI");
    EXPECT_FALSE(view->hasConsent()) << "the own endpoint has a consent of its own";
    EXPECT_EQ(textOf("consentStatus"), "Not granted");
    click("providerHosted");
    click("withdrawConsent");
    EXPECT_EQ(defaults.doubleValue(HomeView::hostedConsentKey), 0.0);
    EXPECT_FALSE(defaults.contains(HomeView::directConsentKey));

    // Only the disclosure's version counts.
    defaults.set(HomeView::hostedConsentKey, 1);
    view->refresh();
    EXPECT_FALSE(view->hasConsent());
    EXPECT_EQ(textOf("consentStatus"), "Not granted");
    view->selectCategory(QyroCategory::overview);
    EXPECT_NE(find("quickTestNotice"), nullptr);
    click("noticeButton");
    EXPECT_EQ(view->state().category, QyroCategory::service);
}

// Uses a workspace model with canned services instead of the loopback server, so the status and
// the run give fixed figures.
TEST_F(HomePage, TheSummaryFollowsStatusConsentAndActivity) {
    CannedHostedService hosted;
    CannedHostedService direct;
    QyroActivityStore store(defaults, Clock::system());
    // Three of the five runs succeeded, and the summary below counts just those as actions.
    for (auto outcome :
         {QyroActivity::Outcome::success, QyroActivity::Outcome::success, QyroActivity::Outcome::failed,
          QyroActivity::Outcome::success, QyroActivity::Outcome::failed})
        store.record(
            {QUuid::createUuid(), QDateTime::currentDateTimeUtc(), "polish", 3, 1.0, std::nullopt, outcome});
    QyroWorkspaceModel model(hosted, direct, store, Clock::system(), Scheduler::main());
    defaults.set(HomeView::hostedConsentKey, 2);
    // The expected texts use US digit grouping, as in "12,500", so the default locale is set
    // before the page is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    open(QyroCategory::overview, &model);
    ASSERT_TRUE(pumpUntil([&] { return model.status().has_value(); }));
    EXPECT_EQ(view->serviceSummary().detail, QString("12,500 points \u00b7 3 actions in 7 days"));
    EXPECT_EQ(textOf("providerStatus"), "Ready");
    EXPECT_TRUE(textOf("balanceRow").contains("12,500 points"));
    view->selectCategory(QyroCategory::service);
    EXPECT_TRUE(textOf("balanceCard").contains("12,500"));
    // The 2 is the second figure of the canned status.
    EXPECT_TRUE(textOf("balanceCard").contains("2 points")) << "prices are plain digits";
    EXPECT_TRUE(textOf("balanceCard").contains("qyro-writer")) << textOf("balanceCard").toStdString();

    // A hosted run shows its points and refreshes the balance.
    view->selectCategory(QyroCategory::overview);
    find<QPlainTextEdit>("quickTestInput")->setPlainText("Some text");
    click("runQuickTest");
    // The status is awaited too because the check below reads through it, which needs a value to
    // be there.
    ASSERT_TRUE(pumpUntil([&] { return !view->isQuickTestRunning() && model.status().has_value(); }));
    // The canned reply carries 12, 9 and 21; the footer shows the 21.
    EXPECT_EQ(textOf("resultFooter"), "21 points");
    EXPECT_EQ(model.status()->model, "qyro-writer");

    // Without consent for the own endpoint, the switch below must bring back the request to review
    // the text transfer, although the hosted consent is still stored.
    defaults.set(HomeView::directConsentKey, 0);
    view->selectCategory(QyroCategory::service);
    click("providerOwnAPI");
    EXPECT_EQ(view->serviceSummary().title, "Your API");
    EXPECT_EQ(view->serviceSummary().detail, "Review text transfer before your first request.");
    EXPECT_EQ(view->balanceText(), "Not applicable");
}

// The page shows the balance header as long as no status has arrived and the balance card once one
// has; exactly one of them is visible at both points checked here.
TEST_F(HomePage, AFailedStatusShowsUnavailableUntilARefreshSucceeds) {
    CannedHostedService hosted;
    hosted.statusFails = true;
    QyroActivityStore store(defaults, Clock::system());
    QyroWorkspaceModel model(hosted, hosted, store, Clock::system(), Scheduler::main());
    defaults.set(HomeView::hostedConsentKey, 2);
    open(QyroCategory::service, &model);
    ASSERT_TRUE(pumpUntil([&] { return model.statusIssue().has_value(); }));
    EXPECT_EQ(view->serviceSummary().detail, message(QyroIssue::unavailable));
    EXPECT_EQ(view->serviceSummary().tone, SettingsStatusTone::warning);
    EXPECT_EQ(view->providerStatus().detail, "Unavailable");
    // An unknown balance is shown as a dash, not as zero, which would read as used up.
    EXPECT_EQ(view->balanceText(), QString("\u2014"));
    EXPECT_NE(find("balanceHeader"), nullptr);
    EXPECT_EQ(find("balanceCard"), nullptr);
    // The model keeps using the same service object, so the next request succeeds and the refresh
    // button alone has to recover the page.
    hosted.statusFails = false;
    click("refreshStatus");
    ASSERT_TRUE(pumpUntil([&] { return model.status().has_value(); }));
    EXPECT_EQ(find("balanceHeader"), nullptr);
    EXPECT_NE(find("balanceCard"), nullptr);
    EXPECT_EQ(view->providerStatus().detail, "Ready");
}

// Makes the keychain refuse writes, then lets them through again. A failed save must lose nothing:
// the draft stays in the field and no key counts as stored.
TEST_F(HomePage, AKeyThatCannotBeSavedIsKeptAndSaid) {
    open(QyroCategory::service);
    click("providerOwnAPI");
    type("apiKey", "   ");
    EXPECT_FALSE(enabled("saveKey")) << "blanks are no key";
    keychain().setFailure(SimKeychain::Operation::Write, KeychainStatus::ServiceUnavailable);
    type("apiKey", "sk-1");
    click("saveKey");
    ASSERT_TRUE(pumpUntil([this] { return view->state().keySaveFailed; }));
    EXPECT_NE(find("keySaveFailed"), nullptr);
    EXPECT_EQ(view->state().keyDraft, "sk-1");
    EXPECT_FALSE(view->provider().hasKey());
    // Lifts the failure. The second click saves the draft that was kept, without typing it again.
    keychain().setFailure(SimKeychain::Operation::Write, std::nullopt);
    click("saveKey");
    ASSERT_TRUE(pumpUntil([this] { return view->provider().hasKey(); }));
    EXPECT_EQ(find("keySaveFailed"), nullptr);
    EXPECT_EQ(find<QLineEdit>("apiKey")->placeholderText(), "API key saved");
    // Once saved, the key is no longer in the field; only the placeholder tells that one exists.
    EXPECT_TRUE(find<QLineEdit>("apiKey")->text().isEmpty());
    click("deleteKey");
    ASSERT_TRUE(pumpUntil([this] { return !view->provider().hasKey(); }));
    EXPECT_EQ(find("deleteKey"), nullptr);
    EXPECT_EQ(find<QLineEdit>("apiKey")->placeholderText(), "API key");
    EXPECT_EQ(textOf("connectionStatus"), "Setup required");
}

// Follows one action from an empty editor to deletion. Until Save, the entries live in the draft
// and the library is unchanged; afterwards the library, the pins and the selection are checked
// together.
TEST_F(HomePage, ACustomActionIsCreatedPinnedEditedAndDeleted) {
    open(QyroCategory::actions);
    EXPECT_NE(find("noCustomActions"), nullptr);
    click("addAction");
    ASSERT_NE(find("actionEditor"), nullptr);
    EXPECT_TRUE(drafts.isEditing());
    EXPECT_EQ(find("deleteAction"), nullptr) << "a new action has nothing to delete";
    EXPECT_FALSE(enabled("saveAction"));
    type("actionName", "   ");
    EXPECT_FALSE(enabled("saveAction")) << "blanks are no name";
    // A name made of blanks cannot be saved, but it already counts as a change to the draft.
    EXPECT_TRUE(drafts.isDirty());
    type("actionName", "Rhyme");
    auto* instruction = find<QPlainTextEdit>("actionInstruction");
    instruction->setFocus();
    QTest::keyClicks(instruction, "Make it rhyme.");
    // The blanks around the word are typed on purpose: the stored language is expected to be
    // "French" without them.
    type("actionLanguage", "  French  ");
    EXPECT_TRUE(enabled("saveAction"));
    // The symbol is chosen from a searchable pop-up.
    auto* picker = find<SymbolPickerButton>("actionSymbol");
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker, Qt::LeftButton);
    ASSERT_TRUE(picker->popup()->isVisible());
    QTest::keyClicks(picker->searchField(), "no such symbol");
    EXPECT_TRUE(picker->emptyNote()->isVisibleTo(picker->popup()));
    picker->searchField()->clear();
    QTest::keyClicks(picker->searchField(), "envel");
    ASSERT_EQ(picker->symbolList()->count(), 1);
    QListWidget* symbols = picker->symbolList();
    // List items are not widgets, so the click goes to the viewport at the centre of the item's
    // rectangle.
    QTest::mouseClick(symbols->viewport(), Qt::LeftButton, {},
                      symbols->visualItemRect(symbols->item(0)).center());
    EXPECT_FALSE(picker->popup()->isVisible());
    EXPECT_EQ(view->state().actionSymbol, "envelope");
    // Three actions are pinned already: the new one takes the third place.
    ASSERT_EQ(library.pinnedIDs(), (QStringList{"polish", "translate", "summarize"}));
    flip("editorPinToggle");
    EXPECT_EQ(library.pinnedIDs().size(), 3) << "the switch changes nothing before Save";
    click("saveAction");
    ASSERT_EQ(library.customActions().size(), 1u);
    const QyroCustomAction saved = library.customActions().front();
    EXPECT_EQ(saved.name, "Rhyme");
    EXPECT_EQ(saved.targetLanguage, QString("French"));
    EXPECT_EQ(saved.symbol, "envelope");
    // 36 characters are the 32 hex digits and 4 hyphens of a UUID without braces; the letters must
    // be upper case.
    EXPECT_EQ(saved.id.size(), 36);
    EXPECT_EQ(saved.id, saved.id.toUpper());
    // "summarize" gave up the third place, so there are still three pins.
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"polish", "translate", saved.id}));
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_EQ(view->state().selectedActionID, saved.id);
    EXPECT_EQ(find("actionEditor"), nullptr);
    EXPECT_EQ(view->actionsInspectorSubtitle(), "Custom");

    // Editing and cancelling keeps what is stored.
    click("actionRow-" + saved.id);
    ASSERT_NE(find("actionEditor"), nullptr);
    type("actionName", "Limerick");
    click("cancelAction");
    EXPECT_EQ(library.customActions().front().name, "Rhyme");
    EXPECT_EQ(view->state().actionName, "Rhyme");

    // Delete asks; Cancel in the alert leaves the editor open.
    click("actionRow-" + saved.id);
    // The number is the index of the button the alert reports as pressed, here "Cancel" of
    // "Cancel" and "Delete". It has to be set before the click that opens the alert.
    alerts().answer = 0;
    click("deleteAction");
    ASSERT_EQ(alerts().shown.size(), 1u);
    EXPECT_EQ(alerts().shown.back().message, "Delete Action?");
    EXPECT_EQ(alerts().shown.back().buttons, (QStringList{"Cancel", "Delete"}));
    EXPECT_TRUE(alerts().shown.back().informativeText.startsWith("\"Rhyme\""));
    EXPECT_NE(find("actionEditor"), nullptr);
    alerts().answer = 1;
    click("deleteAction");
    EXPECT_TRUE(library.customActions().empty());
    // Deleting the action removes its pin as well. "summarize", which it had displaced, does not
    // come back, so two pins remain.
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"polish", "translate"}));
    // The deleted action can no longer be selected, so the selection falls back to "polish".
    EXPECT_EQ(view->state().selectedActionID, "polish");
    EXPECT_EQ(find("actionEditor"), nullptr);
}

TEST_F(HomePage, PinsOfBuiltInActionsAndLeavingAnOpenEditor) {
    open(QyroCategory::actions);
    click("actionRow-expand");
    EXPECT_EQ(view->actionsInspectorTitle(), "Expand");
    EXPECT_EQ(view->actionsInspectorSubtitle(), "Built-in");
    flip("pinToggle");
    // A fourth pin replaces the third one, so "summarize" makes way for "expand".
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"polish", "translate", "expand"}));
    // The list is as high as its rows: 3 * 32 + 2 = 98 pixels for three pins.
    EXPECT_EQ(find("pinnedList")->height(), 3 * 32 + 2);
    flip("pinToggle");
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"polish", "translate"}));
    EXPECT_EQ(find("translateTo"), nullptr) << "only translate and summarize have a language";
    click("actionRow-translate");
    EXPECT_NE(find("translateTo"), nullptr);

    // Leaving the page with an open editor drops the draft and closes it.
    click("addAction");
    type("actionName", "Draft");
    // No alert is answered here: the draft is given up without a question, and nothing reaches the
    // library.
    view->selectCategory(QyroCategory::overview);
    EXPECT_FALSE(drafts.isEditing());
    view->selectCategory(QyroCategory::actions);
    EXPECT_EQ(find("actionEditor"), nullptr);
    EXPECT_TRUE(library.customActions().empty());
}

TEST_F(HomePage, LanguagesAndThePinOrderAreChosenOnTheActionDetail) {
    open(QyroCategory::actions);
    click("actionRow-translate");
    // Looks the menu up again at each call, since a choice may rebuild the detail and leave an
    // older pointer dangling. The search starts at the button's parent.
    auto menuOf = [this](const QString& name) {
        QWidget* button = find(name);
        return button ? button->parentWidget()->findChild<QMenu*>() : nullptr;
    };
    QMenu* targets = menuOf("translateTo");
    ASSERT_NE(targets, nullptr);
    ASSERT_EQ(targets->actions().size(), 11); // Automatic, then the ten targets
    targets->actions().at(6)->trigger();      // French
    EXPECT_EQ(library.translationPreferences().targetLanguage, "fr");
    EXPECT_EQ(library.translationPreferences().lastExplicitTargetLanguage, QString("fr"));
    menuOf("translateTo")->actions().at(0)->trigger();
    EXPECT_EQ(library.translationPreferences().targetLanguage, "auto");
    EXPECT_EQ(library.translationPreferences().lastExplicitTargetLanguage, QString("fr"))
        << "Automatic keeps the last explicit target";
    EXPECT_TRUE(menuOf("translateTo")->actions().at(0)->isChecked());

    click("actionRow-summarize");
    menuOf("summarizeIn")->actions().at(7)->trigger(); // German
    EXPECT_EQ(library.summaryTargetLanguage(), "de");

    // Dropping the last pinned row on top stores the new order.
    auto* pinned = find<QListWidget>("pinnedList");
    ASSERT_NE(pinned, nullptr);
    // Moves row 2 to row 0 in the list's model, which stands in for the drag. The new order
    // reaches the library later, hence the wait.
    ASSERT_TRUE(pinned->model()->moveRow({}, 2, {}, 0));
    ASSERT_TRUE(pumpUntil([this] { return library.pinnedIDs().first() == "summarize"; }));
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"summarize", "polish", "translate"}));

    // The keyboard moves a row too (Alt+Down), and every row is named.
    pinned = find<QListWidget>("pinnedList");
    ASSERT_NE(pinned, nullptr);
    for (int i = 0; i < pinned->count(); ++i)
        EXPECT_FALSE(pinned->item(i)->data(Qt::AccessibleTextRole).toString().isEmpty()) << i;
    pinned->setCurrentRow(0);
    // Moves "summarize" from the first to the second row, which puts "polish" on top.
    QTest::keyClick(pinned, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(pumpUntil([this] { return library.pinnedIDs().first() == "polish"; }));
    EXPECT_EQ(library.pinnedIDs(), (QStringList{"polish", "summarize", "translate"}));
}

// The three entries share one timestamp, so the expected rows also show that the entry recorded
// last comes first. The entry without points reads "Your API", the one with a status code "Error
// 429", and the first "5 points".
TEST_F(HomePage, TheActivityPageFiltersSumsAndClears) {
    QyroActivityStore store(defaults, Clock::system());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.record({QUuid::createUuid(), now, "polish", 5, 2.04, std::nullopt, QyroActivity::Outcome::success});
    store.record({QUuid::createUuid(), now, "gone-custom", 4, 0.96, 429, QyroActivity::Outcome::failed});
    store.record({QUuid::createUuid(), now, "translate", std::nullopt, 1.0, std::nullopt,
                  QyroActivity::Outcome::success});
    open(QyroCategory::activity);
    const QStringList rows = [&] {
        QStringList out;
        // find() would give only the first label of this name; here the visible ones are collected
        // in page order.
        for (QLabel* label : view->findChildren<QLabel*>("activityResult"))
            if (label->isVisibleTo(view.get())) out << label->text();
        return out;
    }();
    EXPECT_EQ(rows, (QStringList{"Your API", "Error 429", "5 points"}));
    // 5 + 4 = 9: the failed run counts, and the entry without points adds nothing.
    EXPECT_TRUE(textOf("pointsUsed").endsWith("9")) << "points count whatever the outcome";
    EXPECT_TRUE(textOf("activityList").contains("gone-custom")) << "a deleted action shows its id";
    // Durations are rounded to one decimal: 2.04 becomes "2.0 s" and 0.96 becomes "1.0 s".
    EXPECT_TRUE(textOf("activityList").contains("2.0 s"));
    EXPECT_TRUE(textOf("activityList").contains("1.0 s"));

    auto* filter = find<SettingsMenuField>("activityFilter");
    ASSERT_NE(filter, nullptr);
    // None of the recorded runs has this outcome, so the list is empty while the summary still
    // counts two completed runs.
    filter->menu()->actions().at(4)->trigger(); // Confirmation pending
    EXPECT_TRUE(textOf("activityEmpty").contains("No activity matches this filter"));
    EXPECT_TRUE(textOf("activitySummary").contains("Completed\n2")) << "the summary ignores the filter";
    find<SettingsMenuField>("activityFilter")->menu()->actions().at(0)->trigger();

    alerts().answer = 0;
    click("clearActivity");
    EXPECT_EQ(view->workspace().activities().size(), 3u);
    alerts().answer = 1;
    click("clearActivity");
    EXPECT_TRUE(view->workspace().activities().empty());
    // Clearing removes the stored value itself instead of leaving an empty list behind.
    EXPECT_FALSE(defaults.contains(QyroActivityStore::storageKey));
    EXPECT_TRUE(textOf("activityEmpty").contains("No activity in the last 7 days"));
    EXPECT_FALSE(enabled("clearActivity"));
}

TEST_F(HomePage, ActivityRecordedElsewhereAppearsOnThePage) {
    open(QyroCategory::activity);
    EXPECT_NE(find("activityEmpty"), nullptr);
    // The floating panel's model records into the same log and says so.
    CannedHostedService hosted;
    // A second store over the same defaults. The page is already open and must pick up what is
    // recorded here without being reopened.
    QyroActivityStore panelStore(defaults, Clock::system());
    QyroWorkspaceModel panel(hosted, hosted, panelStore, Clock::system(), Scheduler::main());
    bool done = false;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that outlives the run. The flag is set only after generate() has returned
    // normally.
    auto run = [&]() -> QCoro::Task<void> {
        const QyroRunRequest request{"polish", std::nullopt, "text", std::nullopt, std::nullopt, true, false};
        co_await panel.generate(request);
        done = true;
    };
    auto task = run();
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(view->workspace().activities().size(), 1u);
    EXPECT_EQ(textOf("activityTitle"), "Polish");
}

// Excluded applications are picked from the same chooser as rules and scopes, never from files.
TEST_F(HomePage, ExcludedAppsArePickedFromTheApplicationChooserAddedOnceAndRemoved) {
    applications = {{"org.gnome.gedit", "Text Editor", "", true}, {"XTerm", "XTerm", "", false}};
    open(QyroCategory::service);
    EXPECT_NE(find("noExcludedApps"), nullptr);
    // Opens the chooser, checks what it offers and triggers the entry with the given identifier.
    // An identifier that is not offered leaves the menu without a choice.
    auto choose = [this](const QString& id) {
        click("addExcludedApp");
        QMenu* chooser = nullptr;
        for (QMenu* menu : view->findChildren<QMenu*>("excludedAppChooser"))
            if (menu->isVisible()) chooser = menu;
        ASSERT_NE(chooser, nullptr) << "no chooser opened";
        QStringList offered;
        QAction* wanted = nullptr;
        for (QAction* action : chooser->actions())
            if (!action->isSeparator()) {
                offered << action->data().toString();
                if (action->data().toString() == id) wanted = action;
            }
        // Both applications are offered at each call, even when one is excluded already. Keeping
        // duplicates out is therefore up to the list, not the menu.
        EXPECT_EQ(offered, (QStringList{"org.gnome.gedit", "XTerm"}));
        if (wanted) wanted->trigger();
        // Triggering an action from code does not close the menu, and an open one could be
        // mistaken for the next chooser.
        chooser->close();
        QCoreApplication::processEvents();
    };
    choose("org.gnome.gedit");
    choose("org.gnome.gedit");
    choose("XTerm");
    choose("nothing"); // the chooser was closed without a choice
    EXPECT_EQ(view->excludedApps(), (QStringList{"org.gnome.gedit", "XTerm"}));
    EXPECT_EQ(defaults.stringValue(HomeView::excludedAppsKey), QString(R"(["org.gnome.gedit","XTerm"])"));
    EXPECT_TRUE(textOf("excludedApps").contains("Text Editor"));
    click("removeExcluded-org.gnome.gedit");
    EXPECT_EQ(view->excludedApps(), (QStringList{"XTerm"}));

    // "firefox" is not among the applications set above, so the page has no name to show for it.
    defaults.set(HomeView::excludedAppsKey, QStringLiteral(R"(["firefox"])"));
    open(QyroCategory::service);
    EXPECT_TRUE(textOf("excludedApps").contains("firefox"))
        << "neither running nor installed: its identifier";
    // The list is asked for without reopening the page, so it has to follow the stored value by
    // itself.
    defaults.set(HomeView::excludedAppsKey, QStringLiteral("not json"));
    EXPECT_TRUE(view->excludedApps().isEmpty()) << "damaged data reads as no exclusions";
}

TEST_F(HomePage, BrowserAccessIsShownUnavailableWithItsReason) {
    open(QyroCategory::service);
    auto* row = find<SettingsToggleRow>("readBrowserSelection");
    ASSERT_NE(row, nullptr);
    // The row stays on the page with its switch disabled, so that its text can give the reason.
    EXPECT_FALSE(row->toggle()->isEnabled());
    EXPECT_TRUE(textOf("readBrowserSelection").contains("Linux"));
}

// Consent is stored before the page opens, which leaves the input alone to decide whether a run
// may start.
TEST_F(HomePage, TheQuickTestKeepsItsLimitsAndClears) {
    defaults.set(HomeView::hostedConsentKey, 2);
    open();
    auto* input = find<QPlainTextEdit>("quickTestInput");
    // One character over the limit. The text is kept, not cut, and the counter shows the real
    // length; exactly 20,000 is accepted below.
    input->setPlainText(QString(20'001, u'a'));
    EXPECT_FALSE(enabled("runQuickTest"));
    EXPECT_EQ(textOf("inputCounter"), "20001 / 20,000");
    input->setPlainText(QString(20'000, u'a'));
    EXPECT_TRUE(enabled("runQuickTest"));
    // White space alone is nothing to run, but it is content that can be cleared.
    input->setPlainText("   \n ");
    EXPECT_FALSE(enabled("runQuickTest"));
    EXPECT_TRUE(enabled("clearQuickTest"));
    click("clearQuickTest");
    EXPECT_TRUE(view->state().inputText.isEmpty());
    EXPECT_FALSE(enabled("clearQuickTest"));
    EXPECT_FALSE(enabled("copyResult"));
    EXPECT_FALSE(enabled("editResult"));
    EXPECT_NE(find("resultPlaceholder"), nullptr);
}

} // namespace

namespace {

// The words beside the balance agree with its number in each language's plural rules.
TEST(BalanceWords, FollowTheBalancesCountInEachLanguage) {
    struct Case {
        const char* language;
        qint64 balance;
        const char* shown;
    };
    // The cases sit where the plural rules differ: French uses the singular for 0, and Russian
    // uses it for 21 but not for 11. The last balance exceeds 32 bits; cut to 32 bits it would be
    // 705,032,705, which ends in 5 and would take another Russian form.
    for (const Case& c : {Case{"en", 1, "point available"}, Case{"en", 0, "points available"},
                          Case{"en", 1200, "points available"}, Case{"de", 1, "Punkt verfügbar"},
                          Case{"de", 7, "Punkte verfügbar"}, Case{"fr", 0, "point disponible"},
                          Case{"fr", 2, "points disponibles"}, Case{"ru", 21, "балл доступен"},
                          Case{"ru", 3, "балла доступно"}, Case{"ru", 11, "баллов доступно"},
                          Case{"ru", 5'000'000'001, "балл доступен"}}) {
        // Lives for one case only, so each language is installed afresh.
        velmora::AppTranslations translations;
        ASSERT_TRUE(translations.install(QString::fromLatin1(c.language)));
        EXPECT_EQ(velmora::pointsAvailableText(c.balance), QString::fromUtf8(c.shown))
            << c.language << " " << c.balance;
    }
}

} // namespace

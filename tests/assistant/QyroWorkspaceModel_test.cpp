/*
 * Checks the workspace model and its activity store without a network or real time. Two scripted
 * services take the places of the hosted one and the user's own endpoint, a manual clock and
 * scheduler hold time still, and the defaults live in a temporary folder. A run that ends by
 * itself is awaited; a held run is started through captureInto, pumped until the service waits,
 * examined, then released or cancelled. One run at a time is allowed across models, so a held run
 * has to finish before its test returns. The store tests write stored JSON first, then build
 * stores over it.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroDirectError.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroWakeup.h"
#include "assistant/QyroWorkspaceModel.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::Outcome;
using velmora::test::pumpUntil;

namespace {

// A provider whose run the test scripts: deltas at once, then it waits until released (when held),
// then answers with the result or throws the error.
class FakeService final : public QyroServicing {
public:
    QStringList deltas;
    std::optional<QyroGeneration> result;
    std::exception_ptr error;
    bool hold = false;
    std::vector<QyroGenerateRequest> requests;
    int statusCalls = 0;
    std::optional<QyroStatus> statusAnswer = QyroStatus{10, 1, 2, "m"};

    void release() { gate_.wake(); }
    // True only while a held run is suspended; by then its deltas have been delivered, so a test
    // can examine the model.
    bool waiting() const { return waiting_; }

    QCoro::Task<QyroStatus> status(QString, QyroCancellation) override {
        ++statusCalls;
        if (!statusAnswer) throw QyroAPIError::invalidResponse();
        co_return *statusAnswer;
    }
    // Order matters here: the request is recorded, the deltas go out without a pause, then comes
    // the hold, and last the outcome, where cancellation beats an error and an error beats the
    // result.
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                         QyroCancellation cancellation) override {
        requests.push_back(request);
        for (const QString& piece : deltas)
            onDelta(piece);
        if (hold) {
            // A cancelled run must not stay suspended: the handler wakes the same gate as
            // release(), and the check after the wait turns that wake-up into a cancellation
            // error.
            QyroCancelHandler onCancel(cancellation, [this] { gate_.wake(); });
            waiting_ = true;
            co_await gate_.wait();
            waiting_ = false;
        }
        if (cancellation.isCancelled()) throw QyroCancellationError();
        if (error) std::rethrow_exception(error);
        co_return *result;
    }

private:
    QyroWakeup gate_;
    bool waiting_ = false;
};

// Members are built in the order written and destroyed in reverse, and that order is needed:
// defaults lives in dir, the store is handed defaults and the clock, and the model is handed what
// stands above it. The observer comes last, so it goes while the counter it increments still
// exists.
struct ModelFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeService hosted;
    FakeService direct;
    QyroActivityStore store{defaults, clock};
    QyroWorkspaceModel model{hosted, direct, store, clock, scheduler};
    int activityNotifications = 0;
    ScopedObserver observer{NotificationCenter::shared(), "QyroActivityChanged",
                            [this](const Notification&) { ++activityNotifications; }};

    void SetUp() override {
        hosted.result = QyroGeneration{"r", "Polished.", 5, 2, 3, QyroConfirmationState::confirmed};
        direct.result = QyroGeneration{"r", "Direct.", 5, 2, 0, QyroConfirmationState::notRequired};
    }
    // A request that passes the model's checks: known action, no custom instruction, consent
    // given, hosted service. Tests change just the fields they are about.
    QyroRunRequest run(const QString& text = "Some text") {
        return QyroRunRequest{"polish", std::nullopt, text, std::nullopt, QStringLiteral("cred"),
                              true,     false};
    }
    void generate(QyroRunRequest request, QyroCancellation cancellation = {}) {
        velmora::test::await(model.generate(std::move(request), cancellation));
    }
};

TEST_F(ModelFixture, ASuccessfulHostedRun) {
    hosted.deltas = {"Pol", "ished", "."};
    generate(run());
    EXPECT_EQ(model.resultText(), "Polished.");
    EXPECT_EQ(model.resultState(), QyroResultState::completed);
    EXPECT_TRUE(model.hasCompletedResult());
    EXPECT_EQ(model.lastPoints(), 3);
    EXPECT_FALSE(model.issue());
    EXPECT_FALSE(QyroWorkspaceModel::isRunInFlight());
    EXPECT_EQ(hosted.statusCalls, 1) << "the account status is refreshed after a hosted run";
    EXPECT_EQ(model.status(), (QyroStatus{10, 1, 2, "m"}));
    ASSERT_EQ(model.activities().size(), 1u);
    EXPECT_EQ(model.activities()[0].outcome, QyroActivity::Outcome::success);
    EXPECT_EQ(model.activities()[0].points, 3);
    EXPECT_EQ(activityNotifications, 1);
    ASSERT_EQ(hosted.requests.size(), 1u);
    EXPECT_EQ(hosted.requests[0].actionID, "polish");
    EXPECT_TRUE(hosted.requests[0].instruction.startsWith("You are Velmora"));
    EXPECT_FALSE(QUuid::fromString(hosted.requests[0].requestID).isNull());
}

// The first piece is published at once and later ones are gathered until a scheduled flush. Time
// stands still until the test moves it, so after "a", "b" and "c" have arrived the text is still
// "a"; 40 ms later it is "abc".
TEST_F(ModelFixture, StreamedTextIsBatchedWhileTheRunIsActive) {
    hosted.deltas = {"a", "b", "c"};
    hosted.hold = true;
    Outcome<void> outcome;
    auto task = velmora::test::captureInto(model.generate(run()), outcome);
    ASSERT_TRUE(pumpUntil([this] { return hosted.waiting(); }));
    EXPECT_EQ(model.resultText(), "a") << "the first piece shows at once";
    EXPECT_EQ(model.resultState(), QyroResultState::receiving);
    EXPECT_EQ(statusText(model.resultState()), QString("Generating\u2026"));
    scheduler.advance(0.040);
    EXPECT_EQ(model.resultText(), "abc");
    hosted.release();
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
}

// Each request is valid but for one flaw, and the same model takes them in turn, so a new issue
// has to replace the one before. A refusal leaves the state idle, sends nothing and logs nothing.
TEST_F(ModelFixture, RefusalsChangeNothingElse) {
    struct Case {
        const char* name;
        QyroRunRequest request;
        QyroIssue issue;
    };
    QyroRunRequest noConsent = run();
    noConsent.consentGiven = false;
    QyroRunRequest blankCustom = run();
    blankCustom.customInstruction = " \n ";
    QyroRunRequest unknownAction = run();
    unknownAction.actionID = "no-such-action";
    QString tooLong(QyroWorkspaceModel::maxInputCharacters, u'x');
    tooLong += u'y';
    for (const Case& c : {Case{"consent", noConsent, QyroIssue::consent},
                          Case{"blank input", run(" \n\t "), QyroIssue::emptyInput},
                          Case{"20,001 characters", run(tooLong), QyroIssue::inputTooLong},
                          Case{"blank custom instruction", blankCustom, QyroIssue::actionUnavailable},
                          Case{"unknown action", unknownAction, QyroIssue::actionUnavailable}}) {
        generate(c.request);
        EXPECT_EQ(model.issue(), c.issue) << c.name;
        EXPECT_EQ(model.resultState(), QyroResultState::idle) << c.name;
    }
    EXPECT_TRUE(hosted.requests.empty());
    EXPECT_TRUE(model.activities().empty());
    EXPECT_EQ(message(QyroIssue::inputTooLong), "Text must be 20,000 characters or less.");
}

TEST_F(ModelFixture, TheCharacterLimitCountsWhatTheUserSees) {
    // 20,000 flags, each two code points (four UTF-16 units): exactly at the limit.
    QString flags;
    // Two regional indicators in a row form one flag, so this run of 40,000 code points, or 80,000
    // UTF-16 units, still splits into 20,000 characters. A limit on size() would refuse the text
    // beyond a quarter of the allowed length.
    for (int i = 0; i < QyroWorkspaceModel::maxInputCharacters; ++i)
        flags += QString::fromUtf8("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5");
    generate(run(flags));
    EXPECT_FALSE(model.issue()) << "20,000 user-perceived characters run";
    generate(run(flags + "!"));
    EXPECT_EQ(model.issue(), QyroIssue::inputTooLong);
}

// The guard is shared by models, not kept per object: the second one has its own store and no run,
// yet is refused too. The refusal sets an issue but leaves the active run's text and state alone.
TEST_F(ModelFixture, ASecondRunFromEitherModelIsRefusedWhileOneIsActive) {
    QyroActivityStore otherStore{defaults, clock};
    QyroWorkspaceModel other{hosted, direct, otherStore, clock, scheduler};
    hosted.deltas = {"partial"};
    hosted.hold = true;
    Outcome<void> outcome;
    auto task = velmora::test::captureInto(model.generate(run()), outcome);
    ASSERT_TRUE(pumpUntil([this] { return hosted.waiting(); }));
    // Awaiting works here although the service still holds: the run is refused before it reaches
    // the service.
    generate(run());
    EXPECT_EQ(model.issue(), QyroIssue::requestInProgress);
    velmora::test::await(other.generate(run()));
    EXPECT_EQ(other.issue(), QyroIssue::requestInProgress);
    EXPECT_EQ(model.resultText(), "partial");
    EXPECT_EQ(model.resultState(), QyroResultState::receiving);
    hosted.release();
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
    EXPECT_EQ(hosted.requests.size(), 1u);
}

// Cancelling wakes the held service, which throws the cancellation error. The model doesn't treat
// that as a failure: the result is interrupted, with no issue, a log entry without points and no
// status refresh.
TEST_F(ModelFixture, StoppingKeepsThePartialTextAndRecordsACancelledRun) {
    hosted.deltas = {"par", "tial"};
    hosted.hold = true;
    QyroCancellation cancellation;
    Outcome<void> outcome;
    auto task = velmora::test::captureInto(model.generate(run(), cancellation), outcome);
    ASSERT_TRUE(pumpUntil([this] { return hosted.waiting(); }));
    cancellation.cancel();
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
    EXPECT_EQ(model.resultState(), QyroResultState::interrupted);
    // The scheduler was never advanced, so "tial" was still waiting for its flush; the end of the
    // run has to add it or the text would stop at "par".
    EXPECT_EQ(model.resultText(), "partial");
    EXPECT_FALSE(model.issue());
    ASSERT_EQ(model.activities().size(), 1u);
    EXPECT_EQ(model.activities()[0].outcome, QyroActivity::Outcome::cancelled);
    EXPECT_FALSE(model.activities()[0].points);
    EXPECT_EQ(hosted.statusCalls, 0);
}

// The HTTP status picks the issue, for instance 412 for the balance and 429 for the rate limit.
// The code is logged for a QyroAPIError, while the same 429 and 3 in a QyroStreamError give the
// same issue but no code.
TEST_F(ModelFixture, FailuresMapToIssuesAndRecordTheServiceCode) {
    struct Case {
        std::exception_ptr error;
        QyroIssue issue;
        std::optional<int> code;
    };
    auto ptr = [](auto e) { return std::make_exception_ptr(e); };
    for (const Case& c : {Case{ptr(QyroAPIError::server(412, 21)), QyroIssue::insufficientBalance, 21},
                          Case{ptr(QyroAPIError::server(429, 3)), QyroIssue::rateLimited, 3},
                          Case{ptr(QyroAPIError::server(500, 9)), QyroIssue::unavailable, 9},
                          Case{ptr(QyroStreamError::server(429, 3)), QyroIssue::rateLimited, std::nullopt},
                          Case{ptr(QyroStreamError::incomplete()), QyroIssue::unavailable, std::nullopt},
                          Case{ptr(QyroDirectError::invalidConfiguration()), QyroIssue::providerConfiguration,
                               std::nullopt}}) {
        hosted.error = c.error;
        generate(run());
        EXPECT_EQ(model.issue(), c.issue) << describeError(c.error).toStdString();
        EXPECT_EQ(model.resultState(), QyroResultState::interrupted);
        EXPECT_EQ(model.activities().front().outcome, QyroActivity::Outcome::failed);
        EXPECT_EQ(model.activities().front().errorCode, c.code);
    }
}

// A rejected key is not a connection problem: what the server said is shown.
TEST_F(ModelFixture, ARejectedRequestShowsTheServersOwnMessage) {
    struct Case {
        std::exception_ptr error;
        QString shown;
    };
    auto ptr = [](auto e) { return std::make_exception_ptr(e); };
    const QString unavailable = message(QyroIssue::unavailable);
    // The server's words are shown for the 401 and for the error inside the stream; the 403 has
    // none and falls back to a sentence with the status. The rate limit keeps its fixed message
    // even though the server sent "slow down".
    for (const Case& c :
         {Case{ptr(QyroAPIError::server(401, -1).withServerMessage("Incorrect API key")),
               "The service said: Incorrect API key"},
          Case{ptr(QyroAPIError::server(403, -1)), "The service refused the API key (HTTP 403)."},
          Case{ptr(QyroStreamError::serverInStream(-1, QStringLiteral("quota exceeded"))),
               "The service said: quota exceeded"},
          Case{ptr(QyroAPIError::server(429, 3).withServerMessage("slow down")),
               message(QyroIssue::rateLimited)},
          Case{ptr(QyroStreamError::incomplete()), unavailable}}) {
        hosted.error = c.error;
        generate(run());
        EXPECT_EQ(model.issueMessage(), c.shown) << describeError(c.error).toStdString();
    }
    hosted.error = {};
    generate(run());
    EXPECT_TRUE(model.issueMessage().isEmpty()) << "a later success clears it";
}

// The service still reports 3 points, but they aren't shown while confirmation is pending; an
// own-endpoint run needs no confirmation and has no points to show.
TEST_F(ModelFixture, PendingConfirmationAndOwnEndpointShowNoPoints) {
    hosted.result->confirmation = QyroConfirmationState::pending;
    generate(run());
    EXPECT_EQ(model.resultState(), QyroResultState::confirmationPending);
    EXPECT_FALSE(model.lastPoints());
    EXPECT_EQ(model.activities().front().outcome, QyroActivity::Outcome::confirmationPending);

    QyroRunRequest own = run();
    own.useOwnEndpoint = true;
    const int statusCalls = hosted.statusCalls;
    generate(own);
    EXPECT_EQ(model.resultText(), "Direct.");
    EXPECT_EQ(model.resultState(), QyroResultState::completed);
    EXPECT_FALSE(model.lastPoints());
    EXPECT_EQ(hosted.statusCalls, statusCalls) << "no status refresh after an own-endpoint run";
    EXPECT_EQ(direct.requests.size(), 1u);
}

TEST_F(ModelFixture, ACutResultIsCompleteWithItsNote) {
    direct.result->cut = true;
    QyroRunRequest own = run();
    own.useOwnEndpoint = true;
    generate(own);
    EXPECT_EQ(model.resultState(), QyroResultState::completed);
    EXPECT_TRUE(model.isResultCut());
    EXPECT_FALSE(model.issue()) << "not shown as unavailable";
    EXPECT_FALSE(QyroWorkspaceModel::cutNote().isEmpty());
    generate(run());
    EXPECT_FALSE(model.isResultCut());
}

// The service gets the fixed id "custom" while the log keeps the action's own id. The instruction
// is trimmed at both ends, then the target language is added as a sentence on a second line.
TEST_F(ModelFixture, ACustomActionIsSentAsCustomButRecordedUnderItsId) {
    QyroRunRequest custom = run();
    custom.actionID = "C0FFEE00-0000-0000-0000-000000000001";
    custom.customInstruction = "  Make it rhyme. ";
    custom.targetLanguage = "Japanese";
    generate(custom);
    ASSERT_EQ(hosted.requests.size(), 1u);
    EXPECT_EQ(hosted.requests[0].actionID, "custom");
    EXPECT_EQ(hosted.requests[0].instruction, "Make it rhyme.\nRespond in Japanese.");
    EXPECT_EQ(model.activities().front().actionID, custom.actionID);
}

TEST_F(ModelFixture, DismissingDuringARunClearsTheResultWhenItEnds) {
    hosted.hold = true;
    Outcome<void> outcome;
    auto task = velmora::test::captureInto(model.generate(run()), outcome);
    ASSERT_TRUE(pumpUntil([this] { return hosted.waiting(); }));
    // Set after the run has begun: the model acts on it at the end of the run, clears text and
    // state, then resets it so that the next result isn't dropped.
    model.shouldDiscardTransientResult = true;
    hosted.release();
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
    EXPECT_EQ(model.resultState(), QyroResultState::idle);
    EXPECT_TRUE(model.resultText().isEmpty());
    EXPECT_FALSE(model.shouldDiscardTransientResult);
}

TEST_F(ModelFixture, FailedStatusAndClearingTheLog) {
    // With no answer set, status() throws. The model has to turn that into a status issue and
    // still leave its loading state.
    hosted.statusAnswer.reset();
    velmora::test::await(model.refreshStatus(QStringLiteral("cred")));
    EXPECT_FALSE(model.status());
    EXPECT_EQ(model.statusIssue(), QyroIssue::unavailable);
    EXPECT_FALSE(model.isLoadingStatus());

    generate(run());
    // The run above has posted a notification of its own; from zero, the count below belongs to
    // clearActivity().
    activityNotifications = 0;
    model.clearActivity();
    EXPECT_TRUE(model.activities().empty());
    EXPECT_FALSE(defaults.contains("qyro.activity.v1"));
    EXPECT_EQ(activityNotifications, 1);
}

// ---- activity log ----

QyroActivity entry(const QDateTime& date, const QString& action = "polish") {
    return QyroActivity{QUuid::createUuid(),           date, action, std::nullopt, 1.5, std::nullopt,
                        QyroActivity::Outcome::success};
}

struct StoreFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    ManualClock clock;

    void store(const QJsonArray& array) {
        defaults.set("qyro.activity.v1",
                     QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    }
    QJsonArray stored() {
        return QJsonDocument::fromJson(defaults.stringValue("qyro.activity.v1").value_or("").toUtf8())
            .array();
    }
};

// Seven days are 7 x 86,400 = 604,800 seconds. An entry exactly that old is dropped, one a second
// younger stays, and one dated an hour ahead stays too. Entries come out newest first, the reverse
// of how they are stored here.
TEST_F(StoreFixture, SevenDayWindowAtItsExactBound) {
    const QDateTime now = clock.now();
    store({entry(now.addSecs(-604'800)).toJson(), entry(now.addSecs(-604'799), "kept").toJson(),
           entry(now.addSecs(3600), "future").toJson()});
    QyroActivityStore activity(defaults, clock);
    ASSERT_EQ(activity.entries().size(), 2u);
    EXPECT_EQ(activity.entries()[0].actionID, "future");
    EXPECT_EQ(activity.entries()[1].actionID, "kept");
    EXPECT_EQ(stored().size(), 2) << "pruned at construction";
}

TEST_F(StoreFixture, OneUndecodableEntryIsSkippedTheOthersSurvive) {
    QJsonObject bad = entry(clock.now()).toJson();
    // An outcome the decoder doesn't know, and below it a value that isn't an object at all: both
    // are skipped one by one instead of failing the whole array.
    bad["outcome"] = "unknown";
    store({entry(clock.now(), "good").toJson(), bad, QJsonValue("junk")});
    QyroActivityStore activity(defaults, clock);
    ASSERT_EQ(activity.entries().size(), 1u);
    EXPECT_EQ(activity.entries()[0].actionID, "good");

    defaults.set("qyro.activity.v1", QStringLiteral("not json"));
    QyroActivityStore damaged(defaults, clock);
    EXPECT_TRUE(damaged.entries().empty());
}

TEST_F(StoreFixture, RecordingKeepsWhatAnotherStoreRecorded) {
    QyroActivityStore first(defaults, clock);
    // Built while the log is empty, so its own copy never saw the first store's entry; record()
    // must take in what the defaults hold by then, or that entry would be lost.
    QyroActivityStore second(defaults, clock);
    first.record(entry(clock.now(), "from-first"));
    clock.advance(1);
    second.record(entry(clock.now(), "from-second"));
    ASSERT_EQ(second.entries().size(), 2u);
    EXPECT_EQ(second.entries()[0].actionID, "from-second");
    EXPECT_EQ(second.entries()[1].actionID, "from-first");
}

TEST_F(StoreFixture, StoredFormAndRoundTrip) {
    QyroActivityStore activity(defaults, clock);
    QyroActivity withCode = entry(clock.now());
    withCode.errorCode = 12;
    withCode.outcome = QyroActivity::Outcome::failed;
    activity.record(withCode);
    const QJsonObject object = stored().first().toObject();
    EXPECT_EQ(object.keys(), (QStringList{"actionID", "date", "duration", "errorCode", "id", "outcome"}))
        << "no points key when absent, and no field for any text";
    EXPECT_EQ(object["id"].toString(), withCode.id.toString(QUuid::WithoutBraces).toUpper());
    // 736,243,200 seconds are 8,521 days and 8 hours, the manual clock's starting time counted
    // from that epoch.
    EXPECT_DOUBLE_EQ(object["date"].toDouble(), 736'243'200.0) << "seconds since 2001-01-01 UTC";
    QyroActivityStore reread(defaults, clock);
    ASSERT_EQ(reread.entries().size(), 1u);
    EXPECT_EQ(reread.entries()[0], withCode);

    // Clearing removes the key, and building the next store writes it back as an empty array, so
    // the absence has to be checked first.
    activity.clear();
    EXPECT_FALSE(defaults.contains("qyro.activity.v1"));
    QyroActivityStore fresh(defaults, clock);
    EXPECT_TRUE(fresh.entries().empty());
    EXPECT_EQ(defaults.stringValue("qyro.activity.v1"), "[]");
}

} // namespace

/*
 * Runs QyroAPIClient and QyroDirectClient against a loopback HTTP server and checks both the
 * result each call gives and the requests that reached the server. A test sets the canned reply
 * for a path, starts a call, then compares the Outcome with an expected value or typed error.
 * HostedFixture covers the generate stream followed by a separate confirm request, with retry
 * waits driven by a manual scheduler. DirectFixture covers an OpenAI-compatible endpoint, where
 * there is no confirm step. Both fixtures hand their client callbacks that read fixture members at
 * call time, so a test changes settings before it starts the call.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroAPIClient.h"
#include "assistant/QyroDirectClient.h"
#include "assistant/QyroDirectError.h"
#include "assistant/QyroStreamError.h"
#include "core/QyroAPIError.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "support/LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoopbackHttpServer;
using velmora::test::Outcome;
using velmora::test::pumpUntil;

namespace {

const LoopbackHttpServer::Headers eventStream{{"Content-Type", "text/event-stream"}};
const QByteArray generatePath = "/velmora/ai/generate";
const QByteArray confirmPath = "/velmora/ai/confirm";
const QByteArray statusPath = "/velmora/ai/status";

// Builds a complete, successful stream: start, one delta per piece, then done. The pieces go into
// the JSON unescaped, so they must not hold quotes, backslashes or line breaks.
QByteArray hostedEvents(const QString& id, const QStringList& deltas) {
    QByteArray body = "event: start\ndata: {\"requestID\":\"" + id.toUtf8() + "\"}\n\n";
    QString text;
    for (const QString& piece : deltas) {
        body += "event: delta\ndata: {\"requestID\":\"" + id.toUtf8() + "\",\"text\":\"" + piece.toUtf8() +
                "\"}\n\n";
        // Collects the joined text because done has to repeat exactly what the deltas delivered;
        // {"Hel", "lo"} gives "Hello". A done whose text differs makes the stream incomplete.
        text += piece;
    }
    body += "event: done\ndata: {\"requestID\":\"" + id.toUtf8() + "\",\"text\":\"" + text.toUtf8() +
            "\",\"inputTokens\":12,\"outputTokens\":3,\"points\":1}\n\n";
    return body;
}

// Member order matters: the scheduler is built on the clock, and the client on the session and
// scheduler, so each must be declared after what it uses. The server is likewise declared before
// the client whose requests go to it.
struct HostedFixture : ::testing::Test {
    LoopbackHttpServer server;
    QNetworkAccessManager session;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool ready = true;
    QyroAPIClient client{session,
                         [this](const QString& path, const QByteArray& body) {
                             // Throwing here stands for an account that cannot send yet. The flag
                             // is read on each call, so a test can clear it after the fixture is
                             // built.
                             if (!ready) throw QyroAPIError::notReady();
                             QNetworkRequest request(QUrl(server.baseUrl() + path));
                             request.setRawHeader("Content-Type", "application/json");
                             request.setRawHeader("Authorization", "Bearer account-token");
                             return APIRequest{request, body};
                         },
                         scheduler};
    QyroCancellation cancellation;
    QStringList deltas;

    QyroGenerateRequest request() { return {"cred-1", "REQ-1", "polish", "some text", "Do it."}; }
    // Returns the unfinished task instead of awaiting it, so the retry tests can move the manual
    // clock while the call is in flight. Pieces add up in deltas in the order they are published.
    QCoro::Task<QyroGeneration> generate() {
        return client.generate(
            request(), [this](const QString& piece) { deltas << piece; }, cancellation);
    }
};

TEST_F(HostedFixture, StatusRepliesAndEnvelopes) {
    struct Case {
        int status;
        QByteArray body;
        std::optional<QyroAPIError> error; // nothing: success
    };
    const QByteArray ok =
        R"({"code":0,"data":{"balance":40,"inputPointsPer1K":2,"outputPointsPer1K":6,"model":"m"}})";
    // A status reply must pass in size, HTTP status and envelope. The limit is 16,384 bytes: the
    // valid envelope padded to exactly that length succeeds, while one more space gives
    // invalidResponse, even with status 500. A non-zero code is a server error even under HTTP
    // 200, as with server(200, 7). Code -1 marks an error reply from which no code could be read,
    // such as the plain text 503. A zero code with data absent or null is still invalid.
    for (const Case& c :
         {Case{200, ok, std::nullopt}, Case{200, R"({"code":0})", QyroAPIError::invalidResponse()},
          Case{200, R"({"code":0,"data":null})", QyroAPIError::invalidResponse()},
          Case{200, R"({"code":7})", QyroAPIError::server(200, 7)},
          Case{503, "Service Unavailable", QyroAPIError::server(503, -1)},
          Case{503, R"({"code":12})", QyroAPIError::server(503, 12)},
          Case{500, QByteArray(16'385, ' '), QyroAPIError::invalidResponse()},
          Case{200, ok + QByteArray(16'385 - ok.size(), ' '), QyroAPIError::invalidResponse()},
          Case{200, ok + QByteArray(16'384 - ok.size(), ' '), std::nullopt}}) {
        server.setJsonResponse(statusPath, c.status, c.body);
        const auto outcome = velmora::test::await(client.status("cred-1", cancellation));
        if (c.error) {
            EXPECT_EQ(outcome.errorAs<QyroAPIError>(), c.error) << c.status << c.body.left(40).toStdString();
        } else {
            ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
            EXPECT_EQ(*outcome.value, (QyroStatus{40, 2, 6, "m"}));
        }
    }
    // The server keeps every request from the loop, and the client sends the same credential each
    // time, so looking at the first one is enough.
    const auto body = QJsonDocument::fromJson(server.requestsTo(statusPath).first().body).object();
    EXPECT_EQ(body.value("credential").toString(), "cred-1");
}

TEST_F(HostedFixture, A2xxBodyThatIsNotAnEnvelopeFailsWithTheDecodingError) {
    // An array is valid JSON but not an object, so the failure comes from decoding, before any
    // code or data member could be judged.
    server.setJsonResponse(statusPath, 200, "[1,2]");
    const auto outcome = velmora::test::await(client.status("cred-1", cancellation));
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.errorAs<QyroAPIError>()) << "the decoding error itself, not invalidResponse";
}

// The error thrown by the request factory has to come out of both status and generate unchanged,
// and before anything is sent.
TEST_F(HostedFixture, NotReadyBeforeAnyTraffic) {
    ready = false;
    EXPECT_EQ(velmora::test::await(client.status("c", cancellation)).errorAs<QyroAPIError>(),
              QyroAPIError::notReady());
    EXPECT_EQ(velmora::test::await(generate()).errorAs<QyroAPIError>(), QyroAPIError::notReady());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HostedFixture, GenerateStreamsDeltasThenConfirms) {
    server.setResponse(generatePath, {200, eventStream, hostedEvents("REQ-1", {"Hel", "lo"})});
    // The data object holds no known member on purpose: a zero code with some data is enough to
    // count as confirmed.
    server.setJsonResponse(confirmPath, 200, R"({"code":0,"data":{"whatever":1}})");
    const auto outcome = velmora::test::await(generate());
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(deltas, (QStringList{"Hel", "lo"}));
    // The token counts and points come from the done event; confirmed comes from the second
    // request, which is sent after the stream has ended well.
    EXPECT_EQ(*outcome.value, (QyroGeneration{"REQ-1", "Hello", 12, 3, 1, QyroConfirmationState::confirmed}));

    const auto sent = server.requestsTo(generatePath).first();
    EXPECT_EQ(sent.header("Accept"), "text/event-stream");
    // The body is compared byte for byte, so member order and compact spacing are part of what is
    // checked. The limit of 1024 output tokens is added by the client, as the request struct does
    // not carry it.
    EXPECT_EQ(sent.body,
              R"({"credential":"cred-1","requestID":"REQ-1","actionID":"polish","instruction":"Do it.",)"
              R"("text":"some text","maxOutputTokens":1024})");
    EXPECT_EQ(server.requestsTo(confirmPath).first().body, R"({"credential":"cred-1","requestID":"REQ-1"})");
}

TEST_F(HostedFixture, AnErrorEventBecomesAServerError) {
    // The HTTP status is 200 here; 429 and 3 come from the event's own data. The caller sees a
    // QyroAPIError, the same type as for a failed HTTP reply, and no confirm request follows.
    server.setResponse(generatePath,
                       {200, eventStream,
                        "event: start\ndata: {\"requestID\":\"REQ-1\"}\n\n"
                        "event: error\ndata: {\"requestID\":\"REQ-1\",\"status\":429,\"code\":3}\n\n"});
    const auto outcome = velmora::test::await(generate());
    EXPECT_EQ(outcome.errorAs<QyroAPIError>(), QyroAPIError::server(429, 3));
    EXPECT_TRUE(server.requestsTo(confirmPath).isEmpty());
}

TEST_F(HostedFixture, AStreamWithoutDoneIsIncompleteAndNothingIsConfirmed) {
    server.setResponse(generatePath, {200, eventStream,
                                      "event: start\ndata: {\"requestID\":\"REQ-1\"}\n\n"
                                      "event: delta\ndata: {\"requestID\":\"REQ-1\",\"text\":\"a\"}\n\n"});
    // The stream simply stops after one delta. The piece already handed to the caller is not taken
    // back, but the call fails and no confirm is sent.
    const auto outcome = velmora::test::await(generate());
    EXPECT_EQ(outcome.errorAs<QyroStreamError>(), QyroStreamError::incomplete());
    EXPECT_EQ(deltas, QStringList{"a"});
    EXPECT_TRUE(server.requestsTo(confirmPath).isEmpty());
}

// A confirm that keeps failing is tried three times: at once, 250 ms after the first failure and
// 750 ms after the second. The generated text is still returned as a success, marked pending.
TEST_F(HostedFixture, ConfirmRetriesAfter250And750ms) {
    server.setResponse(generatePath, {200, eventStream, hostedEvents("REQ-1", {"Hi"})});
    server.setJsonResponse(confirmPath, 500, R"({"code":1})");
    Outcome<QyroGeneration> outcome;
    // The outcome is declared before the task, so it outlives the task that writes into it. The
    // task has to stay in a local while the test pumps events.
    auto task = velmora::test::captureInto(generate(), outcome);
    auto confirms = [this] { return server.requestsTo(confirmPath).size(); };

    // Waiting for the request count alone is not enough: the server counts a request before the
    // client has seen the reply and set its timer. Moving the clock in that gap would start the
    // wait from a later time.
    ASSERT_TRUE(pumpUntil([&] { return confirms() == 1 && scheduler.pendingCount() == 1; }));
    // One millisecond short of the wait must send nothing; events are pumped so that an early
    // retry would show up. The next step of 0.001 reaches 250 ms. The second wait is checked the
    // same way with 0.749 and 0.001.
    scheduler.advance(0.249);
    QCoreApplication::processEvents();
    EXPECT_EQ(confirms(), 1);
    scheduler.advance(0.001);
    ASSERT_TRUE(pumpUntil([&] { return confirms() == 2 && scheduler.pendingCount() == 1; }));
    scheduler.advance(0.749);
    QCoreApplication::processEvents();
    EXPECT_EQ(confirms(), 2);
    scheduler.advance(0.001);
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
    EXPECT_EQ(confirms(), 3);
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->confirmation, QyroConfirmationState::pending);
}

// Status 400 is not retryable, so the count stays at one and no timer is left behind. The
// generation itself is kept, with its confirmation pending.
TEST_F(HostedFixture, AConfirmRefusalIsNotRetried) {
    server.setResponse(generatePath, {200, eventStream, hostedEvents("REQ-1", {"Hi"})});
    server.setJsonResponse(confirmPath, 400, R"({"code":4})");
    const auto outcome = velmora::test::await(generate());
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->confirmation, QyroConfirmationState::pending);
    EXPECT_EQ(server.requestsTo(confirmPath).size(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(HostedFixture, CancellingDuringTheConfirmWaitLeavesThePendingResult) {
    server.setResponse(generatePath, {200, eventStream, hostedEvents("REQ-1", {"Hi"})});
    server.setJsonResponse(confirmPath, 503, "");
    Outcome<QyroGeneration> outcome;
    auto task = velmora::test::captureInto(generate(), outcome);
    ASSERT_TRUE(pumpUntil([&] { return scheduler.pendingCount() == 1; }));
    // The clock never moves, so the retry cannot fire by itself; only the cancellation ends the
    // wait. The finished text must survive it, so the outcome is a pending result and not a
    // cancellation error.
    cancellation.cancel();
    ASSERT_TRUE(pumpUntil([&] { return outcome.done; }));
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->confirmation, QyroConfirmationState::pending);
    EXPECT_EQ(server.requestsTo(confirmPath).size(), 1);
}

TEST(QyroAPIClient, WhichConfirmFailuresAreRetried) {
    struct Case {
        std::exception_ptr failure;
        bool retried;
    };
    // Taking the error by value with its own type matters: make_exception_ptr stores that exact
    // type, which isRetryable needs to tell the failures apart.
    auto ptr = [](auto error) { return std::make_exception_ptr(error); };
    // Retryable are 408, 429 and the server range, checked at both ends with 500 and 599, plus
    // transport failures that may pass, such as a timeout or a refused connection. Other statuses,
    // a malformed reply, a failed TLS handshake and a cancellation end the attempts.
    for (const Case& c :
         {Case{ptr(QyroAPIError::server(408, 0)), true}, Case{ptr(QyroAPIError::server(429, 0)), true},
          Case{ptr(QyroAPIError::server(500, 0)), true}, Case{ptr(QyroAPIError::server(599, 0)), true},
          Case{ptr(QyroAPIError::server(400, 0)), false}, Case{ptr(QyroAPIError::server(302, -1)), false},
          Case{ptr(QyroAPIError::invalidResponse()), false},
          Case{ptr(TransportError(QNetworkReply::TimeoutError, "")), true},
          Case{ptr(TransportError(QNetworkReply::RemoteHostClosedError, "")), true},
          Case{ptr(TransportError(QNetworkReply::ConnectionRefusedError, "")), true},
          Case{ptr(TransportError(QNetworkReply::HostNotFoundError, "")), true},
          Case{ptr(TransportError(QNetworkReply::SslHandshakeFailedError, "")), false},
          Case{ptr(QyroCancellationError()), false}})
        EXPECT_EQ(QyroAPIClient::isRetryable(c.failure), c.retried) << describeError(c.failure).toStdString();
}

// ---- OpenAI-compatible endpoint ----

struct DirectFixture : ::testing::Test {
    LoopbackHttpServer server;
    QNetworkAccessManager session;
    // Built from the server's address, so it must be declared after the server.
    QString baseURL = server.baseUrl() + "/v1";
    QString model = "local-model";
    std::optional<QString> key = QStringLiteral("sk-test");
    QyroDirectClient client{session,
                            [this]() -> QCoro::Task<std::optional<QString>> {
                                std::optional<QString> value = key;
                                co_return value;
                            },
                            [this] {
                                // The pair deduces to two QString values, so the client gets
                                // copies and not references into the fixture.
                                return std::pair{baseURL, model};
                            }};
    QyroCancellation cancellation;
    QStringList deltas;

    // Awaits the call to its end, unlike the hosted fixture's version, because these tests have no
    // timed step in the middle. The first field is the credential, which the direct client leaves
    // out of its request.
    Outcome<QyroGeneration> generate(const QString& instruction = "Be brief.") {
        return velmora::test::await(client.generate(
            {"ignored", "REQ-9", "polish", "hello", instruction},
            [this](const QString& piece) { deltas << piece; }, cancellation));
    }
};

// The token counts arrive in a frame of their own with an empty choices array, after the chunk
// that carries the stop reason and before [DONE].
QByteArray chatStream() {
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"H\"},\"finish_reason\":null}]}\n\n"
           "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"i\"},\"finish_reason\":\"stop\"}]}\n\n"
           "data: {\"choices\":[],\"usage\":{\"prompt_tokens\":10,\"completion_tokens\":2}}\n\n"
           "data: [DONE]\n\n";
}

TEST_F(DirectFixture, StreamsFromALocalServer) {
    // The charset parameter is there to show that the content type is still accepted as an event
    // stream.
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream; charset=utf-8"}}, chatStream()});
    const auto outcome = generate();
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(deltas, (QStringList{"H", "i"}));
    // With no confirm step the state is notRequired and the points are 0. REQ-9 comes from the
    // caller's request; the endpoint never sends or receives it.
    EXPECT_EQ(*outcome.value, (QyroGeneration{"REQ-9", "Hi", 10, 2, 0, QyroConfirmationState::notRequired}));
    const auto sent = server.requestsTo("/v1/chat/completions").first();
    EXPECT_EQ(sent.header("Authorization"), "Bearer sk-test");
    EXPECT_EQ(sent.header("Accept"), "text/event-stream");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // The instruction becomes the system message and the text the user message. The include_usage
    // option is what asks the endpoint for the final token counts.
    EXPECT_EQ(sent.body,
              R"({"model":"local-model","messages":[{"role":"system","content":"Be brief."},)"
              R"({"role":"user","content":"hello"}],"stream":true,"stream_options":{"include_usage":true},)"
              R"("max_tokens":1024})");
}

TEST_F(DirectFixture, UnusableConfigurationSendsNothing) {
    struct Case {
        QString baseURL;
        QString model;
        std::optional<QString> key;
        QString instruction;
    };
    const QString good = server.baseUrl();
    // Each row breaks one setting and leaves the others usable, so the refusal can be traced to
    // it. Among the addresses, plain http to an outside host, a scheme in capitals, user info, a
    // query, a fragment and a missing host are refused; a bare "?" already counts as a query. A
    // blank model, a blank instruction and a missing or empty key are refused as well.
    for (const Case& c :
         {Case{"http://example.com/v1", "m", "k", "i"}, Case{"HTTPS://example.com", "m", "k", "i"},
          Case{"https://user@example.com", "m", "k", "i"}, Case{"https://u:p@example.com", "m", "k", "i"},
          Case{"https://example.com/v1?", "m", "k", "i"}, Case{"https://example.com/v1?x=1", "m", "k", "i"},
          Case{"https://example.com/#f", "m", "k", "i"}, Case{"https:///v1", "m", "k", "i"},
          Case{"", "m", "k", "i"}, Case{good, "   ", "k", "i"}, Case{good, "m", "k", "\n\n"},
          Case{good, "m", std::nullopt, "i"}, Case{good, "m", "", "i"}}) {
        baseURL = c.baseURL;
        model = c.model;
        key = c.key;
        const auto outcome = generate(c.instruction);
        EXPECT_TRUE(outcome.errorAs<QyroDirectError>())
            << c.baseURL.toStdString() << " | " << c.model.toStdString() << " | "
            << outcome.errorText().toStdString();
    }
    // Four rows use the loopback server's own address, so a request sent in spite of a bad model,
    // instruction or key would be counted here.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(QyroDirectClient, CompletionsAddress) {
    struct Case {
        QString base;
        QString expected; // empty: refused
    };
    for (const Case& c :
         {Case{"https://api.example.com", "https://api.example.com/chat/completions"},
          Case{"https://api.example.com/", "https://api.example.com/chat/completions"},
          Case{"https://api.example.com/v1", "https://api.example.com/v1/chat/completions"},
          Case{"https://api.example.com//v1//", "https://api.example.com/v1/chat/completions"},
          Case{"https://api.example.com:8443/v1", "https://api.example.com:8443/v1/chat/completions"},
          Case{"https://api.example.com/v1/chat/completions", "https://api.example.com/v1/chat/completions"},
          Case{"http://127.0.0.1:8080/v1", "http://127.0.0.1:8080/v1/chat/completions"},
          Case{"http://localhost:11434/v1", "http://localhost:11434/v1/chat/completions"},
          Case{"http://[::1]:8000", "http://[::1]:8000/chat/completions"},
          Case{"http://192.168.1.5:8080/v1", ""}, Case{"http://localhost.example.com", ""}}) {
        const auto url = QyroDirectClient::completionsURL(c.base);
        // A refused address gives a null QString, which Qt treats as equal to the empty expected
        // text.
        EXPECT_EQ(url ? url->toString() : QString(), c.expected) << c.base.toStdString();
    }
}

TEST(QyroDirectClient, TokenMembersFollowTheModelName) {
    // The match is on the start of the name and ignores case: QWEN3 qualifies, while my-qwen3 and
    // qwen2.5 get the ordinary max_tokens member. The two token members must never appear
    // together.
    for (const QString model : {"qwen3-8b", "Qwen3-Coder", "QWEN3"}) {
        const QByteArray body = QyroDirectClient::requestBody(model, "i", "t");
        EXPECT_TRUE(body.endsWith(R"("max_completion_tokens":1024,"enable_thinking":false})"))
            << body.toStdString();
        EXPECT_FALSE(body.contains("\"max_tokens\""));
    }
    for (const QString model : {"my-qwen3", "qwen2.5", "gpt-4o-mini"})
        EXPECT_TRUE(QyroDirectClient::requestBody(model, "i", "t").endsWith(R"("max_tokens":1024})"));
}

// This endpoint type has no status to ask for, so the call fails with notReady even though the
// configuration is valid.
TEST_F(DirectFixture, StatusIsNotReadyWithoutARequest) {
    EXPECT_EQ(velmora::test::await(client.status("c", cancellation)).errorAs<QyroAPIError>(),
              QyroAPIError::notReady());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(DirectFixture, ARedirectIsRefused) {
    // The redirect points at the same server, so following it would leave a visible request on
    // /other. The empty body has no code to read, hence -1 beside the status 307.
    server.setResponse("/v1/chat/completions",
                       {307, {{"Location", (server.baseUrl() + "/other").toUtf8()}}, ""});
    const auto outcome = generate();
    EXPECT_EQ(outcome.errorAs<QyroAPIError>(), QyroAPIError::server(307, -1));
    EXPECT_TRUE(server.requestsTo("/other").isEmpty());
}

TEST_F(DirectFixture, EndpointErrorsAndBrokenStreams) {
    // The message is read from the nested error object, but the code from the top level of the
    // reply.
    server.setJsonResponse("/v1/chat/completions", 401, R"({"error":{"message":"bad key"},"code":40})");
    const auto rejected = generate().errorAs<QyroAPIError>();
    EXPECT_EQ(rejected, QyroAPIError::server(401, 40));
    // The expected error above is built without a message, so the message gets its own check.
    ASSERT_TRUE(rejected && rejected->serverMessage());
    EXPECT_EQ(*rejected->serverMessage(), "bad key");
    // This replaces the 401 reply on the same path; the second call then gets a valid chunk but
    // neither a stop reason nor [DONE].
    server.setResponse(
        "/v1/chat/completions",
        {200, eventStream, "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"H\"}}]}\n\n"});
    EXPECT_EQ(generate().errorAs<QyroStreamError>(), QyroStreamError::incomplete())
        << "ended without stop and [DONE]";
}

} // namespace

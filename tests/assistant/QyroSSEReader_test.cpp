/*
 * Runs QyroSSEReader::read against a loopback HTTP server and checks which frames reach the
 * handler and how the read ends. For a fixed reply, a test calls serve() and then read(), which
 * waits for the end. For a streamed reply, the read is started as a task, the event loop is pumped
 * until the server has an open stream, and only then are chunks sent. The handler's return value
 * steers the read: true goes on, false ends it.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroSSEReader.h"
#include "assistant/QyroStreamError.h"
#include "core/QyroAPIError.h"
#include "support/LoopbackHttpServer.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoopbackHttpServer;
using velmora::test::Outcome;

namespace {

const LoopbackHttpServer::Headers sseHeaders{{"Content-Type", "text/event-stream"}};

struct ReaderFixture : ::testing::Test {
    LoopbackHttpServer server;
    QNetworkAccessManager session;
    QyroCancellation cancellation;
    // Filled by collectFrames() and not cleared between reads, so a test that reads repeatedly and
    // counts frames must clear it.
    std::vector<QyroSSEFrame> frames;

    APIRequest request(const QByteArray& path = "/stream") {
        QNetworkRequest r(QUrl(server.baseUrl() + QString::fromLatin1(path)));
        r.setRawHeader("Content-Type", "application/json");
        // The credential that ARedirectIsRefusedAndNotFollowed expects to stay with the first
        // address.
        r.setRawHeader("Authorization", "Bearer secret");
        return APIRequest{r, "{}"};
    }
    std::function<bool(const QyroSSEFrame&)> collectFrames() {
        // Captures the fixture, so the fixture must outlive the read. It returns true for each
        // frame and so never ends a read itself.
        return [this](const QyroSSEFrame& frame) {
            frames.push_back(frame);
            return true;
        };
    }
    Outcome<void> read(std::function<bool(const QyroSSEFrame&)> handler = {}) {
        // An empty std::function stands for "no handler given".
        if (!handler) handler = collectFrames();
        return velmora::test::await(QyroSSEReader::read(request(), session, handler, cancellation));
    }
    // Starts a read that collects frames and writes how it ended into `outcome`; keep the task.
    QCoro::Task<void> startCollecting(Outcome<void>& outcome) {
        // The outcome is written through a reference. The tests declare it before the task, so it
        // is destroyed after the task that writes to it.
        return velmora::test::captureInto(
            QyroSSEReader::read(request(), session, collectFrames(), cancellation), outcome);
    }
    // Answers on the path request() uses by default; calling it again replaces the reply, which
    // the loops over cases rely on.
    void serve(int status, const QByteArray& contentType, const QByteArray& body) {
        server.setResponse("/stream", {status, {{"Content-Type", contentType}}, body});
    }
};

TEST_F(ReaderFixture, DeliversFramesOfAnEventStream) {
    serve(200, "text/event-stream", "event: start\ndata: {}\n\ndata: a\ndata: b\n\n");
    const auto outcome = read();
    ASSERT_FALSE(outcome.error) << outcome.errorText().toStdString();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (QyroSSEFrame{"start", "{}"}));
    EXPECT_EQ(frames[1].data, "a\nb");
}

TEST_F(ReaderFixture, ContentTypeOfASuccessfulReply) {
    struct Case {
        QByteArray contentType;
        bool accepted;
    };
    // The type is compared without regard to case or surrounding spaces, parameters after it are
    // ignored, and an empty part before the first semicolon is passed over.
    for (const Case& c :
         {Case{"text/event-stream", true}, Case{" TEXT/EVENT-STREAM ; charset=utf-8", true},
          Case{";text/event-stream", true}, Case{"application/json", false}, Case{"", false}}) {
        serve(200, c.contentType, "data: x\n\n");
        const auto outcome = read();
        EXPECT_EQ(!outcome.error, c.accepted) << c.contentType.toStdString();
        if (!c.accepted) {
            EXPECT_EQ(outcome.errorAs<QyroAPIError>(), QyroAPIError::invalidResponse());
        }
    }
}

TEST_F(ReaderFixture, ErrorStatusesCarryTheBodyCode) {
    struct Case {
        int status;
        QByteArray body;
        std::optional<QyroAPIError> expected;
    };
    // The text before the padding has 17 bytes and the closing quote and brace 2, hence the 19:
    // the body is exactly 16,384 bytes long.
    const QByteArray padded = R"({"code":9,"pad":")" + QByteArray(16'384 - 19, 'p') + "\"}";
    ASSERT_EQ(padded.size(), 16'384);
    // The code is -1 when the body gives no usable integer: an empty body, a string, a fraction,
    // HTML. The padded body of 16,384 bytes still yields its 9; one space more is refused as
    // invalidResponse, although the JSON would still parse.
    for (const Case& c : {Case{401, R"({"code":1001})", QyroAPIError::server(401, 1001)},
                          Case{500, "", QyroAPIError::server(500, -1)},
                          Case{500, R"({"code":"12"})", QyroAPIError::server(500, -1)},
                          // Numbers no int holds are no code (converting them would be undefined).
                          Case{500, R"({"code":1e10})", QyroAPIError::server(500, -1)},
                          Case{500, R"({"code":-3e9})", QyroAPIError::server(500, -1)},
                          Case{500, R"({"code":1e400})", QyroAPIError::server(500, -1)},
                          Case{500, R"({"code":2.5})", QyroAPIError::server(500, -1)},
                          Case{500, R"({"code":2147483647})", QyroAPIError::server(500, 2147483647)},
                          Case{503, "<html>busy</html>", QyroAPIError::server(503, -1)},
                          Case{500, padded, QyroAPIError::server(500, 9)},
                          Case{500, padded + " ", QyroAPIError::invalidResponse()}}) {
        serve(c.status, "application/json", c.body);
        const auto outcome = read();
        EXPECT_EQ(outcome.errorAs<QyroAPIError>(), c.expected)
            << c.status << " " << c.body.left(40).toStdString();
    }
}

TEST_F(ReaderFixture, BodyEndingInsideAnEventIsIncomplete) {
    // The first body stops inside a line, the second after a whole line but before its blank line;
    // either way "b" was never dispatched.
    for (const QByteArray& body : {QByteArray("data: a\n\ndata: b"), QByteArray("data: a\n\ndata: b\n")}) {
        serve(200, "text/event-stream", body);
        // Without this the second round would count the first round's frame too.
        frames.clear();
        const auto outcome = read();
        EXPECT_EQ(outcome.errorAs<QyroStreamError>(), QyroStreamError::incomplete()) << body.toStdString();
        EXPECT_EQ(frames.size(), 1u) << "the complete event was still delivered";
    }
    serve(200, "text/event-stream", "data: a\n\n");
    EXPECT_FALSE(read().error) << "a body ending right after the dispatching blank line is complete";
}

TEST_F(ReaderFixture, HandlerStopEndsTheReadSuccessfully) {
    // Read to its end, this body would be incomplete. Success therefore shows that the stop came
    // first, and the second event, though in the same body, must not reach the handler.
    serve(200, "text/event-stream", "data: 1\n\ndata: 2\n\ndata: unfinished");
    int seen = 0;
    const auto outcome = read([&seen](const QyroSSEFrame&) {
        ++seen;
        return false;
    });
    EXPECT_FALSE(outcome.error) << outcome.errorText().toStdString();
    EXPECT_EQ(seen, 1);
}

TEST_F(ReaderFixture, HandlerStopWhileTheStreamStaysOpen) {
    server.setStreamedResponse("/stream", 200, sseHeaders);
    // Repeated on the same session and server, so a read that was stopped early must not hinder
    // the next one.
    for (int round = 0; round < 3; ++round) {
        velmora::test::Outcome<void> outcome;
        auto task = velmora::test::captureInto(
            QyroSSEReader::read(
                request(), session, [](const QyroSSEFrame&) { return false; }, cancellation),
            outcome);
        ASSERT_TRUE(velmora::test::pumpUntil([this] { return server.hasOpenStream(); }));
        server.sendChunk("data: first\n\n");
        // The read must end while the server still holds the stream open; finishStream() comes
        // only afterwards.
        ASSERT_TRUE(velmora::test::pumpUntil([&outcome] { return outcome.done; }));
        EXPECT_FALSE(outcome.error) << outcome.errorText().toStdString();
        server.sendChunk("data: ignored\n\n");
        server.finishStream();
    }
}

TEST_F(ReaderFixture, ARedirectIsRefusedAndNotFollowed) {
    server.setResponse("/stream", {302, {{"Location", (server.baseUrl() + "/elsewhere").toUtf8()}}, ""});
    // The target would answer with a valid event stream, so a followed redirect would end in
    // success and not in the 302 expected here.
    server.setResponse("/elsewhere", {200, sseHeaders, "data: x\n\n"});
    const auto outcome = read();
    EXPECT_EQ(outcome.errorAs<QyroAPIError>(), QyroAPIError::server(302, -1));
    EXPECT_TRUE(server.requestsTo("/elsewhere").isEmpty())
        << "the key must not travel to the redirect target";
}

TEST_F(ReaderFixture, FramesArriveAsTheirBlankLineArrives) {
    server.setStreamedResponse("/stream", 200, sseHeaders);
    Outcome<void> outcome;
    auto task = startCollecting(outcome);
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return server.hasOpenStream(); }));
    // The CR at the end of the second chunk ends the line, the LF opening the third belongs to it,
    // and the CR LF after that is the blank line that dispatches "first".
    server.sendChunk("data: fir");
    server.sendChunk("st\r");
    server.sendChunk("\n\r\n");
    // Waits with the stream still open, so a reader that held frames back until the end of the
    // body would fail here.
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return frames.size() == 1; }));
    EXPECT_EQ(frames[0].data, "first");
    server.sendChunk("data: second\n\n");
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return frames.size() == 2; }));
    server.finishStream();
    ASSERT_TRUE(velmora::test::pumpUntil([&outcome] { return outcome.done; }));
    EXPECT_FALSE(outcome.error) << outcome.errorText().toStdString();
}

TEST_F(ReaderFixture, CancellingInTheMiddleOfAStream) {
    server.setStreamedResponse("/stream", 200, sseHeaders);
    Outcome<void> outcome;
    auto task = startCollecting(outcome);
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return server.hasOpenStream(); }));
    server.sendChunk("data: one\n\n");
    // Waiting for the first frame makes sure the cancel falls in the middle of the stream, not
    // before it.
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return frames.size() == 1; }));
    cancellation.cancel();
    ASSERT_TRUE(velmora::test::pumpUntil([&outcome] { return outcome.done; }));
    EXPECT_TRUE(outcome.errorAs<QyroCancellationError>());
    server.sendChunk("data: two\n\n");
    // Gives a second frame the chance to arrive, should the read still be listening.
    QCoreApplication::processEvents();
    EXPECT_EQ(frames.size(), 1u);
}

// Qt reads a connection cut in the middle of a chunked body as a transport error, or now and then as
// the body's end. Either way the read ends and hands over only what arrived; the streams above take an
// end without their closing event as incomplete (AStreamWithoutDoneIsIncompleteAndNothingIsConfirmed).
TEST_F(ReaderFixture, ABrokenConnectionEndsTheReadWithOnlyWhatArrived) {
    server.setStreamedResponse("/stream", 200, sseHeaders);
    Outcome<void> outcome;
    // Hides the fixture's frames on purpose of this test's own handler, which keeps only the data.
    QStringList frames;
    auto task = velmora::test::captureInto(QyroSSEReader::read(
                                               request(), session,
                                               [&frames](const QyroSSEFrame& frame) {
                                                   frames << frame.data;
                                                   return true;
                                               },
                                               cancellation),
                                           outcome);
    ASSERT_TRUE(velmora::test::pumpUntil([this] { return server.hasOpenStream(); }));
    server.sendChunk("data: one\n\n");
    ASSERT_TRUE(velmora::test::pumpUntil([&frames] { return !frames.isEmpty(); }));
    server.dropStream();
    ASSERT_TRUE(velmora::test::pumpUntil([&outcome] { return outcome.done; }));
    // A missing error is accepted too; the frame list below is checked in either case.
    if (outcome.error) {
        EXPECT_TRUE(outcome.errorAs<TransportError>() || outcome.errorAs<QyroStreamError>())
            << outcome.errorText().toStdString();
    }
    EXPECT_EQ(frames, QStringList{"one"});
}

// The sender finishes long before the receiver: a megabyte of events waits in bounded buffers and
// every frame still arrives, in order, as the slow handler takes them.
TEST_F(ReaderFixture, ASlowReceiverGetsEveryFrameInOrder) {
    QByteArray body;
    int count = 0;
    // An event takes 109 bytes plus the digits of its number, so the body holds 8,860 events.
    while (body.size() < 1'000'000)
        body += "data: " + QByteArray::number(count++) + " " + QByteArray(100, 'x') + "\n\n";
    serve(200, "text/event-stream", body);
    int expected = 0;
    bool inOrder = true;
    // Volatile, so that the compiler can't drop the delay loop.
    volatile double sink = 0;
    const auto outcome = read([&](const QyroSSEFrame& frame) {
        // The first word of the data is the event's number. After a mismatch the && skips the
        // increment, so expected stops there and the comparison with count fails as well.
        inOrder = inOrder && frame.data.section(u' ', 0, 0).toInt() == expected++;
        for (int i = 0; i < 2000; ++i) // a handler that takes its time
            sink = sink + i;
        return true;
    });
    EXPECT_FALSE(outcome.error) << outcome.errorText().toStdString();
    // Catches frames missing at the end, which the order check alone would not notice.
    EXPECT_EQ(expected, count);
    EXPECT_TRUE(inOrder);
}

} // namespace

/*
 * Feeds hand-written events straight into QyroHostedStream and QyroChatCompletionStream, with no
 * network, to fix which event sequences they accept and which error a bad one raises. Small
 * builders make the event JSON, feed passes the events to consume in order and records the
 * published pieces and the first error, and the tests then inspect the stream that is left. The
 * hosted stream offers its result through generation() once done is accepted. The chat stream has
 * to be closed with finish(), which throws if the sequence was not complete. Most rules sit as
 * rows in two parameter tables, followed by single tests for text limits, usage and error
 * messages.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroChatCompletionStream.h"
#include "assistant/QyroHostedStream.h"
#include "assistant/QyroSSEReader.h"
#include "assistant/QyroStreamError.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;

namespace {

struct Event {
    QString name;
    QString data;
};

struct StreamRun {
    std::vector<QString> published;
    std::optional<QyroStreamError> error;
    qsizetype handled = 0; // events consumed without error
};

// Stops at the first QyroStreamError, so later events in the list are not tried. The stream
// belongs to the caller, who can read its state afterwards or feed it again. Any other exception
// type passes through and fails the test.
template <class Stream> StreamRun feed(Stream& stream, const std::vector<Event>& events) {
    StreamRun run;
    try {
        for (const Event& event : events) {
            // The test is on the optional and not on the text, so an empty delta is still recorded
            // as a published piece, while start and done add nothing.
            if (auto piece = stream.consume(event.name, event.data)) run.published.push_back(*piece);
            ++run.handled;
        }
    } catch (const QyroStreamError& error) {
        run.error = error;
    }
    return run;
}

const QString id = QStringLiteral("REQ-1");
// Passing another rid makes an event that belongs to a different request, which the mismatch rows
// rely on.
Event start(const QString& rid = id) {
    return {"start", QString(R"({"requestID":"%1"})").arg(rid)};
}
// The text is pasted in as raw JSON string content, so callers supply their own escapes: "\\n" in
// C++ reaches the parser as an escape and decodes to a line break.
Event delta(const QString& text, const QString& rid = id) {
    return {"delta", QString(R"({"requestID":"%1","text":"%2"})").arg(rid, text)};
}
// The defaults describe a valid ending, so a row overrides just the number it wants to break. The
// text is filled in before the numbers, so it must not contain a marker such as %3, which the
// later arg calls would replace.
Event done(const QString& text, int in = 12, int out = 3, int points = 1) {
    return {"done",
            QString(R"({"requestID":"%1","text":"%2","inputTokens":%3,"outputTokens":%4,"points":%5})")
                .arg(id, text)
                .arg(in)
                .arg(out)
                .arg(points)};
}
Event failure(int status, int code, const QString& rid = id) {
    return {"error", QString(R"({"requestID":"%1","status":%2,"code":%3})").arg(rid).arg(status).arg(code)};
}

// One row of the hosted table. The name is also passed to caseName to label the generated test.
struct HostedCase {
    const char* name;
    std::vector<Event> events;
    std::optional<QyroStreamError> error; // nothing: completes
};

class HostedStreamRules : public ::testing::TestWithParam<HostedCase> {};

TEST_P(HostedStreamRules, EndAsExpected) {
    const HostedCase& c = GetParam();
    QyroHostedStream stream(id);
    const StreamRun run = feed(stream, c.events);
    if (c.error) {
        ASSERT_TRUE(run.error) << c.name;
        EXPECT_EQ(*run.error, *c.error) << c.name << ": " << run.error->localizedDescription().toStdString();
        // There are two ways to refuse. An error during the run leaves the stream failed; an event
        // that comes after done is refused too, but the stream keeps its generation and does not
        // count as failed.
        EXPECT_TRUE(stream.failed() || stream.generation())
            << c.name << ": no event is accepted after a refusal";
    } else {
        // The message reads run.error, which is set whenever the message is needed: gtest
        // evaluates the streamed text only if the assertion fails.
        ASSERT_FALSE(run.error) << c.name << ": " << run.error->localizedDescription().toStdString();
        ASSERT_TRUE(stream.generation()) << c.name;
    }
}

// The rows fix three groups of rules. Order: start comes first and once, and nothing may follow
// done. Identity: after start, another request's ID gives mismatchedRequest, also for an error
// event. Ending: done must repeat the joined deltas, so "Hi" against "Hi!" is incomplete, and so
// are blank text, zero input tokens or negative points, while zero points pass. An error event
// needs an error status, so 200 makes it an invalid event.
INSTANTIATE_TEST_SUITE_P(
    Table, HostedStreamRules,
    ::testing::Values(
        HostedCase{"complete", {start(), delta("Hel"), delta("lo"), done("Hello")}, std::nullopt},
        HostedCase{"points zero accepted", {start(), delta("Hi"), done("Hi", 1, 1, 0)}, std::nullopt},
        HostedCase{"delta before start", {delta("a")}, QyroStreamError::invalidEvent()},
        HostedCase{"second start", {start(), start()}, QyroStreamError::invalidEvent()},
        HostedCase{"error after start", {start(), failure(429, 3)}, QyroStreamError::server(429, 3)},
        HostedCase{"error before start", {failure(429, 3)}, QyroStreamError::invalidEvent()},
        HostedCase{"error with status 200", {start(), failure(200, 3)}, QyroStreamError::invalidEvent()},
        HostedCase{"error of another request",
                   {start(), failure(500, 1, "OTHER")},
                   QyroStreamError::mismatchedRequest()},
        HostedCase{
            "delta of another request", {start(), delta("a", "OTHER")}, QyroStreamError::mismatchedRequest()},
        HostedCase{"unknown event with the right id",
                   {start(), {"ping", R"({"requestID":"REQ-1"})"}},
                   QyroStreamError::invalidEvent()},
        HostedCase{"data not JSON", {start(), {"delta", "not json"}}, QyroStreamError::invalidEvent()},
        HostedCase{"delta without text",
                   {start(), {"delta", R"({"requestID":"REQ-1"})"}},
                   QyroStreamError::invalidEvent()},
        HostedCase{"event names are case-sensitive",
                   {{"Start", R"({"requestID":"REQ-1"})"}},
                   QyroStreamError::invalidEvent()},
        HostedCase{"done with one more character",
                   {start(), delta("Hi"), done("Hi!")},
                   QyroStreamError::incomplete()},
        HostedCase{"done with zero input tokens",
                   {start(), delta("Hi"), done("Hi", 0, 1, 1)},
                   QyroStreamError::incomplete()},
        HostedCase{"done with negative points",
                   {start(), delta("Hi"), done("Hi", 1, 1, -1)},
                   QyroStreamError::incomplete()},
        HostedCase{"white-space deltas",
                   {start(), delta(" "), delta("\\n"), done(" \\n")},
                   QyroStreamError::incomplete()},
        HostedCase{"event after done",
                   {start(), delta("Hi"), done("Hi"), delta("x")},
                   QyroStreamError::invalidEvent()}),
    [](const auto& instance) { return velmora::test::caseName(instance.param.name); });

TEST(QyroHostedStream, PublishesEveryDeltaAlsoEmptyAndKeepsStateAfterDone) {
    QyroHostedStream stream(id);
    // Three pieces go in and three come out, although the middle one adds nothing to the text "ab"
    // that done must match.
    const StreamRun run = feed(stream, {start(), delta("a"), delta(""), delta("b"), done("ab", 12, 3, 1)});
    ASSERT_FALSE(run.error);
    EXPECT_EQ(run.published, (std::vector<QString>{"a", "", "b"}));
    EXPECT_EQ(stream.generation()->points, 1);
    // The stream itself knows nothing of the confirm request; the client tests expect confirmed or
    // pending in this field, which depend on that later step.
    EXPECT_EQ(stream.generation()->confirmation, QyroConfirmationState::notRequired);
    // Called directly, since this checks a single event on a stream that has already completed.
    EXPECT_THROW(stream.consume("delta", delta("x").data), QyroStreamError);
    EXPECT_FALSE(stream.failed()) << "a refused event after done leaves the state unchanged";
    EXPECT_EQ(stream.text(), "ab");
}

TEST(QyroHostedStream, TextLimitAtItsExactBound) {
    // The limit is in bytes, and each x takes one byte in UTF-8, so two halves reach it exactly as
    // long as the limit is even.
    const QString half(QyroHostedStream::maxTextBytes / 2, u'x');
    QyroHostedStream exact(id);
    EXPECT_FALSE(feed(exact, {start(), delta(half), delta(half)}).error);
    QyroHostedStream over(id);
    // The same two halves are accepted again and the single extra byte is what fails, so the bound
    // itself is still allowed. Only the text counts, not the JSON around it, which already pushes
    // the event data past the limit.
    const StreamRun run = feed(over, {start(), delta(half), delta(half), delta("y")});
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, QyroStreamError::limitExceeded());
}

// ---- OpenAI-compatible chunks ----

QString chunk(const QString& deltaJson, const QString& finish = "null", int index = 0) {
    // Both deltaJson and finish are raw JSON, so a finish reason must bring its own quotes, while
    // the default is the bare word null. They are filled in together in one pass, so text inside
    // deltaJson that looks like a marker is left alone.
    return QString(R"({"choices":[{"index":%1,"delta":%2,"finish_reason":%3}]})")
        .arg(index)
        .arg(deltaJson, finish);
}
QString content(const QString& text, const QString& finish = "null") {
    return chunk(QString(R"({"content":"%1"})").arg(text), finish);
}
// A frame with token counts only. The choices array is empty but has to be present: the table
// below refuses a usage frame without it.
const QString usage = R"({"choices":[],"usage":{"prompt_tokens":10,"completion_tokens":2}})";
const QString stop = QStringLiteral("\"stop\"");
// "message" is the type that server-sent events have when the stream names none, as is usual for
// chat chunks. A chunk under another name is refused.
Event msg(const QString& data) {
    return {"message", data};
}

TEST(QyroChatCompletionStream, HelloStreamWithUsage) {
    QyroChatCompletionStream stream(id);
    const StreamRun run =
        feed(stream, {msg(content("H")), msg(content("i", stop)), msg(usage), msg("[DONE]")});
    ASSERT_FALSE(run.error) << run.error->localizedDescription().toStdString();
    EXPECT_EQ(run.published, (std::vector<QString>{"H", "i"}));
    // finish() is called after [DONE] and builds the result from the joined text and the usage
    // frame. The hosted service's points do not apply here, so they are 0.
    const QyroGeneration result = stream.finish();
    EXPECT_EQ(result, (QyroGeneration{id, "Hi", 10, 2, 0, QyroConfirmationState::notRequired}));
}

// The outcome of consume and that of finish() are stated separately because they can differ. A
// stream that ends after stop without [DONE] raises no error while it is read, yet finish()
// throws; a frame after [DONE] is refused, yet finish() still succeeds.
struct ChatCase {
    const char* name;
    std::vector<Event> events;
    std::optional<QyroStreamError> error; // from consume
    bool finishes = false;                // finish() succeeds afterwards
    // Left empty, the published pieces are not compared at all; it does not mean that nothing was
    // published.
    std::vector<QString> published = {};
};

class ChatStreamRules : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatStreamRules, EndAsExpected) {
    const ChatCase& c = GetParam();
    QyroChatCompletionStream stream(id);
    const StreamRun run = feed(stream, c.events);
    if (c.error) {
        ASSERT_TRUE(run.error) << c.name;
        EXPECT_EQ(*run.error, *c.error) << c.name;
    } else {
        EXPECT_FALSE(run.error) << c.name << ": " << run.error->localizedDescription().toStdString();
    }
    // Runs after an expected error too, so each row also shows whether the stream can still give a
    // result once an event was refused.
    if (c.finishes) {
        EXPECT_NO_THROW(stream.finish()) << c.name;
    } else {
        EXPECT_THROW(stream.finish(), QyroStreamError) << c.name;
    }
    if (!c.published.empty()) {
        EXPECT_EQ(run.published, c.published) << c.name;
    }
}

// The finish reason decides what happens to a piece. With stop it is published and [DONE]
// completes the run. With length it is published as well, so "Long " and "answer" both arrive, but
// [DONE] then raises incomplete. Any other reason tested here raises incomplete at once and its
// piece is held back. Usage may come before, between or after the text. Tool calls and refusals
// are rejected unless empty. An error object gives server(200, 401): the transport status with the
// object's own code. Spaces around [DONE] are tolerated, since that row ends as incomplete and not
// as an invalid event.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatStreamRules,
    ::testing::Values(
        ChatCase{"no usage gives zero tokens", {msg(content("Hi", stop)), msg("[DONE]")}, std::nullopt, true},
        ChatCase{
            "usage with every chunk",
            {msg(usage), msg(content("H")), msg(usage), msg(content("i", stop)), msg(usage), msg("[DONE]")},
            std::nullopt,
            true,
            {"H", "i"}},
        ChatCase{"error object in the stream",
                 {msg(content("a")), msg(R"({"error":{"message":"Incorrect API key provided","code":401}})")},
                 QyroStreamError::server(200, 401),
                 false,
                 {"a"}},
        ChatCase{"length limit keeps the text but is incomplete",
                 {msg(content("Long ")), msg(content("answer", "\"length\"")), msg("[DONE]")},
                 QyroStreamError::incomplete(),
                 false,
                 {"Long ", "answer"}},
        ChatCase{"a choice after the length limit",
                 {msg(content("a", "\"length\"")), msg(content("b"))},
                 QyroStreamError::invalidEvent()},
        ChatCase{"done without stop", {msg(content("Hi")), msg("[DONE]")}, QyroStreamError::incomplete()},
        ChatCase{"done after blank text",
                 {msg(content("  ", stop)), msg(" [DONE] ")},
                 QyroStreamError::incomplete()},
        ChatCase{"ends after stop without done", {msg(content("Hi", stop))}, std::nullopt, false},
        ChatCase{"other finish reason is not published",
                 {msg(content("a")), msg(content("b", "\"content_filter\""))},
                 QyroStreamError::incomplete(),
                 false,
                 {"a"}},
        ChatCase{"index 1", {msg(chunk(R"({"content":"a"})", "null", 1))}, QyroStreamError::invalidEvent()},
        ChatCase{"two choices",
                 {msg(R"({"choices":[{"index":0,"delta":{}},{"index":0,"delta":{}}]})")},
                 QyroStreamError::invalidEvent()},
        ChatCase{"refusal", {msg(chunk(R"({"refusal":"no"})"))}, QyroStreamError::invalidEvent()},
        ChatCase{
            "tool call", {msg(chunk(R"({"tool_calls":[{"id":"x"}]})"))}, QyroStreamError::invalidEvent()},
        ChatCase{"function call",
                 {msg(chunk(R"({"function_call":{"name":"f"}})"))},
                 QyroStreamError::invalidEvent()},
        ChatCase{"empty tool calls, empty refusal, null finish accepted",
                 {msg(chunk(R"({"content":"ok","tool_calls":[],"refusal":""})")), msg(content("", stop)),
                  msg("[DONE]")},
                 std::nullopt,
                 true},
        ChatCase{
            "tool calls not an array", {msg(chunk(R"({"tool_calls":{}})"))}, QyroStreamError::invalidEvent()},
        ChatCase{"content after stop",
                 {msg(content("a", stop)), msg(content("b"))},
                 QyroStreamError::invalidEvent()},
        ChatCase{"named event", {{"delta", content("a")}}, QyroStreamError::invalidEvent()},
        ChatCase{"not JSON", {msg("hello")}, QyroStreamError::invalidEvent()},
        ChatCase{"no choices member",
                 {msg(R"({"usage":{"prompt_tokens":1,"completion_tokens":1}})")},
                 QyroStreamError::invalidEvent()},
        ChatCase{"negative usage",
                 {msg(R"({"choices":[],"usage":{"prompt_tokens":-1,"completion_tokens":1}})")},
                 QyroStreamError::invalidEvent()},
        ChatCase{
            "usage before stop", {msg(usage), msg(content("a", stop)), msg("[DONE]")}, std::nullopt, true},
        ChatCase{"frame after done",
                 {msg(content("a", stop)), msg("[DONE]"), msg(usage)},
                 QyroStreamError::invalidEvent(),
                 true}),
    [](const auto& instance) { return velmora::test::caseName(instance.param.name); });

// A rejected event keeps none of its text: what the run holds is what was published.
TEST(QyroChatCompletionStream, AnEventRejectedForItsFinishReasonLeavesNoText) {
    // The reasons are JSON strings with their quotes. The last one is a single non-ASCII letter,
    // which shows that an unknown reason is handled like the known ones.
    for (const QString& reason :
         {QString("\"content_filter\""), QString("\"tool_calls\""), QString("\"\u00e9\"")}) {
        SCOPED_TRACE(reason.toStdString());
        QyroChatCompletionStream stream(id);
        const StreamRun run = feed(stream, {msg(content("a")), msg(content("b", reason))});
        ASSERT_TRUE(run.error);
        EXPECT_EQ(*run.error, QyroStreamError::incomplete());
        // The text is checked on the stream itself, not just on the published pieces: "b" must not
        // have been added before its reason was judged.
        EXPECT_EQ(stream.text(), "a");
    }
}

TEST(QyroChatCompletionStream, TheLastUsageCounts) {
    QyroChatCompletionStream stream(id);
    // This chunk has no finish_reason member at all, which is accepted like null. Usage arrives
    // here together with a choice and not in a frame of its own.
    const QString early =
        R"({"choices":[{"index":0,"delta":{"content":"H"}}],"usage":{"prompt_tokens":10,"completion_tokens":1}})";
    const QString late =
        R"({"choices":[{"index":0,"delta":{"content":"i"},"finish_reason":"stop"}],"usage":{"prompt_tokens":10,"completion_tokens":2}})";
    const StreamRun run = feed(stream, {msg(early), msg(late), msg("[DONE]")});
    ASSERT_FALSE(run.error) << run.error->localizedDescription().toStdString();
    // The later counts replace the earlier ones: 10 and 2 are expected, where adding them up would
    // give 20 and 3.
    EXPECT_EQ(stream.finish(), (QyroGeneration{id, "Hi", 10, 2, 0, QyroConfirmationState::notRequired}));
}

TEST(QyroChatCompletionStream, AnErrorObjectCarriesTheServersBoundedMessage) {
    QyroChatCompletionStream stream(id);
    const QString longMessage = QString(500, u'k');
    const StreamRun run =
        feed(stream, {msg(QString(R"({"error":{"message":"Bad key:\n%1"}})").arg(longMessage))});
    ASSERT_TRUE(run.error);
    ASSERT_TRUE(run.error->serverMessage());
    const QString said = *run.error->serverMessage();
    // The line break has become a space, so the message fits on one line.
    EXPECT_TRUE(said.startsWith("Bad key: kkk")) << "one line: " << said.toStdString();
    // The closing ellipsis counts towards the limit: the shortened message has exactly the maximum
    // length, its last character included.
    EXPECT_EQ(said.size(), QyroSSEReader::maxMessageCharacters);
    EXPECT_TRUE(said.endsWith(QChar(0x2026)));
}

TEST(QyroChatCompletionStream, TextLimit) {
    const QString half(QyroChatCompletionStream::maxTextBytes / 2, u'x');
    QyroChatCompletionStream stream(id);
    // Reaches the limit exactly and must pass. The same stream is then fed again, so the next
    // single byte goes on top of the text it already holds.
    EXPECT_FALSE(feed(stream, {msg(content(half)), msg(content(half))}).error);
    const StreamRun run = feed(stream, {msg(content("y"))});
    ASSERT_TRUE(run.error);
    EXPECT_EQ(*run.error, QyroStreamError::limitExceeded());
}

} // namespace

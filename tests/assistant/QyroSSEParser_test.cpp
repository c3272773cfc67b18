/*
 * Checks the event-stream parser, the equality of stream errors and the text coalescer. The table
 * cases go through parse(), which feeds byte pieces to one new parser and keeps the frames, the
 * first error and whether input was left over. The bound tests mostly call feed() themselves,
 * because they must show which call throws. The coalescer tests run on a manual clock and
 * scheduler, so publishing times are exact and nothing really waits.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroSSEParser.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroTextCoalescer.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;

namespace {

// Holds the result of one parse() run. Frames returned by feeds before a failing one stay in it;
// whatever the failing feed had completed is lost, since a throw returns nothing.
struct Parsed {
    std::vector<QyroSSEFrame> frames;
    std::optional<QyroStreamError> error;
    bool pending = false;
};

// Feeds each piece in turn; stops at the first error.
Parsed parse(const std::vector<QByteArray>& pieces) {
    // One parser takes all the pieces, because half a line, half a CR LF or half a byte-order mark
    // must carry over from one feed to the next.
    QyroSSEParser parser;
    Parsed parsed;
    try {
        for (const QByteArray& piece : pieces) {
            auto frames = parser.feed(piece);
            parsed.frames.insert(parsed.frames.end(), frames.begin(), frames.end());
        }
    } catch (const QyroStreamError& error) {
        parsed.error = error;
    }
    parsed.pending = parser.hasPendingInput();
    return parsed;
}

QyroSSEFrame frame(const QString& event, const QString& data) {
    return QyroSSEFrame{event, data};
}

// Each piece is a separate feed, as separate network reads would be. A case that leaves out
// pending also asserts that no input is left over.
struct FrameCase {
    const char* name;
    std::vector<QByteArray> pieces;
    std::vector<QyroSSEFrame> expected;
    bool pending = false;
};

class ParserFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ParserFrames, YieldsTheExpectedFrames) {
    const FrameCase& c = GetParam();
    const Parsed parsed = parse(c.pieces);
    // The message is evaluated only when the assertion fails, which is when error holds a value,
    // so the dereference is valid.
    ASSERT_FALSE(parsed.error) << c.name << ": " << parsed.error->localizedDescription().toStdString();
    EXPECT_EQ(parsed.frames, c.expected) << c.name;
    EXPECT_EQ(parsed.pending, c.pending) << c.name;
}

// The event name of a frame whose event field is absent or empty.
const QString kMessageEvent = QStringLiteral("message");

// In the split CR LF case the first CR ends the data line, the LF opening the next piece belongs
// to it, the second CR ends the blank line and dispatches "a", and the last LF belongs to that CR.
// gtest takes only letters, digits and underscores in test names, so the case names go through
// caseName.
INSTANTIATE_TEST_SUITE_P(
    Table, ParserFrames,
    ::testing::Values(
        FrameCase{"LF", {"data: a\n\n"}, {frame(kMessageEvent, "a")}},
        FrameCase{"CRLF", {"data: a\r\n\r\n"}, {frame(kMessageEvent, "a")}},
        FrameCase{"CR alone", {"data: a\r\r"}, {frame(kMessageEvent, "a")}},
        FrameCase{
            "CR LF split across reads is one line", {"data: a\r", "\n\r", "\n"}, {frame(kMessageEvent, "a")}},
        FrameCase{"CR CR ends two lines", {"data: a\r", "\r"}, {frame(kMessageEvent, "a")}},
        FrameCase{"split inside a line", {"da", "ta: h", "ello\n", "\n"}, {frame(kMessageEvent, "hello")}},
        FrameCase{"two data lines joined by LF", {"data: a\ndata: b\n\n"}, {frame(kMessageEvent, "a\nb")}},
        FrameCase{"field name alone is empty data", {"data\n\n"}, {frame(kMessageEvent, "")}},
        FrameCase{"data and colon is empty data", {"data:\n\n"}, {frame(kMessageEvent, "")}},
        FrameCase{"empty lines alone yield nothing", {"\n\n\r\n"}, {}},
        FrameCase{"one leading space removed, not two", {"data:  x\n\n"}, {frame(kMessageEvent, " x")}},
        FrameCase{"no space after colon stays whole", {"data:x y\n\n"}, {frame(kMessageEvent, "x y")}},
        FrameCase{"event name, then back to message",
                  {"event: delta\ndata: 1\n\ndata: 2\n\n"},
                  {frame("delta", "1"), frame(kMessageEvent, "2")}},
        FrameCase{"empty event value is message", {"event:\ndata: 1\n\n"}, {frame(kMessageEvent, "1")}},
        FrameCase{"event without data yields nothing and resets the name",
                  {"event: x\n\ndata: 2\n\n"},
                  {frame(kMessageEvent, "2")}},
        FrameCase{"comments, id and retry have no effect",
                  {": hi\nid: 7\nretry: 100\ndata: a\n\n"},
                  {frame(kMessageEvent, "a")}},
        FrameCase{"field names are case-sensitive", {"Data: a\ndata: b\n\n"}, {frame(kMessageEvent, "b")}},
        FrameCase{"leading byte-order mark removed",
                  {"\xEF\xBB\xBF"
                   "data: a\n\n"},
                  {frame(kMessageEvent, "a")}},
        FrameCase{"byte-order mark split across reads",
                  {"\xEF", "\xBB\xBF"
                           "data: a\n\n"},
                  {frame(kMessageEvent, "a")}},
        FrameCase{
            "incomplete final event is pending", {"data: a\n\ndata: b\n"}, {frame(kMessageEvent, "a")}, true},
        FrameCase{"line without terminator is pending", {"data: a"}, {}, true},
        FrameCase{"undispatched event name is pending", {"event: x\n"}, {}, true},
        FrameCase{"multi-byte text",
                  {"data: h\xC3\xA9llo \xE4\xBD\xA0\n\n"},
                  {frame(kMessageEvent, "h\u00e9llo \u4f60")}}),
    [](const auto& instance) { return velmora::test::caseName(instance.param.name); });

// The later-line mark becomes part of the field name, so that line is not "data".
TEST(QyroSSEParser, ByteOrderMarkOnLaterLineKeepsTheFirstLine) {
    // The literal is broken after \xBF because a hex escape takes in every hex digit that follows,
    // and the "da" of "data" would count.
    const Parsed parsed = parse({"data: a\n\xEF\xBB\xBF"
                                 "data: b\n\n"});
    ASSERT_EQ(parsed.frames.size(), 1u);
    EXPECT_EQ(parsed.frames[0].data, "a");
}

TEST(QyroSSEParser, LimitsAtTheirExactBounds) {
    const QByteArray longest(QyroSSEParser::maxLineBytes, 'x');
    // mid(2) makes room for the ": ", so the line is exactly maxLineBytes long; its LF is not
    // counted.
    EXPECT_FALSE(parse({": " + longest.mid(2) + "\n"}).error) << "a line of 65,536 bytes is accepted";
    // No line ending ever arrives, so the bound must also hold for an unfinished line.
    const Parsed tooLong = parse({longest, "y"});
    ASSERT_TRUE(tooLong.error);
    EXPECT_EQ(*tooLong.error, QyroStreamError::limitExceeded());

    // 2 MiB of comment lines in events well under the event bound, exactly at the stream bound.
    QByteArray stream;
    const QByteArray line = ": " + QByteArray(1021, 'c') + "\n\n"; // 1,025 bytes
    while (stream.size() + line.size() <= QyroSSEParser::maxStreamBytes)
        stream += line;
    // 2,046 lines of 1,025 bytes make 2,097,150, which leaves 2 bytes: one colon and the LF. At
    // least one byte must be left over for that LF.
    stream += QByteArray(QyroSSEParser::maxStreamBytes - stream.size() - 1, ':') + "\n";
    ASSERT_EQ(stream.size(), QyroSSEParser::maxStreamBytes);
    QyroSSEParser parser;
    EXPECT_NO_THROW(parser.feed(stream));
    EXPECT_THROW(parser.feed(QByteArray("x")), QyroStreamError);
}

TEST(QyroSSEParser, EventBoundFailsAtTheCrossingLine) {
    // Each "data: " line of 1,023 bytes charges 1,024; 256 of them charge exactly 262,144.
    const QByteArray line = "data: " + QByteArray(1017, 'd') + "\n";
    QyroSSEParser parser;
    for (int i = 0; i < 255; ++i)
        parser.feed(line);
    // The 255 lines charged 261,120; this one is a byte shorter and charges 1,023.
    EXPECT_NO_THROW(parser.feed(QByteArray("data: " + QByteArray(1016, 'd') + "\n"))) << "262,143 charged";
    EXPECT_NO_THROW(parser.feed(QByteArray("\n"))) << "the blank line brings it to 262,144: dispatched";

    QyroSSEParser crossing;
    // These feeds stand outside the try, so a throw before the blank line fails the test instead
    // of passing for the expected one.
    for (int i = 0; i < 256; ++i)
        crossing.feed(line);
    try {
        crossing.feed(QByteArray("\n"));
        FAIL() << "262,145 bytes charged to one event must fail";
    } catch (const QyroStreamError& error) {
        EXPECT_EQ(error, QyroStreamError::limitExceeded());
    }
}

TEST(QyroSSEParser, InvalidUtf8) {
    // In turn: a lead byte without its continuation, an encoded surrogate (U+D800), an overlong
    // form, and a value above U+10FFFF. No blank line follows, so the error may not wait for a
    // dispatch.
    for (const QByteArray& bad : {QByteArray("data: \xC3\x28\n"), QByteArray("data: \xED\xA0\x80\n"),
                                  QByteArray("data: \xC0\xAF\n"), QByteArray("data: \xF4\x90\x80\x80\n")}) {
        const Parsed parsed = parse({bad});
        ASSERT_TRUE(parsed.error) << bad.toHex().toStdString();
        EXPECT_EQ(*parsed.error, QyroStreamError::invalidUTF8());
    }
    EXPECT_FALSE(parse({"data: \xF0\x9F\x98\x80\n\n"}).error);
}

TEST(QyroStreamError, ServerComparesByItsIntegers) {
    EXPECT_EQ(QyroStreamError::server(429, 3), QyroStreamError::server(429, 3));
    EXPECT_FALSE(QyroStreamError::server(429, 3) == QyroStreamError::server(429, 4));
    EXPECT_FALSE(QyroStreamError::incomplete() == QyroStreamError::invalidEvent());
}

// The coalescer is declared last and so destroyed first, while the scheduler and the list its
// callback writes to still exist.
struct CoalescerFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<std::pair<double, QString>> published;
    QyroTextCoalescer coalescer{[this](const QString& text) { published.emplace_back(clock.uptime(), text); },
                                scheduler};
};

// "b" at 5 ms starts the 40 ms wait, and "c" at 20 ms joins it without restarting it: "bc" goes
// out at 45 ms, not at 60.
TEST_F(CoalescerFixture, FirstPieceAtOnceThenBatchesOf40ms) {
    coalescer.push("a");
    scheduler.advance(0.005);
    coalescer.push("b");
    scheduler.advance(0.015);
    coalescer.push("c");
    scheduler.advance(0.100);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], (std::pair<double, QString>{0.0, "a"}));
    EXPECT_EQ(published[1].second, "bc");
    EXPECT_NEAR(published[1].first, 0.045, 1e-9);
}

TEST_F(CoalescerFixture, EmptyPiecesCancelledAndEmptyFlush) {
    // An empty piece does not use up the immediate first delivery: "a" below still goes out at
    // once, apart from "b".
    coalescer.push("");
    coalescer.flush();
    EXPECT_TRUE(published.empty());
    coalescer.push("a");
    coalescer.push("b");
    coalescer.cancelled = true;
    coalescer.push("c");
    coalescer.flush(); // what was pending before the cancel still goes out
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1].second, "b");
    // Passes the time at which the batch of "b" was due; after the flush nothing may go out again.
    scheduler.advance(1);
    EXPECT_EQ(published.size(), 2u);
}

} // namespace

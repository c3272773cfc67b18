/*
 * Checks that stored trigger text decodes into trigger objects, goes back out as compact JSON with
 * sorted keys, and is refused with a telling message when malformed. The parameterized suites pass
 * table rows to a helper that parses the text, decodes it for its kind and turns a decoding
 * exception into a string. Later tests use that same helper as the reference for the shortcut
 * reader and for the general text decoder, which have to agree with it on value and on error text.
 * The last tests cover equality of mouse triggers and which action types a gesture may carry.
 */
#include "actions/KeyboardSpecialKeyTrigger.h"
#include "actions/KeyboardTrigger.h"
#include "actions/MouseTrigger.h"
#include "actions/TriggerDecoder.h"
#include "actions/TriggerJson.h"
#include "core/DiagnosticStores.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Decodes stored text of a kind; the error text when it does not read.
struct Read {
    // Stays null when decoding throws, so callers test it before they dereference it.
    std::shared_ptr<Trigger> trigger;
    QString error;
};

// Parsing sits inside the try as well, so broken JSON and a missing field reach the caller in the
// same way, through the error text. An exception of another type is not caught here and fails the
// running test.
Read read(TriggerKind kind, const QString& text) {
    Read result;
    try {
        const QJsonObject object = TriggerJson::parseObject(text);
        // There is no default branch, so a compiler that warns about unhandled enumerators points
        // here when a trigger kind is added.
        switch (kind) {
        case TriggerKind::keyboard:
            result.trigger = std::make_shared<KeyboardTrigger>(KeyboardTrigger::decode(object));
            break;
        case TriggerKind::keyboardSpecial:
            result.trigger =
                std::make_shared<KeyboardSpecialKeyTrigger>(KeyboardSpecialKeyTrigger::decode(object));
            break;
        case TriggerKind::mouse:
            result.trigger = std::make_shared<MouseTrigger>(MouseTrigger::decode(object));
            break;
        }
    } catch (const TriggerDecodingError& e) {
        result.error = e.localizedDescription();
    }
    return result;
}

// A row pairs the text as found in storage with the text expected after one decode and encode.
// Both are read as UTF-8.
struct RoundTrip {
    TriggerKind kind;
    const char* stored;
    const char* written; // nullptr: same as stored
};

class TriggerRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

} // namespace

TEST_P(TriggerRoundTrip, ReadsAndWritesSortedCompactText) {
    const RoundTrip c = GetParam();
    const Read r = read(c.kind, QString::fromUtf8(c.stored));
    // Ends the test before the null pointer would be dereferenced, and shows the decoder's message
    // as the cause.
    ASSERT_TRUE(r.trigger) << r.error.toStdString();
    // With a null written text the output must equal the input character for character. The
    // encoder returns an optional, and an empty optional never equals a string, so a failed encode
    // fails here too.
    EXPECT_EQ(r.trigger->toJSONString(), QString::fromUtf8(c.written ? c.written : c.stored));
}

// Rows with nullptr are already in written form; the others show what gets normalised. A swipe
// with no mode, or with a null one, is written with onRelease, while onInterval is kept. Space
// after a comma goes away and keys are sorted inside nested objects too. The stored modifiers
// 262400 are 262144 + 256, and both parts come back. Buttons -1 and 32767 pass for longPress and
// modifierHold, and a composed gesture accepts held button 0.
INSTANTIATE_TEST_SUITE_P(
    StoredExamples, TriggerRoundTrip,
    ::testing::Values(
        RoundTrip{TriggerKind::keyboard, R"({"keyCode":49,"modifiers":256})", nullptr},
        RoundTrip{TriggerKind::keyboard, R"({"modifiers":4352, "keyCode":0})",
                  R"({"keyCode":0,"modifiers":4352})"},
        // Unknown bits stay stored; only the hot-key registration drops them.
        RoundTrip{TriggerKind::keyboard, R"({"keyCode":1,"modifiers":262400})", nullptr},
        RoundTrip{TriggerKind::keyboardSpecial, R"({"keyID":"logi.consumer.calculator","phase":"down"})",
                  nullptr},
        RoundTrip{TriggerKind::keyboardSpecial, R"({"phase":"up","keyID":"x"})",
                  R"({"keyID":"x","phase":"up"})"},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"button":3,"clickCount":2,"modifiers":0,"type":"click"}})", nullptr},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"button":4,"direction":"right","mode":"onRelease","type":"swipe"}})",
                  nullptr},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"heldButton":1,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})",
                  nullptr},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"scrollDirection":"right","type":"horizontalScroll"}})", nullptr},
        RoundTrip{TriggerKind::mouse, R"({"gestureType":{"type":"swipe","button":3,"direction":"up"}})",
                  R"({"gestureType":{"button":3,"direction":"up","mode":"onRelease","type":"swipe"}})"},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"type":"swipe","button":3,"direction":"up","mode":null}})",
                  R"({"gestureType":{"button":3,"direction":"up","mode":"onRelease","type":"swipe"}})"},
        RoundTrip{TriggerKind::mouse,
                  R"({"gestureType":{"type":"swipe","button":5,"direction":"down","mode":"onInterval"}})",
                  R"({"gestureType":{"button":5,"direction":"down","mode":"onInterval","type":"swipe"}})"},
        RoundTrip{
            TriggerKind::mouse,
            R"({"gestureType":{"type":"composed","heldButton":2,"primaryEvent":{"type":"buttonClick","button":0}}})",
            R"({"gestureType":{"heldButton":2,"primaryEvent":{"button":0,"type":"buttonClick"},"type":"composed"}})"},
        RoundTrip{
            TriggerKind::mouse,
            R"({"gestureType":{"type":"composed","heldButton":0,"primaryEvent":{"type":"wheelDown"}}})",
            R"({"gestureType":{"heldButton":0,"primaryEvent":{"type":"wheelDown"},"type":"composed"}})"},
        // Keys of other cases are ignored when read and dropped when written.
        RoundTrip{
            TriggerKind::mouse,
            R"({"gestureType":{"type":"click","button":1,"modifiers":256,"clickCount":1,"mode":"onThreshold"}})",
            R"({"gestureType":{"button":1,"clickCount":1,"modifiers":256,"type":"click"}})"},
        RoundTrip{TriggerKind::mouse, R"({"gestureType":{"type":"longPress","button":-1}})",
                  R"({"gestureType":{"button":-1,"type":"longPress"}})"},
        RoundTrip{TriggerKind::mouse, R"({"gestureType":{"type":"modifierHold","button":32767}})",
                  R"({"gestureType":{"button":32767,"type":"modifierHold"}})"}));

namespace {

// The reason is a fragment of the message, such as a key, a type name or the offending value, so
// the wording around it may change without touching the table.
struct Refusal {
    TriggerKind kind;
    const char* stored;
    const char* reason; // must appear in the error text
};

class TriggerRefusal : public ::testing::TestWithParam<Refusal> {};

} // namespace

TEST_P(TriggerRefusal, FailsWithItsReason) {
    const Refusal c = GetParam();
    const Read r = read(c.kind, QString::fromUtf8(c.stored));
    // Both checks are needed: the first shows that nothing was decoded, the second that it failed
    // for the intended cause. An empty error text fails the second, as it contains none of the
    // reasons.
    EXPECT_FALSE(r.trigger);
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
}

// Numbers sit on or near the edge of their range: 65536 is one above the largest UInt16 and
// 4294967296 one above the largest UInt32, while 40000 exceeds the Int16 limit of 32767. A
// fraction such as 1.5 is reported by the integer type, a quoted number by its key. A composed
// gesture is refused when the clicked button is the held one (2 and 2), when the held button is
// -1, or when the clicked button is -3.
INSTANTIATE_TEST_SUITE_P(
    Malformed, TriggerRefusal,
    ::testing::Values(
        Refusal{TriggerKind::keyboard, R"({"keyCode":49})", "modifiers"},
        Refusal{TriggerKind::keyboard, R"({"keyCode":65536,"modifiers":0})", "UInt16"},
        Refusal{TriggerKind::keyboard, R"({"keyCode":-1,"modifiers":0})", "UInt16"},
        Refusal{TriggerKind::keyboard, R"({"keyCode":1,"modifiers":4294967296})", "UInt32"},
        Refusal{TriggerKind::keyboard, R"({"keyCode":"49","modifiers":0})", "keyCode"},
        Refusal{TriggerKind::keyboard, R"({"keyCode":1.5,"modifiers":0})", "UInt16"},
        Refusal{TriggerKind::keyboardSpecial, R"({"keyID":"logi.consumer.calculator","phase":"press"})",
                "press"},
        Refusal{TriggerKind::keyboardSpecial, R"({"keyID":"x"})", "phase"},
        Refusal{
            TriggerKind::mouse,
            R"({"gestureType":{"type":"composed","heldButton":2,"primaryEvent":{"type":"buttonClick","button":2}}})",
            "Invalid composed gesture"},
        Refusal{TriggerKind::mouse,
                R"({"gestureType":{"type":"composed","heldButton":-1,"primaryEvent":{"type":"wheelUp"}}})",
                "Invalid composed gesture"},
        Refusal{
            TriggerKind::mouse,
            R"({"gestureType":{"type":"composed","heldButton":1,"primaryEvent":{"type":"buttonClick","button":-3}}})",
            "Invalid composed gesture"},
        Refusal{TriggerKind::mouse, R"({"gestureType":{"type":"doubleClick","button":1}})",
                "Unknown gesture type: doubleClick"},
        Refusal{TriggerKind::mouse,
                R"({"gestureType":{"type":"composed","heldButton":1,"primaryEvent":{"type":"wheel"}}})",
                "Unknown composed event: wheel"},
        Refusal{TriggerKind::mouse,
                R"({"gestureType":{"type":"click","button":1,"modifiers":4294967296,"clickCount":1}})",
                "UInt32"},
        Refusal{TriggerKind::mouse,
                R"({"gestureType":{"type":"click","button":40000,"modifiers":0,"clickCount":1}})", "Int16"},
        Refusal{TriggerKind::mouse, R"({"gestureType":{"type":"click","button":1,"modifiers":0}})",
                "clickCount"},
        Refusal{TriggerKind::mouse, R"({"gestureType":{"type":"swipe","button":1,"direction":"sideways"}})",
                "sideways"},
        Refusal{TriggerKind::mouse,
                R"({"gestureType":{"type":"swipe","button":1,"direction":"up","mode":"onPress"}})",
                "onPress"},
        Refusal{TriggerKind::mouse, R"({"gestureType":{"type":"horizontalScroll","scrollDirection":"up"}})",
                "up"},
        Refusal{TriggerKind::mouse, R"({"button":3})", "gestureType"},
        Refusal{TriggerKind::mouse, R"({"gestureType":{"button":3}})", "type"},
        Refusal{TriggerKind::mouse, R"(not json)", "not valid JSON"}));

TEST(TriggerDecoder, LogsWhyAStoredTriggerDoesNotRead) {
    EXPECT_FALSE(
        decodeTrigger(TriggerKind::mouse, QStringLiteral(R"({"gestureType":{"type":"doubleClick"}})")));
    // The log store is shared by the process, so its last line is read straight after the failed
    // decode. Any line logged in between would be compared instead.
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).last().contains(
        QStringLiteral("Failed to decode trigger: Unknown gesture type: doubleClick")));
    // Kind names match by exact case: "Mouse" gives no kind, although a mouse kind exists.
    EXPECT_FALSE(triggerKindFromString(QStringLiteral("Mouse")));
    EXPECT_EQ(triggerKindFromString(QStringLiteral("keyboardSpecial")), TriggerKind::keyboardSpecial);
}

// What the load reads without the parser must be what the parser reads, for the writer's own text and for
// texts a character away from it.
TEST(WrittenMouseClick, ReadsTheWritersClicksAsTheParserDoes) {
    // The rows reach both ends of the signed 16-bit range, -32768 and 32767, and the top of the
    // 32-bit modifiers, 0xffffffff, so a slip in sign or width in the shortcut reader shows up.
    const MouseTrigger::Click clicks[] = {
        {3, 0, 1}, {0, 0x20, 2}, {-1, 0x1e0, 1}, {32767, 0x100, -1}, {-32768, 0xffffffff, 32767}};
    for (const auto& click : clicks) {
        // A failed encode becomes an empty string, which the shortcut reader refuses, so the next
        // assertion reports it.
        const QString text = MouseTrigger(click).toJSONString().value_or(QString());
        const auto fast = readWrittenMouseClick(text);
        ASSERT_TRUE(fast) << text.toStdString();
        EXPECT_TRUE(*fast == MouseTrigger(click)) << text.toStdString();
        // The cast gives null both when the parser refused the text and when it built another
        // trigger type; the assertion below covers both before the comparison dereferences it.
        const auto parsed = std::dynamic_pointer_cast<MouseTrigger>(read(TriggerKind::mouse, text).trigger);
        ASSERT_TRUE(parsed) << text.toStdString();
        EXPECT_TRUE(*parsed == *fast) << text.toStdString();
    }
}

TEST(WrittenMouseClick, LeavesEveryOtherTextToTheParser) {
    // Each text misses the writer's exact form. Some are still good JSON, such as those with a
    // space, another key order, 3.0 or 3e0; others, such as 03, +3 or a missing brace, are not.
    // 12345678901 does not fit in 32 bits, so it catches a reader that lets its running total
    // wrap. U+FF13 is a fullwidth three, which QChar::isDigit accepts as a digit although JSON
    // does not.
    const char* const texts[] = {
        R"({"gestureType": {"button":3,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"type":"click","button":3,"clickCount":1,"modifiers":0}})",
        R"({"gestureType":{"button":03,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":-0,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":3.0,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":3e0,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":+3,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":32768,"clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":3,"clickCount":-32769,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":-1,"type":"click"}})",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":4294967296,"type":"click"}})",
        R"({"gestureType":{"button":3,"clickCount":12345678901,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":"3","clickCount":1,"modifiers":0,"type":"click"}})",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"click"}} )",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"click"}}x)",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"click","x":1}})",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"swipe"}})",
        R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"click"})",
        "{\"gestureType\":{\"button\":\uff13,\"clickCount\":1,\"modifiers\":0,\"type\":\"click\"}}",
        "",
    };
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        EXPECT_FALSE(readWrittenMouseClick(text)) << raw;
        const Read parsed = read(TriggerKind::mouse, text);
        // The general decoder must give the parser's result for text the shortcut declines, down
        // to the same message, so declining never changes what a user's stored trigger means.
        const DecodedTrigger decoded = decodeTriggerText(TriggerKind::mouse, text);
        EXPECT_EQ(decoded.error, parsed.error) << raw;
        // The pointers differ, so just their presence is compared. A mismatch ends the test here,
        // before one of them would be dereferenced as null below.
        ASSERT_EQ(bool(decoded.trigger), bool(parsed.trigger)) << raw;
        if (parsed.trigger) {
            EXPECT_TRUE(*std::dynamic_pointer_cast<MouseTrigger>(decoded.trigger) ==
                        *std::dynamic_pointer_cast<MouseTrigger>(parsed.trigger))
                << raw;
        }
    }
}

TEST(MouseTriggerValue, EqualityComparesEveryValueIncludingTheSwipeMode) {
    // The two swipes share button and direction and differ in mode alone, so an equality that
    // skipped the mode would call them equal.
    const MouseTrigger onRelease(MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onRelease});
    const MouseTrigger onThreshold(
        MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onThreshold});
    EXPECT_FALSE(onRelease == onThreshold);
    // Compared with a freshly built value, so equality cannot rest on object identity.
    EXPECT_TRUE(onRelease ==
                MouseTrigger(MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onRelease}));
}

TEST(MouseTriggerValue, OnlyComposedGesturesRefuseHoldsAndWheelModeToggles) {
    const MouseTrigger::GestureType composed = MouseTrigger::Composed{1, ComposedPrimaryEvent::wheelUp()};
    const MouseTrigger::GestureType click = MouseTrigger::Click{1, 0, 1};
    // Walks the whole list of action types, so a type added there is expected to work with
    // composed gestures until it is named in the refused condition.
    for (ActionType type : allActionTypes) {
        const bool refused = type == ActionType::modifierHold || type == ActionType::scrollWheelMode;
        EXPECT_EQ(MouseTrigger::isCompatible(composed, type), !refused) << toString(type).toStdString();
        // A click takes the two refused types as well, which shows that the refusal comes from the
        // gesture and not from the action type.
        EXPECT_TRUE(MouseTrigger::isCompatible(click, type));
    }
}

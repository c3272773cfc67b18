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
    std::shared_ptr<Trigger> trigger;
    QString error;
};

Read read(TriggerKind kind, const QString& text) {
    Read result;
    try {
        const QJsonObject object = TriggerJson::parseObject(text);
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
    ASSERT_TRUE(r.trigger) << r.error.toStdString();
    EXPECT_EQ(r.trigger->toJSONString(), QString::fromUtf8(c.written ? c.written : c.stored));
}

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
    EXPECT_FALSE(r.trigger);
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << r.error.toStdString();
}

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
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).last().contains(
        QStringLiteral("Failed to decode trigger: Unknown gesture type: doubleClick")));
    EXPECT_FALSE(triggerKindFromString(QStringLiteral("Mouse")));
    EXPECT_EQ(triggerKindFromString(QStringLiteral("keyboardSpecial")), TriggerKind::keyboardSpecial);
}

TEST(MouseTriggerValue, EqualityComparesEveryValueIncludingTheSwipeMode) {
    const MouseTrigger onRelease(MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onRelease});
    const MouseTrigger onThreshold(
        MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onThreshold});
    EXPECT_FALSE(onRelease == onThreshold);
    EXPECT_TRUE(onRelease ==
                MouseTrigger(MouseTrigger::Swipe{3, SwipeDirection::right, SwipeTriggerMode::onRelease}));
}

TEST(MouseTriggerValue, OnlyComposedGesturesRefuseHoldsAndWheelModeToggles) {
    const MouseTrigger::GestureType composed = MouseTrigger::Composed{1, ComposedPrimaryEvent::wheelUp()};
    const MouseTrigger::GestureType click = MouseTrigger::Click{1, 0, 1};
    for (ActionType type : allActionTypes) {
        const bool refused = type == ActionType::modifierHold || type == ActionType::scrollWheelMode;
        EXPECT_EQ(MouseTrigger::isCompatible(composed, type), !refused) << toString(type).toStdString();
        EXPECT_TRUE(MouseTrigger::isCompatible(click, type));
    }
}

#include "ActionTestSupport.h"

#include "actions/AccessibilityGate.h"
#include "actions/KeyboardShortcutAction.h"
#include "actions/ModifierHoldAction.h"
#include "actions/SystemShortcutEvent.h"
#include "core/DiagnosticStores.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"
#include "platform/sim/SimKeyEventPoster.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

using K = KeyEventKind;

TEST(SystemShortcutEvent, SequencesByPolicy) {
    using E = SystemShortcutEvent;
    struct Case {
        std::uint16_t keyCode;
        std::vector<ModifierKey> modifiers;
        std::uint64_t baseline;
        ModifierBaselinePolicy policy;
        std::vector<E> expected;
    };
    const Case cases[] = {
        {34,
         {ModifierKey::command, ModifierKey::option},
         0x20000,
         ModifierBaselinePolicy::exact,
         {{K::keyDown, 34, 0x180000}, {K::keyUp, 34, 0x180000}}},
        {12,
         {ModifierKey::control, ModifierKey::command},
         0,
         ModifierBaselinePolicy::preserveCurrent,
         {{K::flagsChanged, 59, 0x40001},
          {K::flagsChanged, 55, 0x140009},
          {K::keyDown, 12, 0x140009},
          {K::keyUp, 12, 0x140009},
          {K::flagsChanged, 55, 0x40001},
          {K::flagsChanged, 59, 0}}},
        {3,
         {ModifierKey::function},
         0x800000,
         ModifierBaselinePolicy::preserveCurrent,
         {{K::keyDown, 3, 0x800000}, {K::keyUp, 3, 0x800000}}},
        {3,
         {ModifierKey::shift},
         0x100000,
         ModifierBaselinePolicy::preserveCurrent,
         {{K::flagsChanged, 56, 0x120002},
          {K::keyDown, 3, 0x120002},
          {K::keyUp, 3, 0x120002},
          {K::flagsChanged, 56, 0x100000}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E::sequence(c.keyCode, c.modifiers, c.baseline, c.policy), c.expected);
}

TEST(ModifierTapEvent, PressesThenReleasesWithBaseline) {
    using T = ModifierTapEvent;
    EXPECT_EQ(T::sequence({ModifierKey::option, ModifierKey::shift}, 0),
              (std::vector<T>{{58, 0x80000}, {56, 0xA0000}, {56, 0x80000}, {58, 0}}));
    EXPECT_EQ(T::sequence({ModifierKey::option}, 0x100000), (std::vector<T>{{58, 0x180000}, {58, 0x100000}}));
    EXPECT_TRUE(T::sequence({}, 0x100000).empty());
}

struct KeyboardFixture : ::testing::Test {
    SimKeyEventPoster poster;
    std::vector<std::pair<ModifierKey, std::uint64_t>> holdPosts;
    ModifierHoldController holds{
        [] { return std::uint64_t(0); },
        [this](ModifierKey key, std::uint64_t flags) { holdPosts.emplace_back(key, flags); }};
    AccessibilityGate gate;

    std::optional<ActionError::Code> perform(const char* json) {
        const auto action = KeyboardShortcutAction::fromJSONString(json);
        EXPECT_TRUE(action) << json;
        try {
            KeyboardShortcutAction::perform(action->keystroke, poster, holds, gate);
        } catch (const ActionError& error) {
            return error.code();
        }
        return std::nullopt;
    }
};

TEST_F(KeyboardFixture, ShortcutCarriesItsFlagsPlusHeldModifiersAndTheMarker) {
    EXPECT_FALSE(perform(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})"));
    EXPECT_EQ(poster.postedEvents(),
              (std::vector<SyntheticKeyEvent>{{K::keyDown, 8, 0x100008}, {K::keyUp, 8, 0x100008}}));

    poster.clear();
    ASSERT_TRUE(holds.begin({QUuid::createUuid(), 3, QString("mouse")}, ModifierKey::shift));
    EXPECT_FALSE(perform(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})"));
    EXPECT_EQ(poster.postedEvents(),
              (std::vector<SyntheticKeyEvent>{{K::keyDown, 8, 0x120008}, {K::keyUp, 8, 0x120008}}));
}

TEST_F(KeyboardFixture, ModifierOnlyKeystrokeTapsEachModifier) {
    EXPECT_FALSE(perform(R"({"keystroke":{"modifiers":["option","shift"]}})"));
    EXPECT_EQ(poster.postedEvents(), (std::vector<SyntheticKeyEvent>{{K::flagsChanged, 58, 0x80000},
                                                                     {K::flagsChanged, 56, 0xA0000},
                                                                     {K::flagsChanged, 56, 0x80000},
                                                                     {K::flagsChanged, 58, 0}}));
    poster.clear();
    EXPECT_FALSE(perform(R"({"keystroke":{"modifiers":[]}})"));
    EXPECT_TRUE(poster.posted.empty());
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).value(0).endsWith(
        QStringLiteral("纯修饰键瞬发被跳过：modifiers 为空")));
}

TEST_F(KeyboardFixture, FailuresThrowInvalidActionAndPostNothing) {
    struct Case {
        const char* name;
        std::function<void(SimKeyEventPoster&)> setUp;
        const char* json;
    };
    const Case cases[] = {
        {"no accessibility", [](auto& p) { p.trusted = false; },
         R"({"keystroke":{"keyCode":8,"modifiers":[]}})"},
        {"creation fails", [](auto& p) { p.failCreation = true; },
         R"({"keystroke":{"keyCode":8,"modifiers":[]}})"},
        {"tap creation fails", [](auto& p) { p.failCreation = true; },
         R"({"keystroke":{"modifiers":["shift"]}})"},
        {"no injector", [](auto& p) { p.sourceUnavailable = true; },
         R"({"keystroke":{"keyCode":8,"modifiers":[]}})"},
        {"unsupported platform", [](auto& p) { p.failPostAt = 0; },
         R"({"keystroke":{"keyCode":8,"modifiers":[]}})"},
        {"key code out of range", [](auto&) {}, R"({"keystroke":{"keyCode":70000,"modifiers":[]}})"},
    };
    for (const auto& c : cases) {
        poster = SimKeyEventPoster();
        c.setUp(poster);
        EXPECT_EQ(perform(c.json), ActionError::Code::invalidAction) << c.name;
        EXPECT_TRUE(poster.posted.empty()) << c.name;
    }
}

// Fn has no Linux key: a recorded shortcut that needs it fails before posting anything; on the keys
// that carry Fn by themselves (function, navigation, volume keys) it adds nothing and the key is posted.
TEST_F(KeyboardFixture, FnCombinationsPostOnlyWhereTheKeyImpliesFn) {
    struct Case {
        const char* json;
        bool posts;
    };
    const Case cases[] = {
        {R"({"keystroke":{"keyCode":8,"modifiers":["function"]}})", false},            // Fn+C
        {R"({"keystroke":{"keyCode":45,"modifiers":["function","command"]}})", false}, // Fn+Cmd+N
        {R"({"keystroke":{"modifiers":["function"]}})", false},                        // Fn alone
        {R"({"keystroke":{"modifiers":["function","shift"]}})", false},                // a tap with Fn
        {R"({"keystroke":{"keyCode":96,"modifiers":["function"]}})", true},            // Fn+F5
        {R"({"keystroke":{"keyCode":123,"modifiers":["function","shift"]}})", true},   // Fn+Shift+Left
        {R"({"keystroke":{"keyCode":72,"modifiers":["function"]}})", true},            // Fn+volume up
        {R"({"keystroke":{"keyCode":63,"modifiers":[]}})", false},                     // the Fn key itself
    };
    for (const auto& c : cases) {
        poster = SimKeyEventPoster();
        const auto error = perform(c.json);
        EXPECT_EQ(error, c.posts ? std::nullopt : std::optional(ActionError::Code::notPerformed)) << c.json;
        EXPECT_EQ(poster.posted.empty(), !c.posts) << c.json;
    }
}

TEST(FnOnLinux, PlansThatNeedFnAreFoundWhateverTheirShape) {
    using K = KeyEventKind;
    struct Case {
        const char* name;
        std::vector<SyntheticKeyEvent> events;
        std::optional<std::uint16_t> needing;
        std::size_t keptWithoutFn;
    };
    const std::vector<Case> cases = {
        {"plain Ctrl+C", {{K::keyDown, 8, 0x40000}, {K::keyUp, 8, 0x40000}}, std::nullopt, 2},
        {"Fn flag on a letter", {{K::keyDown, 8, 0x800000}, {K::keyUp, 8, 0x800000}}, 8, 2},
        {"Fn pressed around a letter",
         {{K::flagsChanged, 63, 0x800000},
          {K::keyDown, 45, 0x800000},
          {K::keyUp, 45, 0x800000},
          {K::flagsChanged, 63, 0}},
         45,
         2},
        {"Fn pressed around F5",
         {{K::flagsChanged, 63, 0x800000},
          {K::keyDown, 0x60, 0x800000},
          {K::keyUp, 0x60, 0x800000},
          {K::flagsChanged, 63, 0}},
         std::nullopt,
         2},
        {"Fn tapped alone", {{K::flagsChanged, 63, 0x800000}, {K::flagsChanged, 63, 0}}, 63, 0},
        {"arrow carrying Fn", {{K::keyDown, 0x7B, 0x800000}, {K::keyUp, 0x7B, 0x800000}}, std::nullopt, 2},
        {"Fn key as a key", {{K::keyDown, 63, 0}}, 63, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyNeedingFn(c.events), c.needing) << c.name;
        EXPECT_EQ(withoutFnPresses(c.events).size(), c.keptWithoutFn) << c.name;
    }
}

TEST(AccessibilityGate, PromptsEveryTimeButLogsOnce) {
    SimKeyEventPoster poster;
    poster.trusted = false;
    AccessibilityGate gate;
    const auto countLines = [] {
        int n = 0;
        for (const auto& line : DiagnosticLogStore::shared().lines(2000))
            n += line.endsWith("Accessibility permission is required to dispatch keyboard actions");
        return n;
    };
    const int before = countLines();
    EXPECT_FALSE(gate.requireAccessibility(poster));
    EXPECT_FALSE(gate.requireAccessibility(poster));
    EXPECT_EQ(poster.trustPrompts, 2);
    EXPECT_EQ(countLines(), before + 1);
    poster.trusted = true;
    EXPECT_TRUE(gate.requireAccessibility(poster));
    EXPECT_EQ(poster.trustPrompts, 2);
}

TEST(SystemShortcutEventPost, MarksEventsAndReadsBaseline) {
    SimKeyEventPoster poster;
    poster.physicalFlags = 0x20000;
    ModifierHoldController holds([] { return std::uint64_t(0); }, [](ModifierKey, std::uint64_t) {});
    holds.begin({QUuid::createUuid(), 4, std::nullopt}, ModifierKey::option);
    EXPECT_TRUE(SystemShortcutEvent::post(12, {ModifierKey::command}, ModifierBaselinePolicy::preserveCurrent,
                                          poster, holds));
    const std::uint64_t withCommand = 0xA0000 | 0x100008;
    EXPECT_EQ(poster.postedEvents(), (std::vector<SyntheticKeyEvent>{{K::flagsChanged, 55, withCommand},
                                                                     {K::keyDown, 12, withCommand},
                                                                     {K::keyUp, 12, withCommand},
                                                                     {K::flagsChanged, 55, 0xA0000}}));

    poster = SimKeyEventPoster();
    poster.failCreation = true;
    EXPECT_FALSE(
        SystemShortcutEvent::post(12, {ModifierKey::command}, ModifierBaselinePolicy::exact, poster, holds));
    EXPECT_TRUE(poster.posted.empty());
    holds.forceReleaseAll({});
}

TEST(ModifierHoldAction, ExecuteRefusesAndPostsNothing) {
    auto& poster = static_cast<SimKeyEventPoster&>(*Platform::current().keyEventPoster);
    poster.clear();
    const auto outcome = runNow(ModifierHoldAction(ModifierKey::command).execute());
    EXPECT_EQ(outcome.actionErrorCode(), ActionError::Code::invalidAction);
    EXPECT_TRUE(poster.posted.empty());
}

TEST(KeyboardShortcutAction, ExecuteUsesTheInstalledPlatform) {
    auto& poster = static_cast<SimKeyEventPoster&>(*Platform::current().keyEventPoster);
    poster.clear();
    const auto outcome = runNow(KeyboardShortcutAction(KeystrokeSpec{0, {ModifierKey::control}}).execute());
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(poster.postedEvents().size(), 2u);
}

} // namespace

/*
 * Covers the JSON form and display text of KeystrokeSpec, an optional key code with a set of
 * modifiers, and the conversions between modifier sets and numeric flag masks. Decoding is strict
 * about types and names but indifferent to the order and repetition of modifiers. The tests are
 * mostly tables, so a new case usually means one more row.
 */
#include "keyboard/KeystrokeSpec.h"
#include "keyboard/ModifierConversions.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Text that doesn't parse becomes an empty object here, so a typing error in a test literal looks
// like missing members.
std::optional<KeystrokeSpec> decode(const char* json) {
    return KeystrokeSpec::fromJson(QJsonDocument::fromJson(json).object());
}

TEST(KeystrokeSpec, DecodesAndRejectsByTable) {
    // `keyCode` and `modifiers` are compared only when `decodes` is true; rejected rows leave them
    // empty.
    struct Case {
        const char* json;
        bool decodes;
        std::optional<std::int64_t> keyCode;
        ModifierKeys modifiers;
    };
    // A missing key code and a null one both mean modifiers only, whereas `modifiers` must be
    // present as an array of known names. Repeated names collapse, names are case-sensitive, and
    // 1.5 is rejected rather than rounded.
    const Case cases[] = {
        {R"({"modifiers":["command"]})", true, std::nullopt, {ModifierKey::command}},
        {R"({"keyCode":null,"modifiers":[]})", true, std::nullopt, {}},
        {R"({"keyCode":8,"modifiers":["shift","command","shift"]})",
         true,
         8,
         {ModifierKey::command, ModifierKey::shift}},
        {R"({"keyCode":12})", false, {}, {}},
        {R"({"keyCode":12,"modifiers":["fn"]})", false, {}, {}},
        {R"({"keyCode":12,"modifiers":["Command"]})", false, {}, {}},
        {R"({"keyCode":12,"modifiers":[1]})", false, {}, {}},
        {R"({"keyCode":"12","modifiers":[]})", false, {}, {}},
        {R"({"keyCode":1.5,"modifiers":[]})", false, {}, {}},
        {R"({"keyCode":12,"modifiers":"command"})", false, {}, {}},
    };
    for (const auto& c : cases) {
        const auto spec = decode(c.json);
        ASSERT_EQ(spec.has_value(), c.decodes) << c.json;
        // Rejected rows end here, since there is no value to look into.
        if (!spec) continue;
        EXPECT_EQ(spec->keyCode, c.keyCode) << c.json;
        EXPECT_EQ(spec->modifiers, c.modifiers) << c.json;
    }
}

TEST(KeystrokeSpec, EncodingRoundTripsAndLeavesOutAbsentKeyCode) {
    const KeystrokeSpec modifierOnly{std::nullopt, {ModifierKey::option, ModifierKey::shift}};
    // The member is left out rather than written as null, although the decoder accepts both.
    EXPECT_FALSE(modifierOnly.toJson().contains("keyCode"));
    EXPECT_EQ(KeystrokeSpec::fromJson(modifierOnly.toJson()), modifierOnly);
    const KeystrokeSpec withKey{40, {ModifierKey::control, ModifierKey::function}};
    EXPECT_EQ(KeystrokeSpec::fromJson(withKey.toJson()), withKey);
    EXPECT_EQ(decode(R"({"modifiers":["shift","command"]})"), decode(R"({"modifiers":["command","shift"]})"));
}

TEST(KeystrokeSpec, DisplayText) {
    struct Case {
        KeystrokeSpec spec;
        QString text;
    };
    // Modifiers come out in the fixed order Fn, Ctrl, Alt, Shift, Super, whatever order they were
    // given in. With neither key nor modifiers the text is empty. Key code 70000, beyond the
    // 16-bit limit of 65535, shows the replacement character.
    const Case cases[] = {
        {{std::nullopt, {ModifierKey::command}}, QStringLiteral("Super")},
        {{std::nullopt, {}}, QString()},
        {{std::nullopt,
          {ModifierKey::function, ModifierKey::command, ModifierKey::shift, ModifierKey::option,
           ModifierKey::control}},
         QStringLiteral("Fn+Ctrl+Alt+Shift+Super")},
        {{40, {ModifierKey::command, ModifierKey::control}}, QStringLiteral("Ctrl+Super+K")},
        {{40, {ModifierKey::shift, ModifierKey::control}}, QStringLiteral("Ctrl+Shift+K")},
        {{122,
          {ModifierKey::command, ModifierKey::control, ModifierKey::option, ModifierKey::shift,
           ModifierKey::function}},
         QStringLiteral("Fn+Ctrl+Alt+Shift+Super+F1")},
        {{36, {ModifierKey::command}}, QStringLiteral("Super+Enter")},
        {{49, {}}, QStringLiteral("Space")},
        {{83, {}}, QStringLiteral("Num 1")},
        {{123, {ModifierKey::option}}, QStringLiteral("Alt+Left")},
        {{70000, {}}, QStringLiteral("\uFFFD")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.spec.displayText(), c.text) << c.text.toStdString();
}

TEST(ModifierKey, FlagConversions) {
    const ModifierKeys all{ModifierKey::command, ModifierKey::option, ModifierKey::control,
                           ModifierKey::shift, ModifierKey::function};
    EXPECT_EQ(cgEventFlags(all), 0x9E002Bu);
    EXPECT_EQ(cgEventFlags({}), 0u);
    EXPECT_EQ(modifierKeysIn(0x12000A), (ModifierKeys{ModifierKey::command, ModifierKey::shift}));
    // Two bits are set but only shift is reported: bits without a modifier of their own are
    // ignored.
    EXPECT_EQ(modifierKeysIn(0x30000), (ModifierKeys{ModifierKey::shift}));
    // 4352 is 0x1100, that is 0x1000 for control plus 0x100 for command.
    EXPECT_EQ(eventModifierFlags(4352), 0x140000u);            // command + control
    EXPECT_EQ(eventModifierFlags(0x20000 | 0x400), 0x800000u); // Caps Lock's Carbon bit is dropped
    // The low bits 0x2B add nothing to the result, which holds just the five Carbon modifier bits.
    EXPECT_EQ(carbonModifiers(0x9E002B), 0x100 | 0x200 | 0x800 | 0x1000 | 0x20000);
    for (auto key : allModifierKeys)
        EXPECT_EQ(modifierKeyFromString(toString(key)), key);
    // Lookup accepts the spelling that toString produces, not a short form resembling the display
    // name.
    EXPECT_FALSE(modifierKeyFromString("fn"));
    EXPECT_EQ(displayName(ModifierKey::function), "Fn");
}

} // namespace

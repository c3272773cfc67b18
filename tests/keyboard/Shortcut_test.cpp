/*
 * Tests Shortcut as a value: its stored JSON text, its modifier masks, the text shown for it and
 * its creation from key events. Two ways of building one matter throughout. Values read from
 * storage keep their numbers exactly, while the ordinary constructor reduces modifiers to the five
 * known ones, so the same mask can give unequal shortcuts. Text depends on a keyboard layout
 * passed in by the caller, for which a simulated one stands in.
 */
#include "keyboard/ModifierConversions.h"
#include "keyboard/Shortcut.h"
#include "keyboard/SpecialKey.h"
#include "platform/sim/SimKeyboardLayout.h"

#include <gtest/gtest.h>

using namespace velmora;
using GlobalShortcuts::Shortcut;

namespace {
// kA is 0, so zero is a real key code and can't serve as a mark for "no key".
constexpr std::int64_t kK = 40, kF1 = 122, kSpace = 49, kKeypad5 = 87, kA = 0;
}

TEST(ShortcutJson, StoredTextsRoundTripExactly) {
    // Values must survive digit for digit. 9007199254740993 is 2^53 + 1, which a double would turn
    // into 9007199254740992, so the integers can't pass through floating point on the way. 137984
    // is 0x21B00, the sum of the five modifier bits.
    const char* texts[] = {
        R"({"carbonKeyCode":40,"carbonModifiers":4352})",  // ⌃⌘K
        R"({"carbonKeyCode":122,"carbonModifiers":0})",    // F1 alone
        R"({"carbonKeyCode":0,"carbonModifiers":137984})", // all five modifiers
        R"({"carbonKeyCode":40,"carbonModifiers":1280})",  // ⌘ plus the Caps Lock bit, kept as read
        R"({"carbonKeyCode":65535,"carbonModifiers":-1})", // odd values still kept as read
        R"({"carbonKeyCode":9007199254740993,"carbonModifiers":4294967296})", // beyond doubles' precision
    };
    for (const char* text : texts) {
        const auto decoded = Shortcut::fromJsonText(QString::fromUtf8(text));
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(decoded->toJsonText(), QString::fromUtf8(text));
    }
}

TEST(ShortcutJson, MembersInAnyOrderAndExtraBitsKept) {
    // 1280 is 0x500, Command's 0x100 plus the Caps Lock bit 0x400. The unknown member "other" is
    // ignored rather than making the text invalid.
    const auto decoded =
        Shortcut::fromJsonText(R"({"carbonModifiers":1280,"carbonKeyCode":40,"other":true})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->carbonKeyCode, 40);
    EXPECT_EQ(decoded->carbonModifiers, 0x500);
    EXPECT_EQ(decoded->modifiers(), EventModifierFlag::command); // the Caps Lock bit plays no part
    // Made from the same mask, the extra bit is dropped, so the two differ.
    EXPECT_NE(*decoded, Shortcut(40, 0x500));
    // The constructor strips 0x400 from the first mask, so both sides hold 0x100.
    EXPECT_EQ(Shortcut(40, 0x500), Shortcut(40, 0x100));
}

TEST(ShortcutJson, RejectsMissingOrNonIntegerMembers) {
    // 1e300 has no fraction but lies far beyond a 64-bit integer, so it is refused rather than
    // clamped. The last rows cover JSON that isn't an object, cut-off text and empty text.
    const char* texts[] = {
        R"({"carbonKeyCode":40})",
        R"({"carbonModifiers":256})",
        R"({"carbonKeyCode":"40","carbonModifiers":256})",
        R"({"carbonKeyCode":40.5,"carbonModifiers":256})",
        R"({"carbonKeyCode":40,"carbonModifiers":null})",
        R"({"carbonKeyCode":1e300,"carbonModifiers":0})",
        R"([40,256])",
        R"({"carbonKeyCode":40,)",
        "",
    };
    for (const char* text : texts)
        EXPECT_FALSE(Shortcut::fromJsonText(QString::fromUtf8(text))) << text;
}

TEST(ModifierConversions, CarbonAndEventFlagsBitForBit) {
    struct Case {
        EventModifierFlags flags;
        std::int64_t carbon;
    };
    // The last row combines the single ones: 0x100 + 0x200 + 0x800 + 0x1000 + 0x20000 = 0x21B00.
    const Case cases[] = {
        {EventModifierFlag::command, 0x100},
        {EventModifierFlag::shift, 0x200},
        {EventModifierFlag::option, 0x800},
        {EventModifierFlag::control, 0x1000},
        {EventModifierFlag::function, 0x20000},
        {0, 0},
        {EventModifierFlag::command | EventModifierFlag::shift | EventModifierFlag::option |
             EventModifierFlag::control | EventModifierFlag::function,
         0x21B00},
    };
    // Each row is checked in both directions, so the two conversions must be exact inverses for
    // these modifiers.
    for (const auto& c : cases) {
        EXPECT_EQ(carbonModifiers(c.flags), c.carbon) << std::hex << c.flags;
        EXPECT_EQ(eventModifierFlags(c.carbon), c.flags) << std::hex << c.carbon;
    }
    // Everything outside the five modifiers is dropped both ways.
    EXPECT_EQ(carbonModifiers(EventModifierFlag::capsLock | EventModifierFlag::numericPad |
                              EventModifierFlag::help),
              0);
    EXPECT_EQ(eventModifierFlags(CarbonModifier::alphaLock | 0x1 | 0x80 | 0x4000), 0u);
    // Works within the Carbon mask: of 0x100, 0x400 and 0x40000 only Command's 0x100 is left.
    EXPECT_EQ(normalizedCarbonModifiers(0x500 | 0x40000), 0x100);
}

// The layout is built anew for each test, so text set for a key in one test doesn't carry over to
// the next.
struct ShortcutText : ::testing::Test {
    SimKeyboardLayout layout;
};

TEST_F(ShortcutText, DisplayTextCases) {
    struct Case {
        std::int64_t keyCode;
        std::int64_t carbon;
        QString expected;
    };
    // Named keys such as F1, Space and the keypad digits show a fixed name, while K and A show the
    // layout's character in upper case. A key with neither gets the replacement character, so the
    // text never ends in a bare "+".
    const Case cases[] = {
        {kK, 0x1000 | 0x100, QStringLiteral("Ctrl+Super+K")}, // Ctrl before Super whatever the bits
        {kF1, 0x21B00, QStringLiteral("Fn+Ctrl+Alt+Shift+Super+F1")},
        {kSpace, 0, QStringLiteral("Space")},
        {kKeypad5, 0x800, QStringLiteral("Alt+Num 5")},
        {96, 0x100, QStringLiteral("Super+F5")},
        {kA, 0x200, QStringLiteral("Shift+A")},
        {50, 0x100, QStringLiteral("Super+\uFFFD")}, // no character in the layout
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shortcut(c.keyCode, c.carbon).description(&layout), c.expected) << c.keyCode;
}

TEST_F(ShortcutText, LayoutCharacterFollowsTheLayoutAndNeedsOneCharacter) {
    layout.setTypedText(kK, QString::fromUtf8("л"));
    EXPECT_EQ(Shortcut(kK, 0).description(&layout), QString::fromUtf8("Л"));
    layout.setTypedText(kK, "ab");
    // Two separate characters give no result, while the letter with a combining accent below
    // passes. What counts is characters as a reader sees them, not code points.
    EXPECT_FALSE(Shortcut(kK, 0).layoutCharacter(&layout));
    layout.setTypedText(kK, QString::fromUtf8("e\u0301")); // one character of two code points
    EXPECT_EQ(Shortcut(kK, 0).layoutCharacter(&layout), QString::fromUtf8("e\u0301"));
    layout.setAvailable(false);
    // An unavailable layout and a null one end the same way, with the replacement character in
    // place of the key.
    EXPECT_EQ(Shortcut(kK, 0x100).description(&layout), QStringLiteral("Super+\uFFFD"));
    EXPECT_EQ(Shortcut(kK, 0).description(nullptr), QString(QChar(0xFFFD)));
    // Out-of-range key codes type nothing rather than wrapping.
    layout.setAvailable(true);
    // 65536 + 0 cut down to 16 bits would be 0, the code of A, and would wrongly return A's
    // character.
    EXPECT_FALSE(Shortcut::asStored(65536 + kA, 0).layoutCharacter(&layout));
    EXPECT_FALSE(Shortcut::asStored(-1, 0).layoutCharacter(&layout));
}

TEST_F(ShortcutText, MenuKeyEquivalents) {
    EXPECT_EQ(Shortcut(kSpace, 0).menuKeyEquivalent(&layout), QStringLiteral(" "));
    EXPECT_EQ(Shortcut(kF1, 0).menuKeyEquivalent(&layout), QString(QChar(0xF704)));
    // Function keys map to consecutive code points: F1 is 0xF704, so F20 is 0xF704 + 19 = 0xF717.
    EXPECT_EQ(Shortcut(90, 0).menuKeyEquivalent(&layout), QString(QChar(0xF717))); // F20
    // Gives the keypad key a character first, so the empty results below can't be put down to a
    // layout without one.
    layout.setTypedText(kKeypad5, "5");
    EXPECT_FALSE(Shortcut(kKeypad5, 0).menuKeyEquivalent(&layout)); // keypad: glyph only
    EXPECT_FALSE(Shortcut(kKeypad5, 0).layoutCharacter(&layout));
    // Menus get the layout's character unchanged, in lower case, unlike the description, which
    // shows "K".
    EXPECT_EQ(Shortcut(kK, 0).menuKeyEquivalent(&layout), QStringLiteral("k"));
}

TEST(SpecialKeys, TableIsCompleteAndConsistent) {
    std::set<std::int64_t> codes;
    for (int i = 0; i < GlobalShortcuts::specialKeyCount; ++i) {
        // The cast relies on the enumerators running from 0 to specialKeyCount - 1 without gaps.
        const auto key = static_cast<GlobalShortcuts::SpecialKey>(i);
        const auto code = GlobalShortcuts::keyCode(key);
        // Two keys with the same code would make the reverse lookup below ambiguous.
        EXPECT_TRUE(codes.insert(code).second) << "duplicate key code " << code;
        EXPECT_EQ(GlobalShortcuts::specialKeyForKeyCode(code), key);
        EXPECT_FALSE(GlobalShortcuts::glyph(key).isEmpty());
    }
    EXPECT_EQ(codes.size(), 53u);
    EXPECT_FALSE(GlobalShortcuts::specialKeyForKeyCode(kK));
}

TEST(ShortcutFromEvent, KeyEventsOnlyAndFnDropped) {
    using GlobalShortcuts::Shortcut;
    // Function is dropped only when a shortcut is made from an event; the constructor keeps its
    // bit, as the F1 row with "Fn+" shows.
    const auto fnOnly = Shortcut::fromKeyEvent(Shortcut::keyDownEventType, kK, EventModifierFlag::function);
    ASSERT_TRUE(fnOnly);
    EXPECT_EQ(fnOnly->carbonModifiers, 0);
    const auto up = Shortcut::fromKeyEvent(Shortcut::keyUpEventType, kK,
                                           EventModifierFlag::command | EventModifierFlag::capsLock);
    ASSERT_TRUE(up);
    EXPECT_EQ(*up, Shortcut(kK, 0x100));
    // The key code and modifiers are valid here, so the event type alone causes the rejection.
    EXPECT_FALSE(Shortcut::fromKeyEvent(12 /* flags changed */, kK, EventModifierFlag::command));
    EXPECT_FALSE(Shortcut::fromKeyEvent(1 /* mouse down */, kK, 0));
    EXPECT_EQ(Shortcut::fromModifierFlags(kK, EventModifierFlag::option | EventModifierFlag::help),
              Shortcut(kK, 0x800));
}

/*
 * Maps special keys to their virtual key codes, display text and menu key text, all from one
 * constant table. Lookups by key index the table directly, so its rows must follow the enum's
 * order. Lookups by code go through a hash map filled from the same table on first use.
 */
#include "keyboard/SpecialKey.h"

#include <QCoreApplication>

#include <unordered_map>

namespace velmora::GlobalShortcuts {

namespace {

// One key's data; the texts are zero-terminated UTF-32. F5, for example, has code 96, shows "F5"
// and has a single private-use character as its menu text.
struct Row {
    SpecialKey key;
    std::int64_t code;
    const char32_t* glyph;
    const char32_t* menu; // nullptr: no menu key text
};

// In declaration order of SpecialKey.
constexpr Row rows[] = {
    {SpecialKey::Return, 36, U"\u21A9", U"\u21A9"},
    {SpecialKey::Delete, 51, U"\u232B", U"\u232B"},
    {SpecialKey::DeleteForward, 117, U"\u2326", U"\u2326"},
    {SpecialKey::End, 119, U"\u2198", U"\u2198"},
    {SpecialKey::Escape, 53, U"\u238B", U"\u238B"},
    {SpecialKey::Help, 114, U"?\u20DD", U"?\u20DD"},
    {SpecialKey::Home, 115, U"\u2196", U"\u2196"},
    {SpecialKey::Space, 49, nullptr, U" "},
    {SpecialKey::Tab, 48, U"\u21E5", U"\u21E5"},
    {SpecialKey::PageUp, 116, U"\u21DE", U"\u21DE"},
    {SpecialKey::PageDown, 121, U"\u21DF", U"\u21DF"},
    {SpecialKey::UpArrow, 126, U"\u2191", U"\u2191"},
    {SpecialKey::RightArrow, 124, U"\u2192", U"\u2192"},
    {SpecialKey::DownArrow, 125, U"\u2193", U"\u2193"},
    {SpecialKey::LeftArrow, 123, U"\u2190", U"\u2190"},
    {SpecialKey::F1, 122, U"F1", U"\uF704"},
    {SpecialKey::F2, 120, U"F2", U"\uF705"},
    {SpecialKey::F3, 99, U"F3", U"\uF706"},
    {SpecialKey::F4, 118, U"F4", U"\uF707"},
    {SpecialKey::F5, 96, U"F5", U"\uF708"},
    {SpecialKey::F6, 97, U"F6", U"\uF709"},
    {SpecialKey::F7, 98, U"F7", U"\uF70A"},
    {SpecialKey::F8, 100, U"F8", U"\uF70B"},
    {SpecialKey::F9, 101, U"F9", U"\uF70C"},
    {SpecialKey::F10, 109, U"F10", U"\uF70D"},
    {SpecialKey::F11, 103, U"F11", U"\uF70E"},
    {SpecialKey::F12, 111, U"F12", U"\uF70F"},
    {SpecialKey::F13, 105, U"F13", U"\uF710"},
    {SpecialKey::F14, 107, U"F14", U"\uF711"},
    {SpecialKey::F15, 113, U"F15", U"\uF712"},
    {SpecialKey::F16, 106, U"F16", U"\uF713"},
    {SpecialKey::F17, 64, U"F17", U"\uF714"},
    {SpecialKey::F18, 79, U"F18", U"\uF715"},
    {SpecialKey::F19, 80, U"F19", U"\uF716"},
    {SpecialKey::F20, 90, U"F20", U"\uF717"},
    {SpecialKey::Keypad0, 82, U"0\u20E3", nullptr},
    {SpecialKey::Keypad1, 83, U"1\u20E3", nullptr},
    {SpecialKey::Keypad2, 84, U"2\u20E3", nullptr},
    {SpecialKey::Keypad3, 85, U"3\u20E3", nullptr},
    {SpecialKey::Keypad4, 86, U"4\u20E3", nullptr},
    {SpecialKey::Keypad5, 87, U"5\u20E3", nullptr},
    {SpecialKey::Keypad6, 88, U"6\u20E3", nullptr},
    {SpecialKey::Keypad7, 89, U"7\u20E3", nullptr},
    {SpecialKey::Keypad8, 91, U"8\u20E3", nullptr},
    {SpecialKey::Keypad9, 92, U"9\u20E3", nullptr},
    {SpecialKey::KeypadClear, 71, U"\u2612\u20E3", nullptr},
    {SpecialKey::KeypadDecimal, 65, U".\u20E3", nullptr},
    {SpecialKey::KeypadDivide, 75, U"/\u20E3", nullptr},
    {SpecialKey::KeypadEnter, 76, U"\u21A9\u20E3", nullptr},
    {SpecialKey::KeypadEquals, 81, U"=\u20E3", nullptr},
    {SpecialKey::KeypadMinus, 78, U"-\u20E3", nullptr},
    {SpecialKey::KeypadMultiply, 67, U"*\u20E3", nullptr},
    {SpecialKey::KeypadPlus, 69, U"+\u20E3", nullptr},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(rows) == specialKeyCount);

// The enum value is the row index: Return is 0 and gives the first row, with code 36. A row out of
// place would hand one key the data of another.
const Row& rowOf(SpecialKey key) {
    return rows[static_cast<int>(key)];
}

QString capitalized(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

std::optional<SpecialKey> specialKeyForKeyCode(std::int64_t code) {
    // Built once, safely, on first use.
    static const std::unordered_map<std::int64_t, SpecialKey> byCode = [] {
        // Each code occurs once in the table, so emplace drops nothing. Return (36) and
        // KeypadEnter (76) stay separate keys.
        std::unordered_map<std::int64_t, SpecialKey> table;
        for (const auto& row : rows)
            table.emplace(row.code, row.key);
        return table;
    }();
    const auto it = byCode.find(code);
    // A code outside the table belongs to an ordinary key; Shortcut then asks the keyboard layout
    // for its character.
    if (it == byCode.end()) return std::nullopt;
    return it->second;
}

std::int64_t keyCode(SpecialKey key) {
    return rowOf(key).code;
}

QString glyph(SpecialKey key) {
    // Space has a null glyph in the table, so it must be answered before the conversion below. Its
    // translated name gets a capital first letter: "space" becomes "Space".
    if (key == SpecialKey::Space)
        return capitalized(QCoreApplication::translate("GlobalShortcuts", "space", "space_key"));
    return QString::fromUcs4(rowOf(key).glyph);
}

std::optional<QString> menuKeyEquivalent(SpecialKey key) {
    // Null marks the keypad rows, which give no equivalent. Space does have one here, a plain
    // blank, although its glyph is null.
    const auto* menu = rowOf(key).menu;
    if (!menu) return std::nullopt;
    return QString::fromUcs4(menu);
}

} // namespace velmora::GlobalShortcuts

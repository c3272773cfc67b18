#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora::GlobalShortcuts {

// Keys shown by a glyph instead of the character they type.
// clang-format off
enum class SpecialKey {
    Return, Delete, DeleteForward, End, Escape, Help, Home, Space, Tab, PageUp, PageDown,
    UpArrow, RightArrow, DownArrow, LeftArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadClear, KeypadDecimal, KeypadDivide, KeypadEnter, KeypadEquals, KeypadMinus,
    KeypadMultiply, KeypadPlus,
};
// clang-format on
inline constexpr int specialKeyCount = 53;

std::optional<SpecialKey> specialKeyForKeyCode(std::int64_t keyCode);
std::int64_t keyCode(SpecialKey key);
// The display text of the key (the space key shows its localized, capitalised name).
QString glyph(SpecialKey key);
// The key as a menu key equivalent; keypad keys have none.
std::optional<QString> menuKeyEquivalent(SpecialKey key);

} // namespace velmora::GlobalShortcuts

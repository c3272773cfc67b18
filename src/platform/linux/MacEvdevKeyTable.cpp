/*
 * Translates between macOS virtual key codes and evdev key codes in both directions from one
 * constant table, and maps media key types through a separate switch. The lookups scan the table
 * and share no changing state, so they can be called in any order and from any thread.
 */
#include "platform/linux/MacEvdevKeyTable.h"

#include <linux/input-event-codes.h>

namespace velmora {

namespace {

// Each macOS code and each evdev code appears once, so a code translated one way and back comes
// out unchanged. Keep it so when adding rows: the scans stop at the first match, and a second row
// with the same code would be unreachable in one direction. The macOS codes do not follow the
// order of the keys (0x17 is 5 but 0x16 is 6), so check each row by itself.
constexpr MacEvdevKeyEntry macEvdevKeys[] = {
    // Letters.
    {0x00, KEY_A},
    {0x01, KEY_S},
    {0x02, KEY_D},
    {0x03, KEY_F},
    {0x04, KEY_H},
    {0x05, KEY_G},
    {0x06, KEY_Z},
    {0x07, KEY_X},
    {0x08, KEY_C},
    {0x09, KEY_V},
    {0x0B, KEY_B},
    {0x0C, KEY_Q},
    {0x0D, KEY_W},
    {0x0E, KEY_E},
    {0x0F, KEY_R},
    {0x10, KEY_Y},
    {0x11, KEY_T},
    {0x1F, KEY_O},
    {0x20, KEY_U},
    {0x22, KEY_I},
    {0x23, KEY_P},
    {0x25, KEY_L},
    {0x26, KEY_J},
    {0x28, KEY_K},
    {0x2D, KEY_N},
    {0x2E, KEY_M},
    // Digits.
    {0x12, KEY_1},
    {0x13, KEY_2},
    {0x14, KEY_3},
    {0x15, KEY_4},
    {0x17, KEY_5},
    {0x16, KEY_6},
    {0x1A, KEY_7},
    {0x1C, KEY_8},
    {0x19, KEY_9},
    {0x1D, KEY_0},
    // Punctuation.
    {0x18, KEY_EQUAL},
    {0x1B, KEY_MINUS},
    {0x1E, KEY_RIGHTBRACE},
    {0x21, KEY_LEFTBRACE},
    {0x27, KEY_APOSTROPHE},
    {0x29, KEY_SEMICOLON},
    {0x2A, KEY_BACKSLASH},
    {0x2B, KEY_COMMA},
    {0x2C, KEY_SLASH},
    {0x2F, KEY_DOT},
    {0x32, KEY_GRAVE},
    {0x0A, KEY_102ND},
    // Editing and whitespace.
    {0x24, KEY_ENTER},
    {0x30, KEY_TAB},
    {0x31, KEY_SPACE},
    {0x33, KEY_BACKSPACE},
    {0x35, KEY_ESC},
    {0x75, KEY_DELETE},
    {0x72, KEY_INSERT}, // Help sits where Insert does
    // Modifiers.
    {0x37, KEY_LEFTMETA},
    {0x36, KEY_RIGHTMETA},
    {0x38, KEY_LEFTSHIFT},
    {0x3C, KEY_RIGHTSHIFT},
    {0x3A, KEY_LEFTALT},
    {0x3D, KEY_RIGHTALT},
    {0x3B, KEY_LEFTCTRL},
    {0x3E, KEY_RIGHTCTRL},
    {0x39, KEY_CAPSLOCK},
    {0x3F, KEY_FN},
    // Function keys.
    {0x7A, KEY_F1},
    {0x78, KEY_F2},
    {0x63, KEY_F3},
    {0x76, KEY_F4},
    {0x60, KEY_F5},
    {0x61, KEY_F6},
    {0x62, KEY_F7},
    {0x64, KEY_F8},
    {0x65, KEY_F9},
    {0x6D, KEY_F10},
    {0x67, KEY_F11},
    {0x6F, KEY_F12},
    {0x69, KEY_F13},
    {0x6B, KEY_F14},
    {0x71, KEY_F15},
    {0x6A, KEY_F16},
    {0x40, KEY_F17},
    {0x4F, KEY_F18},
    {0x50, KEY_F19},
    {0x5A, KEY_F20},
    // Navigation.
    {0x73, KEY_HOME},
    {0x77, KEY_END},
    {0x74, KEY_PAGEUP},
    {0x79, KEY_PAGEDOWN},
    {0x7B, KEY_LEFT},
    {0x7C, KEY_RIGHT},
    {0x7D, KEY_DOWN},
    {0x7E, KEY_UP},
    {0x6E, KEY_COMPOSE},
    // Keypad.
    {0x52, KEY_KP0},
    {0x53, KEY_KP1},
    {0x54, KEY_KP2},
    {0x55, KEY_KP3},
    {0x56, KEY_KP4},
    {0x57, KEY_KP5},
    {0x58, KEY_KP6},
    {0x59, KEY_KP7},
    {0x5B, KEY_KP8},
    {0x5C, KEY_KP9},
    {0x41, KEY_KPDOT},
    {0x43, KEY_KPASTERISK},
    {0x45, KEY_KPPLUS},
    {0x47, KEY_NUMLOCK},
    {0x4B, KEY_KPSLASH},
    {0x4C, KEY_KPENTER},
    {0x4E, KEY_KPMINUS},
    {0x51, KEY_KPEQUAL},
    {0x5F, KEY_KPJPCOMMA},
    // Volume keys of the keyboard.
    {0x48, KEY_VOLUMEUP},
    {0x49, KEY_VOLUMEDOWN},
    {0x4A, KEY_MUTE},
    // Japanese keys.
    {0x5D, KEY_YEN},
    {0x5E, KEY_RO},
    {0x66, KEY_MUHENKAN},
    {0x68, KEY_HENKAN},
};

} // namespace

// The span points at the constant array, so it stays valid for the whole run and callers need not
// copy it.
std::span<const MacEvdevKeyEntry> macEvdevKeyTable() {
    return macEvdevKeys;
}

// No match gives nullopt rather than 0, because 0 is a real macOS code: 0x00 is the A key.
std::optional<std::uint16_t> evdevCodeForMacKeyCode(std::uint16_t macKeyCode) {
    for (const auto& entry : macEvdevKeys)
        if (entry.macKeyCode == macKeyCode) return entry.evdevCode;
    return std::nullopt;
}

// The same scan on the other column. KEY_LEFTMETA gives 0x37, for example, while an evdev key
// without a row, such as KEY_PLAYPAUSE, gives nullopt.
std::optional<std::uint16_t> macKeyCodeForEvdevCode(std::uint16_t evdevCode) {
    for (const auto& entry : macEvdevKeys)
        if (entry.evdevCode == evdevCode) return entry.macKeyCode;
    return std::nullopt;
}

// These numbers are a separate space from the key codes in the table: type 0 is volume up here,
// while key code 0x00 is the A key. The way back is not symmetrical either, as
// macKeyCodeForEvdevCode(KEY_VOLUMEUP) gives key code 0x48, not type 0. Types without a case, such
// as 4, give nullopt.
std::optional<std::uint16_t> evdevCodeForMediaKeyType(int keyType) {
    switch (keyType) {
    case 0:
        return KEY_VOLUMEUP;
    case 1:
        return KEY_VOLUMEDOWN;
    case 2:
        return KEY_BRIGHTNESSUP;
    case 3:
        return KEY_BRIGHTNESSDOWN;
    case 7:
        return KEY_MUTE;
    case 16:
        return KEY_PLAYPAUSE;
    case 17:
        return KEY_NEXTSONG;
    case 18:
        return KEY_PREVIOUSSONG;
    case 19:
        return KEY_FASTFORWARD;
    case 20:
        return KEY_REWIND;
    default:
        return std::nullopt;
    }
}

} // namespace velmora

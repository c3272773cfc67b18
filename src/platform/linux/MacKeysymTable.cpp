/*
 * Translates between macOS virtual key codes and X keysyms. The main table serves both directions,
 * while a short alias list is read only on the way from keysym to key code, so that several
 * keysyms can lead to one key. The data is constant and the lookups keep no state.
 */
#include "platform/linux/MacKeysymTable.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace velmora {

namespace {

// Each key code and each keysym has one row here, so keysymForMacKeyCode() has a single answer per
// key. A further keysym for a key already listed belongs in the aliases below. Letters are stored
// in lower case, which macKeyCodeForKeysym() relies on when it folds capitals.
constexpr MacKeysymEntry table[] = {
    // Letters, by their position on a US keyboard.
    {0x00, XK_a},
    {0x01, XK_s},
    {0x02, XK_d},
    {0x03, XK_f},
    {0x04, XK_h},
    {0x05, XK_g},
    {0x06, XK_z},
    {0x07, XK_x},
    {0x08, XK_c},
    {0x09, XK_v},
    {0x0B, XK_b},
    {0x0C, XK_q},
    {0x0D, XK_w},
    {0x0E, XK_e},
    {0x0F, XK_r},
    {0x10, XK_y},
    {0x11, XK_t},
    {0x1F, XK_o},
    {0x20, XK_u},
    {0x22, XK_i},
    {0x23, XK_p},
    {0x25, XK_l},
    {0x26, XK_j},
    {0x28, XK_k},
    {0x2D, XK_n},
    {0x2E, XK_m},
    // Digits.
    {0x12, XK_1},
    {0x13, XK_2},
    {0x14, XK_3},
    {0x15, XK_4},
    {0x17, XK_5},
    {0x16, XK_6},
    {0x1A, XK_7},
    {0x1C, XK_8},
    {0x19, XK_9},
    {0x1D, XK_0},
    // Punctuation.
    {0x18, XK_equal},
    {0x1B, XK_minus},
    {0x1E, XK_bracketright},
    {0x21, XK_bracketleft},
    {0x27, XK_apostrophe},
    {0x29, XK_semicolon},
    {0x2A, XK_backslash},
    {0x2B, XK_comma},
    {0x2C, XK_slash},
    {0x2F, XK_period},
    {0x32, XK_grave},
    // Editing and whitespace.
    {0x24, XK_Return},
    {0x30, XK_Tab},
    {0x31, XK_space},
    {0x33, XK_BackSpace},
    {0x35, XK_Escape},
    {0x75, XK_Delete},
    // Modifiers (Command is Super, Option is Alt).
    {0x37, XK_Super_L},
    {0x36, XK_Super_R},
    {0x38, XK_Shift_L},
    {0x3C, XK_Shift_R},
    {0x3A, XK_Alt_L},
    {0x3D, XK_Alt_R},
    {0x3B, XK_Control_L},
    {0x3E, XK_Control_R},
    {0x39, XK_Caps_Lock},
    // Function keys.
    {0x7A, XK_F1},
    {0x78, XK_F2},
    {0x63, XK_F3},
    {0x76, XK_F4},
    {0x60, XK_F5},
    {0x61, XK_F6},
    {0x62, XK_F7},
    {0x64, XK_F8},
    {0x65, XK_F9},
    {0x6D, XK_F10},
    {0x67, XK_F11},
    {0x6F, XK_F12},
    {0x69, XK_F13},
    {0x6B, XK_F14},
    {0x71, XK_F15},
    {0x6A, XK_F16},
    {0x40, XK_F17},
    {0x4F, XK_F18},
    {0x50, XK_F19},
    {0x5A, XK_F20},
    // Navigation; the Help key sits where PC keyboards have Insert.
    {0x7B, XK_Left},
    {0x7C, XK_Right},
    {0x7D, XK_Down},
    {0x7E, XK_Up},
    {0x73, XK_Home},
    {0x77, XK_End},
    {0x74, XK_Prior},
    {0x79, XK_Next},
    {0x72, XK_Insert},
    {0x6E, XK_Menu},
    // Keypad.
    {0x52, XK_KP_0},
    {0x53, XK_KP_1},
    {0x54, XK_KP_2},
    {0x55, XK_KP_3},
    {0x56, XK_KP_4},
    {0x57, XK_KP_5},
    {0x58, XK_KP_6},
    {0x59, XK_KP_7},
    {0x5B, XK_KP_8},
    {0x5C, XK_KP_9},
    {0x41, XK_KP_Decimal},
    {0x43, XK_KP_Multiply},
    {0x45, XK_KP_Add},
    {0x4B, XK_KP_Divide},
    {0x4E, XK_KP_Subtract},
    {0x4C, XK_KP_Enter},
    {0x51, XK_KP_Equal},
    {0x47, XK_Clear},
    {0x5F, XK_KP_Separator},
    // Volume keys of Apple keyboards.
    {0x48, XF86XK_AudioRaiseVolume},
    {0x49, XF86XK_AudioLowerVolume},
    {0x4A, XF86XK_AudioMute},
};

// Other keysyms that come from the same key.
constexpr MacKeysymEntry aliases[] = {
    {0x72, XK_Help}, {0x75, XK_KP_Delete}, {0x24, XK_ISO_Enter}, {0x30, XK_ISO_Left_Tab}, {0x47, XK_Num_Lock},
};

} // namespace

// Leaves the aliases out, so a caller that walks the table meets each key once. The span refers to
// constant data that lasts as long as the program.
std::span<const MacKeysymEntry> macKeysymTable() {
    return table;
}

// Gives the main keysym, never an alias: 0x47 gives XK_Clear, although XK_Num_Lock also leads back
// to 0x47.
std::optional<unsigned long> keysymForMacKeyCode(std::uint16_t macKeyCode) {
    for (const auto& entry : table)
        if (entry.macKeyCode == macKeyCode) return entry.keysym;
    return std::nullopt;
}

std::optional<std::uint16_t> macKeyCodeForKeysym(unsigned long keysym) {
    // Capitals lie at a fixed distance from the small letters: XK_Q is 0x51, and adding 0x20 gives
    // 0x71, XK_q, which is key code 0x0C. Only A to Z are folded; other shifted symbols, such as
    // XK_exclam, find no row and give nullopt.
    if (keysym >= XK_A && keysym <= XK_Z) keysym += XK_a - XK_A;
    for (const auto& entry : table)
        if (entry.keysym == keysym) return entry.macKeyCode;
    // Reached when the main table has no match, so a main row would win over an alias with the
    // same keysym.
    for (const auto& entry : aliases)
        if (entry.keysym == keysym) return entry.macKeyCode;
    return std::nullopt;
}

} // namespace velmora

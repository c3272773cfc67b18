#include "platform/linux/EvdevSpecialKeyNodes.h"

#include <linux/input-event-codes.h>

#include <map>

namespace velmora {

bool isSpecialKeyCode(std::uint16_t code) {
    switch (code) {
    case KEY_MUTE:
    case KEY_VOLUMEDOWN:
    case KEY_VOLUMEUP:
    case KEY_POWER:
        return true;
    default:
        break;
    }
    // KEY_STOP .. KEY_REDO: the consumer page's application controls and launchers (calculator, mail,
    // browser back and forward, media transport, sleep and wake), less the keypad's parentheses, which
    // type.
    if (code >= KEY_STOP && code <= KEY_REDO) return code != KEY_KPLEFTPAREN && code != KEY_KPRIGHTPAREN;
    // KEY_PLAYCD .. KEY_MICMUTE, minus KEY_UNKNOWN: media, brightness, display and radio keys. (F13 to
    // F24 lie between the two ranges: keyboard keys, never taken.)
    if (code >= KEY_PLAYCD && code <= KEY_MICMUTE) return code != KEY_UNKNOWN;
    // KEY_OK .. the end of the named keys before the extra buttons: remote-control, launcher and
    // brightness keys of the consumer page. What types text is not taken: the numeric keys of remote
    // controls, the Fn combinations and the braille dots; nor the D-pad, which is a gamepad's buttons.
    if (code >= KEY_OK && code < BTN_TRIGGER_HAPPY) {
        if (code >= BTN_DPAD_UP && code <= BTN_DPAD_RIGHT) return false;
        if (code >= KEY_NUMERIC_0 && code <= KEY_NUMERIC_POUND) return false;
        if (code >= KEY_FN && code <= KEY_BRL_DOT10) return false;
        if (code >= KEY_NUMERIC_11 && code <= KEY_NUMERIC_12) return false;
        if (code >= KEY_NUMERIC_A && code <= KEY_NUMERIC_D) return false;
        return true;
    }
    return false;
}

bool isSpecialKeyNode(const EvdevCapabilities& caps) {
    if (!caps.eventTypes.test(EV_KEY)) return false;
    // Pointer motion or touch: a mouse, a tablet or a touchpad, not a key node.
    if (caps.eventTypes.test(EV_REL)) return false;
    // Consumer-control nodes may carry a volume axis; any other axis is a joystick or touch device.
    for (std::size_t axis = 0; axis < caps.absoluteAxes.size(); ++axis)
        if (caps.absoluteAxes.test(axis) && axis != ABS_VOLUME) return false;
    bool any = false;
    for (std::size_t code = 0; code < caps.keys.size(); ++code) {
        if (!caps.keys.test(code)) continue;
        if (!isSpecialKeyCode(std::uint16_t(code))) return false; // one typing key is enough to refuse
        any = true;
    }
    return any;
}

std::optional<std::uint16_t> consumerUsageForKeyCode(std::uint16_t keyCode) {
    static const std::map<std::uint16_t, std::uint16_t> usages = {
        {KEY_CALC, 0x0192},           {KEY_BACK, 0x0224},       {KEY_FORWARD, 0x0225},
        {KEY_PLAYPAUSE, 0x00CD},      {KEY_NEXTSONG, 0x00B5},   {KEY_PREVIOUSSONG, 0x00B6},
        {KEY_VOLUMEUP, 0x00E9},       {KEY_VOLUMEDOWN, 0x00EA}, {KEY_MUTE, 0x00E2},
        {KEY_STOPCD, 0x00B7},         {KEY_MAIL, 0x018A},       {KEY_WWW, 0x0196},
        {KEY_HOMEPAGE, 0x0223},       {KEY_SEARCH, 0x0221},     {KEY_BRIGHTNESSUP, 0x006F},
        {KEY_BRIGHTNESSDOWN, 0x0070}, {KEY_PLAYCD, 0x00B0},     {KEY_PAUSECD, 0x00B1},
    };
    const auto it = usages.find(keyCode);
    if (it == usages.end()) return std::nullopt;
    return it->second;
}

} // namespace velmora

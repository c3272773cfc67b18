/*
 * Translates between evdev button codes and monitor button numbers through one shared table, so
 * both directions agree, and picks the mouse event type for a button and phase.
 */
#include "platform/linux/EvdevButtons.h"

#include <linux/input-event-codes.h>

namespace velmora {

namespace {

// The position is the monitor button number: BTN_SIDE is 3. Reordering renumbers buttons, and
// evdevMouseEventType relies on 0 being left and 1 right.
constexpr std::uint16_t evdevButtonCodes[] = {BTN_LEFT,  BTN_RIGHT,   BTN_MIDDLE, BTN_SIDE,
                                              BTN_EXTRA, BTN_FORWARD, BTN_BACK,   BTN_TASK};

} // namespace

std::optional<std::int16_t> monitorButtonForEvdev(std::uint16_t code) {
    for (std::size_t i = 0; i < std::size(evdevButtonCodes); ++i)
        if (evdevButtonCodes[i] == code) return std::int16_t(i);
    return std::nullopt;
}

std::optional<std::uint16_t> evdevCodeForMonitorButton(std::int16_t button) {
    // Only 0 to 7 index the table; other numbers yield nullopt.
    if (button < 0 || std::size_t(button) >= std::size(evdevButtonCodes)) return std::nullopt;
    return evdevButtonCodes[button];
}

MouseEventType evdevMouseEventType(std::int16_t button, EvdevButtonPhase phase) {
    switch (phase) {
    case EvdevButtonPhase::down:
        return button == 0   ? MouseEventType::leftMouseDown
               : button == 1 ? MouseEventType::rightMouseDown
                             : MouseEventType::otherMouseDown;
    case EvdevButtonPhase::up:
        return button == 0   ? MouseEventType::leftMouseUp
               : button == 1 ? MouseEventType::rightMouseUp
                             : MouseEventType::otherMouseUp;
    // Leaves the switch for the final return, which thus also covers a phase value matching no
    // case.
    case EvdevButtonPhase::dragged:
        break;
    }
    return button == 0   ? MouseEventType::leftMouseDragged
           : button == 1 ? MouseEventType::rightMouseDragged
                         : MouseEventType::otherMouseDragged;
}

} // namespace velmora

/*
 * Translates between X's button numbers and modifier bits and the monitor's numbering, event types
 * and flags. The functions keep no state and make no X calls, so they need no lock or connection.
 * The two number mappings are inverses for the buttons both sides have, and xButtonsFor builds its
 * grab list from them.
 */
#include "platform/linux/X11MouseButtons.h"

namespace velmora {

unsigned xButtonForMonitor(std::int16_t button) {
    switch (button) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        // Monitor button 3 becomes X 8, skipping the wheel's 4 to 7; a negative number gives 0,
        // which callers take as no button.
        return button < 0 ? 0 : unsigned(button) + 5;
    }
}

std::optional<std::int16_t> monitorButtonForX(unsigned xButton) {
    switch (xButton) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        // X 8 gives 3. Button 0 and the wheel give nothing, and the upper bound keeps the result
        // within int16_t.
        return xButton >= 8 && xButton < 0x8000 ? std::optional<std::int16_t>(std::int16_t(xButton - 5))
                                                : std::nullopt;
    }
}

std::set<unsigned> xButtonsFor(const InterceptedButtons& buttons, unsigned pointerButtonCount) {
    std::set<unsigned> out;
    if (buttons.all) {
        for (unsigned b = 1; b <= pointerButtonCount; ++b)
            if (monitorButtonForX(b)) out.insert(b);
        return out;
    }
    // X carries button numbers in one byte, so monitor button 250 (X 255) is the last kept.
    for (std::int16_t button : buttons.buttons)
        if (const unsigned b = xButtonForMonitor(button); b != 0 && b <= 255) out.insert(b);
    return out;
}

MouseEventType mouseEventType(std::int16_t monitorButton, ButtonPhase phase) {
    using T = MouseEventType;
    switch (monitorButton) {
    case 0:
        return phase == ButtonPhase::down ? T::leftMouseDown
               : phase == ButtonPhase::up ? T::leftMouseUp
                                          : T::leftMouseDragged;
    case 1:
        return phase == ButtonPhase::down ? T::rightMouseDown
               : phase == ButtonPhase::up ? T::rightMouseUp
                                          : T::rightMouseDragged;
    default:
        return phase == ButtonPhase::down ? T::otherMouseDown
               : phase == ButtonPhase::up ? T::otherMouseUp
                                          : T::otherMouseDragged;
    }
}

std::uint64_t eventFlagsOf(unsigned xState, const X11ModifierMasks& masks) {
    std::uint64_t flags = 0;
    if (xState & masks.shift) flags |= 0x20000;
    if (xState & masks.control) flags |= 0x40000;
    if (xState & masks.alt) flags |= 0x80000;
    if (xState & masks.super) flags |= 0x100000;
    if (xState & masks.capsLock) flags |= 0x10000;
    return flags;
}

} // namespace velmora

#pragma once

#include "platform/MouseEventTap.h"
#include "platform/linux/X11Connection.h"

#include <optional>
#include <set>

namespace velmora {

// X button numbers <-> the monitor's numbering (0 left, 1 right, 2 middle, 3.. = X 8..); X buttons
// 4 to 7 are the wheel and have no monitor number.
unsigned xButtonForMonitor(std::int16_t button);
std::optional<std::int16_t> monitorButtonForX(unsigned xButton);
// The X buttons a published set stands for ("all" = every button the pointer has, wheel excluded).
std::set<unsigned> xButtonsFor(const InterceptedButtons& buttons, unsigned pointerButtonCount);

enum class ButtonPhase { down, up, dragged };
MouseEventType mouseEventType(std::int16_t monitorButton, ButtonPhase phase);
// macOS event-flag bits of an X modifier state.
std::uint64_t eventFlagsOf(unsigned xState, const X11ModifierMasks& masks);

} // namespace velmora

#pragma once

#include "platform/MouseEventTap.h"

#include <cstdint>
#include <optional>

namespace velmora {

// Evdev button codes <-> the monitor's numbering: left 0, right 1, middle 2, side (back) 3,
// extra (forward) 4, then forward, back and task (the order X numbers them after 9).
std::optional<std::int16_t> monitorButtonForEvdev(std::uint16_t code);
std::optional<std::uint16_t> evdevCodeForMonitorButton(std::int16_t button);

enum class EvdevButtonPhase { down, up, dragged };
MouseEventType evdevMouseEventType(std::int16_t button, EvdevButtonPhase phase);

} // namespace velmora

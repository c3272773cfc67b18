#pragma once

#include <cstdint>

namespace velmora {

// Value written into the event-source user-data field of the keyboard and scroll events the program
// synthesizes, so its own taps recognise and pass them. The same value in every subsystem.
inline constexpr std::int64_t ownEventMarker = 0x56454C4D4F5241; // "VELMORA"

} // namespace velmora

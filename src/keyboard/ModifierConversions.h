#pragma once

#include <QString>

#include <cstdint>

namespace velmora {

// Modifier flags of key events and recorders (the AppKit bit values, kept as stored).
using EventModifierFlags = std::uint64_t;

namespace EventModifierFlag {
inline constexpr EventModifierFlags capsLock = 0x10000;
inline constexpr EventModifierFlags shift = 0x20000;
inline constexpr EventModifierFlags control = 0x40000;
inline constexpr EventModifierFlags option = 0x80000;
inline constexpr EventModifierFlags command = 0x100000;
inline constexpr EventModifierFlags numericPad = 0x200000;
inline constexpr EventModifierFlags help = 0x400000;
inline constexpr EventModifierFlags function = 0x800000;
} // namespace EventModifierFlag

// Modifier masks of hot keys: the Carbon bit values of the stored format, translated to the desktop's
// masks by the hot-key registrar.
namespace CarbonModifier {
inline constexpr std::int64_t command = 0x100;
inline constexpr std::int64_t shift = 0x200;
inline constexpr std::int64_t alphaLock = 0x400;
inline constexpr std::int64_t option = 0x800;
inline constexpr std::int64_t control = 0x1000;
inline constexpr std::int64_t function = 0x20000;
} // namespace CarbonModifier

// Both conversions carry only command, shift, option, control and function; every other bit is dropped.
std::int64_t carbonModifiers(EventModifierFlags flags);
EventModifierFlags eventModifierFlags(std::int64_t carbonMask);
// Keeps only the five modifier bits of a Carbon mask.
inline std::int64_t normalizedCarbonModifiers(std::int64_t carbonMask) {
    return carbonModifiers(eventModifierFlags(carbonMask));
}

// "⌃⌥⇧⌘🌐︎" in that order, for the flags that are set; empty without modifiers.
QString modifierSymbolText(EventModifierFlags flags);

} // namespace velmora

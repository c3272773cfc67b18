#pragma once

#include <QtGlobal>

#include <cmath>
#include <optional>

namespace velmora {

// Numbers from stored data are checked while still doubles: converting a double outside an integer
// type's range (1e300, inf, NaN) to that type is undefined behaviour.

// The whole number a double holds, if it has no fraction and fits 64 bits.
inline std::optional<qint64> wholeNumberFromDouble(double value) {
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    if (value < -twoTo63 || value >= twoTo63) return std::nullopt;
    return static_cast<qint64>(value);
}

// Seconds as whole milliseconds, rounded; nothing when not finite or beyond what a date can hold.
inline std::optional<qint64> millisecondsFromSeconds(double seconds) {
    constexpr double limit = 9.0e15; // ms: about 285,000 years either side of the reference date
    if (!std::isfinite(seconds)) return std::nullopt;
    const double ms = seconds * 1000.0;
    if (ms < -limit || ms > limit) return std::nullopt;
    return static_cast<qint64>(std::llround(ms));
}

} // namespace velmora

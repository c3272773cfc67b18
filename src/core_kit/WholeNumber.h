#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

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

// A JSON number as a whole number of `Integer`; nothing for other values, fractions, and numbers outside
// the type's range. Every JSON-number-to-integer conversion goes through here.
template <typename Integer> std::optional<Integer> jsonWholeNumber(const QJsonValue& value) {
    static_assert(std::is_integral_v<Integer> && sizeof(Integer) <= sizeof(qint64));
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble(); // NaN must not reach Qt's conversion below
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // Qt keeps integers beyond a double's precision exactly and converts only what fits 64 bits: a
    // whole number gives the same answer whatever the fallback.
    const std::optional<qint64> whole = value.toInteger(0);
    if (*whole != value.toInteger(1)) return std::nullopt;
    if constexpr (std::is_unsigned_v<Integer>) {
        if (*whole < 0 || quint64(*whole) > quint64(std::numeric_limits<Integer>::max())) return std::nullopt;
    } else {
        if (*whole < qint64(std::numeric_limits<Integer>::min()) ||
            *whole > qint64(std::numeric_limits<Integer>::max()))
            return std::nullopt;
    }
    return static_cast<Integer>(*whole);
}

// A JSON number that is finite (a value converted from elsewhere may be an infinity or NaN).
inline std::optional<double> jsonFiniteNumber(const QJsonValue& value) {
    if (!value.isDouble() || !std::isfinite(value.toDouble())) return std::nullopt;
    return value.toDouble();
}

} // namespace velmora

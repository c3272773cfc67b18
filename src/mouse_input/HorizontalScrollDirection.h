#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Sideways scroll direction of wheel tilts and composed scroll outputs; stored as "left" or "right".
enum class HorizontalScrollDirection { left, right };

inline QString toString(HorizontalScrollDirection direction) {
    return direction == HorizontalScrollDirection::left ? QStringLiteral("left") : QStringLiteral("right");
}
inline std::optional<HorizontalScrollDirection> horizontalScrollDirectionFromString(const QString& name) {
    if (name == QLatin1String("left")) return HorizontalScrollDirection::left;
    if (name == QLatin1String("right")) return HorizontalScrollDirection::right;
    return std::nullopt;
}

} // namespace velmora

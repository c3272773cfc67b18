#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Direction of a swipe, stored by name ("left", "right", "up", "down").
enum class SwipeDirection { left, right, up, down };

QString toString(SwipeDirection direction);
std::optional<SwipeDirection> swipeDirectionFromString(const QString& name);

} // namespace velmora

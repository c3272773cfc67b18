/*
 * Converts swipe directions to their stored names and back; the reverse search compares with
 * toString, so a name is spelled in one place.
 */
#include "mouse_input/SwipeDirection.h"

namespace velmora {

QString toString(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::left:
        return QStringLiteral("left");
    case SwipeDirection::right:
        return QStringLiteral("right");
    case SwipeDirection::up:
        return QStringLiteral("up");
    case SwipeDirection::down:
        return QStringLiteral("down");
    }
    return {};
}

std::optional<SwipeDirection> swipeDirectionFromString(const QString& name) {
    // A new direction must join this list too, or its stored name would not read back.
    for (auto d : {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up, SwipeDirection::down})
        if (toString(d) == name) return d;
    return std::nullopt;
}

} // namespace velmora

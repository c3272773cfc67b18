/*
 * Classifies a drag by its longer axis, which must pass that axis's threshold while the other
 * stays within the deviation angle's tangent, computed once at construction.
 */
#include "mouse_input/SwipeSemanticsEngine.h"

#include <cmath>
#include <numbers>

namespace velmora {

SwipeSemanticsEngine::SwipeSemanticsEngine(Config config)
    : config_(config), maxDeviationTangent_(std::tan(config.maxDeviationDegrees * std::numbers::pi / 180.0)) {
}

std::optional<SwipeHit> SwipeSemanticsEngine::classify(double dx, double dy) const {
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    if (ay < ax) {
        // With the defaults the tangent is about 0.414, so (100, 41) is a right swipe and (100,
        // 42) is nothing.
        if (ax > config_.horizontalSwipeThreshold && ay <= ax * maxDeviationTangent_)
            return SwipeHit{dx > 0 ? SwipeDirection::right : SwipeDirection::left, ax};
        return std::nullopt;
    }
    if (ay > config_.verticalSwipeThreshold && ax <= ay * maxDeviationTangent_)
        return SwipeHit{dy > 0 ? SwipeDirection::down : SwipeDirection::up, ay};
    return std::nullopt;
}

} // namespace velmora

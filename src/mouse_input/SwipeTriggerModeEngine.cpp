/*
 * Turns a drag's start and current points into at most one hit per call, and into none in
 * onRelease mode. The longer axis gives direction and distance; the distance threshold, the
 * minimum time gap and the mode's own rule must then all let the hit through. What has fired is
 * remembered between calls.
 */
#include "mouse_input/SwipeTriggerModeEngine.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool SwipeTriggerModeEngine::hasTriggerSteps() const {
    return std::any_of(lastTriggerStepByDirection_.begin(), lastTriggerStepByDirection_.end(),
                       [](const auto& step) { return step.has_value(); });
}

std::optional<SwipeHit> SwipeTriggerModeEngine::evaluate(QPointF start, QPointF current, double now) {
    if (mode_ == SwipeTriggerMode::onRelease) return std::nullopt;
    const double dx = current.x() - start.x();
    const double dy = current.y() - start.y();
    const bool vertical = std::abs(dx) < std::abs(dy); // equal lengths count as horizontal
    const double d = vertical ? dy : dx;
    const double magnitude = std::abs(d);
    if (magnitude < config_.initialThreshold) return std::nullopt;
    const SwipeDirection direction = vertical ? (d < 0 ? SwipeDirection::up : SwipeDirection::down)
                                              : (d >= 0 ? SwipeDirection::right : SwipeDirection::left);
    // Checked before any state changes, so a hit held back here can still fire on a later call.
    if (lastTriggerTime_ && now - *lastTriggerTime_ < config_.minTriggerInterval) return std::nullopt;

    if (mode_ == SwipeTriggerMode::onThreshold) {
        if (didTriggerThreshold_) return std::nullopt;
        didTriggerThreshold_ = true;
        lastTriggerDirection_ = direction;
    } else if (!intervalShouldFire(direction, magnitude)) {
        return std::nullopt;
    }
    lastTriggerTime_ = now;
    return SwipeHit{direction, magnitude};
}

bool SwipeTriggerModeEngine::intervalShouldFire(SwipeDirection direction, double magnitude) {
    // With the defaults 40 and 70, a distance of 180 gives trunc(140 / 70) = step 2.
    const int step = std::max(
        0, static_cast<int>(std::trunc((magnitude - config_.initialThreshold) / config_.intervalStep)));
    auto& recorded = lastTriggerStepByDirection_[static_cast<int>(direction)];
    // Moving back within one direction stays silent, but a change of direction fires at any step,
    // even one already recorded.
    if (lastTriggerDirection_ == direction && recorded && step <= *recorded) return false;
    recorded = step;
    lastTriggerDirection_ = direction;
    return true;
}

} // namespace velmora

#pragma once

#include "mouse_input/SwipeDirection.h"

#include <optional>

namespace velmora {

// A recognised swipe: its direction and the length of its dominant axis in points.
struct SwipeHit {
    SwipeDirection direction;
    double distance;
    bool operator==(const SwipeHit&) const = default;
};

struct SwipeSemanticsConfig {
    double horizontalSwipeThreshold = 50;
    double verticalSwipeThreshold = 80;
    double maxDeviationDegrees = 22.5;
};

// Classifies the total movement of a finished drag (y grows downward) as a swipe or nothing.
class SwipeSemanticsEngine {
public:
    using Config = SwipeSemanticsConfig;

    explicit SwipeSemanticsEngine(Config config = {});

    // Thresholds are strict, the deviation bound inclusive; equal lengths count as vertical.
    std::optional<SwipeHit> classify(double dx, double dy) const;

    const Config& config() const { return config_; }
    double maxDeviationTangent() const { return maxDeviationTangent_; }

private:
    Config config_;
    double maxDeviationTangent_;
};

} // namespace velmora

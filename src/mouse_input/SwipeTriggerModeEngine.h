#pragma once

#include "mouse_input/SwipeSemanticsEngine.h"
#include "mouse_input/SwipeTriggerMode.h"

#include <QPointF>

#include <array>
#include <optional>

namespace velmora {

struct SwipeTriggerModeConfig {
    double initialThreshold = 40;
    double intervalStep = 70;
    double minTriggerInterval = 0.15;
};

// Decides when a swipe fires during a drag: once past a threshold, or at each distance step.
// A value type that lives for one drag; it holds no heap storage, so copying it per event is free.
class SwipeTriggerModeEngine {
public:
    using Config = SwipeTriggerModeConfig;

    explicit SwipeTriggerModeEngine(SwipeTriggerMode mode, Config config = {})
        : mode_(mode), config_(config) {}

    // `now` is in seconds; returns the direction that fires now and |dominant delta|.
    std::optional<SwipeHit> evaluate(QPointF start, QPointF current, double now);

    SwipeTriggerMode mode() const { return mode_; }
    const Config& config() const { return config_; }
    bool didTriggerThreshold() const { return didTriggerThreshold_; }
    std::optional<SwipeDirection> lastTriggerDirection() const { return lastTriggerDirection_; }
    std::optional<int> lastTriggerStep(SwipeDirection direction) const {
        return lastTriggerStepByDirection_[static_cast<int>(direction)];
    }
    bool hasTriggerSteps() const;
    std::optional<double> lastTriggerTime() const { return lastTriggerTime_; }

private:
    bool intervalShouldFire(SwipeDirection direction, double magnitude);

    SwipeTriggerMode mode_;
    Config config_;
    bool didTriggerThreshold_ = false;
    std::optional<SwipeDirection> lastTriggerDirection_;
    std::array<std::optional<int>, 4> lastTriggerStepByDirection_{}; // indexed by SwipeDirection
    std::optional<double> lastTriggerTime_;
};

} // namespace velmora

#pragma once

#include "mouse_input/SwipeTriggerModeEngine.h"

#include <QPointF>

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

// The drag tracking of one held button: start and latest point plus one trigger engine per mode
// evaluated so far. Fixed-size storage, so a drag event never allocates.
struct ActiveSwipeSession {
    std::int16_t button = 0;
    QPointF startPoint;
    QPointF latestPoint;
    bool didTriggerDuringDrag = false;
    std::array<std::optional<SwipeTriggerModeEngine>, 3> modeEngines{}; // indexed by SwipeTriggerMode

    ActiveSwipeSession(std::int16_t button, QPointF start)
        : button(button), startPoint(start), latestPoint(start) {}

    // Moves the latest point, runs the mode's engine (created on first use) and records a drag-time trigger.
    std::optional<SwipeHit> evaluate(SwipeTriggerMode mode, QPointF point, double now);
    const SwipeTriggerModeEngine* engine(SwipeTriggerMode mode) const;
};

} // namespace velmora

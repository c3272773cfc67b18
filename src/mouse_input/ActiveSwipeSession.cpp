/*
 * Measures each drag from the press point, giving every mode its own engine so that progress in
 * one mode does not disturb another.
 */
#include "mouse_input/ActiveSwipeSession.h"

namespace velmora {

std::optional<SwipeHit> ActiveSwipeSession::evaluate(SwipeTriggerMode mode, QPointF point, double now) {
    latestPoint = point;
    auto& slot = modeEngines[static_cast<int>(mode)];
    if (!slot) slot.emplace(mode);
    auto result = slot->evaluate(startPoint, point, now);
    // Only ever set, so a later evaluation cannot clear it.
    if (slot->didTriggerThreshold() || slot->hasTriggerSteps()) didTriggerDuringDrag = true;
    return result;
}

const SwipeTriggerModeEngine* ActiveSwipeSession::engine(SwipeTriggerMode mode) const {
    const auto& slot = modeEngines[static_cast<int>(mode)];
    return slot ? &*slot : nullptr;
}

} // namespace velmora

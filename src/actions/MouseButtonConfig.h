#pragma once

#include "actions/MouseAction.h"
#include "mouse_input/SwipeTriggerMode.h"

#include <optional>

namespace velmora {

// The actions of every gesture of one mouse button and the firing modes of its four drags.
struct MouseButtonConfig {
    std::optional<MouseAction> clickAction;
    std::optional<MouseAction> doubleClickAction;
    std::optional<MouseAction> dragUpAction;
    std::optional<MouseAction> dragDownAction;
    std::optional<MouseAction> dragLeftAction;
    std::optional<MouseAction> dragRightAction;
    std::optional<MouseAction> longPressAction;
    std::optional<MouseAction> modifierHoldAction;
    SwipeTriggerMode dragUpMode = SwipeTriggerMode::onRelease;
    SwipeTriggerMode dragDownMode = SwipeTriggerMode::onRelease;
    SwipeTriggerMode dragLeftMode = SwipeTriggerMode::onRelease;
    SwipeTriggerMode dragRightMode = SwipeTriggerMode::onRelease;

    // The mouse picture shows a button as configured when any gesture has an action.
    bool isConfigured() const {
        return clickAction || doubleClickAction || dragUpAction || dragDownAction || dragLeftAction ||
               dragRightAction || longPressAction || modifierHoldAction;
    }
    bool operator==(const MouseButtonConfig&) const = default;
};

} // namespace velmora

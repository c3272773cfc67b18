#pragma once

#include "actions/ActionType.h"
#include "actions/Trigger.h"
#include "mouse_input/ComposedPrimaryEvent.h"
#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/SwipeDirection.h"
#include "mouse_input/SwipeTriggerMode.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace velmora {

// One mouse gesture a mapping or an override is bound to. Stored as
// {"gestureType":{"type":"click"|"swipe"|"longPress"|"modifierHold"|"horizontalScroll"|"composed",...}}.
struct MouseTrigger final : Trigger {
    struct Click {
        std::int16_t button = 0;
        std::uint32_t modifiers = 0; // shift 0x20, control 0x40, option 0x80, command 0x100
        std::int16_t clickCount = 1;
        bool operator==(const Click&) const = default;
    };
    struct Swipe {
        std::int16_t button = 0;
        SwipeDirection direction = SwipeDirection::left;
        SwipeTriggerMode mode = SwipeTriggerMode::onRelease;
        bool operator==(const Swipe&) const = default;
    };
    struct LongPress {
        std::int16_t button = 0;
        bool operator==(const LongPress&) const = default;
    };
    struct ModifierHold {
        std::int16_t button = 0;
        bool operator==(const ModifierHold&) const = default;
    };
    struct HorizontalScroll {
        HorizontalScrollDirection direction = HorizontalScrollDirection::left;
        bool operator==(const HorizontalScroll&) const = default;
    };
    // A held button plus a click of another button or one wheel step.
    struct Composed {
        std::int16_t heldButton = 0;
        ComposedPrimaryEvent primaryEvent;
        bool operator==(const Composed&) const = default;
        // Held button not negative; a wheel step or a click of another non-negative button.
        bool isValid() const;
    };
    using GestureType = std::variant<Click, Swipe, LongPress, ModifierHold, HorizontalScroll, Composed>;

    GestureType gestureType;

    MouseTrigger() = default;
    explicit MouseTrigger(GestureType gesture) : gestureType(gesture) {}

    // The plain binding (routing any, not a stub); the registry binds stored mappings itself.
    void registerHandler(const QUuid& mappingID, Handler handler) const override;
    void unregister(const QUuid& mappingID) const override;
    QJsonObject toJson() const override;

    // Throws TriggerDecodingError.
    static MouseTrigger decode(const QJsonObject& json);
    static std::optional<MouseTrigger> fromJson(const QJsonObject& json, QString* error = nullptr);

    // False only for a composed gesture bound to a modifier hold or a wheel-mode toggle.
    static bool isCompatible(const GestureType& gesture, ActionType actionType);
    // The button the gesture is pressed on; nothing for a tilt. Composed gestures answer the held button.
    static std::optional<std::int16_t> button(const GestureType& gesture);

    bool isModifierHold() const { return std::holds_alternative<ModifierHold>(gestureType); }
    bool operator==(const MouseTrigger& other) const { return gestureType == other.gestureType; }
};

} // namespace velmora

#pragma once

#include "mouse_input/ActiveSwipeSession.h"
#include "mouse_input/InputRoute.h"
#include "mouse_input/MouseHandlerRecords.h"
#include "mouse_input/SwipeDirection.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace velmora {

// (button, device) key of the intercepted, silenced, debounce and modifier-hold tables.
struct ButtonEventKey {
    std::int16_t button = 0;
    std::optional<QString> deviceID;
    bool operator==(const ButtonEventKey&) const = default;
};

struct ButtonEventKeyHash {
    std::size_t operator()(const ButtonEventKey& key) const noexcept {
        std::size_t h = std::hash<std::int16_t>()(key.button);
        h = h * 31 + (key.deviceID ? 1 : 0);
        if (key.deviceID) h = h * 31 + qHash(*key.deviceID);
        return h;
    }
};

// A physical press the monitor took into its machinery, from down to up.
struct ActivePhysicalSession {
    std::int16_t button = 0;
    InputRoute route;
    std::uint32_t modifiers = 0;
    bool shouldExecuteActions = false;
    bool shouldObserveTests = false;
    std::optional<ActiveSwipeSession> actionSwipeSession;
    std::optional<ActiveSwipeSession> testSwipeSession;
    // Swallowed for a swipe or long press only: when it turns out a click, the application gets it.
    bool givesBackClick = false;
};

// A running modifier hold of one press.
struct ActiveModifierHold {
    std::int16_t button = 0;
    InputRoute route;
    ModifierHoldEnd end;
};

// What the live gesture test panel is shown.
struct MouseTestEvent {
    enum class HorizontalScrollDirection { left, right };
    struct MouseDown {
        std::int16_t button;
        bool operator==(const MouseDown&) const = default;
    };
    struct MouseUp {
        std::int16_t button;
        bool operator==(const MouseUp&) const = default;
    };
    struct Drag {
        int dx;
        int dy;
        bool operator==(const Drag&) const = default;
    };
    struct Swipe {
        std::int16_t button;
        SwipeDirection direction;
        int distance;
        bool operator==(const Swipe&) const = default;
    };
    struct Click {
        std::int16_t button;
        bool operator==(const Click&) const = default;
    };
    struct DoubleClick {
        std::int16_t button;
        bool operator==(const DoubleClick&) const = default;
    };
    struct LongPress {
        std::int16_t button;
        bool operator==(const LongPress&) const = default;
    };
    struct Debounce {
        std::int16_t button;
        bool operator==(const Debounce&) const = default;
    };
    struct HorizontalScroll {
        HorizontalScrollDirection direction;
        double deltaX;
        bool operator==(const HorizontalScroll&) const = default;
    };
    using Value = std::variant<MouseDown, MouseUp, Drag, Swipe, Click, DoubleClick, LongPress, Debounce,
                               HorizontalScroll>;
    Value value;
    bool operator==(const MouseTestEvent&) const = default;
};

} // namespace velmora

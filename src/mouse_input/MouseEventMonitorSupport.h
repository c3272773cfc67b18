/*
 * Converts between button numbers and event types, reads an event's button and time, and formats
 * values for traces. The left and right types carry their button in the type itself; all others
 * share one type, so their number has to come from the event.
 */
#pragma once

#include "core/SettingsStore.h"
#include "mouse_input/InputRoute.h"
#include "platform/MouseEventTap.h"

#include <QString>

#include <cstdint>
#include <optional>

// Small helpers shared by the monitor's chains.
namespace velmora::monitor {

inline constexpr auto kPass = TapDisposition::pass;
inline constexpr auto kSwallow = TapDisposition::swallow;

// 0 for the left types, 1 for the right types, otherwise the event's button number.
inline std::int16_t buttonOf(const MouseEvent& event) {
    switch (event.type) {
    case MouseEventType::leftMouseDown:
    case MouseEventType::leftMouseUp:
    case MouseEventType::leftMouseDragged:
        return 0;
    case MouseEventType::rightMouseDown:
    case MouseEventType::rightMouseUp:
    case MouseEventType::rightMouseDragged:
        return 1;
    default:
        return event.buttonNumber;
    }
}

// When the event happened, if its tap knows (monotonic seconds, the engines' clock).
inline std::optional<double> eventTimeOf(const MouseEvent& event) {
    // A timestamp of zero or below counts as unknown.
    return event.timestamp > 0 ? std::optional<double>(event.timestamp) : std::nullopt;
}

// Callers test this before building a trace message, which spares the string work while
// diagnostics are off.
inline bool tracing() {
    return SettingsStore::isSessionDiagnosticsEnabled();
}

inline InputRoute routeOf(const std::optional<QString>& deviceID) {
    return deviceID ? InputRoute::device(*deviceID) : InputRoute::unknown();
}

inline QString routeText(const std::optional<QString>& deviceID) {
    return deviceID ? QStringLiteral("device:") + *deviceID : QStringLiteral("unknown");
}

inline QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Button 4 gives otherMouseDown, which does not say which button it was, so an event built from it
// needs its button number set as well.
inline MouseEventType downTypeFor(std::int16_t button) {
    return button == 0   ? MouseEventType::leftMouseDown
           : button == 1 ? MouseEventType::rightMouseDown
                         : MouseEventType::otherMouseDown;
}

inline MouseEventType upTypeFor(std::int16_t button) {
    return button == 0   ? MouseEventType::leftMouseUp
           : button == 1 ? MouseEventType::rightMouseUp
                         : MouseEventType::otherMouseUp;
}

} // namespace velmora::monitor

/*
 * Answers routing questions for the monitor out of registry_ and writes the matching trace lines.
 * resolveRoute takes one decision from the registry and, if the caller wants it traced and session
 * diagnostics are on, hands it to traceRoute. The candidate methods look up a single kind of
 * gesture and give back a copy of its record, or nothing. None of these methods changes the
 * monitor's tables.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "mouse_input/MouseEventMonitorSupport.h"

namespace velmora {

void MouseEventMonitor::trace(const QString& message) const {
    AppLog::shared().trace(QStringLiteral("Monitor"), message);
}

std::uint32_t MouseEventMonitor::handlerModifiers(std::uint64_t eventFlags) {
    return handlerModifiersOfEventFlags(eventFlags);
}

MouseEventMonitor::RouteResolution MouseEventMonitor::resolveRoute(std::int16_t button,
                                                                   std::uint32_t modifiers,
                                                                   const std::optional<QString>& deviceID,
                                                                   std::optional<bool> observeTests,
                                                                   bool traceIt) const {
    // An explicit true or false from the caller wins; left empty, observeTests becomes true while
    // at least one test event subscriber is registered.
    const RouteResolution r = registry_.resolveRoute(
        button, modifiers, deviceID, observeTests.value_or(!testEventSubscriberTokens_.empty()));
    if (traceIt && SettingsStore::isSessionDiagnosticsEnabled()) traceRoute(r, button, deviceID);
    return r;
}

void MouseEventMonitor::traceRoute(const RouteResolution& r, std::int16_t button,
                                   const std::optional<QString>& deviceID) const {
    // Writes exactly one line per decision. Without a device the route reads "unknown", so a click
    // on button 3 ends in "kind=click route=unknown".
    const QString b = QString::number(button);
    const QString route = monitor::routeText(deviceID);
    auto match = [&](const char* kind) {
        trace(QStringLiteral("route_match button=") + b + QStringLiteral(" kind=") + QLatin1String(kind) +
              QStringLiteral(" route=") + route);
    };
    switch (r.decision) {
    case RouteDecision::click:
        match("click");
        break;
    case RouteDecision::swipe:
        match("swipe");
        break;
    case RouteDecision::longPress:
        match("long_press");
        break;
    case RouteDecision::appOverride:
        match("app_override");
        break;
    case RouteDecision::passthrough:
        trace(QStringLiteral("passthrough button=") + b + QStringLiteral(" app=") +
              r.passthroughBundleID.value_or(QString()) + QStringLiteral(" route=") + route);
        break;
    // A miss and a disabled route share the same text, so the log alone cannot tell them apart.
    case RouteDecision::miss:
    case RouteDecision::disabled:
        trace(QStringLiteral("route_miss button=") + b + QStringLiteral(" route=") + route);
        break;
    }
}

// Turns the registry's pointer into a value: null becomes an empty optional, and a copied record
// stays usable even if the registry's own is later replaced or removed.
template <typename Record> static std::optional<Record> copyOf(const Record* record) {
    return record ? std::optional<Record>(*record) : std::nullopt;
}

// Modifiers and click count take part in this lookup; the swipe, long press and modifier hold
// lookups below take neither.
std::optional<MouseEventMonitor::Handler> MouseEventMonitor::clickCandidate(std::int16_t button,
                                                                            std::uint32_t modifiers,
                                                                            std::int16_t clickCount,
                                                                            const InputRoute& route) const {
    return copyOf(registry_.click(button, modifiers, clickCount, route.deviceID));
}

std::optional<MouseEventMonitor::SwipeHandler>
MouseEventMonitor::swipeCandidate(std::int16_t button, SwipeDirection direction,
                                  const InputRoute& route) const {
    return copyOf(registry_.swipe(button, direction, route.deviceID));
}

std::optional<MouseEventMonitor::LongPressHandler>
MouseEventMonitor::longPressCandidate(std::int16_t button, const InputRoute& route) const {
    return copyOf(registry_.longPress(button, route.deviceID));
}

std::optional<MouseEventMonitor::ModifierHoldHandler>
MouseEventMonitor::modifierHoldCandidate(std::int16_t button, const InputRoute& route) const {
    return copyOf(registry_.modifierHold(button, route.deviceID));
}

} // namespace velmora

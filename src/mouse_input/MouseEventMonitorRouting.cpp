#include "mouse_input/MouseEventMonitor.h"

#include "core/AppLog.h"
#include "core/SettingsStore.h"

namespace velmora {

namespace {

bool scopeMatches(const HandlerRoutingScope& routing, const std::optional<QString>& deviceID) {
    return routing.isAny() || (deviceID && routing.deviceID == deviceID);
}

QString routeText(const std::optional<QString>& deviceID) {
    return deviceID ? QStringLiteral("device:") + *deviceID : QStringLiteral("unknown");
}

template <typename Table, typename Match>
auto candidatesOf(const Table& table, Match match) {
    using Record = std::decay_t<decltype(table.begin()->second)>;
    std::vector<RoutedCandidate<Record>> out;
    for (const auto& [id, record] : table)
        if (match(record)) out.push_back({record.routing, record});
    return out;
}

} // namespace

void MouseEventMonitor::trace(const QString& message) const {
    AppLog::shared().trace(QStringLiteral("Monitor"), message);
}

std::uint32_t MouseEventMonitor::handlerModifiers(std::uint64_t eventFlags) {
    constexpr std::uint64_t modifierFlags = 0x20000 | 0x40000 | 0x80000 | 0x100000;
    return static_cast<std::uint32_t>((eventFlags & modifierFlags) >> 12);
}

MouseEventMonitor::RouteResolution MouseEventMonitor::resolveRoute(std::int16_t button, std::uint32_t modifiers,
                                                                    const std::optional<QString>& deviceID,
                                                                    std::optional<bool> observeTests,
                                                                    bool traceIt) const {
    const bool observe = observeTests.value_or(!testEventSubscriberTokens_.empty());
    const auto bundleID = frontmostBundleID();
    RouteResolution r;
    auto matchesButton = [&](const auto& record) {
        return !record.isStub && record.button == button && scopeMatches(record.routing, deviceID);
    };
    if (!masterSwitchOn()) {
        r.decision = RouteDecision::disabled;
    } else if (deviceID && bundleID && overrides_ && overrides_->isPassthrough(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::passthrough;
        r.passthroughBundleID = bundleID;
    } else if (std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& e) {
                   return matchesButton(e.second) && e.second.modifiers == modifiers;
               })) {
        r.decision = RouteDecision::click;
    } else if (std::any_of(swipeHandlers_.begin(), swipeHandlers_.end(),
                           [&](const auto& e) { return matchesButton(e.second); })) {
        r.decision = RouteDecision::swipe;
    } else if (std::any_of(longPressHandlers_.begin(), longPressHandlers_.end(),
                           [&](const auto& e) { return matchesButton(e.second); })) {
        r.decision = RouteDecision::longPress;
    } else if (deviceID && bundleID && overrides_ && overrides_->hasBaseOverride(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::appOverride;
    } else {
        r.decision = RouteDecision::miss;
    }
    const bool mapped = r.decision == RouteDecision::click || r.decision == RouteDecision::swipe ||
                        r.decision == RouteDecision::longPress || r.decision == RouteDecision::appOverride;
    r.isHandled = mapped || observe;
    r.shouldExecuteActions = mapped;
    r.shouldIntercept = mapped;
    if (traceIt && SettingsStore::isSessionDiagnosticsEnabled()) traceRoute(r, button, deviceID);
    return r;
}

void MouseEventMonitor::traceRoute(const RouteResolution& r, std::int16_t button,
                                   const std::optional<QString>& deviceID) const {
    const QString b = QString::number(button);
    const QString route = routeText(deviceID);
    auto match = [&](const char* kind) {
        trace(QStringLiteral("route_match button=") + b + QStringLiteral(" kind=") + QLatin1String(kind) +
              QStringLiteral(" route=") + route);
    };
    switch (r.decision) {
    case RouteDecision::click: match("click"); break;
    case RouteDecision::swipe: match("swipe"); break;
    case RouteDecision::longPress: match("long_press"); break;
    case RouteDecision::appOverride: match("app_override"); break;
    case RouteDecision::passthrough:
        trace(QStringLiteral("passthrough button=") + b + QStringLiteral(" app=") +
              r.passthroughBundleID.value_or(QString()) + QStringLiteral(" route=") + route);
        break;
    case RouteDecision::miss:
    case RouteDecision::disabled:
        trace(QStringLiteral("route_miss button=") + b + QStringLiteral(" route=") + route);
        break;
    }
}

std::optional<MouseEventMonitor::Handler> MouseEventMonitor::clickCandidate(std::int16_t button,
                                                                            std::uint32_t modifiers,
                                                                            std::int16_t clickCount,
                                                                            const InputRoute& route) const {
    return selectCandidate(candidatesOf(handlers_,
                                        [&](const Handler& h) {
                                            return h.button == button && h.modifiers == modifiers &&
                                                   h.clickCount == clickCount;
                                        }),
                           route.deviceID);
}

std::optional<MouseEventMonitor::SwipeHandler>
MouseEventMonitor::swipeCandidate(std::int16_t button, SwipeDirection direction, const InputRoute& route) const {
    return selectCandidate(
        candidatesOf(swipeHandlers_,
                     [&](const SwipeHandler& h) { return h.button == button && h.direction == direction; }),
        route.deviceID);
}

std::optional<MouseEventMonitor::LongPressHandler> MouseEventMonitor::longPressCandidate(std::int16_t button,
                                                                                        const InputRoute& route) const {
    return selectCandidate(candidatesOf(longPressHandlers_, [&](const LongPressHandler& h) { return h.button == button; }),
                           route.deviceID);
}

std::optional<MouseEventMonitor::ModifierHoldHandler>
MouseEventMonitor::modifierHoldCandidate(std::int16_t button, const InputRoute& route) const {
    return selectCandidate(
        candidatesOf(modifierHoldHandlers_, [&](const ModifierHoldHandler& h) { return h.button == button; }),
        route.deviceID);
}

std::optional<TrackpadZoomDirection> MouseEventMonitor::effectiveZoomDirection(const ComposedHandler& handler,
                                                                               const QString& deviceID) const {
    const auto bundleID = frontmostBundleID();
    if (!bundleID || !overrides_) return handler.trackpadZoomDirection;
    const auto output = overrides_->composedOutput(deviceID, *bundleID, handler.triggerData);
    if (!output) return handler.trackpadZoomDirection;
    return output->isSystemSetting ? output->zoomDirection : handler.trackpadZoomDirection;
}

std::optional<HorizontalScrollDirection> MouseEventMonitor::effectiveScrollDirection(const ComposedHandler& handler,
                                                                                     const QString& deviceID) const {
    const auto bundleID = frontmostBundleID();
    if (!bundleID || !overrides_) return handler.horizontalScrollDirection;
    const auto output = overrides_->composedOutput(deviceID, *bundleID, handler.triggerData);
    if (!output) return handler.horizontalScrollDirection;
    return output->isSystemSetting ? output->scrollDirection : std::nullopt;
}

} // namespace velmora

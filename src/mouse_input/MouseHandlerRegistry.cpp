#include "mouse_input/MouseHandlerRegistry.h"

#include <algorithm>

namespace velmora {

namespace {

bool registryScopeMatches(const HandlerRoutingScope& routing, const std::optional<QString>& deviceID) {
    return routing.isAny() || (deviceID && routing.deviceID == deviceID);
}

template <typename Table>
bool registryTableHasButton(const Table& table, std::int16_t button, const QString& deviceID) {
    for (const auto& [id, record] : table)
        if (record.button == button && (record.routing.isAny() || *record.routing.deviceID == deviceID))
            return true;
    return false;
}

// The routed selection over a table without building a candidate list: device-bound first, then
// any-device; with no device, the only candidate there is.
template <typename Table, typename Match>
auto registrySelect(const Table& table, Match match, const std::optional<QString>& deviceID)
    -> decltype(&table.begin()->second) {
    decltype(&table.begin()->second) deviceHit = nullptr, anyHit = nullptr, only = nullptr;
    int count = 0;
    for (const auto& entry : table) {
        const auto& record = entry.second;
        if (!match(record)) continue;
        ++count;
        only = &record;
        if (!deviceHit && deviceID && record.routing.deviceID == deviceID) deviceHit = &record;
        if (!anyHit && record.routing.isAny()) anyHit = &record;
    }
    if (deviceHit) return deviceHit;
    if (anyHit) return anyHit;
    return (!deviceID && count == 1) ? only : nullptr;
}

} // namespace

// --- Registration.

void MouseHandlerRegistry::insertClick(const QUuid& id, MouseClickHandler handler) {
    clicks_.insertOrReplace(id, std::move(handler));
}

void MouseHandlerRegistry::insertSwipe(const QUuid& id, MouseSwipeHandler handler) {
    swipes_.insertOrReplace(id, std::move(handler));
}

void MouseHandlerRegistry::insertLongPress(const QUuid& id, MouseLongPressHandler handler) {
    longPresses_.insertOrReplace(id, std::move(handler));
}

void MouseHandlerRegistry::insertModifierHold(const QUuid& id, MouseModifierHoldHandler handler) {
    modifierHolds_.insertOrReplace(id, std::move(handler));
}

bool MouseHandlerRegistry::insertComposed(const QUuid& id, MouseComposedHandler handler,
                                          ComposedPrimaryEvent primaryEvent) {
    if (!ComposedMappingIndex::isValidComposition(handler.heldButton, primaryEvent)) return false;
    composedIndex_.remove(id); // a re-registration replaces, never lists the id twice
    composedIndex_.insert({id, handler.heldButton, primaryEvent, handler.deviceID});
    composed_.insertOrReplace(id, std::move(handler));
    return true;
}

void MouseHandlerRegistry::shrinkToFit() {
    clicks_.shrinkToFit();
    swipes_.shrinkToFit();
    longPresses_.shrinkToFit();
    modifierHolds_.shrinkToFit();
    composed_.shrinkToFit();
}

bool MouseHandlerRegistry::remove(const QUuid& id) {
    clicks_.remove(id);
    swipes_.remove(id);
    longPresses_.remove(id);
    modifierHolds_.remove(id);
    if (!composed_.remove(id)) return false;
    composedIndex_.remove(id);
    return true;
}

// --- Queries.

bool MouseHandlerRegistry::isEmpty() const {
    return clicks_.empty() && swipes_.empty() && longPresses_.empty() && modifierHolds_.empty() &&
           composed_.empty();
}

bool MouseHandlerRegistry::composedClicks(const QUuid& id, std::int16_t button) const {
    const auto* entry = composedIndex_.entry(id);
    return entry && entry->primaryEvent == ComposedPrimaryEvent::buttonClick(button);
}

bool MouseHandlerRegistry::hasHandler(std::int16_t button, const QString& deviceID) const {
    if (registryTableHasButton(clicks_, button, deviceID) ||
        registryTableHasButton(swipes_, button, deviceID) ||
        registryTableHasButton(longPresses_, button, deviceID) ||
        registryTableHasButton(modifierHolds_, button, deviceID))
        return true;
    for (const auto& [id, record] : composed_) {
        if (!composedApplies(id, deviceID)) continue;
        if (record.heldButton == button || composedClicks(id, button)) return true;
    }
    return false;
}

bool MouseHandlerRegistry::hasMappedHandler(std::int16_t button, const QString& deviceID) const {
    if (resolveRoute(button, 0, deviceID, false).shouldIntercept) return true;
    for (const auto& id : composedIndex_.mappingIDs(button, deviceID))
        if (composedApplies(id, deviceID)) return true;
    for (const auto& [id, record] : composed_)
        if (composedClicks(id, button) && composedApplies(id, deviceID)) return true;
    return false;
}

bool MouseHandlerRegistry::composedApplies(const QUuid& id, const std::optional<QString>& deviceID) const {
    if (!context_.masterSwitchOn()) return false;
    const auto* handler = composed_.find(id);
    if (!handler) return false;
    if (handler->deviceID && handler->deviceID != deviceID) return false;
    const auto bundleID = context_.frontmostBundleID();
    if (!bundleID) return !handler->isStub;
    const QString device = deviceID.value_or(QString());
    const auto* overrides = context_.appOverrides();
    if (overrides && overrides->isPassthrough(device, *bundleID, handler->heldButton)) return false;
    if (!handler->isStub) return true;
    return overrides && overrides->hasOverride(device, *bundleID, handler->triggerData);
}

MouseHandlerRegistry::RouteResolution
MouseHandlerRegistry::resolveRoute(std::int16_t button, std::uint32_t modifiers,
                                   const std::optional<QString>& deviceID, bool observe) const {
    const auto bundleID = context_.frontmostBundleID();
    const auto* overrides = context_.appOverrides();
    RouteResolution r;
    auto matchesButton = [&](const auto& record) {
        return !record.isStub && record.button == button && registryScopeMatches(record.routing, deviceID);
    };
    if (!context_.masterSwitchOn()) {
        r.decision = RouteDecision::disabled;
    } else if (deviceID && bundleID && overrides && overrides->isPassthrough(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::passthrough;
        r.passthroughBundleID = bundleID;
    } else if (std::any_of(clicks_.begin(), clicks_.end(), [&](const auto& e) {
                   return matchesButton(e.second) && e.second.modifiers == modifiers;
               })) {
        r.decision = RouteDecision::click;
    } else if (std::any_of(swipes_.begin(), swipes_.end(),
                           [&](const auto& e) { return matchesButton(e.second); })) {
        r.decision = RouteDecision::swipe;
    } else if (std::any_of(longPresses_.begin(), longPresses_.end(),
                           [&](const auto& e) { return matchesButton(e.second); })) {
        r.decision = RouteDecision::longPress;
    } else if (deviceID && bundleID && overrides &&
               overrides->hasBaseOverride(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::appOverride;
    } else {
        r.decision = RouteDecision::miss;
    }
    const bool mapped = r.decision == RouteDecision::click || r.decision == RouteDecision::swipe ||
                        r.decision == RouteDecision::longPress || r.decision == RouteDecision::appOverride;
    r.isHandled = mapped || observe;
    r.shouldExecuteActions = mapped;
    r.shouldIntercept = mapped;
    return r;
}

// --- Candidates.

const MouseClickHandler* MouseHandlerRegistry::click(std::int16_t button, std::uint32_t modifiers,
                                                     std::int16_t clickCount,
                                                     const std::optional<QString>& deviceID) const {
    return registrySelect(
        clicks_,
        [&](const MouseClickHandler& h) {
            return h.button == button && h.modifiers == modifiers && h.clickCount == clickCount;
        },
        deviceID);
}

const MouseSwipeHandler* MouseHandlerRegistry::swipe(std::int16_t button, SwipeDirection direction,
                                                     const std::optional<QString>& deviceID) const {
    return registrySelect(
        swipes_, [&](const MouseSwipeHandler& h) { return h.button == button && h.direction == direction; },
        deviceID);
}

const MouseLongPressHandler* MouseHandlerRegistry::longPress(std::int16_t button,
                                                             const std::optional<QString>& deviceID) const {
    return registrySelect(
        longPresses_, [&](const MouseLongPressHandler& h) { return h.button == button; }, deviceID);
}

const MouseModifierHoldHandler*
MouseHandlerRegistry::modifierHold(std::int16_t button, const std::optional<QString>& deviceID) const {
    return registrySelect(
        modifierHolds_, [&](const MouseModifierHoldHandler& h) { return h.button == button; }, deviceID);
}

} // namespace velmora

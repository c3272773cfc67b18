/*
 * Handles presses and releases that arrive as a button and a device id rather than as an event, so
 * there is nothing to swallow or pass on. A down goes to the first taker among a composed click, a
 * modifier hold and the press engine, and is recorded in activeVirtualPresses_ in each case. The
 * up looks for the taker in a similar order and undoes what the down stored. Changes to that set
 * are followed by publishInterceptedButtons, and changes to virtualSwipeStarts_ by
 * syncMovementTap, so that the taps match the state.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "mouse_input/MouseEventMonitorSupport.h"

#include <cmath>

namespace velmora {

using namespace monitor;

void MouseEventMonitor::handleVirtualDown(std::int16_t button, const QString& deviceID) {
    const bool observe = !testEventSubscriberTokens_.empty();
    if (!hasAnyHandler() && !observe) return;
    const QString b = QString::number(button);
    if (tracing())
        trace(QStringLiteral("virtual_down button=%1 device=%2 hasHandler=%3 specialMode=%4")
                  .arg(b, deviceID, boolText(hasAnyHandler()), boolText(observe)));
    if (const auto bundleID = frontmostBundleID();
        bundleID && overrides_ && overrides_->isPassthrough(deviceID, *bundleID, button)) {
        if (tracing())
            trace(QStringLiteral("virtual_down skip passthrough button=%1 app=%2").arg(b, *bundleID));
        return;
    }
    const ButtonEventKey eventKey{button, deviceID};
    const double now = clock_.uptime();
    // Only an accepted down stores its time. A dropped bounce does not push the window further, so
    // a run of bounces cannot block the button for longer than one interval.
    if (auto it = lastEventTime_.find(eventKey);
        it != lastEventTime_.end() && now - it->second < kDebounceInterval)
        return;
    lastEventTime_[eventKey] = now;
    const QPointF location = taps_ ? taps_->pointerLocation() : QPointF();
    publishTest(MouseTestEvent::MouseDown{button});

    const ButtonLifecycleKey key{deviceID, button};
    // A press that completes a composed click starts no candidate, hold or engine. It is recorded
    // as active before the action is started.
    if (const auto committed = composed_.commitClick(button, deviceID)) {
        activeVirtualPresses_.insert(key);
        publishInterceptedButtons(); // the tap asks about every press while one is down
        composed_.execute(*committed, deviceID);
        return;
    }
    if (auto hold = beginModifierHold(button, deviceID)) {
        // The hold owns the press from here, so the composed side must not keep waiting on the
        // same button.
        composed_.abandon(button, deviceID);
        activeVirtualModifierHolds_[eventKey] = std::move(*hold);
        activeVirtualPresses_.insert(key);
        publishInterceptedButtons(); // the tap asks about every press while one is down
        return;
    }
    composed_.beginCandidate(deviceID, button, {location, 0, 1, true});
    // Looks at whether any long press is registered at all, not at this button or device. A test
    // subscriber also needs the long press reported.
    const bool canTriggerLongPress = !registry_.longPresses().empty() || observe;
    virtualLifecycle_.press(key, {button, 0, 1, InputRoute::device(deviceID), true, canTriggerLongPress},
                            outputHandler(false, true, true));
    virtualSwipeStarts_.insert_or_assign(key, ActiveSwipeSession(button, location));
    syncMovementTap();
    activeVirtualPresses_.insert(key);
    publishInterceptedButtons(); // the tap asks about every press while one is down
}

// Neither handlers nor passthrough are checked again here, so a press begun earlier is cleaned up
// even if the mappings or the front application changed meanwhile.
void MouseEventMonitor::handleVirtualUp(std::int16_t button, const QString& deviceID) {
    if (tracing())
        trace(QStringLiteral("virtual_up button=%1 device=%2").arg(QString::number(button), deviceID));
    publishTest(MouseTestEvent::MouseUp{button});
    const ButtonLifecycleKey key{deviceID, button};
    auto forgetPress = [&] {
        activeVirtualPresses_.erase(key);
        publishInterceptedButtons();
        clearDebounce(button, deviceID);
    };

    using C = ComposedSessionCoordinator;
    const auto decision = composed_.sessions().handleUp(button, deviceID);
    const auto* replay = std::get_if<C::ReplayNative>(&decision);
    // The composed side has settled this press. The engine is discarded rather than released, so
    // the button does not also produce its own click.
    if (std::holds_alternative<C::Consume>(decision) || (replay && !replay->press.lifecycleManaged)) {
        if (virtualLifecycle_.hasEngine(key)) virtualLifecycle_.discard(deviceID, button);
        virtualSwipeStarts_.erase(key);
        forgetPress();
        syncMovementTap();
        return;
    }
    if (auto hold = activeVirtualModifierHolds_.find({button, deviceID});
        hold != activeVirtualModifierHolds_.end()) {
        // Taken out before the erase and run after the press is forgotten, so the callback sees no
        // trace of the hold.
        auto end = std::move(hold->second.end);
        activeVirtualModifierHolds_.erase(hold);
        forgetPress();
        if (end) end();
        return;
    }
    std::optional<ActiveSwipeSession> swipe;
    if (auto it = virtualSwipeStarts_.find(key); it != virtualSwipeStarts_.end()) {
        // Copied because the entry has to be gone before syncMovementTap looks at what is still
        // being tracked.
        swipe = it->second;
        virtualSwipeStarts_.erase(it);
    }
    syncMovementTap();
    forgetPress();
    if (swipe && virtualReleaseIsSwipe(button, deviceID, *swipe)) {
        if (virtualLifecycle_.hasEngine(key)) virtualLifecycle_.discard(deviceID, button);
        return;
    }
    releaseVirtualEngine(button, deviceID);
}

// True when the released virtual press was a swipe (or a long press already took it).
bool MouseEventMonitor::virtualReleaseIsSwipe(std::int16_t button, const QString& deviceID,
                                              ActiveSwipeSession& swipe) {
    if (swipe.didTriggerDuringDrag) return true;
    const auto phase = virtualLifecycle_.phase(deviceID, button);
    // A missing engine, or one no longer in its pressed phase, also answers true, which keeps the
    // caller from releasing it as a click.
    if (!phase || !phase->is(ButtonLifecycleEngine::Phase::Kind::pressed, button)) return true;
    const ButtonLifecycleKey key{deviceID, button};
    publishDragIfMoved(swipe, swipe.latestPoint, true, virtualLifecycle_, key);
    // The last point is tried as a drag trigger first. The flag is read again afterwards, and
    // finishSwipe runs only if no trigger fired, so one movement does not run two actions.
    fireDragTrigger(button, InputRoute::device(deviceID), swipe, swipe.latestPoint, true);
    return swipe.didTriggerDuringDrag ||
           finishSwipe(button, InputRoute::device(deviceID), true, true, swipe.startPoint, swipe.latestPoint);
}

void MouseEventMonitor::releaseVirtualEngine(std::int16_t button, const QString& deviceID) {
    const ButtonLifecycleKey key{deviceID, button};
    if (!virtualLifecycle_.hasEngine(key)) return;
    const InputRoute route = InputRoute::device(deviceID);
    // Virtual presses carry no modifiers, so the double click is looked up with 0. The engine is
    // told whether such a handler exists when it is released.
    const bool hasDoubleClickHandler = clickCandidate(button, 0, 2, route).has_value();
    virtualLifecycle_.release(key, button, route, !hasDoubleClickHandler, outputHandler(false, true, true));
    virtualLifecycle_.removeIfIdle(key);
}

} // namespace velmora

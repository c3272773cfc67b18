/*
 * Decides what becomes of a physical button release: swallowed or passed on to the application. A
 * release is offered in turn to the gaming adapter, to a running virtual press, to composed
 * sessions and to modifier holds, and the first that claims it returns at once. What is left goes
 * to the press engines, which report through a shared ClickOutcome whether a click went unclaimed
 * or a double click ran. Each early exit must settle the state it leaves behind, namely the
 * physical session, the debounce time and the intercepted mark, or the next press of the button
 * would meet it.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "mouse_input/MouseEventMonitorSupport.h"

namespace velmora {

using namespace monitor;

TapDisposition MouseEventMonitor::handleMouseUp(const MouseEvent& event) {
    const std::int16_t button = buttonOf(event);
    const QString b = QString::number(button);
    const auto dev = normalizer_.resolve(button, false, eventTimeOf(event));

    // The adapter gets first claim, and only on a release whose device was resolved. The composed
    // side is told here because this path returns before upComposedStep could settle it.
    if (dev && gamingAdapter_ && gamingAdapter_->handleButton(button, *dev, false)) {
        composed_.settleSuppressedUp(button, *dev);
        if (tracing())
            trace(QStringLiteral("up_intercept reason=gseries_semantic button=%1 device=%2").arg(b, *dev));
        return kSwallow;
    }
    // While a virtual press runs on the device, this release is only matched with its own down:
    // swallowed if that down was, passed on otherwise. Neither the engines nor the test
    // subscribers hear of it.
    if (virtualPressOfDeviceActive(dev) && !virtualGestureActive(button, dev)) {
        // The down of a virtual duplicate was swallowed: so is its up.
        if (removeIntercepted(button, dev)) {
            if (tracing()) trace(QStringLiteral("up_intercept reason=mapped_press button=") + b);
            return kSwallow;
        }
        if (tracing())
            trace(QStringLiteral("up_skip_virtual_active button=%1 eventDevice=%2")
                      .arg(b, dev.value_or(QStringLiteral("unknown"))));
        return kPass;
    }

    const auto key = physicalSessionKey(button, dev);
    // Kept as a copy, because the map entry is erased before the modifiers and swipe sides are
    // read for the last time.
    std::optional<ActivePhysicalSession> session;
    if (key) {
        if (auto it = activePhysicalSessions_.find(*key); it != activePhysicalSessions_.end())
            session = it->second;
    }
    std::optional<QString> device = dev;
    // Without a resolved device, the device of the press is taken from its session, and failing
    // that from the composed sessions.
    if (!device) device = session ? session->route.deviceID : composed_.sessions().uniqueDeviceID(button);

    if (removeSilenced(button, device)) {
        clearDebounce(button, device);
        if (tracing()) trace(QStringLiteral("up_intercept reason=gseries_unbound_silent button=") + b);
        return kSwallow;
    }
    if (tracing()) trace(QStringLiteral("up button=%1 route=%2").arg(b, routeText(device)));
    publishTest(MouseTestEvent::MouseUp{button});

    // An empty verdict means the composed side leaves the release to the steps below.
    if (auto verdict = upComposedStep(event, button, device)) return *verdict;

    // This comes before the deviceGone test, so a hold is ended even when the mouse vanished with
    // the button down.
    if (auto hold = findModifierHold(activePhysicalModifierHolds_, button, device);
        hold != activePhysicalModifierHolds_.end()) {
        // Moved out before the erase, which destroys the record. It runs last, so whatever it
        // calls back into finds the hold already gone.
        auto end = std::move(hold->second.end);
        activePhysicalModifierHolds_.erase(hold);
        clearDebounce(button, device);
        removeIntercepted(button, device);
        if (end) end();
        if (tracing()) trace(QStringLiteral("up_intercept reason=modifier_hold button=") + b);
        return kSwallow;
    }

    if (event.deviceGone) {
        // The mouse went while the button was held: no click, long press or swipe comes of it.
        if (key) discardPhysical(*key);
        clearDebounce(button, device);
        removeIntercepted(button, device);
        if (tracing()) trace(QStringLiteral("up_intercept reason=device_gone button=") + b);
        return kSwallow;
    }

    // Shared with the output handler given to the engine. The fields are read only after the
    // release below has had its chance to fill them in.
    auto outcome = std::make_shared<ClickOutcome>();
    if (key) activePhysicalSessions_.erase(*key);
    clearDebounce(button, device);
    const InputRoute route = routeOf(device);
    // The modifiers held at the press decide, so letting go of Command before the button still
    // gives a Command click. The flags of the release count only without a session.
    const std::uint32_t modifiers = session ? session->modifiers : handlerModifiers(event.flags);
    if (session && session->actionSwipeSession &&
        !releaseActionSide(*session, *key, event.location, modifiers)) {
        if (const auto engineKey = lifecycle_.resolvedKey(key->deviceID, key->button)) {
            const bool hasDoubleClickHandler = clickCandidate(button, modifiers, 2, route).has_value();
            lifecycle_.release(*engineKey, button, route, !hasDoubleClickHandler,
                               outputHandler(true, true, false, outcome), eventTimeOf(event));
            lifecycle_.removeIfIdle(*engineKey);
        }
    }
    if (session && session->testSwipeSession) releaseTestSide(*session, *key, event.location);

    // A click of a button mapped only to swipes or long presses is the application's after all.
    if (session && session->givesBackClick && outcome->unclaimedClick && masterSwitchOn() &&
        removeIntercepted(button, device)) {
        // The swallowed down is sent again before its up, at the point where the press began. This
        // reads actionSwipeSession, so givesBackClick must go with a session that has one.
        replayDeferredPress(button, eventFlagsOfHandlerModifiers(modifiers), event.clickCount,
                            session->actionSwipeSession->startPoint);
        postSyntheticUp(button, event);
        if (tracing()) trace(QStringLiteral("up_intercept reason=unclaimed_click_replay button=") + b);
        return kSwallow;
    }
    // Whatever changed since the down (master switch, handlers), a swallowed down has its up swallowed.
    if (removeIntercepted(button, device)) {
        if (tracing()) trace(QStringLiteral("up_intercept reason=mapped_press button=") + b);
        return kSwallow;
    }
    // Reached only when the down carried no intercepted mark: the release that completed a double
    // click is still kept from the application.
    if (outcome->doubleClick && masterSwitchOn()) {
        if (tracing()) trace(QStringLiteral("up_intercept reason=double_click button=") + b);
        return kSwallow;
    }
    return kPass;
}

// Lets the composed sessions judge the release. An empty result hands it on to the modifier hold
// and press engine steps of handleMouseUp.
std::optional<TapDisposition> MouseEventMonitor::upComposedStep(const MouseEvent& event, std::int16_t button,
                                                                const std::optional<QString>& device) {
    using C = ComposedSessionCoordinator;
    const QString b = QString::number(button);
    const auto decision = composed_.sessions().handleUp(button, device);
    auto settle = [&](const C::SessionKey& k) {
        // The session is dropped under its held button, which need not be the button released now,
        // while debounce and intercepted mark belong to the released one.
        discardPhysical({k.deviceID, k.heldButton});
        clearDebounce(button, device);
        removeIntercepted(button, device);
    };
    if (const auto* consume = std::get_if<C::Consume>(&decision)) {
        composed_.output().finishZoom(consume->key.deviceID);
        settle(consume->key);
        if (tracing())
            trace(QStringLiteral("up_intercept reason=composed_session button=%1 device=%2")
                      .arg(b, consume->key.deviceID));
        return kSwallow;
    }
    if (const auto* paired = std::get_if<C::SuppressPairedUp>(&decision)) {
        settle(paired->key);
        if (tracing()) trace(QStringLiteral("up_intercept reason=composed_pair button=") + b);
        return kSwallow;
    }
    if (const auto* replay = std::get_if<C::ReplayNative>(&decision)) {
        composed_.output().finishZoom(replay->key.deviceID);
        // Only the zoom is ended here. The physical session, debounce time and intercepted mark
        // stay, because handleMouseUp still needs them to tell a click from a swipe or long press.
        if (replay->press.lifecycleManaged) return std::nullopt; // the press engines decide
        settle(replay->key);
        replayDeferredPress(button, replay->press.flags, replay->press.clickCount, replay->press.location);
        postSyntheticUp(button, event);
        if (tracing())
            trace(QStringLiteral("up_intercept reason=composed_native_replay button=%1 device=%2")
                      .arg(b, replay->key.deviceID));
        return kSwallow;
    }
    return std::nullopt;
}

// Drops a press without releasing it, so no click comes of it. The action and test engines are
// checked separately, since either may exist without the other.
void MouseEventMonitor::discardPhysical(const ButtonLifecycleKey& key) {
    if (lifecycle_.hasEngine(key)) lifecycle_.discard(key.deviceID, key.button);
    if (testLifecycle_.hasEngine(key)) testLifecycle_.discard(key.deviceID, key.button);
    activePhysicalSessions_.erase(key);
}

} // namespace velmora

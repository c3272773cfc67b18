/*
 * Decides for each button press whether the system sees it or it is swallowed, and sets up the
 * state that later drags and the release depend on. handleMouseDown resolves the device, then
 * downGatingSteps settles presses that need no routing, and downRoutedSteps debounces the rest,
 * tries composed gestures and modifier holds, and finally starts the lifecycle engines. The first
 * step that claims a press ends the chain, so the order of the checks is also their priority.
 * Swallowed presses are recorded in interceptedButtons_ or silencedButtons_ according to the
 * reason.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "mouse_input/MouseEventMonitorSupport.h"

namespace velmora {

using namespace monitor;

TapDisposition MouseEventMonitor::handleMouseDown(const MouseEvent& event) {
    const std::int16_t button = buttonOf(event);
    const auto device = normalizer_.resolve(button, true, eventTimeOf(event));
    if (auto verdict = downGatingSteps(button, device)) return *verdict;
    return downRoutedSteps(event, button, device);
}

// Without a resolved device the press cannot be told apart from the virtual ones, so any active
// virtual press counts as a match. With a device, only virtual presses of that same device count.
bool MouseEventMonitor::virtualPressOfDeviceActive(const std::optional<QString>& deviceID) const {
    if (activeVirtualPresses_.empty()) return false;
    if (!deviceID) return true;
    for (const auto& key : activeVirtualPresses_)
        if (key.deviceID == deviceID) return true;
    return false;
}

// Gaming-mouse buttons, virtual twins, silenced repeats and the no-handler fast path.
std::optional<TapDisposition> MouseEventMonitor::downGatingSteps(std::int16_t button,
                                                                 const std::optional<QString>& device) {
    const QString b = QString::number(button);
    if (device && gamingAdapter_ && gamingAdapter_->handleButton(button, *device, true)) {
        if (tracing())
            trace(
                QStringLiteral("down_intercept reason=gseries_semantic button=%1 device=%2").arg(b, *device));
        return kSwallow;
    }
    if (virtualPressOfDeviceActive(device)) {
        const QString eventDevice = device.value_or(QStringLiteral("unknown"));
        // While a virtual press is active, a physical press of another button is passed on
        // untouched. One that matches the active virtual gesture is its duplicate: it is swallowed
        // and marked, so that its drags are swallowed too.
        if (!virtualGestureActive(button, device)) {
            if (tracing())
                trace(
                    QStringLiteral("down_skip_virtual_active button=%1 eventDevice=%2").arg(b, eventDevice));
            return kPass;
        }
        interceptedButtons_.insert({button, device});
        if (tracing())
            trace(QStringLiteral("down_skip_virtual_duplicate button=%1 eventDevice=%2").arg(b, eventDevice));
        return kSwallow;
    }
    // A button already silenced stays swallowed as long as its key is in the set, even if mappings
    // or test listeners have appeared since.
    if (silencedButtons_.contains({button, device})) {
        if (tracing())
            trace(QStringLiteral("down_intercept reason=gseries_unbound_silent_repeat button=") + b);
        return kSwallow;
    }
    // With no mapping and no test listener, a press ends here without touching the engines or the
    // debounce times. It is passed on unless the adapter reports the button as silent for a known
    // device.
    if (!hasAnyHandler() && testEventSubscriberTokens_.empty()) {
        if (!device || !gamingAdapter_ || !gamingAdapter_->isSilentButton(button, *device)) return kPass;
        silencedButtons_.insert({button, device});
        if (tracing())
            trace(QStringLiteral("down_intercept reason=gseries_unbound_silent button=%1 device=%2")
                      .arg(b, *device));
        return kSwallow;
    }
    // No gate claimed the press, so handleMouseDown goes on to downRoutedSteps.
    return std::nullopt;
}

TapDisposition MouseEventMonitor::downRoutedSteps(const MouseEvent& event, std::int16_t button,
                                                  const std::optional<QString>& device) {
    const QString b = QString::number(button);
    const bool observe = !testEventSubscriberTokens_.empty();
    if (tracing())
        trace(QStringLiteral("down button=%1 route=%2 hasHandler=%3 specialMode=%4")
                  .arg(b, routeText(device), boolText(hasAnyHandler()), boolText(observe)));

    const ButtonEventKey eventKey{button, device};
    // When it happened: a double click handled late, in one burst, is still two presses apart.
    const double now = eventTimeOf(event).value_or(clock_.uptime());
    // Times are kept per button and device, so quick presses of two different buttons do not
    // debounce each other. A debounced press is passed on and starts no engine or session.
    if (auto it = lastEventTime_.find(eventKey);
        it != lastEventTime_.end() && now - it->second < kDebounceInterval) {
        publishTest(MouseTestEvent::Debounce{button});
        if (tracing()) trace(QStringLiteral("down_debounced button=") + b);
        return kPass;
    }
    // Only accepted presses move this time. Counted in units of kDebounceInterval, with presses at
    // 0, 0.6 and 1.2, the second is debounced and the third accepted, because it is measured from
    // 0 and not from 0.6.
    lastEventTime_[eventKey] = now;
    const std::uint32_t modifiers = handlerModifiers(event.flags);
    publishTest(MouseTestEvent::MouseDown{button});

    if (device) {
        // A composed click that is completed by this press takes priority over modifier holds and
        // plain mappings. No session or engine is created for it; the mark in interceptedButtons_
        // is what keeps its drags swallowed.
        if (const auto committed = composed_.commitClick(button, *device)) {
            interceptedButtons_.insert(eventKey);
            composed_.execute(*committed, *device);
            if (tracing())
                trace(QStringLiteral("down_intercept reason=composed_click button=%1 device=%2")
                          .arg(b, *device));
            return kSwallow;
        }
    }

    // The hold is stored under this key so that handleMouseDragged finds it and swallows the
    // drags. Any composed gesture waiting on the button is given up first, since the press now
    // serves as a modifier.
    if (auto hold = beginModifierHold(button, device)) {
        composed_.abandon(button, device);
        activePhysicalModifierHolds_[eventKey] = std::move(*hold);
        interceptedButtons_.insert(eventKey);
        if (tracing()) trace(QStringLiteral("down_intercept reason=modifier_hold button=") + b);
        return kSwallow;
    }

    const RouteResolution r = resolveRoute(button, modifiers, device, std::nullopt, true);
    const InputRoute route = routeOf(device);
    const ButtonLifecycleKey key{device, button};
    ButtonLifecycleEngine::Press press{button,
                                       modifiers,
                                       event.clickCount,
                                       route,
                                       true,
                                       !registry_.longPresses().empty(),
                                       eventTimeOf(event)};
    // Records what the release and the drags will need. Each side gets a swipe session only if it
    // is active, and handleMouseDragged tracks just the sides that have one. Any older session
    // under the same key is replaced.
    auto storeSession = [&] {
        ActivePhysicalSession session{button, route, modifiers, r.shouldExecuteActions, observe, {}, {}};
        if (r.shouldExecuteActions) session.actionSwipeSession.emplace(button, event.location);
        if (observe) session.testSwipeSession.emplace(button, event.location);
        session.givesBackClick = r.decision == RouteDecision::swipe || r.decision == RouteDecision::longPress;
        activePhysicalSessions_.insert_or_assign(key, std::move(session));
    };

    if (device) {
        // Keeps what replayDeferredPress needs to give the press back if the composed gesture does
        // not come about.
        const ComposedSessionCoordinator::DeferredNativePress held{event.location, event.flags,
                                                                   event.clickCount, r.isHandled};
        const auto decision = composed_.beginCandidate(*device, button, held);
        if (std::holds_alternative<ComposedSessionCoordinator::Candidate>(decision)) {
            // The action engine is started whatever the route says, since the composed gesture
            // needs its long press. The swipe session made by storeSession still follows the
            // route.
            pressEngines(key, press, true, observe, true);
            storeSession();
            interceptedButtons_.insert(eventKey);
            if (tracing())
                trace(QStringLiteral("down_intercept reason=composed_condition button=%1 device=%2")
                          .arg(b, *device));
            return kSwallow;
        }
    }

    bool silent = false;
    // A silent button without a mapping is swallowed in either case. If nothing handles the press,
    // it is silenced at once; if the route is still handled, silent stays true, the engines run,
    // and the press is swallowed further down.
    if (device && r.decision == RouteDecision::miss) {
        silent = gamingAdapter_ && gamingAdapter_->isSilentButton(button, *device);
        if (!r.isHandled) {
            if (!silent) return kPass;
            silencedButtons_.insert(eventKey);
            if (tracing()) trace(QStringLiteral("down_intercept reason=gseries_unbound_silent button=") + b);
            return kSwallow;
        }
    }
    if (!r.isHandled) return kPass;

    // Only button 5 with no resolved device loses its long press; button 5 of a known device keeps
    // it.
    press.allowLongPress = !(button == 5 && !device); // the long-press capability rule
    pressEngines(key, press, r.shouldExecuteActions, observe, false);
    storeSession();
    const QString m = QString::number(modifiers);
    // Everything that reaches this point has engines and a session. Presses that are merely
    // observed are passed on, so watching them does not take them from the system.
    if (r.shouldIntercept || silent) {
        interceptedButtons_.insert(eventKey);
        if (tracing())
            trace(QStringLiteral("down_intercept reason=%1 button=%2 modifiers=%3")
                      .arg(silent ? QStringLiteral("gseries_unbound_silent_observed")
                                  : QStringLiteral("mapped_handler"),
                           b, m));
        return kSwallow;
    }
    if (tracing())
        trace(QStringLiteral("down_observe reason=test_subscriber button=%1 modifiers=%2").arg(b, m));
    return kPass;
}

// Starts the action engine and the test engine separately, each with its own copy of the press.
// The action side only executes and the test side only observes, so one gesture is not reported
// twice when both run.
void MouseEventMonitor::pressEngines(const ButtonLifecycleKey& key, const ButtonLifecycleEngine::Press& press,
                                     bool execute, bool observe, bool composedCandidate) {
    if (execute) {
        auto actionPress = press;
        // A composed candidate wins through the engine's long press, which handleLongPressOutput
        // passes on to the session, so it has to be allowed.
        if (composedCandidate) actionPress.allowLongPress = true;
        lifecycle_.press(key, actionPress, outputHandler(false, true, false));
    }
    if (observe) {
        auto testPress = press;
        // The test side detects long presses even when none is mapped, whereas the action side
        // looks for them only if the registry holds some.
        testPress.canTriggerLongPress = true;
        if (composedCandidate) testPress.allowLongPress = true;
        testLifecycle_.press(key, testPress, outputHandler(false, false, true));
    }
}

} // namespace velmora

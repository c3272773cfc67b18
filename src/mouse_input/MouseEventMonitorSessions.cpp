/*
 * Receives the tap's events and keeps each button's down and up consistent when gestures are cut
 * short. Swallowed downs are recorded in interceptedButtons_ and silencedButtons_; a reset or stop
 * moves them to owedUps_, and the up that follows is then swallowed too. If ups are still owed at
 * stop(), the button tap stays alive in a draining state and is dropped once the last one is
 * settled. The lookups at the end use a button plus an optional device, where an empty device
 * means it is not known.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "core_kit/MainThread.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitorSupport.h"

#include <QScopeGuard>

#include <utility>

namespace velmora {

using namespace monitor;

// --- Event entry.

TapDisposition MouseEventMonitor::handleTapEvent(const MouseEvent& event) {
    const std::int16_t button = buttonOf(event);
    // The previous time comes back on every return path, so an event handled inside another leaves
    // the outer one's time intact.
    const auto outerEventTime = std::exchange(handlingEventTime_, eventTimeOf(event));
    const auto restoreEventTime = qScopeGuard([&] { handlingEventTime_ = outerEventTime; });
    switch (event.type) {
    case MouseEventType::leftMouseDown:
    case MouseEventType::rightMouseDown:
    case MouseEventType::otherMouseDown: {
        forgetOwedUp(button); // a new press: the owed up went by while the tap was off
        // A leftover entry from a press whose up never arrived would otherwise be replayed at the
        // end of this new press.
        givenBackPresses_.erase(button);
        const TapDisposition verdict = draining_ ? TapDisposition::pass : handleMouseDown(event);
        // Swallowed already: a press that should have passed reaches the application at its up.
        if (event.swallowedByTap && verdict == TapDisposition::pass) givenBackPresses_[button] = event;
        return verdict;
    }
    case MouseEventType::leftMouseUp:
    case MouseEventType::rightMouseUp:
    case MouseEventType::otherMouseUp: {
        // Taken out of the table before any branch runs, so the saved down can be replayed once at
        // most.
        auto givenBack = givenBackPresses_.extract(button);
        TapDisposition verdict = TapDisposition::pass;
        // Checked before draining_: even while the tap is being retired, an up whose down was
        // swallowed must not reach the application alone.
        if (consumeOwedUp(button)) {
            if (tracing())
                trace(QStringLiteral("up_intercept reason=mapped_press button=") + QString::number(button));
            verdict = TapDisposition::swallow;
        } else if (!draining_) {
            verdict = handleMouseUp(event);
        }
        if (!givenBack) return verdict;
        const MouseEvent& down = givenBack.mapped();
        // The application has not seen this down yet, so it gets the saved down first and then a
        // synthetic up. The real up is swallowed whatever the verdict was, otherwise the
        // application would receive two ups for one down.
        replayDeferredPress(button, down.flags, down.clickCount, down.location);
        postSyntheticUp(button, event);
        if (tracing())
            trace(QStringLiteral("up_intercept reason=tap_swallowed_replay button=") +
                  QString::number(button));
        return TapDisposition::swallow;
    }
    case MouseEventType::leftMouseDragged:
    case MouseEventType::rightMouseDragged:
    case MouseEventType::otherMouseDragged:
        // Drags of a press whose down was swallowed are withheld as well, also while draining.
        if (hasOwedUp(button)) return TapDisposition::swallow;
        if (draining_) return TapDisposition::pass;
        return handleMouseDragged(event);
    case MouseEventType::tapDisabledByTimeout:
    case MouseEventType::tapDisabledByUserInput:
        resetAfterTapDisabled(event.type);
        return TapDisposition::pass;
    default:
        return TapDisposition::pass;
    }
}

// Events may have gone by unseen while the tap was off, so gestures in progress are ended here
// instead of being continued from stale state.
void MouseEventMonitor::resetAfterTapDisabled(MouseEventType reason) {
    resetSessions();
    if (modifierHolds_) modifierHolds_->forceReleaseAll(QStringLiteral("event_tap_disabled"));
    lifecycle_.resetAll();
    testLifecycle_.resetAll();
    activePhysicalSessions_.clear();
    composed_.output().finishZoom(std::nullopt);
    // A held-back press may already be released: never replay it, keep its up from the system.
    composed_.sessions().closeSessions(std::nullopt,
                                       ComposedSessionCoordinator::ClosePolicy::swallowReleases);
    oweUpsOfSwallowedDowns();
    virtualLifecycle_.resetAll();
    virtualSwipeStarts_.clear();
    activeVirtualPresses_.clear();
    publishInterceptedButtons();
    syncMovementTap();
    if (gamingAdapter_) gamingAdapter_->stopAll();
    if (draining_) {
        finishDrainingIfDone();
        return;
    }
    if (buttonTap_) {
        buttonTap_->setEnabled(true);
        if (tracing())
            trace(QStringLiteral("tap_reenabled reason=") +
                  QString::number(static_cast<std::uint32_t>(reason)));
    }
}

// --- Owed ups.

void MouseEventMonitor::oweUpsOfSwallowedDowns() {
    // merge leaves behind keys that owedUps_ already has, hence the clears afterwards.
    owedUps_.merge(interceptedButtons_);
    owedUps_.merge(silencedButtons_);
    interceptedButtons_.clear();
    silencedButtons_.clear();
}

bool MouseEventMonitor::hasOwedUp(std::int16_t button) const {
    for (const auto& key : owedUps_)
        if (key.button == button) return true;
    return false;
}

// Drops the owed ups of this button for every device, since the new press is matched by button
// number alone. If that empties the table while draining, the tap can be retired.
void MouseEventMonitor::forgetOwedUp(std::int16_t button) {
    if (owedUps_.empty()) return;
    std::erase_if(owedUps_, [&](const ButtonEventKey& key) { return key.button == button; });
    finishDrainingIfDone();
}

// Settles one entry per call: if button 4 is owed for a known device and also for an unknown one,
// it takes two ups to clear both.
bool MouseEventMonitor::consumeOwedUp(std::int16_t button) {
    for (auto it = owedUps_.begin(); it != owedUps_.end(); ++it) {
        if (it->button != button) continue;
        // Copied first, because erasing the entry invalidates the iterator and the key it points
        // to.
        const auto deviceID = it->deviceID;
        owedUps_.erase(it);
        clearDebounce(button, deviceID);
        // The composed coordinator may owe the same up; it is settled here.
        if (deviceID) composed_.settleSuppressedUp(button, *deviceID);
        normalizer_.resolve(button, false);
        finishDrainingIfDone();
        return true;
    }
    return false;
}

void MouseEventMonitor::finishDrainingIfDone() {
    if (!draining_ || !owedUps_.empty()) return;
    // Never destroy the tap inside its own callback.
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    // The conditions are tested again when the task runs: a start() in between clears draining_
    // and the tap stays in service, and a destroyed monitor makes the lock fail.
    scheduler_.schedule(0, [weak] {
        auto self = weak.lock();
        if (!self || !(*self)->draining_ || !(*self)->owedUps_.empty()) return;
        (*self)->draining_ = false;
        if ((*self)->buttonTap_) (*self)->buttonTap_->setEnabled(false);
        (*self)->buttonTap_.reset();
    });
}

// --- Reset, stop, restart.

void MouseEventMonitor::resetSessions() {
    // The end callbacks run before the table is cleared; clearing first would lose them and leave
    // the holds unreleased.
    for (auto& [key, hold] : activePhysicalModifierHolds_)
        if (hold.end) hold.end();
    activePhysicalModifierHolds_.clear();
    std::set<QString> devices;
    for (auto& [key, hold] : activeVirtualModifierHolds_) {
        if (hold.end) hold.end();
        if (key.deviceID) devices.insert(*key.deviceID);
    }
    activeVirtualModifierHolds_.clear();
    // Drops all virtual presses of a device that had a virtual hold, not just the held button.
    // With a hold on button 4 of device A, a press of button 5 on A goes too, while presses on
    // device B or without a device stay.
    std::erase_if(activeVirtualPresses_, [&](const ButtonLifecycleKey& key) {
        return key.deviceID && devices.contains(*key.deviceID);
    });
    publishInterceptedButtons();
}

void MouseEventMonitor::stop() {
    assertMainThread();
    resetSessions();
    virtualLifecycle_.resetAll();
    virtualSwipeStarts_.clear();
    activeVirtualPresses_.clear();
    syncMovementTap();
    if (gamingAdapter_) gamingAdapter_->stopAll();
    // The movement tap's callback passes every event, so no up can be owed through it and it need
    // not wait for draining.
    if (movementTap_) movementTap_->setEnabled(false);
    movementTap_.reset();
    lifecycle_.resetAll();
    testLifecycle_.resetAll();
    activePhysicalSessions_.clear();
    composed_.output().finishZoom(std::nullopt);
    // The press is still held (or just released): give it back rather than lose it.
    replayClosedPresses(composed_.sessions().closeSessions(
        std::nullopt, ComposedSessionCoordinator::ClosePolicy::replayPresses));
    // Must follow the replay, which removes the replayed buttons from interceptedButtons_. Done
    // earlier, their real ups would be owed and swallowed, leaving the application with a button
    // stuck down.
    oweUpsOfSwallowedDowns();
    // Without a button tap no up can arrive to settle the debts.
    if (!buttonTap_) {
        owedUps_.clear();
        return;
    }
    if (!owedUps_.empty()) {
        // The tap stays enabled to catch the owed ups; meanwhile handleTapEvent lets new presses
        // through unhandled.
        draining_ = true;
        return;
    }
    buttonTap_->setEnabled(false);
    buttonTap_.reset();
    draining_ = false;
}

void MouseEventMonitor::ensureStarted() {
    composed_.output().finishZoom(std::nullopt);
    composed_.sessions().closeSessions(std::nullopt,
                                       ComposedSessionCoordinator::ClosePolicy::swallowReleases);
    // With no handler and no test subscriber there is nothing to listen for, so no tap is created.
    if (hasAnyHandler() || !testEventSubscriberTokens_.empty()) start();
}

void MouseEventMonitor::replayClosedPresses(
    const std::vector<ComposedSessionCoordinator::ClosedPress>& closed) {
    for (const auto& press : closed) {
        // Presses with another disposition keep their intercepted entry, so their up is still
        // withheld.
        if (press.disposition != ComposedSessionCoordinator::ClosedPress::Disposition::replay) continue;
        replayDeferredPress(press.key.heldButton, press.press.flags, press.press.clickCount,
                            press.press.location);
        removeIntercepted(press.key.heldButton, press.key.deviceID);
    }
}

// --- Table queries and removals.

bool MouseEventMonitor::virtualGestureActive(std::int16_t button,
                                             const std::optional<QString>& deviceID) const {
    // A known device matches only its own entries, not those stored without a device; an empty
    // device matches any entry of the button. Note the key order: device first for swipe starts,
    // button first for holds.
    if (deviceID)
        return virtualSwipeStarts_.contains({deviceID, button}) ||
               activeVirtualModifierHolds_.contains({button, deviceID});
    for (const auto& [key, swipe] : virtualSwipeStarts_)
        if (key.button == button) return true;
    for (const auto& [key, hold] : activeVirtualModifierHolds_)
        if (key.button == button) return true;
    return false;
}

// An exact key wins; otherwise the button must have a single session. Asked for device A, a lone
// session without a device is accepted, but a lone session of device B, or two sessions on the
// button, gives nothing.
std::optional<ButtonLifecycleKey>
MouseEventMonitor::physicalSessionKey(std::int16_t button, const std::optional<QString>& deviceID) const {
    const ButtonLifecycleKey exact{deviceID, button};
    if (activePhysicalSessions_.contains(exact)) return exact;
    std::optional<ButtonLifecycleKey> only;
    for (const auto& [key, session] : activePhysicalSessions_) {
        if (key.button != button) continue;
        if (only) return std::nullopt;
        only = key;
    }
    if (!only) return std::nullopt;
    if (!deviceID) return only;
    return only->deviceID ? std::nullopt : only;
}

void MouseEventMonitor::clearDebounce(std::int16_t button, const std::optional<QString>& deviceID) {
    lastEventTime_.erase({button, deviceID});
    if (deviceID) lastEventTime_.erase({button, std::nullopt});
}

bool MouseEventMonitor::removeIntercepted(std::int16_t button, const std::optional<QString>& deviceID) {
    // Two separate statements on purpose: joined by ||, a hit on the first key would skip erasing
    // the entry without a device.
    const bool exact = interceptedButtons_.erase({button, deviceID}) > 0;
    const bool bare = interceptedButtons_.erase({button, std::nullopt}) > 0;
    return exact || bare;
}

bool MouseEventMonitor::removeSilenced(std::int16_t button, const std::optional<QString>& deviceID) {
    const bool exact = silencedButtons_.erase({button, deviceID}) > 0;
    const bool bare = silencedButtons_.erase({button, std::nullopt}) > 0;
    return exact || bare;
}

// --- Modifier holds.

std::optional<ActiveModifierHold>
MouseEventMonitor::beginModifierHold(std::int16_t button, const std::optional<QString>& deviceID) {
    if (registry_.modifierHolds().empty() || !masterSwitchOn()) return std::nullopt;
    // Passthrough is set per device, so it can only be asked when the device is known.
    if (deviceID) {
        const auto bundleID = frontmostBundleID();
        if (bundleID && overrides_ && overrides_->isPassthrough(*deviceID, *bundleID, button)) {
            if (tracing())
                trace(QStringLiteral("modifier_hold_rejected reason=passthrough button=%1 app=%2")
                          .arg(QString::number(button), *bundleID));
            return std::nullopt;
        }
    }
    const auto* handler = registry_.modifierHold(button, deviceID);
    if (!handler || !handler->begin) return std::nullopt;
    const InputRoute route = routeOf(deviceID);
    auto end = handler->begin(route);
    if (!end) return std::nullopt;
    // The result owns the end callback, and the hold lasts until that is called, as resetSessions
    // does for holds in its tables.
    return ActiveModifierHold{button, route, std::move(*end)};
}

// Tries the exact device, then the entry without one. Only a caller without a device falls back to
// the first entry of the button; unlike physicalSessionKey, several candidates are not refused.
MouseEventMonitor::HoldTable::iterator
MouseEventMonitor::findModifierHold(HoldTable& table, std::int16_t button,
                                    const std::optional<QString>& deviceID) {
    if (auto it = table.find({button, deviceID}); it != table.end()) return it;
    if (auto it = table.find({button, std::nullopt}); it != table.end()) return it;
    if (!deviceID) {
        for (auto it = table.begin(); it != table.end(); ++it)
            if (it->first.button == button) return it;
    }
    return table.end();
}

} // namespace velmora

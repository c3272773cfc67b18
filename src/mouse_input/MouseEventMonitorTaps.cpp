#include "mouse_input/MouseEventMonitor.h"

#include "core_kit/MainThread.h"

namespace velmora {

void MouseEventMonitor::start() {
    assertMainThread();
    if (!accessibilityTrusted()) {
        systemError(QStringLiteral("MouseEventMonitor: Accessibility permission required"));
        return;
    }
    draining_ = false; // a tap kept for owed ups serves again
    if (!buttonTap_ && !createButtonTap()) return;
    publishInterceptedButtons(); // the master switch may have changed what the tap decides alone
    if (movementTap_) {
        syncMovementTap();
        return;
    }
    if (createMovementTap()) syncMovementTap();
}

bool MouseEventMonitor::createButtonTap() {
    if (!taps_) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create event tap"));
        return false;
    }
    EventTapOptions options{kButtonTapEventMask, EventTapPlacement::headInsert, false};
    auto tap = taps_->createTap(options, [this](const MouseEvent& event) { return handleTapEvent(event); });
    if (!tap) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create event tap"));
        return false;
    }
    InterceptedButtons buttons = computeInterceptedButtons(); // a walk of every handler: once
    tap->setInterceptedButtons(buttons);
    tap->setWheelStepHandler([this](const WheelStep& step) { return handleWheelStep(step); });
    // A tap that never reaches the main loop would leave gestures silently dead: drop it and retry later.
    if (!tap->attach()) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create event tap run-loop source"));
        return false;
    }
    tap->setEnabled(true);
    publishedButtons_ = std::move(buttons);
    buttonTap_ = std::move(tap);
    return true;
}

bool MouseEventMonitor::createMovementTap() {
    EventTapOptions options{kMovementTapEventMask, EventTapPlacement::headInsert, true};
    auto tap = taps_->createTap(options, [this](const MouseEvent& event) {
        handleMovementTapEvent(event);
        return TapDisposition::pass;
    });
    if (!tap) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create movement event tap"));
        return false;
    }
    if (!tap->attach()) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create movement run-loop source"));
        return false;
    }
    tap->setEnabled(false);
    movementTap_ = std::move(tap);
    return true;
}

void MouseEventMonitor::syncMovementTap() {
    assertMainThread();
    if (!movementTap_) return;
    const bool wanted = !virtualSwipeStarts_.empty();
    if (movementTap_->isEnabled() != wanted) movementTap_->setEnabled(wanted);
}

WheelStepDisposition MouseEventMonitor::handleWheelStep(const WheelStep& step) {
    assertMainThread();
    if (step.deltaY == 0 && step.deltaX == 0) return WheelStepDisposition::pass;
    const auto event = step.deltaY > 0   ? ComposedPrimaryEvent::wheelUp()
                       : step.deltaY < 0 ? ComposedPrimaryEvent::wheelDown()
                       : step.deltaX > 0 ? ComposedPrimaryEvent::wheelRight()
                                         : ComposedPrimaryEvent::wheelLeft();
    switch (handleComposedWheel(event, step.deltaY, std::nullopt)) {
    case ComposedWheelOutcome::horizontalScrollLeft:
        return WheelStepDisposition::scrollLeft;
    case ComposedWheelOutcome::horizontalScrollRight:
        return WheelStepDisposition::scrollRight;
    case ComposedWheelOutcome::consumed:
        return WheelStepDisposition::swallow;
    case ComposedWheelOutcome::passThrough:
        break;
    }
    return WheelStepDisposition::pass;
}

InterceptedButtons MouseEventMonitor::computeInterceptedButtons() const {
    InterceptedButtons out;
    out.all = !testEventSubscriberTokens_.empty();
    if (out.all) return out;
    // Buttons every press of which asks: gestures other than clicks.
    std::set<std::int16_t> asking;
    for (const auto& [id, h] : registry_.swipes())
        asking.insert(h.button);
    for (const auto& [id, h] : registry_.longPresses())
        asking.insert(h.button);
    for (const auto& [id, h] : registry_.modifierHolds())
        asking.insert(h.button);
    for (const auto& [id, h] : registry_.composed()) {
        asking.insert(h.heldButton);
        if (const auto* entry = registry_.composedIndex().entry(id); entry && !entry->primaryEvent.isWheel())
            asking.insert(entry->primaryEvent.button);
    }
    out.buttons = asking;
    // A held press keeps its button seen until its up, whatever the tables did meanwhile; it does not
    // make a button of mapped clicks ask, though: the next click, read while the main thread is still
    // behind with this one, would wait on it and, past the tap's bound, reach the application.
    for (const auto& key : interceptedButtons_)
        out.buttons.insert(key.button);
    for (const auto& key : silencedButtons_)
        out.buttons.insert(key.button);
    for (const auto& [key, session] : activePhysicalSessions_)
        out.buttons.insert(key.button);
    for (const auto& [id, h] : registry_.clicks())
        out.buttons.insert(h.button);
    for (const auto& key : activeVirtualPresses_)
        out.buttons.insert(key.button);
    if (gamingAdapter_) out.buttons.merge(gamingAdapter_->claimedButtons());

    // Buttons whose only handlers are clicks with given modifiers: the tap passes a press with other
    // modifiers at once. Gaming mice and virtual presses make every press ask; so do per-application
    // overrides of a button, which depend on the device and the frontmost application.
    if (gamingAdapter_ || !activeVirtualPresses_.empty()) return out;
    if (overrides_) asking.merge(overrides_->buttonsWithBaseOverrides());
    for (const auto& [id, h] : registry_.clicks()) {
        if (asking.contains(h.button)) continue;
        const std::uint64_t flags = eventFlagsOfHandlerModifiers(h.modifiers);
        out.handledModifiers[h.button].insert(flags);
        // A mapped click is swallowed on the tap's thread, so a slow main thread delays its action but
        // never drops it. A press of another device the handler is not bound to is given back at its up.
        if (!h.isStub && masterSwitchOn()) out.swallowedModifiers[h.button].insert(flags);
    }
    // Clicks alone on a button: its drags change nothing, so the tap reads no motion for them.
    for (const auto& [button, sets] : out.handledModifiers)
        out.withoutDrags.insert(button);
    return out;
}

void MouseEventMonitor::publishInterceptedButtons() {
    if (!buttonTap_ || rebuildDepth_ > 0) return;
    auto buttons = computeInterceptedButtons();
    if (buttons == publishedButtons_) return;
    publishedButtons_ = std::move(buttons);
    buttonTap_->setInterceptedButtons(publishedButtons_);
}

} // namespace velmora

#include "mouse_input/MouseEventMonitor.h"

#include "core/MainThread.h"

namespace velmora {

void MouseEventMonitor::start() {
    assertMainThread();
    if (!accessibilityTrusted()) {
        systemError(QStringLiteral("MouseEventMonitor: Accessibility permission required"));
        return;
    }
    draining_ = false; // a tap kept for owed ups serves again
    if (!buttonTap_ && !createButtonTap()) return;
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
    tap->setInterceptedButtons(computeInterceptedButtons());
    tap->setWheelStepHandler([this](const WheelStep& step) { return handleWheelStep(step); });
    // A tap that never reaches the main loop would leave gestures silently dead: drop it and retry later.
    if (!tap->attach()) {
        systemError(QStringLiteral("MouseEventMonitor: Failed to create event tap run-loop source"));
        return false;
    }
    tap->setEnabled(true);
    publishedButtons_ = computeInterceptedButtons();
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
    for (const auto& [id, h] : registry_.clicks())
        out.buttons.insert(h.button);
    for (const auto& [id, h] : registry_.swipes())
        out.buttons.insert(h.button);
    for (const auto& [id, h] : registry_.longPresses())
        out.buttons.insert(h.button);
    for (const auto& [id, h] : registry_.modifierHolds())
        out.buttons.insert(h.button);
    for (const auto& [id, h] : registry_.composed()) {
        out.buttons.insert(h.heldButton);
        if (const auto* entry = registry_.composedIndex().entry(id); entry && !entry->primaryEvent.isWheel())
            out.buttons.insert(entry->primaryEvent.button);
    }
    // A held press keeps its button seen until its up, whatever the tables did meanwhile.
    for (const auto& key : interceptedButtons_)
        out.buttons.insert(key.button);
    for (const auto& key : silencedButtons_)
        out.buttons.insert(key.button);
    for (const auto& [key, session] : activePhysicalSessions_)
        out.buttons.insert(key.button);
    for (const auto& key : activeVirtualPresses_)
        out.buttons.insert(key.button);
    if (gamingAdapter_) out.buttons.merge(gamingAdapter_->claimedButtons());

    // Buttons whose only handlers are clicks with given modifiers: the tap passes a press with other
    // modifiers at once. Anything else about a button (its other gestures, a held press, gaming mice,
    // per-application overrides, which depend on the device and the frontmost application) asks.
    if (overrides_ || gamingAdapter_ || !activeVirtualPresses_.empty()) return out;
    std::set<std::int16_t> asking;
    for (const auto& [id, h] : swipeHandlers_)
        asking.insert(h.button);
    for (const auto& [id, h] : longPressHandlers_)
        asking.insert(h.button);
    for (const auto& [id, h] : modifierHoldHandlers_)
        asking.insert(h.button);
    for (const auto& [id, h] : composedHandlers_) {
        asking.insert(h.heldButton);
        if (const auto* entry = composedSessions_.index().entry(id); !entry || !entry->primaryEvent.isWheel())
            asking.insert(entry ? entry->primaryEvent.button : h.heldButton);
    }
    for (const auto& key : interceptedButtons_)
        asking.insert(key.button);
    for (const auto& key : silencedButtons_)
        asking.insert(key.button);
    for (const auto& [key, session] : activePhysicalSessions_)
        asking.insert(key.button);
    for (const auto& [id, h] : handlers_)
        if (!asking.contains(h.button))
            out.handledModifiers[h.button].insert(std::uint64_t{h.modifiers} << 12); // event flag bits
    return out;
}

void MouseEventMonitor::publishInterceptedButtons() {
    if (!buttonTap_) return;
    auto buttons = computeInterceptedButtons();
    if (buttons == publishedButtons_) return;
    publishedButtons_ = std::move(buttons);
    buttonTap_->setInterceptedButtons(publishedButtons_);
}

} // namespace velmora

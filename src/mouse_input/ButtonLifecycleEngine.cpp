/*
 * Turns presses and releases into gestures by moving phase_ between idle, pressed, clickPending
 * and longPressTriggered. A press stores its details in pressContext_; its release either delivers
 * a click at once or parks it in pendingClick_ until a later event, a flush or the double-click
 * timer settles it. State is cleared or moved into locals before deliver runs a handler, because
 * the handler may call back into the engine. A timer id of 0 means that no timer is running.
 */
#include "mouse_input/ButtonLifecycleEngine.h"

#include "mouse_input/ButtonLifecycleCoordinator.h"

#include <algorithm>

namespace velmora {

namespace {
InputRoute preferKnown(const InputRoute& route, const InputRoute& fallback) {
    return route.isUnknown() ? fallback : route;
}
} // namespace

ButtonLifecycleEngine::ButtonLifecycleEngine(Config config, Scheduler& scheduler,
                                             ButtonLifecycleCoordinator* owner, ButtonLifecycleKey key)
    : config_(config), scheduler_(scheduler), owner_(owner), key_(std::move(key)) {}

// Timers capture a plain `this`; cancelling them here means a dropped engine never fires.
ButtonLifecycleEngine::~ButtonLifecycleEngine() {
    if (pendingClick_ && pendingClick_->timer) scheduler_.cancel(pendingClick_->timer);
    if (longPressTimer_) scheduler_.cancel(longPressTimer_);
}

void ButtonLifecycleEngine::press(const Press& press, const OutputHandler& onOutput) {
    // Kept because a long press usually comes from the timer, after this call has returned.
    pressHandler_ = onOutput;
    if (continuesPendingClick(press)) {
        const InputRoute route = preferKnown(press.route, pendingClick_->route);
        scheduler_.cancel(pendingClick_->timer);
        pendingClick_.reset();
        startPress(press, 2, route);
        return; // the second click of a double click never starts a long-press timer
    }
    if (pendingClick_) {
        // The engine stays in its coordinator's table: the press below reuses it.
        deferRemoval_ = true;
        // The old click goes out as a single click before the new press takes over; the other way
        // round, the flush would set the phase back to idle under the new press.
        flushPendingClick();
        deferRemoval_ = false;
    }
    // A count of 2 or more is accepted even with no pending click: the release then gives a double
    // click, and no long-press timer starts.
    const std::int64_t clickCount = std::max<std::int64_t>(press.clickCount, 1);
    startPress(press, clickCount, press.route);
    if (press.allowLongPress && clickCount == 1)
        longPressTimer_ = scheduler_.schedule(config_.longPressDuration, [this] { onLongPressTimer(); });
}

// The second click of a double click: same button, modifiers and route, pressed within the interval
// after the first click's release by the events' own times (a burst handled late keeps its gaps).
bool ButtonLifecycleEngine::continuesPendingClick(const Press& press) const {
    if (!pendingClick_ || pendingClick_->button != press.button ||
        pendingClick_->modifiers != press.modifiers || !pendingClick_->route.isCompatible(press.route))
        return false;
    // With an interval of 0.3, a first click released at 10.00 is continued by a press at 10.25
    // but not by one at 10.35, even if the timer has not run yet. When either time is unknown, it
    // is enough that the click is still pending.
    return !press.time || !pendingClick_->releasedAt ||
           *press.time - *pendingClick_->releasedAt <= config_.doubleClickInterval;
}

void ButtonLifecycleEngine::startPress(const Press& press, std::int64_t clickCount, InputRoute route) {
    phase_ = {Phase::Kind::pressed, press.button};
    pressContext_ =
        PressContext{press.button,         press.modifiers,           clickCount, std::move(route),
                     press.allowLongPress, press.canTriggerLongPress, press.time};
    cancelLongPressTimer();
}

void ButtonLifecycleEngine::release(std::int16_t button, const InputRoute& releaseRoute,
                                    bool emitSingleClickImmediately, const OutputHandler& onOutput,
                                    std::optional<double> time) {
    const auto keepAlive = weak_from_this().lock(); // the long-press handler may drop this engine
    // Covers events handled late: pressed at 5.0 and released at 5.6 with a duration of 0.5 is a
    // long press although the timer has not run. A non-zero longPressTimer_ is required, so a
    // press whose timer never started, or was stopped by cancelLongPress, stays a click.
    if (longPressTimer_ && time && phase_.is(Phase::Kind::pressed, button) && pressContext_ &&
        pressContext_->time && *time - *pressContext_->time >= config_.longPressDuration) {
        scheduler_.cancel(longPressTimer_);
        onLongPressTimer(); // held long enough: what the timer would have done, had it had the chance
    }
    cancelLongPressTimer();
    // After a delivered long press the phase is longPressTriggered, so the release falls through
    // to reset and adds no click. If canTriggerLongPress was false, the press is still in place
    // and is released as a click.
    if (phase_.is(Phase::Kind::pressed, button) && pressContext_)
        releasePressed(releaseRoute, emitSingleClickImmediately, onOutput, time);
    else if (phase_.is(Phase::Kind::clickPending, button) && pendingClick_)
        releasePending(releaseRoute, onOutput, time);
    else
        reset(); // a release that matches no press clears everything silently
}

void ButtonLifecycleEngine::releasePressed(const InputRoute& releaseRoute, bool emitSingleClickImmediately,
                                           const OutputHandler& onOutput, std::optional<double> time) {
    const PressContext context = std::move(*pressContext_);
    pressContext_.reset();
    const InputRoute route = preferKnown(releaseRoute, context.route);
    if (context.clickCount >= 2) {
        phase_ = Phase::idle();
        deliver(onOutput, DoubleClick{context.button, context.modifiers, route, time});
    } else if (emitSingleClickImmediately) {
        phase_ = Phase::idle();
        deliver(onOutput, SingleClick{context.button, context.modifiers, route, time});
    } else {
        const std::int16_t button = context.button;
        const TimerId timer =
            scheduler_.schedule(config_.doubleClickInterval, [this, button] { onDoubleClickTimer(button); });
        // The handler is stored for the timer, which fires after this call; the release time is
        // stored so that the single click reports when it was made, not when the interval ran out.
        pendingClick_ = PendingClick{button, context.modifiers, route, timer, onOutput, time};
        phase_ = {Phase::Kind::clickPending, button};
    }
}

// Reached by a release that finds the first click still pending with no press in between; it
// counts as the second click.
void ButtonLifecycleEngine::releasePending(const InputRoute& releaseRoute, const OutputHandler& onOutput,
                                           std::optional<double> time) {
    const PendingClick pending = std::move(*pendingClick_);
    pendingClick_.reset();
    scheduler_.cancel(pending.timer);
    phase_ = Phase::idle();
    deliver(onOutput,
            DoubleClick{pending.button, pending.modifiers, preferKnown(releaseRoute, pending.route), time});
}

void ButtonLifecycleEngine::onLongPressTimer() {
    longPressTimer_ = 0;
    if (phase_.kind != Phase::Kind::pressed || !pressContext_ || !pressContext_->canTriggerLongPress) return;
    // A press at 5.0 with a duration of 0.5 reports 5.5, however late the timer runs.
    const auto at =
        pressContext_->time ? std::optional(*pressContext_->time + config_.longPressDuration) : std::nullopt;
    const LongPress output{pressContext_->button, pressContext_->route, at};
    phase_ = {Phase::Kind::longPressTriggered, output.button};
    pressContext_.reset();
    const OutputHandler handler = pressHandler_; // the handler may press this engine again
    deliver(handler, output);
}

void ButtonLifecycleEngine::onDoubleClickTimer(std::int16_t button) {
    if (!pendingClick_ || pendingClick_->button != button) return;
    pendingClick_->timer = 0; // it has fired
    flushPendingClick();
}

void ButtonLifecycleEngine::cancelLongPress(std::int16_t button) {
    // Only the timer stops: the press stays in place and its release can still make a click.
    if (phase_.is(Phase::Kind::pressed, button)) cancelLongPressTimer();
}

void ButtonLifecycleEngine::flushPendingClick() {
    if (!pendingClick_) return;
    const PendingClick pending = std::move(*pendingClick_);
    pendingClick_.reset();
    if (pending.timer) scheduler_.cancel(pending.timer);
    phase_ = Phase::idle();
    deliver(pending.onOutput,
            SingleClick{pending.button, pending.modifiers, pending.route, pending.releasedAt});
}

// Drops a pending click without delivering it, unlike flushPendingClick, and does not tell the
// owner.
void ButtonLifecycleEngine::reset() {
    if (pendingClick_ && pendingClick_->timer) scheduler_.cancel(pendingClick_->timer);
    pendingClick_.reset();
    cancelLongPressTimer();
    pressContext_.reset();
    phase_ = Phase::idle();
}

void ButtonLifecycleEngine::cancelLongPressTimer() {
    if (!longPressTimer_) return;
    scheduler_.cancel(longPressTimer_);
    longPressTimer_ = 0;
}

void ButtonLifecycleEngine::deliver(const OutputHandler& onOutput, const Output& output) {
    const auto keepAlive = weak_from_this().lock(); // the owner may drop this engine below
    if (onOutput) onOutput(output);
    // The owner is asked after the handler has run, so a handler that presses again has already
    // moved the phase off idle.
    if (owner_ && !deferRemoval_) owner_->removeIfIdle(key_);
}

} // namespace velmora

/*
 * Routes fed mouse events through simulated taps. A created tap is kept as a raw pointer in the
 * owner's list and takes itself out when destroyed, so the owner must outlive its taps. The button
 * helpers set the pointer position, build an event and pass it to feed, which offers it to active
 * taps first and, if none swallows it, to listen-only ones, then records the outcome. Taps that
 * are not attached or not enabled are skipped by feed.
 */
#include "platform/sim/SimMouseEventTaps.h"

#include <algorithm>

namespace velmora {

SimMouseEventTap::SimMouseEventTap(SimMouseEventTaps& owner, EventTapOptions options,
                                   MouseEventTaps::Callback callback)
    : owner_(owner), options_(options), callback_(std::move(callback)) {}

SimMouseEventTap::~SimMouseEventTap() {
    owner_.forget(this);
}

bool SimMouseEventTap::attach() {
    attached_ = owner_.attachAllowed(options_);
    return attached_;
}

std::unique_ptr<MouseEventTap> SimMouseEventTaps::createTap(const EventTapOptions& options,
                                                            Callback callback) {
    // A refused creation returns before counting, so createdCount covers only taps that were made.
    if (options.listenOnly ? failListenCreate_ : failActiveCreate_) return nullptr;
    (options.listenOnly ? listenCreated_ : activeCreated_)++;
    auto tap = std::make_unique<SimMouseEventTap>(*this, options, std::move(callback));
    taps_.push_back(tap.get());
    return tap;
}

void SimMouseEventTaps::forget(SimMouseEventTap* tap) {
    taps_.erase(std::remove(taps_.begin(), taps_.end(), tap), taps_.end());
}

SimMouseEventTap* SimMouseEventTaps::activeTap() const {
    for (auto* tap : taps_)
        if (!tap->options().listenOnly) return tap;
    return nullptr;
}

SimMouseEventTap* SimMouseEventTaps::listenOnlyTap() const {
    for (auto* tap : taps_)
        if (tap->options().listenOnly) return tap;
    return nullptr;
}

// Without grab semantics this filter lets everything through. With them, a press must be in the
// tap's intercepted set, and other events of that button get through only while it is in
// grabbedPresses_. For example, with button 2 intercepted, down 2, drag 2 and up 2 reach the tap,
// while a drag 2 without its down does not.
bool SimMouseEventTaps::activeTapSees(SimMouseEventTap& tap, const MouseEvent& event) {
    if (!grabSemantics_) return true;
    const auto button = event.buttonNumber;
    auto held = std::find(grabbedPresses_.begin(), grabbedPresses_.end(), button);
    const bool isDown = isButtonDown(event.type);
    const bool isUp = isButtonUp(event.type);
    if (isDown) {
        if (!tap.interceptedButtons().contains(button)) return false;
        if (held == grabbedPresses_.end()) grabbedPresses_.push_back(button);
        return true;
    }
    if (held == grabbedPresses_.end()) return false;
    // The up itself still gets through; the erased entry only closes the button for later events.
    if (isUp) grabbedPresses_.erase(held);
    return true;
}

TapDisposition SimMouseEventTaps::feed(const MouseEvent& event) {
    TapDisposition result = TapDisposition::pass;
    bool reached = false;
    const auto bit = eventMaskBit(event.type);
    // Index walk: a callback may add or drop taps (start/stop) while the event is delivered.
    for (std::size_t i = 0; i < taps_.size(); ++i) {
        SimMouseEventTap* tap = taps_[i];
        if (tap->options().listenOnly || !tap->isAttached() || !tap->isEnabled()) continue;
        // The mask test comes first: activeTapSees changes the grab records, so an event type the
        // tap did not ask for must not get there.
        if (!(tap->options().eventMask & bit) || !activeTapSees(*tap, event)) continue;
        reached = true;
        if (tap->deliver(event) == TapDisposition::swallow) {
            result = TapDisposition::swallow;
            break;
        }
    }
    if (result == TapDisposition::pass) {
        for (auto* tap : taps_)
            if (tap->options().listenOnly && tap->isAttached() && tap->isEnabled() &&
                (tap->options().eventMask & bit))
                tap->deliver(event);
    }
    deliveries_.push_back({event, result, reached});
    return result;
}

MouseEventType SimMouseEventTaps::downType(std::int16_t button) {
    return button == 0   ? MouseEventType::leftMouseDown
           : button == 1 ? MouseEventType::rightMouseDown
                         : MouseEventType::otherMouseDown;
}
MouseEventType SimMouseEventTaps::upType(std::int16_t button) {
    return button == 0   ? MouseEventType::leftMouseUp
           : button == 1 ? MouseEventType::rightMouseUp
                         : MouseEventType::otherMouseUp;
}
MouseEventType SimMouseEventTaps::dragType(std::int16_t button) {
    return button == 0   ? MouseEventType::leftMouseDragged
           : button == 1 ? MouseEventType::rightMouseDragged
                         : MouseEventType::otherMouseDragged;
}

TapDisposition SimMouseEventTaps::down(std::int16_t button, QPointF at, std::uint64_t flags,
                                       std::int64_t clickCount) {
    // The pointer moves before delivery, so a callback that asks for pointerLocation gets the new
    // position.
    pointer_ = at;
    return feed({downType(button), button, at, flags, clickCount, now_});
}

TapDisposition SimMouseEventTaps::drag(std::int16_t button, QPointF at, std::uint64_t flags) {
    pointer_ = at;
    return feed({dragType(button), button, at, flags, 0, now_});
}

TapDisposition SimMouseEventTaps::up(std::int16_t button, QPointF at, std::uint64_t flags,
                                     std::int64_t clickCount) {
    pointer_ = at;
    return feed({upType(button), button, at, flags, clickCount, now_});
}

void SimMouseEventTaps::move(QPointF at) {
    pointer_ = at;
    feed({MouseEventType::mouseMoved, 0, at, 0, 0, now_});
}

void SimMouseEventTaps::disableActiveTaps(MouseEventType reason) {
    // Index walk: a callback may add or drop taps (start/stop) while the event is delivered.
    for (std::size_t i = 0; i < taps_.size(); ++i) {
        SimMouseEventTap* tap = taps_[i];
        if (tap->options().listenOnly || !tap->isAttached()) continue;
        // The tap is off before it hears the reason, so a callback that calls setEnabled(true)
        // leaves it on.
        tap->setEnabled(false);
        tap->deliver({reason, 0, pointer_, 0, 0, now_});
    }
    // Presses held at this moment are forgotten: under grab semantics their later drags and ups no
    // longer reach active taps.
    grabbedPresses_.clear();
}

} // namespace velmora

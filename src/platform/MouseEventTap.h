#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace velmora {

// Event types as the taps report them (the numbering the monitor's chains are written against).
enum class MouseEventType : std::uint32_t {
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    otherMouseDown = 25,
    otherMouseUp = 26,
    otherMouseDragged = 27,
    // Notices, not input: the system stopped the tap (it answered too slowly, or the user disabled it).
    tapDisabledByTimeout = 0xFFFFFFFE,
    tapDisabledByUserInput = 0xFFFFFFFF,
};

// Bit of one event type in a tap's event mask (0 for the notices, which every tap receives).
constexpr std::uint64_t eventMaskBit(MouseEventType type) {
    const auto raw = static_cast<std::uint32_t>(type);
    return raw < 64 ? (std::uint64_t{1} << raw) : 0;
}
// Left, right and other mouse down, up and dragged: 0x0E0000DE.
inline constexpr std::uint64_t kButtonTapEventMask = 0x0E0000DE;
inline constexpr std::uint64_t kMovementTapEventMask = 0x20; // mouse moved

// One mouse event. Buttons use the monitor's numbering: 0 left, 1 right, 2 middle, 3 and up further
// buttons (X11 buttons 8 and 9, back and forward, are 3 and 4); wheel buttons never appear.
struct MouseEvent {
    MouseEventType type = MouseEventType::leftMouseDown;
    std::int16_t buttonNumber = 0; // meaningful for the other-mouse types; 0/1 for left/right
    QPointF location;              // global, device-independent pixels, y grows downward
    std::uint64_t flags = 0;       // modifier flags: shift 0x20000, control 0x40000, option 0x80000,
                                   // command 0x100000, caps lock 0x10000, Fn 0x800000
    std::int64_t clickCount = 1;   // the system's click count for downs and ups
    double timestamp = 0;          // when it happened (not when read): monotonic seconds; 0 unknown
    // A press the tap swallowed on its own thread (InterceptedButtons::swallowsAtOnce): the owner's
    // answer is not waited for, and a press the owner would have passed must be given back by it.
    bool swallowedByTap = false;
    // The up that ends a press because its mouse was unplugged: the press ends without its click.
    bool deviceGone = false;
};

constexpr bool isButtonDown(MouseEventType type) {
    return type == MouseEventType::leftMouseDown || type == MouseEventType::rightMouseDown ||
           type == MouseEventType::otherMouseDown;
}
constexpr bool isButtonUp(MouseEventType type) {
    return type == MouseEventType::leftMouseUp || type == MouseEventType::rightMouseUp ||
           type == MouseEventType::otherMouseUp;
}
// The monitor's button number of a down or up: 0 left, 1 right, else the event's own number.
constexpr std::int16_t monitorButtonOf(const MouseEvent& event) {
    switch (event.type) {
    case MouseEventType::leftMouseDown:
    case MouseEventType::leftMouseUp:
        return 0;
    case MouseEventType::rightMouseDown:
    case MouseEventType::rightMouseUp:
        return 1;
    default:
        return event.buttonNumber;
    }
}

// What the tap callback answers for one event; a listen-only tap's answer is ignored.
enum class TapDisposition { pass, swallow };

// One wheel step of a grabbed mouse, offered while one of its intercepted presses is held (composed
// hold-and-wheel gestures). Notches; deltaY > 0 is up, deltaX > 0 is right.
struct WheelStep {
    double deltaY = 0;
    double deltaX = 0;
    double timestamp = 0;
};
// What becomes of the step: passed unchanged, swallowed, or turned into a sideways scroll.
enum class WheelStepDisposition { pass, swallow, scrollLeft, scrollRight };

enum class EventTapPlacement { headInsert, tailAppend };

struct EventTapOptions {
    std::uint64_t eventMask = 0;
    EventTapPlacement placement = EventTapPlacement::headInsert;
    bool listenOnly = false; // cannot swallow; sees events after they were delivered
};

// Shift, control, option and command: the modifier flags handlers are registered with.
inline constexpr std::uint64_t kHandlerModifierFlags = 0x20000 | 0x40000 | 0x80000 | 0x100000;
// Handlers keep those flags shifted down by this; the two conversions below are the only place it is.
inline constexpr int kHandlerModifierShift = 12;
constexpr std::uint32_t handlerModifiersOfEventFlags(std::uint64_t eventFlags) {
    return static_cast<std::uint32_t>((eventFlags & kHandlerModifierFlags) >> kHandlerModifierShift);
}
constexpr std::uint64_t eventFlagsOfHandlerModifiers(std::uint32_t modifiers) {
    return (std::uint64_t{modifiers} << kHandlerModifierShift) & kHandlerModifierFlags;
}
static_assert(eventFlagsOfHandlerModifiers(handlerModifiersOfEventFlags(kHandlerModifierFlags)) ==
              kHandlerModifierFlags);

// The buttons the owner of an active tap wants to see. Backends that can only intercept buttons they
// have grabbed (X11 passive grabs) grab exactly these; backends that see everything may ignore it.
struct InterceptedButtons {
    bool all = false;               // every button (the gesture test is watching)
    std::set<std::int16_t> buttons; // monitor numbering
    // Per button, the modifier sets (flags & kHandlerModifierFlags) of the presses the owner handles:
    // a press with another set passes at once, on the tap's own thread. A button absent here has every
    // press asked about.
    std::map<std::int16_t, std::set<std::uint64_t>> handledModifiers = {};
    // Per button, the modifier sets whose presses the tap swallows at once, on its own thread, and
    // reports as swallowedByTap: mapped clicks on every device, the button having no other gesture.
    std::map<std::int16_t, std::set<std::uint64_t>> swallowedModifiers = {};
    // Buttons whose presses need no drags (only clicks are handled there): a backend that reads motion
    // only while a press needs it reads none while only these are held.
    std::set<std::int16_t> withoutDrags = {};
    bool contains(std::int16_t button) const { return all || buttons.contains(button); }
    // Whether a press must wait for the owner's answer (false: it is known to pass).
    bool asksAbout(std::int16_t button, std::uint64_t flags) const {
        if (all) return true;
        if (!buttons.contains(button)) return false;
        const auto sets = handledModifiers.find(button);
        return sets == handledModifiers.end() || sets->second.contains(flags & kHandlerModifierFlags);
    }
    bool swallowsAtOnce(std::int16_t button, std::uint64_t flags) const {
        if (all) return false;
        const auto sets = swallowedModifiers.find(button);
        return sets != swallowedModifiers.end() && sets->second.contains(flags & kHandlerModifierFlags);
    }
    bool operator==(const InterceptedButtons&) const = default;
};

// One event tap. Events arrive on the main thread, one at a time, through the callback given at
// creation; the callback answers synchronously. Contract for an active tap:
//  - a press whose down was delivered has its drags and up delivered too, even if its button left the
//    intercepted set meanwhile (the monitor keeps held buttons in the set, but must not rely on it);
//  - a press the owner does not start answering within the tap's bound passes, and the owner hears
//    neither it nor its release; or, where the tap can give a press back later, it is kept back and
//    the owner's answer, when it comes, decides it: one outcome, never both; a slow owner costs
//    latency, not the tap;
//  - when the tap stops delivering (grab broken), it reports a tapDisabled* notice through the
//    callback and stays disabled until setEnabled(true);
//  - a swallowed event never reaches an application; a passed one does, unchanged.
class MouseEventTap {
public:
    virtual ~MouseEventTap() = default;
    // Hooks the tap into the main loop so events start arriving; false when that cannot be done.
    virtual bool attach() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Replaces the set; called on every change of the handler tables and of the held buttons.
    virtual void setInterceptedButtons(const InterceptedButtons& buttons) = 0;
    // Where wheel steps are offered (main thread, answered synchronously). Backends that cannot hold a
    // wheel step back ignore it.
    virtual void setWheelStepHandler(std::function<WheelStepDisposition(const WheelStep&)> handler) {
        (void)handler;
    }
};

// The platform service: creates taps, posts replayed presses, reads the pointer.
class MouseEventTaps {
public:
    using Callback = std::function<TapDisposition(const MouseEvent&)>;

    virtual ~MouseEventTaps() = default;
    // A new, enabled tap, not yet attached; null when the system refuses one.
    virtual std::unique_ptr<MouseEventTap> createTap(const EventTapOptions& options, Callback callback) = 0;
    // Posts a press (down or up) that the program held back; its own taps never see it again.
    virtual void postReplayedEvent(const MouseEvent& event) = 0;
    // The pointer's current global location.
    virtual QPointF pointerLocation() const = 0;
};

} // namespace velmora

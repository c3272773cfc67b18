#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// Marks in `userData`: the program's own wheel events pass every scroll tap untouched; pans of
// gaming mice's tilt buttons are processed like hardware scrolls.
inline constexpr std::uint64_t kOwnScrollEventMarker = 0x56454C4D4F524131ull;
inline constexpr std::uint64_t kPanScrollEventMarker = 0x56454C4D4F524132ull;

// One scroll-wheel event. Lines are notches; points are pixels where the device gives them (0 for a
// plain notched wheel). Positive vertical is up, positive horizontal is left.
struct ScrollWheelEvent {
    double lineY = 0;
    double lineX = 0;
    double pointY = 0;
    double pointX = 0;
    bool continuous = false;     // touchpads and free-spinning high-resolution wheels
    std::uint64_t flags = 0;     // modifier flags as in MouseEvent
    std::uint64_t userData = 0;  // one of the markers above, else 0
    bool composedProbed = false; // the input road already offered the step to composed gestures
    double timestamp = 0;        // seconds, monotonic
    bool operator==(const ScrollWheelEvent&) const = default;
};

// An active tap of scroll-wheel events. The callback runs on the main thread and answers the event
// to pass on (possibly rewritten) or nothing to drop it.
class ScrollWheelTap {
public:
    virtual ~ScrollWheelTap() = default;
    virtual bool attach() = 0; // false when events cannot be routed through the tap
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Whether wheel-tilt mappings are bound. A road that sees the tilt only by grabbing it (X11) grabs
    // it while they are; the others see every wheel event anyway and ignore it.
    virtual void setTiltWanted(bool wanted) { (void)wanted; }
};

class ScrollWheelTaps {
public:
    using Callback = std::function<std::optional<ScrollWheelEvent>(const ScrollWheelEvent&)>;

    virtual ~ScrollWheelTaps() = default;
    // Null when the input road cannot hold wheel events back.
    virtual std::unique_ptr<ScrollWheelTap> createTap(Callback callback) = 0;
    // Whether the vertical wheel passes through the tap, so it can be smoothed or reversed; a road
    // that sees only the wheel's tilt answers false.
    virtual bool holdsVerticalWheel() const { return true; }
};

} // namespace velmora

#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// Phase bits shared by the magnify and Dock-swipe gestures.
enum class GesturePhase : std::uint32_t { began = 1, changed = 2, ended = 4 };

// Synthesized trackpad gestures: magnify (pinch) events and the Dock swipes that switch Spaces.
// Implementations fill the system's event fields; callers only say phase and amount.
class GestureEventPoster {
public:
    enum class DockSwipeResult {
        posted,
        swipeEventCreateFailed,
        velocityEventCreateFailed,
        containerCreateFailed
    };

    virtual ~GestureEventPoster() = default;

    // One magnify gesture event at the HID event tap; false when it cannot be created.
    virtual bool postMagnify(GesturePhase phase, double magnification) = 0;

    // Whether this system switches Spaces through Dock-swipe events (newer systems) rather than the
    // legacy gesture events.
    virtual bool usesDockSwipeEvents() const = 0;
    // Looks up the functions Dock swipes need; true only when every one of them is present.
    virtual bool resolveDockSwipeFunctions() = 0;
    // One Dock-swipe frame at the session tap; the velocity is sent only on the last frame.
    virtual DockSwipeResult postDockSwipe(GesturePhase phase, double progress,
                                          std::optional<double> velocity) = 0;
    // One legacy Space-switch gesture event at the session tap; false when it cannot be created.
    virtual bool postLegacySpaceSwipe(GesturePhase phase, double progress, double velocity) = 0;
};

} // namespace velmora

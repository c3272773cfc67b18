#pragma once

#include "platform/GestureEventPoster.h"
#include "platform/linux/X11Connection.h"

#include <mutex>

namespace velmora {

// Spaces are EWMH desktops: the last frame of a Dock swipe asks the window manager for the desktop to
// the left or right (_NET_CURRENT_DESKTOP, no wrap at the ends). Pinch gestures have no X equivalent.
// Gesture frames come from any thread: a connection of its own, opened at first use.
class X11SpaceSwitcher final : public GestureEventPoster {
public:
    explicit X11SpaceSwitcher(const QByteArray& displayName = {});

    bool postMagnify(GesturePhase, double) override { return false; }
    bool usesDockSwipeEvents() const override { return true; }
    // True when the window manager publishes its desktops.
    bool resolveDockSwipeFunctions() override;
    DockSwipeResult postDockSwipe(GesturePhase phase, double progress,
                                  std::optional<double> velocity) override;
    bool postLegacySpaceSwipe(GesturePhase, double, double) override { return false; }

    // Asks for the neighbouring desktop (delta -1 left, +1 right); false without EWMH desktops.
    bool switchDesktop(int delta);

private:
    std::mutex mutex_;
    X11LazyDisplay display_;
};

} // namespace velmora

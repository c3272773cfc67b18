#pragma once

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class GestureEventPoster;

enum class SpaceSwitchDirection { left, right };
QString toString(SpaceSwitchDirection direction);

enum class DockSwipePhase : std::uint32_t { began = 1, changed = 2, ended = 4 };
std::optional<DockSwipePhase> dockSwipePhaseFromRaw(std::uint32_t raw);
QString toString(DockSwipePhase phase);

struct DockSwipeFrame {
    DockSwipePhase phase;
    double progress;                // signed by direction: left positive
    std::optional<double> velocity; // only on the last frame
    bool operator==(const DockSwipeFrame&) const = default;
};

// The three-frame Dock swipe that the Dock reads as a Space switch (newer systems).
class DockSwipe {
public:
    explicit DockSwipe(GestureEventPoster& poster);

    static std::vector<DockSwipeFrame> frames(SpaceSwitchDirection direction);
    // True when all three frames were posted; stops at the first frame that fails.
    bool switchSpace(SpaceSwitchDirection direction);
    bool postFrame(const DockSwipeFrame& frame);

private:
    bool functionsAvailable(); // resolved once, also when the resolution failed

    GestureEventPoster& poster_;
    std::once_flag resolveOnce_;
    bool available_ = false;
};

// Switches to the neighbouring Space through the gesture the system expects: Dock swipes where the
// system uses them (no fallback when they fail), the legacy gesture events elsewhere.
class SpaceSwitcher {
public:
    explicit SpaceSwitcher(GestureEventPoster& poster);
    static SpaceSwitcher& shared();

    // True when every event of the switch was posted.
    bool switchSpace(SpaceSwitchDirection direction);
    // Legacy path; its sign convention is the opposite of the Dock-swipe frames (right positive).
    bool postLegacyGesture(SpaceSwitchDirection direction);

private:
    GestureEventPoster& poster_;
    DockSwipe dockSwipe_;
};

} // namespace velmora

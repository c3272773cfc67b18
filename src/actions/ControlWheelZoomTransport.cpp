/*
 * Turns a zoom gesture into a Control press, a run of wheel steps and a Control release. begin()
 * presses Control and may send the first step, change() sends further ones, and end(), cancel(), a
 * new begin() or destruction releases the key. controlDown_ ties them together: it is set only
 * once the press was posted, change() refuses to scroll without it, and releasing while it is
 * clear posts nothing.
 */
#include "actions/ControlWheelZoomTransport.h"

#include "core/AppLog.h"
#include "keyboard/ModifierKey.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"
#include "platform/ScrollEventPoster.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int zoomWheelNotch = 120;
// A fast spin reports several notches in one step; more than this in one step is a bad value.
constexpr double zoomMaxNotchesPerStep = 10;

// The press carries the Control flag and the release carries no flags; both are flagsChanged
// events for the same key code.
bool postZoomControl(KeyEventPoster& keys, bool down) {
    const std::uint64_t flags = down ? postingFlags(ModifierKey::control) : 0;
    return keys.post({{KeyEventKind::flagsChanged, virtualKeyCode(ModifierKey::control), flags}}) ==
           KeyPostResult::posted;
}

} // namespace

ControlWheelZoomTransport::ControlWheelZoomTransport(KeyEventPoster& keys, ScrollEventPoster& scroll)
    : keys_(keys), scroll_(scroll) {}

ControlWheelZoomTransport::~ControlWheelZoomTransport() {
    releaseControl();
}

ControlWheelZoomTransport& ControlWheelZoomTransport::shared() {
    auto& platform = Platform::current();
    // The posters are bound on the first call and kept for the rest of the program, so the
    // platform must be set up before then.
    static ControlWheelZoomTransport transport(*platform.keyEventPoster, *platform.scrollEventPoster);
    return transport;
}

TrackpadZoomBeginOutcome ControlWheelZoomTransport::begin(double initialDelta,
                                                          const std::optional<QString>&) {
    releaseControl(); // a gesture left open before: it ends here
    if (!postZoomControl(keys_, true)) {
        logError(QStringLiteral("composed_zoom_failed reason=control_not_posted"));
        return TrackpadZoomBeginOutcome::failedBeforeAnyFrame;
    }
    controlDown_ = true;
    // A zero delta has no direction, so Control goes down and the first wheel step waits for
    // change().
    if (initialDelta == 0) return TrackpadZoomBeginOutcome::success;
    const double notches = std::abs(initialDelta) / ComposedOutputRouter::kInitialDeltaScale;
    if (!wheel(initialDelta > 0, notches)) return TrackpadZoomBeginOutcome::failedAfterPartialWrite;
    return TrackpadZoomBeginOutcome::success;
}

bool ControlWheelZoomTransport::change(TrackpadZoomDirection direction, double delta) {
    if (!controlDown_) return false;
    return wheel(direction == TrackpadZoomDirection::increase, std::abs(delta));
}

bool ControlWheelZoomTransport::end() {
    releaseControl();
    return true;
}

bool ControlWheelZoomTransport::cancel() {
    releaseControl();
    return true;
}

bool ControlWheelZoomTransport::wheel(bool zoomIn, double notches) {
    // This has to come before the clamp, which would let NaN through to lround.
    if (!std::isfinite(notches)) notches = 1;
    // At least one notch is sent however small the delta: 0.3 gives 1 notch (120), 2.6 gives 3
    // (360, or -360 when zooming out), and 50 is cut to 10 (1200).
    const int count = int(std::lround(std::clamp(notches, 1.0, zoomMaxNotchesPerStep)));
    if (scroll_.postWheel((zoomIn ? 1 : -1) * count * zoomWheelNotch, 0)) return true;
    logError(QStringLiteral("composed_zoom_failed reason=wheel_not_posted"));
    return false;
}

void ControlWheelZoomTransport::releaseControl() {
    if (!controlDown_) return;
    controlDown_ = false;
    if (!postZoomControl(keys_, false))
        logError(QStringLiteral("composed_zoom_failed reason=control_not_released"));
}

} // namespace velmora

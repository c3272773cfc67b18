/*
 * Forwards the composed zoom calls to the magnification animator, which holds all gesture state.
 */
#include "actions/TrackpadZoomTransport.h"

#include "actions/TrackpadMagnificationAnimator.h"

namespace velmora {

TrackpadZoomTransport::TrackpadZoomTransport(TrackpadMagnificationAnimator& animator) : animator_(animator) {}

TrackpadZoomTransport& TrackpadZoomTransport::shared() {
    // Binds to the shared animator on first use, creating that one too if needed.
    static TrackpadZoomTransport transport(TrackpadMagnificationAnimator::shared());
    return transport;
}

TrackpadZoomBeginOutcome TrackpadZoomTransport::begin(double initialDelta,
                                                      const std::optional<QString>& bundleID) {
    return animator_.begin(bundleID, initialDelta);
}

bool TrackpadZoomTransport::change(TrackpadZoomDirection direction, double delta) {
    return animator_.update(direction, delta);
}

bool TrackpadZoomTransport::end() {
    return animator_.end();
}

// Requests the "ended" event, so a gesture in progress is closed properly. The result is true even
// when none was open.
bool TrackpadZoomTransport::cancel() {
    animator_.cancel(true);
    return true;
}

} // namespace velmora

/*
 * Turns begin, continue, finish and cancel requests into calls on one borrowed zoom transport.
 * beginZoom stores the button and device in activeZoomKey_ when the transport reports success, and
 * later calls are checked against that key. A normal finish goes to end(), an abort to cancel(),
 * and the key is cleared after either.
 */
#include "mouse_input/ComposedOutputRouter.h"

#include <cmath>

namespace velmora {

void ComposedOutputRouter::setTransport(ComposedZoomTransport& transport) {
    if (&transport == transport_) return;
    // Must run while transport_ still points at the old object, or the cancel would reach a
    // transport that never began this zoom.
    cancelZoom(std::nullopt);
    transport_ = &transport;
}

TrackpadZoomBeginOutcome ComposedOutputRouter::beginZoom(std::int16_t button, const QString& deviceID,
                                                         TrackpadZoomDirection direction, double delta,
                                                         const std::optional<QString>& bundleID) {
    if (activeZoomKey_) {
        transport_->end();
        activeZoomKey_.reset();
    }
    // The sign comes from the direction alone: delta -8 with decrease gives 8 * 0.00125 = 0.01,
    // then -0.01.
    const double magnitude = std::abs(delta) * kInitialDeltaScale;
    const double initialDelta = direction == TrackpadZoomDirection::decrease ? -magnitude : magnitude;
    const TrackpadZoomBeginOutcome outcome = transport_->begin(initialDelta, bundleID);
    if (outcome == TrackpadZoomBeginOutcome::success)
        activeZoomKey_ = ZoomKey{button, deviceID};
    else if (outcome == TrackpadZoomBeginOutcome::failedAfterPartialWrite)
        transport_->cancel();
    return outcome;
}

bool ComposedOutputRouter::continueZoom(std::int16_t button, const QString& deviceID,
                                        TrackpadZoomDirection direction, double delta) {
    // A key mismatch leaves the other key's zoom running.
    if (!activeZoomKey_ || activeZoomKey_->button != button || activeZoomKey_->deviceID != deviceID)
        return false;
    if (transport_->change(direction, delta)) return true;
    transport_->end();
    activeZoomKey_.reset();
    return false;
}

bool ComposedOutputRouter::ownsZoom(const std::optional<QString>& deviceID) const {
    return activeZoomKey_ && (!deviceID || activeZoomKey_->deviceID == *deviceID);
}

void ComposedOutputRouter::finishZoom(const std::optional<QString>& deviceID) {
    if (!ownsZoom(deviceID)) return;
    transport_->end();
    activeZoomKey_.reset();
}

void ComposedOutputRouter::cancelZoom(const std::optional<QString>& deviceID) {
    if (!ownsZoom(deviceID)) return;
    transport_->cancel();
    activeZoomKey_.reset();
}

} // namespace velmora

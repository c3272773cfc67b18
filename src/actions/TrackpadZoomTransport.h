/*
 * Adapts the animator to the zoom interface of the composed-gesture router, so that the router
 * needs no knowledge of pacing or events.
 */
#pragma once

#include "mouse_input/ComposedOutputRouter.h"

namespace velmora {

class TrackpadMagnificationAnimator;

// The composed-gesture zoom output over the synthesized trackpad magnification.
class TrackpadZoomTransport final : public ComposedZoomTransport {
public:
    explicit TrackpadZoomTransport(TrackpadMagnificationAnimator& animator);
    static TrackpadZoomTransport& shared();

    TrackpadZoomBeginOutcome begin(double initialDelta, const std::optional<QString>& bundleID) override;
    bool change(TrackpadZoomDirection direction, double delta) override;
    bool end() override;
    bool cancel() override;

private:
    // Not owned: the animator must outlive this transport.
    TrackpadMagnificationAnimator& animator_;
};

} // namespace velmora

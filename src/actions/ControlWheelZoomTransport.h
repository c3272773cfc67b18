#pragma once

#include "mouse_input/ComposedOutputRouter.h"

namespace velmora {

class KeyEventPoster;
class ScrollEventPoster;

// The composed-gesture zoom as Linux applications understand it: Control held from the first wheel
// step to the gesture's end, each step one wheel notch in the zoom's direction (up zooms in). Every
// way out (end, cancel, a failed step) lets go of Control: a stuck Control would turn every later
// wheel into zoom and every key into a shortcut.
class ControlWheelZoomTransport final : public ComposedZoomTransport {
public:
    ControlWheelZoomTransport(KeyEventPoster& keys, ScrollEventPoster& scroll);
    ~ControlWheelZoomTransport() override;
    // Over the platform's key and scroll posters.
    static ControlWheelZoomTransport& shared();

    TrackpadZoomBeginOutcome begin(double initialDelta, const std::optional<QString>& bundleID) override;
    bool change(TrackpadZoomDirection direction, double delta) override;
    bool end() override;
    bool cancel() override;

    bool holdsControl() const { return controlDown_; }

private:
    bool wheel(bool zoomIn, double notches);
    void releaseControl();

    KeyEventPoster& keys_;
    ScrollEventPoster& scroll_;
    bool controlDown_ = false;
};

} // namespace velmora

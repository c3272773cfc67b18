/*
 * Spreads a magnification distance over time: appendDistance sets the target, and repeated step
 * calls return increments, each the eased total so far minus what was already delivered.
 */
#include "actions/TrackpadMagnificationAnimationModel.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void TrackpadMagnificationAnimationModel::appendDistance(double distance) {
    // Zero and non-finite input is dropped, leaving a running animation untouched.
    if (distance == 0 || !std::isfinite(distance)) return;
    const bool sameDirection = isAnimating && (distance > 0) == (totalDistance > 0);
    // With a total of 10 and 4 delivered, a further 5 gives 5 + (10 - 4) = 11, eased anew from
    // zero.
    totalDistance = sameDirection ? distance + (totalDistance - outputValue) : distance;
    elapsed = 0;
    outputValue = 0;
    isAnimating = true;
}

double TrackpadMagnificationAnimationModel::step(double dt) {
    if (!isAnimating) return 0;
    // A negative dt counts as 0, and the cap at duration makes the last step end the animation.
    elapsed = std::min(elapsed + std::max(dt, 0.0), duration);
    const double value = totalDistance * trackpadEasedProgress(elapsed / duration);
    const double increment = value - outputValue;
    outputValue = value;
    if (elapsed >= duration) isAnimating = false;
    return increment;
}

void TrackpadMagnificationAnimationModel::reset() {
    totalDistance = 0;
    elapsed = 0;
    outputValue = 0;
    isAnimating = false;
}

double trackpadEasedProgress(double x) {
    if (std::isnan(x)) x = 0;
    x = std::clamp(x, 0.0, 1.0);
    // The curve's x rises steadily over 0 to 1, which bisection relies on to find u; y is then
    // computed from that u.
    const auto curveX = [](double u) { return 1.5 * u * u - 0.5 * u * u * u; };
    double low = 0, high = 1;
    for (int i = 0; i < 18; ++i) {
        const double mid = (low + high) / 2;
        if (x <= curveX(mid))
            high = mid;
        else
            low = mid;
    }
    const double u = (low + high) / 2;
    return u * u * u + 3 * u * u * (1 - u);
}

} // namespace velmora

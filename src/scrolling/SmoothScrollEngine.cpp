/*
 * Turns wheel steps into a decaying glide. ingest() raises a target per axis and marks the engine
 * as scrolling; tick() moves towards the targets, filters the step, cuts it into whole pixels and
 * decides whether the glide is over. A finished glide resets its motion state but hands leftover
 * distance to the next one through the carry fields, which ingest() takes up before it adds the
 * first step.
 */
#include "scrolling/SmoothScrollEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// One axis of a wheel step: raise small steps to the floor, add to the target or restart it.
void smoothEngineIngestAxis(double delta, double floor, double gain, double& buffer, double& current,
                            double& direction) {
    if (delta == 0) return;
    if (std::abs(delta) < floor) delta = delta > 0 ? floor : -floor;
    // With floor 33.6 and gain 2.7, a delta of 1 becomes 33.6 and adds 90.72 to the target. A
    // first step or a reversal restarts from zero, dropping what was left of the old distance.
    if (delta * direction > 0) {
        buffer += delta * gain;
    } else {
        buffer = delta * gain;
        current = 0;
    }
    direction = delta;
}

} // namespace

void SmoothScrollEngine::reset() {
    const double continuation = phaseController.continuationThreshold;
    const double endDelay = phaseController.momentumEndDelay;
    *this = SmoothScrollEngine();
    phaseController.continuationThreshold = continuation;
    phaseController.momentumEndDelay = endDelay;
}

SmoothScrollEngine::IngestResult SmoothScrollEngine::ingest(double deltaX, double deltaY, double minStep,
                                                            double speedGain, double now) {
    const double floor = std::clamp(minStep, 1.0, 100.0);
    const double gain = std::clamp(speedGain, 1.0, 10.0);
    if (!isScrolling) takeCarry(deltaX, deltaY);
    smoothEngineIngestAxis(deltaY, floor, gain, bufferY, currentY, inputDirectionY);
    smoothEngineIngestAxis(deltaX, floor, gain, bufferX, currentX, inputDirectionX);
    phaseController.phase = ScrollPhaseController::Phase::tracking;
    phaseController.lastManualInputTime = now;
    phaseController.momentumEndDeadline.reset();
    const bool started = !isScrolling;
    isScrolling = true;
    return {started};
}

// A longer duration gives a smaller fraction: 1 gives about 0.56, 4.35 about 0.085, and 5 or more
// about 0.019.
double SmoothScrollEngine::frameFactor(double duration) {
    const double f = duration < 5 ? 1 - std::sqrt(std::max(duration, 1.0) / 5.2) : 1 - std::sqrt(5 / 5.2);
    return std::clamp(f, 0.0, 1.0);
}

SmoothScrollEngine::TickResult SmoothScrollEngine::tick(double duration, double now, double stopThreshold) {
    if (!isScrolling) return {};
    const double f = frameFactor(duration);
    const double stepY = (bufferY - currentY) * f;
    const double stepX = (bufferX - currentX) * f;
    currentY += stepY;
    currentX += stepX;
    TickResult result;
    result.outputY = advanceCurveWindow(curveWindowY, stepY);
    result.outputX = advanceCurveWindow(curveWindowX, stepX);
    const double remaining = std::max(std::abs(bufferX - currentX), std::abs(bufferY - currentY));
    const double peak = std::max(std::abs(result.outputY), std::abs(result.outputX));
    if (momentumEnds(remaining, peak, now, stopThreshold)) {
        // The leftovers are read before reset() clears their sources and stored after it, as
        // reset() clears the carry too.
        const double leftY = pixelResidualY + (bufferY - currentY);
        const double leftX = pixelResidualX + (bufferX - currentX);
        reset();
        carryY = leftY;
        carryX = leftX;
        return {0, 0, 0, 0, true};
    }
    result.wheelY = takeWholePixels(result.outputY, pixelResidualY);
    result.wheelX = takeWholePixels(result.outputX, pixelResidualX);
    return result;
}

// With the default times, a last step at 10.00 keeps the glide tracking until 10.18. A first quiet
// frame at 10.20 sets the deadline to 10.32, and the glide ends on the first frame from then on,
// unless a louder frame clears the deadline.
bool SmoothScrollEngine::momentumEnds(double remaining, double peak, double now, double stopThreshold) {
    auto& phase = phaseController;
    if (phase.phase == ScrollPhaseController::Phase::tracking) {
        if (now - phase.lastManualInputTime <= phase.continuationThreshold) return false;
        phase.phase = ScrollPhaseController::Phase::momentum;
    }
    if (phase.phase != ScrollPhaseController::Phase::momentum) return false;
    if (remaining > stopThreshold || peak > stopThreshold) {
        phase.momentumEndDeadline.reset();
        return false;
    }
    if (!phase.momentumEndDeadline) {
        phase.momentumEndDeadline = now + phase.momentumEndDelay;
        return false;
    }
    return *phase.momentumEndDeadline <= now;
}

void SmoothScrollEngine::takeCarry(double deltaX, double deltaY) {
    // Opposite signs or a zero give no positive product, so a reversed or idle axis loses its
    // carry.
    if (deltaY * carryY > 0) pixelResidualY = carryY;
    if (deltaX * carryX > 0) pixelResidualX = carryX;
    carryY = carryX = 0;
}

// Low-pass filter: element 1 moves 23 percent of the way to each new step, and its value from
// before that move is returned. From zero, steps of 10 and 8 return 0 and 2.3 and leave 3.611.
double SmoothScrollEngine::advanceCurveWindow(CurveWindow& window, double step) {
    const double p = window[1];
    const double d = step - p;
    window = {p, p + kCurveWeights[0] * d, p + kCurveWeights[1] * d, p + kCurveWeights[2] * d, step};
    return p;
}

// Pixels beyond the 32-bit range (far past any real frame) are clamped; the rest stays as residual.
std::int32_t SmoothScrollEngine::takeWholePixels(double output, double& residual) {
    const double total = output + residual;
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    // Cut towards zero: 2.7 with residual 0.6 posts 3 and keeps 0.3, while a total of -2.6 posts
    // -2 and keeps -0.6.
    const double whole = std::clamp(std::trunc(total), -limit, limit);
    residual = std::clamp(total - whole, -1.0, 1.0);
    return static_cast<std::int32_t>(whole);
}

} // namespace velmora

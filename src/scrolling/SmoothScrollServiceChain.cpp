/*
 * Decides what becomes of a single wheel event: it goes back unchanged, goes back with new signs
 * or a new axis, or is swallowed with nullopt because a gesture, a handler or the smoothing engine
 * took it. The stages run in a fixed order: own-event check, composed probe, reversal and jitter
 * filter, horizontal handler, application and modifier bypass, engine. Two sets of numbers travel
 * side by side. deltaY and deltaX are reversed early and feed the decisions and the engine, while
 * Deltas stays unreversed until passOn applies the settings, so no step is reversed twice.
 */
#include "core/SettingsStore.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "scrolling/SmoothScrollService.h"

#include <cmath>

namespace velmora {

namespace {

// The incoming sign is ignored: -3 gives 3 when positive is true and -3 when it is false.
double scrollChainSigned(double magnitude, bool positive) {
    return positive ? std::abs(magnitude) : -std::abs(magnitude);
}

} // namespace

std::optional<ScrollWheelEvent> SmoothScrollService::handleScrollEvent(const ScrollWheelEvent& event) {
    if (!masterOn()) return event;
    // Without this return the glide's own output would be taken in and smoothed again.
    if (event.userData == kOwnScrollEventMarker) return event; // our glide and steps; pans go on
    Deltas deltas{event.lineY, event.lineX, event.pointY, event.pointX};
    const bool points = event.pointY != 0 || event.pointX != 0;
    // One non-zero point value switches both axes to points: pointX 5 with pointY 0 and lineY 1
    // gives deltaY 0.
    double deltaY = points ? event.pointY : event.lineY;
    double deltaX = points ? event.pointX : event.lineX;
    // Taken before reversal, so handlers match the way the wheel moved and not the user's setting.
    const double rawDeltaX = deltaX;
    bool composed = false;

    // An event already probed is not offered twice, and a step with real sideways movement is left
    // to the horizontal branch.
    const bool probe = !event.composedProbed && host_.containsWheelPrimaryMappings() &&
                       host_.hasComposedSession() && deltaY != 0 && std::abs(deltaX) < 0.5;
    if (probe) {
        const auto source = resolveComposedWheelSource();
        if (SettingsStore::isSessionDiagnosticsEnabled())
            trace(QStringLiteral("composed_probe deltaY=%1 continuous=%2 source=%3")
                      .arg(deltaY)
                      .arg(event.continuous ? QStringLiteral("true") : QStringLiteral("false"),
                           source.value_or(QStringLiteral("unknown"))));
        const auto primary = deltaY > 0 ? ComposedPrimaryEvent::wheelUp() : ComposedPrimaryEvent::wheelDown();
        const auto outcome = host_.composedWheel(primary, std::abs(deltaY), source);
        if (outcome == ComposedWheelOutcome::consumed) {
            stopDisplayLink();
            return std::nullopt;
        }
        if (outcome != ComposedWheelOutcome::passThrough) {
            // The turn becomes a sideways scroll of the same size. The outcome carries no stop request:
            // a vertical glide under way finishes on its own.
            const bool left = outcome == ComposedWheelOutcome::horizontalScrollLeft;
            // Positive is left: deltaY -3 with left gives deltaX 3.
            deltaX = scrollChainSigned(deltaY, left);
            deltaY = 0;
            // Field order is lineY, lineX, pointY, pointX; the old vertical values move to the
            // sideways fields.
            deltas = {0, scrollChainSigned(deltas.lineY, left), 0, scrollChainSigned(deltas.pointY, left)};
            composed = true;
        }
    }
    // This comes before reversal, so a continuous event keeps its signs whatever the settings say.
    if (!composed && event.continuous) return event;

    const ScrollSettings current = settings();
    if (current.reverseVertical) deltaY = -deltaY;
    if (current.reverseHorizontal) deltaX = -deltaX;
    const double at = now();
    // A rejected step is zeroed for the engine only; deltas is left as it was.
    if (deltaY != 0 && !applyJitterFilter(deltaY, at)) deltaY = 0;

    // Runs before the application check, so handlers also work where smoothing is off.
    if (!composed && rawDeltaX != 0 && std::abs(deltaY) < 0.5 &&
        horizontalHandlerStep(rawDeltaX, event.composedProbed) == HandlerStep::dropped)
        return std::nullopt;

    const auto bundleID = host_.frontmostBundleID();
    if (!host_.isSmoothScrollEnabled(bundleID)) {
        stopDisplayLink(); // no glide carries on in an application that does not smooth
        return passOn(event, deltas, composed, current);
    }
    if (event.flags & kModifierMask) {
        stopDisplayLink();
        if (SettingsStore::isSessionDiagnosticsEnabled())
            trace(QStringLiteral("smooth_bypass flags=%1 deltaY=%2").arg(event.flags).arg(deltaY));
        return passOn(event, deltas, composed, current);
    }
    // Without a frame clock (or one that fails to start) the step still passes, reversed as set.
    if (!displayLink_) return passOn(event, deltas, composed, current);
    // Relaxed order publishes this number alone; no other data may rely on it.
    frameDuration_.store(current.duration, std::memory_order_relaxed);
    SmoothScrollEngine::IngestResult ingested;
    {
        std::lock_guard lock(engineMutex_);
        ingested = engine_.ingest(deltaX, deltaY, current.minStep, current.speedGain, at);
    }
    // The engine already holds this step, so it is reset before passOn sends the same step out.
    if (ingested.shouldStart && !startLinkNow()) {
        logWarning(QStringLiteral("SmoothScrollService: frame clock failed to start; the step passes"));
        resetEngine();
        return passOn(event, deltas, composed, current);
    }
    return std::nullopt; // the frame clock posts its replacement
}

// A short reversal right after a step the other way is the wheel's jitter, not the hand.
bool SmoothScrollService::applyJitterFilter(double& deltaY, double at) {
    // After an accepted step of 50 the limit is 4, so a quick reversal of 3 is rejected and one of
    // 5 accepted. Up to a magnitude of 25 the limit stays at 2.
    const bool rejected = lastAcceptedVerticalDirection_ != 0 &&
                          deltaY * lastAcceptedVerticalDirection_ < 0 &&
                          at - lastAcceptedVerticalInputTime_ <= kDirectionJitterWindow &&
                          std::abs(deltaY) <= std::max(2.0, 0.08 * lastAcceptedVerticalMagnitude_);
    // The stored state is left alone, so the window still runs from the last accepted step and a
    // lasting reversal gets through.
    if (rejected) return false;
    lastAcceptedVerticalDirection_ = deltaY > 0 ? 1 : -1;
    lastAcceptedVerticalMagnitude_ = std::abs(deltaY);
    lastAcceptedVerticalInputTime_ = at;
    return true;
}

std::optional<ScrollWheelEvent> SmoothScrollService::passOn(ScrollWheelEvent event, const Deltas& deltas,
                                                            bool composed,
                                                            const ScrollSettings& current) const {
    if (!composed && !current.reverseVertical && !current.reverseHorizontal) return event;
    // With Shift held the vertical values follow the horizontal setting: if only reverseVertical
    // is on, lineY 1 stays 1.
    const bool reverseY = (event.flags & kShiftFlag) ? current.reverseHorizontal : current.reverseVertical;
    const bool reverseX = current.reverseHorizontal;
    event.lineY = reverseY ? -deltas.lineY : deltas.lineY;
    event.pointY = reverseY ? -deltas.pointY : deltas.pointY;
    event.lineX = reverseX ? -deltas.lineX : deltas.lineX;
    event.pointX = reverseX ? -deltas.pointX : deltas.pointX;
    return event;
}

} // namespace velmora

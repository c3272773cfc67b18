/*
 * Handles sideways wheel steps: works out which mouse a step came from, offers it to composed
 * gestures and then to horizontal handlers, and sends steps and pans out through the poster.
 * Attribution rests on hints_, so a hint has to be recorded before the step it explains.
 * handleScrollEvent calls horizontalHandlerStep, which means that a pan built here can come back
 * to this code through the chain before it is posted. Positive means left in the events, while the
 * poster takes the opposite sign.
 */
#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "platform/ScrollEventPoster.h"
#include "scrolling/SmoothScrollService.h"

#include <cmath>

namespace velmora {

// The hint is stored with the same clock that the two lookups below pass in, so its age can be
// judged.
void SmoothScrollService::recordScrollHint(const QString& deviceID,
                                           std::optional<HorizontalScrollDirection> direction) {
    hints_.record(deviceID, direction, now());
}

std::optional<QString> SmoothScrollService::resolveComposedWheelSource() {
    return hints_.resolveComposedWheelSource(now());
}

std::optional<QString> SmoothScrollService::attributeHorizontalScroll(HorizontalScrollDirection direction) {
    return hints_.attributeHorizontalScroll(direction, now());
}

// A handler bound to the given device wins over a general one, wherever each stands in the list. A
// handler bound to some other device is not used, and with no device known only general handlers
// can match.
std::optional<HorizontalScrollCandidate>
SmoothScrollService::matchingHorizontalScrollHandler(const std::vector<HorizontalScrollCandidate>& handlers,
                                                     HorizontalScrollDirection direction,
                                                     const std::optional<QString>& deviceID) {
    const HorizontalScrollCandidate* anyDevice = nullptr;
    for (const auto& handler : handlers) {
        if (handler.direction != direction) continue;
        if (deviceID && handler.deviceID == deviceID) return handler;
        // Keeps the first general handler and goes on looking, since an exact match may still
        // follow.
        if (!handler.deviceID && !anyDevice) anyDevice = &handler;
    }
    // Returned as a copy, so the result does not depend on the list staying alive.
    if (anyDevice) return *anyDevice;
    return std::nullopt;
}

// Tells the caller whether to swallow the step (dropped) or go on to smoothing (continues). A
// composed gesture is asked before the plain handlers.
SmoothScrollService::HandlerStep SmoothScrollService::horizontalHandlerStep(double rawDeltaX,
                                                                            bool composedProbed) {
    const auto direction = rawDeltaX > 0 ? HorizontalScrollDirection::left : HorizontalScrollDirection::right;
    // The sink hears of the step first, so it also sees those that a gesture or handler then
    // takes.
    if (identificationScrollSink) identificationScrollSink(direction, attributeHorizontalScroll(direction));
    if (!composedProbed && host_.hasComposedSession()) {
        const auto primary =
            rawDeltaX > 0 ? ComposedPrimaryEvent::wheelLeft() : ComposedPrimaryEvent::wheelRight();
        // Unlike the vertical probe, every outcome other than passThrough drops the step here.
        if (host_.composedWheel(primary, std::abs(rawDeltaX), attributeHorizontalScroll(direction)) !=
            ComposedWheelOutcome::passThrough) {
            stopDisplayLink();
            return HandlerStep::dropped;
        }
    }
    const auto source = attributeHorizontalScroll(direction);
    const auto handler = matchingHorizontalScrollHandler(host_.horizontalScrollHandlers(), direction, source);
    // Published before the handler is judged, so the step is reported whether or not a handler
    // takes it.
    testEventBus_.publish({MouseTestEvent::HorizontalScroll{
        direction == HorizontalScrollDirection::left ? MouseTestEvent::HorizontalScrollDirection::left
                                                     : MouseTestEvent::HorizontalScrollDirection::right,
        rawDeltaX}});
    // If the matched handler may not run, no second choice is tried and the step scrolls as usual.
    if (!handler || !handlerRunsHere(*handler, source, direction)) return HandlerStep::continues;
    // A handler without a callable still swallows the step.
    if (handler->run) handler->run();
    return HandlerStep::dropped;
}

// A stub stands in for per-application overrides only; a passthrough of the tilt button wins.
bool SmoothScrollService::handlerRunsHere(const HorizontalScrollCandidate& handler,
                                          const std::optional<QString>& source,
                                          HorizontalScrollDirection direction) const {
    // The handler's own device comes before the attributed source. Without a device, an
    // application or an override store there is nothing to look up, so an ordinary handler runs
    // and a stub does not.
    const auto device = handler.deviceID ? handler.deviceID : source;
    if (!device) return !handler.isStub;
    const auto bundleID = host_.frontmostBundleID();
    if (!bundleID) return !handler.isStub;
    // The two tilt directions are looked up as buttons -2 (left) and -1 (right).
    const std::int16_t button = direction == HorizontalScrollDirection::left ? -2 : -1;
    if (!env_.gestureOverrides) return !handler.isStub;
    // Has to come before the stub test, or a stub with a base override would run despite the
    // passthrough.
    if (env_.gestureOverrides->isPassthrough(*device, *bundleID, button)) return false;
    return !handler.isStub || env_.gestureOverrides->hasBaseOverride(*device, *bundleID, button);
}

// Reversal is applied here because this step goes straight to the poster and does not pass through
// handleScrollEvent. Left without reversal gives a positive amount, which is posted as negative.
bool SmoothScrollService::postHorizontalStep(HorizontalScrollDirection direction) {
    const bool reverse = settings().reverseHorizontal && masterOn();
    const double amount =
        (direction == HorizontalScrollDirection::left ? kHorizontalStepPixels : -kHorizontalStepPixels) *
        (reverse ? -1 : 1);
    if (!env_.poster) return false;
    // Positive is left here, right for the poster.
    return env_.poster->postWheel(0, -static_cast<int>(amount) * kHiResPerPixel);
}

// The pan goes through the tap's chain like a hardware scroll of that mouse: the hint recorded first
// attributes it, then reversal, handlers and smoothing apply.
bool SmoothScrollService::postGSeriesPan(HorizontalScrollDirection direction, const QString& deviceID) {
    ScrollWheelEvent pan;
    pan.lineX = direction == HorizontalScrollDirection::left ? 1 : -1;
    // This marker differs from the one that handleScrollEvent returns at once, so the pan runs
    // through the whole chain.
    pan.userData = kPanScrollEventMarker;
    pan.timestamp = now();
    // Asked before the chain runs, so no handler fires for a pan that is then reported as failed.
    if (!env_.poster || !env_.poster->postWheel(0, 0)) { // an empty post asks whether posting works at all
        logGSeriesPanFailure(deviceID, direction);
        return false;
    }
    recordScrollHint(deviceID, direction);
    // Without a tap the pan goes out as built, with no reversal, handlers or smoothing.
    const auto passed = tap_ ? handleScrollEvent(pan) : std::optional<ScrollWheelEvent>(pan);
    // Nothing left to post means that the chain took the pan over, which counts as success.
    if (!passed) return true;
    // One line is 120 units, so a pan to the left with lineX 1 is posted as -120 horizontally.
    const int vertical = static_cast<int>(std::lround(passed->lineY * 120));
    const int horizontal = -static_cast<int>(std::lround(passed->lineX * 120));
    if (env_.poster->postWheel(vertical, horizontal)) return true;
    logGSeriesPanFailure(deviceID, direction);
    return false;
}

// The key joins device and direction, so a failure to the left does not silence one to the right.
void SmoothScrollService::logGSeriesPanFailure(const QString& deviceID, HorizontalScrollDirection direction) {
    const QString key = deviceID + QLatin1Char('|') + toString(direction);
    const double at = now();
    // A silenced failure does not renew the stored time, so a lasting fault is still logged again
    // after each cooldown.
    if (const auto it = panFailureLogAt_.find(key);
        it != panFailureLogAt_.end() && at - it->second < kPanFailureLogCooldown)
        return;
    panFailureLogAt_[key] = at;
    logError(QStringLiteral("🎮 [GSeries] Pan event 创建失败 device=") + deviceID +
             QStringLiteral(" direction=") + toString(direction));
}

} // namespace velmora

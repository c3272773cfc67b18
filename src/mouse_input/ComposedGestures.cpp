/*
 * Carries out gestures made of a held button plus a click or a wheel step. sessions_ tracks the
 * held buttons and decides which mapping commits, with this object as its policy; the code here
 * turns that decision into a zoom, a sideways scroll or the mapped action. Clicks take two calls,
 * commitClick and then execute, while handleWheel decides and carries out in one. Zooms go through
 * output_, and when a zoom step fails there, routeZoom also cancels the session.
 */
#include "mouse_input/ComposedGestures.h"

#include "core/AppLog.h"
#include "mouse_input/MouseEventMonitorSupport.h"

#include <tuple>

namespace velmora {

namespace {

// Stands in until the synthesized trackpad zoom is wired: a zoom never begins.
class UnavailableZoomTransport final : public ComposedZoomTransport {
public:
    // This result makes routeZoom cancel the session and let the wheel step pass through.
    TrackpadZoomBeginOutcome begin(double, const std::optional<QString>&) override {
        return TrackpadZoomBeginOutcome::failedBeforeAnyFrame;
    }
    bool change(TrackpadZoomDirection, double) override { return false; }
    bool end() override { return true; }
    bool cancel() override { return true; }
};

void composedTrace(const QString& message) {
    AppLog::shared().trace(QStringLiteral("Monitor"), message);
}

} // namespace

// output_ is built from *ownZoomTransport_ when no transport is given, so that member must stay
// declared before output_: members are initialised in declaration order and destroyed in reverse.
ComposedGestures::ComposedGestures(const MouseHandlerRegistry& registry, const HandlerRouteContext& context,
                                   ComposedGestureHost& host, ComposedZoomTransport* transport)
    : registry_(registry), context_(context), host_(host), sessions_(registry.composedIndex()),
      ownZoomTransport_(transport ? nullptr : std::make_unique<UnavailableZoomTransport>()),
      output_(transport ? *transport : *ownZoomTransport_) {
    sessions_.setInvariantViolationReporter([](const QString& message) {
        if (monitor::tracing()) composedTrace(QStringLiteral("composed_invariant_violation ") + message);
    });
}

void ComposedGestures::setZoomTransport(ComposedZoomTransport* transport) {
    if (!transport) {
        // The fallback transport is made once and kept, even after another one replaces it, so it
        // still exists while output_ switches away from it.
        if (!ownZoomTransport_) ownZoomTransport_ = std::make_unique<UnavailableZoomTransport>();
        transport = ownZoomTransport_.get();
    }
    output_.setTransport(*transport);
}

// --- Decisions the press router carries out.

std::optional<QUuid> ComposedGestures::commitClick(std::int16_t button, const QString& deviceID) {
    const auto decision = sessions_.handlePrimaryClick(button, deviceID, *this);
    if (const auto* commit = std::get_if<ComposedSessionCoordinator::Commit>(&decision))
        return commit->mappingID;
    return std::nullopt;
}

// The zoom is finished before the session is cancelled. The decision from cancelSession is
// dropped, and with it any held-back press; releaseOnDrag is the call that returns the press.
void ComposedGestures::abandon(std::int16_t heldButton, const std::optional<QString>& deviceID) {
    output_.finishZoom(deviceID);
    sessions_.cancelSession(heldButton, deviceID);
}

void ComposedGestures::settleSuppressedUp(std::int16_t button, const QString& deviceID) {
    const ComposedSessionCoordinator::SessionKey key{deviceID, button};
    // With a session still open the up belongs to that session, so only an up whose session is
    // gone is settled here.
    if (!sessions_.session(key) && sessions_.suppressedUps().contains(key))
        sessions_.handleUp(button, deviceID);
}

std::optional<std::pair<QString, ComposedSessionCoordinator::DeferredNativePress>>
ComposedGestures::releaseOnDrag(std::int16_t button) {
    const auto heldDevice = sessions_.uniqueDeviceID(button);
    if (!heldDevice) return std::nullopt;
    const auto press = sessions_.retainedPress({*heldDevice, button});
    // Checked before cancelSession, so that a press the engines manage keeps its session.
    if (!press || press->lifecycleManaged) return std::nullopt;
    const auto decision = sessions_.cancelSession(button, *heldDevice);
    const auto* cancel = std::get_if<ComposedSessionCoordinator::Cancel>(&decision);
    if (!cancel || !cancel->press) return std::nullopt;
    return std::pair{*heldDevice, *cancel->press};
}

// --- Outputs.

void ComposedGestures::execute(const QUuid& id, const QString& deviceID) {
    const auto* handler = registry_.composed().find(id);
    if (!handler) return;
    // Tracking stops before the action is handed over, so the held button's press no longer counts
    // towards a gesture of its own.
    host_.discardPressEngines(deviceID, handler->heldButton);
    host_.runHandler(handler->execute);
}

bool ComposedGestures::commitIsAction(const QUuid& id, const QString& deviceID) const {
    const auto* handler = registry_.composed().find(id);
    // A sideways scroll counts as an action here, and handleWheel tells the two apart later. An id
    // the registry does not know counts as an action too.
    return !handler || !effectiveZoomDirection(*handler, deviceID).has_value();
}

ComposedGestures::WheelOutcome ComposedGestures::handleWheel(const ComposedPrimaryEvent& event, double deltaY,
                                                             const std::optional<QString>& deviceID) {
    using C = ComposedSessionCoordinator;
    if (!sessions_.hasSessions()) return WheelOutcome::passThrough;
    // A wheel step may come without a device. The commit's key names the session's device, so
    // everything after a commit uses key.deviceID instead of the parameter.
    const auto decision = deviceID ? sessions_.handleWheel(event, *deviceID, *this)
                                   : sessions_.handleWheelWithoutDevice(event, *this);
    std::optional<std::tuple<QUuid, C::SessionKey, C::CommitOutput>> committed;
    if (const auto* c = std::get_if<C::Commit>(&decision)) committed.emplace(c->mappingID, c->key, c->output);
    if (const auto* c = std::get_if<C::RepeatCommit>(&decision))
        committed.emplace(c->mappingID, c->key, c->output);
    const QString name = event.traceName();
    if (!committed) {
        // A step that commits no mapping breaks off a running zoom instead of leaving it open
        // while the step passes through.
        output_.cancelZoom(deviceID);
        if (monitor::tracing())
            composedTrace(QStringLiteral("composed_wheel_miss event=%1 source=%2")
                              .arg(name, deviceID.value_or(QStringLiteral("unknown"))));
        return WheelOutcome::passThrough;
    }
    const auto& [id, key, output] = *committed;
    const auto* handler = registry_.composed().find(id);
    if (!handler) return WheelOutcome::passThrough;
    if (output == C::CommitOutput::zoom)
        return routeZoom(*handler, key.heldButton, key.deviceID, name, deltaY) ? WheelOutcome::consumed
                                                                               : WheelOutcome::passThrough;
    const bool vertical = event.kind == ComposedPrimaryEvent::Kind::wheelUp ||
                          event.kind == ComposedPrimaryEvent::Kind::wheelDown;
    // Only vertical steps can be turned sideways; for other wheel events that are not a zoom, the
    // mapping's action runs.
    if (const auto sideways = vertical ? effectiveScrollDirection(*handler, key.deviceID) : std::nullopt) {
        host_.cancelLongPresses(key.deviceID, key.heldButton);
        if (monitor::tracing())
            composedTrace(QStringLiteral("composed_wheel_horizontal event=%1 source=%2 direction=%3")
                              .arg(name, key.deviceID, toString(*sideways)));
        // The mapped action is not run: the outcome tells the caller which way to scroll.
        return *sideways == HorizontalScrollDirection::left ? WheelOutcome::horizontalScrollLeft
                                                            : WheelOutcome::horizontalScrollRight;
    }
    if (monitor::tracing())
        composedTrace(QStringLiteral("composed_wheel_action event=%1 source=%2 id=%3")
                          .arg(name, key.deviceID, id.toString(QUuid::WithoutBraces).toUpper()));
    execute(id, key.deviceID);
    return WheelOutcome::consumed;
}

bool ComposedGestures::routeZoom(const MouseComposedHandler& handler, std::int16_t heldButton,
                                 const QString& deviceID, const QString& eventName, double delta) {
    if (monitor::tracing())
        composedTrace(QStringLiteral("composed_wheel_zoom event=%1 source=%2").arg(eventName, deviceID));
    host_.cancelLongPresses(deviceID, heldButton);
    const auto direction = effectiveZoomDirection(handler, deviceID);
    if (!direction) return false;
    const auto& active = output_.activeZoomKey();
    // Only the same button on the same device continues the running zoom; a step from another pair
    // goes to beginZoom.
    if (active && active->button == heldButton && active->deviceID == deviceID) {
        if (output_.continueZoom(heldButton, deviceID, *direction, delta)) return true;
        sessions_.cancelSession(heldButton, deviceID);
        if (monitor::tracing())
            composedTrace(QStringLiteral("composed_output_change result=failure source=") + deviceID);
        return false;
    }
    switch (output_.beginZoom(heldButton, deviceID, *direction, delta, context_.frontmostBundleID())) {
    case TrackpadZoomBeginOutcome::success:
        return true;
    case TrackpadZoomBeginOutcome::failedBeforeAnyFrame:
        sessions_.cancelSession(heldButton, deviceID);
        if (monitor::tracing())
            composedTrace(QStringLiteral("composed_output_begin result=failure_before_frame source=") +
                          deviceID);
        return false;
    // Part of the zoom may already have gone out, so the step is consumed to keep it from
    // scrolling as well, unlike after a failure before the first frame.
    case TrackpadZoomBeginOutcome::failedAfterPartialWrite:
        sessions_.cancelSession(heldButton, deviceID);
        if (monitor::tracing())
            composedTrace(QStringLiteral("composed_output_begin result=failure_partial source=") + deviceID);
        return true;
    }
    return false;
}

std::optional<TrackpadZoomDirection>
ComposedGestures::effectiveZoomDirection(const MouseComposedHandler& handler, const QString& deviceID) const {
    // The handler's own direction applies when there is no frontmost application, no override
    // table or no override for this mapping. An override marked isSystemSetting replaces it
    // outright: if it carries no zoom direction, the result is empty and commitIsAction returns
    // true.
    const auto bundleID = context_.frontmostBundleID();
    const auto* overrides = context_.appOverrides();
    if (!bundleID || !overrides) return handler.trackpadZoomDirection;
    const auto output = overrides->composedOutput(deviceID, *bundleID, handler.triggerData);
    if (!output) return handler.trackpadZoomDirection;
    return output->isSystemSetting ? output->zoomDirection : handler.trackpadZoomDirection;
}

std::optional<HorizontalScrollDirection>
ComposedGestures::effectiveScrollDirection(const MouseComposedHandler& handler,
                                           const QString& deviceID) const {
    // The same lookup order as for the zoom. An empty result sends a vertical step on to the
    // mapped action in handleWheel.
    const auto bundleID = context_.frontmostBundleID();
    const auto* overrides = context_.appOverrides();
    if (!bundleID || !overrides) return handler.horizontalScrollDirection;
    const auto output = overrides->composedOutput(deviceID, *bundleID, handler.triggerData);
    if (!output) return handler.horizontalScrollDirection;
    return output->isSystemSetting ? output->scrollDirection : std::nullopt;
}

} // namespace velmora

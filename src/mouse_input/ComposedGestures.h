#pragma once

#include "mouse_input/ComposedOutputRouter.h"
#include "mouse_input/ComposedSessionCoordinator.h"
#include "mouse_input/MouseHandlerRegistry.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

// What carrying out a composed gesture needs from the press router.
class ComposedGestureHost {
public:
    virtual ~ComposedGestureHost() = default;
    // The gesture took the held button's press: its press engines stop tracking it.
    virtual void discardPressEngines(const QString& deviceID, std::int16_t heldButton) = 0;
    // The held button now drives a wheel gesture: it can no longer become a long press.
    virtual void cancelLongPresses(const QString& deviceID, std::int16_t heldButton) = 0;
    // Runs the mapped action outside the event callback.
    virtual void runHandler(const HandlerExecute& execute) = 0;
};

// The composed gestures of the monitor (a held button plus a click or a wheel step): the session
// coordinator over the registry's composed table, the one running zoom, and what a committed gesture
// does (its action, the zoom, or a sideways scroll, after the frontmost application's override).
class ComposedGestures final : private ComposedMappingPolicy {
public:
    // What the scroll-wheel tap does with a wheel step while composed sessions exist.
    enum class WheelOutcome { horizontalScrollLeft, horizontalScrollRight, passThrough, consumed };

    // transport null: zoom gestures cannot begin.
    ComposedGestures(const MouseHandlerRegistry& registry, const HandlerRouteContext& context,
                     ComposedGestureHost& host, ComposedZoomTransport* transport);
    ComposedGestures(const ComposedGestures&) = delete;
    ComposedGestures& operator=(const ComposedGestures&) = delete;

    // Null: zoom gestures cannot begin (a running zoom is cancelled on the old transport).
    void setZoomTransport(ComposedZoomTransport* transport);

    ComposedSessionCoordinator& sessions() { return sessions_; }
    const ComposedSessionCoordinator& sessions() const { return sessions_; }
    ComposedOutputRouter& output() { return output_; }
    const ComposedOutputRouter& output() const { return output_; }

    // A press of a button that composed mappings hold opens a session and is held back.
    ComposedSessionCoordinator::Decision
    beginCandidate(const QString& deviceID, std::int16_t heldButton,
                   const ComposedSessionCoordinator::DeferredNativePress& press) {
        return sessions_.beginCandidate(deviceID, heldButton, press, *this);
    }
    // A press of the button is a primary click: the mapping it committed, if any (not yet run).
    std::optional<QUuid> commitClick(std::int16_t button, const QString& deviceID);
    // The press went to something else (a modifier hold, a long press): its zoom ends and its session
    // closes; a held-back press is not given back.
    void abandon(std::int16_t heldButton, const std::optional<QString>& deviceID);
    // An up the coordinator still owes (its session already gone) is settled.
    void settleSuppressedUp(std::int16_t button, const QString& deviceID);
    // The held button moved before its gesture: the held-back press (device, press) to give back, if the
    // press engines do not manage it.
    std::optional<std::pair<QString, ComposedSessionCoordinator::DeferredNativePress>>
    releaseOnDrag(std::int16_t button);

    // Runs a committed mapping's action (its held button's press engines stop tracking the press).
    void execute(const QUuid& id, const QString& deviceID);
    // False when the mapping's effective output for the frontmost application is the zoom.
    bool commitIsAction(const QUuid& id, const QString& deviceID) const override;
    WheelOutcome handleWheel(const ComposedPrimaryEvent& event, double deltaY,
                             const std::optional<QString>& deviceID);

    // A composed handler's zoom / sideways-scroll output after the frontmost application's override.
    std::optional<TrackpadZoomDirection> effectiveZoomDirection(const MouseComposedHandler& handler,
                                                                const QString& deviceID) const;
    std::optional<HorizontalScrollDirection> effectiveScrollDirection(const MouseComposedHandler& handler,
                                                                      const QString& deviceID) const;

private:
    // ComposedMappingPolicy
    bool applies(const QUuid& mappingID, const QString& deviceID) const override {
        return registry_.composedApplies(mappingID, deviceID);
    }

    bool routeZoom(const MouseComposedHandler& handler, std::int16_t heldButton, const QString& deviceID,
                   const QString& eventName, double delta);

    const MouseHandlerRegistry& registry_;
    const HandlerRouteContext& context_;
    ComposedGestureHost& host_;
    ComposedSessionCoordinator sessions_;
    std::unique_ptr<ComposedZoomTransport> ownZoomTransport_;
    ComposedOutputRouter output_;
};

} // namespace velmora

#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "mouse_input/ComposedPrimaryEvent.h"
#include "mouse_input/ComposedSessionCoordinator.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "mouse_input/MouseHandlerRecords.h"
#include "mouse_input/MouseMonitorSessionTypes.h"
#include "mouse_input/ButtonLifecycleKey.h"
#include "platform/MouseEventTap.h"

#include <QUuid>

#include <memory>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <optional>
#include <vector>

namespace velmora {

// The system-wide recogniser and router of mouse button input: owns the button tap and the
// listen-only movement tap, the handler tables the registry fills, and every per-press session.
// Main thread only.
class MouseEventMonitor {
public:
    using Handler = MouseClickHandler;
    using SwipeHandler = MouseSwipeHandler;
    using LongPressHandler = MouseLongPressHandler;
    using ModifierHoldHandler = MouseModifierHoldHandler;
    using ComposedHandler = MouseComposedHandler;

    // What the monitor is built from; null services are taken from the installed platform.
    struct Environment {
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        MouseEventTaps* taps = nullptr;
        MouseEventMonitorHooks hooks;
    };

    MouseEventMonitor();
    explicit MouseEventMonitor(Environment environment);
    ~MouseEventMonitor();
    MouseEventMonitor(const MouseEventMonitor&) = delete;
    MouseEventMonitor& operator=(const MouseEventMonitor&) = delete;

    static MouseEventMonitor& shared();

    // Late wiring by the subsystems that own these; null/empty removes.
    void setAppOverrideLookup(const AppOverrideLookup* lookup) { overrides_ = lookup; }
    void setGamingButtonAdapter(GamingButtonAdapter* adapter) { gamingAdapter_ = adapter; }
    MouseEventMonitorHooks& hooks() { return hooks_; }

    // --- Registration (the registry and the mouse trigger). Each call stores the record under the
    // mapping id (replacing that table's earlier record of the id), then starts the taps and queues one
    // coalesced diversion re-evaluation.
    void registerHandler(const QUuid& id, Handler handler);
    void registerSwipeHandler(const QUuid& id, SwipeHandler handler);
    void registerLongPressHandler(const QUuid& id, LongPressHandler handler);
    void registerModifierHoldHandler(const QUuid& id, ModifierHoldHandler handler);
    // Also inserts the composed index entry and re-decides smooth scrolling (a queued task). False, and
    // nothing stored, for an invalid composition (negative held button, click of the held button itself).
    bool registerComposedHandler(const QUuid& id, ComposedHandler handler, ComposedPrimaryEvent primaryEvent);
    // Removes the id from every table (and the composed index); running sessions are left alone.
    void removeHandler(const QUuid& id);

    const HandlerTable<Handler>& handlers() const { return handlers_; }
    const HandlerTable<SwipeHandler>& swipeHandlers() const { return swipeHandlers_; }
    const HandlerTable<LongPressHandler>& longPressHandlers() const { return longPressHandlers_; }
    const HandlerTable<ModifierHoldHandler>& modifierHoldHandlers() const { return modifierHoldHandlers_; }
    const HandlerTable<ComposedHandler>& composedHandlers() const { return composedHandlers_; }

    // --- Queries of the tables.
    bool hasAnyHandler() const;
    // Any handler (stubs included) of the button for this device, or an applicable composed mapping that
    // holds or clicks it.
    bool hasHandler(std::int16_t button, const QString& deviceID) const;
    // Whether a press of the button on the device would be taken for a mapping (the normaliser asks).
    bool hasMappedHandler(std::int16_t button, const QString& deviceID) const;
    bool composedHandlerApplies(const QUuid& id, const std::optional<QString>& deviceID) const;

    // The answer at button down: is this press the program's, and what does it do with it.
    enum class RouteDecision { disabled, click, swipe, longPress, appOverride, miss, passthrough };
    struct RouteResolution {
        RouteDecision decision = RouteDecision::miss;
        std::optional<QString> passthroughBundleID; // only for passthrough
        bool isHandled = false;
        bool shouldExecuteActions = false;
        bool shouldIntercept = false;
    };
    // observeTests nullopt = whether the gesture test has subscribers.
    RouteResolution resolveRoute(std::int16_t button, std::uint32_t modifiers, const std::optional<QString>& deviceID,
                                 std::optional<bool> observeTests, bool trace) const;
    static std::uint32_t handlerModifiers(std::uint64_t eventFlags);

    // Candidate lookups for a recognised gesture (stubs included).
    std::optional<Handler> clickCandidate(std::int16_t button, std::uint32_t modifiers, std::int16_t clickCount,
                                          const InputRoute& route) const;
    std::optional<SwipeHandler> swipeCandidate(std::int16_t button, SwipeDirection direction,
                                               const InputRoute& route) const;
    std::optional<LongPressHandler> longPressCandidate(std::int16_t button, const InputRoute& route) const;
    std::optional<ModifierHoldHandler> modifierHoldCandidate(std::int16_t button, const InputRoute& route) const;
    // A composed handler's zoom / sideways-scroll output after the frontmost application's override.
    std::optional<TrackpadZoomDirection> effectiveZoomDirection(const ComposedHandler& handler,
                                                                const QString& deviceID) const;
    std::optional<HorizontalScrollDirection> effectiveScrollDirection(const ComposedHandler& handler,
                                                                      const QString& deviceID) const;

    // The gesture test's subscribers (the live test panel inserts its token, then calls start()).
    void addTestEventSubscriber(const QUuid& token);
    void removeTestEventSubscriber(const QUuid& token);

    // Device-bound candidate first, then any-device; without a device, an any-device candidate or the
    // only candidate there is.
    template <typename Value>
    static std::optional<Value> selectCandidate(const std::vector<RoutedCandidate<Value>>& candidates,
                                                const std::optional<QString>& deviceID);

    // Coalesces any number of table changes in one main-loop turn into one diversion re-evaluation.
    void scheduleDivertEvaluation();
    void refreshSmoothScrollActivation();

    // --- Taps.
    // Creates the taps (Accessibility needed); idempotent. A tap that cannot be fully set up is dropped
    // again so that the next start() retries.
    void start();
    bool isButtonTapActive() const { return buttonTap_ != nullptr; }
    bool isMovementTapActive() const { return movementTap_ != nullptr; }

private:
    MouseEventMonitor(Environment environment, int);
    void trace(const QString& message) const;
    void traceRoute(const RouteResolution& resolution, std::int16_t button,
                    const std::optional<QString>& deviceID) const;
    bool masterSwitchOn() const;
    std::optional<QString> frontmostBundleID() const;
    bool accessibilityTrusted() const;
    void systemError(const QString& message) const;
    void afterTableChange();
    bool createButtonTap();
    bool createMovementTap();
    void syncMovementTap();
    void publishInterceptedButtons();
    InterceptedButtons computeInterceptedButtons() const;
    TapDisposition handleTapEvent(const MouseEvent& event);
    void handleMovementTapEvent(const MouseEvent& event);

    Clock& clock_;
    Scheduler& scheduler_;
    MouseEventTaps* taps_;
    MouseEventMonitorHooks hooks_;
    const AppOverrideLookup* overrides_ = nullptr;
    GamingButtonAdapter* gamingAdapter_ = nullptr;

    std::unique_ptr<MouseEventTap> buttonTap_;
    std::unique_ptr<MouseEventTap> movementTap_;
    InterceptedButtons publishedButtons_;

    HandlerTable<Handler> handlers_;
    HandlerTable<SwipeHandler> swipeHandlers_;
    HandlerTable<LongPressHandler> longPressHandlers_;
    HandlerTable<ModifierHoldHandler> modifierHoldHandlers_;
    HandlerTable<ComposedHandler> composedHandlers_;
    // Per-press state.
    std::map<ButtonLifecycleKey, ActivePhysicalSession> activePhysicalSessions_;
    std::map<ButtonLifecycleKey, ActiveSwipeSession> virtualSwipeStarts_;
    std::unordered_set<ButtonEventKey, ButtonEventKeyHash> interceptedButtons_; // down swallowed
    std::unordered_set<ButtonEventKey, ButtonEventKeyHash> silencedButtons_;
    std::unordered_set<ButtonEventKey, ButtonEventKeyHash> passedDowns_; // down passed: its up passes too
    ComposedSessionCoordinator composedSessions_;
    std::set<QUuid> testEventSubscriberTokens_;
    bool divertEvalScheduled_ = false;
    std::shared_ptr<MouseEventMonitor*> self_; // queued work holds it weakly
};

template <typename Value>
std::optional<Value> MouseEventMonitor::selectCandidate(const std::vector<RoutedCandidate<Value>>& candidates,
                                                        const std::optional<QString>& deviceID) {
    if (deviceID) {
        for (const auto& c : candidates)
            if (c.routing.deviceID == deviceID) return c.value;
    }
    for (const auto& c : candidates)
        if (c.routing.isAny()) return c.value;
    if (!deviceID && candidates.size() == 1) return candidates.front().value;
    return std::nullopt;
}

} // namespace velmora

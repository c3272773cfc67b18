#pragma once

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ButtonLifecycleCoordinator.h"
#include "mouse_input/ButtonLifecycleKey.h"
#include "mouse_input/ComposedGestures.h"
#include "mouse_input/ComposedPrimaryEvent.h"
#include "mouse_input/InputEventBus.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "mouse_input/MouseHandlerRecords.h"
#include "mouse_input/MouseHandlerRegistry.h"
#include "mouse_input/MouseInputNormalizer.h"
#include "mouse_input/MouseMonitorSessionTypes.h"
#include "mouse_input/SwipeSemanticsEngine.h"
#include "mouse_input/VirtualButtonInputRuntime.h"
#include "platform/MouseEventTap.h"

#include <QUuid>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

// The system-wide router of mouse button presses: owns the button tap and the listen-only movement tap
// and every per-press session; asks its handler registry who takes a press and hands composed gestures
// (a held button plus a click or a wheel step) to its composed-gesture part. Main thread only.
class MasterSwitch;
class ModifierHoldController;

class MouseEventMonitor final : public VirtualButtonOutputSink,
                                private HandlerRouteContext,
                                private ComposedGestureHost,
                                private MouseInputNormalizer::Owner {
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
        ModifierHoldController* modifierHolds = nullptr;
        ComposedZoomTransport* zoomTransport = nullptr; // null: composed zoom gestures cannot begin
        const MasterSwitch* masterSwitch = nullptr;     // null: the program's switch
        // The collaborators below may also be wired later (the shared monitor is); null: see the setters.
        const FrontmostApplication* frontmost = nullptr;
        ButtonDiversion* diversion = nullptr;
        SmoothScrollActivation* smoothScroll = nullptr;
        MouseEventMonitorHooks hooks;
    };

    static constexpr const char* kTestEventBusLabel = "com.harbex.Velmora.MouseEventMonitor.TestEventBus";
    static constexpr double kDebounceInterval = 0.05;
    // How late after its gesture a mapped action may still start.
    static constexpr double kLateActionBound = 2.0;

    using ComposedWheelOutcome = ComposedGestures::WheelOutcome;

    MouseEventMonitor() : MouseEventMonitor(Environment{}) {}
    explicit MouseEventMonitor(Environment environment);
    ~MouseEventMonitor();
    MouseEventMonitor(const MouseEventMonitor&) = delete;
    MouseEventMonitor& operator=(const MouseEventMonitor&) = delete;

    static MouseEventMonitor& shared();
    // The output of composed zoom gestures; null: they cannot begin. The program wires the
    // synthesized trackpad zoom here at start-up.
    void setZoomTransport(ComposedZoomTransport* transport);

    // Late wiring by the subsystems that own these (the shared monitor is built before them).
    // null: no application has overrides.
    void setAppOverrideLookup(const AppOverrideLookup* lookup) {
        overrides_ = lookup;
        publishInterceptedButtons();
    }
    // The overrides were reloaded: which presses the event tap must ask about may have changed.
    void appOverridesChanged() { publishInterceptedButtons(); }
    // While the handler tables are rebuilt as a whole, the event tap keeps the buttons it had: it never
    // sees the empty tables in between, where a press would pass unmapped. The taps are started and the
    // diversion re-evaluated once at the end, not once per registration.
    class TableRebuild {
    public:
        explicit TableRebuild(MouseEventMonitor& monitor) : monitor_(monitor) { ++monitor_.rebuildDepth_; }
        ~TableRebuild() {
            if (--monitor_.rebuildDepth_ == 0) monitor_.finishTableRebuild();
        }
        TableRebuild(const TableRebuild&) = delete;
        TableRebuild& operator=(const TableRebuild&) = delete;

    private:
        MouseEventMonitor& monitor_;
    };
    // null: no gaming mouse in host mode.
    void setGamingButtonAdapter(GamingButtonAdapter* adapter) {
        gamingAdapter_ = adapter;
        publishInterceptedButtons();
    }
    // null: no frontmost application is known, per-application overrides never apply.
    void setFrontmostApplication(const FrontmostApplication* frontmost) { frontmost_ = frontmost; }
    // null: no mouse diverts buttons, table changes have nothing to re-evaluate.
    void setButtonDiversion(ButtonDiversion* diversion) { diversion_ = diversion; }
    // null: smooth scrolling is not part of this process; it is never started.
    void setSmoothScrollActivation(SmoothScrollActivation* activation) { smoothScroll_ = activation; }
    // null: every start() reads the platform's permissions itself.
    void setAccessibilityState(const AccessibilityState* state) { accessibility_ = state; }

    // --- Registration (the registry and the mouse trigger). Each call stores the record under the
    // mapping id (replacing that table's earlier record of the id), then starts the taps and queues one
    // coalesced diversion re-evaluation.
    void registerHandler(const QUuid& id, Handler handler);
    // About `more` registrations follow, most of them clicks: the tables make room once.
    void reserveHandlers(std::size_t more) { registry_.reserveClicks(more); }
    void registerSwipeHandler(const QUuid& id, SwipeHandler handler);
    void registerLongPressHandler(const QUuid& id, LongPressHandler handler);
    void registerModifierHoldHandler(const QUuid& id, ModifierHoldHandler handler);
    // Also inserts the composed index entry and re-decides smooth scrolling (one queued task for any
    // number of changes in a turn). False, and
    // nothing stored, for an invalid composition (negative held button, click of the held button itself).
    bool registerComposedHandler(const QUuid& id, ComposedHandler handler, ComposedPrimaryEvent primaryEvent);
    // Removes the id from every table (and the composed index); running sessions are left alone.
    void removeHandler(const QUuid& id);

    const MouseHandlerRegistry& registry() const { return registry_; }
    const HandlerTable<Handler>& handlers() const { return registry_.clicks(); }
    const HandlerTable<SwipeHandler>& swipeHandlers() const { return registry_.swipes(); }
    const HandlerTable<LongPressHandler>& longPressHandlers() const { return registry_.longPresses(); }
    const HandlerTable<ModifierHoldHandler>& modifierHoldHandlers() const {
        return registry_.modifierHolds();
    }
    const HandlerTable<ComposedHandler>& composedHandlers() const { return registry_.composed(); }

    // --- Queries of the tables (the registry answers; see MouseHandlerRegistry).
    bool hasAnyHandler() const { return !registry_.isEmpty(); }
    bool hasHandler(std::int16_t button, const QString& deviceID) const {
        return registry_.hasHandler(button, deviceID);
    }
    // The normaliser asks.
    bool hasMappedHandler(std::int16_t button, const QString& deviceID) const override {
        return registry_.hasMappedHandler(button, deviceID);
    }
    bool composedHandlerApplies(const QUuid& id, const std::optional<QString>& deviceID) const {
        return registry_.composedApplies(id, deviceID);
    }

    using RouteDecision = MouseHandlerRegistry::RouteDecision;
    using RouteResolution = MouseHandlerRegistry::RouteResolution;
    // observeTests nullopt = whether the gesture test has subscribers.
    RouteResolution resolveRoute(std::int16_t button, std::uint32_t modifiers,
                                 const std::optional<QString>& deviceID, std::optional<bool> observeTests,
                                 bool trace) const;
    static std::uint32_t handlerModifiers(std::uint64_t eventFlags);

    // Candidate lookups for a recognised gesture (stubs included).
    std::optional<Handler> clickCandidate(std::int16_t button, std::uint32_t modifiers,
                                          std::int16_t clickCount, const InputRoute& route) const;
    std::optional<SwipeHandler> swipeCandidate(std::int16_t button, SwipeDirection direction,
                                               const InputRoute& route) const;
    std::optional<LongPressHandler> longPressCandidate(std::int16_t button, const InputRoute& route) const;
    std::optional<ModifierHoldHandler> modifierHoldCandidate(std::int16_t button,
                                                             const InputRoute& route) const;
    // A composed handler's zoom / sideways-scroll output after the frontmost application's override.
    std::optional<TrackpadZoomDirection> effectiveZoomDirection(const ComposedHandler& handler,
                                                                const QString& deviceID) const {
        return composed_.effectiveZoomDirection(handler, deviceID);
    }
    std::optional<HorizontalScrollDirection> effectiveScrollDirection(const ComposedHandler& handler,
                                                                      const QString& deviceID) const {
        return composed_.effectiveScrollDirection(handler, deviceID);
    }

    // The gesture test's subscribers (the live test panel inserts its token, then calls start()).
    void addTestEventSubscriber(const QUuid& token);
    void removeTestEventSubscriber(const QUuid& token);

    // Coalesces any number of table changes in one main-loop turn into one diversion re-evaluation.
    void scheduleDivertEvaluation();
    void refreshSmoothScrollActivation();
    // Coalesces any number of composed-table changes in one main-loop turn into one refresh.
    void scheduleSmoothScrollRefresh();

    // --- Taps.
    // Creates the taps (Accessibility needed); idempotent. A tap that cannot be fully set up is dropped
    // again so that the next start() retries.
    void start();
    bool isButtonTapActive() const { return buttonTap_ != nullptr && !draining_; }
    // Stopped, but the button tap still waits for the ups of swallowed downs.
    bool isDraining() const { return draining_; }
    bool isMovementTapActive() const { return movementTap_ != nullptr; }
    // Starts the taps only when a handler or a gesture-test subscriber needs them; drops composed state.
    void ensureStarted();
    // Takes both taps down and forgets every press. Presses whose down was swallowed keep the button tap
    // alive just long enough to swallow their ups, so no application sees half a click.
    void stop();
    // Ends every modifier hold (physical and virtual) and drops the virtual presses of those devices.
    void resetSessions();

    // --- Event entry (the button tap's callback answers with these).
    TapDisposition handleTapEvent(const MouseEvent& event);
    TapDisposition handleMouseDown(const MouseEvent& event);
    TapDisposition handleMouseDragged(const MouseEvent& event);
    TapDisposition handleMouseUp(const MouseEvent& event);
    void handleMovementTapEvent(const MouseEvent& event);

    // --- Virtual presses (HID++-diverted and raw-report buttons), from the virtual-button runtime.
    void handleVirtualDown(std::int16_t button, const QString& deviceID) override;
    void handleVirtualUp(std::int16_t button, const QString& deviceID) override;

    // --- Composed gestures (see ComposedGestures).
    void executeComposedHandler(const QUuid& id, const QString& deviceID) { composed_.execute(id, deviceID); }
    bool composedCommitIsAction(const QUuid& id, const QString& deviceID) const {
        return composed_.commitIsAction(id, deviceID);
    }
    // A device went away: end its zoom, close its sessions (their held-back presses stay unseen).
    void cancelComposedSessions(const QString& deviceID);
    // The master switch went off: give every held-back press back to the system.
    void replayRetainedComposedPresses();
    ComposedWheelOutcome handleComposedWheel(const ComposedPrimaryEvent& event, double deltaY,
                                             const std::optional<QString>& deviceID) {
        return composed_.handleWheel(event, deltaY, deviceID);
    }
    // A grabbed mouse's wheel step, offered by the button tap while a press is held.
    WheelStepDisposition handleWheelStep(const WheelStep& step);

    // --- Parts other subsystems feed or watch.
    MouseInputNormalizer& inputNormalizer() { return normalizer_; }
    InputEventBus<MouseTestEvent>& testEventBus() { return testEventBus_; }
    ComposedSessionCoordinator& composedSessions() { return composed_.sessions(); }
    const ComposedOutputRouter& composedOutput() const { return composed_.output(); }
    // Install the identification sink of the Mouse page while a button identification runs.
    std::function<void(std::int16_t button, const QString& deviceID, bool isDown)> identificationButtonSink;

    // Inspection (diagnostics and tests).
    bool isIntercepted(std::int16_t button, const std::optional<QString>& deviceID) const {
        return interceptedButtons_.contains({button, deviceID});
    }
    std::size_t interceptedCount() const { return interceptedButtons_.size(); }
    std::size_t activePhysicalSessionCount() const { return activePhysicalSessions_.size(); }
    std::size_t activeModifierHoldCount() const {
        return activePhysicalModifierHolds_.size() + activeVirtualModifierHolds_.size();
    }
    bool hasVirtualPress(std::int16_t button, const QString& deviceID) const {
        return activeVirtualPresses_.contains({deviceID, button});
    }
    const ButtonLifecycleCoordinator& lifecycleCoordinator() const { return lifecycle_; }

private:
    using HoldTable = std::unordered_map<ButtonEventKey, ActiveModifierHold, ButtonEventKeyHash>;
    using KeySet = std::unordered_set<ButtonEventKey, ButtonEventKeyHash>;

    // HandlerRouteContext
    bool masterSwitchOn() const override;
    std::optional<QString> frontmostBundleID() const override;
    const AppOverrideLookup* appOverrides() const override { return overrides_; }
    // ComposedGestureHost
    void discardPressEngines(const QString& deviceID, std::int16_t heldButton) override;
    void cancelLongPresses(const QString& deviceID, std::int16_t heldButton) override;
    void runHandler(const HandlerExecute& execute) override;
    // MouseInputNormalizer::Owner
    void normalizerDiagnostic(const QString& message) override;

    // Down chain steps.
    std::optional<TapDisposition> downGatingSteps(std::int16_t button, const std::optional<QString>& device);
    TapDisposition downRoutedSteps(const MouseEvent& event, std::int16_t button,
                                   const std::optional<QString>& device);
    void pressEngines(const ButtonLifecycleKey& key, const ButtonLifecycleEngine::Press& press, bool execute,
                      bool observe, bool composedCandidate);
    // Up chain steps.
    std::optional<TapDisposition> upComposedStep(const MouseEvent& event, std::int16_t button,
                                                 const std::optional<QString>& device);
    bool releaseActionSide(const ActivePhysicalSession& session, const ButtonLifecycleKey& key, QPointF at,
                           std::uint32_t modifiers);
    void releaseTestSide(const ActivePhysicalSession& session, const ButtonLifecycleKey& key, QPointF at);
    void discardPhysical(const ButtonLifecycleKey& key);

    // Drag and swipe.
    void trackActionDrag(ActivePhysicalSession& session, const ButtonLifecycleKey& key, QPointF at);
    void trackTestDrag(ActivePhysicalSession& session, const ButtonLifecycleKey& key, QPointF at);
    void fireDragTrigger(std::int16_t button, const InputRoute& route, ActiveSwipeSession& session,
                         QPointF at, bool publishSwipe);
    bool finishSwipe(std::int16_t button, const InputRoute& route, bool executeActions, bool observeTests,
                     QPointF start, QPointF end);
    void handleVirtualSwipeMovement(const MouseEvent& event);
    void publishDragIfMoved(const ActiveSwipeSession& session, QPointF at, bool publish,
                            ButtonLifecycleCoordinator& engines, const ButtonLifecycleKey& key);
    bool virtualReleaseIsSwipe(std::int16_t button, const QString& deviceID, ActiveSwipeSession& session);
    void releaseVirtualEngine(std::int16_t button, const QString& deviceID);

    // Outputs and handler runs.
    struct ClickOutcome {
        bool doubleClick = false;    // a double click ran its handler (and was to be reported)
        bool unclaimedClick = false; // a click no handler took
    };
    ButtonLifecycleCoordinator::OutputHandler outputHandler(bool reportDoubleClick, bool execute,
                                                            bool observe,
                                                            std::shared_ptr<ClickOutcome> outcome = {});
    ClickOutcome handleLifecycleOutput(const ButtonLifecycleOutput& output, bool reportDoubleClick,
                                       bool execute, bool observe);
    // `madeAt`: when the gesture was made (event time); none runs it whenever it can.
    void runHandlerMadeAt(const HandlerExecute& execute, std::optional<double> madeAt);
    void handleLongPressOutput(const ButtonLifecycleEngine::LongPress& press, bool execute, bool observe);
    void replayDeferredPress(std::int16_t button, std::uint64_t flags, std::int64_t clickCount,
                             QPointF location);
    void postSyntheticUp(std::int16_t button, const MouseEvent& upEvent);
    void publishTest(MouseTestEvent::Value value);

    // Modifier holds.
    std::optional<ActiveModifierHold> beginModifierHold(std::int16_t button,
                                                        const std::optional<QString>& deviceID);
    static HoldTable::iterator findModifierHold(HoldTable& table, std::int16_t button,
                                                const std::optional<QString>& deviceID);

    // Session tables.
    bool virtualGestureActive(std::int16_t button, const std::optional<QString>& deviceID) const;
    bool virtualPressOfDeviceActive(const std::optional<QString>& deviceID) const;
    std::optional<ButtonLifecycleKey> physicalSessionKey(std::int16_t button,
                                                         const std::optional<QString>& deviceID) const;
    void clearDebounce(std::int16_t button, const std::optional<QString>& deviceID);
    bool removeIntercepted(std::int16_t button, const std::optional<QString>& deviceID);
    bool removeSilenced(std::int16_t button, const std::optional<QString>& deviceID);
    void resetAfterTapDisabled(MouseEventType reason);
    // Ups still owed to downs swallowed before a tap reset or stop.
    void oweUpsOfSwallowedDowns();
    bool consumeOwedUp(std::int16_t button);
    bool hasOwedUp(std::int16_t button) const;
    void forgetOwedUp(std::int16_t button);
    void finishDrainingIfDone();
    void replayClosedPresses(const std::vector<ComposedSessionCoordinator::ClosedPress>& closed);

    void trace(const QString& message) const;
    void traceRoute(const RouteResolution& resolution, std::int16_t button,
                    const std::optional<QString>& deviceID) const;
    bool accessibilityTrusted() const;
    void systemError(const QString& message) const;
    void afterTableChange();
    void finishTableRebuild();
    bool createButtonTap();
    bool createMovementTap();
    void syncMovementTap();
    void publishInterceptedButtons();
    InterceptedButtons computeInterceptedButtons() const;

    Clock& clock_;
    Scheduler& scheduler_;
    MouseEventTaps* taps_;
    ModifierHoldController* modifierHolds_;
    const MasterSwitch& masterSwitch_;
    MouseEventMonitorHooks hooks_;
    const FrontmostApplication* frontmost_;
    ButtonDiversion* diversion_;
    SmoothScrollActivation* smoothScroll_;
    const AccessibilityState* accessibility_ = nullptr;
    const AppOverrideLookup* overrides_ = nullptr;
    GamingButtonAdapter* gamingAdapter_ = nullptr;

    std::unique_ptr<MouseEventTap> buttonTap_;
    std::unique_ptr<MouseEventTap> movementTap_;
    InterceptedButtons publishedButtons_;
    bool draining_ = false; // stopped; the button tap only swallows the ups of swallowed downs

    InputEventBus<MouseTestEvent> testEventBus_;
    ButtonLifecycleCoordinator lifecycle_;
    ButtonLifecycleCoordinator testLifecycle_;
    ButtonLifecycleCoordinator virtualLifecycle_;
    SwipeSemanticsEngine swipeSemantics_;
    MouseInputNormalizer normalizer_;
    MouseHandlerRegistry registry_;
    ComposedGestures composed_;
    // Per-press state.
    std::map<ButtonLifecycleKey, ActivePhysicalSession> activePhysicalSessions_;
    std::map<ButtonLifecycleKey, ActiveSwipeSession> virtualSwipeStarts_;
    std::set<ButtonLifecycleKey> activeVirtualPresses_;
    HoldTable activePhysicalModifierHolds_;
    HoldTable activeVirtualModifierHolds_;
    KeySet interceptedButtons_; // down swallowed: its up is swallowed too
    KeySet silencedButtons_;
    KeySet owedUps_; // swallowed downs whose press state was reset: their up is still swallowed
    // Presses the tap swallowed on its own that the down chain passed: given back as a click at their up.
    std::map<std::int16_t, MouseEvent> givenBackPresses_;
    std::unordered_map<ButtonEventKey, double, ButtonEventKeyHash> lastEventTime_; // uptime of last down
    std::optional<double> handlingEventTime_; // when the tap event being handled happened, if known
    // Now, as far as the gesture being handled goes: its event's time, else the clock's.
    double eventNow() const { return handlingEventTime_.value_or(clock_.uptime()); }
    std::set<QUuid> testEventSubscriberTokens_;
    bool divertEvalScheduled_ = false;
    bool smoothScrollRefreshScheduled_ = false;
    int rebuildDepth_ = 0;                     // open TableRebuild scopes
    bool tablesChangedInRebuild_ = false;      // start and re-evaluate when the last scope closes
    std::shared_ptr<MouseEventMonitor*> self_; // queued work holds it weakly
};

} // namespace velmora

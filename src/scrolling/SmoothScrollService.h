#pragma once

#include "core_kit/Scheduler.h"
#include "mouse_input/ComposedPrimaryEvent.h"
#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/InputEventBus.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/MouseMonitorSessionTypes.h"
#include "platform/ScrollWheelTap.h"
#include "scrolling/ScrollHints.h"
#include "scrolling/SmoothScrollEngine.h"
#include "scrolling/SmoothScrollHost.h"

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class AppOverrideLookup;
class Clock;
class DisplayLink;
class DisplayLinkProvider;
class MasterSwitch;
class Scheduler;
class ScrollEventPoster;

// The scroll settings as the service reads them on each event.
struct ScrollSettings {
    bool reverseVertical = false;   // "reverseScrollVertical"
    bool reverseHorizontal = false; // "reverseScrollHorizontal"
    double minStep = 33.6;          // "scrollMinStep"
    double speedGain = 2.7;         // "scrollSpeedGain"
    double duration = 4.35;         // "scrollDuration"
};

// A bound horizontal wheel-tilt gesture as the service sees it.
struct HorizontalScrollCandidate {
    HorizontalScrollDirection direction = HorizontalScrollDirection::left;
    std::optional<QString> deviceID; // none: any device
    bool isStub = false;             // runs only for an application that overrides the tilt button
    std::function<void()> run;       // starts the bound action
};

// Owns smooth scrolling: a scroll-wheel tap decides for every wheel event whether it passes on (maybe
// reversed), goes to a gesture, or is swallowed and replaced by a glide that a frame clock posts one
// frame at a time. Also keeps the scroll hints, picks horizontal-scroll handlers and posts the
// synthetic horizontal scrolls. Main thread, except the frame handler (the frame clock's thread).
class SmoothScrollService {
public:
    using ComposedWheelOutcome = MouseEventMonitor::ComposedWheelOutcome;

    struct Environment {
        Clock* clock = nullptr; // monotonic time of events, frames, hints and cooldowns
        Scheduler* scheduler = nullptr;
        ScrollWheelTaps* taps = nullptr;             // null: wheel events cannot be held back
        DisplayLinkProvider* displayLinks = nullptr; // null: no frame clock
        ScrollEventPoster* poster = nullptr;
        const MasterSwitch* masterSwitch = nullptr;
        const AppOverrideLookup* gestureOverrides = nullptr;
        // The status logger's error lines; null: nobody keeps a status log.
        std::function<void(const QString&)> statusError;
    };

    static constexpr double kDeadZone = 1.0;
    static constexpr double kDirectionJitterWindow = 0.09;
    static constexpr double kHealthCheckInterval = 5.0;
    static constexpr double kDisplayLinkStallThreshold = 0.8;
    static constexpr double kPanFailureLogCooldown = 2.0;
    static constexpr int kHiResPerPixel = 2; // one posted pixel in 120ths of a notch
    static constexpr double kHorizontalStepPixels = 10;
    static constexpr std::uint64_t kModifierMask = 0x9E0000; // Shift, Control, Option, Command, Fn
    static constexpr std::uint64_t kShiftFlag = 0x20000;

    SmoothScrollService(Environment environment, SmoothScrollHost& host);
    ~SmoothScrollService();
    SmoothScrollService(const SmoothScrollService&) = delete;
    SmoothScrollService& operator=(const SmoothScrollService&) = delete;

    // The program's instance; null until the program installs one.
    static SmoothScrollService* shared();
    static void installShared(SmoothScrollService* service);

    void start();
    void stop();
    void stopDisplayLink();
    bool hasEventTap() const { return tap_ != nullptr; }
    bool isDisplayLinkRunning() const;
    // False with a reason when the input road cannot hold wheel events back.
    bool isAvailable() const { return env_.taps != nullptr; }
    QString unavailableReason() const;

    // The tap callback's body: the event to pass on, or nothing to drop it.
    std::optional<ScrollWheelEvent> handleScrollEvent(const ScrollWheelEvent& event);
    // One frame of the frame clock.
    void displayLinkTick();
    void healthCheck();

    // Scroll hints, horizontal handlers and synthetic scrolls.
    void recordScrollHint(const QString& deviceID, std::optional<HorizontalScrollDirection> direction);
    std::optional<QString> resolveComposedWheelSource();
    std::optional<QString> attributeHorizontalScroll(HorizontalScrollDirection direction);
    static std::optional<HorizontalScrollCandidate>
    matchingHorizontalScrollHandler(const std::vector<HorizontalScrollCandidate>& handlers,
                                    HorizontalScrollDirection direction,
                                    const std::optional<QString>& deviceID);
    // False when nothing could be posted (no synthetic wheel on this desktop).
    bool postHorizontalStep(HorizontalScrollDirection direction);
    bool postGSeriesPan(HorizontalScrollDirection direction, const QString& deviceID);

    InputEventBus<MouseTestEvent>& testEventBus() { return testEventBus_; }
    // Set by the button identification of the Mouse page while it runs.
    std::function<void(HorizontalScrollDirection, const std::optional<QString>&)> identificationScrollSink;

    // Inspection for tests and diagnostics.
    SmoothScrollEngine engineSnapshot() const;
    const ScrollHintLog& hintLog() const { return hints_; }

private:
    struct Deltas {
        double lineY = 0, lineX = 0, pointY = 0, pointX = 0;
    };

    bool masterOn() const;
    double now() const;
    ScrollSettings settings() const;
    void createDisplayLink();
    void frame(DisplayLink* link);
    void startHealthCheckTimer();
    void stopHealthCheckTimer();
    bool startLinkNow();
    void resetEngine();
    bool applyJitterFilter(double& deltaY, double now);
    std::optional<ScrollWheelEvent> passOn(ScrollWheelEvent event, const Deltas& deltas, bool composed,
                                           const ScrollSettings& settings) const;
    enum class HandlerStep { dropped, continues };
    HandlerStep horizontalHandlerStep(double rawDeltaX, bool composedProbed);
    bool handlerRunsHere(const HorizontalScrollCandidate& handler, const std::optional<QString>& source,
                         HorizontalScrollDirection direction) const;
    void postScroll(std::int32_t wheelY, std::int32_t wheelX);
    void logGSeriesPanFailure(const QString& deviceID, HorizontalScrollDirection direction);
    void trace(const QString& message) const;

    Environment env_;
    SmoothScrollHost& host_;
    InputEventBus<MouseTestEvent> testEventBus_;
    std::unique_ptr<ScrollWheelTap> tap_;
    std::unique_ptr<DisplayLink> displayLink_;
    TimerId healthTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::atomic<double> lastDisplayLinkTickTime_{0};
    std::atomic<double> frameDuration_{4.35};
    ScrollHintLog hints_;
    std::map<QString, double> panFailureLogAt_;
    mutable std::mutex engineMutex_; // the engine queue: tap and frame thread meet here
    SmoothScrollEngine engine_;
    double lastAcceptedVerticalDirection_ = 0;
    double lastAcceptedVerticalMagnitude_ = 0;
    double lastAcceptedVerticalInputTime_ = 0;
    bool reportedUnavailable_ = false;
};

} // namespace velmora

#pragma once

#include "actions/TrackpadMagnificationAnimationModel.h"
#include "actions/TrackpadPacingTimer.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

class Clock;
class DisplayLink;
class DisplayLinkProvider;
class GestureEventPoster;
enum class GesturePhase : std::uint32_t;

// The one synthesized pinch gesture driven by a mouse wheel: begin, any number of updates, then end or
// cancel (main thread). Each update eases its step out over 0.25 s; a pacing step, driven by the
// display link or a 16 ms fallback timer, posts the per-frame increments as "changed" events.
// Posting is serialised: once "ended" is posted no "changed" of that gesture follows.
class TrackpadMagnificationAnimator : public std::enable_shared_from_this<TrackpadMagnificationAnimator> {
public:
    struct Environment {
        GestureEventPoster& poster;
        DisplayLinkProvider* displayLinks; // none: the fallback timer paces
        const Clock& mediaClock;           // uptime is the media clock
        TrackpadPacingTimerFactory makeFallbackTimer;
        std::function<void(std::function<void()>)> postToMain;
    };

    static constexpr double fallbackInterval = 0.016;
    static constexpr double epsilon = 1e-6;
    static constexpr double wheelDeltaScale = 0.00125;
    static constexpr const char* fallbackQueueLabel = "com.harbex.Velmora.TrackpadMagnificationFallback";

    static std::shared_ptr<TrackpadMagnificationAnimator> create(Environment environment);
    static TrackpadMagnificationAnimator& shared();
    ~TrackpadMagnificationAnimator();

    TrackpadZoomBeginOutcome begin(const std::optional<QString>& bundleID, double initialDelta);
    // False when no gesture is open.
    bool update(TrackpadZoomDirection direction, double delta);
    // Ends once the motion has run out; always true.
    bool end();
    // Closes at once; with postEnded, an open gesture gets its "ended" event.
    void cancel(bool postEnded);
    // The pacing step: from the display link (no generation) or the fallback timer (its generation).
    void tick(std::optional<std::uint64_t> generation, double now);

    bool postMagnifyEvent(GesturePhase phase, double value);
    static bool isChromiumBrowser(const std::optional<QString>& bundleID);
    static double easedProgress(double x);

    // Read-only views for diagnostics and tests.
    bool isActive() const;
    bool isEnding() const;
    bool isPacing() const;
    bool hasFallbackTimer() const;
    std::uint64_t generation() const;
    TrackpadMagnificationAnimationModel model() const;

private:
    explicit TrackpadMagnificationAnimator(Environment environment);
    void startPacing(std::uint64_t generation);
    void resumePacingOnMain(std::uint64_t request, std::uint64_t generation);
    void startFallbackTimer(std::uint64_t generation);
    std::unique_ptr<TrackpadPacingTimer> stopPacing(); // caller drops the timer after its locks
    void finish(std::uint64_t generation);
    std::unique_ptr<TrackpadPacingTimer> finishHoldingPostLock(std::uint64_t generation);

    Environment env_;
    std::unique_ptr<DisplayLink> displayLink_;
    std::mutex postMutex_;    // serialises posting; taken before lock_, never after it
    mutable std::mutex lock_; // guards every field below
    std::unique_ptr<TrackpadPacingTimer> fallbackTimer_;
    TrackpadMagnificationAnimationModel model_;
    bool active_ = false;
    bool ending_ = false;
    double lastTimestamp_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t pacingRequest_ = 0;
    bool pacingActive_ = false;
};

} // namespace velmora

/*
 * Feeds wheel steps into an animation model and posts what the model yields per frame as one pinch
 * gesture. begin() posts "began" and a first "changed", update() adds distance to the model, and
 * tick() posts the increments. The gesture closes through cancel(), or through end() once the
 * model is at rest. State changes happen under lock_ and posts under postMutex_. Work that arrives
 * late is recognised by two counters: generation_ marks the gesture, pacingRequest_ the latest
 * start or stop of pacing.
 */
#include "actions/TrackpadMagnificationAnimator.h"

#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "platform/DisplayLink.h"
#include "platform/GestureEventPoster.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

std::shared_ptr<TrackpadMagnificationAnimator>
TrackpadMagnificationAnimator::create(Environment environment) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<TrackpadMagnificationAnimator> animator(
        new TrackpadMagnificationAnimator(std::move(environment)));
    if (animator->displayLink_) {
        // The animator owns the link and the link keeps this handler, so a strong pointer here
        // would form a cycle and the animator would never be destroyed.
        std::weak_ptr<TrackpadMagnificationAnimator> weak = animator;
        animator->displayLink_->setFrameHandler([weak](double now) {
            if (auto self = weak.lock()) self->tick(std::nullopt, now);
        });
    }
    return animator;
}

TrackpadMagnificationAnimator& TrackpadMagnificationAnimator::shared() {
    // Built on the first call only. The environment holds references, so the poster and the clock
    // must outlive this static.
    static const auto animator =
        create({*Platform::current().gestureEvents, Platform::current().displayLinks.get(), Clock::system(),
                TrackpadThreadPacingTimer::factory(fallbackQueueLabel),
                [](std::function<void()> work) { postToMain(std::move(work)); }});
    return *animator;
}

TrackpadMagnificationAnimator::TrackpadMagnificationAnimator(Environment environment)
    : env_(std::move(environment)) {
    if (env_.displayLinks) displayLink_ = env_.displayLinks->makeForActiveDisplays();
    lastTimestamp_ = env_.mediaClock.uptime();
}

TrackpadMagnificationAnimator::~TrackpadMagnificationAnimator() {
    // Stops the pacing only. No "ended" is posted here, so an open gesture has to be ended or
    // cancelled beforehand.
    if (displayLink_ && displayLink_->isRunning()) displayLink_->stop();
    if (fallbackTimer_) fallbackTimer_->cancel();
}

bool TrackpadMagnificationAnimator::postMagnifyEvent(GesturePhase phase, double value) {
    return env_.poster.postMagnify(phase, value);
}

bool TrackpadMagnificationAnimator::isChromiumBrowser(const std::optional<QString>& bundleID) {
    static const std::array<const char*, 7> families = {
        "com.google.Chrome",       "org.chromium.Chromium", "company.thebrowser.Browser",
        "com.operasoftware.Opera", "com.microsoft.edgemac", "com.vivaldi.Vivaldi",
        "com.brave.Browser"};
    if (!bundleID) return false;
    // Matches by substring, so an identifier with a suffix, such as "com.google.Chrome.beta",
    // counts as its family.
    return std::any_of(families.begin(), families.end(),
                       [&](const char* family) { return bundleID->contains(QLatin1String(family)); });
}

double TrackpadMagnificationAnimator::easedProgress(double x) {
    return trackpadEasedProgress(x);
}

TrackpadZoomBeginOutcome TrackpadMagnificationAnimator::begin(const std::optional<QString>& bundleID,
                                                              double initialDelta) {
    // Closes a gesture that is still open, so its "ended" goes out before the new "began". It must
    // run before postMutex_ is taken below, because cancel() locks that mutex itself.
    cancel(true);
    std::uint64_t generation = 0;
    {
        std::lock_guard post(postMutex_);
        if (!postMagnifyEvent(GesturePhase::began, initialDelta))
            return TrackpadZoomBeginOutcome::failedBeforeAnyFrame;
        {
            // Open from the moment "began" is out, so any later cancel ends it.
            std::lock_guard lock(lock_);
            model_.reset();
            active_ = true;
            ending_ = false;
            generation = ++generation_;
            lastTimestamp_ = env_.mediaClock.uptime();
        }
        double first = initialDelta;
        // These browsers get an extra push in the direction of the zoom: 0.1 becomes 0.575 and
        // -0.1 becomes -0.4125. A zero delta has no direction and stays zero.
        if (isChromiumBrowser(bundleID) && initialDelta != 0) first += initialDelta > 0 ? 0.475 : -0.3125;
        // On failure the gesture stays open without pacing, because "began" is already out. A
        // following end() or cancel() still posts its "ended".
        if (!postMagnifyEvent(GesturePhase::changed, first))
            return TrackpadZoomBeginOutcome::failedAfterPartialWrite;
    }
    startPacing(generation);
    return TrackpadZoomBeginOutcome::success;
}

bool TrackpadMagnificationAnimator::update(TrackpadZoomDirection direction, double delta) {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(lock_);
        if (!active_) return false;
        // The sign of delta is ignored and the direction alone decides it: a delta of -120 with
        // decrease appends -0.15.
        const double distance = std::abs(delta) * wheelDeltaScale;
        model_.appendDistance(direction == TrackpadZoomDirection::decrease ? -distance : distance);
        // A step that arrives while an ended gesture is still easing out revives it, and it then
        // needs another end().
        ending_ = false;
        generation = generation_;
    }
    startPacing(generation);
    return true;
}

bool TrackpadMagnificationAnimator::end() {
    std::uint64_t generation = 0;
    bool animating = false;
    {
        std::lock_guard lock(lock_);
        if (!active_) return true;
        ending_ = true;
        generation = generation_;
        animating = model_.isAnimating;
    }
    // While motion remains, tick() closes the gesture after the last increment. With nothing left
    // to animate it is closed right here.
    if (animating)
        startPacing(generation);
    else
        finish(generation);
    return true;
}

void TrackpadMagnificationAnimator::cancel(bool postEnded) {
    // Declared outside the block so that the timer is destroyed after postMutex_ is released.
    std::unique_ptr<TrackpadPacingTimer> stopped;
    {
        std::lock_guard post(postMutex_);
        bool wasOpen = false;
        {
            std::lock_guard lock(lock_);
            wasOpen = active_;
            // The state is cleared before "ended" is posted. A tick waiting for postMutex_ then
            // finds active_ false and posts nothing after it.
            model_.reset();
            active_ = false;
            ending_ = false;
            ++generation_;
        }
        stopped = stopPacing();
        if (wasOpen && postEnded) postMagnifyEvent(GesturePhase::ended, 0.0);
    }
}

void TrackpadMagnificationAnimator::tick(std::optional<std::uint64_t> generation, double now) {
    // Held for the whole step, so that no cancel() or finish() can slip its "ended" between
    // computing the increment and posting it.
    std::lock_guard post(postMutex_);
    double increment = 0;
    bool finishing = false;
    std::uint64_t current = 0;
    {
        std::lock_guard lock(lock_);
        if (!active_) return;
        // Rejects a fallback timer left over from an earlier gesture. Display link ticks carry no
        // generation and depend on active_ alone.
        if (generation && *generation != generation_) return;
        // A clock that steps back counts as 0 s, and a long stall counts as 0.1 s at most: a gap
        // of 0.4 s advances the model by 0.1 s, which avoids a sudden jump in zoom.
        const double dt = std::clamp(now - lastTimestamp_, 0.0, 0.1);
        lastTimestamp_ = now;
        increment = model_.step(dt);
        finishing = ending_ && !model_.isAnimating;
        current = generation_;
    }
    if (std::abs(increment) > epsilon) postMagnifyEvent(GesturePhase::changed, increment);
    if (!finishing) return;
    // This tick may be running inside the timer it stops: drop the timer on a later main-queue turn.
    std::shared_ptr<TrackpadPacingTimer> retired = finishHoldingPostLock(current);
    // The shared pointer makes the lambda copyable, which std::function requires.
    if (retired) env_.postToMain([retired] {});
}

void TrackpadMagnificationAnimator::finish(std::uint64_t generation) {
    // Declared before the lock guard, so it is destroyed after the guard has released postMutex_.
    std::unique_ptr<TrackpadPacingTimer> stopped;
    std::lock_guard post(postMutex_);
    stopped = finishHoldingPostLock(generation);
}

std::unique_ptr<TrackpadPacingTimer>
TrackpadMagnificationAnimator::finishHoldingPostLock(std::uint64_t generation) {
    {
        std::lock_guard lock(lock_);
        // The caller holds postMutex_ but not lock_. The generation can be stale if a cancel() and
        // a new begin() ran after end() released lock_; the newer gesture must then stay open.
        if (!active_ || generation != generation_) return nullptr;
        model_.reset();
        active_ = false;
        ending_ = false;
    }
    auto stopped = stopPacing();
    postMagnifyEvent(GesturePhase::ended, 0.0);
    return stopped;
}

void TrackpadMagnificationAnimator::startPacing(std::uint64_t generation) {
    std::uint64_t request = 0;
    {
        std::lock_guard lock(lock_);
        // Pacing runs on from the first request until stopPacing(), so later updates return here
        // without posting more work.
        if (pacingActive_) return;
        pacingActive_ = true;
        request = ++pacingRequest_;
    }
    std::weak_ptr<TrackpadMagnificationAnimator> weak = weak_from_this();
    env_.postToMain([weak, request, generation] {
        if (auto self = weak.lock()) self->resumePacingOnMain(request, generation);
    });
}

void TrackpadMagnificationAnimator::resumePacingOnMain(std::uint64_t request, std::uint64_t generation) {
    {
        std::lock_guard lock(lock_);
        // Drops a start that was overtaken by a stop or by another gesture before the main queue
        // reached it.
        if (pacingRequest_ != request || !active_ || generation_ != generation) return;
    }
    if (displayLink_ && displayLink_->isRunning()) return;
    // The timer is used only when there is no display link or it refuses to start.
    if (displayLink_ && displayLink_->start()) return;
    startFallbackTimer(generation);
}

void TrackpadMagnificationAnimator::startFallbackTimer(std::uint64_t generation) {
    std::lock_guard lock(lock_);
    if (fallbackTimer_) return;
    std::weak_ptr<TrackpadMagnificationAnimator> weak = weak_from_this();
    // The factory runs under lock_, so it must not call the tick before it returns: tick() takes
    // lock_ as well.
    fallbackTimer_ = env_.makeFallbackTimer(fallbackInterval, [weak, generation] {
        if (auto self = weak.lock()) self->tick(generation, self->env_.mediaClock.uptime());
    });
}

std::unique_ptr<TrackpadPacingTimer> TrackpadMagnificationAnimator::stopPacing() {
    std::unique_ptr<TrackpadPacingTimer> timer;
    std::uint64_t request = 0;
    {
        std::lock_guard lock(lock_);
        // Must be called without lock_ held. Clearing the flag lets the next startPacing() make a
        // new request.
        pacingActive_ = false;
        request = ++pacingRequest_;
        timer = std::move(fallbackTimer_);
    }
    if (timer) timer->cancel();
    std::weak_ptr<TrackpadMagnificationAnimator> weak = weak_from_this();
    env_.postToMain([weak, request] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->lock_);
            // A start that followed this stop has taken a higher number. If the stop is request 3
            // and the next begin() makes request 4, the link is left running for the new gesture.
            if (self->pacingRequest_ != request) return;
        }
        if (self->displayLink_ && self->displayLink_->isRunning()) self->displayLink_->stop();
    });
    return timer;
}

bool TrackpadMagnificationAnimator::isActive() const {
    std::lock_guard lock(lock_);
    return active_;
}

bool TrackpadMagnificationAnimator::isEnding() const {
    std::lock_guard lock(lock_);
    return ending_;
}

bool TrackpadMagnificationAnimator::isPacing() const {
    // True as soon as pacing is requested, which can be before the link or the timer has started.
    std::lock_guard lock(lock_);
    return pacingActive_;
}

bool TrackpadMagnificationAnimator::hasFallbackTimer() const {
    std::lock_guard lock(lock_);
    return fallbackTimer_ != nullptr;
}

std::uint64_t TrackpadMagnificationAnimator::generation() const {
    std::lock_guard lock(lock_);
    return generation_;
}

TrackpadMagnificationAnimationModel TrackpadMagnificationAnimator::model() const {
    std::lock_guard lock(lock_);
    return model_;
}

} // namespace velmora

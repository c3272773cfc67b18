/*
 * Runs the life cycle around the scroll engine: it sets up the wheel tap and the frame clock,
 * ticks the engine once per frame and posts the pixels, and restarts a clock that stalls during a
 * glide. start() creates the tap and then the clock, but the clock does not run until
 * startLinkNow() is called. The frame thread and the main thread share the engine under
 * engineMutex_ and the last tick time through an atomic. stop() takes everything down, the clock
 * first.
 */
#include "scrolling/SmoothScrollService.h"

#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core_kit/Clock.h"
#include "platform/DisplayLink.h"
#include "platform/ScrollEventPoster.h"

#include <cmath>

namespace velmora {

namespace {

// A plain pointer that owns nothing; the destructor clears it only while it still points to the
// dying service.
SmoothScrollService*& sharedSmoothScrollService() {
    static SmoothScrollService* service = nullptr;
    return service;
}

class StandaloneSmoothScrollHost final : public SmoothScrollHost {
public:
    ScrollSettings settings() const override { return {}; }
    bool accessibilityTrusted() const override { return true; }
    std::optional<QString> frontmostBundleID() const override { return std::nullopt; }
    bool isSmoothScrollEnabled(const std::optional<QString>&) const override { return true; }
    bool containsWheelPrimaryMappings() const override { return false; }
    bool hasComposedSession() const override { return false; }
    ComposedWheelOutcome composedWheel(const ComposedPrimaryEvent&, double,
                                       const std::optional<QString>&) override {
        return ComposedWheelOutcome::passThrough;
    }
    std::vector<HorizontalScrollCandidate> horizontalScrollHandlers() const override { return {}; }
};

} // namespace

SmoothScrollHost& SmoothScrollHost::standalone() {
    static StandaloneSmoothScrollHost host;
    return host;
}

SmoothScrollService::SmoothScrollService(Environment environment, SmoothScrollHost& host)
    : env_(std::move(environment)), host_(host),
      testEventBus_(QStringLiteral("com.harbex.Velmora.SmoothScrollService.TestEventBus")) {
    // A missing clock or scheduler gets the system one, so both are used without a check later;
    // taps, displayLinks and poster may stay null and are checked where they are used.
    if (!env_.clock) env_.clock = &Clock::system();
    if (!env_.scheduler) env_.scheduler = &Scheduler::main();
}

SmoothScrollService::~SmoothScrollService() {
    *alive_ = false;
    // Stopped while the engine, its mutex and env_ still exist, as a frame uses all three.
    stop();
    if (sharedSmoothScrollService() == this) sharedSmoothScrollService() = nullptr;
}

SmoothScrollService* SmoothScrollService::shared() {
    return sharedSmoothScrollService();
}

void SmoothScrollService::installShared(SmoothScrollService* service) {
    sharedSmoothScrollService() = service;
}

bool SmoothScrollService::masterOn() const {
    return env_.masterSwitch ? env_.masterSwitch->isOn() : MasterSwitch::shared().isOn();
}

double SmoothScrollService::now() const {
    return env_.clock->uptime();
}

ScrollSettings SmoothScrollService::settings() const {
    return host_.settings();
}

QString SmoothScrollService::unavailableReason() const {
    if (env_.taps) return {};
    return QStringLiteral("this input road cannot hold wheel events back (smooth scrolling needs read "
                          "access to the mice's event nodes and write access to /dev/uinput)");
}

void SmoothScrollService::trace(const QString& message) const {
    AppLog::shared().trace(QStringLiteral("Scroll"), message);
}

// MARK: start and stop

void SmoothScrollService::start() {
    if (tap_) { // started again as mappings change
        // Only the tilt wish is refreshed here, so a repeated start() builds no second tap or
        // clock.
        tap_->setTiltWanted(!host_.horizontalScrollHandlers().empty());
        return;
    }
    if (!host_.accessibilityTrusted()) {
        if (env_.statusError)
            env_.statusError(QStringLiteral("SmoothScrollService: Accessibility permission required"));
        return;
    }
    if (!env_.taps) {
        if (!reportedUnavailable_)
            logWarning(QStringLiteral("SmoothScrollService: smooth scrolling is unavailable: ") +
                       unavailableReason() + QStringLiteral("; wheel events pass untouched"));
        reportedUnavailable_ = true;
        return;
    }
    tap_ = env_.taps->createTap([this](const ScrollWheelEvent& event) { return handleScrollEvent(event); });
    if (!tap_) {
        if (env_.statusError)
            env_.statusError(QStringLiteral("SmoothScrollService: Failed to create event tap"));
        return;
    }
    if (!tap_->attach()) {
        tap_.reset(); // wheel events keep passing untouched
        if (env_.statusError)
            env_.statusError(QStringLiteral("SmoothScrollService: Failed to attach the event tap"));
        return;
    }
    tap_->setEnabled(true);
    tap_->setTiltWanted(!host_.horizontalScrollHandlers().empty());
    logInfo(QStringLiteral("SmoothScrollService: Started"));
    createDisplayLink(); // the health check runs only while a glide needs it: an idle program wakes nobody
}

void SmoothScrollService::stop() {
    if (displayLink_) {
        displayLink_->stop();
        displayLink_.reset(); // joins the frame thread of a real clock
    }
    stopHealthCheckTimer();
    lastDisplayLinkTickTime_ = 0;
    const bool hadTap = tap_ != nullptr;
    if (tap_) {
        tap_->setEnabled(false);
        tap_.reset();
    }
    resetEngine();
    if (hadTap) logInfo(QStringLiteral("SmoothScrollService: Stopped"));
}

void SmoothScrollService::createDisplayLink() {
    // Without a provider or a link the member stays null, and startLinkNow() then returns false.
    if (!env_.displayLinks) return;
    auto link = env_.displayLinks->makeForActiveDisplays();
    if (!link) return;
    DisplayLink* raw = link.get(); // the link outlives its frame thread, the member may not
    // The handler's own argument is ignored: frame() reads now(), so healthCheck() compares times
    // from one clock.
    link->setFrameHandler([this, raw](double) { frame(raw); });
    displayLink_ = std::move(link);
}

// Armed when the frame clock starts a glide; it repeats while the engine glides and ends with the glide
// (no tap of ours is ever disabled behind our back on Linux, so an idle service has nothing to repair).
void SmoothScrollService::startHealthCheckTimer() {
    stopHealthCheckTimer();
    healthTimer_ =
        env_.scheduler->schedule(kHealthCheckInterval, [this, alive = std::weak_ptr<bool>(alive_)] {
            // Checked before any member is touched, because the callback may run after the service
            // is gone.
            if (alive.expired()) return;
            // The timer that fired is forgotten first, so a restart inside healthCheck() can arm a
            // new one; the last line arms one only if that did not happen.
            healthTimer_ = 0;
            healthCheck();
            if (tap_ && !healthTimer_ && engineSnapshot().isScrolling) startHealthCheckTimer();
        });
}

void SmoothScrollService::stopHealthCheckTimer() {
    if (healthTimer_) env_.scheduler->cancel(healthTimer_);
    healthTimer_ = 0;
}

// Abandons the glide in progress together with its carry; the tap stays as it is.
void SmoothScrollService::stopDisplayLink() {
    if (displayLink_) displayLink_->stop();
    lastDisplayLinkTickTime_ = 0;
    resetEngine();
}

bool SmoothScrollService::isDisplayLinkRunning() const {
    return displayLink_ && displayLink_->isRunning();
}

bool SmoothScrollService::startLinkNow() {
    if (!displayLink_ || !displayLink_->start()) return false;
    // Seeded with the start time, because healthCheck() skips the stall test at 0 and would miss a
    // clock that never delivers its first frame.
    lastDisplayLinkTickTime_ = now();
    if (!healthTimer_) startHealthCheckTimer();
    return true;
}

void SmoothScrollService::resetEngine() {
    std::lock_guard lock(engineMutex_);
    engine_.reset();
}

SmoothScrollEngine SmoothScrollService::engineSnapshot() const {
    std::lock_guard lock(engineMutex_);
    return engine_;
}

// MARK: frames

// On the frame clock's thread: one engine step and at most one posted event.
void SmoothScrollService::displayLinkTick() {
    frame(displayLink_.get());
}

void SmoothScrollService::frame(DisplayLink* link) {
    const double frameTime = now();
    lastDisplayLinkTickTime_ = frameTime;
    SmoothScrollEngine::TickResult result;
    {
        std::lock_guard lock(engineMutex_);
        result = engine_.tick(frameDuration_.load(std::memory_order_relaxed), frameTime, kDeadZone);
    }
    // The last frame posts nothing. Only the clock is stopped, since stopDisplayLink() would also
    // clear the carry that tick() just stored.
    if (result.shouldStop) {
        if (link) link->stop();
        return;
    }
    postScroll(result.wheelY, result.wheelX);
}

// Whole pixels become 120ths of a notch; the service's horizontal is positive to the left.
void SmoothScrollService::postScroll(std::int32_t wheelY, std::int32_t wheelX) {
    // A frame that yields only fractions posts nothing; wheelY 3 with wheelX 2 is posted as 6 and
    // -4.
    if (wheelY == 0 && wheelX == 0) return;
    if (!env_.poster) return;
    env_.poster->postWheel(wheelY * kHiResPerPixel, -wheelX * kHiResPerPixel); // a failed frame is skipped
}

void SmoothScrollService::healthCheck() {
    if (!tap_) return;
    if (!tap_->isEnabled()) tap_->setEnabled(true);
    const bool smoothingHere = host_.isSmoothScrollEnabled(host_.frontmostBundleID());
    if (!smoothingHere || !masterOn() || !displayLink_) return;
    {
        // The lock covers just this test, so a frame waiting for the engine can finish before the
        // clock is stopped below.
        std::lock_guard lock(engineMutex_);
        if (!engine_.isScrolling) return;
    }
    if (displayLink_->isRunning()) {
        const double last = lastDisplayLinkTickTime_;
        // A last tick at 20.0 is fine at 20.5 but counts as a stall at 20.9.
        if (last <= 0 || now() - last <= kDisplayLinkStallThreshold) return;
        displayLink_->stop();
        logWarning(QStringLiteral("SmoothScrollService: frame clock stalled, restarting it"));
    }
    // Reached by a stopped clock as well as a stalled one; the engine is not reset, so the glide
    // goes on from where it stood.
    startLinkNow();
}

} // namespace velmora

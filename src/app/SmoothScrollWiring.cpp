/*
 * Connects the smooth-scroll service to the settings, the permissions, the mouse monitor, the
 * actions and the coordinator through small adapters. The service asks its questions through the
 * host and gets its taps, poster and frame clock from the environment; the coordinator, the
 * monitor and the stepper reach it through wrappers that hold a reference to it. Whether it should
 * run is decided by the coordinator, which is asked again when a per-application override changes.
 * The adapters hold almost no state of their own: they read the shared stores at the time of the
 * call.
 */
#include "app/SmoothScrollWiring.h"

#include "actions/ActionError.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "actions/SystemSettingPerformer.h"
#include "app/AppCoordinator.h"
#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "core_kit/MainThread.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"
#include "platform/UnifiedLog.h"
#include "platform/linux/FrameClockDisplayLink.h"
#include "scrolling/AppScrollOverrideStore.h"
#include "scrolling/SmoothScrollService.h"

namespace velmora {

namespace {

// Takes the handler by value, so the coroutine frame keeps its own copy alive while the action is
// suspended. The caller drops the returned task, so an exception must end here.
QCoro::Task<void> runHorizontalScrollHandler(HandlerExecute execute) {
    try {
        co_await execute();
    } catch (...) { // the action reports its own failure
    }
}

ScrollSettings currentScrollSettings() {
    const auto& settings = SettingsStore::shared();
    // Values are matched to ScrollSettings by position: a reordering there has to be repeated
    // here.
    return {settings.reverseScrollVertical(), settings.reverseScrollHorizontal(), settings.scrollMinStep(),
            settings.scrollSpeedGain(), settings.scrollDuration()};
}

// Builds a snapshot of the table. The callable is copied into each closure, so a candidate can
// still be run after its table entry has changed or gone.
std::vector<HorizontalScrollCandidate> boundHorizontalScrollHandlers() {
    std::vector<HorizontalScrollCandidate> out;
    for (const auto& [id, handler] : HorizontalScrollTriggerTable::shared().handlers())
        out.push_back({handler.direction, handler.deviceID, handler.isStub, [execute = handler.execute] {
                           // Goes through postToMain, so the coroutine starts on the main thread
                           // whichever thread runs the candidate. An empty handler is still
                           // listed, but running it does nothing.
                           if (execute) postToMain([execute] { runHorizontalScrollHandler(execute); });
                       }});
    return out;
}

// The program's settings, permissions, frontmost application, per-application overrides, the shared
// monitor's composed gestures and the bound horizontal-scroll handlers.
class ProgramSmoothScrollHost final : public SmoothScrollHost {
public:
    // Read afresh on every call, so a changed setting counts from the next question without any
    // notification.
    ScrollSettings settings() const override { return currentScrollSettings(); }
    // As the permission manager last read it (a platform read per question is too dear).
    bool accessibilityTrusted() const override { return PermissionManager::shared().accessibilityEnabled(); }
    std::optional<QString> frontmostBundleID() const override { return AppCoordinator::frontmostBundleID(); }
    bool isSmoothScrollEnabled(const std::optional<QString>& bundleID) const override {
        return AppScrollOverrideStore::shared().isSmoothScrollEnabled(bundleID);
    }
    bool containsWheelPrimaryMappings() const override {
        return MouseEventMonitor::shared().composedSessions().index().containsWheelPrimaryMappings();
    }
    bool hasComposedSession() const override {
        return MouseEventMonitor::shared().composedSessions().hasSessions();
    }
    // The shared monitor decides; its outcome goes back to the service unchanged.
    ComposedWheelOutcome composedWheel(const ComposedPrimaryEvent& event, double delta,
                                       const std::optional<QString>& device) override {
        return MouseEventMonitor::shared().handleComposedWheel(event, delta, device);
    }
    std::vector<HorizontalScrollCandidate> horizontalScrollHandlers() const override {
        return boundHorizontalScrollHandlers();
    }
};

// Built on first use and shared: the service keeps a pointer to this same object, which is how a
// later change of rate reaches it.
FrameClockDisplayLinkProvider& frameClock() {
    static FrameClockDisplayLinkProvider frames(60);
    return frames;
}

// Hands over bare pointers without ownership, so what they point to must outlive the service,
// which is never deleted.
SmoothScrollService::Environment smoothScrollEnvironment() {
    auto& platform = Platform::current();
    SmoothScrollService::Environment env;
    env.taps = platform.scrollWheelTaps.get();
    env.displayLinks = &frameClock();
    env.poster = platform.scrollEventPoster.get();
    env.gestureOverrides = &AppGestureOverrideStore::shared();
    // Looks the log up for each message; with no unified log on the platform the message is
    // dropped.
    env.statusError = [](const QString& message) {
        if (auto* log = Platform::current().unifiedLog.get())
            log->write(UnifiedLogType::Error, QStringLiteral("com.harbex.Velmora"), QString(), message);
    };
    return env;
}

// Acts on the coordinator's present answer without checking whether the service already runs, so
// start() and stop() can be called repeatedly.
void applySmoothScrollDecision(SmoothScrollService& service) {
    if (AppCoordinator::shared().shouldRunSmoothScroll())
        service.start();
    else
        service.stop();
}

// The monitor switches the service as composed wheel mappings come and go.
class ServiceActivation final : public SmoothScrollActivation {
public:
    explicit ServiceActivation(SmoothScrollService& service) : service_(service) {}
    bool shouldRun() const override { return AppCoordinator::shared().shouldRunSmoothScroll(); }
    void start() override { service_.start(); }
    void stop() override { service_.stop(); }

private:
    SmoothScrollService& service_;
};

// The service as the coordinator switches it.
// A sideways step as an action asks for it; a desktop that cannot take it fails the action.
class ServiceHorizontalScrollStepper final : public HorizontalScrollStepper {
public:
    explicit ServiceHorizontalScrollStepper(SmoothScrollService& service) : service_(service) {}
    void postHorizontalStep(HorizontalStepDirection direction) override {
        // Translates between two separate enums: left maps to left, anything else to right.
        const auto sideways = direction == HorizontalStepDirection::left ? HorizontalScrollDirection::left
                                                                         : HorizontalScrollDirection::right;
        if (!service_.postHorizontalStep(sideways)) {
            // The thrown error takes no details, so the cause is logged first.
            logError(QStringLiteral("A horizontal scroll step could not be posted on this desktop"));
            throw ActionError::invalidAction();
        }
    }

private:
    SmoothScrollService& service_;
};

class SmoothScrollServiceRuntime final : public AppRuntime::SmoothScroll {
public:
    explicit SmoothScrollServiceRuntime(SmoothScrollService& service) : service_(service) {}
    void start() override { service_.start(); }
    void stop() override { service_.stop(); }
    void stopDisplayLink() override { service_.stopDisplayLink(); }
    bool hasEventTap() const override { return service_.hasEventTap(); }
    // Answered from the shared table, not the service, so bound handlers count even while the
    // service is stopped.
    bool hasHorizontalScrollHandlers() const override {
        return !HorizontalScrollTriggerTable::shared().empty();
    }

private:
    SmoothScrollService& service_;
};

class SmoothScrollOverridesRuntime final : public AppRuntime::ScrollOverrides {
public:
    explicit SmoothScrollOverridesRuntime(AppScrollOverrideStore& overrides) : overrides_(overrides) {}
    void start() override { overrides_.start(); }
    void stopObserving() override { overrides_.stopObserving(); }
    bool hasEnabledOverride() const override { return overrides_.hasEnabledOverride(); }
    bool isSmoothScrollEnabled(const QString& bundleID) const override {
        return overrides_.isSmoothScrollEnabled(bundleID);
    }

private:
    AppScrollOverrideStore& overrides_;
};

} // namespace

// Call it once: the static adapters stay bound to the service of the first call, while every call
// would create and install another.
SmoothScrollRuntime connectSmoothScrolling() {
    static ProgramSmoothScrollHost host;
    auto* service = new SmoothScrollService(smoothScrollEnvironment(), host); // lives as long as the process
    SmoothScrollService::installShared(service);
    // Unavailability is only logged; the wiring continues, so the coordinator gets valid
    // references either way.
    if (!service->isAvailable())
        logWarning(QStringLiteral("Smooth scrolling is unavailable: ") + service->unavailableReason());
    static SmoothScrollServiceRuntime serviceRuntime(*service);

    static SmoothScrollOverridesRuntime overridesRuntime(AppScrollOverrideStore::shared());
    // The decision is taken when the posted task runs, not when the override changes, so it sees
    // the state of that moment.
    AppScrollOverrideStore::setSharedChangeHandler(
        [service] { postToMain([service] { applySmoothScrollDecision(*service); }); });

    MouseEventMonitor::shared().setSmoothScrollActivation(new ServiceActivation(*service)); // as the service

    // Static because the performer keeps only its address after this function returns.
    static ServiceHorizontalScrollStepper stepper(*service);
    SystemSettingPerformer::shared().setHorizontalScrollStepper(&stepper);
    return {serviceRuntime, overridesRuntime};
}

// Works before or after connectSmoothScrolling(), as either call creates the clock. On a 144 Hz
// display the rate goes from 60 to 144, about 6.9 ms per frame instead of 16.7.
void followDisplayRefreshRate() {
    frameClock().setHertz(displayRefreshRate());
}

} // namespace velmora

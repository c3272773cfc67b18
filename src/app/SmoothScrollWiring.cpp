#include "app/SmoothScrollWiring.h"

#include "actions/ActionError.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "actions/SystemSettingPerformer.h"
#include "app/AppCoordinator.h"
#include "app/AppRuntimeHooks.h"
#include "core/AppLog.h"
#include "core/MainThread.h"
#include "core/SettingsStore.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/UnifiedLog.h"
#include "platform/linux/FrameClockDisplayLink.h"
#include "scrolling/AppScrollOverrideStore.h"
#include "scrolling/SmoothScrollService.h"

namespace velmora {

namespace {

QCoro::Task<void> runHorizontalScrollHandler(HandlerExecute execute) {
    try {
        co_await execute();
    } catch (...) { // the action reports its own failure
    }
}

ScrollSettings currentScrollSettings() {
    const auto& settings = SettingsStore::shared();
    return {settings.reverseScrollVertical(), settings.reverseScrollHorizontal(), settings.scrollMinStep(),
            settings.scrollSpeedGain(), settings.scrollDuration()};
}

std::vector<HorizontalScrollCandidate> boundHorizontalScrollHandlers() {
    std::vector<HorizontalScrollCandidate> out;
    for (const auto& [id, handler] : HorizontalScrollTriggerTable::shared().handlers())
        out.push_back({handler.direction, handler.deviceID, handler.isStub, [execute = handler.execute] {
                           if (execute) postToMain([execute] { runHorizontalScrollHandler(execute); });
                       }});
    return out;
}

// The program's settings, permissions, frontmost application, per-application overrides, the shared
// monitor's composed gestures and the bound horizontal-scroll handlers.
class ProgramSmoothScrollHost final : public SmoothScrollHost {
public:
    ScrollSettings settings() const override { return currentScrollSettings(); }
    bool accessibilityTrusted() const override {
        auto* permissions = Platform::current().permissions.get();
        return permissions && permissions->accessibility().granted;
    }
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
    ComposedWheelOutcome composedWheel(const ComposedPrimaryEvent& event, double delta,
                                       const std::optional<QString>& device) override {
        return MouseEventMonitor::shared().handleComposedWheel(event, delta, device);
    }
    std::vector<HorizontalScrollCandidate> horizontalScrollHandlers() const override {
        return boundHorizontalScrollHandlers();
    }
};

SmoothScrollService::Environment smoothScrollEnvironment() {
    auto& platform = Platform::current();
    static FrameClockDisplayLinkProvider frames(displayRefreshRate());
    SmoothScrollService::Environment env;
    env.taps = platform.scrollWheelTaps.get();
    env.displayLinks = &frames;
    env.poster = platform.scrollEventPoster.get();
    env.gestureOverrides = &AppGestureOverrideStore::shared();
    env.statusError = [](const QString& message) {
        if (auto* log = Platform::current().unifiedLog.get())
            log->write(UnifiedLogType::Error, QStringLiteral("com.harbex.Velmora"), QString(), message);
    };
    return env;
}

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

} // namespace

void connectSmoothScrolling(AppRuntimeHooks& hooks) {
    static ProgramSmoothScrollHost host;
    auto* service = new SmoothScrollService(smoothScrollEnvironment(), host); // lives as long as the process
    SmoothScrollService::installShared(service);
    if (!service->isAvailable())
        logWarning(QStringLiteral("Smooth scrolling is unavailable: ") + service->unavailableReason());
    hooks.smoothScroll.start = [service] { service->start(); };
    hooks.smoothScroll.stop = [service] { service->stop(); };
    hooks.smoothScroll.stopDisplayLink = [service] { service->stopDisplayLink(); };
    hooks.smoothScroll.hasEventTap = [service] { return service->hasEventTap(); };
    hooks.smoothScroll.hasHorizontalScrollHandlers = [] {
        return !HorizontalScrollTriggerTable::shared().empty();
    };
    if (!hooks.mouseMonitor.containsWheelPrimaryMappings)
        hooks.mouseMonitor.containsWheelPrimaryMappings = [] {
            return MouseEventMonitor::shared().composedSessions().index().containsWheelPrimaryMappings();
        };

    auto& overrides = AppScrollOverrideStore::shared();
    AppScrollOverrideStore::setSharedChangeHandler(
        [service] { postToMain([service] { applySmoothScrollDecision(*service); }); });
    hooks.scrollOverrides.start = [&overrides] { overrides.start(); };
    hooks.scrollOverrides.stopObserving = [&overrides] { overrides.stopObserving(); };
    hooks.scrollOverrides.hasEnabledOverride = [&overrides] { return overrides.hasEnabledOverride(); };
    hooks.scrollOverrides.isSmoothScrollEnabled = [&overrides](const QString& bundleID) {
        return overrides.isSmoothScrollEnabled(bundleID);
    };

    MouseEventMonitor::shared().setSmoothScrollActivation(new ServiceActivation(*service)); // as the service

    SystemSettingPerformer::shared().setHorizontalScrollStepper([service](HorizontalStepDirection direction) {
        const auto sideways = direction == HorizontalStepDirection::left ? HorizontalScrollDirection::left
                                                                         : HorizontalScrollDirection::right;
        if (!service->postHorizontalStep(sideways)) {
            logError(QStringLiteral("A horizontal scroll step could not be posted on this desktop"));
            throw ActionError::invalidAction();
        }
    });
}

} // namespace velmora

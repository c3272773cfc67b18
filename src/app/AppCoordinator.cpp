#include "app/AppCoordinator.h"

#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/Clock.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"

#include <QPointer>

#include <cmath>

namespace velmora {

std::mutex AppCoordinator::frontmostLock_;
std::optional<QString> AppCoordinator::frontmostBundleID_;

namespace {
AppRuntimeHooks& sharedCoordinatorHooks() {
    static AppRuntimeHooks hooks;
    return hooks;
}
} // namespace

AppCoordinator::AppCoordinator(PermissionManager& permissions, SettingsStore& settings,
                               MasterSwitch& masterSwitch, AppRuntimeHooks hooks, const Clock& clock,
                               Scheduler& scheduler, QString ownBundleID, QObject* parent)
    : QObject(parent), permissions_(permissions), settings_(settings), masterSwitch_(masterSwitch),
      hooks_(std::move(hooks)), clock_(clock), scheduler_(scheduler), ownBundleID_(std::move(ownBundleID)),
      lifecycleSupervisor_(clock, maxLifecycleEvents) {}

AppCoordinator::~AppCoordinator() {
    for (auto& connection : connections_)
        disconnect(connection);
}

AppCoordinator& AppCoordinator::shared() {
    static AppCoordinator* coordinator =
        new AppCoordinator(PermissionManager::shared(), SettingsStore::shared(), MasterSwitch::shared(),
                           sharedCoordinatorHooks(), Clock::system(), Scheduler::main());
    return *coordinator;
}

void AppCoordinator::installSharedHooks(AppRuntimeHooks hooks) {
    sharedCoordinatorHooks() = std::move(hooks);
}

// MARK: start and stop

void AppCoordinator::start() {
    if (hasStarted_) return;
    hasStarted_ = true;
    QPointer<AppCoordinator> self(this);
    lifecycleSupervisor_.onWillSleepPrepare = [self] {
        if (self) self->prepareForSleep();
    };
    lifecycleSupervisor_.onWakeRecovery = [self] {
        if (self) self->recoverAfterWake(QStringLiteral("system_did_wake"), false);
    };
    setupSubscriptions();
    const auto frontmost =
        askHook<std::optional<RunningApplication>>(hooks_.workspace.frontmostApplication, std::nullopt);
    setFrontmost(frontmost ? frontmost->bundleID : std::nullopt);
    callHook(hooks_.scrollOverrides.start);
    applyRuntimeState(true);
}

void AppCoordinator::stop() {
    if (!hasStarted_) return;
    hasStarted_ = false;
    callHook(hooks_.inputSources.detachBrowser);
    callHook(hooks_.smoothScroll.stop);
    stopSpecialKeysIfRunning();
    callHook(hooks_.scrollOverrides.stopObserving);
    callHook(hooks_.mouseMonitor.stop);
    for (auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    scheduler_.cancel(activationTimer_);
    activationTimer_ = 0;
    lastBrowserContext_.reset();
}

void AppCoordinator::setupSubscriptions() {
    lastAccessibility_ = accessibilityGranted();
    lastInputMonitoring_ = inputMonitoringGranted();
    lastMasterSwitch_ = masterSwitchOn();
    connections_.push_back(connect(&permissions_, &PermissionManager::accessibilityEnabledChanged, this,
                                   &AppCoordinator::onAccessibilityChanged));
    connections_.push_back(connect(&permissions_, &PermissionManager::inputMonitoringEnabledChanged, this,
                                   &AppCoordinator::onInputMonitoringChanged));
    connections_.push_back(
        connect(&masterSwitch_, &MasterSwitch::isOnChanged, this, &AppCoordinator::onMasterSwitchChanged));
    connections_.push_back(connect(&settings_, &SettingsStore::settingChanged, this,
                                   [this] { scheduleSmoothScrollReevaluation(); }));
}

void AppCoordinator::onAccessibilityChanged(bool granted) {
    if (!hasStarted_ || granted == lastAccessibility_) return;
    lastAccessibility_ = granted;
    applyRuntimeState(true);
}

void AppCoordinator::onInputMonitoringChanged(bool granted) {
    if (!hasStarted_ || granted == lastInputMonitoring_) return;
    lastInputMonitoring_ = granted;
    if (!granted) {
        callHook(hooks_.mouseMonitor.resetSessions);
        callHook(hooks_.modifiers.forceReleaseAll, QStringLiteral("input_monitoring_disabled"));
    }
    applyRuntimeState(true);
}

void AppCoordinator::onMasterSwitchChanged(bool on) {
    if (!hasStarted_ || on == lastMasterSwitch_) return;
    lastMasterSwitch_ = on;
    if (!on) {
        callHook(hooks_.mouseMonitor.resetSessions);
        callHook(hooks_.mouseMonitor.replayRetainedComposedPresses);
        callHook(hooks_.modifiers.forceReleaseAll, QStringLiteral("feature_disabled"));
    }
    applyRuntimeState(true);
}

// MARK: runtime state

void AppCoordinator::applyRuntimeState(bool refreshDevices) {
    const bool accessibility = accessibilityGranted();
    const bool inputMonitoring = inputMonitoringGranted();
    reevaluateSmoothScroll();
    if (shouldApplyPointerSpeed()) applyPointerSpeed();
    applyInputSourceRules();
    callHook(accessibility ? hooks_.mouseMonitor.start : hooks_.mouseMonitor.stop);
    if (refreshDevices) {
        callHook(hooks_.deviceManager.setInputMonitoringEnabled, inputMonitoring);
        callHook(hooks_.deviceManager.refreshHIDRuntime);
    }
    const bool specialKeysStarted = askHook<bool>(hooks_.specialKeys.isStarted, false);
    if (inputMonitoring && !specialKeysStarted) callHook(hooks_.specialKeys.start);
    if (!inputMonitoring && specialKeysStarted) callHook(hooks_.specialKeys.stop);
}

bool AppCoordinator::shouldRunSmoothScroll() const {
    if (!masterSwitchOn() || !accessibilityGranted()) return false;
    if (settings_.smoothScroll()) return true;
    if (settings_.reverseScrollVertical() || settings_.reverseScrollHorizontal()) return true;
    if (askHook<bool>(hooks_.scrollOverrides.hasEnabledOverride, false)) return true;
    if (askHook<bool>(hooks_.smoothScroll.hasHorizontalScrollHandlers, false)) return true;
    return askHook<bool>(hooks_.mouseMonitor.containsWheelPrimaryMappings, false);
}

bool AppCoordinator::shouldApplyPointerSpeed() const {
    return masterSwitchOn() && accessibilityGranted();
}

void AppCoordinator::applyPointerSpeed() {
    callHook(hooks_.deviceManager.applyPointerSpeed);
}

void AppCoordinator::applyInputSourceRules() {
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) {
        callHook(hooks_.inputSources.detachBrowser);
        return;
    }
    switchInputSourceFor(
        askHook<std::optional<RunningApplication>>(hooks_.workspace.frontmostApplication, std::nullopt));
}

// The shared tail of the rules: a known browser waits for its context, anything else switches now.
void AppCoordinator::switchInputSourceFor(const std::optional<RunningApplication>& application) {
    if (!application || !application->bundleID) {
        callHook(hooks_.inputSources.detachBrowser);
        return;
    }
    const QString bundleID = *application->bundleID;
    const bool accessibility = accessibilityGranted();
    if (accessibility && askHook<bool>(hooks_.inputSources.isSupportedBrowser, false, bundleID)) {
        callHook(hooks_.inputSources.attachBrowser, bundleID, application->pid);
        return;
    }
    callHook(hooks_.inputSources.detachBrowser);
    callHook(hooks_.inputSources.applyAutomaticSwitch, bundleID, settings_.defaultSourceID(), accessibility,
             QVariant());
}

void AppCoordinator::scheduleSmoothScrollReevaluation() {
    QPointer<AppCoordinator> self(this);
    scheduler_.schedule(0, [self] {
        if (self) self->reevaluateSmoothScroll();
    });
}

void AppCoordinator::reevaluateSmoothScroll() {
    callHook(shouldRunSmoothScroll() ? hooks_.smoothScroll.start : hooks_.smoothScroll.stop);
}

void AppCoordinator::stopSpecialKeysIfRunning() {
    if (askHook<bool>(hooks_.specialKeys.isStarted, false)) callHook(hooks_.specialKeys.stop);
}

// MARK: workspace notices

void AppCoordinator::applicationDidActivate(const std::optional<RunningApplication>& application) {
    if (!hasStarted_) return;
    const std::optional<QString> bundleID = application ? application->bundleID : std::nullopt;
    setFrontmost(bundleID);
    reevaluateSmoothScroll();
    const bool smoothingHere =
        askHook<bool>(hooks_.scrollOverrides.isSmoothScrollEnabled, false, bundleID.value_or(QString()));
    if (!smoothingHere || !masterSwitchOn()) callHook(hooks_.smoothScroll.stopDisplayLink);

    // Only the last of several quick activations reaches the divert readers and input sources.
    scheduler_.cancel(activationTimer_);
    QPointer<AppCoordinator> self(this);
    activationTimer_ = scheduler_.schedule(activationDebounce, [self, application] {
        if (self) self->afterActivationDebounce(application);
    });
}

void AppCoordinator::afterActivationDebounce(const std::optional<RunningApplication>& application) {
    activationTimer_ = 0;
    callHook(hooks_.deviceManager.refreshDivertReaders);
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) {
        callHook(hooks_.inputSources.detachBrowser);
        return;
    }
    switchInputSourceFor(application);
}

void AppCoordinator::applicationDidLaunchOrTerminate(const QString& bundleID) {
    if (!hasStarted_ || !isGHubBundleID(bundleID)) return;
    callHook(hooks_.deviceManager.handleApplicationLaunchOrQuitForGHub);
}

void AppCoordinator::browserContextChanged(const BrowserContextUpdate& update) {
    if (!hasStarted_ || lastBrowserContext_ == update) return;
    lastBrowserContext_ = update;
    if (update.phase != BrowserContextUpdate::Phase::Ready) return;
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) return;
    callHook(hooks_.inputSources.applyAutomaticSwitch, update.bundleID, settings_.defaultSourceID(),
             accessibilityGranted(), update.context);
}

bool AppCoordinator::isGHubBundleID(const QString& bundleID) {
    const QString lower = bundleID.toLower();
    if (lower.contains(QLatin1String("lghub"))) return true;
    return lower.startsWith(QLatin1String("com.logi")) && lower.contains(QLatin1String("ghub"));
}

// MARK: sleep, wake and hot-plug

void AppCoordinator::prepareForSleep() {
    const double start = clock_.uptime();
    callHook(hooks_.inputSources.detachBrowser);
    callHook(hooks_.smoothScroll.stop);
    stopSpecialKeysIfRunning();
    callHook(hooks_.mouseMonitor.stop);
    callHook(hooks_.deviceManager.setSystemSleeping, true);
    callHook(hooks_.deviceManager.refreshHIDRuntime);
    logInfo(
        QStringLiteral("lifecycle event=willSleep reason=system_will_sleep debounced=false duration_ms=%1")
            .arg(elapsedMilliseconds(start)));
}

void AppCoordinator::recoverAfterWake(const QString& reason, bool debounced) {
    const double start = clock_.uptime();
    callHook(hooks_.hidpp.invalidateUSBSessionsOnWake);
    callHook(hooks_.deviceManager.recoverAfterWake);
    callHook(hooks_.rawHIDMonitor.invalidateRoutingCache);
    callHook(hooks_.mouseMonitor.ensureStarted);
    if (askHook<bool>(hooks_.smoothScroll.hasEventTap, false)) callHook(hooks_.smoothScroll.stop);
    scheduleSmoothScrollReevaluation();
    callHook(hooks_.deviceManager.systemDidWake, inputMonitoringGranted());
    applyRuntimeState(false);
    logInfo(QStringLiteral("lifecycle event=didWake reason=%1 debounced=%2 duration_ms=%3")
                .arg(reason, debounced ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(elapsedMilliseconds(start)));
    QPointer<AppCoordinator> self(this);
    scheduler_.schedule(delayedWakePass, [self, reason, debounced] {
        if (self) self->runDelayedWakePass(reason, debounced);
    });
}

// Repeats the restarts for components that were not ready at the first pass.
void AppCoordinator::runDelayedWakePass(const QString& reason, bool debounced) {
    callHook(hooks_.rawHIDMonitor.invalidateRoutingCache);
    callHook(hooks_.mouseMonitor.ensureStarted);
    if (askHook<bool>(hooks_.smoothScroll.hasEventTap, false)) callHook(hooks_.smoothScroll.stop);
    scheduleSmoothScrollReevaluation();
    applyRuntimeState(true);
    logInfo(QStringLiteral("lifecycle event=didWake reason=%1_delayed debounced=%2 duration_ms=0")
                .arg(reason, debounced ? QStringLiteral("true") : QStringLiteral("false")));
}

void AppCoordinator::handleDeviceTopologyChanged() {
    const double start = clock_.uptime();
    applyRuntimeState(true);
    logInfo(QStringLiteral("lifecycle event=deviceTopologyChanged reason=hotplug_recover debounced=false "
                           "duration_ms=%1")
                .arg(elapsedMilliseconds(start)));
}

// MARK: state readers

std::optional<QString> AppCoordinator::frontmostBundleID() {
    std::lock_guard lock(frontmostLock_);
    return frontmostBundleID_;
}

std::optional<QString> AppCoordinator::normalizedBundleID(const std::optional<QString>& candidate,
                                                          const QString& ownBundleID) {
    if (!candidate || candidate->isEmpty()) return std::nullopt;
    if (!ownBundleID.isEmpty() && *candidate == ownBundleID) return std::nullopt;
    return candidate;
}

void AppCoordinator::setFrontmost(const std::optional<QString>& bundleID) {
    auto normalized = normalizedBundleID(bundleID, ownBundleID_);
    std::lock_guard lock(frontmostLock_);
    frontmostBundleID_ = std::move(normalized);
}

bool AppCoordinator::masterSwitchOn() const {
    return masterSwitch_.isOn();
}
bool AppCoordinator::accessibilityGranted() const {
    return permissions_.accessibilityEnabled();
}
bool AppCoordinator::inputMonitoringGranted() const {
    return permissions_.inputMonitoringEnabled();
}

int AppCoordinator::elapsedMilliseconds(double startUptime) const {
    return int(std::trunc((clock_.uptime() - startUptime) * 1000.0));
}

} // namespace velmora

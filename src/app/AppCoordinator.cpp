/*
 * Decides from the permissions, the master switch and the settings which input components should
 * run, and starts or stops them to match. start() records the current values, subscribes to
 * changes and applies the first state; later permission, switch, wake and hot-plug events go
 * through applyRuntimeState() again. An activated application is recorded at once, while its input
 * source follows after a debounce. Sleep and wake arrive through the lifecycle supervisor's
 * callbacks, and wake recovery runs twice, 1.2 s apart. stop() clears hasStarted_ first, and work
 * still queued either checks that flag or is cancelled.
 */
#include "app/AppCoordinator.h"

#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core_kit/Clock.h"

#include <QPointer>

#include <cmath>

namespace velmora {

// Static, so recognisers can read the value without an instance. The lock must cover both the
// assignment and the reader's copy, since a QString may not be read while another thread assigns
// it.
std::mutex AppCoordinator::frontmostLock_;
std::optional<QString> AppCoordinator::frontmostBundleID_;

namespace {
std::optional<AppRuntime>& sharedCoordinatorRuntime() {
    // A static inside a function is built on first use, so it does not depend on the order in
    // which other files' globals are set up.
    static std::optional<AppRuntime> runtime;
    return runtime;
}
} // namespace

AppCoordinator::AppCoordinator(PermissionManager& permissions, SettingsStore& settings,
                               MasterSwitch& masterSwitch, AppRuntime runtime, const Clock& clock,
                               Scheduler& scheduler, QString ownBundleID, QObject* parent)
    : QObject(parent), permissions_(permissions), settings_(settings), masterSwitch_(masterSwitch),
      runtime_(runtime), clock_(clock), scheduler_(scheduler), ownBundleID_(std::move(ownBundleID)),
      lifecycleSupervisor_(clock, maxLifecycleEvents) {}

AppCoordinator::~AppCoordinator() {
    // Drops only the signal connections and stops no component; that is the work of stop(). A
    // pending activation timer may still fire, but its callback finds the QPointer empty.
    for (auto& connection : connections_)
        disconnect(connection);
}

AppCoordinator& AppCoordinator::shared() {
    static AppCoordinator* coordinator = [] {
        const auto& runtime = sharedCoordinatorRuntime();
        if (!runtime) qFatal("AppCoordinator::shared() used before the program installed its runtime");
        // Allocated once and never deleted, so it takes no part in the destruction of statics at
        // exit.
        return new AppCoordinator(PermissionManager::shared(), SettingsStore::shared(),
                                  MasterSwitch::shared(), *runtime, Clock::system(), Scheduler::main());
    }();
    return *coordinator;
}

void AppCoordinator::installSharedRuntime(AppRuntime runtime) {
    // emplace() replaces an earlier value without assigning to it. shared() copies the runtime
    // when it first builds the coordinator, so an install after that no longer reaches it.
    sharedCoordinatorRuntime().emplace(runtime);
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
    // Comes before the first apply, because it records the values that the change handlers compare
    // with.
    setupSubscriptions();
    // No activation notice has come in yet, so the frontmost application is asked for once here.
    const auto frontmost = runtime_.workspace.frontmostApplication();
    setFrontmost(frontmost ? frontmost->bundleID : std::nullopt);
    // The overrides must be loaded before the state is applied: shouldRunSmoothScroll() asks
    // whether one of them is enabled.
    runtime_.scrollOverrides.start();
    applyRuntimeState(true);
}

void AppCoordinator::stop() {
    if (!hasStarted_) return;
    // Cleared before the teardown, so a notice that arrives during it, or a turn queued before it,
    // returns early instead of starting a component again.
    hasStarted_ = false;
    runtime_.inputSources.detachBrowser();
    runtime_.smoothScroll.stop();
    stopSpecialKeysIfRunning();
    runtime_.scrollOverrides.stopObserving();
    runtime_.mouseMonitor.stop();
    runtime_.deviceManager.giveBackPointerSpeed();
    for (auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    scheduler_.cancel(activationTimer_);
    // 0 stands for no pending timer.
    activationTimer_ = 0;
    // Forgotten so that the first browser context after a new start() is not dropped as a repeat.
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
    // Any changed setting leads to a fresh look at smooth scrolling, and to nothing else here. It
    // is put off to a later turn, outside the settings' own signal.
    connections_.push_back(connect(&settings_, &SettingsStore::settingChanged, this,
                                   [this] { scheduleSmoothScrollReevaluation(); }));
}

void AppCoordinator::onAccessibilityChanged(bool granted) {
    // A signal that repeats the known value would otherwise restart the whole apply pass, device
    // refresh included.
    if (!hasStarted_ || granted == lastAccessibility_) return;
    lastAccessibility_ = granted;
    applyRuntimeState(true);
}

void AppCoordinator::onInputMonitoringChanged(bool granted) {
    if (!hasStarted_ || granted == lastInputMonitoring_) return;
    lastInputMonitoring_ = granted;
    // Sessions are reset and held modifiers released before applyRuntimeState() stops the special
    // keys, so none stays pressed once input monitoring is gone.
    if (!granted) {
        runtime_.mouseMonitor.resetSessions();
        runtime_.modifiers.forceReleaseAll(QStringLiteral("input_monitoring_disabled"));
    }
    applyRuntimeState(true);
}

void AppCoordinator::onMasterSwitchChanged(bool on) {
    if (!hasStarted_ || on == lastMasterSwitch_) return;
    lastMasterSwitch_ = on;
    // The mouse monitor depends on accessibility alone and keeps running with the switch off, so
    // applyRuntimeState() would not end its open sessions. They are reset here, the presses it
    // held back are replayed and the modifiers released.
    if (!on) {
        runtime_.mouseMonitor.resetSessions();
        runtime_.mouseMonitor.replayRetainedComposedPresses();
        runtime_.modifiers.forceReleaseAll(QStringLiteral("feature_disabled"));
    }
    applyRuntimeState(true);
}

// MARK: runtime state

void AppCoordinator::applyRuntimeState(bool refreshDevices) {
    // The components follow different conditions. The mouse monitor needs accessibility and the
    // special keys need input monitoring; smooth scrolling and pointer speed need accessibility
    // and the master switch. With both permissions given and the switch off, the first two run on,
    // smooth scrolling stops and the pointer speed is given back.
    const bool accessibility = accessibilityGranted();
    const bool inputMonitoring = inputMonitoringGranted();
    reevaluateSmoothScroll();
    if (shouldApplyPointerSpeed())
        applyPointerSpeed();
    else
        runtime_.deviceManager.giveBackPointerSpeed(); // paused: the desktop's own speed
    applyInputSourceRules();
    if (accessibility)
        runtime_.mouseMonitor.start();
    else
        runtime_.mouseMonitor.stop();
    if (refreshDevices) {
        // The permission is handed over before the refresh, so the refresh works with the current
        // value.
        runtime_.deviceManager.setInputMonitoringEnabled(inputMonitoring);
        runtime_.deviceManager.refreshHIDRuntime();
    }
    // Asked first, so start() and stop() are called only when the state really changes.
    const bool specialKeysStarted = runtime_.specialKeys.isStarted();
    if (inputMonitoring && !specialKeysStarted) runtime_.specialKeys.start();
    if (!inputMonitoring && specialKeysStarted) runtime_.specialKeys.stop();
}

bool AppCoordinator::shouldRunSmoothScroll() const {
    if (!masterSwitchOn() || !accessibilityGranted()) return false;
    // Beyond the switch and the permission, one reason is enough. With smooth scrolling off but
    // vertical reversal on, the answer is still true, because the same component serves both.
    if (settings_.smoothScroll()) return true;
    if (settings_.reverseScrollVertical() || settings_.reverseScrollHorizontal()) return true;
    if (runtime_.scrollOverrides.hasEnabledOverride()) return true;
    if (runtime_.smoothScroll.hasHorizontalScrollHandlers()) return true;
    return runtime_.mouseMonitor.containsWheelPrimaryMappings();
}

bool AppCoordinator::shouldApplyPointerSpeed() const {
    return masterSwitchOn() && accessibilityGranted();
}

void AppCoordinator::applyPointerSpeed() {
    runtime_.deviceManager.applyPointerSpeed();
}

void AppCoordinator::applyInputSourceRules() {
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) {
        // Also lets go of a browser attached while the rule was still on.
        runtime_.inputSources.detachBrowser();
        return;
    }
    switchInputSourceFor(runtime_.workspace.frontmostApplication());
}

// The shared tail of the rules: a known browser waits for its context, anything else switches now.
void AppCoordinator::switchInputSourceFor(const std::optional<RunningApplication>& application) {
    if (!application || !application->bundleID) {
        runtime_.inputSources.detachBrowser();
        return;
    }
    const QString bundleID = *application->bundleID;
    const bool accessibility = accessibilityGranted();
    // Reading a browser's context needs accessibility. Without it a browser is treated like any
    // other application and switches at once by its bundle identifier, with an empty context.
    if (accessibility && runtime_.inputSources.isSupportedBrowser(bundleID)) {
        // No switch happens here; it follows in browserContextChanged() when a Ready update
        // arrives.
        runtime_.inputSources.attachBrowser(bundleID, application->pid);
        return;
    }
    runtime_.inputSources.detachBrowser();
    runtime_.inputSources.applyAutomaticSwitch(bundleID, settings_.defaultSourceID(), accessibility,
                                               QVariant());
}

void AppCoordinator::scheduleSmoothScrollReevaluation() {
    QPointer<AppCoordinator> self(this);
    scheduler_.schedule(0, [self] {
        // stop() does not cancel this turn, so the flag is checked again; otherwise smooth
        // scrolling could start after the stop.
        if (self && self->hasStarted_) self->reevaluateSmoothScroll();
    });
}

void AppCoordinator::reevaluateSmoothScroll() {
    // Called from many paths without looking at the current state, so start() and stop() of the
    // component must accept being called twice in a row.
    if (shouldRunSmoothScroll())
        runtime_.smoothScroll.start();
    else
        runtime_.smoothScroll.stop();
}

void AppCoordinator::stopSpecialKeysIfRunning() {
    if (runtime_.specialKeys.isStarted()) runtime_.specialKeys.stop();
}

// MARK: workspace notices

void AppCoordinator::applicationDidActivate(const std::optional<RunningApplication>& application) {
    if (!hasStarted_) return;
    const std::optional<QString> bundleID = application ? application->bundleID : std::nullopt;
    setFrontmost(bundleID);
    reevaluateSmoothScroll();
    const bool smoothingHere = runtime_.scrollOverrides.isSmoothScrollEnabled(bundleID.value_or(QString()));
    // Smooth scrolling may have to stay started for scroll reversal or another application's
    // override, so only its display link is stopped here.
    if (!smoothingHere || !masterSwitchOn()) runtime_.smoothScroll.stopDisplayLink();
    // Said only where the application's own rule overrules the global setting.
    if (bundleID && smoothingHere != settings_.smoothScroll())
        logInfo(QStringLiteral("app_scroll_rule app=%1 smooth_scroll=%2")
                    .arg(*bundleID, smoothingHere ? QStringLiteral("on") : QStringLiteral("off")));

    // Only the last of several quick activations reaches the divert readers and input sources.
    scheduler_.cancel(activationTimer_);
    QPointer<AppCoordinator> self(this);
    // With activations at 0, 0.1 and 0.25 s, the first two timers are cancelled and only the third
    // application is handled, at 0.45 s.
    activationTimer_ = scheduler_.schedule(activationDebounce, [self, application] {
        if (self) self->afterActivationDebounce(application);
    });
}

void AppCoordinator::afterActivationDebounce(const std::optional<RunningApplication>& application) {
    // The timer has fired; clearing the id keeps a later cancel from using an old one.
    activationTimer_ = 0;
    runtime_.deviceManager.refreshDivertReaders();
    // Read now and not at the activation, so a switch or setting changed during the debounce
    // counts.
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) {
        runtime_.inputSources.detachBrowser();
        return;
    }
    switchInputSourceFor(application);
}

void AppCoordinator::applicationDidLaunchOrTerminate(const QString& bundleID) {
    if (!hasStarted_ || !isGHubBundleID(bundleID)) return;
    runtime_.deviceManager.handleApplicationLaunchOrQuitForGHub();
}

void AppCoordinator::browserContextChanged(const BrowserContextUpdate& update) {
    if (!hasStarted_ || lastBrowserContext_ == update) return;
    // Updates that are not Ready are remembered too, so each update is compared with the one
    // directly before it and not with the last Ready one.
    lastBrowserContext_ = update;
    if (update.phase != BrowserContextUpdate::Phase::Ready) return;
    if (!masterSwitchOn() || !settings_.automaticInputSourceSwitching()) return;
    runtime_.inputSources.applyAutomaticSwitch(update.bundleID, settings_.defaultSourceID(),
                                               accessibilityGranted(), update.context);
}

bool AppCoordinator::isGHubBundleID(const QString& bundleID) {
    // Case does not matter. "com.logi.GHub" matches by prefix and "ghub", and any identifier with
    // "lghub" matches whatever its prefix; "com.logi.options" does not.
    const QString lower = bundleID.toLower();
    if (lower.contains(QLatin1String("lghub"))) return true;
    return lower.startsWith(QLatin1String("com.logi")) && lower.contains(QLatin1String("ghub"));
}

// MARK: sleep, wake and hot-plug

void AppCoordinator::prepareForSleep() {
    const double start = clock_.uptime();
    runtime_.inputSources.detachBrowser();
    runtime_.smoothScroll.stop();
    stopSpecialKeysIfRunning();
    runtime_.mouseMonitor.stop();
    // Set before the refresh, which has to see the system as sleeping. hasStarted_ and the
    // subscriptions stay as they are, so the wake can rebuild from them.
    runtime_.deviceManager.setSystemSleeping(true);
    runtime_.deviceManager.refreshHIDRuntime();
    logInfo(
        QStringLiteral("lifecycle event=willSleep reason=system_will_sleep debounced=false duration_ms=%1")
            .arg(elapsedMilliseconds(start)));
}

void AppCoordinator::recoverAfterWake(const QString& reason, bool debounced) {
    // A notice queued before the quit must not start what the quit stopped.
    if (!hasStarted_) return;
    const double start = clock_.uptime();
    // USB sessions and the routing cache from before the sleep are dropped before the components
    // that use them are brought back.
    runtime_.hidpp.invalidateUSBSessionsOnWake();
    runtime_.deviceManager.recoverAfterWake();
    runtime_.rawHIDMonitor.invalidateRoutingCache();
    runtime_.mouseMonitor.ensureStarted();
    // An event tap from before the sleep is not reused: smooth scrolling is stopped, and the next
    // evaluation starts it again if it is still wanted.
    if (runtime_.smoothScroll.hasEventTap()) runtime_.smoothScroll.stop();
    scheduleSmoothScrollReevaluation();
    runtime_.deviceManager.systemDidWake(inputMonitoringGranted());
    // false, because systemDidWake() has just passed the input monitoring state to the device
    // manager.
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
    if (!hasStarted_) return;
    runtime_.rawHIDMonitor.invalidateRoutingCache();
    runtime_.mouseMonitor.ensureStarted();
    if (runtime_.smoothScroll.hasEventTap()) runtime_.smoothScroll.stop();
    scheduleSmoothScrollReevaluation();
    // This pass includes the device refresh that the first one left out.
    applyRuntimeState(true);
    // The suffix tells the passes apart in the log: "system_did_wake" becomes
    // "system_did_wake_delayed".
    logInfo(QStringLiteral("lifecycle event=didWake reason=%1_delayed debounced=%2 duration_ms=0")
                .arg(reason, debounced ? QStringLiteral("true") : QStringLiteral("false")));
}

void AppCoordinator::handleDeviceTopologyChanged() {
    if (!hasStarted_) return;
    const double start = clock_.uptime();
    // A plugged or removed device gets the full pass, since device refresh, pointer speed and
    // wheel mappings can all depend on it.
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
    // The comparison is exact, including case. With an empty own identifier nothing is excluded.
    if (!ownBundleID.isEmpty() && *candidate == ownBundleID) return std::nullopt;
    return candidate;
}

void AppCoordinator::setFrontmost(const std::optional<QString>& bundleID) {
    // Worked out before the lock is taken, so readers on other threads wait only for the move.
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
    // Cut off, not rounded: from uptime 10.0 to 10.0129 s gives 12 ms.
    return int(std::trunc((clock_.uptime() - startUptime) * 1000.0));
}

} // namespace velmora

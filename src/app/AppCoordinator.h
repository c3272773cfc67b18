#pragma once

#include "app/AppRuntime.h"
#include "app/LifecycleSupervisor.h"
#include "core_kit/Scheduler.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class Clock;
class MasterSwitch;
class PermissionManager;
class SettingsStore;

// Keeps the input runtime in line with the two permissions, the master switch and the settings;
// tears it down before sleep and rebuilds it after wake and hot-plug; records the frontmost
// application for the recognisers. Main thread, except frontmostBundleID().
class AppCoordinator : public QObject {
    Q_OBJECT
public:
    static constexpr double activationDebounce = 0.2; // seconds
    static constexpr double delayedWakePass = 1.2;    // seconds
    static constexpr int maxLifecycleEvents = 50;

    AppCoordinator(PermissionManager& permissions, SettingsStore& settings, MasterSwitch& masterSwitch,
                   AppRuntime runtime, const Clock& clock, Scheduler& scheduler,
                   QString ownBundleID = QStringLiteral("com.harbex.Velmora"), QObject* parent = nullptr);
    ~AppCoordinator() override;
    // Built on first use from the shared services and the runtime installed before; using it before
    // the program installed its runtime is a fatal error.
    static AppCoordinator& shared();
    static void installSharedRuntime(AppRuntime runtime);

    void start();
    void stop();
    bool hasStarted() const { return hasStarted_; }
    MasterSwitch& masterSwitch() const { return masterSwitch_; }

    void applyRuntimeState(bool refreshDevices);
    bool shouldRunSmoothScroll() const;
    bool shouldApplyPointerSpeed() const;
    void applyInputSourceRules();
    void applyPointerSpeed();

    void prepareForSleep();
    void recoverAfterWake(const QString& reason, bool debounced);
    void handleDeviceTopologyChanged();

    // Notices of the desktop session, delivered on the main thread while started.
    void applicationDidActivate(const std::optional<RunningApplication>& application);
    void applicationDidLaunchOrTerminate(const QString& bundleID);
    void browserContextChanged(const BrowserContextUpdate& update);

    LifecycleSupervisor& lifecycleSupervisor() { return lifecycleSupervisor_; }
    const AppRuntime& runtime() const { return runtime_; }

    // Bundle identifier of the frontmost application; none for no application, an empty
    // identifier or this program. Readable from any thread.
    static std::optional<QString> frontmostBundleID();
    static std::optional<QString> normalizedBundleID(const std::optional<QString>& candidate,
                                                     const QString& ownBundleID);
    // The Logitech G HUB companion application.
    static bool isGHubBundleID(const QString& bundleID);

private:
    void setupSubscriptions();
    void onAccessibilityChanged(bool granted);
    void onInputMonitoringChanged(bool granted);
    void onMasterSwitchChanged(bool on);
    void scheduleSmoothScrollReevaluation();
    void reevaluateSmoothScroll();
    void afterActivationDebounce(const std::optional<RunningApplication>& application);
    void switchInputSourceFor(const std::optional<RunningApplication>& application);
    void stopSpecialKeysIfRunning();
    void runDelayedWakePass(const QString& reason, bool debounced);
    void setFrontmost(const std::optional<QString>& bundleID);
    bool masterSwitchOn() const;
    bool accessibilityGranted() const;
    bool inputMonitoringGranted() const;
    int elapsedMilliseconds(double startUptime) const;

    PermissionManager& permissions_;
    SettingsStore& settings_;
    MasterSwitch& masterSwitch_;
    AppRuntime runtime_;
    const Clock& clock_;
    Scheduler& scheduler_;
    QString ownBundleID_;
    LifecycleSupervisor lifecycleSupervisor_;
    std::vector<QMetaObject::Connection> connections_;
    TimerId activationTimer_ = 0;
    bool hasStarted_ = false;
    bool lastAccessibility_ = false;
    bool lastInputMonitoring_ = false;
    bool lastMasterSwitch_ = true;
    std::optional<BrowserContextUpdate> lastBrowserContext_;

    static std::mutex frontmostLock_;
    static std::optional<QString> frontmostBundleID_;
};

} // namespace velmora

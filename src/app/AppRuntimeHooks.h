#pragma once

#include "core/HookCall.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

namespace velmora {

// An application of the desktop session as activation and launch notices carry it.
struct RunningApplication {
    std::optional<QString> bundleID;
    std::int64_t pid = 0;
};

// The browser context service's published state, reduced to what the runtime reacts to.
// `context` is the service's own context value (invalid for none); it is only passed back to it.
struct BrowserContextUpdate {
    enum class Phase { Attaching, Ready, Detached };
    Phase phase = Phase::Detached;
    QString bundleID;
    std::int64_t pid = 0;
    QVariant context;
    bool operator==(const BrowserContextUpdate&) const = default;
};

// The subsystems the application runtime drives, as the program wires them when it starts. Every
// member may be left empty: an empty operation does nothing and an empty query answers false/none.
struct AppRuntimeHooks {
    struct MouseMonitor {
        std::function<void()> start;
        std::function<void()> stop;
        std::function<void()> ensureStarted;
        std::function<void()> resetSessions;
        std::function<void()> replayRetainedComposedPresses;
        std::function<bool()> containsWheelPrimaryMappings;
    } mouseMonitor;

    struct RawHIDMonitor {
        std::function<void()> invalidateRoutingCache;
    } rawHIDMonitor;

    struct DeviceManager {
        std::function<void(bool)> setInputMonitoringEnabled;
        std::function<void(bool)> setSystemSleeping;
        std::function<void()> refreshHIDRuntime;
        std::function<void()> recoverAfterWake;
        std::function<void(bool inputMonitoringEnabled)> systemDidWake;
        std::function<void()> refreshDivertReaders;
        std::function<void()> handleApplicationLaunchOrQuitForGHub;
        std::function<void()> applyPointerSpeed; // per-device pointer speed of the connected mice
    } deviceManager;

    struct HIDPP {
        std::function<void()> invalidateUSBSessionsOnWake;
    } hidpp;

    struct SmoothScroll {
        std::function<void()> start;
        std::function<void()> stop;
        std::function<void()> stopDisplayLink;
        std::function<bool()> hasEventTap;
        std::function<bool()> hasHorizontalScrollHandlers;
    } smoothScroll;

    struct ScrollOverrides {
        std::function<void()> start; // load and observe the per-application overrides
        std::function<void()> stopObserving;
        std::function<bool()> hasEnabledOverride;
        std::function<bool(const QString& bundleID)> isSmoothScrollEnabled;
    } scrollOverrides;

    struct SpecialKeys {
        std::function<bool()> isStarted;
        std::function<void()> start;
        std::function<void()> stop;
    } specialKeys;

    struct InputSources {
        std::function<QString()> suggestedDefaultSourceID;
        std::function<void(const QString& bundleID, const QString& defaultSourceID, bool accessibilityGranted,
                           const QVariant& browserContext)>
            applyAutomaticSwitch;
        std::function<void(const QString& bundleID, std::int64_t pid)> attachBrowser;
        std::function<void()> detachBrowser;
        std::function<bool(const QString& bundleID)> isSupportedBrowser;
    } inputSources;

    struct Modifiers {
        std::function<void(const QString& reason)> forceReleaseAll;
    } modifiers;

    struct Workspace {
        std::function<std::optional<RunningApplication>()> frontmostApplication;
    } workspace;

    // What the program's own services can fill without the other subsystems: the special-key
    // runtime, the modifier-hold controller and the frontmost application of the platform workspace.
    static AppRuntimeHooks withAvailableServices();
};

} // namespace velmora

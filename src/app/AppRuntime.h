#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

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

// The subsystems the application runtime drives, one interface per subsystem. The program implements
// them over its services; every member must be given, so a subsystem left unwired does not compile.
struct AppRuntime {
    class MouseMonitor {
    public:
        virtual ~MouseMonitor() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual void ensureStarted() = 0;
        virtual void resetSessions() = 0;
        virtual void replayRetainedComposedPresses() = 0;
        virtual bool containsWheelPrimaryMappings() const = 0;
    };

    class RawHIDMonitor {
    public:
        virtual ~RawHIDMonitor() = default;
        virtual void invalidateRoutingCache() = 0;
    };

    class DeviceManager {
    public:
        virtual ~DeviceManager() = default;
        virtual void setInputMonitoringEnabled(bool enabled) = 0;
        virtual void setSystemSleeping(bool sleeping) = 0;
        virtual void refreshHIDRuntime() = 0;
        virtual void recoverAfterWake() = 0;
        virtual void systemDidWake(bool inputMonitoringEnabled) = 0;
        virtual void refreshDivertReaders() = 0;
        virtual void handleApplicationLaunchOrQuitForGHub() = 0;
        virtual void applyPointerSpeed() = 0;    // per-device pointer speed of the connected mice
        virtual void giveBackPointerSpeed() = 0; // the desktop's own speed, where we changed it
    };

    class HIDPP {
    public:
        virtual ~HIDPP() = default;
        virtual void invalidateUSBSessionsOnWake() = 0;
    };

    class SmoothScroll {
    public:
        virtual ~SmoothScroll() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual void stopDisplayLink() = 0;
        virtual bool hasEventTap() const = 0;
        virtual bool hasHorizontalScrollHandlers() const = 0;
    };

    class ScrollOverrides {
    public:
        virtual ~ScrollOverrides() = default;
        virtual void start() = 0; // load and observe the per-application overrides
        virtual void stopObserving() = 0;
        virtual bool hasEnabledOverride() const = 0;
        virtual bool isSmoothScrollEnabled(const QString& bundleID) const = 0;
    };

    class SpecialKeys {
    public:
        virtual ~SpecialKeys() = default;
        virtual bool isStarted() const = 0;
        virtual void start() = 0;
        virtual void stop() = 0;
    };

    class InputSources {
    public:
        virtual ~InputSources() = default;
        virtual QString suggestedDefaultSourceID() const = 0;
        virtual void applyAutomaticSwitch(const QString& bundleID, const QString& defaultSourceID,
                                          bool accessibilityGranted, const QVariant& browserContext) = 0;
        virtual void attachBrowser(const QString& bundleID, std::int64_t pid) = 0;
        virtual void detachBrowser() = 0;
        virtual bool isSupportedBrowser(const QString& bundleID) const = 0;
    };

    class Modifiers {
    public:
        virtual ~Modifiers() = default;
        virtual void forceReleaseAll(const QString& reason) = 0;
    };

    class Workspace {
    public:
        virtual ~Workspace() = default;
        virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    };

    MouseMonitor& mouseMonitor;
    RawHIDMonitor& rawHIDMonitor;
    DeviceManager& deviceManager;
    HIDPP& hidpp;
    SmoothScroll& smoothScroll;
    ScrollOverrides& scrollOverrides;
    SpecialKeys& specialKeys;
    InputSources& inputSources;
    Modifiers& modifiers;
    Workspace& workspace;
};

// What the program's own services provide without the other subsystems: the special-key runtime,
// the modifier-hold controller and the frontmost application of the platform workspace.
class AvailableServices final : public AppRuntime::SpecialKeys,
                                public AppRuntime::Modifiers,
                                public AppRuntime::Workspace {
public:
    bool isStarted() const override;
    void start() override;
    void stop() override;
    void forceReleaseAll(const QString& reason) override;
    std::optional<RunningApplication> frontmostApplication() const override;
};

} // namespace velmora

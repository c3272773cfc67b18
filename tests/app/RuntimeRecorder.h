#pragma once

#include "app/AppRuntimeHooks.h"
#include "app/PermissionManager.h"
#include "core/Clock.h"
#include "core/MasterSwitch.h"
#include "core/Scheduler.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "platform/sim/SimPermissions.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

namespace velmora::testing {

// Runtime hooks that write every call, in order, into one list ("monitor.start",
// "modifiers.forceReleaseAll(feature_disabled)", ...) and answer queries from plain fields.
struct RuntimeRecorder {
    QStringList calls;
    bool specialKeysStarted = false;
    bool scrollTapExists = false;
    bool hasEnabledOverride = false;
    bool hasHorizontalScrollHandlers = false;
    bool containsWheelPrimaryMappings = false;
    QStringList smoothingApps; // applications with smoothing in effect
    QStringList browsers{QStringLiteral("com.apple.Safari")};
    std::optional<RunningApplication> frontmost;
    QString suggestedSource = QStringLiteral("com.apple.keylayout.ABC");

    void record(const QString& call) { calls << call; }
    std::function<void()> recorder(const QString& call) {
        return [this, call] { record(call); };
    }
    QStringList take() {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    AppRuntimeHooks hooks() {
        AppRuntimeHooks h;
        h.mouseMonitor.start = recorder(QStringLiteral("monitor.start"));
        h.mouseMonitor.stop = recorder(QStringLiteral("monitor.stop"));
        h.mouseMonitor.ensureStarted = recorder(QStringLiteral("monitor.ensureStarted"));
        h.mouseMonitor.resetSessions = recorder(QStringLiteral("monitor.resetSessions"));
        h.mouseMonitor.replayRetainedComposedPresses =
            recorder(QStringLiteral("monitor.replayRetainedComposedPresses"));
        h.mouseMonitor.containsWheelPrimaryMappings = [this] { return containsWheelPrimaryMappings; };
        h.rawHIDMonitor.invalidateRoutingCache = recorder(QStringLiteral("rawHID.invalidateRoutingCache"));
        h.deviceManager.setInputMonitoringEnabled = [this](bool on) {
            record(QStringLiteral("devices.inputMonitoringEnabled=%1").arg(on));
        };
        h.deviceManager.setSystemSleeping = [this](bool on) {
            record(QStringLiteral("devices.isSystemSleeping=%1").arg(on));
        };
        h.deviceManager.refreshHIDRuntime = recorder(QStringLiteral("devices.refreshHIDRuntime"));
        h.deviceManager.recoverAfterWake = recorder(QStringLiteral("devices.recoverAfterWake"));
        h.deviceManager.systemDidWake = [this](bool on) {
            record(QStringLiteral("devices.systemDidWake(%1)").arg(on));
        };
        h.deviceManager.refreshDivertReaders = recorder(QStringLiteral("devices.refreshDivertReaders"));
        h.deviceManager.handleApplicationLaunchOrQuitForGHub = recorder(QStringLiteral("devices.gHub"));
        h.deviceManager.applyPointerSpeed = recorder(QStringLiteral("devices.applyPointerSpeed"));
        h.hidpp.invalidateUSBSessionsOnWake = recorder(QStringLiteral("hidpp.invalidateUSBSessionsOnWake"));
        h.smoothScroll.start = [this] {
            scrollTapExists = true;
            record(QStringLiteral("scroll.start"));
        };
        h.smoothScroll.stop = [this] {
            scrollTapExists = false;
            record(QStringLiteral("scroll.stop"));
        };
        h.smoothScroll.stopDisplayLink = recorder(QStringLiteral("scroll.stopDisplayLink"));
        h.smoothScroll.hasEventTap = [this] { return scrollTapExists; };
        h.smoothScroll.hasHorizontalScrollHandlers = [this] { return hasHorizontalScrollHandlers; };
        h.scrollOverrides.start = recorder(QStringLiteral("overrides.start"));
        h.scrollOverrides.stopObserving = recorder(QStringLiteral("overrides.stopObserving"));
        h.scrollOverrides.hasEnabledOverride = [this] { return hasEnabledOverride; };
        h.scrollOverrides.isSmoothScrollEnabled = [this](const QString& id) {
            return smoothingApps.contains(id);
        };
        h.specialKeys.isStarted = [this] { return specialKeysStarted; };
        h.specialKeys.start = [this] {
            specialKeysStarted = true;
            record(QStringLiteral("specialKeys.start"));
        };
        h.specialKeys.stop = [this] {
            specialKeysStarted = false;
            record(QStringLiteral("specialKeys.stop"));
        };
        h.inputSources.suggestedDefaultSourceID = [this] { return suggestedSource; };
        h.inputSources.applyAutomaticSwitch = [this](const QString& id, const QString& source, bool ax,
                                                     const QVariant& context) {
            record(QStringLiteral("inputSources.switch(%1,%2,%3,%4)")
                       .arg(id, source, ax ? QStringLiteral("ax") : QStringLiteral("noax"),
                            context.isValid() ? context.toString() : QStringLiteral("-")));
        };
        h.inputSources.attachBrowser = [this](const QString& id, std::int64_t pid) {
            record(QStringLiteral("inputSources.attach(%1,%2)").arg(id).arg(pid));
        };
        h.inputSources.detachBrowser = recorder(QStringLiteral("inputSources.detach"));
        h.inputSources.isSupportedBrowser = [this](const QString& id) { return browsers.contains(id); };
        h.modifiers.forceReleaseAll = [this](const QString& reason) {
            record(QStringLiteral("modifiers.forceReleaseAll(%1)").arg(reason));
        };
        h.workspace.frontmostApplication = [this] { return frontmost; };
        return h;
    }
};

// Settings in a private file and permissions the test grants and revokes.
struct RuntimeEnvironment {
    QTemporaryDir folder;
    UserDefaults defaults{folder.path() + QStringLiteral("/defaults.json")};
    SettingsStore settings{defaults};
    MasterSwitch masterSwitch{defaults};
    SimPermissions simPermissions;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PermissionManager permissions{simPermissions, clock, scheduler};

    void setPermissions(bool accessibility, bool inputMonitoring) {
        simPermissions.setAccessibility(accessibility);
        simPermissions.setInputMonitoring(inputMonitoring);
        permissions.refreshAccessibility();
        permissions.refreshInputMonitoring();
    }
};

} // namespace velmora::testing

/*
 * Gives tests a complete set of AppRuntime parts whose commands end up in one shared list, and an
 * environment of settings and permissions to run against. Each part holds a reference to the
 * recorder: commands append a line to `calls`, while queries answer from fields that the test sets
 * and leave no line. A few commands also change such a field, so a later query agrees with them.
 * The fields sit in a base struct of their own, which lets a reset replace them all while the
 * parts and their references stay in place.
 */
#pragma once

#include "app/AppRuntime.h"
#include "app/PermissionManager.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimPermissions.h"

#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace velmora::testing {

// A runtime that writes every call, in order, into one list ("monitor.start",
// "modifiers.forceReleaseAll(feature_disabled)", ...) and answers queries from plain fields.
// `runtime()` hands out its parts; a test replaces one by giving its own in its place.
struct RuntimeRecordings {
    // Holds the commands of all the parts in the order they were made, so a test can check the
    // order between parts and not only within one.
    QStringList calls;
    bool specialKeysStarted = false;
    // Set by the scroll part's start and cleared by its stop; a test may also preset it to begin
    // with a tap in place.
    bool scrollTapExists = false;
    bool hasEnabledOverride = false;
    bool hasHorizontalScrollHandlers = false;
    bool containsWheelPrimaryMappings = false;
    QStringList smoothingApps; // applications with smoothing in effect
    QStringList browsers{QStringLiteral("com.apple.Safari")};
    // Empty stands for no application in front, which is also the answer until a test sets one.
    std::optional<RunningApplication> frontmost;
    QString suggestedSource = QStringLiteral("com.apple.keylayout.ABC");

    void record(const QString& call) { calls << call; }
    // Hands over the calls so far and empties the list, so the next check sees only what came
    // after this one. The answer fields keep their values.
    QStringList take() {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }
};

// The base is constructed before the parts, so the fields they reach through `r` already exist
// when each part is given `*this`.
struct RuntimeRecorder : RuntimeRecordings {
    // Not final, so a test can derive from it, override a few calls and still have the others
    // recorded.
    struct MouseMonitor : AppRuntime::MouseMonitor {
        RuntimeRecorder& r;
        explicit MouseMonitor(RuntimeRecorder& recorder) : r(recorder) {}
        void start() override { r.record(QStringLiteral("monitor.start")); }
        void stop() override { r.record(QStringLiteral("monitor.stop")); }
        void ensureStarted() override { r.record(QStringLiteral("monitor.ensureStarted")); }
        void resetSessions() override { r.record(QStringLiteral("monitor.resetSessions")); }
        void replayRetainedComposedPresses() override {
            r.record(QStringLiteral("monitor.replayRetainedComposedPresses"));
        }
        bool containsWheelPrimaryMappings() const override { return r.containsWheelPrimaryMappings; }
    } mouseMonitor{*this};

    struct RawHIDMonitor final : AppRuntime::RawHIDMonitor {
        RuntimeRecorder& r;
        explicit RawHIDMonitor(RuntimeRecorder& recorder) : r(recorder) {}
        void invalidateRoutingCache() override { r.record(QStringLiteral("rawHID.invalidateRoutingCache")); }
    } rawHIDMonitor{*this};

    struct DeviceManager : AppRuntime::DeviceManager {
        RuntimeRecorder& r;
        explicit DeviceManager(RuntimeRecorder& recorder) : r(recorder) {}
        void setInputMonitoringEnabled(bool on) override {
            // The bool is formatted as a number, so a test has to expect
            // "devices.inputMonitoringEnabled=1" or "=0", not "true" or "false". The same goes for
            // the other bools of this part.
            r.record(QStringLiteral("devices.inputMonitoringEnabled=%1").arg(on));
        }
        void setSystemSleeping(bool on) override {
            r.record(QStringLiteral("devices.isSystemSleeping=%1").arg(on));
        }
        void refreshHIDRuntime() override { r.record(QStringLiteral("devices.refreshHIDRuntime")); }
        void recoverAfterWake() override { r.record(QStringLiteral("devices.recoverAfterWake")); }
        void systemDidWake(bool on) override {
            r.record(QStringLiteral("devices.systemDidWake(%1)").arg(on));
        }
        void refreshDivertReaders() override { r.record(QStringLiteral("devices.refreshDivertReaders")); }
        void handleApplicationLaunchOrQuitForGHub() override { r.record(QStringLiteral("devices.gHub")); }
        void applyPointerSpeed() override { r.record(QStringLiteral("devices.applyPointerSpeed")); }
        void giveBackPointerSpeed() override { r.record(QStringLiteral("devices.giveBackPointerSpeed")); }
    } deviceManager{*this};

    struct HIDPP final : AppRuntime::HIDPP {
        RuntimeRecorder& r;
        explicit HIDPP(RuntimeRecorder& recorder) : r(recorder) {}
        void invalidateUSBSessionsOnWake() override {
            r.record(QStringLiteral("hidpp.invalidateUSBSessionsOnWake"));
        }
    } hidpp{*this};

    struct SmoothScroll final : AppRuntime::SmoothScroll {
        RuntimeRecorder& r;
        explicit SmoothScroll(RuntimeRecorder& recorder) : r(recorder) {}
        void start() override {
            // Makes hasEventTap() true from here on, as the runtime's code would find it after a
            // real start. Nothing guards against a second start: it is recorded again, so a
            // needless one is visible to the test.
            r.scrollTapExists = true;
            r.record(QStringLiteral("scroll.start"));
        }
        void stop() override {
            r.scrollTapExists = false;
            r.record(QStringLiteral("scroll.stop"));
        }
        // Leaves scrollTapExists alone: only stop() takes the tap away.
        void stopDisplayLink() override { r.record(QStringLiteral("scroll.stopDisplayLink")); }
        bool hasEventTap() const override { return r.scrollTapExists; }
        bool hasHorizontalScrollHandlers() const override { return r.hasHorizontalScrollHandlers; }
    } smoothScroll{*this};

    struct ScrollOverrides final : AppRuntime::ScrollOverrides {
        RuntimeRecorder& r;
        explicit ScrollOverrides(RuntimeRecorder& recorder) : r(recorder) {}
        void start() override { r.record(QStringLiteral("overrides.start")); }
        void stopObserving() override { r.record(QStringLiteral("overrides.stopObserving")); }
        bool hasEnabledOverride() const override { return r.hasEnabledOverride; }
        // An exact, case-sensitive match against the list, so an application that is not listed
        // has no smoothing.
        bool isSmoothScrollEnabled(const QString& id) const override { return r.smoothingApps.contains(id); }
    } scrollOverrides{*this};

    struct SpecialKeys final : AppRuntime::SpecialKeys {
        RuntimeRecorder& r;
        explicit SpecialKeys(RuntimeRecorder& recorder) : r(recorder) {}
        bool isStarted() const override { return r.specialKeysStarted; }
        void start() override {
            // The field changes together with the record, so code that asks isStarted() before
            // starting or stopping sees the effect of its own earlier calls.
            r.specialKeysStarted = true;
            r.record(QStringLiteral("specialKeys.start"));
        }
        void stop() override {
            r.specialKeysStarted = false;
            r.record(QStringLiteral("specialKeys.stop"));
        }
    } specialKeys{*this};

    struct InputSources final : AppRuntime::InputSources {
        RuntimeRecorder& r;
        explicit InputSources(RuntimeRecorder& recorder) : r(recorder) {}
        QString suggestedDefaultSourceID() const override { return r.suggestedSource; }
        void applyAutomaticSwitch(const QString& id, const QString& source, bool ax,
                                  const QVariant& context) override {
            // An invalid context is written as "-", which keeps four fields in each line, for
            // example "inputSources.switch(com.apple.Safari,com.apple.keylayout.ABC,ax,-)".
            // Passing all four strings to one arg() call fills the places in a single pass, so a
            // percent sign inside an id is not taken for a place marker.
            r.record(QStringLiteral("inputSources.switch(%1,%2,%3,%4)")
                         .arg(id, source, ax ? QStringLiteral("ax") : QStringLiteral("noax"),
                              context.isValid() ? context.toString() : QStringLiteral("-")));
        }
        void attachBrowser(const QString& id, std::int64_t pid) override {
            r.record(QStringLiteral("inputSources.attach(%1,%2)").arg(id).arg(pid));
        }
        void detachBrowser() override { r.record(QStringLiteral("inputSources.detach")); }
        // Safari alone is supported unless a test changes the list.
        bool isSupportedBrowser(const QString& id) const override { return r.browsers.contains(id); }
    } inputSources{*this};

    struct Modifiers final : AppRuntime::Modifiers {
        RuntimeRecorder& r;
        explicit Modifiers(RuntimeRecorder& recorder) : r(recorder) {}
        void forceReleaseAll(const QString& reason) override {
            r.record(QStringLiteral("modifiers.forceReleaseAll(%1)").arg(reason));
        }
    } modifiers{*this};

    struct Workspace final : AppRuntime::Workspace {
        RuntimeRecorder& r;
        explicit Workspace(RuntimeRecorder& recorder) : r(recorder) {}
        std::optional<RunningApplication> frontmostApplication() const override { return r.frontmost; }
    } workspace{*this};

    RuntimeRecorder() = default;
    // The parts point at their recorder: a copy would record into the original.
    RuntimeRecorder(const RuntimeRecorder&) = delete;
    RuntimeRecorder& operator=(const RuntimeRecorder&) = delete;
    // Back to a fresh recorder's calls and answers.
    void reset() { static_cast<RuntimeRecordings&>(*this) = RuntimeRecordings(); }

    AppRuntime runtime() {
        // The order is positional and has to follow the fields of AppRuntime. The parts are
        // members of this recorder, so the recorder has to live as long as the runtime is in use.
        return {mouseMonitor,    rawHIDMonitor, deviceManager, hidpp,     smoothScroll,
                scrollOverrides, specialKeys,   inputSources,  modifiers, workspace};
    }
};

// Settings in a private file and permissions the test grants and revokes.
struct RuntimeEnvironment {
    // Declared first because the members below are built on one another in this order: the
    // defaults need the folder's path, the settings and the master switch need the defaults, and
    // the permissions need the clock and the scheduler. Destruction runs backwards, so the folder
    // is removed after everything that uses the file in it.
    QTemporaryDir folder;
    UserDefaults defaults{folder.path() + QStringLiteral("/defaults.json")};
    SettingsStore settings{defaults};
    MasterSwitch masterSwitch{defaults};
    SimPermissions simPermissions;
    ManualClock clock;
    // Driven by the manual clock, so timed work moves when the test advances it and not with real
    // time.
    ManualScheduler scheduler{clock};
    PermissionManager permissions{simPermissions, clock, scheduler};

    void setPermissions(bool accessibility, bool inputMonitoring) {
        // Both answers change before either refresh, so a refresh that looked at the two together
        // would not meet a half-made change.
        simPermissions.setAccessibility(accessibility);
        simPermissions.setInputMonitoring(inputMonitoring);
        permissions.refreshAccessibility();
        permissions.refreshInputMonitoring();
    }
};

} // namespace velmora::testing

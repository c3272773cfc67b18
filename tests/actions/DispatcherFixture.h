/*
 * Wires a real ActionDispatcher and MouseEventMonitor to a store in a temporary directory, a
 * manual clock and scheduler, and simulated event taps. A test builds rows with the mapping
 * helpers, saves them when the store matters, has the dispatcher register or load them, and then
 * fires the handlers it finds in the monitor. Results are read back from log and trace rings that
 * outlive a single test, so the constructor writes a unique marker and the readers look past it.
 * Feedback, posted modifiers and wheel writes are recorded in vectors that a test can inspect
 * directly.
 */
#pragma once

#include "ActionTestSupport.h"
#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core/AppLog.h"
#include "core/DiagnosticStores.h"
#include "core/MasterSwitch.h"
#include "core/Notifications.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/sim/SimMemoryPressure.h"
#include "platform/sim/SimMouseEventTaps.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {

// Stored texts used across the dispatcher tests.
inline QString clickJson(int button, int clickCount = 1) {
    // Trigger keys compare this stored text, so two rows count as one trigger only if it matches
    // exactly. clickJson(3) gives button 3 with a click count of 1.
    return QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":%2,"modifiers":0,"type":"click"}})")
        .arg(button)
        .arg(clickCount);
}
inline QString holdJson(int button) {
    return QStringLiteral(R"({"gestureType":{"button":%1,"type":"modifierHold"}})").arg(button);
}
// A connected mouse under its physical and logical ids.
inline MouseDevice connectedMouse(const QString& id, const QString& logicalID) {
    MouseDevice device;
    device.id = id;
    device.logicalDeviceID = logicalID;
    return device;
}
inline const QString playPause = QStringLiteral(R"({"controlType":"playPause"})");
inline const QString volumeUp = QStringLiteral(R"({"controlType":"volumeUp"})");

// A dispatcher over a private store, monitor, hold controller and master switch; traces and log lines
// written during the test are collected from the shared rings.
class DispatcherFixture : public ::testing::Test {
public:
    // Diagnostics are switched on before the marker trace is written, because traces() returns
    // nothing until it meets that marker. The monitor is built before makeDispatcher() runs, which
    // takes its raw pointer.
    DispatcherFixture() {
        SettingsStore::shared().setSessionDiagnosticsEnabled(true);
        marker_ = QUuid::createUuid().toString();
        AppLog::shared().trace(QStringLiteral("Test"), marker_);
        logMarker_ = QStringLiteral("marker ") + marker_;
        logInfo(logMarker_);
        MouseEventMonitor::Environment monitorEnv;
        monitorEnv.clock = &clock;
        monitorEnv.scheduler = &scheduler;
        monitorEnv.taps = &taps;
        monitorEnv.modifierHolds = &holds;
        monitorEnv.masterSwitch = &master;
        monitorEnv.frontmost = &frontmostApp;
        monitorEnv.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(monitorEnv);
        makeDispatcher();
    }
    // The dispatcher goes first because it holds a raw pointer to the monitor. Both are reset by
    // hand since frontmostApp and dispatcherHost are declared after them and would otherwise be
    // destroyed while still referred to.
    ~DispatcherFixture() override {
        dispatcher.reset();
        monitor.reset();
        SettingsStore::shared().setSessionDiagnosticsEnabled(false);
    }

    // Binds to whatever monitor holds at the time of the call. A test that swaps the monitor has
    // to reset the dispatcher first and then call this again.
    void makeDispatcher() {
        ActionDispatcher::Environment env;
        env.context = &context;
        env.overrideStore = &overrides;
        env.monitor = monitor.get();
        env.scrollHandlers = &scrollHandlers;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.notifications = &notifications;
        env.memory = &memory;
        dispatcher = std::make_unique<ActionDispatcher>(env, dispatcherHost);
    }

    // The row gets a fresh id but is not stored, so it can be registered directly or passed to
    // stored() first.
    ActionMapping mapping(const QString& triggerType, const QString& triggerData, const QString& actionType,
                          const QString& actionData, std::optional<QString> deviceID = std::nullopt,
                          const QString& name = QStringLiteral("m")) {
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.triggerType = triggerType;
        row.triggerData = triggerData;
        row.actionType = actionType;
        row.actionData = actionData;
        row.deviceID = std::move(deviceID);
        row.name = name;
        return row;
    }
    ActionMapping mouseMapping(const QString& triggerData, std::optional<QString> deviceID = std::nullopt,
                               const QString& actionType = QStringLiteral("mediaControl"),
                               const QString& actionData = playPause) {
        return mapping(QStringLiteral("mouse"), triggerData, actionType, actionData, std::move(deviceID));
    }
    // Returns the inserted copy, from which a test can read the row's objectID; the argument it
    // passed in stays as it was.
    ActionMapping stored(ActionMapping row) {
        context.insert(row);
        context.save();
        return row;
    }
    void storeOverride(const QString& device, const QString& bundle, const QString& triggerData,
                       const QString& actionType, const QString& actionData) {
        AppGestureOverride row;
        row.id = QUuid::createUuid();
        row.deviceID = device;
        row.bundleID = bundle;
        row.triggerData = triggerData;
        row.actionType = actionType;
        row.actionData = actionData;
        context.insert(row);
        context.save();
    }

    TaskOutcome run(const QUuid& id) { return runNow(dispatcher->execute(id)); }
    // Fires the click handler the registry installed in the monitor for the mapping.
    TaskOutcome fireClick(const QUuid& id) {
        // Looks among the click handlers alone, so a mapping with a hold, long press or composed
        // trigger is reported here as missing.
        const auto* handler = monitor->handlers().find(id);
        if (!handler) {
            // A fatal gtest assertion needs a void function, so the failure is recorded and an
            // empty outcome returned.
            ADD_FAILURE() << "no click handler";
            return {};
        }
        return runNow(handler->execute());
    }

    // Walks the timeline in the order given and starts collecting after this fixture's marker,
    // which keeps out lines from earlier tests. The prefix "[Dispatcher] " is 13 characters long,
    // hence mid(13).
    std::vector<QString> traces() const {
        std::vector<QString> out;
        bool after = false;
        for (const auto& [time, line] :
             InputTraceStore::shared().timelineLines(InputTraceStore::maxEntries)) {
            if (line == QStringLiteral("[Test] ") + marker_)
                after = true;
            else if (after && line.startsWith(QStringLiteral("[Dispatcher] ")))
                out.push_back(line.mid(13));
        }
        return out;
    }
    bool traced(const QString& text) const {
        for (const auto& line : traces())
            if (line.contains(text)) return true;
        return false;
    }
    QStringList logLines() const { return testing::logLinesSince(logMarker_); }
    bool logged(const QString& text) const {
        for (const auto& line : logLines())
            if (line.contains(text)) return true;
        return false;
    }
    // Counts lines that contain the text, so a line holding it twice still adds one.
    int loggedCount(const QString& text) const {
        int n = 0;
        for (const auto& line : logLines())
            if (line.contains(text)) ++n;
        return n;
    }

    // Declaration order matters from here on: the store and the defaults take their paths from
    // dir, the switch needs the defaults, and the scheduler needs the clock. Destruction runs
    // backwards, so the directory outlives what was opened in it.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + QStringLiteral("/Velmora.sqlite")};
    StoreContext& context = persistence.viewContext();
    AppGestureOverrideStore overrides{context};
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimMouseEventTaps taps;
    std::vector<std::pair<ModifierKey, std::uint64_t>> modifierPosts;
    // The first callback answers zero whatever was posted before, and the second records the post
    // instead of sending it.
    ModifierHoldController holds{
        [] { return std::uint64_t{0}; },
        [this](ModifierKey key, std::uint64_t flags) { modifierPosts.emplace_back(key, flags); }};
    NotificationCenter notifications;
    SimMemoryPressure memory;
    std::vector<QVariantMap> feedback;
    // Declared after both notifications and feedback, so it is destroyed before the vector its
    // callback writes to.
    ScopedObserver feedbackObserver{notifications, QString::fromLatin1(Notifications::actionDidExecute),
                                    [this](const Notification& n) { feedback.push_back(n.userInfo); }};
    HorizontalScrollTriggerTable scrollHandlers;
    // Tests may change this at any time; the monitor's and the dispatcher's views both read it
    // when asked.
    std::optional<QString> frontmost;
    std::vector<MouseDevice> connected;
    std::vector<QString> toggled;
    QString disconnectedDevice = QStringLiteral("gone-device");
    // Wheel writes the host started, answered in order; at once unless a test holds them.
    std::vector<std::function<void(bool)>> wheelWrites;
    bool wheelWritesAnswerAtOnce = true;
    // Answers the oldest waiting write. The callback is taken out of the queue before it runs, so
    // it may start another write without disturbing the one being answered. With nothing waiting,
    // the test fails and the function returns.
    void answerWheelWrite(bool written) {
        ASSERT_FALSE(wheelWrites.empty());
        auto done = std::move(wheelWrites.front());
        wheelWrites.erase(wheelWrites.begin());
        if (done) done(written);
    }
    std::unique_ptr<MouseEventMonitor> monitor;
    std::unique_ptr<ActionDispatcher> dispatcher;

private:
    // The frontmost application the tests name, as the monitor asks for it.
    struct FixtureFrontmost final : FrontmostApplication {
        explicit FixtureFrontmost(const std::optional<QString>& value) : value(value) {}
        std::optional<QString> bundleID() const override { return value; }
        // A reference rather than a copy, so a value set after the monitor was built is still
        // seen.
        const std::optional<QString>& value;
    };
    FixtureFrontmost frontmostApp{frontmost};
    // The frontmost application and mice the tests name, as the dispatcher asks for them.
    struct FixtureDispatcherHost final : ActionDispatcherHost {
        explicit FixtureDispatcherHost(DispatcherFixture& fixture) : fixture(fixture) {}
        std::optional<QString> frontmostBundleID() const override { return fixture.frontmost; }
        std::vector<MouseDevice> connectedDevices() const override { return fixture.connected; }
        bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) override {
            // The request is recorded before the disconnected check, so a refused device shows up
            // in toggled as well, though its callback is neither kept nor called.
            fixture.toggled.push_back(deviceID);
            if (deviceID == fixture.disconnectedDevice) return false;
            fixture.wheelWrites.push_back(std::move(done));
            // With immediate answers the callback runs before this function returns true. It is
            // the front of the queue that gets answered, so if a write is still held from earlier,
            // that one is answered and the new one waits.
            if (fixture.wheelWritesAnswerAtOnce) fixture.answerWheelWrite(true);
            return true;
        }
        DispatcherFixture& fixture;
    };
    FixtureDispatcherHost dispatcherHost{*this};
    QString marker_;
    QString logMarker_;
};

} // namespace velmora::test

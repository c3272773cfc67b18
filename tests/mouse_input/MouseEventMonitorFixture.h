/*
 * Builds a MouseEventMonitor on simulated event taps and a manual clock and scheduler, so a test
 * feeds the events and moves time itself. The add helpers register handlers whose runs append a
 * name to `ran`; outcomes are read from there, from the trace lines or from the recorded modifier
 * posts. The trace store is shared between tests, so each fixture first writes a marker of its own
 * and reads back only what follows it. A typical test registers handlers, settles, feeds taps,
 * advances time and then checks.
 */
#pragma once

#include "core/AppLog.h"
#include "core/DiagnosticStores.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/sim/SimMouseEventTaps.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

#include <map>
#include <set>
#include <tuple>

namespace velmora::testing {

// The name is taken by value so the coroutine frame owns a copy. The log is a bare pointer and
// must outlive the task.
inline QCoro::Task<void> recordRun(std::vector<QString>* log, QString name) {
    log->push_back(name);
    co_return;
}

// The unreachable co_return makes this a coroutine, so the exception is raised inside the task.
// Without it, this would be a plain function that throws straight at its caller.
inline QCoro::Task<void> throwingRun() {
    throw std::runtime_error("action failed");
    co_return;
}

// Per-application overrides the tests set directly.
class FakeOverrides final : public AppOverrideLookup {
public:
    std::set<std::tuple<QString, QString, std::int16_t>> passthrough; // device, app, button
    // Same key order as passthrough: device, app, button.
    std::set<std::tuple<QString, QString, std::int16_t>> baseOverrides;
    std::map<QString, ComposedOutput> composed; // by trigger data, any device and app

    bool isPassthrough(const QString& d, const QString& a, std::int16_t b) const override {
        return passthrough.contains({d, a, b});
    }
    bool hasBaseOverride(const QString& d, const QString& a, std::int16_t b) const override {
        return baseOverrides.contains({d, a, b});
    }
    // Collapses devices and apps: entries for button 3 in two applications give just {3}.
    std::set<std::int16_t> buttonsWithBaseOverrides() const override {
        std::set<std::int16_t> out;
        for (const auto& [d, a, b] : baseOverrides)
            out.insert(b);
        return out;
    }
    // Device and app are ignored, so an entry in composed applies everywhere.
    bool hasOverride(const QString&, const QString&, const QString& trigger) const override {
        return composed.contains(trigger);
    }
    std::optional<ComposedOutput> composedOutput(const QString&, const QString&,
                                                 const QString& trigger) const override {
        auto it = composed.find(trigger);
        return it == composed.end() ? std::nullopt : std::optional(it->second);
    }
};

// The frontmost application a test names (it reads the test's variable).
class TestFrontmost final : public FrontmostApplication {
public:
    // Keeps a reference, not a copy: a test that assigns its variable later changes the next
    // answer. The variable must outlive this object, so a temporary must not be passed.
    explicit TestFrontmost(const std::optional<QString>& value) : value_(value) {}
    std::optional<QString> bundleID() const override { return value_; }

private:
    const std::optional<QString>& value_;
};

// Counts the diversion re-evaluations the monitor asks for.
class CountingDiversion final : public ButtonDiversion {
public:
    // Counts into the caller's variable, which has to outlive this object.
    explicit CountingDiversion(int& count) : count_(count) {}
    void refreshDivertReaders() override { ++count_; }

private:
    int& count_;
};

class MonitorFixture : public ::testing::Test {
public:
    // Members are all constructed before this body runs, including the private adapters declared
    // last, so their addresses can go into the environment.
    MonitorFixture() {
        SettingsStore::shared().setSessionDiagnosticsEnabled(true);
        // A fresh id per fixture lets traces() tell this test's lines from those left by earlier
        // ones.
        marker_ = QUuid::createUuid().toString();
        AppLog::shared().trace(QStringLiteral("Test"), marker_);
        MouseEventMonitor::Environment env;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.taps = &taps;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.frontmost = &frontmostApp_;
        env.diversion = &diversion_;
        // Read at each call, so a test can flip `trusted` while the monitor is running.
        env.hooks.isAccessibilityTrusted = [this] { return trusted; };
        monitor = std::make_unique<MouseEventMonitor>(env);
        monitor->setAppOverrideLookup(&overrides);
    }
    ~MonitorFixture() override {
        // The monitor has to go first. frontmostApp_ and diversion_ are declared after it, so the
        // default member order would destroy them while it still held their addresses.
        monitor.reset();
        SettingsStore::shared().setSessionDiagnosticsEnabled(false);
    }

    // The handler captures the address of `ran` and a copy of the name. Each run adds one entry,
    // so repeated runs can be counted.
    HandlerExecute exec(const QString& name) {
        auto* log = &ran;
        return [log, name] { return recordRun(log, name); };
    }
    // By default a single click without modifiers, open to any route. A double click passes 2 as
    // clickCount.
    QUuid addClick(const QString& name, std::int16_t button, std::int16_t clickCount = 1,
                   std::uint32_t modifiers = 0, HandlerRoutingScope routing = HandlerRoutingScope::any()) {
        const QUuid id = QUuid::createUuid();
        monitor->registerHandler(id, {button, modifiers, clickCount, routing, false, exec(name)});
        return id;
    }
    QUuid addSwipe(const QString& name, std::int16_t button, SwipeDirection direction,
                   SwipeTriggerMode mode = SwipeTriggerMode::onRelease) {
        const QUuid id = QUuid::createUuid();
        monitor->registerSwipeHandler(
            id, {button, direction, mode, HandlerRoutingScope::any(), false, exec(name)});
        return id;
    }
    QUuid addLongPress(const QString& name, std::int16_t button) {
        const QUuid id = QUuid::createUuid();
        monitor->registerLongPressHandler(id, {button, HandlerRoutingScope::any(), false, exec(name)});
        return id;
    }
    QUuid addHold(const QString& name, std::int16_t button,
                  HandlerRoutingScope routing = HandlerRoutingScope::any()) {
        const QUuid id = QUuid::createUuid();
        auto* log = &ran;
        // The callback accepts every hold by returning an end closure. A hold named "h" therefore
        // leaves "h:begin" and, once the monitor calls the closure, "h:end".
        monitor->registerModifierHoldHandler(
            id, {button, routing, [log, name](const InputRoute&) -> std::optional<ModifierHoldEnd> {
                     log->push_back(name + QStringLiteral(":begin"));
                     return ModifierHoldEnd([log, name] { log->push_back(name + QStringLiteral(":end")); });
                 }});
        return id;
    }
    QUuid addComposed(const QString& name, std::int16_t held, ComposedPrimaryEvent primary,
                      std::optional<TrackpadZoomDirection> zoom = std::nullopt) {
        const QUuid id = QUuid::createUuid();
        MouseEventMonitor::ComposedHandler handler{
            held, std::nullopt, QStringLiteral("composed-") + name, false, zoom, std::nullopt, exec(name)};
        // Not fatal: the id comes back even if registration was refused, and the test is then
        // marked as failed.
        EXPECT_TRUE(monitor->registerComposedHandler(id, std::move(handler), primary));
        return id;
    }

    // Raw HID hint for the next tap event of the button (attributes it to a device).
    void hint(std::int16_t button, const QString& device, bool isDown = true) {
        monitor->inputNormalizer().recordRawHint(button, device, isDown);
    }
    void advance(double seconds) { scheduler.advance(seconds); }
    // Runs work that is already due. Tests call it between registering handlers and feeding
    // events.
    void settle() { scheduler.runDue(); }

    // Monitor lines written since this fixture's marker, without their prefix. The result is empty
    // if the marker is not among the stored entries.
    std::vector<QString> traces() const {
        std::vector<QString> out;
        bool after = false;
        for (const auto& [time, line] :
             InputTraceStore::shared().timelineLines(InputTraceStore::maxEntries)) {
            if (line == QStringLiteral("[Test] ") + marker_)
                after = true;
            else if (after && line.startsWith(QStringLiteral("[Monitor] ")))
                out.push_back(line.mid(10));
        }
        return out;
    }
    // Matches any part of a line, so a fragment such as "route=unknown" is enough.
    bool traced(const QString& text) const {
        for (const auto& line : traces())
            if (line.contains(text)) return true;
        return false;
    }

    // Declaration order matters from here on: the scheduler is built on the clock, and later
    // members take references to earlier ones.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimMouseEventTaps taps;
    std::vector<std::pair<ModifierKey, std::uint64_t>> modifierPosts;
    // The reported physical flags stay 0, so posts hold only what the controller itself adds.
    // Unlike a real system, a post does not change the next report.
    ModifierHoldController holds{
        [] { return std::uint64_t{0}; },
        [this](ModifierKey key, std::uint64_t flags) { modifierPosts.emplace_back(key, flags); }};
    FakeOverrides overrides;
    // A directory per fixture keeps stored settings from leaking between tests. It precedes
    // `defaults`, whose path is built from it, and so is also removed after it.
    QTemporaryDir defaultsDir;
    UserDefaults defaults{defaultsDir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    bool trusted = true;
    std::optional<QString> frontmost;
    int divertEvaluations = 0;
    std::vector<QString> ran;
    std::unique_ptr<MouseEventMonitor> monitor;

private:
    // Both adapters refer to public members above, which are constructed earlier and destroyed
    // later.
    TestFrontmost frontmostApp_{frontmost};
    CountingDiversion diversion_{divertEvaluations};
    QString marker_;
};

// A fixture to build inside a test body (for tables of independent set-ups).
struct MonitorRig final : MonitorFixture {
    // GoogleTest leaves TestBody pure virtual. The empty override makes the fixture an ordinary
    // object that a loop can create anew for each table row.
    void TestBody() override {}
};

inline constexpr auto kPass = TapDisposition::pass;
inline constexpr auto kSwallow = TapDisposition::swallow;

} // namespace velmora::testing

/*
 * Runs a real SmoothScrollService on simulated parts and virtual time, so a test decides when
 * events arrive, frames fire and timers run. SetUp builds and starts the service; a test then
 * changes the fixture's fields, which FixtureHost hands to the service on request. Events go in
 * through deliver, runFrames plays the glide, and the results are read from the returned event,
 * the poster, the link and the ran and composedAsks logs.
 */
#pragma once

#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "platform/sim/SimDisplayLink.h"
#include "platform/sim/SimScrollEventPoster.h"
#include "platform/sim/SimScrollWheelTaps.h"
#include "scrolling/SmoothScrollService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace velmora {

// Passthrough and override buttons per (device, application).
struct ScrollTestOverrides final : AppOverrideLookup {
    using Key = std::tuple<QString, QString, std::int16_t>;
    // Keys match exactly on device, application and button; there is no fallback to an entry for
    // another device or application.
    std::set<Key> passthrough, overridden;
    bool isPassthrough(const QString& d, const QString& b, std::int16_t button) const override {
        return passthrough.contains({d, b, button});
    }
    bool hasBaseOverride(const QString& d, const QString& b, std::int16_t button) const override {
        return overridden.contains({d, b, button});
    }
    std::set<std::int16_t> buttonsWithBaseOverrides() const override {
        std::set<std::int16_t> out;
        // A button listed for several devices or applications comes out once, because the result
        // is a set.
        for (const auto& [d, b, button] : overridden)
            out.insert(button);
        return out;
    }
    bool hasOverride(const QString&, const QString&, const QString&) const override { return false; }
    std::optional<ComposedOutput> composedOutput(const QString&, const QString&,
                                                 const QString&) const override {
        return std::nullopt;
    }
};

// A service over sim parts on virtual time; the tap, frame clock and poster are the test's hands.
struct SmoothScrollServiceFixture : ::testing::Test {
    using Outcome = SmoothScrollService::ComposedWheelOutcome;

    // The order of declaration matters: defaults needs dir, master needs defaults, scheduler needs
    // clock. The service comes last, so it is destroyed first, while the parts its environment
    // points to still exist.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimScrollWheelTaps taps;
    SimDisplayLinkProvider links;
    SimScrollEventPoster poster;
    ScrollTestOverrides overrides;
    ScrollSettings settings;
    std::optional<QString> frontmost = QStringLiteral("org.example.Editor");
    bool smoothingHere = true;
    bool wheelMappings = false;
    bool composedSession = false;
    Outcome composedAnswer = Outcome::passThrough;
    std::vector<std::pair<ComposedPrimaryEvent::Kind, std::optional<QString>>> composedAsks;
    std::vector<HorizontalScrollCandidate> handlers;
    std::vector<QString> ran;
    // The fields above, as the service asks for them.
    struct FixtureHost final : SmoothScrollHost {
        // Holds a reference, not a copy, so a field a test changes is what the service gets at its
        // next call.
        explicit FixtureHost(SmoothScrollServiceFixture& fixture) : f(fixture) {}
        ScrollSettings settings() const override { return f.settings; }
        bool accessibilityTrusted() const override { return true; }
        std::optional<QString> frontmostBundleID() const override { return f.frontmost; }
        bool isSmoothScrollEnabled(const std::optional<QString>&) const override { return f.smoothingHere; }
        bool containsWheelPrimaryMappings() const override { return f.wheelMappings; }
        bool hasComposedSession() const override { return f.composedSession; }
        ComposedWheelOutcome composedWheel(const ComposedPrimaryEvent& e, double,
                                           const std::optional<QString>& source) override {
            f.composedAsks.emplace_back(e.kind, source);
            return f.composedAnswer;
        }
        std::vector<HorizontalScrollCandidate> horizontalScrollHandlers() const override {
            return f.handlers;
        }
        SmoothScrollServiceFixture& f;
    };
    FixtureHost host{*this};
    std::unique_ptr<SmoothScrollService> service;

    void SetUp() override {
        clock.setUptime(100);
        build();
        service->start();
    }

    // Does not start the service, so a test can still adjust the parts in between. The new service
    // is constructed before the assignment destroys the old one, so stop or reset the old one
    // before rebuilding.
    void build() {
        SmoothScrollService::Environment env;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.taps = &taps;
        env.displayLinks = &links;
        env.poster = &poster;
        env.masterSwitch = &master;
        env.gestureOverrides = &overrides;
        service = std::make_unique<SmoothScrollService>(std::move(env), host);
    }

    // Refers to the newest tap, so after a rebuild it is no longer the earlier one. Like link(),
    // it needs a service that has already made the part.
    SimScrollWheelTap& tap() { return *taps.lastTap; }
    SimDisplayLink& link() { return *links.lastLink; }

    // Fills both units at ten points to a line: points(30) also has lineY 3. notch() below sets
    // the lines alone.
    static ScrollWheelEvent points(double y, double x = 0, std::uint64_t flags = 0) {
        ScrollWheelEvent event;
        event.pointY = y;
        event.pointX = x;
        event.lineY = y / 10;
        event.lineX = x / 10;
        event.flags = flags;
        return event;
    }
    static ScrollWheelEvent notch(double y, double x = 0) {
        ScrollWheelEvent event;
        event.lineY = y;
        event.lineX = x;
        return event;
    }
    std::optional<ScrollWheelEvent> deliver(const ScrollWheelEvent& event, double after = 0.01) {
        // Time passes before the event arrives, so `after` is the gap to the previous event unless
        // something else moved the clock.
        clock.advance(after);
        return tap().deliver(event);
    }
    // Frames at a steady rate until the clock stops (or `limit` frames); the frames that ran.
    int runFrames(double hz, int limit = 10000) {
        int n = 0;
        // The frame in which the service stops the link is still counted. A glide that never ends
        // returns `limit`, so the test fails on the count instead of hanging.
        while (n < limit && link().isRunning()) {
            clock.advance(1 / hz);
            link().fire(clock.uptime());
            ++n;
        }
        return n;
    }
    HorizontalScrollCandidate handler(HorizontalScrollDirection direction, std::optional<QString> device,
                                      bool stub, QString name) {
        // The callback copies the name but points to the fixture, where it logs the call in `ran`.
        return {direction, std::move(device), stub, [this, name] { ran.push_back(name); }};
    }
    // The sum is in the poster's units; a distance in pixels has to be multiplied by
    // kHiResPerPixel to compare.
    int postedVertical() const {
        int sum = 0;
        for (const auto& [v, h] : poster.posted)
            sum += v;
        return sum;
    }
};

} // namespace velmora

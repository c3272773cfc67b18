/*
 * Checks gestures made of a held button and a second event, a wheel step or a click. A mapping
 * goes into the registry, beginCandidate opens a session for the held button, and handleWheel,
 * commitClick or releaseOnDrag then acts on that session. Fakes stand in for the application
 * context, the press router and the zoom transport, and record their calls as text so that order
 * can be checked too. Without a session a wheel step passes through and a click commits nothing.
 */
#include "mouse_input/ComposedGestures.h"

#include "MouseEventMonitorFixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::FakeOverrides;

namespace {

using E = ComposedPrimaryEvent;
using Outcome = ComposedGestures::WheelOutcome;
using Zoom = TrackpadZoomDirection;
using Sideways = HorizontalScrollDirection;

const QString kGestureDevice = QStringLiteral("A");
const QString kGestureApp = QStringLiteral("org.example.Viewer");

// The application is absent until a test sets it, so overrides come into play just where a case
// asks for them.
struct GestureContext final : HandlerRouteContext {
    std::optional<QString> app;
    FakeOverrides overrides;
    bool masterSwitchOn() const override { return true; }
    std::optional<QString> frontmostBundleID() const override { return app; }
    const AppOverrideLookup* appOverrides() const override { return &overrides; }
};

// What the glue asked of the press router.
struct GestureHost final : ComposedGestureHost {
    std::vector<QString> calls;
    void discardPressEngines(const QString& device, std::int16_t held) override {
        calls.push_back(QStringLiteral("discard %1/%2").arg(device).arg(held));
    }
    void cancelLongPresses(const QString& device, std::int16_t held) override {
        calls.push_back(QStringLiteral("cancelLongPress %1/%2").arg(device).arg(held));
    }
    // Records the request without running the handler, and tells an empty handler apart so that a
    // lost action would be noticed.
    void runHandler(const HandlerExecute& execute) override {
        calls.push_back(execute ? QStringLiteral("run") : QStringLiteral("run nothing"));
    }
};

// Logs the frames it is asked to send. begin notes its frame even when beginAnswer reports a
// failure, so the log shows attempts and not successes.
struct GestureZoom final : ComposedZoomTransport {
    TrackpadZoomBeginOutcome beginAnswer = TrackpadZoomBeginOutcome::success;
    std::vector<QString> frames;
    TrackpadZoomBeginOutcome begin(double initialDelta, const std::optional<QString>&) override {
        // The sign of the first delta carries the direction: above zero is zooming in.
        frames.push_back(initialDelta > 0 ? QStringLiteral("begin in") : QStringLiteral("begin out"));
        return beginAnswer;
    }
    bool change(Zoom direction, double) override {
        frames.push_back(direction == Zoom::increase ? QStringLiteral("in") : QStringLiteral("out"));
        return true;
    }
    bool end() override {
        frames.push_back(QStringLiteral("end"));
        return true;
    }
    bool cancel() override {
        frames.push_back(QStringLiteral("cancel"));
        return true;
    }
};

// The co_return makes this a coroutine, which gives the mappings a valid handler that does no
// work.
QCoro::Task<void> gestureNothing() {
    co_return;
}

class ComposedGestureGlue : public ::testing::Test {
protected:
    // Registers a mapping under a fresh id. A mapping without zoom and sideways values has its
    // handler as output.
    void map(std::int16_t held, E primary, std::optional<Zoom> zoom, std::optional<Sideways> sideways) {
        registry.insertComposed(QUuid::createUuid(),
                                {held, std::nullopt, QStringLiteral("trigger"), false, zoom, sideways,
                                 [] { return gestureNothing(); }},
                                primary);
    }
    // Opens a session for the held button. The location (1, 2) and the flags 0x100000 are what the
    // drag test expects to get back.
    void hold(std::int16_t button, bool lifecycleManaged = false) {
        gestures.beginCandidate(kGestureDevice, button, {{1, 2}, 0x100000, 1, lifecycleManaged});
    }

    // The registry and the gestures are built from the members above them, so those have to be
    // declared first.
    GestureContext context;
    GestureHost host;
    GestureZoom zoom;
    MouseHandlerRegistry registry{context};
    ComposedGestures gestures{registry, context, host, &zoom};
};

// A committed wheel step does what the mapping's effective output is: the zoom, a sideways scroll or its
// action, the frontmost application's system-setting override taking precedence.
TEST_F(ComposedGestureGlue, WheelOutputAfterTheApplicationOverride) {
    using Output = AppOverrideLookup::ComposedOutput;
    // zoom and sideways describe the mapping, while override is what the frontmost application
    // puts in its place. The first value of an Output tells whether the override is a system
    // setting.
    struct Case {
        const char* name;
        std::optional<Zoom> zoom;
        std::optional<Sideways> sideways;
        std::optional<Output> override;
        Outcome outcome;
        std::vector<QString> frames;
        std::vector<QString> calls;
    };
    // An action first discards the held button's press engines and then runs. A zoom or a sideways
    // scroll just cancels the long press.
    const std::vector<QString> ranAction{"discard A/3", "run"};
    const std::vector<QString> cancelled{"cancelLongPress A/3"};
    // An override that is no setting acts differently by mapping: a zoom keeps its own output,
    // while a sideways scroll gives way to the action. A setting replaces the mapping's output in
    // each case here, including that of a plain action.
    const Case cases[] = {
        {"zoom", Zoom::increase, {}, {}, Outcome::consumed, {"begin in"}, cancelled},
        {"zoom, overridden by the opposite zoom",
         Zoom::increase,
         {},
         Output{true, Zoom::decrease, {}},
         Outcome::consumed,
         {"begin out"},
         cancelled},
        {"zoom, overridden by an action that is no setting",
         Zoom::increase,
         {},
         Output{false, {}, {}},
         Outcome::consumed,
         {"begin in"},
         cancelled},
        {"sideways scroll", {}, Sideways::left, {}, Outcome::horizontalScrollLeft, {}, cancelled},
        {"sideways scroll, overridden the other way",
         {},
         Sideways::left,
         Output{true, {}, Sideways::right},
         Outcome::horizontalScrollRight,
         {},
         cancelled},
        {"sideways scroll, overridden by an action",
         {},
         Sideways::left,
         Output{false, {}, {}},
         Outcome::consumed,
         {},
         ranAction},
        {"action", {}, {}, {}, Outcome::consumed, {}, ranAction},
        {"action, overridden by a zoom",
         {},
         {},
         Output{true, Zoom::increase, {}},
         Outcome::consumed,
         {"begin in"},
         cancelled},
    };
    for (const auto& c : cases) {
        // Each case gets its own objects, because an open session or an active zoom would
        // otherwise carry over into the next one.
        GestureContext caseContext;
        GestureHost caseHost;
        GestureZoom caseZoom;
        MouseHandlerRegistry caseRegistry{caseContext};
        ComposedGestures caseGestures{caseRegistry, caseContext, caseHost, &caseZoom};
        caseRegistry.insertComposed(QUuid::createUuid(),
                                    {3, std::nullopt, QStringLiteral("trigger"), false, c.zoom, c.sideways,
                                     [] { return gestureNothing(); }},
                                    E::wheelUp());
        if (c.override) {
            caseContext.app = kGestureApp;
            // The key must equal the trigger text given to insertComposed above, or the override
            // would not be found.
            caseContext.overrides.composed[QStringLiteral("trigger")] = *c.override;
        }
        caseGestures.beginCandidate(kGestureDevice, 3, {{1, 2}, 0, 1, false});
        EXPECT_EQ(caseGestures.handleWheel(E::wheelUp(), 1, kGestureDevice), c.outcome) << c.name;
        EXPECT_EQ(caseZoom.frames, c.frames) << c.name;
        EXPECT_EQ(caseHost.calls, c.calls) << c.name;
        // No case ends its zoom, so a zoom that has begun must still be active here, while the
        // other outputs must leave no zoom key behind.
        const bool zooming = !c.frames.empty();
        EXPECT_EQ(caseGestures.output().activeZoomKey().has_value(), zooming) << c.name;
    }
}

// Without a session a wheel step is the system's; a zoom whose first frame fails closes the session and
// lets the step through.
TEST_F(ComposedGestureGlue, WheelWithoutSessionOrWithAFailedZoomPassesThrough) {
    // The mapping exists but hold has not been called, so the step passes through and no frame is
    // sent.
    map(3, E::wheelUp(), Zoom::increase, {});
    EXPECT_EQ(gestures.handleWheel(E::wheelUp(), 1, kGestureDevice), Outcome::passThrough);
    EXPECT_TRUE(zoom.frames.empty());

    zoom.beginAnswer = TrackpadZoomBeginOutcome::failedBeforeAnyFrame;
    hold(3);
    EXPECT_EQ(gestures.handleWheel(E::wheelUp(), 1, kGestureDevice), Outcome::passThrough);
    // The failed zoom must leave neither a session nor a zoom key, since the step has gone to the
    // system instead.
    EXPECT_FALSE(gestures.sessions().hasSessions());
    EXPECT_FALSE(gestures.output().activeZoomKey());

    // A wheel step no mapping of the held button wants ends nothing but passes.
    zoom.beginAnswer = TrackpadZoomBeginOutcome::success;
    // The failure above closed the session, so a new one is needed.
    hold(3);
    // The mapping wants wheelUp, so wheelDown passes through, yet the session stays open for a
    // later step that fits.
    EXPECT_EQ(gestures.handleWheel(E::wheelDown(), 1, kGestureDevice), Outcome::passThrough);
    EXPECT_TRUE(gestures.sessions().hasSessions());
}

// A primary click commits without running anything; running it stops the held button's press engines.
TEST_F(ComposedGestureGlue, ClickCommitsAndRunsOnlyWhenAsked) {
    map(3, E::buttonClick(1), {}, {});
    EXPECT_FALSE(gestures.commitClick(1, kGestureDevice)); // no held button
    hold(3);
    // Returns the id of the mapping and leaves running it to the caller, so the host has seen no
    // call yet.
    const auto committed = gestures.commitClick(1, kGestureDevice);
    ASSERT_TRUE(committed);
    EXPECT_TRUE(host.calls.empty());
    gestures.execute(*committed, kGestureDevice);
    EXPECT_EQ(host.calls, (std::vector<QString>{"discard A/3", "run"}));
    gestures.execute(QUuid::createUuid(), kGestureDevice); // gone meanwhile: nothing
    // Still the two calls from before: an id that the registry does not know adds none.
    EXPECT_EQ(host.calls.size(), 2u);
}

// Moving the held button gives its held-back press back, unless the press engines own it.
TEST_F(ComposedGestureGlue, DragGivesBackOnlyAnUnmanagedHeldPress) {
    // Both buttons need a mapping of their own, so that the two holds below differ just in who
    // manages the press.
    map(3, E::buttonClick(1), {}, {});
    map(4, E::buttonClick(1), {}, {});
    hold(4, true);
    // The press engines own this press, so there is nothing to give back and the session stays
    // open.
    EXPECT_FALSE(gestures.releaseOnDrag(4));
    EXPECT_EQ(gestures.sessions().sessionCount(), 1u);
    hold(3);
    // Returns the device together with the press as it was at the start of the hold, which lets
    // the caller replay it in the same place with the same flags.
    const auto released = gestures.releaseOnDrag(3);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->first, kGestureDevice);
    EXPECT_EQ(released->second.location, QPointF(1, 2));
    EXPECT_EQ(released->second.flags, 0x100000u);
    // The session left is that of button 4; giving back button 3 must not touch it.
    EXPECT_EQ(gestures.sessions().sessionCount(), 1u);
    // The first call closed the session, so a second drag cannot give the same press back twice.
    EXPECT_FALSE(gestures.releaseOnDrag(3));
}

} // namespace

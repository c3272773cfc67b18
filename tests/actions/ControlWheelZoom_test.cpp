#include "actions/ControlWheelZoomTransport.h"
#include "mouse_input/MouseEventMonitorFixture.h"
#include "platform/sim/SimKeyEventPoster.h"
#include "platform/sim/SimScrollEventPoster.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using velmora::testing::MonitorRig;

namespace {

constexpr std::uint16_t kControlKey = 59;
constexpr std::int16_t kHeld = 3;

// A hold-and-wheel zoom mapped on button 3 of mouse A, through the Control-and-wheel transport.
struct ZoomRig {
    ZoomRig() {
        rig.monitor->setZoomTransport(&transport);
        rig.addComposed("zoom", kHeld, ComposedPrimaryEvent::wheelUp(), TrackpadZoomDirection::increase);
        rig.addComposed("zoomOut", kHeld, ComposedPrimaryEvent::wheelDown(), TrackpadZoomDirection::decrease);
        rig.monitor->start();
    }
    void press() {
        rig.hint(kHeld, QStringLiteral("A"));
        rig.taps.down(kHeld);
    }
    WheelStepDisposition wheel(double notches) { return rig.monitor->handleWheelStep({notches, 0, 0}); }
    bool controlDown() const {
        bool down = false;
        for (const auto& event : keys.posted)
            if (event.keyCode == kControlKey) down = event.flags != 0;
        return down;
    }

    SimKeyEventPoster keys;
    SimScrollEventPoster scroll;
    ControlWheelZoomTransport transport{keys, scroll};
    MonitorRig rig;
};

} // namespace

TEST(ControlWheelZoom, HoldAndWheelHoldsControlAndTurnsEachStepIntoANotch) {
    ZoomRig zoom;
    zoom.press();
    EXPECT_EQ(zoom.wheel(1), WheelStepDisposition::swallow);
    EXPECT_TRUE(zoom.controlDown());
    EXPECT_EQ(zoom.wheel(2), WheelStepDisposition::swallow);  // a fast spin: two notches at once
    EXPECT_EQ(zoom.wheel(-1), WheelStepDisposition::swallow); // the other way zooms out
    EXPECT_EQ(zoom.scroll.posted, (std::vector<std::pair<int, int>>{{120, 0}, {240, 0}, {-120, 0}}));
    // Control went down once, before the first notch, and stays down between steps.
    ASSERT_EQ(zoom.keys.posted.size(), 1u);
    EXPECT_EQ(zoom.keys.posted[0].kind, KeyEventKind::flagsChanged);
}

// Every way a running zoom can end lets go of Control.
TEST(ControlWheelZoom, EveryEndOfTheGestureReleasesControl) {
    const std::vector<std::pair<const char*, std::function<void(ZoomRig&)>>> endings = {
        {"held button released", [](ZoomRig& z) { z.rig.taps.up(kHeld); }},
        {"master switch off", [](ZoomRig& z) { z.rig.monitor->replayRetainedComposedPresses(); }},
        {"monitor stopped", [](ZoomRig& z) { z.rig.monitor->stop(); }},
        {"tap disabled", [](ZoomRig& z) { z.rig.taps.disableActiveTaps(); }},
        {"sessions reset", [](ZoomRig& z) { z.rig.monitor->ensureStarted(); }},
        {"wheel step without a gesture",
         [](ZoomRig& z) {
             z.rig.monitor->handleWheelStep({0, 1, 0});
         }},
    };
    for (const auto& [name, end] : endings) {
        ZoomRig zoom;
        zoom.press();
        ASSERT_EQ(zoom.wheel(1), WheelStepDisposition::swallow) << name;
        ASSERT_TRUE(zoom.controlDown()) << name;
        end(zoom);
        EXPECT_FALSE(zoom.controlDown()) << name;
        EXPECT_FALSE(zoom.transport.holdsControl()) << name;
    }
}

TEST(ControlWheelZoom, FailuresNeverLeaveControlDown) {
    { // Control cannot be pressed: nothing begins, the wheel step passes to the application
        ZoomRig zoom;
        zoom.keys.sourceUnavailable = true;
        zoom.press();
        EXPECT_EQ(zoom.wheel(1), WheelStepDisposition::pass);
        EXPECT_TRUE(zoom.scroll.posted.empty());
        EXPECT_FALSE(zoom.transport.holdsControl());
    }
    { // Control went down but the wheel cannot be posted: Control goes up again
        ZoomRig zoom;
        zoom.scroll.available = false;
        zoom.press();
        zoom.wheel(1);
        EXPECT_FALSE(zoom.controlDown());
        EXPECT_FALSE(zoom.rig.monitor->composedOutput().activeZoomKey().has_value());
    }
    { // a later step fails: the zoom ends and Control goes up
        ZoomRig zoom;
        zoom.press();
        zoom.wheel(1);
        zoom.scroll.available = false;
        EXPECT_EQ(zoom.wheel(1), WheelStepDisposition::pass);
        EXPECT_FALSE(zoom.controlDown());
    }
}

TEST(ControlWheelZoom, DestroyedWhileHoldingReleasesControl) {
    SimKeyEventPoster keys;
    SimScrollEventPoster scroll;
    {
        ControlWheelZoomTransport transport(keys, scroll);
        ASSERT_EQ(transport.begin(0.00125, std::nullopt), TrackpadZoomBeginOutcome::success);
    }
    ASSERT_EQ(keys.posted.size(), 2u);
    EXPECT_EQ(keys.posted.back().flags, 0u);
}

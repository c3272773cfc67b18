/*
 * Runs a button tap over a fake kernel and checks how motion changes between a mouse and its
 * clone, and how the tap turns counts into pointer units. A test plugs its mice and calls start(),
 * which builds the tap on the shared motion settings and waits for the clones; settings changed
 * later act on the running tap. motionOut() sends frames in at a device node and returns what left
 * that mouse's clone, while pointerLocation() and the events gathered in seen show the normalised
 * side. The last test checks the parser of the hwdb's resolution text without a tap.
 */
#include "platform/linux/EvdevMotionSettings.h"
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/EvdevPointerServices.h"

#include "EvdevSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The button tap over the fake kernel with motion settings of the test's own.
class EvdevMotion : public ::testing::Test {
protected:
    void TearDown() override {
        // The tap's callback writes to seen, which is declared last and so is destroyed first. The
        // tap therefore has to go here, while the members still exist; the factory that made it
        // goes after it.
        tap.reset();
        taps.reset();
    }
    // Call this after plug(): the wait at the end expects as many virtual devices as mice plugged
    // so far. An ASSERT that fails in here leaves only this helper, and the test body runs on.
    void start(InterceptedButtons buttons = {}) {
        taps =
            std::make_unique<EvdevMouseEventTaps>(kernel, kernel, 2000ms, EvdevButtonRelay::shared(), motion);
        // The callback lets each event pass, so a difference between input and clone comes from
        // the settings under test and not from the callback.
        tap = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                              [this](const MouseEvent& e) {
                                  seen.push_back(e);
                                  return TapDisposition::pass;
                              });
        tap->setInterceptedButtons(buttons);
        ASSERT_TRUE(tap->attach());
        // Tests look clones up by name, so they may go on only once there is one for each plugged
        // mouse.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.virtualDevices().size() == plugged; }));
    }
    // Each mouse its own name, so each clone's frames can be read apart.
    void plug(const std::string& devnode, std::optional<int> hwdbDPI = std::nullopt) {
        EvdevMouseNode node = evdevTestMouse(devnode);
        node.name = QString::fromStdString("Mouse " + devnode);
        node.countsPerInch = hwdbDPI;
        kernel.plugMouse(node);
        ++plugged;
    }
    // Has to follow the name given in plug(): event7 yields "Velmora virtual mouse (Mouse
    // /dev/input/event7)".
    static std::string cloneOf(const std::string& devnode) { return kCloneName + " (Mouse " + devnode + ")"; }
    // Sends the frames, then a click nobody watches, and waits until the click went out: every frame
    // before it was handled by then.
    std::vector<EvdevFrame> motionOut(const std::string& devnode,
                                      const std::vector<std::vector<input_event>>& in) {
        const std::string clone = cloneOf(devnode);
        // Earlier calls in the same test leave their frames on the clone; only those past this
        // count belong to this call.
        const std::size_t before = kernel.framesOf(clone).size();
        for (const auto& frame : in)
            kernel.sendFrame(devnode, frame);
        kernel.sendFrame(devnode, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
        // The size check keeps the release of an earlier click, which also starts with BTN_LEFT,
        // from ending the wait, and keeps back() off an empty list. For the same reason the frames
        // passed in must not begin with BTN_LEFT.
        const auto pressed = [&] {
            const auto frames = kernel.framesOf(clone);
            return frames.size() > before && frames.back().front().code == BTN_LEFT;
        };
        EXPECT_TRUE(kernel.waitFor(pressed));
        // The release adds one frame to this count. Waiting for it leaves the button up and the
        // clone quiet before the next call takes its own count.
        const std::size_t withPress = kernel.framesOf(clone).size();
        kernel.sendFrame(devnode, {fakeEvent(EV_KEY, BTN_LEFT, 0)});
        EXPECT_TRUE(kernel.waitForFrameCount(clone, withPress + 1));
        auto frames = evdevFrames(kernel.framesOf(clone));
        // With 5 frames there before and 2 motion frames sent, the clone now holds 9: the first 5
        // go here and the last 2 below, which leaves the 2 wanted.
        frames.erase(frames.begin(), frames.begin() + long(before));
        frames.resize(frames.size() - 2); // the click
        return frames;
    }
    // The records include SYN_REPORT, whose code 0 is also that of REL_X, hence the check of the
    // type.
    static int sumOf(const std::vector<EvdevFrame>& frames, int code) {
        int sum = 0;
        for (const auto& frame : frames)
            for (const auto& [type, c, value] : frame)
                if (type == EV_REL && c == code) sum += value;
        return sum;
    }

    FakeInputKernel kernel;
    EvdevMotionSettings motion;
    std::size_t plugged = 0;
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<MouseEventTap> tap;
    std::vector<MouseEvent> seen;
};

const std::string kMouseA = "/dev/input/event7";
const std::string kMouseB = "/dev/input/event8";

} // namespace

TEST_F(EvdevMotion, PointerSpeedScalesTheClonesMotionAndCarriesFractionsOfACount) {
    plug(kMouseA);
    start();
    EXPECT_EQ(
        motionOut(kMouseA, {{fakeEvent(EV_REL, REL_X, 3), fakeEvent(EV_REL, REL_Y, -2)}}),
        (std::vector<EvdevFrame>{evdevFrame({fakeEvent(EV_REL, REL_X, 3), fakeEvent(EV_REL, REL_Y, -2)})}))
        << "the normal speed changes nothing";

    // 3 and -2 double to whole numbers, so no fraction is carried into the slow part below.
    ASSERT_TRUE(motion.setSpeed(kMouseA, 2.0));
    EXPECT_EQ(motionOut(kMouseA, {{fakeEvent(EV_REL, REL_X, 3), fakeEvent(EV_REL, REL_Y, -2),
                                   fakeEvent(EV_REL, REL_WHEEL, 1)}}),
              (std::vector<EvdevFrame>{evdevFrame({fakeEvent(EV_REL, REL_X, 6), fakeEvent(EV_REL, REL_Y, -4),
                                                   fakeEvent(EV_REL, REL_WHEEL, 1)})}))
        << "only motion is scaled";

    // Slow: single counts at 0.3 are not lost, they add up across reports (and a report that rounds to
    // nothing sends nothing).
    ASSERT_TRUE(motion.setSpeed(kMouseA, 0.3));
    // 20 reports of one count at 0.3 make 20 x 0.3 = 6 counts on each axis. Rounding each report
    // by itself would turn 0.3 into 0 every time and the pointer would stand still.
    std::vector<std::vector<input_event>> slow(20,
                                               {fakeEvent(EV_REL, REL_X, 1), fakeEvent(EV_REL, REL_Y, -1)});
    const auto out = motionOut(kMouseA, slow);
    EXPECT_EQ(sumOf(out, REL_X), 6);
    EXPECT_EQ(sumOf(out, REL_Y), -6);
    EXPECT_LT(out.size(), slow.size());
    // SYN_REPORT records rightly carry the value 0, so only the EV_REL ones are checked.
    for (const auto& frame : out)
        for (const auto& [type, code, value] : frame)
            if (type == EV_REL) {
                EXPECT_NE(value, 0) << "an empty motion record went out";
            }

    // A refused value is answered with false and leaves the last accepted speed, 0.3, in force.
    EXPECT_FALSE(motion.setSpeed(kMouseA, std::nan(""))) << "a broken value was taken";
    EXPECT_FALSE(motion.setSpeed(kMouseA, 0));
    EXPECT_EQ(motion.values(kMouseA).speed, 0.3);
}

TEST_F(EvdevMotion, EachMouseKeepsItsOwnSpeedSetThroughThePointerServices) {
    plug(kMouseA);
    plug(kMouseB);
    start();
    EvdevPointerServices services(kernel, motion);
    ASSERT_TRUE(services.isSupported());
    auto client = services.createClient();
    ASSERT_TRUE(client);
    const auto list = client->services();
    ASSERT_TRUE(list);
    // Four pointers exist by now: the two mice and the two clones start() waited for.
    ASSERT_EQ(list->size(), 2u) << "our own clones must not be listed";
    std::optional<std::size_t> indexB;
    for (std::size_t i = 0; i < list->size(); ++i) {
        EXPECT_EQ((*list)[i].vendorID, 0x046d);
        EXPECT_EQ((*list)[i].primaryUsagePage, 1);
        EXPECT_EQ((*list)[i].primaryUsage, 2);
        // The name picks the mouse, so the test does not depend on the order of the list.
        if ((*list)[i].product == QString::fromStdString("Mouse " + kMouseB)) indexB = i;
    }
    ASSERT_TRUE(indexB);
    // 98304 / 65536 = 1.5, so 4 counts of mouse B leave as 6. Mouse A was given no speed and its 4
    // counts stay 4.
    client->setMouseAcceleration(*indexB, 98304); // 1.5 in the applier's 16.16 fixed point
    EXPECT_EQ(sumOf(motionOut(kMouseB, {{fakeEvent(EV_REL, REL_X, 4)}}), REL_X), 6);
    EXPECT_EQ(sumOf(motionOut(kMouseA, {{fakeEvent(EV_REL, REL_X, 4)}}), REL_X), 4);
}

// Gesture distances: 10 points of drag, 50 of swipe mean the same hand movement on every mouse.
TEST_F(EvdevMotion, PointerUnitsAreCountsOfA1000DpiMouseWhateverTheMousesResolution) {
    struct Case {
        const char* name;
        std::string devnode;
        std::optional<int> hwdbDPI;     // udev's MOUSE_DPI
        std::optional<int> reportedDPI; // what the mouse reports over HID++
        int countsPerCentimetre;        // about
    };
    // The counts are rounded so that counts x 1000 / dpi is exactly 400: 160 x 1000 / 400, 1600 x
    // 1000 / 4000 and 400 x 1000 / 1000. In the fourth row the hwdb's 800 would give 2000 instead,
    // so the result tells which source won.
    const Case cases[] = {
        {"400 dpi from the hwdb", "/dev/input/event10", 400, std::nullopt, 160},
        {"4000 dpi from the hwdb", "/dev/input/event11", 4000, std::nullopt, 1600},
        {"4000 dpi over HID++", "/dev/input/event12", std::nullopt, 4000, 1600},
        {"HID++ beats the hwdb (a DPI change)", "/dev/input/event13", 800, 4000, 1600},
        {"unknown: 1000 counts per inch", "/dev/input/event14", std::nullopt, std::nullopt, 400},
    };
    for (const auto& c : cases) {
        plug(c.devnode, c.hwdbDPI);
        motion.setCountsPerInch(c.devnode, c.reportedDPI);
    }
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One location serves all the mice and runs on from case to case, so each case measures
        // from its own starting point.
        const QPointF before = taps->pointerLocation();
        const int counts = c.countsPerCentimetre;
        const auto frames = motionOut(
            c.devnode, {{fakeEvent(EV_REL, REL_X, counts / 2)},
                        {fakeEvent(EV_REL, REL_X, counts / 2), fakeEvent(EV_REL, REL_Y, -counts / 4)}});
        EXPECT_EQ(sumOf(frames, REL_X), counts) << "the desktop gets the mouse's own counts";
        // The clone's frames can be out before the location is updated, so it is waited for. The
        // bound of 399 leaves room for floating-point error; the exact checks follow.
        EXPECT_TRUE(FakeInputKernel::waitFor([&] { return taps->pointerLocation().x() - before.x() > 399; }));
        EXPECT_NEAR(taps->pointerLocation().x() - before.x(), 400, 1e-9);
        EXPECT_NEAR(taps->pointerLocation().y() - before.y(), -100, 1e-9);
    }
}

// A drag's location moves by the same units: a held button dragged one centimetre on a 4000 dpi mouse
// reports about 400 units of travel, not 1600.
TEST_F(EvdevMotion, DragsOfAHighResolutionMouseReportNormalisedTravel) {
    plug(kMouseA, 4000);
    // Button 2 is the middle one: its press reaches the callback, and motion while it is held
    // arrives as drags.
    start({false, {2}});
    kernel.sendFrame(kMouseA, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !seen.empty(); }));
    const QPointF down = seen.front().location;
    kernel.sendFrame(kMouseA, {fakeEvent(EV_REL, REL_X, 1600)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] {
        return seen.size() > 1 && seen.back().type == MouseEventType::otherMouseDragged &&
               seen.back().location.x() - down.x() > 399;
    }));
    EXPECT_NEAR(seen.back().location.x() - down.x(), 400, 1e-9);
    kernel.sendFrame(kMouseA, {fakeEvent(EV_KEY, BTN_MIDDLE, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return seen.back().type == MouseEventType::otherMouseUp; }));
}

TEST(MouseDpiProperty, TheDefaultEntryOfTheHwdbValue) {
    // The starred entry wins wherever it stands, and a lone entry needs no star. The resolution
    // must be a positive number that fills the text up to the @, so "800x@125" gives nothing
    // rather than 800.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"400@125 *800@125 1600@125", 800},
        {"1000@500", 1000},
        {"1200", 1200},
        {"*3200@1000 800@1000", 3200},
        {"  600@125  ", 600},
        {"", std::nullopt},
        {"fast@125", std::nullopt},
        {"-400@125", std::nullopt},
        {"0@125", std::nullopt},
        {"*", std::nullopt},
        {"800x@125", std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(parseMouseDpiProperty(value), expected) << value;
}

/*
 * Drives the smooth-scroll service from evdev records to uinput frames over a fake kernel, then
 * tests the frame clock by itself. A wheel record sent to the grabbed mouse reaches the wheel tap
 * through the button tap's readers; it is either swallowed and posted as a glide on the program's
 * scroll device, or passed on through the mouse's clone. The tests tell the two ways apart by the
 * name of the virtual device. Input is not handled within the sending call, so a test waits for a
 * condition before it checks. Glides are ticked by hand with a manual clock where exact pixel sums
 * are compared.
 */
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/EvdevScrollWheelTaps.h"
#include "platform/linux/FrameClockDisplayLink.h"
#include "platform/linux/UinputScrollDevice.h"
#include "platform/sim/SimDisplayLink.h"
#include "scrolling/SmoothScrollService.h"
#include "support/FakeInputKernel.h"

#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::FakeInputKernel;

const std::string kScrollMouse = "/dev/input/event7";
const std::string kScrollDeviceName = "Velmora virtual scroll";
const std::string kScrollCloneName = "Velmora virtual mouse";

EvdevMouseNode evdevScrollTestMouse(const std::string& devnode,
                                    const QString& name = QStringLiteral("Logi Wheel Mouse")) {
    EvdevMouseNode node;
    node.devnode = devnode;
    node.name = name;
    node.vendorID = 0x046d;
    node.productID = 0xc077;
    return node;
}

input_event evdevScrollRecord(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

struct WheelSums {
    int hiResY = 0, notchY = 0, hiResX = 0, notchX = 0;
    std::size_t frames = 0;
};

// The button tap of the evdev road over the fake kernel, the smooth-scroll tap riding on its readers,
// and the service posting on the program's scroll device.
struct EvdevSmoothScroll : ::testing::Test {
    void SetUp() override {
        kernel.plugMouse(evdevScrollTestMouse(kScrollMouse));
        buttonTaps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel, 2000ms);
        buttonTap = buttonTaps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                                          [](const MouseEvent&) { return TapDisposition::pass; });
        ASSERT_TRUE(buttonTap->attach());
        // Records sent before the grab and the clone exist would miss the road under test, so
        // setup ends when both are there.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed(kScrollMouse) && cloned(); }));
    }
    void TearDown() override {
        service.reset();
        buttonTap.reset();
    }
    bool cloned() const {
        for (const auto& device : kernel.virtualDevices())
            if (device.created && device.name.rfind(kScrollCloneName, 0) == 0) return true;
        return false;
    }
    void startService(DisplayLinkProvider& links, Clock& clock) {
        SmoothScrollService::Environment env;
        env.clock = &clock;
        env.taps = &wheelTaps;
        env.displayLinks = &links;
        env.poster = &poster;
        env.masterSwitch = &master;
        service = std::make_unique<SmoothScrollService>(std::move(env), SmoothScrollHost::standalone());
        service->start();
        ASSERT_TRUE(service->hasEventTap());
    }
    WheelSums emitted() const {
        WheelSums sums;
        for (const auto& frame : kernel.framesOf(kScrollDeviceName)) {
            ++sums.frames;
            for (const auto& e : frame) {
                if (e.type != EV_REL) continue;
                if (e.code == REL_WHEEL_HI_RES) sums.hiResY += e.value;
                if (e.code == REL_WHEEL) sums.notchY += e.value;
                if (e.code == REL_HWHEEL_HI_RES) sums.hiResX += e.value;
                if (e.code == REL_HWHEEL) sums.notchX += e.value;
            }
        }
        return sums;
    }
    // Looks for relative records other than X and Y, so fine, coarse, vertical and sideways wheel
    // movement on the clone all count.
    bool cloneHasWheel() const {
        for (const auto& frame : kernel.framesOf(kScrollCloneName))
            for (const auto& e : frame)
                if (e.type == EV_REL && e.code != REL_X && e.code != REL_Y) return true;
        return false;
    }
    // Frames at 60 Hz by hand until the glide ends; the whole pixels the engine gave, summed.
    std::pair<int, int> glideByHand(ManualClock& clock, SimDisplayLink& link) {
        int y = 0, x = 0;
        // A copy of the service's engine, ticked at the same clock readings, tells what each frame
        // should give without reading it from the output. It must be taken before the first frame
        // is fired, or the pixels already given would be missing from the sum.
        SmoothScrollEngine shadow = service->engineSnapshot();
        while (link.isRunning()) {
            clock.advance(1.0 / 60);
            // Ticked at the same reading that fire passes on below; the duration must equal the
            // one the service uses, or the two glides drift apart.
            const auto result = shadow.tick(ScrollSettings{}.duration, clock.uptime(), 1.0);
            y += result.wheelY;
            x += result.wheelX;
            link.fire(clock.uptime());
        }
        return {y, x};
    }

    FakeInputKernel kernel;
    std::unique_ptr<EvdevMouseEventTaps> buttonTaps;
    std::unique_ptr<MouseEventTap> buttonTap;
    // Shared by the poster and the wheel taps, so both work with the same virtual device; it has
    // to be declared ahead of them.
    std::shared_ptr<UinputScrollDevice> device = std::make_shared<UinputScrollDevice>(kernel);
    UinputScrollEventPoster poster{device};
    EvdevScrollWheelTaps wheelTaps{device};
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    std::unique_ptr<SmoothScrollService> service;
};

TEST_F(EvdevSmoothScroll, ANotchIsSwallowedAndReemittedAsHighResolutionStepsSummingToTheGlide) {
    ManualClock clock;
    SimDisplayLinkProvider links;
    startService(links, clock);
    // One notch told twice, as the kernel does: 1 in whole notches and 120 in the fine unit.
    kernel.sendFrame(kScrollMouse, {evdevScrollRecord(EV_REL, REL_WHEEL, 1),
                                    evdevScrollRecord(EV_REL, REL_WHEEL_HI_RES, 120)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return links.lastLink && links.lastLink->isRunning(); }));
    const auto [pixelsY, pixelsX] = glideByHand(clock, *links.lastLink);
    EXPECT_EQ(pixelsX, 0);
    // Without a lower bound the equalities below would also hold for a glide of nothing.
    ASSERT_GT(pixelsY, 80);
    const WheelSums sums = emitted();
    EXPECT_EQ(sums.hiResY, pixelsY * SmoothScrollService::kHiResPerPixel);
    // Integer division drops the unfinished notch: a sum of 250 would mean 2 notches with 10 left
    // over.
    EXPECT_EQ(sums.notchY, sums.hiResY / 120) << "one notch per accumulated 120";
    EXPECT_GT(sums.frames, 10u);
    EXPECT_FALSE(cloneHasWheel()) << "the notch never reached the mouse's clone";
}

TEST_F(EvdevSmoothScroll, ASidewaysNotchGlidesSidewaysWithTheKernelsSign) {
    ManualClock clock;
    SimDisplayLinkProvider links;
    startService(links, clock);
    kernel.sendFrame(kScrollMouse, {evdevScrollRecord(EV_REL, REL_HWHEEL, 1),
                                    evdevScrollRecord(EV_REL, REL_HWHEEL_HI_RES, 120)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return links.lastLink && links.lastLink->isRunning(); }));
    const auto [pixelsY, pixelsX] = glideByHand(clock, *links.lastLink);
    EXPECT_EQ(pixelsY, 0);
    ASSERT_LT(pixelsX, -80) << "right is negative in the service's terms";
    // The sign turns here: the service counts right as negative, the kernel as positive, so -100
    // pixels must come out as a positive sum.
    EXPECT_EQ(emitted().hiResX, -pixelsX * SmoothScrollService::kHiResPerPixel);
}

// The kernel's high-resolution mode on many Logitech mice: four parts of 30 per notch, the notch with
// the fourth. It glides like a plain notch, and nothing of it reaches the mouse's clone.
TEST_F(EvdevSmoothScroll, AHighResolutionRatchetWheelGlidesLikeAPlainNotch) {
    ManualClock clock;
    SimDisplayLinkProvider links;
    startService(links, clock);
    // Four frames of 30 add up to 120; the first three carry the fine part alone, so the whole
    // notch shows itself with the last one.
    for (int part = 1; part <= 4; ++part) {
        std::vector<input_event> frame{evdevScrollRecord(EV_REL, REL_WHEEL_HI_RES, 30)};
        if (part == 4) frame.insert(frame.begin(), evdevScrollRecord(EV_REL, REL_WHEEL, 1));
        kernel.sendFrame(kScrollMouse, frame);
    }
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return links.lastLink && links.lastLink->isRunning(); }));
    const auto [fineY, fineX] = glideByHand(clock, *links.lastLink);
    const WheelSums fine = emitted();
    EXPECT_EQ(fineX, 0);
    ASSERT_GT(fineY, 80);
    EXPECT_EQ(fine.hiResY, fineY * SmoothScrollService::kHiResPerPixel);
    EXPECT_FALSE(cloneHasWheel()) << "parts of a notch passed raw";

    EXPECT_EQ(fine.notchY, fine.hiResY / 120) << "one notch per accumulated 120";
    EXPECT_GT(fine.frames, 10u) << "the notch went out in one piece, not as a glide";
}

TEST_F(EvdevSmoothScroll, ContinuousWheelsPassOnTheCloneWithNothingLostAndOwnDevicesAreNeverGrabbed) {
    ManualClock clock;
    SimDisplayLinkProvider links;
    startService(links, clock);
    // Fine movement that never makes a notch: held back up to two notches' worth, then passed, all of it.
    for (int i = 0; i < 12; ++i)
        kernel.sendFrame(kScrollMouse, {evdevScrollRecord(EV_REL, REL_WHEEL_HI_RES, 25)});
    // 12 frames of 25 make 300, more than the 240 of two notches. Dropping what was held back
    // would leave the sum short, and sending it twice would overshoot.
    const auto cloneSum = [&] {
        int sum = 0;
        for (const auto& frame : kernel.framesOf(kScrollCloneName))
            for (const auto& e : frame)
                if (e.type == EV_REL && e.code == REL_WHEEL_HI_RES) sum += e.value;
        return sum;
    };
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return cloneSum() == 300; })) << "a continuous wheel passes";
    EXPECT_FALSE(links.lastLink->isRunning());

    kernel.plugMouse(evdevScrollTestMouse("/dev/input/event9", QString::fromStdString(kScrollDeviceName)));
    kernel.plugMouse(evdevScrollTestMouse("/dev/input/event10"));
    // That something is not grabbed cannot be waited for, so an ordinary mouse is plugged second
    // and its grab marks the moment to look at event9.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed("/dev/input/event10"); }));
    EXPECT_FALSE(kernel.isGrabbed("/dev/input/event9")) << "our scroll device's events are not taken again";
}

TEST_F(EvdevSmoothScroll, WithTheServiceStoppedNotchesPassOnTheClone) {
    ManualClock clock;
    SimDisplayLinkProvider links;
    startService(links, clock);
    // The mouse stays grabbed by the button tap, so a wheel that was not passed on would be lost
    // to the desktop.
    service->stop();
    kernel.sendFrame(kScrollMouse, {evdevScrollRecord(EV_REL, REL_WHEEL, -1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return cloneHasWheel(); }));
    EXPECT_EQ(emitted().frames, 0u);
}

TEST_F(EvdevSmoothScroll, TheFrameThreadRunsAGlideToItsEndAndStoppingJoinsIt) {
    FrameClockDisplayLinkProvider links(240);
    startService(links, Clock::system());
    kernel.sendFrame(kScrollMouse, {evdevScrollRecord(EV_REL, REL_WHEEL, -1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return service->isDisplayLinkRunning(); }));
    // The glide runs in real time here and frame times vary, so the sums below are held to a bound
    // and to each other, not to exact pixels.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !service->isDisplayLinkRunning(); }, 5000ms))
        << "the glide never ended";
    const WheelSums sums = emitted();
    EXPECT_LT(sums.hiResY, -150);
    EXPECT_EQ(sums.notchY, sums.hiResY / 120);
    service->stop(); // joins the frame thread
    EXPECT_FALSE(service->isDisplayLinkRunning());
}

TEST(FrameClockTest, StopsFromItsOwnFrameAndTheDestructorJoins) {
    // Written on the clock's thread and read by the test, and declared outside the block so they
    // outlive the link that uses them.
    std::atomic<int> frames{0};
    std::atomic<double> last{0};
    {
        FrameClockDisplayLink link(120);
        link.setFrameHandler([&](double now) {
            EXPECT_GE(now, last.load());
            last = now;
            // Stops from inside the frame handler, on the clock's own thread, where a stop that
            // joined would wait for itself.
            if (++frames == 3) link.stop();
        });
        ASSERT_TRUE(link.start());
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !link.isRunning(); }));
        ASSERT_TRUE(link.start()) << "a stopped clock starts again";
        // The count stood at 3, so a fourth frame proves the restart; 3 is not met again, and the
        // link is still running when the block ends.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return frames >= 4; }));
    } // joined here, while running
    const int seen = frames;
    EXPECT_GE(seen, 4);
    EXPECT_EQ(FrameClockDisplayLink(75).hertz(), 75);
    EXPECT_EQ(FrameClockDisplayLink(0).hertz(), 60) << "an unreadable rate is 60 Hz";
    // The rate is read once the start is done, after the service made its link.
    FrameClockDisplayLinkProvider provider(60);
    const auto made = provider.makeForActiveDisplays();
    provider.setHertz(144);
    // Made while the provider said 60, the link still answers 144, so it looks the rate up instead
    // of keeping what it was made with.
    EXPECT_EQ(static_cast<FrameClockDisplayLink&>(*made).hertz(), 144);
}

} // namespace
} // namespace velmora

#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "platform/linux/XTestScrollEventPoster.h"

#include <gtest/gtest.h>

#include <optional>

// Xlib's macros after Qt's headers.
#include "support/X11TestClient.h"

#include "support/X11DevicePointer.h"
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

std::size_t wheelCount(const X11TestClient& client, int type, unsigned button) {
    return std::size_t(
        std::count_if(client.received().begin(), client.received().end(),
                      [&](const XEvent& e) { return e.type == type && e.xbutton.button == button; }));
}

// A private X server, the test's window under the pointer, the real X11 taps and a "mouse" of the
// server's own. The tap's owner holds back every middle press (as a composed mapping's held button)
// and answers wheel steps as the test says.
class X11ButtonTapWheel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        mouse = std::make_unique<X11DevicePointer>(client->display());
        ASSERT_TRUE(mouse->ok()) << "no pointer device of the server's own";
        mouse->moveTo(50, 50);
        mouse->sync();
        taps = std::make_unique<X11MouseEventTaps>(2000ms);
        auto created = taps->createTap(
            {kButtonTapEventMask, EventTapPlacement::headInsert, false}, [this](const MouseEvent& e) {
                seen.push_back(e);
                return e.type == MouseEventType::otherMouseDown ? TapDisposition::swallow
                                                                : TapDisposition::pass;
            });
        ASSERT_TRUE(created);
        tap.reset(static_cast<X11ButtonTap*>(created.release()));
        tap->setWheelStepHandler([this](const WheelStep& step) {
            steps.push_back(step);
            return wheelAnswer;
        });
        tap->setInterceptedButtons({false, {2}});
        ASSERT_TRUE(tap->attach());
        ASSERT_TRUE(waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{2}; }));
    }
    bool sawType(MouseEventType type, std::size_t count = 1) {
        return waitUntil([&] {
            return std::size_t(std::count_if(seen.begin(), seen.end(),
                                             [&](auto& e) { return e.type == type; })) >= count;
        });
    }
    void holdMiddle() {
        mouse->button(2, true);
        mouse->sync();
        ASSERT_TRUE(sawType(MouseEventType::otherMouseDown, ++middlePresses));
    }
    void releaseMiddle() {
        mouse->button(2, false);
        mouse->sync();
        ASSERT_TRUE(sawType(MouseEventType::otherMouseUp, middlePresses));
    }
    // On the XTest device: the server's own mouse has no wheel.
    void clickWheel(unsigned button) {
        XTestFakeButtonEvent(client->display(), button, True, CurrentTime);
        XTestFakeButtonEvent(client->display(), button, False, CurrentTime);
        XSync(client->display(), False);
    }
    // Whether the client got a click of the button (press and release) within the bound.
    bool clientClicked(unsigned button, std::size_t count = 1) {
        client->waitFor([&](const XEvent&) { return wheelCount(*client, ButtonRelease, button) >= count; },
                        1500ms);
        return wheelCount(*client, ButtonPress, button) >= count &&
               wheelCount(*client, ButtonRelease, button) >= count;
    }

    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<X11DevicePointer> mouse;
    std::unique_ptr<X11MouseEventTaps> taps;
    std::unique_ptr<X11ButtonTap> tap;
    std::vector<MouseEvent> seen;
    std::vector<WheelStep> steps;
    WheelStepDisposition wheelAnswer = WheelStepDisposition::pass;
    std::size_t middlePresses = 0;
};

TEST_F(X11ButtonTapWheel, UnheldWheelReachesTheApplicationUnasked) {
    clickWheel(4);
    clickWheel(7);
    EXPECT_TRUE(clientClicked(4));
    EXPECT_TRUE(clientClicked(7));
    EXPECT_TRUE(steps.empty());
}

// While a held-back press holds the tap's grab, each wheel click is offered as a step, and what the
// owner answers reaches the application; the held press stays the tap's, down to its release.
TEST_F(X11ButtonTapWheel, AWheelClickDuringAHeldPressIsOfferedAndWhatPassesReachesTheApplication) {
    struct Case {
        unsigned wheel;
        WheelStepDisposition answer;
        WheelStep step;                    // as offered (timestamp not compared)
        std::optional<unsigned> delivered; // the button the application gets
    };
    const Case cases[] = {
        {4, WheelStepDisposition::pass, {1, 0}, 4},
        {5, WheelStepDisposition::swallow, {-1, 0}, std::nullopt},
        {6, WheelStepDisposition::pass, {0, -1}, 6},
        {4, WheelStepDisposition::scrollLeft, {1, 0}, 6},
        {5, WheelStepDisposition::scrollRight, {-1, 0}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wheel " << c.wheel << " answer " << int(c.answer));
        client->drain(50ms);
        const std::size_t before = c.delivered ? wheelCount(*client, ButtonPress, *c.delivered) : 0;
        wheelAnswer = c.answer;
        steps.clear();
        holdMiddle();
        clickWheel(c.wheel);
        // A second click: the grab is still the tap's after the first was given on.
        clickWheel(c.wheel);
        ASSERT_TRUE(waitUntil([&] { return steps.size() == 2; }));
        EXPECT_EQ(steps[0].deltaY, c.step.deltaY);
        EXPECT_EQ(steps[0].deltaX, c.step.deltaX);
        if (c.delivered)
            EXPECT_TRUE(clientClicked(*c.delivered, before + 2));
        else
            client->drain(200ms);
        releaseMiddle();
        EXPECT_EQ(seen.back().type, MouseEventType::otherMouseUp);
    }
    client->drain(100ms);
    EXPECT_EQ(wheelCount(*client, ButtonPress, 5), 0u) << "a swallowed step reached the application";
    EXPECT_EQ(wheelCount(*client, ButtonPress, 2), 0u) << "the held press reached the application";
    EXPECT_EQ(wheelCount(*client, ButtonRelease, 2), 0u)
        << "the held press's release reached the application";

    // The grab ended with the held press: the wheel and other buttons reach the application again.
    steps.clear();
    clickWheel(5);
    mouse->button(1, true);
    mouse->button(1, false);
    mouse->sync();
    EXPECT_TRUE(clientClicked(5));
    EXPECT_TRUE(clientClicked(1));
    EXPECT_TRUE(steps.empty());
}

// The program's own notches (a hold-and-wheel zoom) come to the held press's grab too: they pass on
// without being offered, or a zoom step would zoom again.
TEST_F(X11ButtonTapWheel, OwnNotchesDuringAHeldPressPassUnasked) {
    XTestScrollEventPoster poster(taps->ownButtons());
    ASSERT_TRUE(poster.isAvailable());
    wheelAnswer = WheelStepDisposition::swallow;
    holdMiddle();
    ASSERT_TRUE(poster.postWheel(120, 0));
    ASSERT_TRUE(poster.postWheel(-240, 0));
    EXPECT_TRUE(clientClicked(4));
    EXPECT_TRUE(clientClicked(5, 2));
    EXPECT_TRUE(steps.empty());
    clickWheel(4); // the user's own is still asked about
    EXPECT_TRUE(waitUntil([&] { return steps.size() == 1; }));
    releaseMiddle();
    client->drain(100ms);
    EXPECT_EQ(wheelCount(*client, ButtonPress, 4), 1u);
    EXPECT_EQ(wheelCount(*client, ButtonRelease, 2), 0u);
}

} // namespace

#include "core_kit/Clock.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11ScrollWheelTaps.h"

#include <gtest/gtest.h>

#include <optional>

// Xlib's macros after Qt's headers.
#include "support/X11TestClient.h"
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

std::size_t tiltCount(const X11TestClient& client, unsigned button) {
    return std::size_t(
        std::count_if(client.received().begin(), client.received().end(),
                      [&](const XEvent& e) { return e.type == ButtonPress && e.xbutton.button == button; }));
}

// A private X server, the test's window under the pointer and the X11 road's scroll tap, whose
// answers the test chooses.
class X11ScrollWheelTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        X11ScrollWheelTaps taps(ownButtons);
        tap = taps.createTap([this](const ScrollWheelEvent& event) -> std::optional<ScrollWheelEvent> {
            seen.push_back(event);
            return answer ? answer(event) : std::optional<ScrollWheelEvent>(event);
        });
        ASSERT_TRUE(tap->attach());
    }
    X11ScrollWheelTap& x11Tap() { return static_cast<X11ScrollWheelTap&>(*tap); }
    void click(unsigned button) {
        XTestFakeButtonEvent(client->display(), button, True, CurrentTime);
        XTestFakeButtonEvent(client->display(), button, False, CurrentTime);
        XSync(client->display(), False);
    }
    // Runs the tap's event loop until the client has as many presses of the button, within a bound.
    bool clientGot(unsigned button, std::size_t count) {
        return waitUntil([&] {
            client->drain(5ms);
            return tiltCount(*client, button) >= count;
        });
    }

    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::shared_ptr<X11OwnEventLedger> ownButtons = std::make_shared<X11OwnEventLedger>(Clock::system());
    std::unique_ptr<ScrollWheelTap> tap;
    std::vector<ScrollWheelEvent> seen;
    std::function<std::optional<ScrollWheelEvent>(const ScrollWheelEvent&)> answer;
};

TEST_F(X11ScrollWheelTapTest, TheTiltIsGrabbedOnlyWhileMappingsWantIt) {
    EXPECT_FALSE(x11Tap().tiltGrabbed());
    click(6);
    EXPECT_TRUE(clientGot(6, 1));
    tap->setTiltWanted(true);
    EXPECT_TRUE(x11Tap().tiltGrabbed());
    tap->setEnabled(false);
    EXPECT_FALSE(x11Tap().tiltGrabbed()) << "a disabled tap holds no grab";
    tap->setEnabled(true);
    EXPECT_TRUE(x11Tap().tiltGrabbed());
    tap->setTiltWanted(false);
    EXPECT_FALSE(x11Tap().tiltGrabbed());
    click(7);
    click(4); // the vertical wheel is never the tap's
    EXPECT_TRUE(clientGot(7, 1));
    EXPECT_TRUE(clientGot(4, 1));
    EXPECT_TRUE(seen.empty());
}

// While wanted, each tilt click goes through the callback as a sideways line (positive left), and what
// it answers reaches the application.
TEST_F(X11ScrollWheelTapTest, EachTiltClickGoesThroughTheCallbackAndWhatPassesReachesTheApplication) {
    tap->setTiltWanted(true);
    struct Case {
        unsigned button;
        double lineX;                      // as offered
        std::optional<double> passedLineX; // the answer; nullopt drops the click
        std::optional<unsigned> delivered;
    };
    const Case cases[] = {
        {6, 1, std::nullopt, std::nullopt}, // a mapping ran
        {7, -1, -1, 7},                     // no mapping: unchanged
        {6, 1, -1, 7},                      // reversed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "button " << c.button);
        seen.clear();
        const std::size_t before6 = tiltCount(*client, 6), before7 = tiltCount(*client, 7);
        answer = [&](const ScrollWheelEvent& event) -> std::optional<ScrollWheelEvent> {
            if (!c.passedLineX) return std::nullopt;
            auto passed = event;
            passed.lineX = *c.passedLineX;
            return passed;
        };
        click(c.button);
        ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
        EXPECT_EQ(seen[0].lineX, c.lineX);
        EXPECT_EQ(seen[0].lineY, 0);
        if (c.delivered) {
            EXPECT_TRUE(clientGot(*c.delivered, (*c.delivered == 6 ? before6 : before7) + 1));
        }
        client->drain(100ms);
        EXPECT_EQ(tiltCount(*client, 6) + tiltCount(*client, 7), before6 + before7 + (c.delivered ? 1 : 0));
    }

    // Our own sideways steps pass unasked.
    seen.clear();
    answer = [](const ScrollWheelEvent&) { return std::nullopt; };
    const std::size_t before = tiltCount(*client, 6);
    ownButtons->recordPosted(6, true);
    click(6);
    EXPECT_TRUE(clientGot(6, before + 1));
    EXPECT_TRUE(seen.empty());
}

} // namespace

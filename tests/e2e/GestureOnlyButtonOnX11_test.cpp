#include "MappedMouseOnX11.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program binary with only a long press (Command+C) mapped on the middle button of a mouse it knows
// (the X server's XTest pointer dressed as one): the button's ordinary clicks are still the window's.
class LongPressOnlyButtonOnX11 : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            storeMapping(QStringLiteral(R"({"gestureType":{"type":"longPress","button":2}})")));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        // The settings window's mouse page reloads the mappings, which starts the button tap anew.
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
};

TEST_F(LongPressOnlyButtonOnX11, ClicksReachTheWindowAndAHoldRunsTheMapping) {
    Display* display = client->display();
    // Four clicks as a person makes them: held 60 to 120 ms, 400 ms or more apart.
    constexpr unsigned long held[] = {60, 120, 90, 75};
    for (const unsigned long ms : held) {
        XTestFakeButtonEvent(display, 2, True, 400);
        XTestFakeButtonEvent(display, 2, False, ms);
    }
    XSync(display, False);
    EXPECT_TRUE(waitUntil(
        [&] {
            client->drain(0ms);
            return countButton(*client, ButtonRelease, 2) >= 4;
        },
        8000ms))
        << "a click of the long-press button never reached the window";
    settle(*client, 500ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 4);
    EXPECT_EQ(countButton(*client, ButtonRelease, 2), 4);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "a click ran the long press";

    XTestFakeButtonEvent(display, 2, True, 400);
    XTestFakeButtonEvent(display, 2, False, 800);
    XSync(display, False);
    EXPECT_TRUE(waitForSuperC(*client, 5000ms)) << "the hold never ran its mapping";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 4)
        << "the hold reached the window as a click, or a click went missing";
}

} // namespace

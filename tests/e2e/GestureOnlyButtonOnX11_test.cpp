#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QJsonObject>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program binary with only a long press (Command+C) mapped on the middle button of a mouse it knows
// (the X server's XTest pointer dressed as one): the button's ordinary clicks are still the window's.
class LongPressOnlyButtonOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

        ActionMapping row =
            shortcutMapping("mouse", QStringLiteral(R"({"gestureType":{"type":"longPress","button":2}})"));
        row.deviceID = QStringLiteral("4660:22136:");
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        // The settings window's mouse page reloads the mappings, which starts the button tap anew.
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 1 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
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

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"
#include "platform/linux/X11InputServices.h"

#include <QTemporaryDir>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The mouse path of the program in this process, on a private X server: the X11 services, a store,
// the monitor over the X11 button tap (real clock and timers) and the registry over both. The mappings
// are read back from the store and registered as the registry does for a connected mouse.
class MouseMappingOnX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        installX11InputServices(x11);
        ASSERT_TRUE(x11.mouseEventTaps && x11.keyEventPoster) << "no X11 input services";
        swapInputServices();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        xdotool({"mousemove", "50", "50"});

        MouseEventMonitor::Environment monitorEnv;
        monitorEnv.clock = &Clock::system();
        monitorEnv.scheduler = &scheduler;
        monitorEnv.taps = Platform::current().mouseEventTaps.get();
        monitorEnv.modifierHolds = &holds;
        monitorEnv.masterSwitch = &master;
        monitorEnv.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(monitorEnv);

        ActionDispatcher::Environment env;
        env.context = &context;
        env.overrideStore = &overrides;
        env.monitor = monitor.get();
        env.scrollHandlers = &scrollHandlers;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.notifications = &notifications;
        dispatcher = std::make_unique<ActionDispatcher>(env, ActionDispatcherHost::standalone());
    }
    void TearDown() override {
        dispatcher.reset();
        if (monitor) monitor->stop();
        monitor.reset();
        client.reset();
        if (x11.mouseEventTaps)
            swapInputServices(); // the simulated ones back; the X11 ones go before their server
    }

    // Trades the installed platform's input services for the X11 ones (or back). The platform object
    // itself stays: the log keeps its unified-log sink.
    void swapInputServices() {
        Platform& current = Platform::current();
        std::swap(current.keyEventPoster, x11.keyEventPoster);
        std::swap(current.mediaKeyPoster, x11.mediaKeyPoster);
        std::swap(current.hotKeyRegistrar, x11.hotKeyRegistrar);
        std::swap(current.keyboardLayout, x11.keyboardLayout);
        std::swap(current.workspace, x11.workspace);
        std::swap(current.gestureEvents, x11.gestureEvents);
        std::swap(current.mouseEventTaps, x11.mouseEventTaps);
    }

    // Stores the rows, registers them as read back from the store, starts the monitor and waits
    // for its grab of the button.
    void mapAndStart(const std::vector<ActionMapping>& rows, unsigned grabbedButton) {
        for (ActionMapping row : rows)
            context.insert(row);
        context.save();
        for (const auto& row : context.fetch<ActionMapping>(StoreQuery()))
            dispatcher->registerMapping(row);
        monitor->start();
        ASSERT_TRUE(waitForButtonGrab(client->display(), grabbedButton))
            << "the monitor never grabbed the button";
    }
    void clickAndWaitForRelease(unsigned button, std::chrono::milliseconds bound = 3000ms) {
        xdotool({"click", QString::number(button)});
        EXPECT_TRUE(waitForRelease(*client, button, bound)) << "no release of button " << button;
    }

    PrivateXServer xvfb;
    Platform x11; // X11 services while out of use
    std::unique_ptr<X11TestClient> client;
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + QStringLiteral("/Velmora.sqlite")};
    StoreContext& context = persistence.viewContext();
    AppGestureOverrideStore overrides{context};
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    QtScheduler scheduler;
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    NotificationCenter notifications;
    HorizontalScrollTriggerTable scrollHandlers;
    std::unique_ptr<MouseEventMonitor> monitor;
    std::unique_ptr<ActionDispatcher> dispatcher;
};

TEST_F(MouseMappingOnX, MappedMiddleClickTypesCommandCAndIsSwallowedWhileOtherButtonsPass) {
    mapAndStart({shortcutMapping("mouse", clickTrigger(2))}, 2);

    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "Command+C did not arrive as Super+c";
    clickAndWaitForRelease(3);
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "the mapped middle press reached the client";
    EXPECT_EQ(countButton(*client, ButtonRelease, 2), 0);
    EXPECT_EQ(countButton(*client, ButtonPress, 3), 1) << "the unmapped right click did not pass";
    EXPECT_EQ(countButton(*client, ButtonRelease, 3), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
}

TEST_F(MouseMappingOnX, PausedTheMiddleClickPassesUntouchedAndResumedItIsMappedAgain) {
    mapAndStart({shortcutMapping("mouse", clickTrigger(2))}, 2);

    master.setOn(false); // what the tray's Pause writes
    clickAndWaitForRelease(2);
    settle(*client, 500ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1) << "paused, the middle press must reach the client";
    EXPECT_EQ(countButton(*client, ButtonRelease, 2), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "paused, no shortcut may be typed";

    master.setOn(true);
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "resumed, the mapping must run again";
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1) << "resumed, the press is swallowed again";
}

TEST_F(MouseMappingOnX, LoneClickOfAButtonWithADoubleClickMappingRunsTheSingleClickMappingAfterTheInterval) {
    const QString commandV = QStringLiteral(R"({"keystroke":{"keyCode":9,"modifiers":["command"]}})");
    mapAndStart(
        {shortcutMapping("mouse", clickTrigger(2)), shortcutMapping("mouse", clickTrigger(2, 2), commandV)},
        2);

    // The press is held back for the double-click interval; no second click comes, so the
    // single-click mapping runs and the double-click one does not.
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "the single click did not type Command+C";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_v), 0) << "a lone click ran the double-click mapping";
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "the mapped press reached the client";
    EXPECT_EQ(countButton(*client, ButtonRelease, 2), 0);
}

TEST_F(MouseMappingOnX, DoubleClickRunsOnlyTheDoubleClickMapping) {
    const QString commandV = QStringLiteral(R"({"keystroke":{"keyCode":9,"modifiers":["command"]}})");
    mapAndStart(
        {shortcutMapping("mouse", clickTrigger(2)), shortcutMapping("mouse", clickTrigger(2, 2), commandV)},
        2);

    // Two clicks apart by more than the press debounce (50 ms) and within the double-click interval.
    xdotool({"click", "--repeat", "2", "--delay", "120", "2"});
    EXPECT_TRUE(waitForEvent(*client, [&](const XEvent& e) {
        return isKeyEvent(e, KeyPress, XK_v, *client);
    })) << "the double click did not type Command+V";
    settle(*client, 500ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_v), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "the double click also ran the single-click mapping";
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "a mapped press reached the client";
}

} // namespace

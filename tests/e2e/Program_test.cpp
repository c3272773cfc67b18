#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "support/StatusNotifierHost.h"

#include <QJsonObject>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Control+Shift+K as a stored keyboard trigger (K is key code 40; Carbon control 0x1000 | shift 0x200).
const QString controlShiftK = QStringLiteral(R"({"keyCode":40,"modifiers":4608})");

// The program binary on a private X server, with a store prepared by the test and the test's window
// under the pointer and in focus.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        xdotool({"mousemove", "50", "50"});
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void store(const std::vector<ActionMapping>& rows) {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        for (ActionMapping row : rows)
            persistence.viewContext().insert(row);
        persistence.viewContext().save();
    }
    // Started, its store open and its mappings loaded.
    void startProgram(int keyboardMappings) {
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("CoreData store load outcome=loaded"));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded %1 keyboard mappings").arg(keyboardMappings)));
    }
    // Clicks a button and waits until the client has its release (or the bound passes).
    void clickAndWaitForRelease(unsigned button) {
        xdotool({"click", QString::number(button)});
        EXPECT_TRUE(waitForRelease(*client, button)) << "no release of button " << button;
    }

    // The X server's virtual pointer (the one xdotool drives) dressed as a USB mouse 0x1234:0x5678; the
    // program admits it under the id "4660:22136:" (no serial number).
    void dressPointerAsMouse() {
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";
    }
    static ActionMapping mouseMapping(int button, const QString& deviceID) {
        ActionMapping row = shortcutMapping("mouse", clickTrigger(button));
        row.deviceID = deviceID;
        return row;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
};

TEST_F(ProgramRun, StoredKeyboardMappingRunsItsShortcutActionAndTheTriggerKeyNeverReachesTheClient) {
    store({shortcutMapping("keyboard", controlShiftK)});
    startProgram(1);
    ASSERT_TRUE(program.waitForLog("Registering keyboard shortcut: keyCode=40, modifiers=4608"));

    xdotool({"key", "ctrl+shift+k"});
    EXPECT_TRUE(program.waitForLog("执行快捷键: keyCode=8 flags=1048584")) << "Command+C was not run";
    xdotool({"key", "x"}); // an unbound key goes straight through
    EXPECT_TRUE(
        waitForEvent(*client, [&](const XEvent& e) { return isKeyEvent(e, KeyPress, XK_x, *client); }));
    EXPECT_EQ(countKey(*client, KeyPress, XK_k), 0) << "the trigger key reached the client";
}

// On X a hot key's passive grab becomes an active keyboard grab while the trigger is down; the
// registrar hands it back at the press, so the shortcut the action posts reaches the focused window.
TEST_F(ProgramRun, StoredKeyboardMappingTypesCommandCAsSuperCAndKeepsItsTrigger) {
    store({shortcutMapping("keyboard", controlShiftK)});
    startProgram(1);
    ASSERT_TRUE(program.waitForLog("Registering keyboard shortcut: keyCode=40, modifiers=4608"));

    // Held as a person holds it: the shortcut is typed while the trigger is still down.
    xdotool({"keydown", "ctrl+shift+k"});
    ASSERT_TRUE(program.waitForLog("Keyboard shortcut triggered for"));
    EXPECT_TRUE(waitForSuperC(*client)) << "Command+C did not arrive as Super+c";
    xdotool({"keyup", "ctrl+shift+k"});
    settle(*client, 300ms);
    EXPECT_EQ(countKey(*client, KeyPress, XK_Super_L), 1);
    EXPECT_EQ(countKey(*client, KeyRelease, XK_c), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_k), 0) << "the trigger key reached the client";

    // An unbound key goes straight through.
    xdotool({"key", "x"});
    EXPECT_TRUE(
        waitForEvent(*client, [&](const XEvent& e) { return isKeyEvent(e, KeyPress, XK_x, *client); }));
}

TEST_F(ProgramRun, UnmappedButtonsReachTheClientUntouchedWhileTheProgramRuns) {
    store({shortcutMapping("keyboard", controlShiftK)});
    startProgram(1);
    for (unsigned button : {1u, 3u, 2u})
        clickAndWaitForRelease(button);
    for (unsigned button : {1u, 2u, 3u}) {
        EXPECT_EQ(countButton(*client, ButtonPress, button), 1) << "button " << button;
        EXPECT_EQ(countButton(*client, ButtonRelease, button), 1) << "button " << button;
    }
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0);
}

TEST_F(ProgramRun, WithTheMasterSwitchOffTheTriggerFiresButNoShortcutIsTyped) {
    program.writeDefaults(QJsonObject{{"appSwitchOn", false}});
    store({shortcutMapping("keyboard", controlShiftK)});
    startProgram(1);
    ASSERT_TRUE(program.waitForLog("Registering keyboard shortcut: keyCode=40, modifiers=4608"));

    xdotool({"key", "ctrl+shift+k"});
    ASSERT_TRUE(program.waitForLog("Keyboard shortcut triggered for")) << "the hot key did not fire";
    settle(*client, 500ms);
    program.waitForLog("", 0ms); // reads what the program logged meanwhile
    // Switched on, the program logs the shortcut it types ("执行快捷键: keyCode=8 ..."); paused, it must not.
    EXPECT_FALSE(program.log().contains("执行快捷键")) << "the dispatcher ran the action while paused";
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "a shortcut was typed while paused";
    EXPECT_EQ(countKey(*client, KeyPress, XK_Super_L), 0);
    clickAndWaitForRelease(3);
    EXPECT_EQ(countButton(*client, ButtonPress, 3), 1);
}

TEST_F(ProgramRun, MappedButtonOfADiscoveredMouseTypesItsShortcutWhileOtherButtonsPass) {
    dressPointerAsMouse();
    store({mouseMapping(2, QStringLiteral("4660:22136:")), mouseMapping(1, QStringLiteral("another mouse"))});
    startProgram(0);
    ASSERT_TRUE(program.waitForLog("Mouse connected: Virtual core XTEST pointer [VID:0x1234 PID:0x5678]"));
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";

    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "the mapped middle click did not type Command+C";
    clickAndWaitForRelease(3); // the other mouse's right-click mapping is not bound: it passes
    clickAndWaitForRelease(1);
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "the mapped press reached the client";
    EXPECT_EQ(countButton(*client, ButtonRelease, 2), 0);
    for (unsigned button : {1u, 3u})
        EXPECT_EQ(countButton(*client, ButtonPress, button), 1) << "button " << button;
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);
}

TEST_F(ProgramRun, APointerTheProgramDoesNotKnowAsAMouseKeepsItsButtonsUntouched) {
    // Without a product id the virtual pointer is no mouse: the stored mapping binds to nothing.
    store({mouseMapping(2, QStringLiteral("4660:22136:"))});
    startProgram(0);
    ASSERT_TRUE(program.waitForLog("Mouse device manager initialized"));
    clickAndWaitForRelease(2);
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1);
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0);
    EXPECT_FALSE(program.log().contains("Mouse connected"));
}

TEST_F(ProgramRun, PausedTheMappedButtonOfADiscoveredMousePassesUntouched) {
    dressPointerAsMouse();
    program.writeDefaults(QJsonObject{{"appSwitchOn", false}});
    store({mouseMapping(2, QStringLiteral("4660:22136:"))});
    startProgram(0);
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    clickAndWaitForRelease(2);
    settle(*client, 500ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1) << "paused, the press must reach the client";
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "paused, no shortcut may be typed";
}

TEST_F(ProgramRun, PauseAndResumeInTheTrayMenuStopAndRestartTheMouseMapping) {
    StatusNotifierHost panel;
    if (!panel.ok()) FAIL() << panel.problem().toStdString();
    dressPointerAsMouse();
    store({mouseMapping(2, QStringLiteral("4660:22136:"))});
    program.setSessionBus(panel.address());
    program.setQtPlatform(QStringLiteral("xcb")); // the tray needs the desktop's platform plugin
    // Started as the session's autostart starts it: the settings window of a plain launch would open
    // at a moment of its own, over the client the test clicks in.
    program.setArguments({QStringLiteral("--login-item")});
    startProgram(0);
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    ASSERT_TRUE(waitUntil([&] { return !panel.registeredItems().isEmpty(); }, 15000ms))
        << "the program showed no tray item";

    const auto pause = panel.menuEntry(QStringLiteral("Pause Velmora"));
    ASSERT_TRUE(pause) << "no Pause entry in the tray menu";
    ASSERT_TRUE(panel.click(*pause));
    ASSERT_TRUE(waitUntil([&] { return panel.menuEntry(QStringLiteral("Resume Velmora")).has_value(); }))
        << "the menu does not offer Resume after Pause";
    clickAndWaitForRelease(2);
    settle(*client, 500ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1) << "paused, the press must reach the client";
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0) << "paused, no shortcut may be typed";

    ASSERT_TRUE(panel.click(*panel.menuEntry(QStringLiteral("Resume Velmora"))));
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "resumed, the middle button is not grabbed again";
    client->focus(); // the tray menu's clicks may have moved the keyboard focus
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "resumed, the mapping must run again";
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1) << "resumed, the press is swallowed again";
}

} // namespace

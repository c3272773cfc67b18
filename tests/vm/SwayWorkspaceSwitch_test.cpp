#include "KernelInput.h"
#include "StoredRows.h"

#include "platform_wayland/HeadlessSway.h"
#include "support/VelmoraProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <iostream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kMouseName = QStringLiteral("Acme USB Mouse");
const QString kMouseID = QStringLiteral("mouse:4660:22136:acme usb mouse");
const QString kLeftApp = QStringLiteral("app.velmora.TestOne");
const QString kRightApp = QStringLiteral("app.velmora.TestTwo");
const QString kDroppedAsLate = QStringLiteral("mapped_action_dropped");
const QString kSwitchRuns = QStringLiteral("dock_swipe_posted direction=");

// A click of the button (the program's numbering) switches to the workspace on that side.
ActionMapping clickSwitches(int button, const char* settingType) {
    return storedMapping(
        kMouseID,
        QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":1,"modifiers":0,"type":"click"}})")
            .arg(button),
        QStringLiteral("systemSetting"), QStringLiteral(R"({"settingType":"%1"})").arg(settingType));
}

// The workspace Sway has in focus, as its own IPC reports it; -1 when it gave no answer.
int focusedWorkspace(const HeadlessSway& sway) {
    QProcess process;
    process.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), sway.ipcSocket(), QStringLiteral("-r"),
                                              QStringLiteral("-t"), QStringLiteral("get_workspaces")});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return -1;
    for (const QJsonValue& workspace : QJsonDocument::fromJson(process.readAllStandardOutput()).array())
        if (workspace[QStringLiteral("focused")].toBool()) return workspace[QStringLiteral("num")].toInt();
    return -1;
}

// Pressed, held as a hand holds a click, released.
void heldClick(UinputMouse& mouse, int code) {
    mouse.button(code, true);
    std::this_thread::sleep_for(90ms);
    mouse.button(code, false);
}

// The program binary as a Sway session starts it (its Wayland socket, its IPC socket, its session bus),
// reading the guest's uinput mouse on the evdev road, with the side button's click switching to the
// workspace on the left and the extra button's to the one on the right. Sway holds windows on workspaces
// 1 and 3; every click starts from the empty workspace 2, so only the right direction lands on the
// workspace expected. What the program passes on to the desktop goes out through its clone of the mouse.
class WorkspaceSwitchInSway : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
        sway.startClient(kLeftApp);
        ASSERT_TRUE(pollUntil([&] { return sway.hasWindowOf(kLeftApp); }, 20000ms));
        sway.startClient(kRightApp);
        ASSERT_TRUE(pollUntil([&] { return sway.hasWindowOf(kRightApp); }, 20000ms));
        ASSERT_TRUE(sway.swaymsg(
            QStringLiteral("[app_id=\"%1\"] move container to workspace number 3").arg(kRightApp)));

        ASSERT_TRUE(program.ok());
        mouse = std::make_unique<UinputMouse>(kMouseName, 0x1234, 0x5678);
        ASSERT_TRUE(mouse->ok()) << mouse->problem().toStdString();
        ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickSwitches(3, "switchSpaceLeft"),
                                                               clickSwitches(4, "switchSpaceRight")}));
        // Without the feedback overlay, whose drawing in an emulated guest takes far longer than a click.
        program.writeDefaults(QJsonObject{{QStringLiteral("smoothScroll"), false},
                                          {QStringLiteral("showActionFeedback"), false},
                                          {QStringLiteral("onboardingCompleted"), true}});
        program.setQtPlatform(QStringLiteral("wayland"));
        program.setSessionBus(sway.busAddress());
        program.setEnvironmentVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        program.setEnvironmentVariable(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        program.setEnvironmentVariable(QStringLiteral("WAYLAND_DISPLAY"), sway.waylandSocket());
        program.setEnvironmentVariable(QStringLiteral("SWAYSOCK"), sway.ipcSocket());
        program.setEnvironmentVariable(QStringLiteral("LSAN_OPTIONS"),
                                       qEnvironmentVariable("LSAN_OPTIONS") +
                                           QStringLiteral(":suppressions=" VELMORA_QT_WAYLAND_LSAN));
        ASSERT_TRUE(program.start());
        // A Wayland client starting under emulation, beside a compositor and two other clients, is slow.
        ASSERT_TRUE(
            program.waitForLog(QStringLiteral("Input road: evdev/uinput in the wayland session"), 60s));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node()));
        const auto cloneNode = eventNodeNamed(QStringLiteral("Velmora virtual mouse (%1)").arg(kMouseName));
        ASSERT_TRUE(cloneNode) << "no clone of the mouse appeared";
        clone = std::make_unique<EventNodeReader>(*cloneNode);
        ASSERT_TRUE(clone->ok());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 2 mappings for device: ") + kMouseID));
        ASSERT_TRUE(waitForBothMice(program, 60s));
        // Started by hand, it opens its settings window, which takes the focus on the workspace in front;
        // the clicks come once the user sees it.
        ASSERT_TRUE(
            pollUntil([&] { return sway.hasWindowOf(QStringLiteral("app.velmora.Velmora")); }, 30000ms))
            << "the program's window never reached the compositor";
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    HeadlessSway sway;
    VelmoraProcess program;
    std::unique_ptr<UinputMouse> mouse;
    std::unique_ptr<EventNodeReader> clone;
};

TEST_F(WorkspaceSwitchInSway, AMappedClickSwitchesTheWorkspaceThatWayAndReachesNoClient) {
    struct Case {
        const char* label;
        int code;
        int lands; // the workspace Sway must focus after the click
    };
    const Case cases[] = {{"side button, left", BTN_SIDE, 1}, {"extra button, right", BTN_EXTRA, 3}};
    int dropped = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(sway.swaymsg(QStringLiteral("workspace number 2")));
        ASSERT_EQ(focusedWorkspace(sway), 2);
        // A program just started in an emulated guest is busy for seconds: a click then is handled past
        // the bound an action may wait and dropped, which it logs. Only such a click is made again.
        for (int tries = 0; tries < 10; ++tries) {
            const int droppedBefore = program.logCount(kDroppedAsLate);
            heldClick(*mouse, c.code);
            pollUntil(
                [&] {
                    return focusedWorkspace(sway) != 2 || program.logCount(kDroppedAsLate) > droppedBefore;
                },
                20000ms);
            if (focusedWorkspace(sway) != 2 || program.logCount(kDroppedAsLate) == droppedBefore) break;
            ++dropped;
        }
        EXPECT_EQ(focusedWorkspace(sway), c.lands) << c.label;
    }
    // Sway answers the switch before the program logs it.
    EXPECT_TRUE(program.waitForLogTimes(kSwitchRuns, 2)) << "a click switched workspaces without saying so";
    EXPECT_FALSE(program.log().contains(QStringLiteral("sway_space_switch")));

    // A plain click after them: once it is out on the clone, everything before it is too.
    heldClick(*mouse, BTN_LEFT);
    EXPECT_TRUE(clone->readUntil(
        [](const input_event& e) { return e.type == EV_KEY && e.code == BTN_LEFT && e.value == 0; }, 10000ms))
        << "a plain click never reached the clone";
    EXPECT_EQ(clone->count(EV_KEY, BTN_SIDE, 1) + clone->count(EV_KEY, BTN_SIDE, 0), 0)
        << "the side button's mapped click also reached the desktop as a click";
    EXPECT_EQ(clone->count(EV_KEY, BTN_EXTRA, 1) + clone->count(EV_KEY, BTN_EXTRA, 0), 0)
        << "the extra button's mapped click also reached the desktop as a click";
    EXPECT_EQ(clone->count(EV_KEY, BTN_LEFT, 1), 1);
    EXPECT_EQ(program.logCount(kSwitchRuns), 2) << "a click switched workspaces twice";
    if (dropped > 0) std::cerr << dropped << " clicks were dropped as late while the program started\n";
}

} // namespace

#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include "SettingsWindowFixture.h"
#include "support/X11DeviceProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Where a person clicks in the settings window (880x588 at its first opening, the Mouse page shown, one
// mouse without a profile), in window coordinates, read off the window as it is drawn; and the part of
// the window each click changes.
struct MousePageWindowPoints {
    // The Mouse page's banner over it all: this X server's mice are read over X11 windows only, and
    // the banner says so and names the step (two lines at this width).
    static constexpr int banner = 45;
    QPoint middleChip{183, 249 + banner};          // "M" on the drawn mouse
    QRect gestureList{296, 190 + banner, 300, 60}; // ...fills the middle column with the button's gestures
    QPoint firstGestureRow{440, 210 + banner};     // "M · Click", the first row of BUTTON PRESS
    QRect editor{620, 130 + banner, 250, 250};     // ...opens the editor in the inspector
    QPoint actionField{740, 224 + banner}; // the editor's Action menu, Keyboard Shortcut its last entry
    QPoint recorder{710, 273 + banner};    // ...shows the shortcut recorder; Save moves down
    QRect recorderArea{630, 245 + banner, 160, 56};
    QPoint saveButton{703, 339 + banner};
};

// The program binary on a private X server with room for its settings window, which it opens at its
// start on the Mouse page; the X server's virtual pointer is the one mouse it knows.
class MousePageWindow : public SettingsWindowFixture {
protected:
    MousePageWindow() : SettingsWindowFixture(QStringLiteral("mouse-page-window-e2e")) {}

    void SetUp() override {
        SettingsWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // The virtual pointer dressed as a USB mouse 0x1234:0x5678: the program admits it as "4660:22136:".
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";
    }

    MousePageWindowPoints points;
};

TEST_F(MousePageWindow, AMiddleClickMappedInTheWindowTypesItsShortcutOnceTheWindowIsClosed) {
    program.setQtPlatform(QStringLiteral("xcb"));                      // a real window to click in
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}}); // straight to the settings
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Mouse connected: Virtual core XTEST pointer [VID:0x1234 PID:0x5678]"));
    const Window window = waitForSettingsWindow();
    ASSERT_NE(window, 0u) << "the settings window was not shown";
    ASSERT_FALSE(buttonIsGrabbedElsewhere(client->display(), 2)) << "the middle button is mapped already";
    xdotool({"windowfocus", "--sync", QString::number(window)});

    // Middle button, its click gesture, Keyboard Shortcut (the menu's last entry), Super+C, Save.
    actAndWaitForChange(window, points.gestureList, [&] { clickAt(window, points.middleChip); });
    actAndWaitForChange(window, points.editor, [&] { clickAt(window, points.firstGestureRow); });
    actAndWaitForChange(window, points.recorderArea, [&] {
        clickAt(window, points.actionField);
        xdotool({"key", "Up", "Return"}); // the menu takes the keys once the click has opened it
    });
    actAndWaitForChange(window, points.recorderArea, [&] {
        clickAt(window, points.recorder);
        xdotool({"key", "super+c"});
    });
    clickAt(window, points.saveButton);
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "saving did not map the middle button";

    requestClose(client->display(), window);
    ASSERT_TRUE(waitUntil([&] { return shownWindow(client->display(), "Velmora") == 0; }, 5000ms))
        << "the window did not close";
    client->focus();
    xdotool({"mousemove", "50", "50"});
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "the middle click did not type Command+C as Super+c";
    xdotool({"click", "3"});
    EXPECT_TRUE(waitForRelease(*client, 3)) << "an unmapped button no longer passes";
    settle(*client, 300ms);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "the mapped press reached the client";
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 1);

    // What the window saved is what a later start loads.
    program.stop();
    PersistenceController persistence(program.storePath());
    const auto rows = persistence.viewContext().fetch<ActionMapping>(StoreQuery());
    ASSERT_EQ(rows.size(), 1u);
    // Rows are kept under the mouse's logical id, the one the program logged when it connected.
    EXPECT_TRUE(program.log().contains("Logical ID: " + rows[0].deviceID.value_or(QString())))
        << rows[0].deviceID.value_or(QString()).toStdString();
    EXPECT_EQ(rows[0].actionType.value_or(QString()).toStdString(), "keyboardShortcut");
    const QString trigger = rows[0].triggerData.value_or(QString());
    EXPECT_TRUE(trigger.contains(QStringLiteral(R"("button":2)"))) << trigger.toStdString();
}

} // namespace

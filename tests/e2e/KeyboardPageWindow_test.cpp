#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include "SettingsWindowFixture.h"

#include <X11/XF86keysym.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Where a person clicks in the settings window (880 wide, its toolbar 45 high, the icon sidebar 56
// wide), in window coordinates, read off the window as it is drawn.
struct KeyboardPageWindowPoints {
    QPoint keyboardIcon{28, 165};          // the sidebar's second page
    QRect contentHeader{300, 50, 280, 50}; // ...shows "All Shortcuts"
    QPoint addButton{567, 75};             // its Add button opens a new shortcut (Play/Pause)
    QRect inspector{610, 50, 260, 300};
    QPoint recorder{740, 314};
    QRect recorderArea{620, 290, 240, 50};
    int saveFromRight = 32;  // Save, from the window's right edge
    int saveFromBottom = 22; // ...and its bottom edge
};

// The program binary on a private X server, its settings window opened at its start.
class KeyboardPageWindow : public SettingsWindowFixture {
protected:
    KeyboardPageWindow() : SettingsWindowFixture(QStringLiteral("keyboard-page-window-e2e")) {}

    KeyboardPageWindowPoints points;
};

TEST_F(KeyboardPageWindow, AShortcutMadeInTheWindowRunsItsActionInAnotherWindowOnceTheWindowIsClosed) {
    program.setQtPlatform(QStringLiteral("xcb"));
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
    ASSERT_TRUE(program.start());
    const Window window = waitForSettingsWindow();
    ASSERT_NE(window, 0u) << "the settings window was not shown";
    xdotool({"windowfocus", "--sync", QString::number(window)});

    // Keyboard page, Add (a Play/Pause shortcut to begin with), the recorder, Ctrl+Alt+K, Save.
    actAndWaitForChange(window, points.contentHeader, [&] { clickAt(window, points.keyboardIcon); });
    actAndWaitForChange(window, points.inspector, [&] { clickAt(window, points.addButton); });
    actAndWaitForChange(window, points.recorderArea, [&] {
        clickAt(window, points.recorder);
        xdotool({"key", "ctrl+alt+k"});
    });
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(client->display(), window, &attributes));
    clickAt(window,
            QPoint(attributes.width - points.saveFromRight, attributes.height - points.saveFromBottom));
    ASSERT_TRUE(
        program.waitForLog(QStringLiteral("Registering keyboard shortcut: keyCode=40, modifiers=6144")))
        << "saving did not register Ctrl+Alt+K";
    // The focus stays in the editor after Save: a Space does not reach Pause (a paused program would
    // not play the shortcut below).
    xdotool({"key", "space"});

    requestClose(client->display(), window);
    ASSERT_TRUE(waitUntil([&] { return shownWindow(client->display(), "Velmora") == 0; }, 5000ms))
        << "the window did not close";
    client->focus();
    xdotool({"key", "ctrl+alt+k"});
    EXPECT_TRUE(waitForEvent(*client, [&](const XEvent& e) {
        return isKeyEvent(e, KeyPress, XF86XK_AudioPlay, *client);
    })) << "the shortcut did not play";

    program.stop();
    EXPECT_NE(program.readDefaults().value("appSwitchOn"), QJsonValue(false)) << "the Space paused Velmora";
    PersistenceController persistence(program.storePath());
    const auto rows = persistence.viewContext().fetch<ActionMapping>(StoreQuery());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].triggerType.value_or(QString()).toStdString(), "keyboard");
    EXPECT_EQ(rows[0].actionType.value_or(QString()).toStdString(), "mediaControl");
}

} // namespace

#pragma once

#include "core/entities/ActionMapping.h"
#include "platform/linux/X11Connection.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

// Xlib's macros (None, Bool, Status...) last: include this header after every Qt and product header.
#include "support/X11TestClient.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace velmora::testing {

// Stored texts: a click gesture of a button (0 left, 1 right, 2 middle) and Command+C.
inline QString clickTrigger(int button, int clickCount = 1) {
    return QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":%2,"modifiers":0,"type":"click"}})")
        .arg(button)
        .arg(clickCount);
}
inline const QString commandC = QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})");

inline ActionMapping shortcutMapping(const QString& triggerType, const QString& triggerData,
                                     const QString& actionData = commandC) {
    ActionMapping row;
    row.id = QUuid::createUuid();
    row.name = QStringLiteral("e2e");
    row.triggerType = triggerType;
    row.triggerData = triggerData;
    row.actionType = QStringLiteral("keyboardShortcut");
    row.actionData = actionData;
    return row;
}

inline bool waitUntilFinished(QProcess& process) {
    if (!waitUntil([&] { return process.state() == QProcess::NotRunning; },
                   std::chrono::milliseconds(5000))) {
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    return true;
}

inline bool hasXdotool() {
    return !QStandardPaths::findExecutable("xdotool").isEmpty();
}

// Runs xdotool while the Qt event loop keeps going: an in-process tap asks the main thread about every
// grabbed press as it comes, as in the running program (a blocked main thread would see them in a burst).
inline void xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    ASSERT_TRUE(process.waitForStarted(3000)) << "xdotool did not start";
    const bool finished = waitUntilFinished(process);
    ASSERT_TRUE(finished) << "xdotool did not finish: " << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString();
}

inline int countButton(const X11TestClient& client, int type, unsigned button) {
    int n = 0;
    for (const XEvent& e : client.received())
        if (e.type == type && e.xbutton.button == button) ++n;
    return n;
}

inline int countKey(X11TestClient& client, int type, KeySym keysym) {
    int n = 0;
    for (const XEvent& e : client.received())
        if (isKeyEvent(e, type, keysym, client)) ++n;
    return n;
}

// The modifier bit Super_L sets on this server (Mod4 on a stock keymap).
inline unsigned superMask(Display* display) {
    XModifierKeymap* map = XGetModifierMapping(display);
    const KeyCode super = XKeysymToKeycode(display, XK_Super_L);
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8 && !mask; ++modifier)
        for (int k = 0; k < map->max_keypermod; ++k)
            if (super && map->modifiermap[modifier * map->max_keypermod + k] == super) mask = 1u << modifier;
    XFreeModifiermap(map);
    return mask;
}

// Reads the client's events while the Qt event loop runs (in-process taps ask the main thread about
// every grabbed press) until a new one matches or the bound passes; whether one came.
inline bool waitForEvent(X11TestClient& client, const std::function<bool(const XEvent&)>& matches,
                         std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    std::size_t next = client.received().size();
    return waitUntil(
        [&] {
            client.drain(std::chrono::milliseconds(0));
            for (; next < client.received().size(); ++next)
                if (matches(client.received()[next])) return true;
            return false;
        },
        bound);
}

// Lets everything in flight arrive: runs the event loop and reads the client's events for a while.
inline void settle(X11TestClient& client, std::chrono::milliseconds period = std::chrono::milliseconds(300)) {
    waitForEvent(
        client, [](const XEvent&) { return false; }, period);
}

inline bool waitForRelease(X11TestClient& client, unsigned button,
                           std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    return waitForEvent(
        client, [&](const XEvent& e) { return e.type == ButtonRelease && e.xbutton.button == button; },
        bound);
}

// Waits for a press of c carrying the Super modifier: Command+C as X delivers it.
inline bool waitForSuperC(X11TestClient& client,
                          std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
    const unsigned super = superMask(client.display());
    return super != 0 && waitForEvent(
                             client,
                             [&](const XEvent& e) {
                                 return isKeyEvent(e, KeyPress, XK_c, client) && (e.xkey.state & super);
                             },
                             bound);
}

// Whether another client holds a passive grab of the button on the root window: our own grab of it
// is then refused with BadAccess. A grab we get is released at once. The errors are trapped per
// connection by the program's own X error handler (a handler of ours would race the program's threads).
inline bool buttonIsGrabbedElsewhere(Display* display, unsigned button) {
    openX11Display(); // installs the process-wide handler the trap relies on
    X11ErrorTrap trap(display);
    const Window root = DefaultRootWindow(display);
    XGrabButton(display, button, AnyModifier, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync,
                None, None);
    const std::vector<int> errors = trap.sync();
    const bool grabbed = std::find(errors.begin(), errors.end(), BadAccess) != errors.end();
    if (!grabbed) {
        XUngrabButton(display, button, AnyModifier, root);
        trap.sync();
    }
    return grabbed;
}

// Waits until the button's grab is (or is not) held by someone else.
inline bool waitForButtonGrab(Display* display, unsigned button, bool grabbed = true,
                              std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    return waitUntil([&] { return buttonIsGrabbedElsewhere(display, button) == grabbed; }, bound);
}

} // namespace velmora::testing

#pragma once

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "platform/linux/X11Connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

// Xlib's macros (None, Bool, Status...) last: include this header after every Qt and product header.
#include "support/X11TestClient.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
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
    if (std::find(errors.begin(), errors.end(), BadAccess) != errors.end()) return true;
    XUngrabButton(display, button, AnyModifier, root);
    trap.sync();
    // A grab through XInput2 (the program's for a button of mapped clicks alone) clashes with no core one.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_ButtonPress);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XIGrabModifiers any{int(XIAnyModifier), 0};
    const int refused = XIGrabButton(display, XIAllMasterDevices, int(button), root, None, XIGrabModeAsync,
                                     XIGrabModeAsync, False, &mask, 1, &any);
    if (refused == 0) XIUngrabButton(display, XIAllMasterDevices, int(button), root, 1, &any);
    trap.sync();
    return refused > 0;
}

// Waits until the button's grab is (or is not) held by someone else.
inline bool waitForButtonGrab(Display* display, unsigned button, bool grabbed = true,
                              std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    return waitUntil([&] { return buttonIsGrabbedElsewhere(display, button) == grabbed; }, bound);
}

// Stores an application's input-source rule in the program's store, before the program starts.
inline void storeAppInputRule(const QString& storePath, const QString& bundleID, const QString& sourceID) {
    PersistenceController persistence(storePath);
    ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
    AppInputMapping rule;
    rule.bundleID = bundleID;
    rule.sourceID = sourceID;
    persistence.viewContext().insert(rule);
    persistence.viewContext().save();
}

// Focus switches to an application with a rule and back to one without, round after round: how often
// the rule's source came, how often the default came back, and the median time to the rule's source.
struct FocusSwitchRounds {
    int followed = 0;
    int restored = 0;
    qint64 medianMilliseconds = -1;
};
inline FocusSwitchRounds switchFocusRounds(int rounds, const std::function<void()>& focusRuled,
                                           const std::function<void()>& focusOther,
                                           const std::function<bool()>& ruledSourceIsCurrent,
                                           const std::function<bool()>& defaultIsCurrent) {
    FocusSwitchRounds result;
    std::vector<qint64> milliseconds;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        focusRuled();
        if (waitUntil(ruledSourceIsCurrent, std::chrono::milliseconds(5000))) {
            ++result.followed;
            milliseconds.push_back(timer.elapsed());
        }
        focusOther();
        if (waitUntil(defaultIsCurrent, std::chrono::milliseconds(5000))) ++result.restored;
    }
    if (!milliseconds.empty()) {
        std::sort(milliseconds.begin(), milliseconds.end());
        result.medianMilliseconds = milliseconds[milliseconds.size() / 2];
    }
    return result;
}

// Gives the private X server's keyboard these layouts as groups ("us,de": two groups).
inline void setKeyboardLayouts(const QString& layouts) {
    QProcess setxkbmap;
    setxkbmap.start("setxkbmap", {"-layout", layouts});
    ASSERT_TRUE(setxkbmap.waitForStarted(5000)) << "needs setxkbmap (x11-xkb-utils)";
    ASSERT_TRUE(setxkbmap.waitForFinished(10000));
    ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
}

namespace detail {
inline int countMappedWindowsUnder(Display* display, Window parent,
                                   const std::function<bool(Window)>& matches) {
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    int mapped = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (matches(children[i]) && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            ++mapped;
        mapped += countMappedWindowsUnder(display, children[i], matches);
    }
    if (children) XFree(children);
    return mapped;
}
// Windows come and go while the tree is walked: an error about one that went is not a failure.
inline int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}
} // namespace detail

// The top-level window of that title that is shown, or 0.
inline Window shownWindow(Display* display, const char* title) {
    const auto previous = XSetErrorHandler(detail::ignoreXErrors);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name) {
                if (std::string(name) == title) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

// How many windows anywhere on the screen are mapped, viewable and match.
inline int countMappedWindows(Display* display, const std::function<bool(Window)>& matches) {
    const auto previous = XSetErrorHandler(detail::ignoreXErrors);
    const int mapped = detail::countMappedWindowsUnder(display, DefaultRootWindow(display), matches);
    XSync(display, False);
    XSetErrorHandler(previous);
    return mapped;
}

// Asks the window to close as a window manager does when its close button is clicked.
inline void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

// A part of a window as it is on the screen now.
inline QImage grabWindow(Display* display, Window window, const QRect& area) {
    XImage* image = XGetImage(display, window, area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image) return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, QRgb(XGetPixel(image, x, y) | 0xff000000u));
    XDestroyImage(image);
    return picture;
}

// The screen as a picture in the temporary folder, kept when a step fails (where did the click land?);
// its path, or empty when it could not be written.
inline QString saveScreen(Display* display, const QString& name) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    const QImage picture =
        grabWindow(display, DefaultRootWindow(display), QRect(0, 0, attributes.width, attributes.height));
    const QString path = QDir::temp().filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

// The keyboard group the X server has selected now.
inline int serverGroup(Display* display) {
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    return state.group;
}

// An unmapped window of the application, as GTK names its windows.
inline Window applicationWindow(Display* display, const char* gtkApplicationID) {
    const Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    XChangeProperty(display, w, XInternAtom(display, "_GTK_APPLICATION_ID", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(gtkApplicationID), int(qstrlen(gtkApplicationID)));
    return w;
}

// What a window manager does when the user switches windows.
inline void activateWindow(Display* display, Window w) {
    unsigned long value = w;
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
    XSync(display, False);
}

} // namespace velmora::testing

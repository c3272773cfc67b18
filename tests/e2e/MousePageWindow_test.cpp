#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include "E2eSupport.h"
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
    QPoint middleChip{183, 249};          // "M" on the drawn mouse
    QRect gestureList{296, 190, 300, 60}; // ...fills the middle column with the button's gestures
    QPoint firstGestureRow{440, 210};     // "M · Click", the first row of BUTTON PRESS
    QRect editor{620, 130, 250, 250};     // ...opens the editor in the inspector
    QPoint actionField{740, 224};         // the editor's Action menu, Keyboard Shortcut its last entry
    QPoint recorder{710, 273};            // ...shows the shortcut recorder; Save moves down
    QRect recorderArea{630, 245, 160, 56};
    QPoint saveButton{703, 339};
};

// The top-level window of that title that is shown, or 0.
Window mousePageShownWindow(Display* display, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == title) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// Asks the window to close as a window manager does when its close button is clicked.
void mousePageRequestClose(Display* display, Window window) {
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
QImage mousePageGrab(Display* display, Window window, const QRect& area) {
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

// The screen as a picture, kept beside the test's output when a step fails (where did the click land?).
QString mousePageSaveScreen(Display* display, const QString& name) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            picture.setPixel(x, y, QRgb(XGetPixel(image, x, y) | 0xff000000u));
    XDestroyImage(image);
    const QString path = QDir::temp().filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

// The program binary on a private X server with room for its settings window, which it opens at its
// start on the Mouse page; the X server's virtual pointer is the one mouse it knows.
class MousePageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        // The virtual pointer dressed as a USB mouse 0x1234:0x5678: the program admits it as "4660:22136:".
        const int pointer = deviceIdNamed(client->display(), "Virtual core XTEST pointer");
        ASSERT_NE(pointer, 0);
        setIntegerProperty(client->display(), pointer, "Device Product ID", 32, {0x1234, 0x5678});
    }
    void TearDown() override {
        if (HasFailure() && client) {
            const QString shot =
                mousePageSaveScreen(client->display(), QStringLiteral("mouse-page-window-e2e"));
            std::cerr << "screen at the failure: " << shot.toStdString() << std::endl;
        }
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // Does what a person does and waits until the window shows its effect in the area: the program
    // draws only after it has laid out what the input changed, so the next click finds it in place.
    void actAndWaitForChange(Window window, const QRect& area, const std::function<void()>& act) {
        const QImage before = mousePageGrab(client->display(), window, area);
        ASSERT_FALSE(before.isNull());
        act();
        ASSERT_TRUE(
            waitUntil([&] { return mousePageGrab(client->display(), window, area) != before; }, 10000ms))
            << "the window did not react in (" << area.x() << "," << area.y() << " " << area.width() << "x"
            << area.height() << ")";
    }
    void clickAt(Window window, QPoint point) {
        xdotool({"mousemove", "--window", QString::number(window), QString::number(point.x()),
                 QString::number(point.y()), "click", "1"});
    }

    PrivateXServer xvfb{QStringLiteral("1280x800x24")};
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    MousePageWindowPoints points;
};

TEST_F(MousePageWindow, AMiddleClickMappedInTheWindowTypesItsShortcutOnceTheWindowIsClosed) {
    program.setQtPlatform(QStringLiteral("xcb"));                      // a real window to click in
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}}); // straight to the settings
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Mouse connected: Virtual core XTEST pointer [VID:0x1234 PID:0x5678]"));
    Window window = 0;
    ASSERT_TRUE(waitUntil([&] { return (window = mousePageShownWindow(client->display(), "Velmora")) != 0; },
                          15000ms))
        << "the settings window was not shown";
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

    mousePageRequestClose(client->display(), window);
    ASSERT_TRUE(waitUntil([&] { return mousePageShownWindow(client->display(), "Velmora") == 0; }, 5000ms))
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

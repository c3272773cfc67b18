#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include "E2eSupport.h"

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

Window keyboardPageShownWindow(Display* display, const char* title) {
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

void keyboardPageRequestClose(Display* display, Window window) {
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

QImage keyboardPageGrab(Display* display, Window window, const QRect& area) {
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

QString keyboardPageSaveScreen(Display* display, const QString& name) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    const QImage picture = keyboardPageGrab(display, DefaultRootWindow(display),
                                            QRect(0, 0, attributes.width, attributes.height));
    const QString path = QDir::temp().filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

// The program binary on a private X server, its settings window opened at its start.
class KeyboardPageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
    }
    void TearDown() override {
        if (HasFailure() && client) {
            const QString shot =
                keyboardPageSaveScreen(client->display(), QStringLiteral("keyboard-page-window-e2e"));
            std::cerr << "screen at the failure: " << shot.toStdString() << std::endl;
        }
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void actAndWaitForChange(Window window, const QRect& area, const std::function<void()>& act) {
        const QImage before = keyboardPageGrab(client->display(), window, area);
        ASSERT_FALSE(before.isNull());
        act();
        ASSERT_TRUE(
            waitUntil([&] { return keyboardPageGrab(client->display(), window, area) != before; }, 10000ms))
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
    KeyboardPageWindowPoints points;
};

TEST_F(KeyboardPageWindow, AShortcutMadeInTheWindowRunsItsActionInAnotherWindowOnceTheWindowIsClosed) {
    program.setQtPlatform(QStringLiteral("xcb"));
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
    ASSERT_TRUE(program.start());
    Window window = 0;
    ASSERT_TRUE(waitUntil(
        [&] { return (window = keyboardPageShownWindow(client->display(), "Velmora")) != 0; }, 15000ms))
        << "the settings window was not shown";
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

    keyboardPageRequestClose(client->display(), window);
    ASSERT_TRUE(waitUntil([&] { return keyboardPageShownWindow(client->display(), "Velmora") == 0; }, 5000ms))
        << "the window did not close";
    client->focus();
    xdotool({"key", "ctrl+alt+k"});
    EXPECT_TRUE(waitForEvent(*client, [&](const XEvent& e) {
        return isKeyEvent(e, KeyPress, XF86XK_AudioPlay, *client);
    })) << "the shortcut did not play";

    program.stop();
    PersistenceController persistence(program.storePath());
    const auto rows = persistence.viewContext().fetch<ActionMapping>(StoreQuery());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].triggerType.value_or(QString()).toStdString(), "keyboard");
    EXPECT_EQ(rows[0].actionType.value_or(QString()).toStdString(), "mediaControl");
}

} // namespace

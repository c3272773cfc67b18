#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include "E2eSupport.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Where a person clicks in the settings window (880x544 at its first opening, a 44 px toolbar above
// the pages), in window coordinates, and the part of the window each click changes.
struct InputSourcesWindowPoints {
    QPoint sidebarInputSources{28, 209}; // the third icon of the sidebar
    QRect contextColumn{60, 50, 210, 300};
    QPoint appRulesCategory{150, 261};
    QRect contentColumn{285, 114, 300, 200};
    QPoint addButton{567, 74};
    QRect inspector{605, 104, 270, 200};
    QPoint applicationField{760, 150};
    QPoint sourceField{740, 205};
    QPoint saveButton{691, 522}; // the footer's buttons sit at its leading end
};

Window inputSourcesShownWindow(Display* display, const char* title) {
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

QImage inputSourcesGrab(Display* display, Window window, const QRect& area) {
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

QString inputSourcesSaveScreen(Display* display, const QString& name) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    const QImage picture = inputSourcesGrab(display, DefaultRootWindow(display),
                                            QRect(0, 0, attributes.width, attributes.height));
    const QString path = QDir::temp().filePath(name + QStringLiteral(".png"));
    return picture.save(path) ? path : QString();
}

// The program binary on a private X server whose keymap has two groups, its settings window open; an
// application window the desktop lists as running.
class InputSourcesPageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to press keys and buttons";
        QProcess setxkbmap;
        setxkbmap.start("setxkbmap", {"-layout", "us,de"});
        ASSERT_TRUE(setxkbmap.waitForStarted(5000)) << "needs setxkbmap (x11-xkb-utils)";
        ASSERT_TRUE(setxkbmap.waitForFinished(10000));
        ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
    }
    void TearDown() override {
        if (HasFailure() && client) {
            const QString shot =
                inputSourcesSaveScreen(client->display(), QStringLiteral("input-sources-page-e2e"));
            std::cerr << "screen at the failure: " << shot.toStdString() << std::endl;
        }
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    int serverGroup() const {
        XkbStateRec state{};
        XkbGetState(client->display(), XkbUseCoreKbd, &state);
        return state.group;
    }
    // A window of the application, listed in the client list a window manager keeps.
    Window applicationWindow(const char* gtkApplicationID) const {
        Display* d = client->display();
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
        XChangeProperty(d, w, XInternAtom(d, "_GTK_APPLICATION_ID", False),
                        XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(gtkApplicationID),
                        int(qstrlen(gtkApplicationID)));
        unsigned long list = w;
        XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&list), 1);
        XSync(d, False);
        return w;
    }
    void activate(Window w) const {
        Display* d = client->display();
        unsigned long value = w;
        XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
        XSync(d, False);
    }
    void actAndWaitForChange(Window window, const QRect& area, const std::function<void()>& act) {
        const QImage before = inputSourcesGrab(client->display(), window, area);
        ASSERT_FALSE(before.isNull());
        act();
        ASSERT_TRUE(
            waitUntil([&] { return inputSourcesGrab(client->display(), window, area) != before; }, 10000ms))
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
    InputSourcesWindowPoints points;
};

TEST_F(InputSourcesPageWindow,
       AnApplicationRuleMadeInTheWindowSwitchesTheGroupWhenThatApplicationIsActivated) {
    const Window writer = applicationWindow("org.example.Writer");
    program.setQtPlatform(QStringLiteral("xcb"));                      // a real window to click in
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}}); // straight to the settings
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    Window window = 0;
    ASSERT_TRUE(waitUntil(
        [&] { return (window = inputSourcesShownWindow(client->display(), "Velmora")) != 0; }, 15000ms))
        << "the settings window was not shown";
    xdotool({"windowfocus", "--sync", QString::number(window)});

    // Input Sources, App Rules, Add; the running application; German (the second source by name); Save.
    // Each step waits for the window to show its effect; a step that shows none ends the test.
    actAndWaitForChange(window, points.contextColumn, [&] { clickAt(window, points.sidebarInputSources); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.contentColumn, [&] { clickAt(window, points.appRulesCategory); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] { clickAt(window, points.addButton); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] {
        clickAt(window, points.applicationField);
        xdotool({"key", "Down", "Return"}); // the first running application
    });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] {
        clickAt(window, points.sourceField);
        xdotool({"key", "Down", "Down", "Return"});
    });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] { clickAt(window, points.saveButton); });
    ASSERT_FALSE(HasFailure());

    ASSERT_EQ(serverGroup(), 0);
    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, 5000ms))
        << "the new rule's source was not selected";

    program.stop();
    PersistenceController persistence(program.storePath());
    const auto rules = persistence.viewContext().fetch<AppInputMapping>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].bundleID, "org.example.Writer");
    EXPECT_EQ(rules[0].sourceID, "xkb:de");
}

} // namespace

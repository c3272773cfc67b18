/*
 * Tests the workspace reader and the desktop switcher against a real X server that has no window
 * manager, with the test standing in for one. Each test starts a private server, connects a test
 * client and uses that client to write the window and root properties a window manager or
 * application would publish. The objects under test are not given the client's connection, so they
 * see those writes only once the server has them, which is why XSync comes before the checks.
 * Property reads are checked at once, while change notices arrive as events and are awaited with
 * waitUntil.
 */
#include "actions/SpaceSwitcher.h"
#include "platform/linux/X11SpaceSwitcher.h"
#include "platform/linux/X11Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Replaces a one-item root property; `type` is passed in because _NET_ACTIVE_WINDOW holds a
// window, not a cardinal. The value must be an unsigned long: Xlib takes format 32 data as an
// array of longs, even where a long has 64 bits.
void setCardinal(Display* display, const char* name, Atom type, unsigned long value) {
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False), type, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
    // Returns only after the server has handled the write and all requests buffered before it, so
    // callers may also rely on this to push out their own earlier changes.
    XSync(display, False);
}

// Only queues the write: the caller needs an XSync, or a later setCardinal, before another
// connection can count on seeing it. The length is in bytes, without a terminating zero.
void setText(Display* display, Window window, const char* name, const QByteArray& value) {
    XChangeProperty(display, window, XInternAtom(display, name, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.constData()), int(value.size()));
}

// The window is never mapped here; it can still carry properties and be named as active or listed.
Window makeWindow(Display* display) {
    return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
}

// The applications installed for a workspace: none but those the test writes, whatever this machine has.
struct Installed {
    QTemporaryDir data;
    Installed() { QDir(data.path()).mkpath(QStringLiteral("applications")); }
    // Returns void because ASSERT_TRUE needs that, and a failed open leaves only this function,
    // not the calling test.
    void write(const char* id, const QByteArray& body) const {
        QFile file(data.filePath(QStringLiteral("applications/") + QLatin1String(id)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The group header has to precede the keys, so `body` supplies just the lines that differ
        // between entries.
        file.write("[Desktop Entry]\nType=Application\n" + body);
    }
    ApplicationIdentity identity() const {
        return ApplicationIdentity(DesktopEntryIndex({data.path()}), {QStringLiteral("Velmora")});
    }
};

TEST(X11Workspace, FrontmostApplicationFollowsTheActiveWindowByDesktopIdOrClass) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient client; // Xvfb has no window manager: the test sets _NET_ACTIVE_WINDOW itself
    ASSERT_TRUE(client.ok());
    Display* d = client.display();
    // Each window tests a different source of identity; `bare` gets none, so it must read as
    // unknown.
    const Window terminal = makeWindow(d), editor = makeWindow(d), editorSecond = makeWindow(d),
                 files = makeWindow(d), bare = makeWindow(d), writer = makeWindow(d), own = makeWindow(d);
    char xtermName[] = "xterm", xtermClass[] = "XTerm", editorName[] = "editor", editorClass[] = "Editor";
    // An application whose entry names its windows' class: known by that class whichever name it shows.
    Installed installed;
    // The window carries the entry's id, yet the step for `writer` expects WriterWindow: the class
    // named by the entry wins over the id.
    installed.write("org.example.Writer.desktop", "Name=Writer\nExec=writer\nStartupWMClass=WriterWindow\n");
    setText(d, writer, "_GTK_APPLICATION_ID", "org.example.Writer");
    char ownName[] = "velmora", ownClass[] = "Velmora";
    XClassHint ownHint{ownName, ownClass};
    XSetClassHint(d, own, &ownHint);
    XClassHint xterm{xtermName, xtermClass};
    XSetClassHint(d, terminal, &xterm);
    for (Window w : {editor, editorSecond}) {
        setText(d, w, "_GTK_APPLICATION_ID", "org.example.Editor");
        XClassHint hint{editorName, editorClass};
        XSetClassHint(d, w, &hint);
    }
    // The value ends in .desktop, but the expected id is org.kde.dolphin, so the suffix has to be
    // dropped.
    setText(d, files, "_KDE_NET_WM_DESKTOP_FILE", "org.kde.dolphin.desktop");
    XSync(d, False);

    X11Workspace workspace({}, installed.identity());
    ASSERT_TRUE(workspace.isConnected());
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt) << "no active window yet";
    std::vector<std::optional<QString>> changes;
    workspace.observeFrontmostChanges([&](const std::optional<QString>& id) { changes.push_back(id); });

    // changesAfter is the running total of notices after the step, not the number the step adds.
    struct Step {
        Window window;
        std::optional<QString> expected;
        std::size_t changesAfter;
    };
    // A notice is due only when the id changes, not the window. Going from editor to editorSecond
    // keeps the total at 2, and going from bare to None keeps it at 4, as both are unknown.
    // Returning to terminal counts again and makes it 5.
    for (const Step& step :
         {Step{terminal, "XTerm", 1}, Step{editor, "org.example.Editor", 2},
          Step{editorSecond, "org.example.Editor", 2}, Step{files, "org.kde.dolphin", 3},
          Step{bare, std::nullopt, 4}, Step{None, std::nullopt, 4}, Step{terminal, "XTerm", 5},
          Step{writer, "WriterWindow", 6}, Step{own, "com.harbex.Velmora", 7}}) {
        setCardinal(d, "_NET_ACTIVE_WINDOW", XA_WINDOW, step.window);
        EXPECT_EQ(workspace.frontmostBundleID(), step.expected) << step.window;
        if (step.changesAfter > changes.size())
            EXPECT_TRUE(waitUntil([&] { return changes.size() >= step.changesAfter; })) << step.window;
        else
            waitUntil([] { return false; }, std::chrono::milliseconds(100)); // a change that must not come
        // Stops the test on a wrong count, since back() needs a non-empty vector and every later
        // total builds on this one.
        ASSERT_EQ(changes.size(), step.changesAfter) << step.window;
        EXPECT_EQ(changes.back(), step.expected);
    }

    // The process comes from the active window's _NET_WM_PID; a window without one is unknown (0).
    unsigned long editorPid = 4242;
    // Not synced on its own; the setCardinal that follows uses the same connection and carries it
    // to the server first.
    XChangeProperty(d, editor, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&editorPid), 1);
    setCardinal(d, "_NET_ACTIVE_WINDOW", XA_WINDOW, editor);
    EXPECT_EQ(workspace.frontmostProcessID(), 4242);
    setCardinal(d, "_NET_ACTIVE_WINDOW", XA_WINDOW, terminal);
    EXPECT_EQ(workspace.frontmostProcessID(), 0);

    // A window that is gone reads as unknown, never as an error.
    const Window gone = makeWindow(d);
    // Requests on one connection run in order, so the window is already destroyed when the
    // property names it. Xlib's default error handler ends the process on a BadWindow, so the
    // reads below must cope with that error themselves.
    XDestroyWindow(d, gone);
    setCardinal(d, "_NET_ACTIVE_WINDOW", XA_WINDOW, gone);
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt);
    EXPECT_EQ(workspace.frontmostProcessID(), 0);
}

TEST(X11Workspace, RunningApplicationsAreTheClientListsApplicationsEachOnce) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    X11TestClient client; // the test writes the client list a window manager keeps
    ASSERT_TRUE(client.ok());
    Display* d = client.display();
    X11Workspace workspace({}, Installed().identity());
    ASSERT_TRUE(workspace.isConnected());
    EXPECT_TRUE(workspace.runningApplicationIDs().empty()) << "no client list yet";

    const Window editor = makeWindow(d), editorSecond = makeWindow(d), terminal = makeWindow(d),
                 bare = makeWindow(d), gone = makeWindow(d);
    for (Window w : {editor, editorSecond})
        setText(d, w, "_GTK_APPLICATION_ID", "org.example.Editor");
    char xtermName[] = "xterm", xtermClass[] = "XTerm";
    XClassHint xterm{xtermName, xtermClass};
    XSetClassHint(d, terminal, &xterm);
    XDestroyWindow(d, gone);
    // The expected result keeps the order of first appearance: terminal gives XTerm, editor gives
    // its id, bare and gone give nothing, and editorSecond repeats an id already present.
    const unsigned long clients[] = {terminal, editor, bare, gone, editorSecond};
    int notices = 0, others = 0;
    const int observation = workspace.observeRunningApplications([&] { ++notices; });
    ASSERT_NE(observation, 0);
    const int other = workspace.observeRunningApplications([&] { ++others; });
    XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(clients), 5);
    XSync(d, False);
    EXPECT_EQ(workspace.runningApplicationIDs(), (std::vector<QString>{"XTerm", "org.example.Editor"}));
    // The window manager's list changing is a notice to every observer until it stops observing; the
    // active window changing is none.
    EXPECT_TRUE(waitUntil([&] { return notices == 1 && others == 1; })) << notices << " " << others;
    workspace.stopObservingRunningApplications(other);
    // Written before the second list change, so a wrong notice for it would bring the total to 3
    // and fail the check after the extra wait.
    setCardinal(d, "_NET_ACTIVE_WINDOW", XA_WINDOW, terminal);
    XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(clients), 2);
    XSync(d, False);
    EXPECT_TRUE(waitUntil([&] { return notices == 2; })) << notices;
    waitUntil([] { return false; }, std::chrono::milliseconds(100)); // a notice that must not come
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(workspace.runningApplicationIDs(), (std::vector<QString>{"XTerm", "org.example.Editor"}));
    workspace.stopObservingRunningApplications(observation);
}

// What lies on top at a point is the stacking order's to say, not the windows' positions: a covered
// window, one unmapped and one gone take nothing.
TEST(X11Workspace, TheWindowOnTopAtAPointFollowsTheStackingOrder) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    Display* d = client.display();
    X11Workspace workspace({}, Installed().identity());
    ASSERT_TRUE(workspace.isConnected());
    const Window root = DefaultRootWindow(d);
    // `lower` covers x 300 to 499 and y 200 to 399, `upper` x 400 to 599 and y 300 to 449. They
    // overlap at (450, 350), while (350, 250) is in `lower` alone and (550, 430) in `upper` alone.
    const Window lower = XCreateSimpleWindow(d, root, 300, 200, 200, 200, 0, 0, 0);
    const Window upper = XCreateSimpleWindow(d, root, 400, 300, 200, 150, 0, 0, 0);
    const Window hidden = XCreateSimpleWindow(d, root, 300, 200, 300, 250, 0, 0, 0);
    const Window gone = XCreateSimpleWindow(d, root, 300, 200, 300, 250, 0, 0, 0);
    // `hidden` is left out on purpose: it spans both windows and was created above them, so it
    // would win at each point if unmapped windows counted.
    for (Window w : {lower, upper, gone})
        XMapWindow(d, w);
    XDestroyWindow(d, gone);
    XSync(d, False);

    // No window manager: the root's children, bottom to top.
    EXPECT_EQ(workspace.topWindowAt({450, 350}), upper);
    EXPECT_EQ(workspace.topWindowAt({350, 250}), lower);
    EXPECT_EQ(workspace.topWindowAt({599, 449}), upper);
    EXPECT_NE(workspace.topWindowAt({600, 450}), upper) << "the window ends before its width";
    XRaiseWindow(d, lower);
    XSync(d, False);
    EXPECT_EQ(workspace.topWindowAt({450, 350}), lower);

    // A window manager's order wins over the server's.
    auto stack = [&](std::vector<unsigned long> windows) {
        // The list runs from bottom to top, and the last argument counts windows, not bytes.
        XChangeProperty(d, root, XInternAtom(d, "_NET_CLIENT_LIST_STACKING", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(windows.data()),
                        int(windows.size()));
        XSync(d, False);
    };
    // The server still has `lower` raised, so `upper` at the overlap shows that the list decides.
    // The unmapped and the destroyed window are listed topmost and have to be passed over.
    stack({lower, upper, hidden, gone});
    EXPECT_EQ(workspace.topWindowAt({450, 350}), upper);
    EXPECT_EQ(workspace.topWindowAt({350, 250}), lower);
    EXPECT_EQ(workspace.topWindowAt({550, 430}), upper);
    stack({upper, lower});
    EXPECT_EQ(workspace.topWindowAt({450, 350}), lower);
    EXPECT_EQ(workspace.topWindowAt({550, 430}), upper);
    EXPECT_EQ(workspace.topWindowAt({10, 470}), std::nullopt) << "no managed window there";
}

// Gives each test a server and a client in the window manager's role. A fatal failure in SetUp
// keeps the test body from running, so tests may use `client` without checking it.
class X11Spaces : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        // The test client plays the window manager: it receives the desktop requests.
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        // Desktop requests are sent to the root window for whoever selected this mask; without it
        // the client would receive none. The XSync puts the selection in force before a test sends
        // anything.
        XSelectInput(client->display(), DefaultRootWindow(client->display()), SubstructureRedirectMask);
        XSync(client->display(), False);
    }
    void publishDesktops(unsigned long count, unsigned long current) {
        setCardinal(client->display(), "_NET_NUMBER_OF_DESKTOPS", XA_CARDINAL, count);
        setCardinal(client->display(), "_NET_CURRENT_DESKTOP", XA_CARDINAL, current);
    }
    // Gives the desktop index a request asks for, or -1, which is no valid index, when the wait
    // yields no such message.
    long nextRequestedDesktop() {
        const Atom current = XInternAtom(client->display(), "_NET_CURRENT_DESKTOP", False);
        const XEvent request = client->waitFor(
            [&](const XEvent& e) { return e.type == ClientMessage && e.xclient.message_type == current; });
        return request.type == ClientMessage ? request.xclient.data.l[0] : -1;
    }

    // Declared before `client` so that it is destroyed after it: the client's connection closes
    // while the server is still there.
    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
};

TEST_F(X11Spaces, SwitchingLeftAndRightAsksForTheNeighbouringDesktop) {
    X11SpaceSwitcher poster;
    // The same object is used again after the desktops are published, so this early failure must
    // not stick.
    EXPECT_FALSE(poster.resolveDockSwipeFunctions()) << "no EWMH desktops published yet";
    publishDesktops(3, 1);
    SpaceSwitcher switcher(poster);
    switcher.switchSpace(SpaceSwitchDirection::left);
    EXPECT_EQ(nextRequestedDesktop(), 0);
    // Nobody acts on the requests, so the published current desktop is still 1 after the left
    // switch, and right asks for 2 rather than 1.
    switcher.switchSpace(SpaceSwitchDirection::right);
    EXPECT_EQ(nextRequestedDesktop(), 2);

    // At the first desktop there is nothing to the left: no request; the next one is the right switch.
    publishDesktops(3, 0);
    switcher.switchSpace(SpaceSwitchDirection::left);
    switcher.switchSpace(SpaceSwitchDirection::right);
    EXPECT_EQ(nextRequestedDesktop(), 1);
    publishDesktops(3, 2);
    // With three desktops the last index is 2, so there is no desktop further right, and the call
    // still has to report success.
    EXPECT_TRUE(poster.switchDesktop(1)) << "the last desktop is an edge, not a failure";
    EXPECT_FALSE(poster.postMagnify(GesturePhase::began, 0.1));
}

} // namespace

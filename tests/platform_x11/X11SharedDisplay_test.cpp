#include "platform/linux/X11Connection.h"
#include "platform/linux/X11SharedDisplay.h"
#include "platform/linux/X11TrayWatch.h"
#include "platform/linux/X11Workspace.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include "support/XEmbedTray.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

void setActiveWindow(Display* display, Window window) {
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&window), 1);
    XSync(display, False);
}

// Runs the event loop as the program does, sleeping when there is nothing to do, until the condition
// holds or the bound passes.
bool runLoopUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = 3000ms) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    check.start(5);
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// The frontmost-window watch selects property changes on the root window, the tray watch structure
// changes; on one connection the server keeps one mask for both, so each must keep the other's.
TEST(X11SharedDisplay, TwoServicesOnTheRootWindowBothGetTheirEventsWhileEitherLives) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient other;
    ASSERT_TRUE(other.ok());
    char name[] = "xterm", className[] = "XTerm";
    XClassHint hint{name, className};
    XSetClassHint(other.display(), other.window(), &hint);
    XSync(other.display(), False);

    auto workspace = std::make_unique<X11Workspace>();
    std::vector<std::optional<QString>> frontmost;
    workspace->observeFrontmostChanges([&](const std::optional<QString>& id) { frontmost.push_back(id); });
    auto trayWatch = std::make_unique<X11TrayWatch>();
    int traysCame = 0;
    QObject::connect(trayWatch.get(), &X11TrayWatch::trayCame, [&] { ++traysCame; });

    setActiveWindow(other.display(), other.window());
    EXPECT_TRUE(waitUntil([&] { return frontmost.size() == 1; })) << "the watch made first lost its events";
    {
        XEmbedTray tray;
        ASSERT_TRUE(tray.ok());
        EXPECT_TRUE(waitUntil([&] { return traysCame == 1; })) << "the tray watch got no event";
    }

    // One service gone: its selection goes, the other's stays.
    trayWatch.reset();
    setActiveWindow(other.display(), None);
    EXPECT_TRUE(waitUntil([&] { return frontmost.size() == 2; })) << "the watch lost its selection";
    workspace.reset();
    trayWatch = std::make_unique<X11TrayWatch>();
    QObject::connect(trayWatch.get(), &X11TrayWatch::trayCame, [&] { ++traysCame; });
    XEmbedTray again;
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(waitUntil([&] { return traysCame == 2; }))
        << "a new tray watch on a new connection got nothing";
}

// A round trip made outside the notifier reads the events that came before its reply into Xlib's
// queue; the socket then has nothing to announce, yet they must still reach the listener.
TEST(X11SharedDisplay, AnEventARequestReadAlongIsDeliveredBeforeTheLoopSleeps) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient other;
    ASSERT_TRUE(other.ok());
    const auto shared = X11SharedDisplay::acquire();
    ASSERT_TRUE(shared);
    Display* display = shared->get();
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    int changes = 0;
    const auto listener = shared->listen(
        [&](XEvent& event) {
            if (event.type == PropertyNotify && event.xproperty.atom == active) ++changes;
        },
        {PropertyChangeMask, {}});
    ASSERT_TRUE(listener);

    for (int change = 1; change <= 3; ++change) {
        setActiveWindow(other.display(), change % 2 ? other.window() : None); // the server has sent it
        XSync(display, False); // the reply comes after the event: both are read now
        ASSERT_GT(XEventsQueued(display, QueuedAlready), 0) << "the event was not read along";
        EXPECT_TRUE(runLoopUntil([&] { return changes == change; })) << "change " << change << " stranded";
    }
}

// XI2 selections are kept per client and window too, and a cookie's data can be fetched only once:
// listeners selecting different XI2 events each keep theirs, and each sees the event's data.
TEST(X11SharedDisplay, XInputSelectionsAreJoinedAndEveryListenerSeesTheCookiesData) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    const auto shared = X11SharedDisplay::acquire();
    ASSERT_TRUE(shared);
    ASSERT_GE(shared->xinputVersion(), 202);
    const int opcode = shared->xinputOpcode();
    const auto hierarchyChanges = [opcode](int& count) {
        return [opcode, &count](XEvent& event) {
            if (event.type == GenericEvent && event.xcookie.extension == opcode &&
                event.xcookie.evtype == XI_HierarchyChanged && event.xcookie.data)
                ++count;
        };
    };
    int first = 0, second = 0;
    const auto hierarchy = shared->listen(hierarchyChanges(first), {0, {XI_HierarchyChanged}});
    auto rawKeys = shared->listen(hierarchyChanges(second), {0, {XI_RawKeyRelease}});
    ASSERT_TRUE(hierarchy && rawKeys);

    // Another program adds a master device, then takes it away.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    int major = 2, minor = 2;
    ASSERT_EQ(XIQueryVersion(other, &major, &minor), Success);
    char masterName[] = "shared display test";
    XIAddMasterInfo add{XIAddMaster, masterName, True, True};
    XIChangeHierarchy(other, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
    XSync(other, False);
    EXPECT_TRUE(waitUntil([&] { return first > 0 && second > 0; }))
        << "hierarchy listener saw " << first << ", the other " << second;

    rawKeys.reset();
    const int seen = first;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(other, XIAllMasterDevices, &count);
    int added = 0;
    for (int i = 0; i < count; ++i)
        if (devices[i].use == XIMasterPointer && QByteArray(devices[i].name).startsWith(masterName))
            added = devices[i].deviceid;
    XIFreeDeviceInfo(devices);
    ASSERT_NE(added, 0);
    XIRemoveMasterInfo remove{XIRemoveMaster, added, XIFloating, 0, 0};
    XIChangeHierarchy(other, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&remove), 1);
    XSync(other, False);
    EXPECT_TRUE(waitUntil([&] { return first > seen; })) << "the other listener took the selection with it";
    XCloseDisplay(other);
}

// A service that stops and starts again (a watch made anew, a tap let go and attached again) on the
// same connection gets its XI2 events again: the selection taken back is made again.
TEST(X11SharedDisplay, AnXInputSelectionTakenBackAndMadeAgainDeliversAgain) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    const auto shared = X11SharedDisplay::acquire();
    ASSERT_TRUE(shared);
    ASSERT_GE(shared->xinputVersion(), 200);
    const int opcode = shared->xinputOpcode();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    int motions = 0;
    for (int round = 1; round <= 2; ++round) {
        motions = 0;
        const auto listener = shared->listen(
            [&](XEvent& event) {
                if (event.type == GenericEvent && event.xcookie.extension == opcode &&
                    event.xcookie.evtype == XI_RawMotion)
                    ++motions;
            },
            {0, {XI_RawMotion}});
        ASSERT_TRUE(listener);
        XSync(shared->get(), False); // selected before the pointer moves
        XTestFakeMotionEvent(other, -1, 10 * round, 20 * round, CurrentTime);
        XSync(other, False);
        EXPECT_TRUE(waitUntil([&] { return motions > 0; })) << "round " << round;
    }
    XCloseDisplay(other);
}

} // namespace

namespace {

// Error traps on a real server: each trap gets exactly its own requests' errors, and a trap around
// requests that already have their answers costs no extra round trip (a start makes dozens of traps).
TEST(X11ErrorTrap, CatchesOnlyItsOwnErrorsAndSkipsRoundTripsThatAreAlreadyAnswered) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    Display* display = client.display();
    const Window missing = client.window() + 0x1000; // an id of this client's that names no window
    const Atom name = XInternAtom(display, "WM_NAME", False);
    unsigned char* data = nullptr;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;

    // An error of a request made before the trap, still unanswered, is not the trap's.
    XMapWindow(display, missing);
    {
        X11ErrorTrap trap(display);
        EXPECT_TRUE(trap.sync().empty());
        // A void request's error comes only with a round trip: sync() makes one.
        XMapWindow(display, missing);
        EXPECT_EQ(trap.sync(), std::vector<int>{BadWindow});
        // A request with a reply brings its error with the reply: nothing more is asked of the server.
        const unsigned long sent = XNextRequest(display);
        XGetWindowProperty(display, missing, name, 0, 1, False, AnyPropertyType, &type, &format, &items,
                           &after, &data);
        EXPECT_EQ(trap.sync(), std::vector<int>{BadWindow});
        EXPECT_EQ(XNextRequest(display), sent + 1);
        // A reply also brings the errors of the unanswered requests sent before it.
        XMapWindow(display, missing);
        XGetWindowProperty(display, client.window(), name, 0, 1, False, AnyPropertyType, &type, &format,
                           &items, &after, &data);
        if (data) XFree(data);
        data = nullptr;
        EXPECT_EQ(trap.sync(), std::vector<int>{BadWindow});
    }
    // A trap over answered requests opens and closes without a round trip.
    const unsigned long sent = XNextRequest(display);
    {
        X11ErrorTrap trap(display);
        ASSERT_EQ(XGetWindowProperty(display, client.window(), name, 0, 1, False, AnyPropertyType, &type,
                                     &format, &items, &after, &data),
                  Success);
        if (data) XFree(data);
        EXPECT_TRUE(trap.sync().empty());
    }
    EXPECT_EQ(XNextRequest(display), sent + 1);
    // An error left unsynced when a trap closes is still caught by it, not reported later.
    {
        X11ErrorTrap trap(display);
        XMapWindow(display, missing);
    }
    X11ErrorTrap next(display);
    EXPECT_TRUE(next.sync().empty());
}

} // namespace

/*
 * Checks that the show-desktop command asks the window manager for the opposite of its current
 * state, and sends nothing where the request would not be served. A test starts a private X server
 * and connects a small window manager of its own, which publishes properties on the root window.
 * The command then runs over a separate connection, and the manager reads the resulting client
 * message from its event queue. The server has to be made before the manager, and so outlives it,
 * as locals are destroyed in reverse order.
 */
#include "platform/linux/LinuxDesktopCommands.h"
#include "platform/linux/X11ShowDesktop.h"

#include <chrono>
#include <poll.h>

#include <gtest/gtest.h>

// Xlib names a macro Status: the result's status is read before its headers.
namespace {
// With Xlib's macro in force, Status::unsupported would read int::unsupported and not compile, so
// the tests below go through this helper.
bool showDesktopUnsupported(const velmora::DesktopCommandResult& result) {
    return result.status == velmora::DesktopCommandResult::Status::unsupported;
}
} // namespace

#include "support/X11TestClient.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The test plays the window manager: it redirects the root window's children, announces (or not)
// the show-desktop hint and its current value, and reads the requests sent to it.
class ShowDesktopWindowManager {
public:
    // A null name takes the display from DISPLAY, so the private server must be up first. Callers
    // check ok() before anything else, since announce and nextRequest need an open display.
    ShowDesktopWindowManager() : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        root_ = DefaultRootWindow(display_);
        showing_ = XInternAtom(display_, "_NET_SHOWING_DESKTOP", False);
        // Requests to a window manager are sent to the root window with these two masks, so
        // selecting them delivers the messages here. The X server grants SubstructureRedirectMask
        // to one client at a time.
        XSelectInput(display_, root_, SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~ShowDesktopWindowManager() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }

    void announce(bool supported, std::optional<long> showing) {
        const Atom supportedAtom = XInternAtom(display_, "_NET_SUPPORTED", False);
        if (supported) {
            // Xlib takes format 32 data as an array of long, even where long has 64 bits; Atom and
            // the long in showing both fit that.
            const Atom list[] = {XInternAtom(display_, "_NET_ACTIVE_WINDOW", False), showing_};
            XChangeProperty(display_, root_, supportedAtom, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(list), 2);
        } else {
            XDeleteProperty(display_, root_, supportedAtom);
        }
        if (showing)
            XChangeProperty(display_, root_, showing_, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&*showing), 1);
        else
            XDeleteProperty(display_, root_, showing_);
        // The command reads these properties over another connection, so they must have reached
        // the server before it runs.
        XSync(display_, False);
    }

    // The data of the next show-desktop request, or nothing within the bound.
    std::optional<long> nextRequest(std::chrono::milliseconds bound = std::chrono::milliseconds(2000)) {
        // A fixed deadline: events other than the request do not prolong the wait.
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (true) {
            // Drained before polling, because Xlib may already have read events off the socket
            // into its own queue, where poll would not see them.
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == ClientMessage && event.xclient.message_type == showing_)
                    return event.xclient.data.l[0];
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&descriptor, 1, int(left.count()));
        }
    }

private:
    Display* display_;
    Window root_ = 0;
    Atom showing_ = 0;
};

TEST(X11ShowDesktop, TheRequestFlipsTheWindowManagersCurrentState) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << xvfb.problem().toStdString();
    ShowDesktopWindowManager manager;
    ASSERT_TRUE(manager.ok());
    struct Row {
        bool supported;
        std::optional<long> showing;
        std::optional<long> requested; // nothing: unsupported, no request
    };
    // The last row keeps a current value of 0 but withdraws _NET_SUPPORTED: support decides, not
    // the presence of a value.
    const Row rows[] = {
        {true, 0L, 1L},
        {true, 1L, 0L},
        {true, std::nullopt, 1L}, // no value yet: the desktop is not shown
        {false, 0L, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.supported ? "supported" : "not supported");
        manager.announce(row.supported, row.showing);
        const DesktopCommandResult result = toggleX11ShowingDesktop();
        if (!row.requested) {
            EXPECT_TRUE(showDesktopUnsupported(result));
            // Showing that nothing comes takes the whole wait, hence the short bound; the default
            // of 2000 ms used below ends as soon as a request arrives.
            EXPECT_FALSE(manager.nextRequest(std::chrono::milliseconds(200)))
                << "sent a request nobody serves";
            continue;
        }
        EXPECT_TRUE(result.ok()) << result.reason.toStdString();
        EXPECT_EQ(manager.nextRequest(), row.requested);
    }
}

TEST(X11ShowDesktop, NoDisplayOrAWaylandSessionIsUnsupported) {
    const DesktopCommandResult noDisplay = toggleX11ShowingDesktop(":349.7");
    EXPECT_TRUE(showDesktopUnsupported(noDisplay));
    EXPECT_FALSE(noDisplay.reason.isEmpty());

    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << xvfb.problem().toStdString();
    ShowDesktopWindowManager manager;
    ASSERT_TRUE(manager.ok());
    // The hints promise support, so the session's wayland flag alone makes the difference between
    // the two runs below.
    manager.announce(true, 0L);
    LinuxDesktopSession session; // no session bus: no desktop shell either
    session.wayland = true;
    LinuxDesktopCommands commands(session);
    EXPECT_TRUE(showDesktopUnsupported(commands.run(DesktopCommand::showDesktop)));
    EXPECT_FALSE(manager.nextRequest(std::chrono::milliseconds(200))) << "X11 hints reach no Wayland window";
    session.wayland = false;
    LinuxDesktopCommands onX11(session);
    EXPECT_TRUE(onX11.run(DesktopCommand::showDesktop).ok());
    // The announced state is still 0, so the request asks for 1.
    EXPECT_EQ(manager.nextRequest(), 1L);
}

} // namespace

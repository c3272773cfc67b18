/*
 * Turns the last frame of a swipe into a request that the window manager show the neighbouring
 * desktop. postDockSwipe() drops the earlier frames and hands the sign of the last one to
 * switchDesktop(), which reads the desktop count and current index from the root window and sends
 * a client message with the new index. resolveDockSwipeFunctions() checks beforehand that the same
 * two properties can be read.
 */
#include "platform/linux/X11SpaceSwitcher.h"

#include "core/AppLog.h"

#include <X11/Xlib.h>

namespace velmora {

X11SpaceSwitcher::X11SpaceSwitcher(const QByteArray& displayName) : display_(displayName) {}

bool X11SpaceSwitcher::resolveDockSwipeFunctions() {
    std::lock_guard lock(mutex_);
    Display* display = display_.get();
    if (!display) return false;
    const Window root = DefaultRootWindow(display);
    return readCardinals(display, root, x11Atom(display, "_NET_NUMBER_OF_DESKTOPS")) &&
           readCardinals(display, root, x11Atom(display, "_NET_CURRENT_DESKTOP"));
}

GestureEventPoster::DockSwipeResult X11SpaceSwitcher::postDockSwipe(GesturePhase phase, double progress,
                                                                    std::optional<double>) {
    // Only the last frame decides; its progress is positive towards the left.
    if (phase != GesturePhase::ended || progress == 0)
        return display_.get() ? DockSwipeResult::posted : DockSwipeResult::swipeEventCreateFailed;
    // switchDesktop() locks the mutex itself and std::mutex is not recursive, so it must not be
    // held here.
    return switchDesktop(progress > 0 ? -1 : 1) ? DockSwipeResult::posted
                                                : DockSwipeResult::swipeEventCreateFailed;
}

bool X11SpaceSwitcher::switchDesktop(int delta) {
    std::lock_guard lock(mutex_);
    Display* display = display_.get();
    if (!display) return false;
    const Window root = DefaultRootWindow(display);
    const auto count = readCardinals(display, root, x11Atom(display, "_NET_NUMBER_OF_DESKTOPS"));
    const auto current = readCardinals(display, root, x11Atom(display, "_NET_CURRENT_DESKTOP"));
    if (!count || !current || count->empty() || current->empty()) return false;
    // Signed arithmetic keeps the edge visible: desktop 0 with delta -1 gives -1, not a huge
    // unsigned index. With 4 desktops, 3 + 1 = 4 is out of range too.
    const long target = long(current->front()) + delta;
    if (target < 0 || target >= long(count->front())) {
        logInfo(QStringLiteral("x11_space_switch_at_edge desktop=%1").arg(current->front()));
        return true; // like the system at the last Space: nothing to switch to, not a failure
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = x11Atom(display, "_NET_CURRENT_DESKTOP");
    event.xclient.format = 32;
    event.xclient.data.l[0] = target;
    event.xclient.data.l[1] = CurrentTime;
    const Status sent =
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // The message may otherwise sit in Xlib's output buffer. The status says that it could be
    // sent, not that the desktop changed.
    XFlush(display);
    return sent != 0;
}

} // namespace velmora

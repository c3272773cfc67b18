/*
 * Asks the window manager to show the desktop, or to bring the windows back, whichever is the
 * opposite of the current state. It checks that the window manager announces the feature, reads
 * the state from the root window and sends the request there as a client message.
 */
#include "platform/linux/X11ShowDesktop.h"

#include "platform/linux/X11SharedDisplay.h"

#include <QCoreApplication>

#include <algorithm>

#include <X11/Xlib.h>

namespace velmora {

DesktopCommandResult toggleX11ShowingDesktop(const QByteArray& displayName) {
    const X11Look display(displayName);
    if (!display.get()) return DesktopCommandResult::unsupported(x11UnavailableReason(displayName));
    const Window root = DefaultRootWindow(display.get());
    const X11Atom showing = x11Atom(display.get(), "_NET_SHOWING_DESKTOP");
    const auto supported = readCardinals(display.get(), root, x11Atom(display.get(), "_NET_SUPPORTED"));
    if (!supported || std::find(supported->begin(), supported->end(), showing) == supported->end())
        return DesktopCommandResult::unsupported(QCoreApplication::translate(
            "velmora::DesktopCommands", "The window manager does not offer to show the desktop."));
    const auto current = readCardinals(display.get(), root, showing);
    // A missing or empty property counts as "not shown", so the request then asks for 1.
    const bool shown = current && !current->empty() && current->front() != 0;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = showing;
    event.xclient.format = 32;
    event.xclient.data.l[0] = shown ? 0 : 1;
    X11ErrorTrap trap(display.get());
    const Status sent =
        XSendEvent(display.get(), root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // A zero status tells of a local failure, while the server's errors arrive only with the sync.
    // Success means the message was sent, not that the window manager has acted on it.
    if (sent == 0 || !trap.sync().empty())
        return DesktopCommandResult::failed(QCoreApplication::translate(
            "velmora::DesktopCommands", "The X server refused the show-desktop request."));
    return DesktopCommandResult::done();
}

} // namespace velmora

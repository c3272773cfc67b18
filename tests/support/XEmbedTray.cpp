/*
 * Claims the screen's tray selection for a test window and then broadcasts that a manager is
 * present, so that icons know where to send dock requests.
 */
#include "support/XEmbedTray.h"

#include <string>

namespace velmora::testing {

XEmbedTray::XEmbedTray() {
    if (!window_.ok()) return;
    Display* display = window_.display();
    const Atom selection =
        XInternAtom(display, ("_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display))).c_str(), False);
    opcode_ = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
    XSetSelectionOwner(display, selection, window_.window(), CurrentTime);
    // XSetSelectionOwner reports no outcome, so ownership is read back; on a mismatch nothing is
    // announced and ok() stays false.
    if (XGetSelectionOwner(display, selection) != window_.window()) return;
    XEvent manager{};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = DefaultRootWindow(display);
    manager.xclient.message_type = XInternAtom(display, "MANAGER", False);
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = long(selection);
    manager.xclient.data.l[2] = long(window_.window());
    XSendEvent(display, DefaultRootWindow(display), False, StructureNotifyMask, &manager);
    XSync(display, False);
    owner_ = true;
}

Window XEmbedTray::waitForDockRequest(std::chrono::milliseconds bound) {
    const XEvent request = window_.waitFor(
        [&](const XEvent& e) {
            return e.type == ClientMessage && e.xclient.message_type == opcode_ &&
                   e.xclient.data.l[1] == 0; // SYSTEM_TRAY_REQUEST_DOCK
        },
        bound);
    // An event of another type means that no dock request came in time; a request carries the
    // icon's window in its third value.
    return request.type == ClientMessage ? Window(request.xclient.data.l[2]) : 0;
}

} // namespace velmora::testing

#include "platform/linux/X11TrayWatch.h"

#include <X11/Xlib.h>

namespace velmora {

X11TrayWatch::X11TrayWatch(QObject* parent) : SystemTrayWatch(parent), display_(X11SharedDisplay::acquire()) {
    if (!display_) return;
    Display* display = display_->get();
    selection_ = x11Atom(
        display, QByteArray("_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display))).constData());
    manager_ = x11Atom(display, "MANAGER");
    // A tray manager that takes the selection sends MANAGER to the root window for StructureNotify.
    listener_ = display_->listen([this](XEvent& event) { handleEvent(event); }, {StructureNotifyMask, {}});
}

X11TrayWatch::~X11TrayWatch() {
    listener_.reset(); // before the connection it listens on
}

bool X11TrayWatch::trayPresent() {
    if (!display_) return false;
    return XGetSelectionOwner(display_->get(), selection_) != None;
}

void X11TrayWatch::handleEvent(const XEvent& event) {
    if (event.type == ClientMessage && event.xclient.message_type == manager_ &&
        X11Atom(event.xclient.data.l[1]) == selection_)
        emit trayCame();
}

} // namespace velmora

#include "platform/linux/X11TrayWatch.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

namespace velmora {

X11TrayWatch::X11TrayWatch(QObject* parent) : QObject(parent), display_(openX11Display()) {
    Display* display = display_.get();
    if (!display) return;
    selection_ = x11Atom(
        display, QByteArray("_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display))).constData());
    manager_ = x11Atom(display, "MANAGER");
    // A tray manager that takes the selection sends MANAGER to the root window for StructureNotify.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    XFlush(display);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &X11TrayWatch::processPendingEvents);
}

X11TrayWatch::~X11TrayWatch() = default;

bool X11TrayWatch::trayPresent() {
    Display* display = display_.get();
    if (!display) return false;
    const bool present = XGetSelectionOwner(display, selection_) != None;
    // The reply may have brought events along that the socket will not signal again.
    if (XEventsQueued(display, QueuedAlready) > 0)
        QMetaObject::invokeMethod(this, &X11TrayWatch::processPendingEvents, Qt::QueuedConnection);
    return present;
}

void X11TrayWatch::processPendingEvents() {
    Display* display = display_.get();
    if (!display) return;
    bool came = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == manager_ &&
            X11Atom(event.xclient.data.l[1]) == selection_)
            came = true;
    }
    if (came) emit trayCame();
}

} // namespace velmora

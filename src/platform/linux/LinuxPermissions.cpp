#include "platform/linux/LinuxPermissions.h"

#include "platform/linux/X11Connection.h"

#include <QCoreApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace velmora {

namespace {

QString displayName() {
    return QString::fromLocal8Bit(qgetenv("DISPLAY"));
}

bool hasXInput22(Display* display) {
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return false;
    int major = 2, minor = 2;
    return XIQueryVersion(display, &major, &minor) == Success && major * 100 + minor >= 202;
}

} // namespace

PermissionStatus LinuxPermissions::accessibility() {
    const X11DisplayPtr display = openX11Display();
    if (!display) return {false, x11UnavailableReason()};
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display.get(), "XTEST", &opcode, &event, &error))
        return {false, QCoreApplication::translate("velmora::LinuxPermissions",
                                                   "the X display \"%1\" has no XTest extension")
                           .arg(displayName())};
    return {true, {}};
}

PermissionStatus LinuxPermissions::inputMonitoring() {
    const X11DisplayPtr display = openX11Display();
    if (!display) return {false, x11UnavailableReason()};
    if (!hasXInput22(display.get()))
        return {false, QCoreApplication::translate(
                           "velmora::LinuxPermissions",
                           "the X display \"%1\" has no XInput extension 2.2 or newer (raw mouse "
                           "button events)")
                           .arg(displayName())};
    return {true, {}};
}

bool LinuxPermissions::openPrivacyPane(PrivacyPane) {
    return false;
}

} // namespace velmora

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

LinuxPermissions::Answers LinuxPermissions::answers() {
    const QByteArray name = qgetenv("DISPLAY");
    std::lock_guard lock(mutex_);
    if (answers_ && answers_->display == name) return *answers_;
    const X11DisplayPtr display = openX11Display();
    if (!display) {
        const PermissionStatus unavailable{false, x11UnavailableReason()};
        return {name, unavailable, unavailable}; // asked again next time: the server may come up
    }
    Answers answers{name, {true, {}}, {true, {}}};
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display.get(), "XTEST", &opcode, &event, &error))
        answers.accessibility = {false,
                                 QCoreApplication::translate("velmora::LinuxPermissions",
                                                             "the X display \"%1\" has no XTest extension")
                                     .arg(displayName())};
    if (!hasXInput22(display.get()))
        answers.inputMonitoring = {
            false,
            QCoreApplication::translate("velmora::LinuxPermissions",
                                        "the X display \"%1\" has no XInput extension 2.2 or newer (raw "
                                        "mouse button events)")
                .arg(displayName())};
    answers_ = answers;
    return answers;
}

PermissionStatus LinuxPermissions::accessibility() {
    return answers().accessibility;
}

PermissionStatus LinuxPermissions::inputMonitoring() {
    return answers().inputMonitoring;
}

bool LinuxPermissions::openPrivacyPane(PrivacyPane) {
    return false;
}

} // namespace velmora

/*
 * Reports whether the X display offers what sending input and watching raw mouse buttons need.
 * Both questions are answered together by answers(), which keeps the result for the display name
 * it was found under. A failure to connect is not kept.
 */
#include "platform/linux/LinuxPermissions.h"

#include "platform/linux/X11SharedDisplay.h"

#include <QCoreApplication>

#include <X11/Xlib.h>

namespace velmora {

namespace {

QString displayName() {
    return QString::fromLocal8Bit(qgetenv("DISPLAY"));
}

} // namespace

LinuxPermissions::Answers LinuxPermissions::answers() {
    const QByteArray name = qgetenv("DISPLAY");
    // Held during the X queries too, so threads asking at once do not repeat them.
    std::lock_guard lock(mutex_);
    // A changed DISPLAY makes the stored answers stale.
    if (answers_ && answers_->display == name) return *answers_;
    X11Look display;
    if (!display.get()) {
        const PermissionStatus unavailable{false, x11UnavailableReason()};
        return {name, unavailable, unavailable}; // asked again next time: the server may come up
    }
    // Both start as granted; each missing extension withdraws only its own.
    Answers answers{name, {true, {}}, {true, {}}};
    if (!x11HasXTest(display.get()))
        answers.accessibility = {false,
                                 QCoreApplication::translate("velmora::LinuxPermissions",
                                                             "the X display \"%1\" has no XTest extension")
                                     .arg(displayName())};
    // 202 is version 2.2, so 2.1 is refused and 2.3 accepted.
    if (display.xinputVersion() < 202)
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

// Nothing is opened for any pane, and false tells the caller so.
bool LinuxPermissions::openPrivacyPane(PrivacyPane) {
    return false;
}

} // namespace velmora

#include "platform/linux/LinuxPermissions.h"

#include <QDir>
#include <QStringList>

#include <X11/Xlib.h>
#include <unistd.h>

namespace velmora {

LinuxPermissions::LinuxPermissions(QString deviceDirectory) : deviceDirectory_(std::move(deviceDirectory)) {}

PermissionStatus LinuxPermissions::accessibility() {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) return {false, QStringLiteral("no X display (DISPLAY is not set)")};
    Display* display = XOpenDisplay(name.constData());
    if (!display)
        return {false, QStringLiteral("cannot open the X display \"%1\"").arg(QString::fromLocal8Bit(name))};
    int opcode = 0, event = 0, error = 0;
    const bool hasXTest = XQueryExtension(display, "XTEST", &opcode, &event, &error);
    XCloseDisplay(display);
    if (!hasXTest)
        return {
            false,
            QStringLiteral("the X display \"%1\" has no XTest extension").arg(QString::fromLocal8Bit(name))};
    return {true, {}};
}

PermissionStatus LinuxPermissions::inputMonitoring() {
    const QDir dir(deviceDirectory_);
    const QStringList nodes =
        dir.entryList({QStringLiteral("hidraw*")}, QDir::System | QDir::Files, QDir::Name);
    if (nodes.isEmpty())
        return {false, QStringLiteral("no HID device nodes (%1/hidraw*)").arg(deviceDirectory_)};
    QStringList unreadable;
    for (const auto& node : nodes) {
        const QString path = dir.filePath(node);
        if (::access(QFile::encodeName(path).constData(), R_OK) != 0) unreadable << path;
    }
    if (!unreadable.isEmpty())
        return {false, QStringLiteral("no read access to %1 (a udev rule or group membership grants it)")
                           .arg(unreadable.join(QStringLiteral(", ")))};
    return {true, {}};
}

bool LinuxPermissions::openPrivacyPane(PrivacyPane) {
    return false;
}

} // namespace velmora

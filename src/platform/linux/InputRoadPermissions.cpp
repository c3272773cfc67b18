#include "platform/linux/InputRoadPermissions.h"

#include <QCoreApplication>

namespace velmora {

InputRoadPermissions::InputRoadPermissions(InputBackendKind road, DeviceFiles& files,
                                           EvdevMouseDirectory& directory, std::unique_ptr<Permissions> x11)
    : road_(road), files_(files), directory_(directory), x11_(std::move(x11)) {}

PermissionStatus InputRoadPermissions::accessibility() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->accessibility();
    // Asked with every permission check: listing the mice would cost a scan of udev each time.
    return evdevAccessibility(uinputWritable(files_));
}

PermissionStatus InputRoadPermissions::inputMonitoring() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->inputMonitoring();
    return evdevInputMonitoring(probeInputAccess(files_, directory_));
}

PermissionStatus InputRoadPermissions::mouseAccess() {
    // The package installs the access rules; they apply to a new login.
    const QString relogin = QCoreApplication::translate(
        "velmora::InputRoadPermissions",
        "Velmora cannot read your mice directly yet. Log out and in again so that the access Velmora "
        "installed applies.");
    if (road_ == InputBackendKind::x11)
        return {false,
                QCoreApplication::translate("velmora::InputRoadPermissions",
                                            "Mouse buttons work only over windows of this X11 session, and "
                                            "smooth scrolling is off.") +
                    u' ' + relogin};
    const InputAccessProbe access = probeInputAccess(files_, directory_);
    if (road_ == InputBackendKind::off || !access.uinputWritable || !access.unreadableMice.empty())
        return {false, relogin};
    if (access.mice.empty())
        return {false, QCoreApplication::translate("velmora::InputRoadPermissions",
                                                   "No mouse is connected. Connect a mouse to use it with "
                                                   "Velmora.")};
    return {true, {}};
}

} // namespace velmora

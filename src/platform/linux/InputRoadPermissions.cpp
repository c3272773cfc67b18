/*
 * Answers permission questions for the road it was built with, probing the system anew at each
 * call so that a change shows without a restart. The road itself stays fixed, even if the access
 * it lacked turns up later.
 */
#include "platform/linux/InputRoadPermissions.h"

#include <QCoreApplication>

namespace velmora {

// files and directory are held as references and must outlive this object, while x11 is owned.
InputRoadPermissions::InputRoadPermissions(InputBackendKind road, DeviceFiles& files,
                                           EvdevMouseDirectory& directory, std::unique_ptr<Permissions> x11,
                                           QStringList rulesPaths)
    : road_(road), files_(files), directory_(directory), x11_(std::move(x11)),
      rulesPaths_(std::move(rulesPaths)) {}

// An X11 road without an X11 permissions object falls through to the evdev answer.
PermissionStatus InputRoadPermissions::accessibility() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->accessibility();
    // Asked with every permission check: listing the mice would cost a scan of udev each time.
    return evdevAccessibility(uinputWritable(files_));
}

PermissionStatus InputRoadPermissions::inputMonitoring() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->inputMonitoring();
    return evdevInputMonitoring(probeInputAccess(files_, directory_, rulesPaths_));
}

QString InputRoadPermissions::accessStep() {
    return inputAccessStep(inputAccessGap(probeInputAccess(files_, directory_, rulesPaths_)));
}

PermissionStatus InputRoadPermissions::mouseAccess() {
    const InputAccessProbe access = probeInputAccess(files_, directory_, rulesPaths_);
    const QString step = inputAccessStep(inputAccessGap(access));
    // Refused even when step is empty, for example once evdev access has appeared; the text then
    // states just the limits.
    if (road_ == InputBackendKind::x11)
        return {false,
                QCoreApplication::translate("velmora::InputRoadPermissions",
                                            "Mouse buttons work only over windows of this X11 session, and "
                                            "smooth scrolling is off.") +
                    (step.isEmpty() ? QString() : u' ' + step)};
    if (!step.isEmpty()) return {false, step};
    // Needs its own test, because a probe without mice shows no gap when uinput is writable.
    if (access.mice.empty())
        return {false, QCoreApplication::translate("velmora::InputRoadPermissions",
                                                   "No mouse is connected. Connect a mouse to use it with "
                                                   "Velmora.")};
    return {true, {}};
}

} // namespace velmora

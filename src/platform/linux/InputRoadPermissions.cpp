#include "platform/linux/InputRoadPermissions.h"

namespace velmora {

InputRoadPermissions::InputRoadPermissions(InputBackendKind road, DeviceFiles& files,
                                           EvdevMouseDirectory& directory, std::unique_ptr<Permissions> x11)
    : road_(road), files_(files), directory_(directory), x11_(std::move(x11)) {}

PermissionStatus InputRoadPermissions::accessibility() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->accessibility();
    return evdevAccessibility(probeInputAccess(files_, directory_));
}

PermissionStatus InputRoadPermissions::inputMonitoring() {
    if (road_ == InputBackendKind::x11 && x11_) return x11_->inputMonitoring();
    return evdevInputMonitoring(probeInputAccess(files_, directory_));
}

} // namespace velmora

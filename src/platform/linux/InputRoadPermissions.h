#pragma once

#include "platform/DeviceFiles.h"
#include "platform/Permissions.h"
#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/InputBackendChoice.h"

#include <memory>

namespace velmora {

// The two permissions as the chosen input road means them, read on demand: on the evdev road (and
// with input off) "Accessibility" is /dev/uinput writable and "Input Monitoring" the mice's event
// nodes readable; on the X11 road the X11 meaning. No settings page grants them.
class InputRoadPermissions final : public Permissions {
public:
    InputRoadPermissions(InputBackendKind road, DeviceFiles& files, EvdevMouseDirectory& directory,
                         std::unique_ptr<Permissions> x11, QStringList rulesPaths = defaultInputRulesPaths());

    PermissionStatus accessibility() override;
    PermissionStatus inputMonitoring() override;
    // Granted only on the evdev road with a mouse that can be read; the X11 road sees buttons only
    // over X11 windows, so it is not full access. When not, the gap and its one step
    // (inputAccessStep).
    PermissionStatus mouseAccess() override;
    QString accessStep() override;
    bool openPrivacyPane(PrivacyPane) override { return false; }

private:
    InputBackendKind road_;
    DeviceFiles& files_;
    EvdevMouseDirectory& directory_;
    std::unique_ptr<Permissions> x11_;
    QStringList rulesPaths_;
};

} // namespace velmora

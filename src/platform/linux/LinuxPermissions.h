#pragma once

#include "platform/Permissions.h"

namespace velmora {

// What Linux gates: "Accessibility" is a usable X display with the XTest extension (to post events);
// "Input Monitoring" is an X display with XInput 2.2 or newer (raw button events on the root window,
// which tell which mouse pressed a button). There are no settings pages to open.
class LinuxPermissions final : public Permissions {
public:
    PermissionStatus accessibility() override;
    PermissionStatus inputMonitoring() override;
    bool openPrivacyPane(PrivacyPane pane) override;
};

} // namespace velmora

#pragma once

#include "platform/Permissions.h"

namespace velmora {

// What Linux gates: "Accessibility" is a usable X display with the XTest extension (to post events);
// "Input Monitoring" is read access to every HID device node. There are no settings pages to open.
class LinuxPermissions final : public Permissions {
public:
    explicit LinuxPermissions(QString deviceDirectory = QStringLiteral("/dev"));

    PermissionStatus accessibility() override;
    PermissionStatus inputMonitoring() override;
    bool openPrivacyPane(PrivacyPane pane) override;

private:
    QString deviceDirectory_;
};

} // namespace velmora

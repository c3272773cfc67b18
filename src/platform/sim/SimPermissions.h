/*
 * Holds two independent permission statuses that both start as refused, with plain public records
 * for a test to inspect.
 */
#pragma once

#include "platform/Permissions.h"

#include <vector>

namespace velmora {

// Scriptable permissions: tests grant and revoke; counts reads and records opened panes.
class SimPermissions final : public Permissions {
public:
    PermissionStatus accessibility() override;
    PermissionStatus inputMonitoring() override;
    bool openPrivacyPane(PrivacyPane pane) override;

    void setAccessibility(bool granted, QString missing = QStringLiteral("not granted"));
    void setInputMonitoring(bool granted, QString missing = QStringLiteral("not granted"));
    // Switched off, it makes openPrivacyPane return false and record nothing.
    void setPanesSupported(bool supported) { panesSupported_ = supported; }

    // Both counters rise on each query and nothing here resets them, so compare against an earlier
    // reading.
    int accessibilityReads = 0;
    int inputMonitoringReads = 0;
    std::vector<PrivacyPane> openedPanes;

private:
    PermissionStatus accessibility_{false, QStringLiteral("not granted")};
    PermissionStatus inputMonitoring_{false, QStringLiteral("not granted")};
    bool panesSupported_ = true;
};

} // namespace velmora

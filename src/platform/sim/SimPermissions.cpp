/*
 * Answers permission queries from two stored statuses, which the setters replace whole without
 * telling anyone.
 */
#include "platform/sim/SimPermissions.h"

namespace velmora {

PermissionStatus SimPermissions::accessibility() {
    ++accessibilityReads;
    return accessibility_;
}

PermissionStatus SimPermissions::inputMonitoring() {
    ++inputMonitoringReads;
    return inputMonitoring_;
}

bool SimPermissions::openPrivacyPane(PrivacyPane pane) {
    // An unsupported request leaves no entry, so openedPanes gets only requests that return true.
    if (!panesSupported_) return false;
    openedPanes.push_back(pane);
    return true;
}

void SimPermissions::setAccessibility(bool granted, QString missing) {
    // Granting drops the missing text, even one passed in.
    accessibility_ = {granted, granted ? QString() : std::move(missing)};
}

void SimPermissions::setInputMonitoring(bool granted, QString missing) {
    inputMonitoring_ = {granted, granted ? QString() : std::move(missing)};
}

} // namespace velmora

/*
 * Logs accepted Dock notifications and serves preferences from a map, with both success answers
 * set by the test.
 */
#include "platform/sim/SimDockAndSpaces.h"

namespace velmora {

bool SimDockAndSpaces::sendDockNotification(const QString& name) {
    if (!supportsDock_) return false;
    sentNotifications.append(name);
    return true;
}

bool SimDockAndSpaces::synchronizeWindowManagerPreferences() {
    // Failed synchronizations count too.
    ++synchronizeCount;
    return synchronizeSucceeds_;
}

QVariant SimDockAndSpaces::windowManagerPreference(const QString& key) {
    // An unset key gives an invalid QVariant.
    return preferences.value(key);
}

void SimDockAndSpaces::setWindowManagerPreference(const QString& key, const QVariant& value) {
    preferences.insert(key, value);
}

} // namespace velmora

/*
 * Keeps one process-wide set of device functions, created on first use with a default that reports
 * failure.
 */
#include "actions/MouseDeviceHooks.h"

#include "core/AppLog.h"

namespace velmora {

MouseDeviceHooks& MouseDeviceHooks::shared() {
    static MouseDeviceHooks hooks{[](const QString& deviceID) {
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: device not found id=") + deviceID);
        return false;
    }};
    return hooks;
}

void MouseDeviceHooks::install(MouseDeviceHooks hooks) {
    // Assigns into the existing object, so references already obtained from shared() see the new
    // function.
    shared() = std::move(hooks);
}

} // namespace velmora

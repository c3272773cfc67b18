#include "actions/WheelModeSwitch.h"

#include "core/AppLog.h"

#include <atomic>

namespace velmora {

namespace {

class NoDeviceWheelModeSwitch final : public WheelModeSwitch {
public:
    bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)>) override {
        logInfo(QStringLiteral("🎚️ [Wheel] toggle skip: device not found id=") + deviceID);
        // The callback is dropped without being called, so callers must rely on the false result.
        return false;
    }
};

std::atomic<WheelModeSwitch*> installedWheelModeSwitch{nullptr};

} // namespace

WheelModeSwitch& WheelModeSwitch::withoutDevices() {
    static NoDeviceWheelModeSwitch wheelSwitch;
    return wheelSwitch;
}

WheelModeSwitch& WheelModeSwitch::shared() {
    WheelModeSwitch* wheelSwitch = installedWheelModeSwitch.load();
    return wheelSwitch ? *wheelSwitch : withoutDevices();
}

void WheelModeSwitch::installShared(WheelModeSwitch* wheelSwitch) {
    // Ownership stays with the caller, who must keep the switch alive while it is installed.
    // Passing null brings the fallback back.
    installedWheelModeSwitch.store(wheelSwitch);
}

} // namespace velmora

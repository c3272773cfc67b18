#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/DBusUserNotifications.h"
#include "platform/linux/DpmsDisplayPower.h"
#include "platform/linux/LinuxPermissions.h"
#include "platform/linux/LogindSystemSleep.h"
#include "platform/linux/PsiMemoryPressure.h"
#include "platform/linux/UnsupportedHIDPointerServices.h"
#include "platform/linux/XdgAutostartLoginItem.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->permissions = std::make_unique<LinuxPermissions>();
    platform->displayPower = std::make_unique<DpmsDisplayPower>();
    platform->memoryPressure = std::make_unique<PsiMemoryPressure>();
    platform->systemSleep = std::make_unique<LogindSystemSleep>();
    platform->hidPointerServices = std::make_unique<UnsupportedHIDPointerServices>();
    platform->loginItem = std::make_unique<XdgAutostartLoginItem>();
    platform->userNotifications = std::make_unique<DBusUserNotifications>();
    return platform;
}

} // namespace velmora

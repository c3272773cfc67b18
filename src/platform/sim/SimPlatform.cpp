#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimDisplayPower.h"
#include "platform/sim/SimHIDPointerServices.h"
#include "platform/sim/SimLoginItem.h"
#include "platform/sim/SimMemoryPressure.h"
#include "platform/sim/SimPermissions.h"
#include "platform/sim/SimSystemSleep.h"
#include "platform/sim/SimUserNotifications.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->permissions = std::make_unique<SimPermissions>();
    platform->displayPower = std::make_unique<SimDisplayPower>();
    platform->memoryPressure = std::make_unique<SimMemoryPressure>();
    platform->systemSleep = std::make_unique<SimSystemSleep>();
    platform->hidPointerServices = std::make_unique<SimHIDPointerServices>();
    platform->loginItem = std::make_unique<SimLoginItem>();
    platform->userNotifications = std::make_unique<SimUserNotifications>();
    return platform;
}

} // namespace velmora

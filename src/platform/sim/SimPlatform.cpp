#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimKeychain.h"
#include "platform/sim/SimHostInfo.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->keychain = std::make_unique<SimKeychain>();
    platform->hostInfo = std::make_unique<SimHostInfo>();
    return platform;
}

} // namespace velmora

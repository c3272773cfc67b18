#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    return platform;
}

} // namespace velmora

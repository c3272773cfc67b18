#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    return platform;
}

} // namespace velmora

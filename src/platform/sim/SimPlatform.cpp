#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimKeyEventPoster.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->keyEventPoster = std::make_unique<SimKeyEventPoster>();
    return platform;
}

} // namespace velmora

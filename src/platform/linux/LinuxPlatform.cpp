#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/UnsupportedKeyEventPoster.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->keyEventPoster = std::make_unique<UnsupportedKeyEventPoster>();
    return platform;
}

} // namespace velmora

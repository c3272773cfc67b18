#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimHotKeyRegistrar.h"
#include "platform/sim/SimKeyboardLayout.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->hotKeyRegistrar = std::make_unique<SimHotKeyRegistrar>();
    platform->keyboardLayout = std::make_unique<SimKeyboardLayout>();
    return platform;
}

} // namespace velmora

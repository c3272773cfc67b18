#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/KeyboardLayout.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->hotKeyRegistrar = std::make_unique<UnsupportedHotKeyRegistrar>();
    platform->keyboardLayout = std::make_unique<UnsupportedKeyboardLayout>();
    return platform;
}

} // namespace velmora

#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/UnsupportedKeyEventPoster.h"
#include "platform/linux/UnsupportedMediaKeyPoster.h"
#include "platform/linux/UnsupportedAudioOutput.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/UnsupportedInputSourceSelector.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/SecretServiceKeychain.h"
#include "platform/linux/LinuxHostInfo.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->keyEventPoster = std::make_unique<UnsupportedKeyEventPoster>();
    platform->mediaKeyPoster = std::make_unique<UnsupportedMediaKeyPoster>();
    platform->audioOutput = std::make_unique<UnsupportedAudioOutput>();
    platform->workspace = std::make_unique<LinuxWorkspace>();
    platform->clipboard = std::make_unique<LinuxClipboard>();
    platform->inputSourceSelector = std::make_unique<UnsupportedInputSourceSelector>();
    platform->hotKeyRegistrar = std::make_unique<UnsupportedHotKeyRegistrar>();
    platform->keyboardLayout = std::make_unique<UnsupportedKeyboardLayout>();
    platform->keychain = std::make_unique<SecretServiceKeychain>();
    platform->hostInfo = std::make_unique<LinuxHostInfo>();
    return platform;
}

} // namespace velmora

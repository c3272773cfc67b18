#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/SecretServiceKeychain.h"
#include "platform/linux/LinuxHostInfo.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->keychain = std::make_unique<SecretServiceKeychain>();
    platform->hostInfo = std::make_unique<LinuxHostInfo>();
    return platform;
}

} // namespace velmora

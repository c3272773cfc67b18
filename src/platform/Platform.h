#pragma once

#include <memory>

namespace velmora {

class UnifiedLog;
class Keychain;
class HostInfo;

// One implementation of each platform service. The program installs the Linux set at start-up;
// tests install the simulated set (or build services with sim parts directly).
class Platform {
public:
    Platform();
    ~Platform();

    std::unique_ptr<UnifiedLog> unifiedLog;
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<HostInfo> hostInfo;

    // The installed set; the Linux set is installed on first use when nothing was.
    static Platform& current();
    static void install(std::unique_ptr<Platform> platform);
};

std::unique_ptr<Platform> makeLinuxPlatform();
std::unique_ptr<Platform> makeSimPlatform();

} // namespace velmora

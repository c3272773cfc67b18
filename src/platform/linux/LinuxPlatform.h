#pragma once

#include "platform/Platform.h"
#include "platform/linux/InputBackendChoice.h"

#include <memory>

namespace velmora {

// The program's platform: real Linux services where the desktop has them, "unsupported" elsewhere.
// Made in two steps: makeLinuxPlatform() makes what needs neither bus; completeLinuxPlatform() then
// chooses the input road and makes the bus services. The buses connect on the start's thread in
// between, so the start runs work of its own there rather than wait for them.
std::unique_ptr<Platform> makeLinuxPlatform();
void completeLinuxPlatform(Platform& platform);

// The input road completeLinuxPlatform() chose; off before it ran.
InputBackendKind linuxInputRoad();

} // namespace velmora

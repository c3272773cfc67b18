#pragma once

#include "platform/Platform.h"
#include "platform/linux/InputBackendChoice.h"

#include <memory>

namespace velmora {

// The program's platform: real Linux services where the desktop has them, "unsupported" elsewhere.
std::unique_ptr<Platform> makeLinuxPlatform();

// The input road makeLinuxPlatform() chose; off before it ran.
InputBackendKind linuxInputRoad();

} // namespace velmora

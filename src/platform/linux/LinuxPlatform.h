#pragma once

#include "platform/Platform.h"

#include <memory>

namespace velmora {

// The program's platform: real Linux services where the desktop has them, "unsupported" elsewhere.
std::unique_ptr<Platform> makeLinuxPlatform();

} // namespace velmora

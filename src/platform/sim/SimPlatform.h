#pragma once

#include "platform/Platform.h"

#include <memory>

namespace velmora {

// Deterministic, scriptable services for tests and benchmarks; never linked into the program.
std::unique_ptr<Platform> makeSimPlatform();

} // namespace velmora

#pragma once

#include <functional>

namespace velmora {

bool isMainThread();
// Queues `work` to run on the main thread's event loop (never inline).
void postToMain(std::function<void()> work);
// Main-actor code asserts this in debug builds.
void assertMainThread();

} // namespace velmora

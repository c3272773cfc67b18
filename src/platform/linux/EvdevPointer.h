#pragma once

#include "platform/MouseEventTap.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace velmora {

// What the evdev taps share: the pointer position summed from the grabbed mice's relative motion
// (there is no global position under Wayland) and the movement tap's listener. Motion reaches the
// listener coalesced, one main-thread job at a time, so motion costs no allocation.
struct EvdevPointer {
    std::atomic<double> x{0};
    std::atomic<double> y{0};
    std::atomic<bool> movementEnabled{false};
    std::atomic<bool> movePosted{false};
    std::mutex mutex;
    MouseEventTaps::Callback movement; // main thread; set by the movement tap
};

} // namespace velmora

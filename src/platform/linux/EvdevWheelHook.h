#pragma once

#include <linux/input.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

namespace velmora {

// Takes the wheel records of a grabbed mouse's frame before the frame is re-emitted on its clone.
class EvdevWheelFilter {
public:
    virtual ~EvdevWheelFilter() = default;
    // Reader thread. A record it takes gets the type EV_MAX, which the reader drops. `composedAsked`:
    // the button tap already offered this frame's step to composed gestures (a press was held).
    virtual void filterFrame(const std::string& devnode, input_event* events, std::size_t count,
                             bool composedAsked) = 0;
};

// Where the evdev button tap's readers hand their frames to the smooth-scroll tap, when one runs.
class EvdevWheelHook {
public:
    static EvdevWheelHook& shared();

    // Null removes; returns once no reader is inside the previous filter any more.
    void install(EvdevWheelFilter* filter) {
        std::lock_guard lock(mutex_);
        filter_ = filter;
        installed_ = filter != nullptr;
    }
    void filterFrame(const std::string& devnode, input_event* events, std::size_t count, bool composedAsked) {
        if (!installed_.load(std::memory_order_acquire)) return;
        std::lock_guard lock(mutex_);
        if (filter_) filter_->filterFrame(devnode, events, count, composedAsked);
    }

private:
    std::mutex mutex_;
    EvdevWheelFilter* filter_ = nullptr;
    std::atomic<bool> installed_{false};
};

inline EvdevWheelHook& EvdevWheelHook::shared() {
    static EvdevWheelHook hook;
    return hook;
}

} // namespace velmora

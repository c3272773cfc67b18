#include "platform/linux/EvdevScrollWheelTaps.h"

#include "core/Clock.h"
#include "core/MainThread.h"

#include <cmath>

namespace velmora {

namespace {

bool evdevScrollIsWheel(const input_event& event) {
    return event.type == EV_REL && (event.code == REL_WHEEL || event.code == REL_HWHEEL ||
                                    event.code == REL_WHEEL_HI_RES || event.code == REL_HWHEEL_HI_RES);
}

} // namespace

EvdevScrollWheelTap::EvdevScrollWheelTap(ScrollWheelTaps::Callback callback,
                                         std::shared_ptr<UinputScrollDevice> output, EvdevWheelHook& hook)
    : callback_(std::make_shared<ScrollWheelTaps::Callback>(std::move(callback))), output_(std::move(output)),
      hook_(hook) {}

EvdevScrollWheelTap::~EvdevScrollWheelTap() {
    *alive_ = false;
    if (attached_) hook_.install(nullptr); // waits for a reader inside filterFrame
}

bool EvdevScrollWheelTap::attach() {
    if (attached_) return true;
    // Before the first glide, so the desktop has opened it by then; without it the wheel is left alone
    // (swallowed notches could not come out again).
    if (!output_->prepare()) return false;
    hook_.install(this);
    attached_ = true;
    return true;
}

void EvdevScrollWheelTap::filterFrame(const std::string& devnode, input_event* events, std::size_t count,
                                      bool composedAsked) {
    if (!enabled_) return;
    int notchY = 0, notchX = 0;
    bool wheel = false;
    bool& continuous = continuous_[devnode];
    for (std::size_t i = 0; i < count; ++i) {
        const input_event& event = events[i];
        if (!evdevScrollIsWheel(event)) continue;
        wheel = true;
        if ((event.code == REL_WHEEL_HI_RES || event.code == REL_HWHEEL_HI_RES) && event.value % 120 != 0)
            continuous = true;
        if (event.code == REL_WHEEL) notchY += event.value;
        if (event.code == REL_HWHEEL) notchX += event.value;
    }
    if (!wheel || continuous) return;
    for (std::size_t i = 0; i < count; ++i)
        if (evdevScrollIsWheel(events[i])) events[i].type = EV_MAX;
    if (!notchY && !notchX) return;
    ScrollWheelEvent step;
    step.lineY = notchY;
    step.lineX = -notchX; // the service's horizontal is positive to the left
    step.composedProbed = composedAsked;
    step.timestamp = Clock::system().uptime();
    postToMain([this, alive = alive_, step] {
        if (*alive) deliver(step);
    });
}

// Main thread: the step through the service's chain; what passes goes out on the scroll device.
void EvdevScrollWheelTap::deliver(const ScrollWheelEvent& event) {
    const auto passed = (*callback_)(event);
    if (!passed) return;
    const int vertical = static_cast<int>(std::lround(passed->lineY * 120));
    const int horizontal = -static_cast<int>(std::lround(passed->lineX * 120));
    output_->postWheel(vertical, horizontal);
}

std::unique_ptr<ScrollWheelTap> EvdevScrollWheelTaps::createTap(Callback callback) {
    return std::make_unique<EvdevScrollWheelTap>(std::move(callback), output_, hook_);
}

} // namespace velmora

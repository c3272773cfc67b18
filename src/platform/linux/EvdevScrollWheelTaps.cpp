#include "platform/linux/EvdevScrollWheelTaps.h"

#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

bool evdevScrollIsWheel(const input_event& event) {
    return event.type == EV_REL && (event.code == REL_WHEEL || event.code == REL_HWHEEL ||
                                    event.code == REL_WHEEL_HI_RES || event.code == REL_HWHEEL_HI_RES);
}

// What was held back goes out at once (within what one record can carry), and is gone from the sum.
std::int32_t evdevHeldBack(std::int64_t& fine) {
    const auto value = std::int32_t(std::clamp<std::int64_t>(fine, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
    fine = 0;
    return value;
}

} // namespace

EvdevScrollWheelTap::EvdevScrollWheelTap(ScrollWheelTaps::Callback callback,
                                         std::shared_ptr<UinputScrollDevice> output, EvdevWheelHook& hook,
                                         ModifierFlagsReader modifierFlags)
    : callback_(std::make_shared<ScrollWheelTaps::Callback>(std::move(callback))), output_(std::move(output)),
      hook_(hook), modifierFlags_(std::move(modifierFlags)) {}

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
    bool wheel = false, notched = false;
    WheelState& state = wheels_[devnode];
    for (std::size_t i = 0; i < count; ++i) {
        const input_event& event = events[i];
        if (!evdevScrollIsWheel(event)) continue;
        wheel = true;
        if (event.code == REL_WHEEL_HI_RES) state.fineY += event.value;
        if (event.code == REL_HWHEEL_HI_RES) state.fineX += event.value;
        if (event.code == REL_WHEEL) notchY += event.value;
        if (event.code == REL_HWHEEL) notchX += event.value;
    }
    if (!wheel || state.continuous) return;
    // A ratchet wheel's high-resolution parts (four of 30 on many mice) add up to its notch, which the
    // kernel reports with the part that completes it: the notch is the step, the parts go with it.
    if (notchY) state.fineY = 0;
    if (notchX) state.fineX = 0;
    notched = notchY || notchX;
    if (!notched && (std::abs(state.fineY) > kContinuousAfter || std::abs(state.fineX) > kContinuousAfter)) {
        // Two notches' worth of movement and no notch: no ratchet turns like that. From now on it passes,
        // starting with what was held back of it.
        state.continuous = true;
        for (std::size_t i = 0; i < count; ++i) {
            if (events[i].type != EV_REL) continue;
            if (events[i].code == REL_WHEEL_HI_RES) events[i].value = evdevHeldBack(state.fineY);
            if (events[i].code == REL_HWHEEL_HI_RES) events[i].value = evdevHeldBack(state.fineX);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (evdevScrollIsWheel(events[i])) events[i].type = EV_MAX;
    if (!notched) return;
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
void EvdevScrollWheelTap::deliver(ScrollWheelEvent event) {
    if (modifierFlags_) event.flags = modifierFlags_();
    const auto passed = (*callback_)(event);
    if (!passed) return;
    const int vertical = static_cast<int>(std::lround(passed->lineY * 120));
    const int horizontal = -static_cast<int>(std::lround(passed->lineX * 120));
    output_->postWheel(vertical, horizontal);
}

std::unique_ptr<ScrollWheelTap> EvdevScrollWheelTaps::createTap(Callback callback) {
    return std::make_unique<EvdevScrollWheelTap>(std::move(callback), output_, hook_, modifierFlags_);
}

} // namespace velmora

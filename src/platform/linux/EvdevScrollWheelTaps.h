#pragma once

#include "platform/ScrollWheelTap.h"
#include "platform/linux/EvdevWheelHook.h"
#include "platform/linux/UinputScrollDevice.h"
#include "platform/linux/X11ModifierFlags.h"

#include <cstdint>
#include <map>
#include <memory>

namespace velmora {

// The scroll tap of the evdev road. The button tap's readers hand it every frame of a grabbed mouse:
// the wheel records of a notched wheel are taken out of the frame, the step goes to the main thread's
// callback, and what the callback passes on is emitted on the program's scroll device. A
// high-resolution ratchet wheel reports fractions of a notch between its notches; they are held back
// and the notch is the step. A wheel that turns more than two notches' worth without a notch
// (a continuous source) passes untouched on the mouse's clone from then on, what was held back of it
// included. Nothing is held back while the tap is disabled.
class EvdevScrollWheelTap final : public ScrollWheelTap, private EvdevWheelFilter {
public:
    EvdevScrollWheelTap(ScrollWheelTaps::Callback callback, std::shared_ptr<UinputScrollDevice> output,
                        EvdevWheelHook& hook, ModifierFlagsReader modifierFlags = {});
    ~EvdevScrollWheelTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

private:
    void filterFrame(const std::string& devnode, input_event* events, std::size_t count,
                     bool composedAsked) override;
    void deliver(ScrollWheelEvent event);

    std::shared_ptr<ScrollWheelTaps::Callback> callback_;
    std::shared_ptr<UinputScrollDevice> output_;
    EvdevWheelHook& hook_;
    ModifierFlagsReader modifierFlags_; // null: steps carry no modifier flags
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::atomic<bool> enabled_{true};
    bool attached_ = false;
    // Reader thread, per devnode: high-resolution movement since the last notch, and whether the wheel
    // turned out continuous.
    struct WheelState {
        std::int64_t fineY = 0, fineX = 0; // wide: a broken device cannot overflow them
        bool continuous = false;
    };
    static constexpr int kContinuousAfter = 240;
    std::map<std::string, WheelState> wheels_;
};

class EvdevScrollWheelTaps final : public ScrollWheelTaps {
public:
    EvdevScrollWheelTaps(std::shared_ptr<UinputScrollDevice> output,
                         EvdevWheelHook& hook = EvdevWheelHook::shared())
        : output_(std::move(output)), hook_(hook) {}
    std::unique_ptr<ScrollWheelTap> createTap(Callback callback) override;
    // Where steps' modifier flags come from (the X server in an X11 session); null: none.
    void setModifierFlags(ModifierFlagsReader reader) { modifierFlags_ = std::move(reader); }

private:
    ModifierFlagsReader modifierFlags_;
    std::shared_ptr<UinputScrollDevice> output_;
    EvdevWheelHook& hook_;
};

} // namespace velmora

#pragma once

#include "platform/DeviceFiles.h"
#include "platform/MouseEventTap.h"
#include "platform/linux/EvdevButtonRelay.h"
#include "platform/linux/EvdevMotionSettings.h"
#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/EvdevPointer.h"
#include "platform/linux/X11ModifierFlags.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace velmora {

class EvdevButtonTap;

// Mouse taps on the evdev road: the active button tap is EvdevButtonTap (grabbed event nodes,
// uinput clones); the listen-only movement tap hears the same readers' motion, so it is silent
// while no button tap runs. Replayed presses go out on the clone of the mouse they came from.
class EvdevMouseEventTaps final : public MouseEventTaps {
public:
    EvdevMouseEventTaps(DeviceFiles& files, EvdevMouseDirectory& directory,
                        std::chrono::milliseconds answerBound = std::chrono::milliseconds(400),
                        EvdevButtonRelay& relay = EvdevButtonRelay::shared(),
                        EvdevMotionSettings& motion = EvdevMotionSettings::shared());

    std::unique_ptr<MouseEventTap> createTap(const EventTapOptions& options, Callback callback) override;
    void postReplayedEvent(const MouseEvent& event) override;
    // The sum of the grabbed mice's motion in 1000 counts-per-inch units: under Wayland nothing tells
    // the pointer's screen position.
    QPointF pointerLocation() const override;
    // Where presses' modifier flags come from (the X server in an X11 session); null: none.
    void setModifierFlags(ModifierFlagsReader reader) { modifierFlags_ = std::move(reader); }

private:
    ModifierFlagsReader modifierFlags_;
    DeviceFiles& files_;
    EvdevMouseDirectory& directory_;
    std::chrono::milliseconds answerBound_;
    EvdevButtonRelay& relay_;
    EvdevMotionSettings& motion_;
    std::shared_ptr<EvdevPointer> pointer_ = std::make_shared<EvdevPointer>();
    std::shared_ptr<std::mutex> tapMutex_ = std::make_shared<std::mutex>();
    std::shared_ptr<EvdevButtonTap*> activeTap_ = std::make_shared<EvdevButtonTap*>(nullptr);
};

// Listen-only: the grabbed mice's motion while enabled, as mouseMoved, on the main thread.
class EvdevMovementTap final : public MouseEventTap {
public:
    EvdevMovementTap(MouseEventTaps::Callback callback, std::shared_ptr<EvdevPointer> pointer);
    ~EvdevMovementTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override { pointer_->movementEnabled = enabled; }
    bool isEnabled() const override { return pointer_->movementEnabled; }
    void setInterceptedButtons(const InterceptedButtons&) override {}

private:
    MouseEventTaps::Callback callback_;
    std::shared_ptr<EvdevPointer> pointer_;
};

} // namespace velmora

#include "platform/linux/EvdevMouseEventTaps.h"

#include "platform/linux/EvdevButtonTap.h"

namespace velmora {

// The button tap, registered as the one replays go through while it lives.
class EvdevButtonTapHandle final : public MouseEventTap {
public:
    EvdevButtonTapHandle(std::unique_ptr<EvdevButtonTap> tap, std::shared_ptr<std::mutex> mutex,
                         std::shared_ptr<EvdevButtonTap*> active)
        : tap_(std::move(tap)), mutex_(std::move(mutex)), active_(std::move(active)) {
        std::lock_guard lock(*mutex_);
        *active_ = tap_.get();
    }
    ~EvdevButtonTapHandle() override {
        std::lock_guard lock(*mutex_);
        if (*active_ == tap_.get()) *active_ = nullptr;
    }
    bool attach() override { return tap_->attach(); }
    void setEnabled(bool enabled) override { tap_->setEnabled(enabled); }
    bool isEnabled() const override { return tap_->isEnabled(); }
    void setInterceptedButtons(const InterceptedButtons& buttons) override {
        tap_->setInterceptedButtons(buttons);
    }
    void setWheelStepHandler(std::function<WheelStepDisposition(const WheelStep&)> handler) override {
        tap_->setWheelStepHandler(std::move(handler));
    }

private:
    std::unique_ptr<EvdevButtonTap> tap_;
    std::shared_ptr<std::mutex> mutex_;
    std::shared_ptr<EvdevButtonTap*> active_;
};

EvdevMouseEventTaps::EvdevMouseEventTaps(DeviceFiles& files, EvdevMouseDirectory& directory,
                                         std::chrono::milliseconds answerBound, EvdevButtonRelay& relay,
                                         EvdevMotionSettings& motion)
    : files_(files), directory_(directory), answerBound_(answerBound), relay_(relay), motion_(motion) {}

std::unique_ptr<MouseEventTap> EvdevMouseEventTaps::createTap(const EventTapOptions& options,
                                                              Callback callback) {
    if (options.listenOnly && !(options.eventMask & ~kMovementTapEventMask))
        return std::make_unique<EvdevMovementTap>(std::move(callback), pointer_);
    auto tap = std::make_unique<EvdevButtonTap>(std::move(callback), files_, directory_, pointer_,
                                                answerBound_, relay_, motion_);
    tap->setModifierFlags(modifierFlags_);
    return std::make_unique<EvdevButtonTapHandle>(std::move(tap), tapMutex_, activeTap_);
}

void EvdevMouseEventTaps::postReplayedEvent(const MouseEvent& event) {
    std::lock_guard lock(*tapMutex_);
    if (*activeTap_) (*activeTap_)->replay(monitorButtonOf(event), isButtonDown(event.type));
}

QPointF EvdevMouseEventTaps::pointerLocation() const {
    return QPointF(pointer_->x, pointer_->y);
}

EvdevMovementTap::EvdevMovementTap(MouseEventTaps::Callback callback, std::shared_ptr<EvdevPointer> pointer)
    : callback_(std::move(callback)), pointer_(std::move(pointer)) {}

EvdevMovementTap::~EvdevMovementTap() {
    pointer_->movementEnabled = false;
    std::lock_guard lock(pointer_->mutex);
    pointer_->movement = nullptr;
}

bool EvdevMovementTap::attach() {
    std::lock_guard lock(pointer_->mutex);
    pointer_->movement = callback_;
    return true;
}

} // namespace velmora

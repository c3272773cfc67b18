#pragma once

#include "platform/ScrollWheelTap.h"

#include <utility>

namespace velmora {

// A scroll tap the test feeds by hand: deliver() runs the callback as the input road would.
class SimScrollWheelTap final : public ScrollWheelTap {
public:
    explicit SimScrollWheelTap(ScrollWheelTaps::Callback callback) : callback_(std::move(callback)) {}
    bool attach() override { return attachable; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void setTiltWanted(bool wanted) override { tiltWanted = wanted; }

    // What the tap lets through: the (possibly rewritten) event, or nothing when it was dropped.
    std::optional<ScrollWheelEvent> deliver(const ScrollWheelEvent& event) {
        if (!enabled_) return event;
        return callback_(event);
    }

    bool attachable = true;
    bool tiltWanted = false;

private:
    ScrollWheelTaps::Callback callback_;
    bool enabled_ = true;
};

class SimScrollWheelTaps final : public ScrollWheelTaps {
public:
    std::unique_ptr<ScrollWheelTap> createTap(Callback callback) override {
        if (!available) return nullptr;
        auto tap = std::make_unique<SimScrollWheelTap>(std::move(callback));
        tap->attachable = attachable;
        lastTap = tap.get();
        return tap;
    }

    bool available = true;
    bool attachable = true;               // for the taps made from now on
    SimScrollWheelTap* lastTap = nullptr; // owned by whoever asked for it
};

} // namespace velmora

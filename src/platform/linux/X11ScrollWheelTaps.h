#pragma once

#include "platform/ScrollWheelTap.h"
#include "platform/linux/X11Connection.h"

#include <memory>

class QSocketNotifier;

namespace velmora {

class X11OwnEventLedger;

// The scroll tap of the X11 road. Only the wheel's tilt (X buttons 6 and 7) goes through it, grabbed on
// the root window while tilt mappings are bound (setTiltWanted); the vertical wheel is never grabbed.
// The grab does not freeze the pointer, so a stuck main thread cannot hold it: each tilt click is
// taken once it is over, and what the callback passes is clicked again for the application, the grab
// let go of meanwhile. Our own clicks (recorded in `ownButtons`) pass unasked. Main thread; its own
// connection is opened at the first grab, so a start without tilt mappings makes none.
class X11ScrollWheelTap final : public ScrollWheelTap {
public:
    X11ScrollWheelTap(ScrollWheelTaps::Callback callback, std::shared_ptr<X11OwnEventLedger> ownButtons,
                      const QByteArray& displayName = {});
    ~X11ScrollWheelTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }
    void setTiltWanted(bool wanted) override;
    bool tiltGrabbed() const { return grabbed_; }

private:
    void reconcile();
    bool connect();
    void grabTilt(bool grab);
    void processPendingEvents();
    void handleTilt(unsigned xButton, unsigned state);
    void click(unsigned xButton);

    ScrollWheelTaps::Callback callback_;
    std::shared_ptr<X11OwnEventLedger> ownButtons_;
    QByteArray displayName_;
    X11DisplayPtr display_;
    X11ModifierMasks masks_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool attached_ = false;
    bool enabled_ = true;
    bool wanted_ = false;
    bool grabbed_ = false;
};

class X11ScrollWheelTaps final : public ScrollWheelTaps {
public:
    explicit X11ScrollWheelTaps(std::shared_ptr<X11OwnEventLedger> ownButtons)
        : ownButtons_(std::move(ownButtons)) {}
    std::unique_ptr<ScrollWheelTap> createTap(Callback callback) override;
    bool holdsVerticalWheel() const override { return false; } // the tilt only

private:
    std::shared_ptr<X11OwnEventLedger> ownButtons_;
};

} // namespace velmora

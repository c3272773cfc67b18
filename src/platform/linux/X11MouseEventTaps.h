#pragma once

#include "core_kit/MainThread.h"
#include "platform/MouseEventTap.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11SharedDisplay.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace velmora {

class HeldInputLedger;
struct X11ButtonTapLink;

// Mouse taps on X: the active button tap is X11ButtonTap (passive grabs); a listen-only movement tap
// reports pointer motion from XInput2 raw events on the main thread. Replayed presses go out through
// XTest, made by the button tap's thread while one runs, and are recognised by the button tap as ours.
class X11MouseEventTaps final : public MouseEventTaps {
public:
    explicit X11MouseEventTaps(std::chrono::milliseconds answerBound = std::chrono::milliseconds(400),
                               const QByteArray& displayName = {});

    bool isConnected() const { return connected_; }

    std::unique_ptr<MouseEventTap> createTap(const EventTapOptions& options, Callback callback) override;
    void postReplayedEvent(const MouseEvent& event) override;
    QPointF pointerLocation() const override;
    // Where replayed presses are recorded while held, so a crash mid-press leaves no button down.
    void setHeldInputLedger(std::shared_ptr<HeldInputLedger> ledger);
    // Where other posters of X buttons record theirs (the wheel's notches), so the button tap passes them.
    std::shared_ptr<X11OwnEventLedger> ownButtons() const { return replays_; }

private:
    std::chrono::milliseconds answerBound_;
    QByteArray displayName_;
    mutable std::mutex mutex_;
    bool connected_ = false;
    mutable X11LazyDisplay display_;             // replays and pointer reads come from any thread
    std::shared_ptr<X11OwnEventLedger> replays_; // button numbers of the presses we post
    std::shared_ptr<HeldInputLedger> heldLedger_;
    std::shared_ptr<X11ButtonTapLink> buttonTapLink_; // the live button tap, which makes replays
};

// Listen-only: every pointer motion while enabled, as mouseMoved, on the main thread, read from the
// shared connection. Raw motion is selected only while enabled: a disabled tap is never woken.
class X11MovementTap final : public MouseEventTap {
public:
    X11MovementTap(MouseEventTaps::Callback callback, const QByteArray& displayName = {});
    ~X11MovementTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }
    void setInterceptedButtons(const InterceptedButtons&) override {}

private:
    void listen();
    void handleEvent(const XEvent& event);
    void reportMove();

    MouseEventTaps::Callback callback_;
    QByteArray displayName_;
    std::shared_ptr<X11SharedDisplay> display_;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
    X11ModifierMasks masks_;
    int xiOpcode_ = 0;
    bool enabled_ = true;
    OncePerTurn moveReport_{[this] {
        if (enabled_) reportMove();
    }};
};

} // namespace velmora

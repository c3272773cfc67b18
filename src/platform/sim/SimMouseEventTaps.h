#pragma once

#include "platform/MouseEventTap.h"

#include <optional>
#include <vector>

namespace velmora {

class SimMouseEventTaps;

// A simulated tap: delivers what the test feeds through SimMouseEventTaps.
class SimMouseEventTap final : public MouseEventTap {
public:
    SimMouseEventTap(SimMouseEventTaps& owner, EventTapOptions options, MouseEventTaps::Callback callback);
    ~SimMouseEventTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void setInterceptedButtons(const InterceptedButtons& buttons) override { intercepted_ = buttons; }

    const EventTapOptions& options() const { return options_; }
    bool isAttached() const { return attached_; }
    const InterceptedButtons& interceptedButtons() const { return intercepted_; }
    TapDisposition deliver(const MouseEvent& event) { return callback_(event); }

private:
    SimMouseEventTaps& owner_;
    EventTapOptions options_;
    MouseEventTaps::Callback callback_;
    bool enabled_ = true;
    bool attached_ = false;
    InterceptedButtons intercepted_;
};

// Scriptable taps: a test feeds down/drag/up streams and reads, per event, whether it passed or was
// swallowed, and what the program posted. Deterministic; no real input is touched.
class SimMouseEventTaps final : public MouseEventTaps {
public:
    struct Delivery {
        MouseEvent event;
        TapDisposition disposition;
        bool reachedTap; // false when no enabled active tap took it (it passed untouched)
    };

    std::unique_ptr<MouseEventTap> createTap(const EventTapOptions& options, Callback callback) override;
    void postReplayedEvent(const MouseEvent& event) override { posted_.push_back(event); }
    QPointF pointerLocation() const override { return pointer_; }

    // Feeding. Active taps see the event first (the first that swallows ends it), then listen-only taps.
    TapDisposition feed(const MouseEvent& event);
    TapDisposition down(std::int16_t button, QPointF at = {}, std::uint64_t flags = 0, std::int64_t clickCount = 1);
    TapDisposition drag(std::int16_t button, QPointF at, std::uint64_t flags = 0);
    TapDisposition up(std::int16_t button, QPointF at = {}, std::uint64_t flags = 0, std::int64_t clickCount = 1);
    void move(QPointF at);
    // The system stops the active taps and tells them so.
    void disableActiveTaps(MouseEventType reason = MouseEventType::tapDisabledByTimeout);

    // Scripting.
    void setPointerLocation(QPointF at) { pointer_ = at; }
    void setCreateFails(bool listenOnly, bool fails) { (listenOnly ? failListenCreate_ : failActiveCreate_) = fails; }
    void setAttachFails(bool listenOnly, bool fails) { (listenOnly ? failListenAttach_ : failActiveAttach_) = fails; }
    // Like an X11 backend: active taps only see buttons in their intercepted set (plus the rest of a
    // press whose down they saw).
    void setGrabSemantics(bool on) { grabSemantics_ = on; }

    // Reading.
    const std::vector<Delivery>& deliveries() const { return deliveries_; }
    const std::vector<MouseEvent>& posted() const { return posted_; }
    void clearRecords() { deliveries_.clear(); posted_.clear(); }
    int createdCount(bool listenOnly) const { return listenOnly ? listenCreated_ : activeCreated_; }
    SimMouseEventTap* activeTap() const;
    SimMouseEventTap* listenOnlyTap() const;
    std::size_t liveTapCount() const { return taps_.size(); }

    // Used by the sim taps.
    bool attachAllowed(const EventTapOptions& options) const {
        return !(options.listenOnly ? failListenAttach_ : failActiveAttach_);
    }
    void forget(SimMouseEventTap* tap);

private:
    static MouseEventType downType(std::int16_t button);
    static MouseEventType upType(std::int16_t button);
    static MouseEventType dragType(std::int16_t button);
    bool activeTapSees(SimMouseEventTap& tap, const MouseEvent& event);

    std::vector<SimMouseEventTap*> taps_;
    std::vector<Delivery> deliveries_;
    std::vector<MouseEvent> posted_;
    std::vector<std::int16_t> grabbedPresses_;
    QPointF pointer_;
    bool failActiveCreate_ = false, failListenCreate_ = false;
    bool failActiveAttach_ = false, failListenAttach_ = false;
    bool grabSemantics_ = false;
    int activeCreated_ = 0, listenCreated_ = 0;
    double now_ = 0;
};

} // namespace velmora

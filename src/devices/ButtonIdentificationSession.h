#pragma once

#include "devices/MouseProfile.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class Clock;

// One run of button identification for a mouse without a matched profile: every press inside the
// capture zone becomes a slot name or an unknown button; finishing (or 30 s of silence) hands the
// learned slot-to-button assignment to the owner. Thrown away after the run. Main thread only.
class ButtonIdentificationSession {
public:
    enum class State { listening, completed, cancelled, timedOut };

    struct IdentificationEvent {
        enum class Kind { slot, unknown };
        Kind kind = Kind::slot;
        QString slot;            // for a slot
        std::int16_t button = 0; // for an unknown button
        static IdentificationEvent ofSlot(QString name) { return {Kind::slot, std::move(name), 0}; }
        static IdentificationEvent ofUnknown(std::int16_t id) { return {Kind::unknown, {}, id}; }
        bool operator==(const IdentificationEvent&) const = default;
    };

    // What a press resolves to: a slot, a raw button to record as unknown, or nothing.
    struct Resolution {
        enum class Outcome { slot, unknown, ignored };
        Outcome outcome = Outcome::ignored;
        QString slot;
        bool operator==(const Resolution&) const = default;
    };

    // A button number's short code ("L", "S1", "WR"...; "B" and the number outside the table).
    using ButtonCode = std::function<QString(std::int16_t number)>;
    using Mappings = std::map<QString, std::int16_t>;

    static constexpr double idleTimeout = 30; // seconds without a counted press

    // `clock` gives the monotonic time of the idle rule; `pointerLocation` the pointer in screen
    // coordinates, checked against the capture frame.
    ButtonIdentificationSession(MouseDatabaseRoot database, ButtonCode buttonCode, Clock& clock,
                                std::function<QPointF()> pointerLocation);

    void setOnPersistMappings(std::function<void(const Mappings&)> persist) {
        onPersistMappings_ = std::move(persist);
    }
    // Presses count only while the pointer is inside it; without one every press counts.
    void setCaptureFrame(std::optional<QRectF> frame) { captureFrame_ = frame; }

    // A raw press (no control ids, its button number), a press of diverted HID++ controls (their
    // ids, no button) or a wheel tilt (no control ids, -1 right / -2 left).
    void handlePress(const std::set<std::uint16_t>& controlIDs, std::optional<std::int16_t> rawButton);
    void complete();
    void cancel();
    // The owner's periodic check (once a second): times the run out after `idleTimeout`.
    void expireIfIdle();
    // Hands the assignment to the owner; nothing when it is empty.
    void commitMappings();
    Resolution resolveSlot(const std::set<std::uint16_t>& controlIDs,
                           std::optional<std::int16_t> rawButton) const;

    State state() const { return state_; }
    const std::set<QString>& identifiedSlots() const { return identifiedSlots_; }
    const std::vector<std::int16_t>& unknownButtons() const { return unknownButtons_; }
    const std::vector<IdentificationEvent>& identificationEvents() const { return events_; }
    const Mappings& identifiedSlotButtonIDs() const { return slotButtonIDs_; }

private:
    MouseDatabaseRoot database_;
    ButtonCode buttonCode_;
    Clock& clock_;
    std::function<QPointF()> pointerLocation_;
    double lastEventAt_ = 0; // monotonic seconds
    State state_ = State::listening;
    std::set<QString> identifiedSlots_;
    std::vector<std::int16_t> unknownButtons_;
    std::vector<IdentificationEvent> events_;
    Mappings slotButtonIDs_;
    std::function<void(const Mappings&)> onPersistMappings_;
    std::optional<QRectF> captureFrame_;
};

} // namespace velmora

#pragma once

#include "core_kit/Clock.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Joins raw HID button values (which know their device) with the tap's mouse events (which don't):
// the raw side leaves short-lived hints, and each tap down or up takes the newest matching one.
// With event times (when the press happened) the lifetime is measured between the hint's and the
// event's own times, so a starved main thread that handles both late still pairs them; without,
// it is measured on arrival. Main thread only.
class MouseInputNormalizer {
public:
    // What the normaliser asks of its owner and tells it.
    class Owner {
    public:
        virtual ~Owner() = default;
        // Whether a press of the button on the device would be taken for a mapping: a lost one is logged.
        virtual bool hasMappedHandler(std::int16_t button, const QString& deviceID) const = 0;
        // A session-diagnostics line; built only while session diagnostics are on.
        virtual void normalizerDiagnostic(const QString& message) = 0;
    };

    static constexpr double kHintLifetime = 0.15;
    static constexpr double kExpiryLogCooldown = 1.0;

    MouseInputNormalizer(Clock& clock, Owner& owner) : clock_(clock), owner_(owner) {}

    // A hint with an event time is kept (up to kHintKeep) until an event at least its lifetime newer
    // is resolved: raw values arrive ahead of the core events they belong to, however late.
    static constexpr double kHintKeep = 10.0;

    void recordRawHint(std::int16_t button, const QString& deviceID, bool isDown,
                       std::optional<double> eventTime = std::nullopt);
    // The device of the newest valid hint of this button and direction (consumed), or none.
    std::optional<QString> resolve(std::int16_t button, bool isDown,
                                   std::optional<double> eventTime = std::nullopt);
    std::size_t hintCount() const { return hints_.size(); }

private:
    struct Hint {
        std::int16_t button;
        QString deviceID;
        bool isDown;
        double time;    // when it happened, or arrived when unknown
        double arrival; // main-thread time it was recorded at
        bool timed;
    };
    // Expired on arrival (untimed hints), or kept too long whatever came.
    bool isExpired(const Hint& hint, double now) const {
        return now - hint.arrival > (hint.timed ? kHintKeep : kHintLifetime);
    }
    void reportExpired(const Hint& hint, double age);

    Clock& clock_;
    Owner& owner_;
    std::vector<Hint> hints_; // oldest first
    std::map<QString, double> expiryLogAt_;
};

} // namespace velmora

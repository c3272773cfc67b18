#pragma once

#include "core/Clock.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Joins raw HID button values (which know their device) with the tap's mouse events (which don't):
// the raw side leaves short-lived hints, and each tap down or up takes the newest matching one.
// Main thread only.
class MouseInputNormalizer {
public:
    static constexpr double kHintLifetime = 0.15;
    static constexpr double kExpiryLogCooldown = 1.0;

    explicit MouseInputNormalizer(Clock& clock) : clock_(clock) {}

    std::function<void(const QString&)> onDiagnostic;
    std::function<bool(std::int16_t button, const QString& deviceID)> hasMappedHandler;

    void recordRawHint(std::int16_t button, const QString& deviceID, bool isDown);
    // The device of the newest valid hint of this button and direction (consumed), or none.
    std::optional<QString> resolve(std::int16_t button, bool isDown);
    std::size_t hintCount() const { return hints_.size(); }

private:
    struct Hint {
        std::int16_t button;
        QString deviceID;
        bool isDown;
        double time;
    };
    bool isExpired(const Hint& hint, double now) const { return now - hint.time > kHintLifetime; }
    void reportExpired(const Hint& hint, double now);

    Clock& clock_;
    std::vector<Hint> hints_; // oldest first
    std::map<QString, double> expiryLogAt_;
};

} // namespace velmora

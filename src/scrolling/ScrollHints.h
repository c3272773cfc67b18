#pragma once

#include "mouse_input/HorizontalScrollDirection.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// A recent scroll of one mouse, so a wheel event (which names no device) can be attributed to it.
struct ScrollHint {
    QString deviceID;
    double timestamp = 0;                               // seconds, monotonic
    std::optional<HorizontalScrollDirection> direction; // none: a vertical wheel movement
};

// The short memory of recent scroll activity per device. Times are monotonic seconds, so a wall
// clock change never attributes a scroll to the wrong mouse. Main thread only.
class ScrollHintLog {
public:
    static constexpr double kTTL = 0.12;
    static constexpr double kSourceMaxAge = 0.03;
    static constexpr double kSameMoment = 0.02;
    static constexpr std::size_t kHorizontalLookback = 4;

    void record(const QString& deviceID, std::optional<HorizontalScrollDirection> direction, double now);
    // The device of a vertical wheel step for composed gestures; uses the vertical hints up.
    std::optional<QString> resolveComposedWheelSource(double now);
    // The device of a horizontal scroll; hints stay.
    std::optional<QString> attributeHorizontalScroll(HorizontalScrollDirection direction, double now);
    // The one device that scrolled just now, or none (nothing recent, or two mice at once).
    static std::optional<QString>
    resolveScrollSource(const std::vector<std::pair<QString, double>>& candidates, double now);

    const std::vector<ScrollHint>& hints() const { return hints_; }

private:
    void dropExpired(double now);

    std::vector<ScrollHint> hints_; // oldest first
};

} // namespace velmora

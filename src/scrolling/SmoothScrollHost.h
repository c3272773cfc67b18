#pragma once

#include "mouse_input/ComposedPrimaryEvent.h"
#include "mouse_input/MouseEventMonitor.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

struct HorizontalScrollCandidate;
struct ScrollSettings;

// What smooth scrolling asks of the program around it on each wheel event: the settings and the
// permission, the frontmost application and whether it smooths, the composed wheel gestures and the
// bound horizontal-scroll handlers.
class SmoothScrollHost {
public:
    using ComposedWheelOutcome = MouseEventMonitor::ComposedWheelOutcome;

    virtual ~SmoothScrollHost() = default;
    virtual ScrollSettings settings() const = 0;
    // Whether synthetic scrolls can be posted; smooth scrolling does not start without it.
    virtual bool accessibilityTrusted() const = 0;
    // The frontmost application's bundle identifier; nothing when unknown.
    virtual std::optional<QString> frontmostBundleID() const = 0;
    virtual bool isSmoothScrollEnabled(const std::optional<QString>& bundleID) const = 0;
    // The composed wheel gestures: whether any mapping starts with the wheel, whether a session is
    // open, and the one wheel step offered to them.
    virtual bool containsWheelPrimaryMappings() const = 0;
    virtual bool hasComposedSession() const = 0;
    virtual ComposedWheelOutcome composedWheel(const ComposedPrimaryEvent& event, double delta,
                                               const std::optional<QString>& deviceID) = 0;
    virtual std::vector<HorizontalScrollCandidate> horizontalScrollHandlers() const = 0;

    // Smooth scrolling with nothing around it (tests, benchmarks): default settings, permission given,
    // no frontmost application, smoothing everywhere, no composed gestures and no handlers.
    static SmoothScrollHost& standalone();
};

} // namespace velmora

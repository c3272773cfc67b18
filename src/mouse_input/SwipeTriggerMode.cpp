/*
 * Converts swipe trigger modes to their stored names and back, the reverse by comparing with each
 * toString result.
 */
#include "mouse_input/SwipeTriggerMode.h"

namespace velmora {

QString toString(SwipeTriggerMode mode) {
    switch (mode) {
    case SwipeTriggerMode::onRelease:
        return QStringLiteral("onRelease");
    case SwipeTriggerMode::onThreshold:
        return QStringLiteral("onThreshold");
    case SwipeTriggerMode::onInterval:
        return QStringLiteral("onInterval");
    }
    return {};
}

std::optional<SwipeTriggerMode> swipeTriggerModeFromString(const QString& name) {
    for (auto m : {SwipeTriggerMode::onRelease, SwipeTriggerMode::onThreshold, SwipeTriggerMode::onInterval})
        if (toString(m) == name) return m;
    // An unlisted or differently cased name ends here, leaving the choice of a fallback to the
    // caller.
    return std::nullopt;
}

} // namespace velmora

#pragma once

#include <QString>

#include <optional>

namespace velmora {

// When a swipe handler fires: at release (default), once at a threshold, or at every distance step.
enum class SwipeTriggerMode { onRelease, onThreshold, onInterval };

QString toString(SwipeTriggerMode mode);
std::optional<SwipeTriggerMode> swipeTriggerModeFromString(const QString& name);

} // namespace velmora

/*
 * Collects log lines in memory and keeps the set of switched-off types, all under one mutex.
 */
#include "platform/sim/SimUnifiedLog.h"

namespace velmora {

bool SimUnifiedLog::isEnabled(UnifiedLogType type) const {
    std::lock_guard lock(mutex_);
    return !disabled_.contains(type);
}

void SimUnifiedLog::write(UnifiedLogType type, const QString& subsystem, const QString& category,
                          const QString& message) {
    std::lock_guard lock(mutex_);
    // Stored even for a disabled type; filtering is left to a caller that asks isEnabled.
    lines_.push_back({type, subsystem, category, message});
}

void SimUnifiedLog::setEnabled(UnifiedLogType type, bool enabled) {
    std::lock_guard lock(mutex_);
    if (enabled)
        disabled_.erase(type);
    else
        disabled_.insert(type);
}

std::vector<SimUnifiedLog::Line> SimUnifiedLog::lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk it while other threads write.
    return lines_;
}

void SimUnifiedLog::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace velmora

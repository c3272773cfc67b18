#include "platform/linux/EvdevMotionSettings.h"

#include <cmath>
#include <sstream>

namespace velmora {

EvdevMotionSettings& EvdevMotionSettings::shared() {
    static EvdevMotionSettings settings;
    return settings;
}

bool EvdevMotionSettings::setSpeed(const std::string& devnode, double speed) {
    if (!std::isfinite(speed) || speed <= 0) return false;
    std::lock_guard lock(mutex_);
    values_[devnode].speed = speed;
    generation_.fetch_add(1, std::memory_order_release);
    return true;
}

void EvdevMotionSettings::setCountsPerInch(const std::string& devnode, std::optional<int> countsPerInch) {
    if (countsPerInch && *countsPerInch <= 0) countsPerInch.reset();
    std::lock_guard lock(mutex_);
    values_[devnode].countsPerInch = countsPerInch;
    generation_.fetch_add(1, std::memory_order_release);
}

EvdevMotionSettings::Values EvdevMotionSettings::values(const std::string& devnode) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(devnode);
    return it == values_.end() ? Values{} : it->second;
}

std::optional<int> parseMouseDpiProperty(const std::string& value) {
    std::istringstream entries(value);
    std::string entry;
    std::optional<int> first;
    while (entries >> entry) {
        const bool marked = entry.front() == '*';
        if (marked) entry.erase(0, 1);
        const std::string number = entry.substr(0, entry.find('@'));
        int dpi = 0;
        std::size_t used = 0;
        try {
            dpi = std::stoi(number, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != number.size() || dpi <= 0) return std::nullopt;
        if (marked) return dpi;
        if (!first) first = dpi;
    }
    return first;
}

} // namespace velmora

/*
 * Works out which mouse a scroll came from by comparing the times of recent per-device hints.
 * record() and both queries drop expired hints against the time they are given, so times must come
 * from one clock and must not run backwards. A query names a device only when no other one
 * scrolled within the same moment.
 */
#include "scrolling/ScrollHints.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void ScrollHintLog::record(const QString& deviceID, std::optional<HorizontalScrollDirection> direction,
                           double now) {
    hints_.push_back({deviceID, now, direction});
    dropExpired(now);
}

void ScrollHintLog::dropExpired(double now) {
    std::erase_if(hints_, [now](const ScrollHint& hint) { return now - hint.timestamp > kTTL; });
}

std::optional<QString> ScrollHintLog::resolveComposedWheelSource(double now) {
    dropExpired(now);
    std::vector<std::pair<QString, double>> vertical;
    for (const auto& hint : hints_)
        if (!hint.direction) vertical.emplace_back(hint.deviceID, hint.timestamp);
    // The vertical hints are used up even when no device can be named, so a second wheel step
    // cannot be matched to them.
    std::erase_if(hints_, [](const ScrollHint& hint) { return !hint.direction; });
    return resolveScrollSource(vertical, now);
}

std::optional<QString>
ScrollHintLog::resolveScrollSource(const std::vector<std::pair<QString, double>>& candidates, double now) {
    if (candidates.empty()) return std::nullopt;
    auto newest = candidates.begin();
    for (auto it = candidates.begin(); it != candidates.end(); ++it)
        if (it->second > newest->second) newest = it;
    if (now < newest->second || now - newest->second > kSourceMaxAge) return std::nullopt;
    std::optional<QString> device;
    // With A at 10.000, B at 9.985 and now 10.010, both fall in the same moment and nothing is
    // returned; with B at 9.970, B is skipped and A is the answer.
    for (const auto& [id, time] : candidates) {
        if (std::abs(time - newest->second) > kSameMoment) continue;
        if (device && *device != id) return std::nullopt;
        device = id;
    }
    return device;
}

std::optional<QString> ScrollHintLog::attributeHorizontalScroll(HorizontalScrollDirection direction,
                                                                double now) {
    dropExpired(now);
    std::vector<const ScrollHint*> matching; // newest first
    for (auto it = hints_.rbegin(); it != hints_.rend(); ++it)
        if (!it->direction || *it->direction == direction) matching.push_back(&*it);
    if (matching.empty()) return std::nullopt;
    const ScrollHint& reference = *matching.front();
    // Only the four newest matches can contradict the newest one, whose own age is limited by kTTL
    // alone, not by kSourceMaxAge.
    const std::size_t considered = std::min(matching.size(), kHorizontalLookback);
    for (std::size_t i = 0; i < considered; ++i) {
        const ScrollHint& hint = *matching[i];
        if (std::abs(hint.timestamp - reference.timestamp) <= kSameMoment &&
            hint.deviceID != reference.deviceID)
            return std::nullopt;
    }
    return reference.deviceID;
}

} // namespace velmora

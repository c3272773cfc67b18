#include "platform/sim/SimKeyEventPoster.h"

#include <algorithm>

namespace velmora {

KeyPostResult SimKeyEventPoster::post(KeyEventSourceState source,
                                      const std::vector<SyntheticKeyEvent>& events) {
    ++calls;
    if (std::find(unavailableSources.begin(), unavailableSources.end(), source) != unavailableSources.end())
        return KeyPostResult::sourceUnavailable;
    if (failCreation && !events.empty()) return KeyPostResult::creationFailed;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (failPostAt && *failPostAt == i) return KeyPostResult::postFailed;
        posted.push_back({source, events[i]});
    }
    return KeyPostResult::posted;
}

std::vector<SyntheticKeyEvent> SimKeyEventPoster::postedEvents() const {
    std::vector<SyntheticKeyEvent> events;
    for (const auto& entry : posted)
        events.push_back(entry.event);
    return events;
}

} // namespace velmora

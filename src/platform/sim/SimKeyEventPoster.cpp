/*
 * Appends events to a record until a scripted failure stops the call.
 */
#include "platform/sim/SimKeyEventPoster.h"

namespace velmora {

KeyPostResult SimKeyEventPoster::post(const std::vector<SyntheticKeyEvent>& events) {
    ++calls;
    if (sourceUnavailable) return KeyPostResult::sourceUnavailable;
    if (failCreation && !events.empty()) return KeyPostResult::creationFailed;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Earlier events stay recorded: with failPostAt 2 and three events, events 0 and 1 are
        // kept.
        if (failPostAt && *failPostAt == i) return KeyPostResult::postFailed;
        posted.push_back(events[i]);
    }
    return KeyPostResult::posted;
}

} // namespace velmora

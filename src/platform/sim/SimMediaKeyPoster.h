/*
 * Records media key events in memory and lets a test script a missing event source or failed
 * key-downs.
 */
#pragma once

#include "platform/MediaKeyPoster.h"

#include <optional>
#include <vector>

namespace velmora {

class SimMediaKeyPoster final : public MediaKeyPoster {
public:
    bool canCreateEventSource() override { return sourceAvailable; }
    bool post(const std::vector<MediaKeyEvent>& events) override {
        bool all = true;
        for (const auto& event : events) {
            // A failed key-down skips only itself: a down and up pair leaves the up in posted and
            // returns false.
            if (failDown && event.down) {
                all = false;
                continue;
            }
            posted.push_back(event);
        }
        ++posts;
        return all;
    }

    bool sourceAvailable = true;
    bool failDown = false; // key-down events cannot be created
    std::vector<MediaKeyEvent> posted;
    int posts = 0; // calls of post(): one per key press
};

} // namespace velmora

#pragma once

#include "platform/MediaKeyPoster.h"

#include <optional>
#include <vector>

namespace velmora {

class SimMediaKeyPoster final : public MediaKeyPoster {
public:
    bool canCreateEventSource() override { return sourceAvailable; }
    bool post(const MediaKeyEvent& event) override {
        if (failDown && event.down) return false;
        posted.push_back(event);
        return true;
    }

    bool sourceAvailable = true;
    bool failDown = false; // key-down events cannot be created
    std::vector<MediaKeyEvent> posted;
};

} // namespace velmora

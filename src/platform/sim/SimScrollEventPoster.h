/*
 * Records posted wheel amounts as pairs, or refuses them when a test says so.
 */
#pragma once

#include "platform/ScrollEventPoster.h"

#include <utility>
#include <vector>

namespace velmora {

class SimScrollEventPoster final : public ScrollEventPoster {
public:
    // A refused post leaves no entry in posted.
    bool postWheel(int vertical120, int horizontal120) override {
        if (!available) return false;
        posted.emplace_back(vertical120, horizontal120);
        return true;
    }

    bool available = true;
    std::vector<std::pair<int, int>> posted; // (vertical, horizontal)
};

} // namespace velmora

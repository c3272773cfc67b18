#pragma once

#include "platform/MediaKeyPoster.h"

namespace velmora {

// No media-key posting on Linux yet.
class UnsupportedMediaKeyPoster final : public MediaKeyPoster {
public:
    bool canCreateEventSource() override { return false; }
    bool post(const std::vector<MediaKeyEvent>&) override { return false; }
};

} // namespace velmora

#pragma once

#include <functional>
#include <memory>

namespace velmora {

// Per-frame callbacks in step with the display refresh, used to pace animations.
class DisplayLink {
public:
    virtual ~DisplayLink() = default;
    // Runs on the link's own thread with the frame time in seconds of the media clock.
    virtual void setFrameHandler(std::function<void(double now)> handler) = 0;
    virtual bool start() = 0; // false when the link cannot run
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

class DisplayLinkProvider {
public:
    virtual ~DisplayLinkProvider() = default;
    // A link for the active displays; nothing when none can be made.
    virtual std::unique_ptr<DisplayLink> makeForActiveDisplays() = 0;
};

} // namespace velmora

/*
 * Drives frames by hand: fire() passes the given time to the handler, but only between a
 * successful start() and the next stop().
 */
#include "platform/sim/SimDisplayLink.h"

namespace velmora {

void SimDisplayLink::setFrameHandler(std::function<void(double now)> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

bool SimDisplayLink::start() {
    // Counts attempts, including those scripted to fail.
    ++starts_;
    if (startFails_) return false;
    running_ = true;
    return true;
}

void SimDisplayLink::stop() {
    ++stops_;
    running_ = false;
}

bool SimDisplayLink::fire(double now) {
    if (!running_) return false;
    std::function<void(double)> handler;
    {
        std::lock_guard lock(mutex_);
        // Called from a copy outside the lock, so the handler can replace itself through
        // setFrameHandler() without deadlocking.
        handler = handler_;
    }
    if (handler) handler(now);
    return true;
}

std::unique_ptr<DisplayLink> SimDisplayLinkProvider::makeForActiveDisplays() {
    if (!available) return nullptr;
    auto link = std::make_unique<SimDisplayLink>();
    lastLink = link.get();
    return link;
}

} // namespace velmora

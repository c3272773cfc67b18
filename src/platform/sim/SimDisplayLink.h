#pragma once

#include "platform/DisplayLink.h"

#include <atomic>
#include <mutex>

namespace velmora {

// A display link that fires only when the test calls fire().
class SimDisplayLink final : public DisplayLink {
public:
    void setFrameHandler(std::function<void(double now)> handler) override;
    bool start() override;
    void stop() override;
    bool isRunning() const override { return running_; }

    void setStartFails(bool value) { startFails_ = value; }
    // Delivers one frame when running; false when stopped.
    bool fire(double now);
    int startCount() const { return starts_; }
    int stopCount() const { return stops_; }

private:
    std::mutex mutex_;
    std::function<void(double)> handler_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> startFails_ = false;
    std::atomic<int> starts_ = 0;
    std::atomic<int> stops_ = 0;
};

// Hands out SimDisplayLinks (or none) and remembers the last one for the test.
class SimDisplayLinkProvider final : public DisplayLinkProvider {
public:
    std::unique_ptr<DisplayLink> makeForActiveDisplays() override;

    bool available = true;
    SimDisplayLink* lastLink = nullptr; // owned by whoever asked for it
};

} // namespace velmora

#pragma once

#include <functional>
#include <memory>

namespace velmora {

bool isMainThread();
// Queues `work` to run on the main thread's event loop (never inline).
void postToMain(std::function<void()> work);
// Main-actor code asserts this in debug builds.
void assertMainThread();

// Runs `work` on the main thread's event loop once for however many requests came before it ran (one
// notice for a batch of events), and never once this is gone. Used on the main thread.
class OncePerTurn {
public:
    explicit OncePerTurn(std::function<void()> work) : work_(std::move(work)) {}
    OncePerTurn(const OncePerTurn&) = delete;
    OncePerTurn& operator=(const OncePerTurn&) = delete;

    void request();

private:
    std::function<void()> work_;
    bool queued_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace velmora

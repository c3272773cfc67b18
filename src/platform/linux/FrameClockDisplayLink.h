#pragma once

#include "platform/DisplayLink.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {

// A frame clock on a thread of its own, paced to a refresh rate. It sleeps without waking while
// stopped, never touches Xlib or Qt widgets, and may be stopped from its own frame handler; the
// destructor joins the thread (never destroy it from the frame handler).
class FrameClockDisplayLink final : public DisplayLink {
public:
    explicit FrameClockDisplayLink(double hertz);
    // Paced to the rate as it stands when each glide starts.
    explicit FrameClockDisplayLink(std::shared_ptr<const std::atomic<double>> hertz);
    ~FrameClockDisplayLink() override;

    // Set it before the first start.
    void setFrameHandler(std::function<void(double now)> handler) override;
    bool start() override;
    void stop() override;
    bool isRunning() const override { return running_.load(std::memory_order_acquire); }
    double hertz() const;

private:
    void run();

    const std::shared_ptr<const std::atomic<double>> hertz_;
    std::function<void(double)> handler_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> running_{false};
    bool quit_ = false;
    std::thread thread_;
};

class FrameClockDisplayLinkProvider final : public DisplayLinkProvider {
public:
    explicit FrameClockDisplayLinkProvider(double hertz)
        : hertz_(std::make_shared<std::atomic<double>>(hertz)) {}
    std::unique_ptr<DisplayLink> makeForActiveDisplays() override {
        return std::make_unique<FrameClockDisplayLink>(hertz_);
    }
    // The links made already follow it from their next glide.
    void setHertz(double hertz) { hertz_->store(hertz); }

private:
    std::shared_ptr<std::atomic<double>> hertz_;
};

// The refresh rate the frame clock follows: the primary display's (X11 RandR) where it can be read,
// else 60 Hz. Main thread; its round trips wait until the start is done.
double displayRefreshRate();

} // namespace velmora

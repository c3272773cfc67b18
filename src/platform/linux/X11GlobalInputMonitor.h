#pragma once

#include "platform/GlobalInputMonitor.h"
#include "platform/linux/X11Connection.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {

// XInput2 raw button and key releases on the root window, read by a thread with its own connection:
// the fact of a left or right button release or of a key release reaches the handlers, never which
// key. The pointer is read on the main thread over a second connection. A Wayland session doesn't
// show a client other applications' input, so there the monitor is unavailable.
class X11GlobalInputMonitor final : public GlobalInputMonitor {
public:
    explicit X11GlobalInputMonitor(const QByteArray& displayName = {});
    ~X11GlobalInputMonitor() override;

    bool isAvailable() const override;
    Token addMonitor(Handler handler) override;
    void removeMonitor(Token token) override;
    std::optional<QPointF> pointerLocation() const override;

    static bool isWaylandSession();

private:
    bool startReading();
    void stopReading();
    void run();
    void dispatch();

    QByteArray displayName_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::mutex mutex_;
    std::map<Token, std::shared_ptr<Handler>> handlers_;
    Token next_ = 1;

    std::thread thread_;
    std::atomic<bool> stop_{false};
    int wakePipe_[2] = {-1, -1};
    X11DisplayPtr eventDisplay_; // the reading thread's
    int xiOpcode_ = 0;
    mutable X11DisplayPtr pointerDisplay_; // main thread only
};

} // namespace velmora

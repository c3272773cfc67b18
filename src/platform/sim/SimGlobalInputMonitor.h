#pragma once

#include "platform/GlobalInputMonitor.h"

#include <map>

namespace velmora {

// Releases and a pointer the test makes.
class SimGlobalInputMonitor final : public GlobalInputMonitor {
public:
    bool available = true;
    std::optional<QPointF> pointer = QPointF(0, 0);

    bool isAvailable() const override { return available; }
    Token addMonitor(Handler handler) override {
        if (!available) return 0;
        ++installs_;
        handlers_[next_] = std::move(handler);
        return next_++;
    }
    void removeMonitor(Token token) override { handlers_.erase(token); }
    std::optional<QPointF> pointerLocation() const override { return pointer; }

    // A button or key release anywhere, delivered to every installed handler.
    void release() {
        const auto handlers = handlers_;
        for (const auto& [token, handler] : handlers)
            handler();
    }
    std::size_t monitorCount() const { return handlers_.size(); }
    // How many monitors were ever installed.
    int installCount() const { return installs_; }

private:
    std::map<Token, Handler> handlers_;
    Token next_ = 1;
    int installs_ = 0;
};

} // namespace velmora

#pragma once

#include "core_kit/SerialQueue.h"

#include <QUuid>

#include <functional>
#include <map>

namespace velmora {

// Publish/subscribe bus: the serial queue guards only the handler table; handlers run on the
// publisher's thread, so a handler may subscribe, unsubscribe or publish on the same bus.
template <typename Event> class InputEventBus {
public:
    using Handler = std::function<void(const Event&)>;

    explicit InputEventBus(const QString& label) : queue_(label) {}

    QUuid subscribe(Handler handler) {
        const QUuid token = QUuid::createUuid();
        queue_.sync([&] { handlers_.emplace(token, std::move(handler)); });
        return token;
    }

    void unsubscribe(const QUuid& token) {
        queue_.sync([&] { handlers_.erase(token); });
    }

    // Calls the handlers present when the publish began, in token order.
    void publish(const Event& event) {
        std::map<QUuid, Handler> snapshot;
        queue_.sync([&] { snapshot = handlers_; });
        for (const auto& [token, handler] : snapshot)
            handler(event);
    }

    std::size_t handlerCount() {
        std::size_t count = 0;
        queue_.sync([&] { count = handlers_.size(); });
        return count;
    }

    const QString& label() const { return queue_.label(); }

private:
    SerialQueue queue_;
    std::map<QUuid, Handler> handlers_;
};

} // namespace velmora

#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <mutex>

namespace velmora {

// Publish/subscribe bus: the lock guards only the handler table and is never held while a handler
// runs; handlers run on the publisher's thread, so a handler may subscribe, unsubscribe or publish on
// the same bus.
template <typename Event> class InputEventBus {
public:
    using Handler = std::function<void(const Event&)>;

    explicit InputEventBus(const QString& label) : label_(label) {}

    QUuid subscribe(Handler handler) {
        const QUuid token = QUuid::createUuid();
        std::lock_guard lock(mutex_);
        handlers_.emplace(token, std::move(handler));
        return token;
    }

    void unsubscribe(const QUuid& token) {
        std::lock_guard lock(mutex_);
        handlers_.erase(token);
    }

    // Calls the handlers present when the publish began, in token order.
    void publish(const Event& event) {
        std::map<QUuid, Handler> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& [token, handler] : snapshot)
            handler(event);
    }

    std::size_t handlerCount() {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    const QString& label() const { return label_; }

private:
    QString label_;
    std::mutex mutex_;
    std::map<QUuid, Handler> handlers_;
};

} // namespace velmora

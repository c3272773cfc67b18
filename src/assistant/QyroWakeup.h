#pragma once

#include <QMetaObject>
#include <QObject>

#include <coroutine>
#include <utility>

namespace velmora {

// One coroutine at a time waits here until wake(); it resumes from the event loop, never inside the
// caller of wake() (a network reply's signal, a scheduler tick), and never after this object is gone.
class QyroWakeup final : public QObject {
    Q_OBJECT
public:
    struct Awaiter {
        QyroWakeup* wakeup;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { wakeup->waiting_ = handle; }
        void await_resume() const noexcept {}
    };

    Awaiter wait() { return Awaiter{this}; }
    void wake() {
        if (!waiting_) return;
        QMetaObject::invokeMethod(
            this, [handle = std::exchange(waiting_, {})] { handle.resume(); }, Qt::QueuedConnection);
    }

private:
    std::coroutine_handle<> waiting_;
};

} // namespace velmora

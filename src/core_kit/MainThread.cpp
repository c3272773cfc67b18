/*
 * Hands work to the application object's thread through Qt's event queue and merges repeated
 * requests into one run.
 */
#include "core_kit/MainThread.h"

#include <QCoreApplication>
#include <QThread>

namespace velmora {

bool isMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void postToMain(std::function<void()> work) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void assertMainThread() {
    Q_ASSERT_X(isMainThread(), "assertMainThread", "must run on the main thread");
}

void OncePerTurn::request() {
    if (queued_) return;
    queued_ = true;
    postToMain([this, alive = std::weak_ptr(alive_)] {
        if (alive.expired()) return;
        // Cleared before the work runs, so a request made by the work itself queues another run
        // instead of being lost.
        queued_ = false;
        work_();
    });
}

} // namespace velmora

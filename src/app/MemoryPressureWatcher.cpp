/*
 * Passes pressure events to the handler by way of the main thread. The callback holds only a weak
 * pointer to the handler, not the watcher, so a call still queued when the watcher goes finds
 * nothing to run.
 */
#include "app/MemoryPressureWatcher.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/Platform.h"

namespace velmora {

MemoryPressureWatcher::MemoryPressureWatcher(MemoryPressure& pressure, std::set<MemoryPressureLevel> events,
                                             std::function<void()> handler)
    : handler_(std::make_shared<std::function<void()>>(std::move(handler))) {
    std::weak_ptr<std::function<void()>> weakHandler = handler_;
    QString reason;
    subscription_ = pressure.watch(
        events,
        [weakHandler](MemoryPressureLevel) {
            postToMain([weakHandler] {
                // `live` keeps the function alive during its call, even if the handler destroys
                // the watcher. An empty handler is skipped.
                if (auto live = weakHandler.lock(); live && *live) (*live)();
            });
        },
        &reason);
    if (!subscription_) logInfo(QStringLiteral("[MemoryPressure] Not watched: ") + reason);
}

MemoryPressureWatcher::MemoryPressureWatcher(std::set<MemoryPressureLevel> events,
                                             std::function<void()> handler)
    : MemoryPressureWatcher(*Platform::current().memoryPressure, std::move(events), std::move(handler)) {}

MemoryPressureWatcher::~MemoryPressureWatcher() {
    // Ends the subscription before releasing the handler.
    subscription_.reset();
    handler_.reset();
}

} // namespace velmora

#pragma once

#include "platform/MemoryPressure.h"

#include <QObject>

#include <functional>
#include <memory>
#include <set>

namespace velmora {

// Turns the system's memory-pressure events into a call of `handler` on the main thread, in a turn of
// the event loop of its own. Watches from creation until destroyed; each user makes its own.
class MemoryPressureWatcher {
public:
    MemoryPressureWatcher(MemoryPressure& pressure, std::set<MemoryPressureLevel> events,
                          std::function<void()> handler);
    // Over the installed platform.
    MemoryPressureWatcher(std::set<MemoryPressureLevel> events, std::function<void()> handler);
    ~MemoryPressureWatcher();

    bool isWatching() const { return subscription_ != nullptr; }

private:
    std::shared_ptr<std::function<void()>> handler_; // reset on destruction so queued calls drop
    std::unique_ptr<MemoryPressureSubscription> subscription_;
};

} // namespace velmora

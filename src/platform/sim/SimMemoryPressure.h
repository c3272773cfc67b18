#pragma once

#include "platform/MemoryPressure.h"

#include <map>
#include <memory>
#include <mutex>

namespace velmora {

// Scriptable memory pressure: tests fire a level (from any thread) at the running watches.
class SimMemoryPressure final : public MemoryPressure {
public:
    std::unique_ptr<MemoryPressureSubscription> watch(const std::set<MemoryPressureLevel>& levels,
                                                      Handler handler, QString* reason) override;
    void returnFreedMemory() override { ++freedMemoryReturns_; }
    int freedMemoryReturns() const { return freedMemoryReturns_; }
    void returnWindowMemory() override { ++windowMemoryReturns_; }
    int windowMemoryReturns() const { return windowMemoryReturns_; }

    // Calls every watch that asked for `level`, on the calling thread.
    void fire(MemoryPressureLevel level);
    std::size_t activeWatches() const;
    void setSupported(bool supported) { supported_ = supported; }

private:
    struct Watch {
        std::set<MemoryPressureLevel> levels;
        Handler handler;
    };
    class Subscription;

    mutable std::mutex mutex_;
    std::map<int, Watch> watches_;
    int next_ = 1;
    bool supported_ = true;
    int freedMemoryReturns_ = 0;
    int windowMemoryReturns_ = 0;
};

} // namespace velmora

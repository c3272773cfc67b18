#pragma once

#include "platform/MemoryPressure.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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
    void reserveHeap(std::size_t bytes) override { heapEvents_.push_back(bytes); }
    void endHeapReserve() override { heapEvents_.push_back(std::nullopt); }
    // The room of each reserveHeap, and nothing for each endHeapReserve, in the order they came.
    const std::vector<std::optional<std::size_t>>& heapEvents() const { return heapEvents_; }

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
    std::vector<std::optional<std::size_t>> heapEvents_;
};

} // namespace velmora

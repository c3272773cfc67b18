/*
 * Keeps handlers by memory pressure level and fires them by hand; each watch lasts as long as the
 * subscription handle returned for it.
 */
#include "platform/sim/SimMemoryPressure.h"

#include <vector>

namespace velmora {

class SimMemoryPressure::Subscription final : public MemoryPressureSubscription {
public:
    Subscription(SimMemoryPressure& owner, int id) : owner_(owner), id_(id) {}
    ~Subscription() override {
        // The handle refers back to its owner, so the owner must outlive it.
        std::lock_guard lock(owner_.mutex_);
        owner_.watches_.erase(id_);
    }

private:
    SimMemoryPressure& owner_;
    int id_;
};

std::unique_ptr<MemoryPressureSubscription>
SimMemoryPressure::watch(const std::set<MemoryPressureLevel>& levels, Handler handler, QString* reason) {
    if (!supported_) {
        if (reason) *reason = QStringLiteral("memory pressure is not reported (simulated)");
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    const int id = next_++;
    watches_[id] = Watch{levels, std::move(handler)};
    return std::make_unique<Subscription>(*this, id);
}

void SimMemoryPressure::fire(MemoryPressureLevel level) {
    // Handlers are copied under the lock and called after it is released, since one that drops its
    // subscription would otherwise lock the non-recursive mutex twice.
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, watch] : watches_)
            if (watch.levels.contains(level)) handlers.push_back(watch.handler);
    }
    for (auto& handler : handlers)
        handler(level);
}

std::size_t SimMemoryPressure::activeWatches() const {
    std::lock_guard lock(mutex_);
    return watches_.size();
}

} // namespace velmora

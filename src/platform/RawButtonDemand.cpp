#include "platform/RawButtonDemand.h"

namespace velmora {

RawButtonDemand& RawButtonDemand::shared() {
    // Never destroyed: holds and watches of objects ended during the program's exit still reach it.
    static RawButtonDemand* demand = new RawButtonDemand;
    return *demand;
}

RawButtonDemand::Hold RawButtonDemand::hold(Reach reach) {
    changed(reach, 1);
    return Hold(*this, reach);
}

RawButtonDemand::Watch RawButtonDemand::watch(std::function<void()> changed) {
    std::lock_guard lock(watchMutex_);
    watches_[nextWatch_] = std::move(changed);
    return nextWatch_++;
}

void RawButtonDemand::unwatch(Watch watch) {
    std::lock_guard lock(watchMutex_);
    watches_.erase(watch);
}

void RawButtonDemand::changed(Reach reach, int by) {
    holds_[int(reach)].fetch_add(by, std::memory_order_acq_rel);
    // Under the lock: a watcher gone from the list is never called (its owner may be destroyed).
    std::lock_guard lock(watchMutex_);
    for (const auto& [id, changed] : watches_)
        changed();
}

RawButtonDemand::Hold& RawButtonDemand::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        demand_ = other.demand_;
        reach_ = other.reach_;
        other.demand_ = nullptr;
    }
    return *this;
}

void RawButtonDemand::Hold::release() {
    if (demand_) demand_->changed(reach_, -1);
    demand_ = nullptr;
}

} // namespace velmora

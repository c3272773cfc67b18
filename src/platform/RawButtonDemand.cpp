#include "platform/RawButtonDemand.h"

namespace velmora {

RawButtonDemand& RawButtonDemand::shared() {
    static RawButtonDemand demand;
    return demand;
}

RawButtonDemand::Hold RawButtonDemand::hold(Reach reach) {
    holds_[int(reach)].fetch_add(1, std::memory_order_acq_rel);
    return Hold(*this, reach);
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
    if (demand_) demand_->holds_[int(reach_)].fetch_sub(1, std::memory_order_acq_rel);
    demand_ = nullptr;
}

} // namespace velmora

#pragma once

#include "platform/RawButtonDemand.h"

#include <set>

namespace velmora {

// Which raw button transitions a button tap's thread carries to the main thread (the HID input queues:
// raw press hints, button identification, diagnostics): those of the buttons the tap intercepts or
// holds, the others while the program needs them (RawButtonDemand; `reach` is what the button needs, see
// RawButtonDemand::reachFor), and the release of each press carried, so that no listener is left with a
// button down. `Key` names one button of one device.
// The tap's thread only.
template <typename Key> class RawButtonRelayFilter {
public:
    explicit RawButtonRelayFilter(const RawButtonDemand& demand = RawButtonDemand::shared())
        : demand_(demand) {}

    bool carries(const Key& button, RawButtonDemand::Reach reach, bool down, bool intercepted) {
        if (!down) return carriedDowns_.erase(button) > 0 || intercepted || demand_.wants(reach);
        if (!intercepted && !demand_.wants(reach)) return false;
        carriedDowns_.insert(button);
        return true;
    }

    // The presses carried whose release has not been.
    const std::set<Key>& carriedDowns() const { return carriedDowns_; }

private:
    const RawButtonDemand& demand_;
    std::set<Key> carriedDowns_;
};

} // namespace velmora

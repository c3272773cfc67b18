#pragma once

#include "hidpp/HIDPPReport.h"

#include <array>
#include <optional>

namespace velmora {

// The router's ring of unclaimed reports: 64 slots allocated once; when full the oldest is overwritten.
class BoundedReportQueue {
public:
    static constexpr int capacity = 64;

    void push(const HIDPPReport& report);
    // Removes and returns the oldest report that `accept` takes; later reports keep their order.
    std::optional<HIDPPReport> takeFirst(FunctionRef<bool(ReportBytes)> accept);
    void clear();

    int head() const { return head_; }
    int count() const { return count_; }
    // The i-th queued report, oldest first.
    const HIDPPReport& at(int i) const { return storage_[static_cast<std::size_t>((head_ + i) % capacity)]; }

private:
    std::array<HIDPPReport, capacity> storage_{};
    int head_ = 0;
    int count_ = 0;
};

} // namespace velmora

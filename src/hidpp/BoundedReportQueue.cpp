/*
 * Keeps reports in arrival order in a fixed ring, where head_ marks the oldest and positions wrap
 * at the capacity.
 */
#include "hidpp/BoundedReportQueue.h"

namespace velmora {

void BoundedReportQueue::push(const HIDPPReport& report) {
    if (count_ < capacity) {
        // With head_ 62 and three reports queued, the next slot is 65 % 64 = 1.
        storage_[static_cast<std::size_t>((head_ + count_) % capacity)] = report;
        ++count_;
        return;
    }
    // When full, the next free slot is the oldest one, so head_ moves on after the overwrite.
    storage_[static_cast<std::size_t>(head_)] = report;
    head_ = (head_ + 1) % capacity;
}

std::optional<HIDPPReport> BoundedReportQueue::takeFirst(FunctionRef<bool(ReportBytes)> accept) {
    for (int i = 0; i < count_; ++i) {
        if (!accept(at(i).view())) continue;
        HIDPPReport found = at(i);
        // Closes the gap by moving each later report one place forward.
        for (int j = i; j + 1 < count_; ++j) {
            storage_[static_cast<std::size_t>((head_ + j) % capacity)] =
                storage_[static_cast<std::size_t>((head_ + j + 1) % capacity)];
        }
        storage_[static_cast<std::size_t>((head_ + count_ - 1) % capacity)] = HIDPPReport{};
        --count_;
        if (count_ == 0) head_ = 0;
        return found;
    }
    return std::nullopt;
}

void BoundedReportQueue::clear() {
    storage_.fill(HIDPPReport{});
    head_ = 0;
    count_ = 0;
}

} // namespace velmora

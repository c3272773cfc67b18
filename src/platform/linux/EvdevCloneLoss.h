#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace velmora {

// Reports of one grabbed mouse that never reached its clone, counted and told once per burst. A burst
// ends at the next report that goes out, when the mouse is let go, or once it has lasted a second, so
// a clone that stays broken is still told about (once a second).
class EvdevCloneLoss {
public:
    enum class Cause : unsigned {
        kernelQueueOverflow = 1, // the kernel's queue for our reader overflowed (SYN_DROPPED)
        cloneWriteFailed = 2,
        frameTooLong = 4, // events beyond the frame the tap keeps
    };
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds longestBurst{1};

    explicit EvdevCloneLoss(QString devnode) : devnode_(std::move(devnode)) {}

    // Each returns the line to log when a burst is over, and nothing otherwise.
    std::optional<QString> lost(Cause cause, int reports, TimePoint now);
    std::optional<QString> delivered();
    std::optional<QString> letGo() { return delivered(); }

    std::uint64_t total() const { return total_; }

private:
    QString devnode_;
    std::uint64_t total_ = 0;
    int burst_ = 0;
    unsigned causes_ = 0;
    TimePoint burstStart_{};
};

} // namespace velmora

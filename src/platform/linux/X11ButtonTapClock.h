#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace velmora {

// Turns X server timestamps (32-bit milliseconds) into the monotonic seconds the engines use, so a
// burst read after a freeze keeps the times the user pressed at. A local X server counts on the same
// monotonic clock (its time is that clock's low 32 bits of milliseconds): the time is taken as it is.
// Another clock (a remote server) gets a fixed offset, the smallest lag seen so far.
class X11ButtonTapClock {
public:
    // Lag, read minus happened, above which the server is taken to count on another clock.
    static constexpr double kSameClockLag = 30.0;

    // `now` is the monotonic time the event was read at.
    double toUptime(std::uint32_t serverMs, double now) {
        const auto nowMs = std::uint32_t(std::int64_t(now * 1000.0));
        // Signed: a coarse reading of the same clock can be a millisecond ahead of ours.
        const double lag = double(std::int32_t(nowMs - serverMs)) / 1000.0;
        if (!sameClock_) sameClock_ = lag > -1.0 && lag < kSameClockLag;
        if (*sameClock_) return now - std::max(lag, 0.0);
        // Unwrapped server time: the 32-bit counter wraps every 49.7 days.
        if (lastServerMs_ && serverMs<*lastServerMs_&& * lastServerMs_ - serverMs> 0x80000000u) wraps_ += 1;
        lastServerMs_ = serverMs;
        const double server = (double(wraps_) * 4294967296.0 + serverMs) / 1000.0;
        if (!offset_ || now - server < *offset_) offset_ = now - server;
        return server + *offset_;
    }

private:
    std::optional<bool> sameClock_;
    std::optional<double> offset_;
    std::optional<std::uint32_t> lastServerMs_;
    std::uint64_t wraps_ = 0;
};

} // namespace velmora

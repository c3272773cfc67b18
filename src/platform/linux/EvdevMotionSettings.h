#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {

// What the program sets for a grabbed mouse's motion, by event node: the pointer speed its re-emitted
// motion is scaled by (1.0 leaves it as the mouse sent it) and its resolution in counts per inch where
// the mouse told it (HID++). Any thread; readers compare the generation and reread only when it moved.
class EvdevMotionSettings {
public:
    struct Values {
        double speed = 1.0;
        std::optional<int> countsPerInch;
        bool operator==(const Values&) const = default;
    };

    static EvdevMotionSettings& shared();

    // A speed that is not finite and positive is refused (false) and leaves the old one.
    bool setSpeed(const std::string& devnode, double speed);
    // Nothing, or a value that is not positive, forgets it.
    void setCountsPerInch(const std::string& devnode, std::optional<int> countsPerInch);
    Values values(const std::string& devnode) const;
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Values> values_;
    std::atomic<std::uint64_t> generation_{1};
};

// Gesture distances are kept in the units libinput normalises motion to: counts of a 1000 counts-per-
// inch mouse, so a threshold means the same hand movement on every mouse and at every resolution.
inline constexpr int kEvdevNormalCountsPerInch = 1000;

// The default resolution in a hwdb MOUSE_DPI value ("400@125 *800@125 1600@125", or "1000@500", or
// "1000"): the entry marked with '*', else the first; nothing for an unreadable value.
std::optional<int> parseMouseDpiProperty(const std::string& value);

} // namespace velmora

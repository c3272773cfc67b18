#pragma once

#include <deque>
#include <mutex>

namespace velmora {

class Clock;

// X has no user-data field on events and xdotool posts through the same XTest device as we do, so an
// event is ours when it matches one we have just posted: the poster records each fake key event, a
// tap consumes the match when the event comes back. Unclaimed records expire.
class X11OwnEventLedger {
public:
    static constexpr double lifetimeSeconds = 1.0;

    explicit X11OwnEventLedger(Clock& clock);
    static X11OwnEventLedger& shared();

    void recordPosted(unsigned keycode, bool press);
    // True once for each recorded event: the oldest live record with this key and direction is removed.
    bool consumeIfOwn(unsigned keycode, bool press);
    // Whether a live record matches, leaving it for consumeIfOwn.
    bool isRecorded(unsigned keycode, bool press);
    std::size_t pendingCount();

private:
    struct Posted {
        unsigned keycode;
        bool press;
        double uptime;
    };
    void dropExpired(double now);

    Clock& clock_;
    std::mutex mutex_;
    std::deque<Posted> posted_;
};

} // namespace velmora

#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// A system-defined media-key event (auxiliary control button, subtype 8), as a keyboard's media keys
// produce it: data1 = (key type << 16) | modifierFlags, data2 = -1.
struct MediaKeyEvent {
    int keyType = 0; // 16 play/pause, 17 next, 18 previous
    bool down = true;
    std::uint64_t modifierFlags = 0; // 0xA00 down, 0xB00 up
    std::int64_t data1 = 0;
    std::int64_t data2 = -1;
    int subtype = 8;
    bool operator==(const MediaKeyEvent&) const = default;
};

// Posting media-key events at the HID event tap.
class MediaKeyPoster {
public:
    virtual ~MediaKeyPoster() = default;
    // Whether synthetic input is possible at all (an event source can be created).
    virtual bool canCreateEventSource() = 0;
    // Posts the events as one sequence (a key's down and up together, so a late thread cannot leave the
    // key down for the server to repeat), each attempted; false when any could not be created or posted.
    virtual bool post(const std::vector<MediaKeyEvent>& events) = 0;
};

} // namespace velmora

#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Event source a synthetic key event is created from (macOS source states; none = no source). The
// Linux posters (XTest, uinput) have one source each and ignore it; the simulation records it.
enum class KeyEventSourceState { none, combinedSession, hidSystem };

enum class KeyEventKind { flagsChanged, keyDown, keyUp };

// One synthetic keyboard event: macOS virtual key code, CGEventFlags bits, event-source user data
// (ownEventMarker for own events, 0 for events that must look like the user's).
struct SyntheticKeyEvent {
    KeyEventKind kind;
    std::uint16_t keyCode;
    std::uint64_t flags;
    std::int64_t userData = 0;
    bool operator==(const SyntheticKeyEvent&) const = default;
};

enum class KeyPostResult { posted, sourceUnavailable, creationFailed, postFailed, unsupported };

// Creating and posting system-wide keyboard and flags-changed events, plus the Accessibility trust
// the posted events need to have any effect.
class KeyEventPoster {
public:
    virtual ~KeyEventPoster() = default;

    virtual bool isAccessibilityTrusted() = 0;
    // Asks the system to show its Accessibility prompt.
    virtual void requestAccessibilityTrust() = 0;
    // The modifier flags currently down in the combined session state (0 when unknown).
    virtual std::uint64_t currentModifierFlags() = 0;
    // Creates every event from the source before posting any, then posts them in order at the HID event
    // tap. Any result but `posted` and `postFailed` means nothing was posted; after `postFailed` the
    // events before the failing one may have been posted.
    virtual KeyPostResult post(KeyEventSourceState source, const std::vector<SyntheticKeyEvent>& events) = 0;
};

const char* toString(KeyPostResult result);

} // namespace velmora

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

enum class KeyEventKind { flagsChanged, keyDown, keyUp };

// One synthetic keyboard event: macOS virtual key code and modifier flag bits (the stored format's),
// translated to the desktop's keys by each poster.
struct SyntheticKeyEvent {
    KeyEventKind kind;
    std::uint16_t keyCode;
    std::uint64_t flags;
    bool operator==(const SyntheticKeyEvent&) const = default;
};

// sourceUnavailable: the poster's injector (XTest, uinput) cannot be reached. unmappable: a key of the plan
// has no key on this system. Nothing was posted for either.
enum class KeyPostResult { posted, sourceUnavailable, creationFailed, postFailed, unsupported, unmappable };

// Creating and posting system-wide keyboard and flags-changed events, plus the Accessibility trust
// the posted events need to have any effect.
class KeyEventPoster {
public:
    virtual ~KeyEventPoster() = default;

    // On Linux, whether the poster's injector (XTest, /dev/uinput) accepts events.
    virtual bool isAccessibilityTrusted() = 0;
    // Asks the system to show its Accessibility prompt.
    virtual void requestAccessibilityTrust() = 0;
    // The modifier flags currently down on the keyboard (0 when unknown).
    virtual std::uint64_t currentModifierFlags() = 0;
    // Translates every event before posting any, then posts them in order as one user's typing. Any
    // result but `posted` and `postFailed` means nothing was posted; after `postFailed` the events
    // before the failing one may have been posted.
    virtual KeyPostResult post(const std::vector<SyntheticKeyEvent>& events) = 0;
};

const char* toString(KeyPostResult result);

// Fn has no key on Linux. Function, navigation and volume keys carry the Fn flag on a Mac by
// themselves, so Fn adds nothing to them and can be left out; with any other key it changes the
// key's meaning, and the plan cannot be posted.
inline constexpr std::uint16_t fnKeyCode = 63;
inline constexpr std::uint64_t fnFlag = 0x800000;
bool fnIsImpliedBy(std::uint16_t keyCode);
// The key of the first event that needs Fn (a key carrying it that does not imply it, or an Fn press
// with no key that does), or nothing.
std::optional<std::uint16_t> keyNeedingFn(const std::vector<SyntheticKeyEvent>& events);
// The plan without its Fn presses and releases, for a plan keyNeedingFn accepts.
std::vector<SyntheticKeyEvent> withoutFnPresses(const std::vector<SyntheticKeyEvent>& events);

} // namespace velmora

#pragma once

#include "platform/KeyEventPoster.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace velmora {

class UinputKeyboard;

// Key and flags-changed events through the virtual uinput keyboard, which works under Wayland, X11
// and the console alike. Key codes go through the positional table; an event's modifier flags become
// presses of the modifier keys it needs around the key, and modifiers this poster holds that it lacks
// are let go for the key and pressed again after its up; flags-changed events press or release their
// modifier key until a later event says otherwise. The physical keyboards are never read, so the
// current flags are those this poster holds. Accessibility trust = /dev/uinput writable.
class UinputKeyEventPoster final : public KeyEventPoster {
public:
    explicit UinputKeyEventPoster(std::shared_ptr<UinputKeyboard> keyboard);

    bool isAccessibilityTrusted() override;
    void requestAccessibilityTrust() override;
    std::uint64_t currentModifierFlags() override;
    KeyPostResult post(const std::vector<SyntheticKeyEvent>& events) override;

private:
    struct Planned {
        SyntheticKeyEvent event;
        std::uint16_t code;
    };
    bool postModifierChange(const Planned& planned);
    bool postKey(const Planned& planned);

    std::shared_ptr<UinputKeyboard> keyboard_;
    std::set<std::uint16_t> heldByFlags_; // modifier keys held by flags-changed events
    std::map<std::uint16_t, std::vector<std::uint16_t>> heldForKey_; // key -> modifiers pressed for its down
    std::map<std::uint16_t, std::vector<std::uint16_t>> liftedForKey_; // key -> held modifiers let go for it
};

} // namespace velmora

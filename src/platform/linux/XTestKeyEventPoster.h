#pragma once

#include "platform/KeyEventPoster.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace velmora {

class XTestKeyInjector;

// Key and flags-changed events through XTest. An event's modifier flags become presses of the modifier
// keys it needs (Command = Super, Option = Alt) around the key, and modifiers held that it lacks (the
// user's hand still on a trigger's keys) are let go for the key and pressed again after its up: the key
// arrives with exactly its own modifiers. Flags-changed events press or release their modifier key until
// a later event says otherwise. Accessibility trust = XTest available.
class XTestKeyEventPoster final : public KeyEventPoster {
public:
    explicit XTestKeyEventPoster(std::shared_ptr<XTestKeyInjector> injector);

    bool isAccessibilityTrusted() override;
    void requestAccessibilityTrust() override;
    std::uint64_t currentModifierFlags() override;
    KeyPostResult post(const std::vector<SyntheticKeyEvent>& events) override;

private:
    struct Planned {
        SyntheticKeyEvent event;
        unsigned keycode;
    };
    std::optional<unsigned> resolve(std::uint16_t macKeyCode);
    bool postOne(const Planned& planned);
    bool postModifierChange(const Planned& planned);
    bool postKey(const Planned& planned);

    std::shared_ptr<XTestKeyInjector> injector_;
    std::set<unsigned> heldByFlags_;                         // modifier keycodes held by flags-changed events
    std::map<unsigned, std::vector<unsigned>> heldForKey_;   // key -> modifiers pressed for its key down
    std::map<unsigned, std::vector<unsigned>> liftedForKey_; // key -> held modifiers let go for it
};

} // namespace velmora

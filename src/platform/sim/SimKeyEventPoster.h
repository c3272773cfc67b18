#pragma once

#include "platform/KeyEventPoster.h"

#include <optional>

namespace velmora {

// Records what was posted; tests grant or deny Accessibility and script failures.
class SimKeyEventPoster final : public KeyEventPoster {
public:
    struct Posted {
        KeyEventSourceState source;
        SyntheticKeyEvent event;
        bool operator==(const Posted&) const = default;
    };

    bool isAccessibilityTrusted() override { return trusted; }
    void requestAccessibilityTrust() override { ++trustPrompts; }
    std::uint64_t currentModifierFlags() override { return physicalFlags; }
    KeyPostResult post(KeyEventSourceState source, const std::vector<SyntheticKeyEvent>& events) override;

    // Only the events, in posting order.
    std::vector<SyntheticKeyEvent> postedEvents() const;
    void clear() { posted.clear(); }

    bool trusted = true;
    int trustPrompts = 0;
    std::uint64_t physicalFlags = 0;
    std::vector<KeyEventSourceState> unavailableSources; // sources that cannot be created
    bool failCreation = false;                           // every event creation fails
    std::optional<std::size_t> failPostAt;               // posting the n-th event of a call fails
    std::vector<Posted> posted;
    int calls = 0;
};

} // namespace velmora

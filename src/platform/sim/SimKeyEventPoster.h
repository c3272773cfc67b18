#pragma once

#include "platform/KeyEventPoster.h"

#include <optional>

namespace velmora {

// Records what was posted; tests grant or deny Accessibility and script failures.
class SimKeyEventPoster final : public KeyEventPoster {
public:
    bool isAccessibilityTrusted() override { return trusted; }
    void requestAccessibilityTrust() override { ++trustPrompts; }
    std::uint64_t currentModifierFlags() override { return physicalFlags; }
    KeyPostResult post(const std::vector<SyntheticKeyEvent>& events) override;

    // In posting order.
    std::vector<SyntheticKeyEvent> postedEvents() const { return posted; }
    void clear() { posted.clear(); }

    bool trusted = true;
    int trustPrompts = 0;
    std::uint64_t physicalFlags = 0;
    bool sourceUnavailable = false;        // the injector cannot be reached
    bool failCreation = false;             // every event creation fails
    std::optional<std::size_t> failPostAt; // posting the n-th event of a call fails
    std::vector<SyntheticKeyEvent> posted;
    int calls = 0;
};

} // namespace velmora

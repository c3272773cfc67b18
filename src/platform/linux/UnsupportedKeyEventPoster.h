#pragma once

#include "platform/KeyEventPoster.h"

namespace velmora {

// No synthetic keyboard events on Linux yet (X11 posting comes later): every post reports unsupported.
class UnsupportedKeyEventPoster final : public KeyEventPoster {
public:
    bool isAccessibilityTrusted() override { return true; }
    void requestAccessibilityTrust() override {}
    std::uint64_t currentModifierFlags() override { return 0; }
    KeyPostResult post(const std::vector<SyntheticKeyEvent>&) override { return KeyPostResult::unsupported; }
};

} // namespace velmora

#pragma once

#include <mutex>

namespace velmora {

class KeyEventPoster;

// Posted keyboard events do nothing without Accessibility trust: keyboard actions check it first.
class AccessibilityGate {
public:
    static AccessibilityGate& shared();

    // True when trusted; otherwise shows the system prompt (on every failing call), logs
    // "Accessibility permission is required to dispatch keyboard actions" once, and returns false.
    bool requireAccessibility(KeyEventPoster& poster);
    bool requireAccessibility();

private:
    std::mutex mutex_;
    bool logged_ = false;
};

} // namespace velmora

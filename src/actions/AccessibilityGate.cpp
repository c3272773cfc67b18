/*
 * Lets keyboard actions go ahead only if the poster reports trust; the overload without an
 * argument asks the current platform's poster.
 */
#include "actions/AccessibilityGate.h"

#include "core/AppLog.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"

namespace velmora {

AccessibilityGate& AccessibilityGate::shared() {
    static AccessibilityGate gate;
    return gate;
}

bool AccessibilityGate::requireAccessibility(KeyEventPoster& poster) {
    if (poster.isAccessibilityTrusted()) return true;
    poster.requestAccessibilityTrust();
    // Guards only the flag: the trust request stays outside the lock, and of two simultaneous
    // failures one logs.
    std::lock_guard lock(mutex_);
    if (!logged_) {
        logged_ = true;
        logError(QStringLiteral("Accessibility permission is required to dispatch keyboard actions"));
    }
    return false;
}

bool AccessibilityGate::requireAccessibility() {
    return requireAccessibility(*Platform::current().keyEventPoster);
}

} // namespace velmora

/*
 * Answers each call by querying the X server for the keyboard state of that moment; 0 also stands
 * for a missing connection or a failed query.
 */
#include "platform/linux/X11ModifierFlags.h"

#include "core/AppLog.h"
#include "platform/linux/X11MouseButtons.h"

#include <X11/XKBlib.h>

namespace velmora {

std::uint64_t X11ModifierFlags::current() {
    std::lock_guard lock(mutex_);
    Display* display = display_.get();
    // Set before the display is checked, so an unavailable server is logged once, not at every
    // press.
    if (!masksRead_) {
        masksRead_ = true;
        if (display)
            masks_ = readModifierMasks(display);
        else
            logWarning(QStringLiteral("evdev_modifiers_unavailable reason=%1")
                           .arg(x11UnavailableReason(displayName_)));
    }
    if (!display) return 0;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return 0;
    return eventFlagsOf(state.mods, masks_);
}

} // namespace velmora

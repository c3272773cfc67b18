/*
 * Posts media key presses and releases by mapping key type numbers to XF86 keysyms and sending
 * them through the shared injector. post() holds the injector's lock throughout: it lifts the held
 * modifiers, sends the events in order, presses the modifiers again and flushes.
 */
#include "platform/linux/XTestMediaKeyPoster.h"

#include "core/AppLog.h"
#include "platform/linux/XTestKeyInjector.h"

#include <X11/XF86keysym.h>

namespace velmora {

XTestMediaKeyPoster::XTestMediaKeyPoster(std::shared_ptr<XTestKeyInjector> injector)
    : injector_(std::move(injector)) {}

bool XTestMediaKeyPoster::canCreateEventSource() {
    return injector_->isAvailable();
}

// A type without a case gives no keysym, and post() then skips its event. Whether the keymap has a
// key for the keysym is settled later by keycodeFor().
std::optional<unsigned long> XTestMediaKeyPoster::keysymForKeyType(int keyType) {
    switch (keyType) {
    case 0:
        return XF86XK_AudioRaiseVolume;
    case 1:
        return XF86XK_AudioLowerVolume;
    case 2:
        return XF86XK_MonBrightnessUp;
    case 3:
        return XF86XK_MonBrightnessDown;
    case 7:
        return XF86XK_AudioMute;
    case 16:
        return XF86XK_AudioPlay;
    case 17:
        return XF86XK_AudioNext;
    case 18:
        return XF86XK_AudioPrev;
    case 19:
        return XF86XK_AudioForward;
    case 20:
        return XF86XK_AudioRewind;
    default:
        return std::nullopt;
    }
}

bool XTestMediaKeyPoster::post(const std::vector<MediaKeyEvent>& events) {
    if (!injector_->isAvailable() || events.empty()) return false;
    auto lock = injector_->lock();
    bool all = true;
    // A media key carries no modifier: a client that grabbed the plain key must get it while the user
    // still holds the shortcut that ran the action.
    const auto lifted = injector_->releaseModifiersExcept(0);
    for (const auto& event : events) {
        const auto keysym = keysymForKeyType(event.keyType);
        const auto keycode = keysym ? injector_->keycodeFor(*keysym) : std::nullopt;
        if (!keycode) {
            logWarning(QStringLiteral("x11_media_key_skipped key_type=%1 reason=%2")
                           .arg(event.keyType)
                           .arg(keysym ? QStringLiteral("no_keycode") : QStringLiteral("no_keysym")));
            // One event without a key makes the result false but does not stop the others; leaving
            // the loop's function here would also leave the lifted modifiers released.
            all = false;
            continue;
        }
        all = injector_->fakeKey(*keycode, event.down) && all;
    }
    // Runs even after failures, and before the flush so that the modifiers return with the same
    // batch.
    all = injector_->pressAgain(lifted) && all;
    injector_->flush();
    return all;
}

} // namespace velmora

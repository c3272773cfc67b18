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

bool XTestMediaKeyPoster::post(const MediaKeyEvent& event) {
    if (!injector_->isAvailable()) return false;
    const auto keysym = keysymForKeyType(event.keyType);
    if (!keysym) {
        logWarning(QStringLiteral("x11_media_key_skipped key_type=%1 reason=no_keysym").arg(event.keyType));
        return false;
    }
    auto lock = injector_->lock();
    const auto keycode = injector_->keycodeFor(*keysym);
    if (!keycode) {
        logWarning(QStringLiteral("x11_media_key_skipped key_type=%1 reason=no_keycode").arg(event.keyType));
        return false;
    }
    const bool posted = injector_->fakeKey(*keycode, event.down);
    injector_->flush();
    return posted;
}

} // namespace velmora

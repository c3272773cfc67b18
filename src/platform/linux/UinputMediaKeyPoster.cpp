/*
 * Maps media key events to evdev codes and sends them in order on the shared virtual keyboard.
 */
#include "platform/linux/UinputMediaKeyPoster.h"

#include "core/AppLog.h"
#include "platform/linux/MacEvdevKeyTable.h"
#include "platform/linux/UinputKeyboard.h"

namespace velmora {

UinputMediaKeyPoster::UinputMediaKeyPoster(std::shared_ptr<UinputKeyboard> keyboard)
    : keyboard_(std::move(keyboard)) {}

bool UinputMediaKeyPoster::canCreateEventSource() {
    return keyboard_->isAvailable();
}

bool UinputMediaKeyPoster::post(const std::vector<MediaKeyEvent>& events) {
    // An empty list reports false.
    bool all = !events.empty();
    for (const auto& event : events) {
        const auto code = evdevCodeForMediaKeyType(event.keyType);
        if (!code) {
            logWarning(
                QStringLiteral("uinput_media_key_skipped key_type=%1 reason=no_key").arg(event.keyType));
            all = false;
            // A type without a key makes the result false, but the events after it are still sent.
            continue;
        }
        // sendKey() stands first so that an earlier failure does not skip it.
        all = keyboard_->sendKey(*code, event.down) && all;
    }
    return all;
}

} // namespace velmora

/*
 * Translates Mac-style key events into key changes on the shared virtual keyboard. post() first
 * resolves the whole list to evdev codes, then sends it in order, flags-changed events through
 * postModifierChange() and the others through postKey(). Both work from the record of which
 * modifiers this poster holds: heldByFlags_ lasts from one post to the next, while heldForKey_ and
 * liftedForKey_ keep what a key's down changed so that its up can undo it. A down therefore needs
 * a matching up.
 */
#include "platform/linux/UinputKeyEventPoster.h"

#include "core/AppLog.h"
#include "platform/linux/MacEvdevKeyTable.h"
#include "platform/linux/UinputKeyboard.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace velmora {

namespace {

// One modifier: its bit in the event flags, the Mac key codes of its left and right keys, and the
// evdev key that stands for it when only the flag is given.
struct UinputModifier {
    std::uint64_t flag;
    std::uint16_t leftMacKey, rightMacKey;
    std::uint16_t pressed; // the key pressed for the flag
};

constexpr UinputModifier uinputModifiers[] = {
    {0x100000, 0x37, 0x36, KEY_LEFTMETA}, // command
    {0x80000, 0x3A, 0x3D, KEY_LEFTALT},   // option
    {0x40000, 0x3B, 0x3E, KEY_LEFTCTRL},  // control
    {0x20000, 0x38, 0x3C, KEY_LEFTSHIFT}, // shift
};

const UinputModifier* uinputModifierOfKey(std::uint16_t macKeyCode) {
    for (const auto& info : uinputModifiers)
        if (info.leftMacKey == macKeyCode || info.rightMacKey == macKeyCode) return &info;
    return nullptr;
}

} // namespace

UinputKeyEventPoster::UinputKeyEventPoster(std::shared_ptr<UinputKeyboard> keyboard)
    : keyboard_(std::move(keyboard)) {}

bool UinputKeyEventPoster::isAccessibilityTrusted() {
    return keyboard_->isAvailable();
}

void UinputKeyEventPoster::requestAccessibilityTrust() {
    if (!keyboard_->isAvailable())
        logWarning(
            QStringLiteral("Key posting needs write access to /dev/uinput (the udev rules Velmora ships)"));
}

std::uint64_t UinputKeyEventPoster::currentModifierFlags() {
    std::uint64_t flags = 0;
    auto isHeld = [&](std::uint16_t code) {
        if (heldByFlags_.contains(code)) return true;
        return std::any_of(heldForKey_.begin(), heldForKey_.end(), [&](const auto& entry) {
            return std::find(entry.second.begin(), entry.second.end(), code) != entry.second.end();
        });
    };
    // Either side sets the flag. With a shift and an option key held the result is 0x20000 |
    // 0x80000 = 0xA0000.
    for (const auto& info : uinputModifiers) {
        const auto left = evdevCodeForMacKeyCode(info.leftMacKey),
                   right = evdevCodeForMacKeyCode(info.rightMacKey);
        if ((left && isHeld(*left)) || (right && isHeld(*right))) flags |= info.flag;
    }
    return flags;
}

KeyPostResult UinputKeyEventPoster::post(const std::vector<SyntheticKeyEvent>& events) {
    if (!keyboard_->isAvailable()) return KeyPostResult::sourceUnavailable;
    if (const auto key = keyNeedingFn(events)) {
        logWarning(QStringLiteral("uinput_key_unmappable key_code=%1 reason=fn_has_no_linux_key").arg(*key));
        return KeyPostResult::unmappable;
    }
    // The whole plan is resolved before anything is posted: half a shortcut is a different shortcut.
    std::vector<Planned> plan;
    for (const auto& event : withoutFnPresses(events)) {
        // postModifierChange() uses the result of this lookup without testing it, so a
        // flags-changed event for another key must be turned away here.
        if (event.kind == KeyEventKind::flagsChanged && !uinputModifierOfKey(event.keyCode)) {
            logWarning(QStringLiteral("uinput_key_unmappable key_code=%1 reason=no_modifier_key")
                           .arg(event.keyCode));
            return KeyPostResult::unmappable;
        }
        const auto code = evdevCodeForMacKeyCode(event.keyCode);
        if (!code) {
            logWarning(QStringLiteral("uinput_key_unmappable key_code=%1 reason=no_key").arg(event.keyCode));
            return KeyPostResult::unmappable;
        }
        plan.push_back({event, *code});
    }
    // Reached with an empty list, or when withoutFnPresses() leaves nothing over. Nothing was
    // sent, so it is not called posted.
    if (plan.empty()) return KeyPostResult::creationFailed;
    bool allPosted = true;
    // The call stands before `&& allPosted` so that it runs even after an earlier failure.
    // Otherwise one failed write would hold back the releases later in the plan and leave keys
    // down.
    for (const auto& planned : plan)
        allPosted = (planned.event.kind == KeyEventKind::flagsChanged ? postModifierChange(planned)
                                                                      : postKey(planned)) &&
                    allPosted;
    return allPosted ? KeyPostResult::posted : KeyPostResult::postFailed;
}

bool UinputKeyEventPoster::postModifierChange(const Planned& planned) {
    const UinputModifier* info = uinputModifierOfKey(planned.event.keyCode);
    // The event carries the flags after the change, so its own bit tells press from release: key
    // 0x38 with flags 0x20000 is a press, with flags 0 a release.
    const bool down = planned.event.flags & info->flag;
    // Already in the wanted state, so nothing is sent and the post still counts as done.
    if (down == heldByFlags_.contains(planned.code)) return true;
    if (down)
        heldByFlags_.insert(planned.code);
    else
        heldByFlags_.erase(planned.code);
    return keyboard_->sendKey(planned.code, down);
}

// Makes the held modifiers match the event's flags around the key. Example: command is held by a
// flags-changed event and a key comes with flags 0x20000. The down sends command up, shift down,
// key down; the up sends key up, shift up, command down.
bool UinputKeyEventPoster::postKey(const Planned& planned) {
    bool ok = true;
    if (planned.event.kind == KeyEventKind::keyDown) {
        auto& lifted = liftedForKey_[planned.code];
        for (const auto& info : uinputModifiers) {
            if (planned.event.flags & info.flag) continue;
            for (const std::uint16_t mac : {info.leftMacKey, info.rightMacKey}) {
                const auto code = evdevCodeForMacKeyCode(mac);
                // Only keys held by flags-changed events are let go. The search in `lifted` keeps
                // a repeated down from listing a key twice, which would press it twice at the up.
                if (!code || !heldByFlags_.contains(*code) ||
                    std::find(lifted.begin(), lifted.end(), *code) != lifted.end())
                    continue;
                ok = keyboard_->sendKey(*code, false) && ok;
                lifted.push_back(*code);
            }
        }
        const std::uint64_t held = currentModifierFlags();
        auto& pressed = heldForKey_[planned.code];
        for (const auto& info : uinputModifiers) {
            // A modifier that is already held needs no press, and not recording it here means the
            // key's up will not release it.
            if (!(planned.event.flags & info.flag) || (held & info.flag)) continue;
            if (std::find(pressed.begin(), pressed.end(), info.pressed) != pressed.end()) continue;
            ok = keyboard_->sendKey(info.pressed, true) && ok;
            pressed.push_back(info.pressed);
        }
        // The key goes last, when its modifiers are in place.
        return keyboard_->sendKey(planned.code, true) && ok;
    }
    // The reverse of the down: the key first, then the modifiers pressed for it, newest first,
    // then the lifted ones again. Were the modifiers to change first, the key would be down for a
    // moment with the wrong ones.
    ok = keyboard_->sendKey(planned.code, false);
    if (const auto it = heldForKey_.find(planned.code); it != heldForKey_.end()) {
        for (auto code = it->second.rbegin(); code != it->second.rend(); ++code)
            ok = keyboard_->sendKey(*code, false) && ok;
        heldForKey_.erase(it);
    }
    if (const auto it = liftedForKey_.find(planned.code); it != liftedForKey_.end()) {
        for (const std::uint16_t code : it->second)
            ok = keyboard_->sendKey(code, true) && ok;
        liftedForKey_.erase(it);
    }
    return ok;
}

} // namespace velmora

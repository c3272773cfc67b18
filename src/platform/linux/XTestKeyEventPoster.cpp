/*
 * Posts key and modifier events, given with Mac key codes and flags, as X key presses and
 * releases. post() turns the whole list into a plan of X keycodes under the injector's lock, then
 * sends it one event at a time through postModifierChange() or postKey(). Both remember by keycode
 * what they pressed or let go, so that a later event, even in another post() call, can undo it. A
 * key down therefore needs a matching key up, or the modifiers changed for it stay changed.
 */
#include "platform/linux/XTestKeyEventPoster.h"

#include "core/AppLog.h"
#include "platform/linux/MacKeysymTable.h"
#include "platform/linux/XTestKeyInjector.h"

#include <X11/keysym.h>

#include <algorithm>

namespace velmora {

namespace {

enum class Modifier { command, option, control, shift };

// One flag covers the left and right key of a modifier. A modifier pressed on behalf of a key uses
// the left keysym, while a flags-changed event uses the key it names.
struct ModifierInfo {
    Modifier modifier;
    std::uint64_t flag;   // device-independent event-flag bit
    unsigned long keysym; // the key pressed to produce it
    std::uint16_t leftKeyCode, rightKeyCode;
};

constexpr ModifierInfo modifiers[] = {
    {Modifier::command, 0x100000, XK_Super_L, 0x37, 0x36},
    {Modifier::option, 0x80000, XK_Alt_L, 0x3A, 0x3D},
    {Modifier::control, 0x40000, XK_Control_L, 0x3B, 0x3E},
    {Modifier::shift, 0x20000, XK_Shift_L, 0x38, 0x3C},
};
// Caps Lock has no row in the table: currentModifierFlags() reports it, but postKey() neither
// presses nor keeps it.
constexpr std::uint64_t capsLockFlag = 0x10000;

const ModifierInfo* modifierOfKey(std::uint16_t macKeyCode) {
    for (const auto& info : modifiers)
        if (info.leftKeyCode == macKeyCode || info.rightKeyCode == macKeyCode) return &info;
    return nullptr;
}

// The bits for Alt and Super depend on the server's modifier mapping, so they come from the
// injector's masks and not from constants.
unsigned xMask(const X11ModifierMasks& masks, Modifier modifier) {
    switch (modifier) {
    case Modifier::command:
        return masks.super;
    case Modifier::option:
        return masks.alt;
    case Modifier::control:
        return masks.control;
    case Modifier::shift:
        return masks.shift;
    }
    return 0;
}

} // namespace

XTestKeyEventPoster::XTestKeyEventPoster(std::shared_ptr<XTestKeyInjector> injector)
    : injector_(std::move(injector)) {}

bool XTestKeyEventPoster::isAccessibilityTrusted() {
    return injector_->isAvailable();
}

void XTestKeyEventPoster::requestAccessibilityTrust() {
    // Nothing to grant on X: posting works whenever the display has XTest.
    if (!injector_->isAvailable())
        logWarning(QStringLiteral("Key posting needs an X display with the XTest extension"));
}

// Translates the server's state bit by bit: Control and Shift held give 0x40000 | 0x20000 =
// 0x60000.
std::uint64_t XTestKeyEventPoster::currentModifierFlags() {
    auto lock = injector_->lock();
    const unsigned state = injector_->modifierState();
    std::uint64_t flags = (state & injector_->masks().capsLock) ? capsLockFlag : 0;
    for (const auto& info : modifiers)
        if (state & xMask(injector_->masks(), info.modifier)) flags |= info.flag;
    return flags;
}

// Goes from Mac key code to keysym to X keycode. The caller must hold the injector's lock, since
// keycodeFor() may change the keymap to make room for the keysym.
std::optional<unsigned> XTestKeyEventPoster::resolve(std::uint16_t macKeyCode) {
    const auto keysym = keysymForMacKeyCode(macKeyCode);
    if (!keysym) {
        logWarning(QStringLiteral("x11_key_unmappable key_code=%1 reason=no_keysym").arg(macKeyCode));
        return std::nullopt;
    }
    const auto keycode = injector_->keycodeFor(*keysym);
    if (!keycode)
        logWarning(QStringLiteral("x11_key_unmappable key_code=%1 reason=no_keycode").arg(macKeyCode));
    return keycode;
}

KeyPostResult XTestKeyEventPoster::post(const std::vector<SyntheticKeyEvent>& events) {
    if (!injector_->isAvailable()) return KeyPostResult::sourceUnavailable;
    if (const auto key = keyNeedingFn(events)) {
        logWarning(QStringLiteral("x11_key_unmappable key_code=%1 reason=fn_has_no_linux_key").arg(*key));
        return KeyPostResult::unmappable;
    }
    auto lock = injector_->lock();
    // The whole plan is resolved before anything is posted: half a shortcut is a different shortcut.
    std::vector<Planned> plan;
    for (const auto& event : withoutFnPresses(events)) {
        // postModifierChange() uses the table row without a null check and relies on this test.
        if (event.kind == KeyEventKind::flagsChanged && !modifierOfKey(event.keyCode)) {
            logWarning(
                QStringLiteral("x11_key_unmappable key_code=%1 reason=no_modifier_key").arg(event.keyCode));
            return KeyPostResult::unmappable;
        }
        const auto keycode = resolve(event.keyCode);
        if (!keycode) return KeyPostResult::unmappable;
        plan.push_back({event, *keycode});
    }
    if (plan.empty()) return KeyPostResult::creationFailed;
    bool allPosted = true;
    for (const auto& planned : plan)
        allPosted = postOne(planned) && allPosted;
    injector_->flush();
    return allPosted ? KeyPostResult::posted : KeyPostResult::postFailed;
}

bool XTestKeyEventPoster::postOne(const Planned& planned) {
    return planned.event.kind == KeyEventKind::flagsChanged ? postModifierChange(planned) : postKey(planned);
}

bool XTestKeyEventPoster::postModifierChange(const Planned& planned) {
    const ModifierInfo* info = modifierOfKey(planned.event.keyCode);
    const bool down = planned.event.flags & info->flag;
    const bool held = heldByFlags_.contains(planned.keycode);
    // A repeated event that changes nothing counts as posted. Key 0x38 with flag 0x20000 presses
    // Shift, the same again does nothing, and flags of 0 release it.
    if (down == held) return true;
    if (down)
        heldByFlags_.insert(planned.keycode);
    else
        heldByFlags_.erase(planned.keycode);
    return injector_->fakeKey(planned.keycode, down);
}

// Example: a key with flag 0x100000 while the user holds Control. Its down releases Control,
// presses Super, then the key; its up releases the key, then Super, and presses Control again.
bool XTestKeyEventPoster::postKey(const Planned& planned) {
    bool ok = true;
    if (planned.event.kind == KeyEventKind::keyDown) {
        unsigned keep = 0;
        for (const auto& info : modifiers)
            if (planned.event.flags & info.flag) keep |= xMask(injector_->masks(), info.modifier);
        auto& lifted = liftedForKey_[planned.keycode];
        // A repeated key down must not overwrite the first one's list, or the key up would no
        // longer know which modifiers to press again.
        if (lifted.empty()) lifted = injector_->releaseModifiersExcept(keep);
        // Read after the release above. A needed modifier that is already down is not pressed
        // here, and so the key up does not release it either.
        const unsigned state = injector_->modifierState();
        auto& pressed = heldForKey_[planned.keycode];
        for (const auto& info : modifiers) {
            if (!(planned.event.flags & info.flag) || (state & xMask(injector_->masks(), info.modifier)))
                continue;
            const auto modifierCode = injector_->keycodeFor(info.keysym);
            // On a repeated key down the modifier may already be in the list; a second entry would
            // release it twice.
            if (!modifierCode || std::find(pressed.begin(), pressed.end(), *modifierCode) != pressed.end())
                continue;
            ok = injector_->fakeKey(*modifierCode, true) && ok;
            pressed.push_back(*modifierCode);
        }
        return injector_->fakeKey(planned.keycode, true) && ok;
    }
    // The key goes up first, so its release still carries the modifiers it was pressed with. Those
    // are then released in reverse order of pressing, and the user's own come back last.
    ok = injector_->fakeKey(planned.keycode, false);
    if (const auto it = heldForKey_.find(planned.keycode); it != heldForKey_.end()) {
        for (auto code = it->second.rbegin(); code != it->second.rend(); ++code)
            ok = injector_->fakeKey(*code, false) && ok;
        heldForKey_.erase(it);
    }
    if (const auto it = liftedForKey_.find(planned.keycode); it != liftedForKey_.end()) {
        ok = injector_->pressAgain(it->second) && ok;
        liftedForKey_.erase(it);
    }
    return ok;
}

} // namespace velmora

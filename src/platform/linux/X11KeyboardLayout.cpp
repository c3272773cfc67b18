#include "platform/linux/X11KeyboardLayout.h"

#include "platform/linux/MacKeysymTable.h"

#include <xkbcommon/xkbcommon.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace velmora {

namespace {

// The level-0 keysym of every keycode of a US evdev keymap, inverted.
std::map<unsigned long, unsigned> readReferenceKeycodes() {
    std::map<unsigned long, unsigned> keycodes;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) return keycodes;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap) {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap);
             ++code) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) > 0)
                keycodes.emplace(syms[0], code); // the first keycode wins (KP keys come later)
        }
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);
    return keycodes;
}

} // namespace

X11KeyboardLayout::X11KeyboardLayout(const QByteArray& displayName) : display_(displayName) {}

const std::map<unsigned long, unsigned>& X11KeyboardLayout::referenceKeycodes() const {
    if (!referenceKeycodes_) referenceKeycodes_ = readReferenceKeycodes();
    return *referenceKeycodes_;
}

std::optional<unsigned> X11KeyboardLayout::keycodeOf(std::uint16_t macKeyCode) const {
    const auto keysym = keysymForMacKeyCode(macKeyCode);
    if (!keysym) return std::nullopt;
    const auto& reference = referenceKeycodes();
    if (const auto it = reference.find(*keysym); it != reference.end()) return it->second;
    // Without the reference keymap: the key that types the same keysym here.
    const KeyCode code = XKeysymToKeycode(display_.get(), *keysym);
    return code ? std::optional<unsigned>(code) : std::nullopt;
}

std::optional<QString> X11KeyboardLayout::typedText(std::uint16_t keyCode) const {
    std::lock_guard lock(mutex_);
    if (!display_.get()) return std::nullopt;
    const auto keycode = keycodeOf(keyCode);
    if (!keycode) return std::nullopt;
    // Read from the server each time: the layout may have changed since the last call.
    XkbDescPtr keyboard = XkbGetMap(display_.get(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!keyboard) return std::nullopt;
    const auto symAt = [&](unsigned code, int group) -> KeySym {
        if (code < keyboard->min_key_code || code > keyboard->max_key_code) return NoSymbol;
        const int groups = XkbKeyNumGroups(keyboard, code);
        if (groups == 0) return NoSymbol;
        return XkbKeySymEntry(keyboard, code, 0,
                              group < groups ? group : 0); // a group the key lacks: group 1
    };
    // Shortcuts are named by the first group that types Latin letters, whichever group is active: with a
    // Cyrillic layout in use, Ctrl+C is still Ctrl+C.
    int group = 0;
    if (const auto a = referenceKeycodes().find(XK_a); a != referenceKeycodes().end()) {
        const int groups = XkbKeyNumGroups(keyboard, a->second);
        for (int g = 0; g < groups; ++g) {
            const KeySym letter = symAt(a->second, g);
            if (letter >= 0x20 && letter <= 0x7e) {
                group = g;
                break;
            }
        }
    }
    const KeySym sym = symAt(*keycode, group);
    XkbFreeKeyboard(keyboard, 0, True);
    char text[16] = {};
    if (sym == NoSymbol || xkb_keysym_to_utf8(xkb_keysym_t(sym), text, sizeof text) <= 0) return std::nullopt;
    const QString typed = QString::fromUtf8(text);
    return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
}

} // namespace velmora

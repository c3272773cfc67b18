/*
 * Sends fake key events to the X server and keeps track of what has to be undone. Callers hold
 * lock() for a sequence, get keycodes from keycodeFor(), post with fakeKey() and end with flush().
 * Modifiers can be taken out of the way with releaseModifiersExcept() and put back with
 * pressAgain(). The destructor releases keys the held-input ledger still lists and clears the
 * keycodes bound here.
 */
#include "platform/linux/XTestKeyInjector.h"

#include "platform/linux/HeldInputLedger.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11SharedDisplay.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

#include <algorithm>

namespace velmora {

XTestKeyInjector::XTestKeyInjector(X11OwnEventLedger& ledger, const QByteArray& displayName)
    : ledger_(ledger), display_(displayName) {
    // The probe leaves display_ unopened. If it fails, available_ stays false and fakeKey() and
    // keycodeFor() refuse their work.
    const auto probe = X11SharedDisplay::acquire(displayName);
    if (!probe) return;
    available_ = x11HasXTest(probe->get());
    masks_ = readModifierMasks(probe->get());
}

XTestKeyInjector::~XTestKeyInjector() {
    if (!display_.isOpen()) return; // nothing was posted or bound
    if (heldLedger_ && available_)
        for (const HeldInput& input : heldLedger_->held())
            if (input.kind == HeldInput::Kind::key) fakeKey(input.code, false);
    // A keymap change belongs to the server and outlasts the connection, so the borrowed keycodes
    // are emptied by hand, after the key releases that may still use them.
    for (const auto& [keysym, keycode] : boundKeysyms_) {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(display_.get(), int(keycode), 1, &none, 1);
    }
    XSync(display_.get(), False);
}

std::optional<unsigned> XTestKeyInjector::keycodeFor(unsigned long keysym) {
    if (!available_ || !display_.get()) return std::nullopt;
    if (const KeyCode code = XKeysymToKeycode(display_.get(), keysym)) return code;
    // Xlib looks keysyms up in a cached keymap, which may not show a recent binding yet. Without
    // this lookup the same keysym would take a second spare keycode.
    if (const auto it = boundKeysyms_.find(keysym); it != boundKeysyms_.end()) return it->second;
    return bindSpareKeycode(keysym);
}

std::optional<unsigned> XTestKeyInjector::bindSpareKeycode(unsigned long keysym) {
    Display* display = display_.get();
    int min = 0, max = 0, perCode = 0;
    XDisplayKeycodes(display, &min, &max);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(min), max - min + 1, &perCode);
    if (!map) return std::nullopt;
    std::optional<unsigned> spare;
    for (int code = max; code >= min && !spare; --code) {
        bool empty = true;
        // The map holds perCode entries for each keycode, starting at min: with min 8 and perCode
        // 7, keycode 10 starts at index 14. A spare one has no keysym in any of them.
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - min) * perCode + i] == NoSymbol;
        bool taken = false;
        for (const auto& bound : boundKeysyms_)
            taken = taken || bound.second == unsigned(code);
        if (empty && !taken) spare = unsigned(code);
    }
    XFree(map);
    if (!spare) return std::nullopt;
    KeySym sym = keysym;
    X11ErrorTrap trap(display);
    XChangeKeyboardMapping(display, int(*spare), 1, &sym, 1);
    // The server reports a refused change later, as an error, so the binding is recorded only once
    // the sync has come back without one.
    if (!trap.sync().empty()) return std::nullopt;
    boundKeysyms_[keysym] = *spare;
    return spare;
}

bool XTestKeyInjector::fakeKey(unsigned keycode, bool press) {
    if (!available_ || !display_.get()) return false;
    if (!X11Extensions::get().XTestFakeKeyEvent(display_.get(), keycode, press ? True : False, CurrentTime))
        return false;
    // Recorded only after the request was accepted, so neither ledger lists an event that was not
    // queued.
    ledger_.recordPosted(keycode, press);
    if (heldLedger_) heldLedger_->notePosted({HeldInput::Kind::key, keycode}, press);
    return true;
}

void XTestKeyInjector::flush() {
    if (!display_.get()) return;
    XSync(display_.get(), False); // the server has taken the events when this returns
    // Nothing is selected here but every client gets MappingNotify; keep the keymap cache current.
    while (XPending(display_.get())) {
        XEvent event;
        XNextEvent(display_.get(), &event);
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
    }
}

std::vector<unsigned> XTestKeyInjector::releaseModifiersExcept(unsigned keep) {
    std::vector<unsigned> released;
    // With Shift and Control held (0x1 | 0x4) and keep = 0x4, only 0x1 is lifted. Caps Lock is not
    // among the masks and stays as it is.
    const unsigned lift =
        modifierState() & (masks_.shift | masks_.control | masks_.alt | masks_.super) & ~keep;
    if (!lift || !available_ || !display_.get()) return released;
    char down[32] = {};
    XQueryKeymap(display_.get(), down);
    XModifierKeymap* map = XGetModifierMapping(display_.get());
    if (!map) return released;
    for (int modifier = 0; modifier < 8; ++modifier) {
        if (!(lift & (1u << modifier))) continue;
        for (int i = 0; i < map->max_keypermod; ++i) {
            const unsigned code = map->modifiermap[modifier * map->max_keypermod + i];
            // The keymap has one bit per keycode: 50 is bit 2 of byte 6. Unused places in the
            // modifier map hold 0 and are skipped.
            const bool isDown = code && (down[code / 8] & (1 << (code % 8)));
            // A keycode can be listed more than once in the modifier map but is released once.
            // Left and right keys are separate codes, so both are released if both are down.
            if (!isDown || std::find(released.begin(), released.end(), code) != released.end()) continue;
            if (fakeKey(code, false)) released.push_back(code);
        }
    }
    XFreeModifiermap(map);
    return released;
}

bool XTestKeyInjector::pressAgain(const std::vector<unsigned>& keycodes) {
    bool ok = true;
    for (const unsigned code : keycodes)
        ok = fakeKey(code, true) && ok;
    return ok;
}

unsigned XTestKeyInjector::modifierState() {
    if (!display_.get()) return 0;
    XkbStateRec state{};
    // A failed query reads as no modifiers held, so releaseModifiersExcept() then lifts nothing.
    if (XkbGetState(display_.get(), XkbUseCoreKbd, &state) != Success) return 0;
    return state.mods;
}

} // namespace velmora

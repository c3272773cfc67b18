/*
 * Turns Mac key codes and Carbon modifier bits into passive key grabs and reports their presses
 * and releases to one sink. Registering takes the grabs and records them under the hot key's id;
 * the shared connection's listener then feeds key events through a filter to the delivery step,
 * which finds the matching record. The set of held hot keys is what turns repeated presses and
 * doubled releases into one Down and one Up. Events that come before a sink is installed wait in a
 * short buffer.
 */
#include "platform/linux/X11HotKeyRegistrar.h"

#include "core/AppLog.h"
#include "platform/linux/MacKeysymTable.h"

#include <QCoreApplication>

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

namespace velmora {

namespace {
// Carbon modifier bits as stored.
constexpr std::uint32_t carbonCommand = 0x100, carbonShift = 0x200, carbonOption = 0x800,
                        carbonControl = 0x1000;
} // namespace

X11HotKeyRegistrar::X11HotKeyRegistrar(const QByteArray& displayName)
    : display_(X11SharedDisplay::acquire(displayName)) {
    if (!display_) return;
    masks_ = readModifierMasks(display_->get());
    // Otherwise a held key would send release and press pairs, which would look like the hot key
    // being pressed again and again.
    XkbSetDetectableAutoRepeat(display_->get(), True, nullptr);
    // Raw key releases reach us whoever holds the keyboard, so a hot key's release is seen after we
    // hand its grab back.
    X11RootSelection selection;
    // Below 2.1 (201) xiOpcode_ stays 0, which also tells deliver() to keep the keyboard grab, as
    // the core release is then the only one to come.
    if (display_->xinputVersion() >= 201) {
        xiOpcode_ = display_->xinputOpcode();
        selection.xinputEvents = {XI_RawKeyRelease};
    }
    // Comes last: handleEvent() needs the masks and the opcode.
    listener_ = display_->listen([this](XEvent& event) { handleEvent(event); }, selection);
}

X11HotKeyRegistrar::~X11HotKeyRegistrar() {
    listener_.reset();
    for (const auto& [k, entry] : registered_)
        ungrab(entry.second);
    if (display_) XSync(display_->get(), False);
}

// Carbon bits outside these four are ignored. Command with shift, 0x300, gives the super and shift
// masks together.
unsigned X11HotKeyRegistrar::xModifiers(std::uint32_t carbon) const {
    unsigned mask = 0;
    if (carbon & carbonCommand) mask |= masks_.super;
    if (carbon & carbonShift) mask |= masks_.shift;
    if (carbon & carbonOption) mask |= masks_.alt;
    if (carbon & carbonControl) mask |= masks_.control;
    return mask;
}

HotKeyStatus X11HotKeyRegistrar::registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                                                HotKeyId id) {
    if (!display_) return HotKeyStatus::Unsupported;
    // The range is checked before the cast, which would otherwise cut 0x10008 down to 8, another
    // key.
    const auto keysym = keyCode <= 0xFFFF ? keysymForMacKeyCode(std::uint16_t(keyCode)) : std::nullopt;
    const KeyCode keycode = keysym ? XKeysymToKeycode(display_->get(), *keysym) : 0;
    // A keycode of 0 means no key here types the keysym. It must not go on to XGrabKey, where 0 is
    // AnyKey.
    if (!keycode) return HotKeyStatus::Invalid;
    const Grab grab{keycode, xModifiers(carbonModifiers)};
    // The server refuses only grabs that other clients hold, so a clash between our own hot keys
    // is found here. This comes before the old grab is dropped: a refused call leaves the id's
    // earlier registration in place.
    for (const auto& [k, entry] : registered_)
        if (entry.second == grab && k != key(id)) return HotKeyStatus::Conflict;
    unregisterHotKey(id);

    const Window root = DefaultRootWindow(display_->get());
    X11ErrorTrap trap(display_->get());
    for (unsigned locks : masks_.lockVariants())
        XGrabKey(display_->get(), int(keycode), grab.modifiers | locks, root, True, GrabModeAsync,
                 GrabModeAsync);
    // XGrabKey has no reply, so a refusal shows only as an error once the server has caught up.
    const std::vector<int> errors = trap.sync();
    if (!errors.empty()) {
        // Some lock variants may have been granted before one failed, so all are given back. The
        // id is left unregistered.
        ungrab(grab);
        const bool taken = std::find(errors.begin(), errors.end(), BadAccess) != errors.end();
        return taken ? HotKeyStatus::Conflict : HotKeyStatus::Invalid;
    }
    registered_[key(id)] = {id, grab};
    return HotKeyStatus::Registered;
}

void X11HotKeyRegistrar::ungrab(const Grab& grab) {
    if (!display_) return;
    const Window root = DefaultRootWindow(display_->get());
    X11ErrorTrap trap(display_->get());
    for (unsigned locks : masks_.lockVariants())
        XUngrabKey(display_->get(), int(grab.keycode), grab.modifiers | locks, root);
    trap.sync();
}

void X11HotKeyRegistrar::unregisterHotKey(HotKeyId id) {
    const auto it = registered_.find(key(id));
    if (it == registered_.end()) return;
    ungrab(it->second.second);
    // A hot key removed while held gets no Up, and the same id starts as not pressed when it is
    // registered again.
    down_.erase(it->first);
    registered_.erase(it);
}

bool X11HotKeyRegistrar::installEventSink(HotKeyEventSink& sink) {
    if (!listener_) return false;
    // Only the pointer is kept, so the sink must live as long as events can be delivered to it.
    sink_ = &sink;
    processPendingEvents();
    for (const KeyEvent& event : std::exchange(beforeSink_, {}))
        deliver(event.keycode, event.state, event.press);
    return true;
}

void X11HotKeyRegistrar::setDelivery(bool hotKeyEvents, bool rawKeyEvents) {
    // Silences the sink only: the grabs stay and held keys are still tracked.
    deliverHotKeys_ = hotKeyEvents;
    if (rawKeyEvents)
        logDebug(QStringLiteral("x11_hot_keys raw menu keys are delivered by the menus themselves"));
}

void X11HotKeyRegistrar::observeMenuTracking(std::function<void(bool)> observer) {
    menuObserver_ = std::move(observer);
}

void X11HotKeyRegistrar::processPendingEvents() {
    if (display_) display_->dispatchPending();
}

void X11HotKeyRegistrar::handleEvent(XEvent& event) {
    unsigned keycode = 0, state = 0;
    bool press = false;
    if (event.type == KeyPress || event.type == KeyRelease) {
        keycode = event.xkey.keycode;
        state = event.xkey.state;
        press = event.type == KeyPress;
    } else if (event.type == GenericEvent && xiOpcode_ && event.xcookie.extension == xiOpcode_ &&
               event.xcookie.data && event.xcookie.evtype == XI_RawKeyRelease) {
        // A raw release gives the keycode in detail; state stays 0, which is enough because
        // deliver() matches releases by keycode alone.
        keycode = unsigned(static_cast<const XIRawEvent*>(event.xcookie.data)->detail);
    } else {
        return;
    }
    if (sink_) return deliver(keycode, state, press);
    // Only our grabs' keys matter, and only the first few: a sink comes right after start-up.
    const bool ours = std::any_of(registered_.begin(), registered_.end(),
                                  [&](const auto& entry) { return entry.second.second.keycode == keycode; });
    if (ours && beforeSink_.size() < 32) beforeSink_.push_back({keycode, state, press});
}

void X11HotKeyRegistrar::deliver(unsigned keycode, unsigned state, bool press) {
    // Lock and mouse button bits are cut off, as registered grabs don't contain them. With NumLock
    // on Mod2, Control gives the state 0x14, which becomes 0x4.
    const unsigned relevant = masks_.shift | masks_.control | masks_.alt | masks_.super;
    const Grab pressed{keycode, state & relevant};
    for (const auto& [k, entry] : registered_) {
        // A press must match key and modifiers. A release needs only the key, since the modifiers
        // may be let go first. If two hot keys share the key, the check below passes over the one
        // that isn't down.
        if (!(entry.second == pressed) && !(entry.second.keycode == keycode && !press)) continue;
        const bool wasDown = down_.contains(k);
        // This also drops the second of two releases when both the core and the raw event arrive.
        if (press == wasDown) continue; // auto-repeat, or a release of a key we never saw go down
        if (press) {
            down_.insert(k);
            // The passive grab now holds the whole keyboard until the key is released; keys that the
            // hot key's action posts must reach the focused window, so the grab is handed back.
            if (xiOpcode_) {
                // The flush sends the request now, before the sink's action can post keys over
                // another connection.
                XUngrabKeyboard(display_->get(), CurrentTime);
                XFlush(display_->get());
            }
        } else {
            down_.erase(k);
        }
        // The sink may register or unregister hot keys in this call, so the held state is updated
        // before it and the loop over the records ends right after it.
        if (sink_ && deliverHotKeys_)
            sink_->handleHotKeyEvent({entry.first, press ? KeyEventPhase::Down : KeyEventPhase::Up});
        return;
    }
}

} // namespace velmora

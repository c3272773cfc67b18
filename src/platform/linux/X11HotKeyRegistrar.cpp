#include "platform/linux/X11HotKeyRegistrar.h"

#include "core/AppLog.h"
#include "platform/linux/MacKeysymTable.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

namespace velmora {

namespace {
// Carbon modifier bits as stored.
constexpr std::uint32_t carbonCommand = 0x100, carbonShift = 0x200, carbonOption = 0x800,
                        carbonControl = 0x1000;
// Raw key releases reach us whoever holds the keyboard, so a hot key's release is seen after we hand
// its grab back.
int selectRawKeyReleases(Display* display) {
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return 0;
    int major = 2, minor = 1;
    if (XIQueryVersion(display, &major, &minor) != Success) return 0;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyRelease);
    XIEventMask mask{XIAllDevices, int(sizeof bits), bits};
    return XISelectEvents(display, DefaultRootWindow(display), &mask, 1) == Success ? opcode : 0;
}

} // namespace

X11HotKeyRegistrar::X11HotKeyRegistrar(const QByteArray& displayName)
    : display_(openX11Display(displayName)) {
    if (!display_) return;
    masks_ = readModifierMasks(display_.get());
    XkbSetDetectableAutoRepeat(display_.get(), True, nullptr);
    xiOpcode_ = selectRawKeyReleases(display_.get());
}

X11HotKeyRegistrar::~X11HotKeyRegistrar() {
    notifier_.reset();
    for (const auto& [k, entry] : registered_)
        ungrab(entry.second);
    if (display_) XSync(display_.get(), False);
}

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
    const auto keysym = keyCode <= 0xFFFF ? keysymForMacKeyCode(std::uint16_t(keyCode)) : std::nullopt;
    const KeyCode keycode = keysym ? XKeysymToKeycode(display_.get(), *keysym) : 0;
    if (!keycode) return HotKeyStatus::Invalid;
    const Grab grab{keycode, xModifiers(carbonModifiers)};
    for (const auto& [k, entry] : registered_)
        if (entry.second == grab && k != key(id)) return HotKeyStatus::Conflict;
    unregisterHotKey(id);

    const Window root = DefaultRootWindow(display_.get());
    X11ErrorTrap trap(display_.get());
    for (unsigned locks : masks_.lockVariants())
        XGrabKey(display_.get(), int(keycode), grab.modifiers | locks, root, True, GrabModeAsync,
                 GrabModeAsync);
    const std::vector<int> errors = trap.sync();
    processSoon();
    if (!errors.empty()) {
        ungrab(grab);
        const bool taken = std::find(errors.begin(), errors.end(), BadAccess) != errors.end();
        return taken ? HotKeyStatus::Conflict : HotKeyStatus::Invalid;
    }
    registered_[key(id)] = {id, grab};
    return HotKeyStatus::Registered;
}

void X11HotKeyRegistrar::ungrab(const Grab& grab) {
    if (!display_) return;
    const Window root = DefaultRootWindow(display_.get());
    X11ErrorTrap trap(display_.get());
    for (unsigned locks : masks_.lockVariants())
        XUngrabKey(display_.get(), int(grab.keycode), grab.modifiers | locks, root);
    trap.sync();
}

void X11HotKeyRegistrar::unregisterHotKey(HotKeyId id) {
    const auto it = registered_.find(key(id));
    if (it == registered_.end()) return;
    ungrab(it->second.second);
    down_.erase(it->first);
    registered_.erase(it);
    processSoon();
}

bool X11HotKeyRegistrar::installEventSink(HotKeyEventSink& sink) {
    if (!display_ || !QCoreApplication::instance()) return false;
    sink_ = &sink;
    if (!notifier_) {
        notifier_ =
            std::make_unique<QSocketNotifier>(ConnectionNumber(display_.get()), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { processPendingEvents(); });
    }
    processSoon();
    return true;
}

void X11HotKeyRegistrar::setDelivery(bool hotKeyEvents, bool rawKeyEvents) {
    deliverHotKeys_ = hotKeyEvents;
    if (rawKeyEvents)
        logDebug(QStringLiteral("x11_hot_keys raw menu keys are delivered by the menus themselves"));
}

void X11HotKeyRegistrar::observeMenuTracking(std::function<void(bool)> observer) {
    menuObserver_ = std::move(observer);
}

void X11HotKeyRegistrar::processSoon() {
    // A sync may have read events into Xlib's queue; the notifier only sees the socket.
    if (notifier_)
        QMetaObject::invokeMethod(
            notifier_.get(), [this] { processPendingEvents(); }, Qt::QueuedConnection);
}

void X11HotKeyRegistrar::processPendingEvents() {
    if (!display_) return;
    while (XPending(display_.get())) {
        XEvent event;
        XNextEvent(display_.get(), &event);
        if (event.type == KeyPress || event.type == KeyRelease)
            deliver(event.xkey.keycode, event.xkey.state, event.type == KeyPress);
        else if (event.type == GenericEvent && xiOpcode_ && event.xcookie.extension == xiOpcode_ &&
                 XGetEventData(display_.get(), &event.xcookie)) {
            if (event.xcookie.evtype == XI_RawKeyRelease)
                deliver(unsigned(static_cast<const XIRawEvent*>(event.xcookie.data)->detail), 0, false);
            XFreeEventData(display_.get(), &event.xcookie);
        } else if (event.type == MappingNotify)
            XRefreshKeyboardMapping(&event.xmapping);
    }
}

void X11HotKeyRegistrar::deliver(unsigned keycode, unsigned state, bool press) {
    const unsigned relevant = masks_.shift | masks_.control | masks_.alt | masks_.super;
    const Grab pressed{keycode, state & relevant};
    for (const auto& [k, entry] : registered_) {
        if (!(entry.second == pressed) && !(entry.second.keycode == keycode && !press)) continue;
        const bool wasDown = down_.contains(k);
        if (press == wasDown) continue; // auto-repeat, or a release of a key we never saw go down
        if (press) {
            down_.insert(k);
            // The passive grab now holds the whole keyboard until the key is released; keys that the
            // hot key's action posts must reach the focused window, so the grab is handed back.
            if (xiOpcode_) {
                XUngrabKeyboard(display_.get(), CurrentTime);
                XFlush(display_.get());
            }
        } else {
            down_.erase(k);
        }
        if (sink_ && deliverHotKeys_)
            sink_->handleHotKeyEvent({entry.first, press ? KeyEventPhase::Down : KeyEventPhase::Up});
        return;
    }
}

} // namespace velmora

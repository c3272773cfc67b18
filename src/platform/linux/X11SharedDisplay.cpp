/*
 * Keeps one X connection per display name for the main thread and spreads its events to the
 * listeners. acquire() finds or opens the connection, and listen() adds an entry, whose handle
 * removes it again when destroyed. Both changes run applySelections(), which sends the root
 * window's new union of selections if it differs from the last. Events come in through
 * dispatchPending(), called by the notifier or by the event loop's hooks, and go to the listeners
 * in order of their ids. X11Look chooses between this connection and a private one by the calling
 * thread.
 */
#include "platform/linux/X11SharedDisplay.h"

#include "core_kit/MainThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

// Weak pointers, so the map itself keeps no connection open.
std::map<QByteArray, std::weak_ptr<X11SharedDisplay>>& sharedDisplays() {
    static std::map<QByteArray, std::weak_ptr<X11SharedDisplay>> displays;
    return displays;
}

} // namespace

std::shared_ptr<X11SharedDisplay> X11SharedDisplay::acquire(const QByteArray& name) {
    Q_ASSERT(!QCoreApplication::instance() || isMainThread());
    // An empty name is resolved before the lookup, so both spellings share a connection: with
    // DISPLAY set to ":0", acquire() and acquire(":0") return the same object.
    const QByteArray key = name.isEmpty() ? qgetenv("DISPLAY") : name;
    if (key.isEmpty()) return nullptr;
    auto& displays = sharedDisplays();
    if (const auto it = displays.find(key); it != displays.end())
        if (auto shared = it->second.lock()) return shared;
    X11DisplayPtr display = openX11Display(key);
    if (!display) return nullptr;
    std::shared_ptr<X11SharedDisplay> shared(new X11SharedDisplay(std::move(display), key));
    displays[key] = shared;
    return shared;
}

X11SharedDisplay::X11SharedDisplay(X11DisplayPtr display, QByteArray key)
    : display_(std::move(display)), key_(std::move(key)) {}

X11SharedDisplay::~X11SharedDisplay() {
    notifier_.reset();
    auto& displays = sharedDisplays();
    // The weak pointer to this object has already expired when its destructor runs. An entry that
    // has not expired belongs to a newer connection under the same key and must stay.
    if (const auto it = displays.find(key_); it != displays.end() && it->second.expired()) displays.erase(it);
}

int X11SharedDisplay::xinputOpcode() {
    return x11XInput(display_.get()).opcode;
}

int X11SharedDisplay::xinputVersion() {
    return x11XInput(display_.get()).version;
}

std::unique_ptr<X11SharedDisplay::Listener> X11SharedDisplay::listen(std::function<void(XEvent&)> onEvent,
                                                                     X11RootSelection selection) {
    if (!QCoreApplication::instance()) return nullptr;
    assertMainThread();
    if (!notifier_) {
        Display* display = display_.get();
        notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatchPending(); });
        // A reply read by a request outside the notifier may have brought events along: the socket will
        // not announce them again. Looked at before the loop sleeps (and on each pass of a loop that
        // does not sleep); looking costs no system call.
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            const auto readQueued = [this, display] {
                if (XEventsQueued(display, QueuedAlready) > 0) dispatchPending();
            };
            // The notifier is the context object of both connections, so they end with it and the
            // captured pointers are not used after the destructor resets it.
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, notifier_.get(),
                             readQueued);
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, notifier_.get(), readQueued);
        }
    }
    const std::uint64_t id = nextId_++;
    listeners_[id] = {std::move(onEvent), std::move(selection)};
    applySelections();
    // The handle owns a share of the connection, which therefore stays open at least as long as
    // any listener.
    return std::unique_ptr<Listener>(new Listener(shared_from_this(), id));
}

X11SharedDisplay::Listener::~Listener() {
    owner_->remove(id_);
}

void X11SharedDisplay::remove(std::uint64_t id) {
    listeners_.erase(id);
    // The union is worked out anew, so what the removed listener selected goes only if no other
    // listener still asks for it.
    applySelections();
}

void X11SharedDisplay::applySelections() {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    long mask = 0;
    std::vector<int> xinput;
    for (const auto& [id, entry] : listeners_) {
        mask |= entry.selection.eventMask;
        for (int type : entry.selection.xinputEvents)
            if (std::find(xinput.begin(), xinput.end(), type) == xinput.end()) xinput.push_back(type);
    }
    // Sorted so that the order of the listeners makes no difference: {3, 2} and {2, 3} compare
    // equal, and no new request is sent.
    std::sort(xinput.begin(), xinput.end());
    if (mask != selectedMask_) {
        XSelectInput(display, root, mask);
        selectedMask_ = mask;
    }
    if (xinput != selectedXInput_ && xinputOpcode()) {
        // The mask starts at zero and replaces the earlier one on the server, so types no longer
        // wanted are dropped; an empty list clears the selection.
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        for (int type : xinput)
            XISetMask(bits, type);
        XIEventMask eventMask{XIAllDevices, int(sizeof bits), bits};
        X11Extensions::get().XISelectEvents(display, root, &eventMask, 1);
        selectedXInput_ = xinput;
    }
    XFlush(display);
}

void X11SharedDisplay::dispatchPending() {
    // A listener's own round trip may queue more: the loop below reads on.
    if (dispatching_) return;
    dispatching_ = true;
    const auto keep = shared_from_this(); // a listener may let go of the last other handle
    Display* display = display_.get();
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        // One keymap cache for every user of the connection.
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        // The cookie's data is fetched once for all listeners and freed after the last, so a
        // listener that needs it later must copy it.
        const bool cookie = event.type == GenericEvent && XGetEventData(display, &event.xcookie);
        std::vector<std::uint64_t> ids;
        // The ids are copied because a callback may add or remove listeners, which could
        // invalidate an iterator over the map. A listener added meanwhile first gets the next
        // event.
        for (const auto& [id, entry] : listeners_)
            ids.push_back(id);
        for (const std::uint64_t id : ids) {
            const auto it = listeners_.find(id);
            if (it == listeners_.end()) continue; // let go by an earlier listener's callback
            // A copy, because the callback may drop its own handle and so erase the stored
            // function while it runs.
            const auto onEvent = it->second.onEvent;
            onEvent(event);
        }
        if (cookie) XFreeEventData(display, &event.xcookie);
    }
    dispatching_ = false;
}

X11Look::X11Look(const QByteArray& name) {
    if (isMainThread())
        shared_ = X11SharedDisplay::acquire(name);
    else
        own_ = openX11Display(name);
}

Display* X11Look::get() const {
    return shared_ ? shared_->get() : own_.get();
}

int X11Look::xinputVersion() {
    if (shared_) return shared_->xinputVersion();
    return own_ ? x11XInput(own_.get()).version : 0;
}

} // namespace velmora

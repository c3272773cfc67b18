#include "platform/linux/X11PrimarySelection.h"

#include "platform/TerminationSignals.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora {

namespace {

constexpr long chunkItems = 64 * 1024; // 32-bit units per property read

// The whole of `property` on `window`, then deleted; false when it is not 8-bit data.
bool takeProperty(Display* display, Window window, Atom property, Atom& type, QByteArray& bytes) {
    bytes.clear();
    type = None;
    long offset = 0;
    for (;;) {
        Atom itemType = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, offset, chunkItems, False, AnyPropertyType,
                               &itemType, &format, &items, &after, &data) != Success) {
            if (data) XFree(data);
            return false;
        }
        type = itemType;
        if (itemType == None) {
            if (data) XFree(data);
            // Gone already; deleting now could take a part the owner puts there meanwhile.
            return true;
        }
        const bool bytesOnly = format == 8;
        if (bytesOnly && data) bytes.append(reinterpret_cast<const char*>(data), qsizetype(items));
        if (data) XFree(data);
        if (!bytesOnly) {
            XDeleteProperty(display, window, property);
            return type == XInternAtom(display, "INCR", False); // an INCR's size is 32-bit
        }
        if (after == 0) break;
        offset += long(items / 4);
    }
    XDeleteProperty(display, window, property);
    return true;
}

} // namespace

X11PrimarySelection::X11PrimarySelection(const QByteArray& displayName, std::chrono::milliseconds bound)
    : display_(displayName), bound_(bound) {}

X11PrimarySelection::~X11PrimarySelection() {
    if (window_ && display_.isOpen()) XDestroyWindow(display_.get(), window_);
}

bool X11PrimarySelection::isSupported() const {
    return display_.get() != nullptr;
}

X11Window X11PrimarySelection::requestor() const {
    Display* display = display_.get();
    if (!window_) {
        window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0);
        XSelectInput(display, window_, PropertyChangeMask);
    }
    return window_;
}

bool X11PrimarySelection::waitForEvent(int type, XEvent& event) const {
    Display* display = display_.get();
    const Atom property = XInternAtom(display, "VELMORA_PRIMARY", False);
    for (;;) {
        XPending(display); // reads what has come
        while (XCheckTypedWindowEvent(display, window_, type, &event)) {
            if (type == SelectionNotify && event.xselection.selection == XA_PRIMARY) return true;
            if (type == PropertyNotify && event.xproperty.atom == property) return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline_ || terminationSignalled()) return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - now);
        pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0},
                           {terminationSignalDescriptor(), POLLIN, 0}};
        // A signal handled on another thread interrupts nothing here: its pipe, or the next turn, tells.
        const int waited = poll(ready, ready[1].fd >= 0 ? 2 : 1, int(std::min<long long>(left.count(), 100)));
        if (waited > 0 && (ready[1].revents & POLLIN)) return false;
    }
}

X11PrimarySelection::Answer X11PrimarySelection::convert(X11Atom target, QByteArray& bytes) const {
    Display* display = display_.get();
    const Window window = requestor();
    const Atom property = XInternAtom(display, "VELMORA_PRIMARY", False);
    XConvertSelection(display, XA_PRIMARY, target, property, window, CurrentTime);
    XFlush(display);
    XEvent event{};
    const auto abandon = [&] {
        // An answer still to come goes to a window that is no more, never to the next read.
        XDestroyWindow(display, window_);
        window_ = 0;
        XFlush(display);
        return Answer::none;
    };
    if (!waitForEvent(SelectionNotify, event)) return abandon();
    if (event.xselection.property == None) return Answer::refused;
    Atom type = None;
    if (!takeProperty(display, window, property, type, bytes)) return Answer::refused;
    if (type != XInternAtom(display, "INCR", False)) return Answer::text;
    // A large selection comes in parts, each announced by a new value of the property once our deletion
    // took the last; an empty one ends. A new value already taken (the INCR itself) is gone by then.
    XFlush(display);
    QByteArray whole;
    for (;;) {
        if (!waitForEvent(PropertyNotify, event)) return abandon();
        if (event.xproperty.state != PropertyNewValue) continue;
        QByteArray part;
        if (!takeProperty(display, window, property, type, part)) return Answer::refused;
        XFlush(display);
        if (type == None) continue;
        if (part.isEmpty()) break;
        whole += part;
    }
    bytes = whole;
    return Answer::text;
}

std::optional<QString> X11PrimarySelection::text() const {
    // Our own selection: Qt answers it itself, where a request through the server would wait for this
    // very thread.
    if (qGuiApp && QGuiApplication::clipboard()->supportsSelection() &&
        QGuiApplication::clipboard()->ownsSelection()) {
        const QString own = QGuiApplication::clipboard()->text(QClipboard::Selection);
        return own.isEmpty() ? std::nullopt : std::optional<QString>(own);
    }
    Display* display = display_.get();
    if (!display || terminationSignalled()) return std::nullopt;
    // Only this reader uses the connection: what is left from an abandoned read goes.
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    if (XGetSelectionOwner(display, XA_PRIMARY) == None) return std::nullopt;
    deadline_ = std::chrono::steady_clock::now() + bound_;
    QByteArray bytes;
    QString text;
    switch (convert(XInternAtom(display, "UTF8_STRING", False), bytes)) {
    case Answer::text:
        text = QString::fromUtf8(bytes);
        break;
    case Answer::none:
        return std::nullopt;
    case Answer::refused:
        if (convert(XA_STRING, bytes) != Answer::text) return std::nullopt;
        text = QString::fromLatin1(bytes);
        break;
    }
    if (text.isEmpty()) return std::nullopt;
    return text;
}

} // namespace velmora

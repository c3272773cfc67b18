#pragma once

#include "platform/linux/X11Connection.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QSocketNotifier;

namespace velmora {

// What a listener wants selected on the root window: core event mask bits, XI2 event types (for all
// devices).
struct X11RootSelection {
    long eventMask = 0;
    std::vector<int> xinputEvents;
};

// The main thread's connection to one X display, shared by the services that run there and closed when
// the last of them lets go. Xlib connections are not for two threads (nothing calls XInitThreads):
// whatever is used on another thread keeps a connection of its own.
//
// Services that read events listen here: one notifier reads the socket, and what a request pulled into
// Xlib's queue outside the notifier is read before the event loop sleeps. Every listener gets every
// event (XI2 cookies already fetched) and picks its own. The server keeps one event mask per client and
// window, so selections on the root window are made here, as the union of the listeners'.
class X11SharedDisplay : public std::enable_shared_from_this<X11SharedDisplay> {
public:
    // Stops the delivery and takes its selection back when it goes.
    class Listener {
    public:
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        friend class X11SharedDisplay;
        Listener(std::shared_ptr<X11SharedDisplay> owner, std::uint64_t id)
            : owner_(std::move(owner)), id_(id) {}
        std::shared_ptr<X11SharedDisplay> owner_;
        std::uint64_t id_;
    };

    // The connection to `name` (DISPLAY when empty); null when it cannot be opened. Main thread only.
    static std::shared_ptr<X11SharedDisplay> acquire(const QByteArray& name = {});
    ~X11SharedDisplay();
    X11SharedDisplay(const X11SharedDisplay&) = delete;
    X11SharedDisplay& operator=(const X11SharedDisplay&) = delete;

    Display* get() const { return display_.get(); }

    // XInput 2 as this connection announced it (asking for 2.2 once: the server keeps the first version
    // a client asks for): its major opcode, and its version as major * 100 + minor; 0 without it.
    int xinputOpcode();
    int xinputVersion();

    // Delivers every event read from now on to `onEvent` and adds `selection` to the root window's.
    // Null without a Qt application to read in.
    std::unique_ptr<Listener> listen(std::function<void(XEvent&)> onEvent, X11RootSelection selection = {});

    // Reads what the server has sent and delivers it (the notifier and the idle check call this).
    void dispatchPending();

private:
    struct Entry {
        std::function<void(XEvent&)> onEvent;
        X11RootSelection selection;
    };

    explicit X11SharedDisplay(X11DisplayPtr display, QByteArray key);
    void remove(std::uint64_t id);
    void applySelections();

    X11DisplayPtr display_;
    QByteArray key_;
    std::map<std::uint64_t, Entry> listeners_;
    std::uint64_t nextId_ = 1;
    long selectedMask_ = 0;
    std::vector<int> selectedXInput_;
    bool dispatching_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// A connection for a short look from any thread: the shared one on the main thread, else one of its
// own for as long as this lives.
class X11Look {
public:
    explicit X11Look(const QByteArray& name = {});
    // Null when the display cannot be opened.
    Display* get() const;
    // XInput 2's version as X11SharedDisplay::xinputVersion() tells it.
    int xinputVersion();

private:
    std::shared_ptr<X11SharedDisplay> shared_;
    X11DisplayPtr own_;
};

} // namespace velmora

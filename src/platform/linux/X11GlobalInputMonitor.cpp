/*
 * Watches for button and key releases across the whole X display and tells its handlers on the
 * main thread. The first handler starts a thread that sleeps in poll() on its own connection and a
 * wake pipe; removing the last one stops it. The thread posts a bare notice to the main thread,
 * where dispatch() runs the handlers, so handler code stays off the reading thread.
 */
#include "platform/linux/X11GlobalInputMonitor.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/linux/X11SharedDisplay.h"

#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

constexpr int globalMonitorLeftButton = 1, globalMonitorRightButton = 3;

bool selectGlobalReleaseEvents(Display* display, int& opcode) {
    opcode = x11XInput(display).opcode;
    if (!opcode) return false;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawKeyRelease);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    return X11Extensions::get().XISelectEvents(display, DefaultRootWindow(display), &mask, 1) == Success;
}

} // namespace

X11GlobalInputMonitor::X11GlobalInputMonitor(const QByteArray& displayName)
    : displayName_(displayName), alive_(std::make_shared<std::atomic<bool>>(true)) {}

X11GlobalInputMonitor::~X11GlobalInputMonitor() {
    *alive_ = false;
    stopReading();
}

bool X11GlobalInputMonitor::isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

bool X11GlobalInputMonitor::isAvailable() const {
    if (isWaylandSession()) return false;
    if (eventDisplay_ || pointerDisplay_) return true;
    return X11Look(displayName_).get() != nullptr;
}

GlobalInputMonitor::Token X11GlobalInputMonitor::addMonitor(Handler handler) {
    // Tokens count up from 1, so 0 can stand for "not added".
    if (isWaylandSession() || !startReading()) return 0;
    std::lock_guard lock(mutex_);
    handlers_[next_] = std::make_shared<Handler>(std::move(handler));
    return next_++;
}

void X11GlobalInputMonitor::removeMonitor(Token token) {
    bool last = false;
    {
        std::lock_guard lock(mutex_);
        // True when this very call emptied the map: an unknown or already removed token erases
        // nothing and leaves the thread alone.
        last = handlers_.erase(token) && handlers_.empty();
    }
    if (last) stopReading();
}

std::optional<QPointF> X11GlobalInputMonitor::pointerLocation() const {
    if (isWaylandSession()) return std::nullopt;
    if (!pointerDisplay_) pointerDisplay_ = openX11Display(displayName_);
    if (!pointerDisplay_) return std::nullopt;
    Display* display = pointerDisplay_.get();
    Window root = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned state = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                       &state))
        return std::nullopt; // on another screen
    return QPointF(x, y);
}

bool X11GlobalInputMonitor::startReading() {
    // A joinable thread is the sign that reading is under way, so a second handler shares the
    // first one's connection.
    if (thread_.joinable()) return true;
    eventDisplay_ = openX11Display(displayName_);
    if (!eventDisplay_) return false;
    if (!selectGlobalReleaseEvents(eventDisplay_.get(), xiOpcode_)) {
        logError(QStringLiteral("x11_global_input_monitor_failed reason=no_xinput2"));
        eventDisplay_.reset();
        return false;
    }
    XFlush(eventDisplay_.get());
    // Non-blocking, because run() empties the pipe by reading until a read fails; a blocking pipe
    // would hold it there.
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        eventDisplay_.reset();
        return false;
    }
    // An earlier stopReading() leaves this true, and a new thread would then return at once.
    stop_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void X11GlobalInputMonitor::stopReading() {
    if (!thread_.joinable()) return;
    // Set before the byte is written, so the thread that wakes from poll() finds it true. The pipe
    // and the connection go after the join, since the thread uses both until it returns.
    stop_ = true;
    if (wakePipe_[1] >= 0) [[maybe_unused]]
        auto written = ::write(wakePipe_[1], "w", 1);
    thread_.join();
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    eventDisplay_.reset();
}

void X11GlobalInputMonitor::run() {
    Display* display = eventDisplay_.get();
    while (!stop_) {
        // Xlib may already have read events into its own queue, where poll() on the socket can't
        // see them. The queue is therefore emptied before each sleep.
        while (XPending(display) && !stop_) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != GenericEvent || event.xcookie.extension != xiOpcode_) continue;
            if (!XGetEventData(display, &event.xcookie)) continue;
            const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
            // Worked out before XFreeEventData(), which ends the life of `raw`. A raw button
            // release with detail 1 or 3 counts, one with detail 2 does not; a key release counts
            // whatever its detail.
            const bool released =
                event.xcookie.evtype == XI_RawKeyRelease ||
                (event.xcookie.evtype == XI_RawButtonRelease &&
                 (raw->detail == globalMonitorLeftButton || raw->detail == globalMonitorRightButton));
            XFreeEventData(display, &event.xcookie);
            if (released)
                postToMain([this, alive = alive_] {
                    if (*alive) dispatch();
                });
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        ::poll(fds, 2, -1);
        char drain[64];
        while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
        }
    }
}

void X11GlobalInputMonitor::dispatch() {
    // Handlers are copied under the lock and called without it, because one that adds or removes a
    // monitor takes the same mutex. The shared pointers keep a handler alive while it removes
    // itself; one removed by an earlier handler still runs in this round.
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [token, handler] : handlers_)
            handlers.push_back(handler);
    }
    for (const auto& handler : handlers)
        (*handler)();
}

} // namespace velmora

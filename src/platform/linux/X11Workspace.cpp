/*
 * Answers which applications are in front, running or under a point by reading window properties
 * over a shared X connection. Queries go to the server afresh, while change reports come from one
 * listener on the root window's properties, started by whichever observe call comes first.
 * handleEvent() then tells the running-application observers about a changed client list, and the
 * frontmost observer about a changed active window if its application differs from the last one
 * reported. Without a display the queries return empty answers or 0 and nothing is observed.
 */
#include "platform/linux/X11Workspace.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora {

X11Workspace::X11Workspace(const QByteArray& displayName, ApplicationIdentity identity)
    : identity_(std::move(identity)), display_(X11SharedDisplay::acquire(displayName)) {}

X11Workspace::~X11Workspace() {
    listener_.reset(); // before the connection it listens on
}

// The first property with a non-empty first value wins, so WM_CLASS is read only when neither
// desktop-file property helps. Each candidate goes through identity_.
std::optional<QString> X11Workspace::applicationOf(Display* display, X11Window window) const {
    if (!display || window == None) return std::nullopt;
    for (const char* property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"}) {
        const auto values = readStrings(display, window, x11Atom(display, property));
        if (values && !values->empty() && !values->front().isEmpty())
            return identity_.of(QString::fromUtf8(values->front()));
    }
    const auto wmClass = readStrings(display, window, XA_WM_CLASS); // instance, then class
    // Walking backwards prefers the class to the instance: "xterm", "XTerm" gives "XTerm", and
    // "xterm" is used only if the class is empty.
    if (wmClass)
        for (auto it = wmClass->rbegin(); it != wmClass->rend(); ++it)
            if (!it->isEmpty()) return identity_.of(QString::fromUtf8(*it));
    return std::nullopt;
}

std::optional<QString> X11Workspace::frontmostOn(Display* display) const {
    if (!display) return std::nullopt;
    const auto active =
        readCardinals(display, DefaultRootWindow(display), x11Atom(display, "_NET_ACTIVE_WINDOW"));
    if (!active || active->empty()) return std::nullopt;
    return applicationOf(display, active->front());
}

std::optional<QString> X11Workspace::frontmostBundleID() {
    return frontmostOn(display_ ? display_->get() : nullptr);
}

// 0 stands for unknown: no display, no active window, or a window without a readable process id.
std::int64_t X11Workspace::frontmostProcessID() {
    Display* display = display_ ? display_->get() : nullptr;
    if (!display) return 0;
    const auto active =
        readCardinals(display, DefaultRootWindow(display), x11Atom(display, "_NET_ACTIVE_WINDOW"));
    if (!active || active->empty() || active->front() == None) return 0;
    const auto pid = readCardinals(display, active->front(), x11Atom(display, "_NET_WM_PID"));
    return pid && !pid->empty() ? static_cast<std::int64_t>(pid->front()) : 0;
}

std::vector<QString> X11Workspace::runningApplicationIDs() {
    Display* display = display_ ? display_->get() : nullptr;
    if (!display) return {};
    const auto clients =
        readCardinals(display, DefaultRootWindow(display), x11Atom(display, "_NET_CLIENT_LIST"));
    std::vector<QString> ids;
    if (!clients) return ids;
    for (const auto window : *clients) {
        const auto id = applicationOf(display, window);
        // An application with several windows is listed once, at the place of its first one:
        // windows of A, B, A give A, B. Windows that cannot be named are left out.
        if (id && !id->isEmpty() && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

std::optional<std::uint64_t> X11Workspace::topWindowAt(QPointF point) {
    Display* display = display_ ? display_->get() : nullptr;
    if (!display) return std::nullopt;
    const X11Window root = DefaultRootWindow(display);
    std::vector<unsigned long> stacking =
        readCardinals(display, root, x11Atom(display, "_NET_CLIENT_LIST_STACKING"))
            .value_or(std::vector<unsigned long>());
    if (stacking.empty()) {
        Window parent = 0, rootReturn = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) && children)
            stacking.assign(children, children + count);
        // Xlib allocated this array; the ids were copied into the vector above, so it can go.
        if (children) XFree(children);
    }
    // Windows may go away meanwhile: their errors are collected here, not fatal.
    X11ErrorTrap trap(display);
    // The list runs from bottom to top, so the walk starts at its end and the first hit is the
    // window the user sees at that point.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, *it, &attributes) || attributes.map_state != IsViewable) continue;
        int x = 0, y = 0;
        Window child = 0;
        // The attributes give a position relative to the parent, which may be a window manager's
        // frame, so the window's own origin is translated to root coordinates.
        if (!XTranslateCoordinates(display, *it, root, 0, 0, &x, &y, &child)) continue;
        const int border = attributes.border_width;
        // The translated origin lies inside the border, hence the subtraction. The far edges are
        // exclusive: x = 100, width 200 and border 2 cover 98 up to but not including 302.
        if (point.x() >= x - border && point.y() >= y - border && point.x() < x + attributes.width + border &&
            point.y() < y + attributes.height + border)
            return static_cast<std::uint64_t>(*it);
    }
    return std::nullopt;
}

std::optional<QString> X11Workspace::applicationPath(const QString& bundleID) {
    return opener_.applicationPath(bundleID);
}

bool X11Workspace::openPath(const QString& path) {
    return opener_.openPath(path);
}

// A later call replaces the observer and keeps the listener. The present application is stored as
// the baseline and not reported, so the first call to the observer comes with a change.
void X11Workspace::observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) {
    observer_ = std::move(observer);
    if (!display_ || listener_) return;
    listen();
    if (listener_) lastReported_ = frontmostOn(display_->get());
}

int X11Workspace::observeRunningApplications(std::function<void()> observer) {
    if (!display_) return 0;
    // The listener also serves the frontmost observer, which may be set later, so the baseline has
    // to be taken here as well. handleEvent() keeps it current even while no such observer is set.
    if (!listener_) {
        listen();
        if (listener_) lastReported_ = frontmostOn(display_->get());
    }
    if (!listener_) return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing is being observed.
    runningObservers_[++lastObservation_] = std::move(observer);
    return lastObservation_;
}

void X11Workspace::stopObservingRunningApplications(int observation) {
    runningObservers_.erase(observation);
}

// The atoms come before the listener because handleEvent() compares incoming events with them.
void X11Workspace::listen() {
    activeWindow_ = x11Atom(display_->get(), "_NET_ACTIVE_WINDOW");
    clientList_ = x11Atom(display_->get(), "_NET_CLIENT_LIST");
    listener_ = display_->listen([this](XEvent& event) { handleEvent(event); }, {PropertyChangeMask, {}});
}

void X11Workspace::handleEvent(const XEvent& event) {
    if (event.type != PropertyNotify || event.xproperty.window != DefaultRootWindow(display_->get())) return;
    if (event.xproperty.atom == clientList_) {
        const auto observers = runningObservers_; // one may stop another's observation from its call
        // The copy keeps the loop valid while the map changes. The lookup skips an observer
        // removed during this round, and one added during it waits for the next change.
        for (const auto& [id, observer] : observers)
            if (runningObservers_.count(id)) observer();
        return;
    }
    if (event.xproperty.atom != activeWindow_) return;
    const auto frontmost = frontmostOn(display_->get());
    if (frontmost == lastReported_) return; // another window of the same application
    // Stored before the call, so the new value is already in place while the observer runs.
    lastReported_ = frontmost;
    if (observer_) observer_(frontmost);
}

} // namespace velmora

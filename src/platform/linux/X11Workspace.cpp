#include "platform/linux/X11Workspace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora {

X11Workspace::X11Workspace(const QByteArray& displayName, ApplicationIdentity identity)
    : identity_(std::move(identity)), display_(openX11Display(displayName)) {}

X11Workspace::~X11Workspace() = default;

std::optional<QString> X11Workspace::applicationOf(Display* display, X11Window window) const {
    if (!display || window == None) return std::nullopt;
    for (const char* property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"}) {
        const auto values = readStrings(display, window, x11Atom(display, property));
        if (values && !values->empty() && !values->front().isEmpty())
            return identity_.of(QString::fromUtf8(values->front()));
    }
    const auto wmClass = readStrings(display, window, XA_WM_CLASS); // instance, then class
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
    return frontmostOn(display_.get());
}

std::int64_t X11Workspace::frontmostProcessID() {
    Display* display = display_.get();
    if (!display) return 0;
    const auto active =
        readCardinals(display, DefaultRootWindow(display), x11Atom(display, "_NET_ACTIVE_WINDOW"));
    if (!active || active->empty() || active->front() == None) return 0;
    const auto pid = readCardinals(display, active->front(), x11Atom(display, "_NET_WM_PID"));
    return pid && !pid->empty() ? static_cast<std::int64_t>(pid->front()) : 0;
}

std::vector<QString> X11Workspace::runningApplicationIDs() {
    Display* display = display_.get();
    if (!display) return {};
    const auto clients =
        readCardinals(display, DefaultRootWindow(display), x11Atom(display, "_NET_CLIENT_LIST"));
    std::vector<QString> ids;
    if (!clients) return ids;
    for (const auto window : *clients) {
        const auto id = applicationOf(display, window);
        if (id && !id->isEmpty() && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

std::optional<QString> X11Workspace::applicationPath(const QString& bundleID) {
    return opener_.applicationPath(bundleID);
}

bool X11Workspace::openPath(const QString& path) {
    return opener_.openPath(path);
}

void X11Workspace::observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) {
    observer_ = std::move(observer);
    if (!display_ || notifier_ || !QCoreApplication::instance()) return;
    watchDisplay_ = openX11Display(DisplayString(display_.get()));
    if (!watchDisplay_) return;
    Display* display = watchDisplay_.get();
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    lastReported_ = frontmostOn(display);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { processPendingEvents(); });
    // Property reads above may have queued events the socket will not announce again.
    QMetaObject::invokeMethod(
        notifier_.get(), [this] { processPendingEvents(); }, Qt::QueuedConnection);
}

void X11Workspace::processPendingEvents() {
    Display* display = watchDisplay_.get();
    const Atom activeWindow = x11Atom(display, "_NET_ACTIVE_WINDOW");
    // Reading the properties syncs, which may queue more events than the socket will announce.
    while (XPending(display)) {
        bool changed = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            changed = changed || (event.type == PropertyNotify && event.xproperty.atom == activeWindow);
        }
        if (!changed) continue;
        const auto frontmost = frontmostOn(display);
        if (frontmost == lastReported_) continue; // another window of the same application
        lastReported_ = frontmost;
        if (observer_) observer_(frontmost);
    }
}

} // namespace velmora

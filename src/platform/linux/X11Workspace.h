#pragma once

#include "core/ApplicationIdentity.h"
#include "platform/Workspace.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/X11SharedDisplay.h"

#include <functional>
#include <map>
#include <memory>

namespace velmora {

// The frontmost application from EWMH's _NET_ACTIVE_WINDOW, named by the application identity of the
// desktop-file id the window carries (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE), else of its
// WM_CLASS class, read on the main thread's shared connection. Opening paths is LinuxWorkspace's.
class X11Workspace final : public Workspace {
public:
    explicit X11Workspace(const QByteArray& displayName = {},
                          ApplicationIdentity identity = ApplicationIdentity());
    ~X11Workspace() override;

    bool isConnected() const { return display_ != nullptr; }

    std::optional<QString> frontmostBundleID() override;
    // From the active window's _NET_WM_PID.
    std::int64_t frontmostProcessID() override;
    // The applications of _NET_CLIENT_LIST's windows.
    std::vector<QString> runningApplicationIDs() override;
    std::optional<QString> applicationPath(const QString& bundleID) override;
    bool openPath(const QString& path) override;
    bool launchApplication(const QString& program, const QStringList& arguments,
                           const QString& workingDirectory) override {
        return opener_.launchApplication(program, arguments, workingDirectory);
    }

    void observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) override;
    // From _NET_CLIENT_LIST's changes.
    int observeRunningApplications(std::function<void()> observer) override;
    void stopObservingRunningApplications(int observation) override;
    // From _NET_CLIENT_LIST_STACKING, else (no window manager) from the root's children, which X
    // lists bottom to top; only windows mapped and viewable count.
    std::optional<std::uint64_t> topWindowAt(QPointF point) override;

    // The application a window belongs to, as frontmostBundleID() names it.
    std::optional<QString> applicationOf(X11Window window) {
        return applicationOf(display_ ? display_->get() : nullptr, window);
    }

private:
    std::optional<QString> applicationOf(Display* display, X11Window window) const;
    std::optional<QString> frontmostOn(Display* display) const;
    void handleEvent(const XEvent& event);
    void listen();

    ApplicationIdentity identity_;
    std::shared_ptr<X11SharedDisplay> display_;
    LinuxWorkspace opener_;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
    X11Atom activeWindow_ = 0;
    X11Atom clientList_ = 0;
    std::map<int, std::function<void()>> runningObservers_;
    int lastObservation_ = 0;
    std::function<void(const std::optional<QString>&)> observer_;
    std::optional<QString> lastReported_;
};

} // namespace velmora

#pragma once

#include "platform/UserNotifications.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDBusConnection;

namespace velmora {

// The focused window as a Wayland desktop reports it: the application id it gives (app_id, desktop-file
// name or resource class) and the process where the desktop names one (0 otherwise).
struct FrontmostWindow {
    QString appId;
    std::int64_t pid = 0;
    bool operator==(const FrontmostWindow&) const = default;
};

// One desktop's way of telling other programs which window is focused. Main thread only.
class FrontmostWindowSource {
public:
    enum class State {
        working, // the desktop reports; current() is what it last said
        waiting, // the desktop's side is not there (yet): nothing is reported
        lost,    // the desktop's side went away: nothing is reported until it returns
    };

    virtual ~FrontmostWindowSource() = default;

    // Short name for the log and the settings, e.g. "wlroots foreign-toplevel protocol".
    virtual QString name() const = 0;
    virtual State state() const = 0;
    // Why the source is waiting or lost; empty while it works.
    virtual QString problem() const { return {}; }
    // What the user does to turn the source on while it waits, where that is theirs to do (a desktop
    // extension to enable); nothing otherwise.
    virtual std::optional<UserNotificationRequest> enableNotice() const { return std::nullopt; }
    // What the desktop last reported; nothing when no window is focused or the source is not working.
    virtual std::optional<FrontmostWindow> current() const = 0;
    // The title of that window, where the desktop gives it; empty otherwise.
    virtual QString currentTitle() const { return {}; }

    // The application ids of every window the desktop lists, in its order (repeats and empty ids as
    // they come); nothing where this source tells the focused window alone, or while it is not working.
    virtual std::optional<std::vector<QString>> windowAppIds() const { return std::nullopt; }

    // The same source on `sessionBus` (the session bus connected again after a loss); nothing for a
    // source that is not on the session bus.
    virtual std::unique_ptr<FrontmostWindowSource> madeOn(const QDBusConnection& sessionBus) const {
        (void)sessionBus;
        return nullptr;
    }

    // Called after every change of current() or state().
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    // Called after every change of windowAppIds().
    void setWindowsHandler(std::function<void()> handler) { windowsChanged_ = std::move(handler); }

protected:
    void notifyChanged() {
        if (changed_) changed_();
    }
    void notifyWindowsChanged() {
        if (windowsChanged_) windowsChanged_();
    }

private:
    std::function<void()> changed_;
    std::function<void()> windowsChanged_;
};

} // namespace velmora

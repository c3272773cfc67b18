#pragma once

#include "platform/linux/FrontmostWindowSource.h"

#include <QByteArray>

#include <list>
#include <memory>

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace velmora {

// The focused window on wlroots compositors (Sway, Hyprland, river, labwc...): the activated toplevel
// of the foreign-toplevel management protocol, over a Wayland connection of its own. The protocol
// names no process, so the pid stays 0. A compositor that goes away (or stops the list) loses it.
class WlrForeignToplevelSource final : public FrontmostWindowSource {
public:
    // Nothing when no compositor answers on `displayName` (WAYLAND_DISPLAY when empty) or it does not
    // offer the protocol.
    // A connection made ahead for the same display (connectAhead()) is taken instead of a new one.
    static std::unique_ptr<WlrForeignToplevelSource> connect(const QByteArray& displayName = {});
    // Connects on the start's thread and reads the list there, while the main thread goes on; the next
    // connect() for that display takes it as it is.
    static void connectAhead(const QByteArray& displayName = {});
    ~WlrForeignToplevelSource() override;

    QString name() const override;
    State state() const override { return lost_ ? State::lost : State::working; }
    QString problem() const override { return problem_; }
    std::optional<FrontmostWindow> current() const override;
    QString currentTitle() const override;
    // Every toplevel the list holds, in the order the compositor announced them.
    std::optional<std::vector<QString>> windowAppIds() const override;

    struct Toplevel {
        WlrForeignToplevelSource* owner = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        QString appId;
        QString pendingAppId;
        QString title;
        QString pendingTitle;
        bool activated = false;
        bool pendingActivated = false;
        std::uint64_t activatedAt = 0; // the newest activated toplevel wins while two say so
    };

private:
    WlrForeignToplevelSource() = default;
    // Connects and reads the list and its states; any thread.
    bool start(const QByteArray& displayName);
    // Reads what comes next as the main thread's loop runs.
    void listen();
    void readEvents();
    void dispatched();
    void lose(const QString& why);
    const Toplevel* newestActivated() const; // nothing once lost

    friend struct WlrListeners;
    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::uint32_t managerName_ = 0;
    std::uint32_t managerVersion_ = 0;
    std::list<Toplevel> toplevels_;
    std::uint64_t commits_ = 0;
    std::optional<FrontmostWindow> reported_;
    std::optional<std::vector<QString>> reportedWindows_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool lost_ = false;
    QString problem_;
};

} // namespace velmora

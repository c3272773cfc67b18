/*
 * Keeps a list of the compositor's windows from wlroots foreign-toplevel events on a Wayland
 * connection of its own, and works out from it which window is in front. start() connects and
 * gathers the first state with blocking round trips, on whichever thread runs it; listen() then
 * ties the socket to the caller's event loop. From there readEvents() dispatches events to the
 * static listeners, which only update the list, and dispatched() compares the outcome with what
 * was last reported. Any break ends in lose(), after which the source stays lost and gives empty
 * answers.
 */
#include "platform/linux/WlrForeignToplevelSource.h"

#include "core/AppLog.h"
#include "core_kit/SerialQueue.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include "wlr-foreign-toplevel-client.h"
#include <wayland-client.h>

#include <cstring>
#include <future>
#include <mutex>

namespace velmora {

namespace {
// Caps the version to bind: an offer of 5 is bound at 3, an offer of 2 at 2, since binding above
// the offer is a protocol error. Raising it means the listener tables must handle the events newer
// versions add.
constexpr std::uint32_t newestKnownVersion = 3;
constexpr std::uint32_t activatedState = 2;
} // namespace

struct WlrListeners {
    static void global(void* data, wl_registry*, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto* self = static_cast<WlrForeignToplevelSource*>(data);
        // Only the first matching global is taken; a managerName_ of 0 means none has been seen.
        // Binding waits for start(), after the round trip.
        if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 &&
            !self->managerName_) {
            self->managerName_ = name;
            self->managerVersion_ = std::min(version, newestKnownVersion);
        }
    }
    static void globalRemove(void* data, wl_registry*, std::uint32_t name) {
        auto* self = static_cast<WlrForeignToplevelSource*>(data);
        if (name == self->managerName_ && self->manager_)
            self->lose(QCoreApplication::translate("velmora::WlrForeignToplevelSource",
                                                   "the compositor withdrew the toplevel list"));
    }

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                         zwlr_foreign_toplevel_handle_v1* handle) {
        auto* self = static_cast<WlrForeignToplevelSource*>(data);
        // The element's address becomes the listener's data for the handle's whole life, so
        // toplevels_ must be a container that does not move its elements when others come or go.
        auto& added = self->toplevels_.emplace_back();
        added.owner = self;
        added.handle = handle;
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, &added);
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
        auto* self = static_cast<WlrForeignToplevelSource*>(data);
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
        // Cleared so that the destructor does not destroy the manager a second time. The toplevel
        // handles stay until then.
        self->manager_ = nullptr;
        self->lose(QCoreApplication::translate("velmora::WlrForeignToplevelSource",
                                               "the compositor ended the toplevel list"));
    }

    static void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        static_cast<WlrForeignToplevelSource::Toplevel*>(data)->pendingTitle =
            QString::fromUtf8(title ? title : "");
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* id) {
        static_cast<WlrForeignToplevelSource::Toplevel*>(data)->pendingAppId =
            QString::fromUtf8(id ? id : "");
    }
    static void outputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void outputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    // Each event carries the full set of states, so a set without the activated one clears the
    // pending flag. The array's size is in bytes: 8 bytes hold two states.
    static void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        auto* toplevel = static_cast<WlrForeignToplevelSource::Toplevel*>(data);
        bool activated = false;
        const std::size_t count = states->size / sizeof(std::uint32_t);
        const auto* values = static_cast<const std::uint32_t*>(states->data);
        for (std::size_t i = 0; i < count; ++i)
            activated = activated || values[i] == activatedState;
        toplevel->pendingActivated = activated;
    }
    // Title, app id and states arrive as separate events and take effect together here, so readers
    // see no half-updated window. Pending values are kept afterwards: a later update of the title
    // alone commits the same app id and activation again. Only the step from inactive to activated
    // draws a new number, so a window that merely changes its title does not become newer.
    static void done(void* data, zwlr_foreign_toplevel_handle_v1*) {
        auto* toplevel = static_cast<WlrForeignToplevelSource::Toplevel*>(data);
        if (toplevel->pendingActivated && !toplevel->activated)
            toplevel->activatedAt = ++toplevel->owner->commits_;
        toplevel->appId = toplevel->pendingAppId;
        toplevel->title = toplevel->pendingTitle;
        toplevel->activated = toplevel->pendingActivated;
    }
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        auto* toplevel = static_cast<WlrForeignToplevelSource::Toplevel*>(data);
        auto& list = toplevel->owner->toplevels_;
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        // Matched by address, since two windows may share an app id and title. `toplevel` dangles
        // after this; the change is noticed later, when dispatched() compares the lists.
        list.remove_if([toplevel](const auto& item) { return &item == toplevel; });
    }
    static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

    // The entries are matched to events by position, so their order must stay that of the
    // protocol's events.
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr zwlr_foreign_toplevel_manager_v1_listener managerListener{toplevel, finished};
    static constexpr zwlr_foreign_toplevel_handle_v1_listener handleListener{
        title, appId, outputEnter, outputLeave, state, done, closed, parent};
};

namespace {

// Holds at most one connection made ahead; the mutex covers both the name and the future, which
// must change together.
struct ConnectedAhead {
    std::mutex mutex;
    QByteArray displayName;
    std::future<std::unique_ptr<WlrForeignToplevelSource>> source;
};

ConnectedAhead& connectedAhead() {
    static ConnectedAhead ahead;
    return ahead;
}

} // namespace

std::unique_ptr<WlrForeignToplevelSource> WlrForeignToplevelSource::connect(const QByteArray& displayName) {
    std::future<std::unique_ptr<WlrForeignToplevelSource>> ahead;
    {
        ConnectedAhead& pending = connectedAhead();
        const std::lock_guard lock(pending.mutex);
        // Moving the future out leaves the slot empty, so a connection made ahead is handed out
        // once. The wait in get() comes after the lock is released and does not hold up
        // connectAhead().
        if (pending.source.valid() && pending.displayName == displayName) ahead = std::move(pending.source);
    }
    std::unique_ptr<WlrForeignToplevelSource> source;
    if (ahead.valid()) {
        // A null result from the early attempt is final for this call: no second connection is
        // tried.
        source = ahead.get();
    } else {
        source.reset(new WlrForeignToplevelSource);
        if (!source->start(displayName)) source.reset();
    }
    // Done here and not in start(), because a socket notifier belongs to the thread that creates
    // it, and start() may have run on the start queue.
    if (source) source->listen();
    return source;
}

void WlrForeignToplevelSource::connectAhead(const QByteArray& displayName) {
    ConnectedAhead& pending = connectedAhead();
    const std::lock_guard lock(pending.mutex);
    if (pending.source.valid() && pending.displayName == displayName) return;
    // One made for another display and never taken is let go: it closes once its task has run.
    pending.displayName = displayName;
    pending.source = startQueue().submit([displayName] {
        std::unique_ptr<WlrForeignToplevelSource> source(new WlrForeignToplevelSource);
        if (!source->start(displayName)) source.reset();
        return source;
    });
}

// On failure it returns with whatever was already made still in the members; the callers then drop
// the object, and the destructor releases those that are set.
bool WlrForeignToplevelSource::start(const QByteArray& displayName) {
    display_ = wl_display_connect(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display_) return false;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &WlrListeners::registryListener, this);
    if (wl_display_roundtrip(display_) < 0 || !managerName_) return false;
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        registry_, managerName_, &zwlr_foreign_toplevel_manager_v1_interface, managerVersion_));
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &WlrListeners::managerListener, this);
    // The toplevels, then their first states.
    if (wl_display_roundtrip(display_) < 0 || wl_display_roundtrip(display_) < 0) return false;
    // The first state becomes the baseline without a notice; callers read it through current() and
    // windowAppIds().
    reported_ = current();
    reportedWindows_ = windowAppIds();
    return true;
}

void WlrForeignToplevelSource::listen() {
    // Without an application there is no event loop to drive a notifier, so the source keeps the
    // state start() gathered.
    if (!QCoreApplication::instance()) return;
    notifier_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // The last round trip may have read events after its answer: the notifier would not see them.
    if (!lost_ && wl_display_dispatch_pending(display_) >= 0) dispatched();
}

// The notifier goes first, so that it does not watch a closed descriptor. The protocol objects
// follow, and the display goes last because destroying them still uses it.
WlrForeignToplevelSource::~WlrForeignToplevelSource() {
    notifier_.reset();
    for (auto& toplevel : toplevels_)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel.handle);
    toplevels_.clear();
    if (manager_) zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    if (registry_) wl_registry_destroy(registry_);
    if (display_) wl_display_disconnect(display_);
}

QString WlrForeignToplevelSource::name() const {
    return QCoreApplication::translate("velmora::WlrForeignToplevelSource",
                                       "wlroots foreign-toplevel protocol");
}

// More than one window can be activated for a moment. If A was activated as number 1 and B as
// number 2 before A's deactivation is committed, B wins.
const WlrForeignToplevelSource::Toplevel* WlrForeignToplevelSource::newestActivated() const {
    if (lost_) return nullptr;
    const Toplevel* newest = nullptr;
    for (const auto& toplevel : toplevels_)
        if (toplevel.activated && (!newest || toplevel.activatedAt > newest->activatedAt)) newest = &toplevel;
    return newest;
}

std::optional<FrontmostWindow> WlrForeignToplevelSource::current() const {
    const Toplevel* newest = newestActivated();
    if (!newest) return std::nullopt;
    // The protocol gives no process id, so the pid is 0, the same value WaylandWorkspace returns
    // for no known process.
    return FrontmostWindow{newest->appId, 0};
}

QString WlrForeignToplevelSource::currentTitle() const {
    const Toplevel* newest = newestActivated();
    return newest ? newest->title : QString();
}

// One entry per window, repeats included; a window whose first done event has not come adds an
// empty id. Empty optional means lost, while an empty list means no windows.
std::optional<std::vector<QString>> WlrForeignToplevelSource::windowAppIds() const {
    if (lost_) return std::nullopt;
    std::vector<QString> ids;
    ids.reserve(toplevels_.size());
    for (const auto& toplevel : toplevels_)
        ids.push_back(toplevel.appId);
    return ids;
}

void WlrForeignToplevelSource::readEvents() {
    if (lost_) return;
    // libwayland refuses to prepare a read while events are still queued, so those are dispatched
    // first, until the queue is empty.
    while (wl_display_prepare_read(display_) != 0)
        wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
    // This only moves events from the socket into the queue; the listeners run in the dispatch
    // below.
    if (wl_display_read_events(display_) < 0) {
        lose(QCoreApplication::translate("velmora::WlrForeignToplevelSource",
                                         "the connection to the compositor broke (%1)")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    if (wl_display_dispatch_pending(display_) < 0) {
        lose(QCoreApplication::translate("velmora::WlrForeignToplevelSource",
                                         "the compositor sent what could not be read"));
        return;
    }
    // Sends requests the listeners made, such as the destruction of a closed window's handle,
    // without waiting for the next event.
    wl_display_flush(display_);
    dispatched();
}

// Runs after a whole batch: if A loses activation and B gains it in one read, observers hear of B
// and not of a moment with no window in front.
void WlrForeignToplevelSource::dispatched() {
    if (lost_) return;
    // Several events, one change of each.
    if (auto windows = windowAppIds(); windows != reportedWindows_) {
        reportedWindows_ = std::move(windows);
        notifyWindowsChanged();
    }
    const auto now = current();
    if (now == reported_) return;
    reported_ = now;
    notifyChanged();
}

// May run inside a listener during dispatch, so it only marks the loss and leaves the protocol
// objects to the destructor. The first reason is kept. The notifier is switched off because a
// broken socket can stay readable and would fire without end. One notice is enough:
// WaylandWorkspace::sourceChanged() checks the running list as well.
void WlrForeignToplevelSource::lose(const QString& why) {
    if (lost_) return;
    lost_ = true;
    problem_ = why;
    reported_.reset();
    reportedWindows_.reset();
    if (notifier_) notifier_->setEnabled(false);
    notifyChanged();
}

} // namespace velmora

/*
 * Keeps a table of the X server's pointers by XI id and tells a HID session's callbacks when they
 * come and go. Opening a mouse session selects hierarchy events, fills the table once in silence
 * and posts a first report of it to the main thread. From then on a hierarchy event drops the ids
 * it names as gone, lists the pointers again and reports the differences. Changes are gathered
 * while the table is updated and reported afterwards, so a callback that asks for the devices sees
 * the new state.
 */
#include "platform/linux/X11HIDManager.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11HIDDevice.h"
#include "platform/linux/X11SharedDisplay.h"

#include <algorithm>
#include <map>
#include <set>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace velmora {

namespace {

// The shared connection, when it has XInput 2.2 (hierarchy events).
std::shared_ptr<X11SharedDisplay> hierarchyConnection(const QByteArray& displayName, QString& problem) {
    auto display = X11SharedDisplay::acquire(displayName);
    if (!display) {
        problem = x11UnavailableReason(displayName);
        return nullptr;
    }
    // The version is compared as major * 100 + minor: 202 is 2.2, so a server with 2.1 (201) is
    // refused.
    if (display->xinputVersion() < 202) {
        problem = QStringLiteral("the X display has no XInput 2.2");
        return nullptr;
    }
    return display;
}

// A null display makes an empty session: the constructor returns before it listens or posts
// start(), so no callback ever runs.
class X11HIDManagerSession final : public HIDManagerSession {
public:
    X11HIDManagerSession(std::shared_ptr<X11SharedDisplay> display, QString sysfsRoot,
                         HIDManager::Callbacks callbacks)
        : display_(std::move(display)), sysfsRoot_(std::move(sysfsRoot)), callbacks_(std::move(callbacks)) {
        if (!display_) return;
        xiOpcode_ = display_->xinputOpcode();
        // Selected before the listing, so a device that comes meanwhile is not missed.
        listener_ =
            display_->listen([this](XEvent& event) { handleEvent(event); }, {0, {XI_HierarchyChanged}});
        // The round trip makes the server take in the selection before the listing; False keeps
        // events that have already arrived in the queue.
        XSync(display_->get(), False);
        // Dropped because start() reports the whole table. A mouse that comes before start() runs
        // only enters the table, so it is reported once.
        std::vector<Change> ignored;
        rescan(ignored);
        // The devices present now are reported once open() has returned.
        postToMain([this, alive = alive_] {
            // The lambda holds its own reference to the flag, so it can tell that the session is
            // gone without touching it.
            if (*alive) start();
        });
    }

    ~X11HIDManagerSession() override {
        *alive_ = false;
        // No event may reach the table while its devices are being detached, so the listener goes
        // first.
        listener_.reset();
        for (auto& [id, device] : devices_)
            device->detach();
    }

    std::vector<HIDDevicePtr> devices() const override {
        std::vector<HIDDevicePtr> out;
        for (const auto& [id, device] : devices_)
            out.push_back(device);
        return out;
    }

private:
    // Holds the device itself, so a removed one lives until its callback has run although the
    // table has let it go.
    struct Change {
        bool matched;
        HIDDevicePtr device;
    };

    // Reports from a copy, as a callback may close the session and with it the table.
    void start() {
        started_ = true;
        std::vector<Change> present;
        for (const auto& [id, device] : devices_)
            present.push_back({true, device});
        report(present);
    }

    void handleEvent(const XEvent& event) {
        if (event.type != GenericEvent || event.xcookie.extension != xiOpcode_ ||
            event.xcookie.evtype != XI_HierarchyChanged || !event.xcookie.data)
            return;
        const auto* hierarchy = static_cast<const XIHierarchyEvent*>(event.xcookie.data);
        // The listing alone can't show an id that was reused: if 12 leaves and a new mouse gets 12
        // before the listing, 12 looks unchanged. Named gone here, it is removed and then read
        // afresh.
        std::set<int> gone;
        for (int i = 0; i < hierarchy->num_info; ++i)
            if (hierarchy->info[i].flags & (XISlaveRemoved | XIDeviceDisabled | XIMasterRemoved))
                gone.insert(hierarchy->info[i].deviceid);
        hierarchyChanged(gone);
    }

    // Removals first, so an XI id the server hands on is reported gone before its new device comes.
    void hierarchyChanged(const std::set<int>& gone) {
        std::vector<Change> changes;
        for (int id : gone)
            remove(id, changes);
        rescan(changes);
        if (started_) report(changes);
    }

    // Only ids not in the table are read, so a known pointer keeps its device object. With 9 and
    // 12 in the table and 12 and 14 listed, 9 is removed, 12 stays and 14 is added.
    void rescan(std::vector<Change>& changes) {
        const X11PointerListing listed =
            listX11Pointers(display_->get(), sysfsRoot_, [this](int id) { return !devices_.contains(id); });
        // Collected first, because remove() erases from the map this loop walks.
        std::vector<int> stale;
        for (const auto& [id, device] : devices_)
            if (std::find(listed.ids.begin(), listed.ids.end(), id) == listed.ids.end()) stale.push_back(id);
        for (int id : stale)
            remove(id, changes);
        for (const auto& device : listed.devices) {
            devices_[device->deviceId()] = device;
            changes.push_back({true, device});
        }
    }

    void remove(int id, std::vector<Change>& changes) {
        const auto it = devices_.find(id);
        // Hierarchy events also name keyboards and other devices that were never in the table.
        if (it == devices_.end()) return;
        it->second->detach();
        changes.push_back({false, it->second});
        devices_.erase(it);
    }

    // A callback may close the session: nothing is touched once it is gone.
    void report(const std::vector<Change>& changes) {
        // The flag and both callbacks are copied to the stack: a callback that destroys the
        // session destroys the members too, and the loop must still be able to check the flag and
        // stop.
        const auto alive = alive_;
        const auto matched = callbacks_.matched;
        const auto removed = callbacks_.removed;
        for (const Change& change : changes) {
            if (!*alive) return;
            const auto& callback = change.matched ? matched : removed;
            if (callback) callback(change.device);
        }
    }

    std::shared_ptr<X11SharedDisplay> display_;
    int xiOpcode_ = 0;
    QString sysfsRoot_;
    HIDManager::Callbacks callbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool started_ = false;
    std::map<int, std::shared_ptr<X11HIDDevice>> devices_;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
};

// One entry with the mouse's page and usage is enough; an empty list matches nothing.
bool matchesPointers(const std::vector<HIDDeviceMatching>& matching) {
    return std::any_of(matching.begin(), matching.end(), [](const HIDDeviceMatching& m) {
        return m.usagePage == kMouseMatching.usagePage && m.usage == kMouseMatching.usage;
    });
}

} // namespace

X11HIDManager::X11HIDManager(QByteArray displayName, QString sysfsRoot)
    : displayName_(std::move(displayName)), sysfsRoot_(std::move(sysfsRoot)) {}

std::unique_ptr<HIDManagerSession> X11HIDManager::open(const std::vector<HIDDeviceMatching>& matching,
                                                       Callbacks callbacks, int* returnCode) {
    // The code stays 0 for the empty session as well, which needs no X display. A null result
    // comes only with openFailedReturnCode.
    if (returnCode) *returnCode = 0;
    if (!matchesPointers(matching)) // X knows pointers only: nothing else ever matches
        return std::make_unique<X11HIDManagerSession>(nullptr, sysfsRoot_, std::move(callbacks));
    QString problem;
    auto display = hierarchyConnection(displayName_, problem);
    if (!display) {
        logError(QStringLiteral("Mouse discovery cannot start: %1").arg(problem));
        if (returnCode) *returnCode = openFailedReturnCode;
        return nullptr;
    }
    return std::make_unique<X11HIDManagerSession>(std::move(display), sysfsRoot_, std::move(callbacks));
}

} // namespace velmora

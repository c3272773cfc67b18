/*
 * Opens and closes the HID session and turns its events into connection and disconnection calls.
 * Matched and removed callbacks are posted to the main loop with their session number, and
 * onMatched() and onRemoved() pass them on only while that session is the owned one. start() also
 * enumerates what is already attached, which reconciles the published list with the session's
 * devices. The list, the receiver maps and the session ownership are shared with the connection
 * and disconnection sequences.
 */
#include "devices/MouseDeviceManager.h"

#include "core/AppLog.h"
#include "core/Notifications.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "devices/DeviceAdmission.h"
#include "devices/DeviceIdentityService.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceRepository.h"
#include "platform/Platform.h"

#include <QPointer>

#include <algorithm>
#include <set>

namespace velmora {

MouseDeviceManager::MouseDeviceManager(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)) {}

MouseDeviceManager::~MouseDeviceManager() {
    session_.reset(); // no callback runs after this
    // close() tells whether a session was still owned, so the raw HID monitor taken in start() is
    // given back once, also when stop() ran before.
    if (sessionOwnership_.close() && env_.host) env_.host->releaseRawHIDMonitor();
}

MouseDeviceManager& MouseDeviceManager::shared() {
    static MouseDeviceManager* manager = [] {
        // The host and the HID++, gaming and Bluetooth work stay null here until their setters are
        // called, which is why their uses are guarded.
        Environment environment;
        environment.hidManager = Platform::current().hidManager.get();
        environment.identities = &DeviceIdentityService::shared();
        environment.database = &MouseDeviceDatabase::shared();
        environment.repository = &MouseDeviceRepository::shared();
        environment.notifications = &NotificationCenter::shared();
        return new MouseDeviceManager(std::move(environment)); // lives as long as the process
    }();
    return *manager;
}

std::optional<QString> MouseDeviceManager::logicalDeviceID(const QString& deviceID) const {
    for (const auto& device : connectedDevices_) {
        if (device.id == deviceID) return device.logicalDeviceID;
    }
    return std::nullopt;
}

// Without the identity service or the database no device can be admitted, and enumeration then
// finds nothing present.
std::optional<MouseDevice> MouseDeviceManager::makeMouseDevice(const HIDDevice& hidDevice) const {
    if (!env_.identities || !env_.database) return std::nullopt;
    return velmora::makeMouseDevice(hidDevice, *env_.identities, *env_.database);
}

// Calling it again while a session is open returns true without enumerating. A failed open leaves
// the manager unchanged, so start() can be tried again.
bool MouseDeviceManager::start() {
    assertMainThread();
    if (session_) return true;
    // Only a successful open commits the number. If session 1 is stopped and session 2 opened, a
    // removal still queued from session 1 carries 1 and is dropped.
    const std::uint64_t sessionID = lastSessionID_ + 1;
    // A posted callback can outlive the manager; the QPointer then reads null and the event is
    // discarded.
    QPointer<MouseDeviceManager> self(this);
    // Callbacks hop to a later turn of the main loop; a session that closed meanwhile no longer owns them.
    HIDManager::Callbacks callbacks;
    callbacks.matched = [self, sessionID](const HIDDevicePtr& device) {
        postToMain([self, sessionID, device] {
            if (self) self->onMatched(sessionID, device);
        });
    };
    callbacks.removed = [self, sessionID](const HIDDevicePtr& device) {
        postToMain([self, sessionID, device] {
            if (self) self->onRemoved(sessionID, device);
        });
    };
    // Stays 0 when there is no HID manager at all, so the logged code is 0 in that case too.
    int returnCode = 0;
    auto session = env_.hidManager
                       ? env_.hidManager->open({kMouseMatching}, std::move(callbacks), &returnCode)
                       : nullptr;
    if (!session) {
        logError(QStringLiteral("Failed to open the HID manager: ") + QString::number(returnCode));
        return false;
    }
    lastSessionID_ = sessionID;
    session_ = std::move(session);
    // The monitor is acquired only together with ownership, which keeps it paired with the release
    // in stop() or the destructor.
    if (!sessionOwnership_.sessionID) {
        sessionOwnership_.open(static_cast<std::uintptr_t>(sessionID));
        if (env_.host) env_.host->acquireRawHIDMonitor();
    }
    logInfo(QStringLiteral("Mouse device manager initialized"));
    enumerateDevices(true);
    return true;
}

// Connected mice stay published after a stop; the pruning enumeration of the next start() removes
// those that have gone meanwhile.
void MouseDeviceManager::stop() {
    assertMainThread();
    if (!session_) return;
    // Ownership ends before the session is destroyed, so events already posted by it find no owner
    // when they run.
    const bool owned = sessionOwnership_.close();
    session_.reset();
    if (owned && env_.host) env_.host->releaseRawHIDMonitor();
}

void MouseDeviceManager::onMatched(std::uint64_t session, const HIDDevicePtr& device) {
    if (device && sessionOwnership_.owns(static_cast<std::uintptr_t>(session))) deviceConnected(device);
}

void MouseDeviceManager::onRemoved(std::uint64_t session, const HIDDevicePtr& device) {
    if (device && sessionOwnership_.owns(static_cast<std::uintptr_t>(session))) deviceRemoved(device);
}

void MouseDeviceManager::enumerateDevices(bool pruneMissing) {
    if (!session_) return;
    // An empty device set still prunes: every published mouse is then gone.
    std::vector<std::pair<MouseDevice, HIDDevicePtr>> admitted;
    for (const auto& hidDevice : session_->devices()) {
        if (!hidDevice) continue;
        if (auto device = makeMouseDevice(*hidDevice)) admitted.emplace_back(std::move(*device), hidDevice);
    }
    // Plain character order, so ":" sorts after the digits.
    std::stable_sort(admitted.begin(), admitted.end(),
                     [](const auto& a, const auto& b) { return a.first.id < b.first.id; });
    std::set<QString> present;
    for (const auto& [device, hidDevice] : admitted)
        present.insert(device.id);
    // Connecting in id order makes the result independent of the order in which the session lists
    // its devices. Entries with equal ids keep their listed order, as the sort is stable.
    for (const auto& [device, hidDevice] : admitted)
        deviceConnected(hidDevice);
    if (!pruneMissing) return;
    // Collected first because deviceDisconnected() erases from connectedDevices_, which would
    // invalidate a loop running over it.
    std::set<QString> missing;
    for (const auto& device : connectedDevices_) {
        if (!present.contains(device.id)) missing.insert(device.id);
    }
    for (const QString& deviceID : missing)
        deviceDisconnected(deviceID);
}

// Returns true only when the stored value really changed, so a caller can tell a new registry id
// from a repeated one.
bool MouseDeviceManager::setReceiverRegistryID(const QString& deviceID, std::uint64_t registryID) {
    const auto it = receiverRegistryIDs_.find(deviceID);
    if (it != receiverRegistryIDs_.end() && it->second == registryID) return false;
    receiverRegistryIDs_[deviceID] = registryID;
    return true;
}

std::optional<std::uint8_t> MouseDeviceManager::receiverSlot(const QString& deviceID) const {
    const auto it = receiverSlots_.find(deviceID);
    if (it == receiverSlots_.end()) return std::nullopt;
    return it->second;
}

void MouseDeviceManager::postTopologyChanged() {
    if (env_.notifications)
        env_.notifications->post(QString::fromLatin1(Notifications::mouseDeviceTopologyChanged));
}

// The change function works on a reference into connectedDevices_, so it must not add or remove
// entries. An unknown id is ignored, and a change that leaves the record equal to its earlier copy
// emits nothing.
void MouseDeviceManager::updateConnectedDevice(const QString& deviceID,
                                               const std::function<void(MouseDevice&)>& change) {
    for (MouseDevice& device : connectedDevices_) {
        if (device.id != deviceID) continue;
        const MouseDevice before = device;
        change(device);
        if (!(device == before)) emit connectedDevicesChanged();
        // Leaves the loop right after the signal, since a slot may have altered the list being
        // walked.
        return;
    }
}

} // namespace velmora

/*
 * Keeps HID++ sessions open to Bluetooth mice that callers have registered by name. Events enter
 * through dispatch, which feeds a connection state machine and carries out the commands it
 * returns: find the device, pick its HID node, open a session, publish it. Many commands raise
 * another event, so dispatch runs nested. Each attempt has a generation number, by which late work
 * for an older attempt is recognised and dropped. request and the handle lookups use only what is
 * published under readyLock_; the connection maps have no lock, so their changes must stay on one
 * thread, which post serves to reach.
 */
#include "hidpp/BLEHIDPPChannel.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPMessage.h"
#include "platform/BluetoothDeviceDirectory.h"
#include "platform/HIDPPNodeDirectory.h"
#include "platform/HIDPPTransport.h"

#include <algorithm>

namespace velmora {

namespace {
using BleMachine = BLEHIDPPConnectionMachine;
constexpr auto bleSoftwareIDs = hidpp::programSoftwareIDs;

// The software id and (feature index, function) a HID++ 2.0 reply answers, error replies included.
std::optional<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> bleReplySignature(ReportBytes report) {
    if (report.size() < 4 || !hidpp::isReportID(report[0])) return std::nullopt;
    // An error frame holds the failed feature index at byte 3 and the function with the software
    // id at byte 4, one place later than a normal reply. A byte 4 of 0x1A gives software id 0x0A
    // and function 0x10.
    if (hidpp::isErrorMarker(report[2])) {
        if (report.size() < 6) return std::nullopt;
        return std::tuple{static_cast<std::uint8_t>(report[4] & 0x0F), report[3],
                          static_cast<std::uint8_t>(report[4] & 0xF0)};
    }
    return std::tuple{static_cast<std::uint8_t>(report[3] & 0x0F), report[2],
                      static_cast<std::uint8_t>(report[3] & 0xF0)};
}
} // namespace

BLEHIDPPChannel::BLEHIDPPChannel(Environment environment, bool displayAwake)
    : displayAwakeShared_(displayAwake), environment_(std::move(environment)), machine_(displayAwake) {
    // The handler captures this, so the weak reference to alive_ turns a call after destruction
    // into a no-op. The timers and posted tasks below follow the same pattern.
    environment_.bluetooth->setChangeHandler([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) bluetoothChanged();
    });
    // Takes in the adapter state and the devices already connected, without waiting for a first
    // change.
    bluetoothChanged();
}

BLEHIDPPChannel::~BLEHIDPPChannel() {
    // Reset first, so that a callback running during the teardown already finds its weak reference
    // expired.
    alive_.reset();
    environment_.bluetooth->setChangeHandler({});
    for (auto& [key, objects] : objectsByDeviceKey_) {
        environment_.scheduler->cancel(objects.subscribeWatchdog);
        environment_.scheduler->cancel(objects.cancelWatchdog);
        // A session marked closing has been invalidated before and is not invalidated twice.
        if (objects.session && !objects.closing) objects.session->invalidate();
    }
    for (auto& [key, retry] : retries_)
        environment_.scheduler->cancel(retry.item);
    for (auto& [key, item] : backoffItems_)
        environment_.scheduler->cancel(item);
}

// Names that differ only in case or outer blanks share one key and therefore one link.
QString BLEHIDPPChannel::deviceKey(const QString& name) {
    return name.trimmed().toLower();
}

// The leading "@" keeps address keys apart from name keys. Dashes become colons and letters lower
// case, so both spellings of an address give one key. Text under 11 characters or without a colon
// gives an empty string, which callers treat as no address.
QString BLEHIDPPChannel::addressLinkName(const QString& address) {
    const QString normalized = address.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char(':'));
    if (normalized.size() < 11 || !normalized.contains(QLatin1Char(':'))) return {};
    return QLatin1Char('@') + normalized;
}

// An exact match wins; failing that, a name may contain, or be contained in, exactly one known
// name. "mx master" resolves to a known "mx master 3", but once "mx master 2s" is known as well
// there are two matches and the answer is nullopt.
std::optional<QString> BLEHIDPPChannel::resolveKey(const QString& key, const std::vector<QString>& known) {
    if (key.isEmpty()) return std::nullopt;
    const auto exact = std::count(known.begin(), known.end(), key);
    if (exact == 1) return key;
    if (exact > 1) return std::nullopt; // two devices of one name: neither is safe to pick
    // Addresses have to match in full; the looser containment test below is for names only.
    if (isAddressKey(key)) return std::nullopt;
    std::optional<QString> only;
    int matches = 0;
    for (const QString& candidate : known) {
        // An empty candidate must be skipped, because each string contains the empty one and it
        // would match any key.
        if (candidate.isEmpty() || isAddressKey(candidate) ||
            !(candidate.contains(key) || key.contains(candidate)))
            continue;
        ++matches;
        only = candidate;
    }
    return matches == 1 ? only : std::nullopt;
}

// Takes readyLock_ itself. readyHandle and readyLink already hold that lock and so call resolveKey
// directly.
std::optional<QString> BLEHIDPPChannel::resolveDeviceKey(const QString& deviceName) const {
    std::lock_guard guard(readyLock_);
    return resolveKey(deviceKey(deviceName), knownKeys_);
}

std::optional<BluetoothDeviceInfo>
BLEHIDPPChannel::matchDevice(const QString& deviceName, const std::vector<BluetoothDeviceInfo>& devices) {
    const QString wanted = deviceKey(deviceName);
    std::vector<QString> keys;
    // keys and connected grow in step, so index i means the same device in both. The pointers
    // refer into devices, which outlives them here.
    std::vector<const BluetoothDeviceInfo*> connected;
    for (const auto& device : devices) {
        if (!device.connected) continue;
        keys.push_back(isAddressKey(wanted) ? addressLinkName(device.address) : deviceKey(device.name));
        connected.push_back(&device);
    }
    const auto resolved = resolveKey(wanted, keys);
    if (!resolved) return std::nullopt;
    // resolveKey refuses ambiguous keys, so the first equal key is also the only one.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == *resolved) return *connected[i];
    return std::nullopt;
}

// Without a configured poster the task runs in place, so callers must be prepared for it to finish
// before post returns.
void BLEHIDPPChannel::post(std::function<void()> task) {
    if (environment_.post)
        environment_.post(std::move(task));
    else
        task();
}

// Copies the machine's keys under the lock, so that other threads can resolve names without
// reading the machine itself.
void BLEHIDPPChannel::publishKnownKeys() {
    std::lock_guard guard(readyLock_);
    knownKeys_ = machine_.deviceKeys();
}

// The caller keeps the token and hands it back to unregisterDevice with the same name. For an
// empty name a token is still returned, but no lease stands behind it.
QUuid BLEHIDPPChannel::registerDevice(const QString& deviceName) {
    const QUuid token = QUuid::createUuid();
    const QString key = deviceKey(deviceName);
    if (key.isEmpty()) return token; // an empty name never stands for a mouse
    nameByDeviceKey_[key] = deviceName;
    if (leases_.acquire(key, token)) dispatch(BleMachine::LeaseChanged{key, true});
    return token;
}

void BLEHIDPPChannel::unregisterDevice(const QString& deviceName, const QUuid& token) {
    const QString key = deviceKey(deviceName);
    if (leases_.release(key, token)) dispatch(BleMachine::LeaseChanged{key, false});
}

void BLEHIDPPChannel::setDisplayAwake(bool awake) {
    {
        // Set before the event, so readyHandle and readyLink refuse at once on other threads. The
        // lock is confined to this block because dispatch takes it again in publishKnownKeys.
        std::lock_guard guard(readyLock_);
        displayAwakeShared_ = awake;
    }
    dispatch(BleMachine::DisplayChanged{awake});
}

void BLEHIDPPChannel::bluetoothChanged() {
    const bool powered = environment_.bluetooth->adapterPowered();
    // Worked out before the dispatch below, since handling CentralChanged can alter what
    // centralPoweredOn returns.
    const bool poweredOn = powered && !machine_.centralPoweredOn();
    if (machine_.centralPoweredOn() != powered) dispatch(BleMachine::CentralChanged{powered});
    const auto devices = environment_.bluetooth->devices();
    // Gathered first and finished afterwards, because finishDisconnect erases from the map walked
    // here. The stored generation protects an entry that a nested event has replaced in the
    // meantime.
    std::vector<std::pair<QString, std::uint64_t>> dropped;
    for (const auto& [key, objects] : objectsByDeviceKey_) {
        const bool stillConnected = std::any_of(devices.begin(), devices.end(), [&](const auto& d) {
            return d.objectPath == objects.objectPath && d.connected;
        });
        if (!stillConnected) dropped.emplace_back(key, objects.generation);
    }
    for (const auto& [key, g] : dropped)
        finishDisconnect(key, g);
    // Only a mouse that BlueZ just connected (or named anew), or the adapter coming on, is news for the
    // devices still waiting: they look for it at once. Anything else (a battery level) keeps their back-off.
    std::set<std::pair<QString, QString>> connected;
    for (const auto& device : devices)
        if (device.connected) connected.emplace(device.objectPath, device.name);
    const bool newlyConnected = std::any_of(connected.begin(), connected.end(),
                                            [&](const auto& entry) { return !connected_.count(entry); });
    // Updated before the early return, so that each call compares with the state of the previous
    // one.
    connected_ = std::move(connected);
    if (!poweredOn && !newlyConnected) return;
    // Clears the failure count of each key, which lets a link that had used up its delays start
    // afresh.
    failedAttempts_.clear();
    for (const QString& key : machine_.deviceKeys())
        if (machine_.snapshot(key)->phase.kind == BleMachine::PhaseKind::waiting) discover(key);
}

// The order matters. Keys are published and retries of devices that left the waiting phase are
// dropped before the commands run, since a command may dispatch again. The cancel watchdogs come
// last, so they follow the phase in which the nested events ended.
void BLEHIDPPChannel::dispatch(const BleMachine::Event& event) {
    const auto commands = machine_.handle(event);
    publishKnownKeys();
    pruneDiscoveryRetries();
    execute(commands);
    syncCancelWatchdogs();
}

void BLEHIDPPChannel::execute(const std::vector<BleMachine::Command>& commands) {
    using C = BleMachine::CommandKind;
    for (const auto& command : commands) {
        switch (command.kind) {
        case C::discover:
            discoverCommand(command.deviceKey);
            break;
        case C::connect:
            connect(command.deviceKey, command.generation, command.peripheralID);
            break;
        case C::discoverServices:
            discoverServices(command.deviceKey, command.generation);
            break;
        case C::subscribe:
            subscribe(command.deviceKey, command.generation);
            break;
        case C::cancel:
            cancel(command.deviceKey, command.generation);
            break;
        case C::publishReady:
            publishReady(command.deviceKey, command.generation);
            break;
        case C::publishOffline:
            publishOffline(command.deviceKey, command.generation);
            break;
        }
    }
}

// Kind and generation must both agree, so a timer of an earlier attempt cannot act on a newer one
// in the same phase.
bool BLEHIDPPChannel::phaseIs(const QString& key, BleMachine::PhaseKind kind, std::uint64_t g) const {
    const auto snapshot = machine_.snapshot(key);
    return snapshot && snapshot->phase.kind == kind && snapshot->phase.generation == g;
}

// The pointer refers into the map and dies with its entry. Don't use it after a dispatch or
// finishDisconnect, either of which may erase that entry.
BLEHIDPPChannel::ConnectionObjects* BLEHIDPPChannel::current(const QString& key, std::uint64_t g) {
    const auto it = objectsByDeviceKey_.find(key);
    return it != objectsByDeviceKey_.end() && it->second.generation == g ? &it->second : nullptr;
}

// Counts failures in a row: an attempt that had been ready clears the count, so the next search
// starts without delay.
void BLEHIDPPChannel::noteAttemptEnded(const QString& key, bool wasReady) {
    if (wasReady)
        failedAttempts_.erase(key);
    else
        ++failedAttempts_[key];
}

// Searches at once if no attempt has failed; after n failures it first waits for the nth entry of
// discoveryRetryDelaysMs, so one failure uses index 0. With more failures than entries it sets no
// timer, and the key waits until bluetoothChanged clears the count.
void BLEHIDPPChannel::discoverCommand(const QString& key) {
    const int failed = failedAttempts_.count(key) ? failedAttempts_[key] : 0;
    if (failed == 0) {
        discover(key);
        return;
    }
    if (auto it = backoffItems_.find(key); it != backoffItems_.end())
        environment_.scheduler->cancel(it->second);
    backoffItems_.erase(key);
    if (failed > static_cast<int>(discoveryRetryDelaysMs.size())) {
        logWarning(QStringLiteral("🖱️ [BLE HID++] ") + key +
                   QStringLiteral(": link setup keeps failing; waiting for Bluetooth to change"));
        return;
    }
    const double delay = discoveryRetryDelaysMs[static_cast<std::size_t>(failed - 1)] / 1000.0;
    backoffItems_[key] =
        environment_.scheduler->schedule(delay, [this, alive = std::weak_ptr<bool>(alive_), key] {
            if (!alive.lock()) return;
            backoffItems_.erase(key);
            // The phase may have moved on during the delay, so the search runs only if the device
            // is still waiting.
            const auto snapshot = machine_.snapshot(key);
            if (snapshot && snapshot->phase.kind == BleMachine::PhaseKind::waiting) discover(key);
        });
}

void BLEHIDPPChannel::discover(const QString& key) {
    // A search replaces the pending timer but keeps the retry's count, so the back-off does not
    // start over. The cleared token makes a callback that is already under way miss.
    if (auto retry = retries_.find(key); retry != retries_.end()) {
        environment_.scheduler->cancel(retry->second.item);
        retry->second.item = 0;
        retry->second.token = QUuid();
    }
    // Returns without a new timer, so nothing polls while the display sleeps or the adapter is
    // off.
    if (!machine_.displayAwake() || !environment_.bluetooth->adapterPowered()) return;
    // A device that is exactly another wanted mouse is never this one's by a looser match.
    auto devices = environment_.bluetooth->devices();
    const auto keys = machine_.deviceKeys();
    // With "mx master" and "mx master 3" both wanted, the device named "mx master 3" is removed
    // here before "mx master" could match it by containment.
    std::erase_if(devices, [&](const BluetoothDeviceInfo& device) {
        const auto wanted = [&](const QString& other) {
            return !other.isEmpty() && other != key &&
                   std::find(keys.begin(), keys.end(), other) != keys.end();
        };
        // An address stands for its mouse alone, whatever other links want by name.
        return (!isAddressKey(key) && wanted(deviceKey(device.name))) ||
               wanted(addressLinkName(device.address));
    });
    const auto match = matchDevice(key, devices);
    if (!match) {
        scheduleDiscoveryRetry(key);
        return;
    }
    // A hit ends this waiting period, and the next one begins with a fresh retry count.
    clearRetry(key);
    dispatch(BleMachine::CandidateFound{key, match->objectPath});
}

// Counts searches that found no device, while failedAttempts_ counts devices that were found but
// could not be set up. Each miss uses the next delay in the table. After the last one the record
// stays with its full count, so further misses schedule nothing until clearRetry removes it.
void BLEHIDPPChannel::scheduleDiscoveryRetry(const QString& key) {
    Retry& retry = retries_[key];
    environment_.scheduler->cancel(retry.item);
    if (retry.count >= static_cast<int>(discoveryRetryDelaysMs.size())) {
        logInfo(QStringLiteral("🖱️ [BLE HID++] ") + key +
                QStringLiteral(": discovery retry window exhausted"));
        retry.item = 0;
        return;
    }
    const double delay = discoveryRetryDelaysMs[static_cast<std::size_t>(retry.count)] / 1000.0;
    // A new token per timer lets discoveryRetryFired tell the current timer from one that has been
    // replaced.
    retry.token = QUuid::createUuid();
    ++retry.count;
    retry.item = environment_.scheduler->schedule(
        delay, [this, alive = std::weak_ptr<bool>(alive_), key, token = retry.token] {
            if (alive.lock()) discoveryRetryFired(key, token);
        });
}

void BLEHIDPPChannel::discoveryRetryFired(const QString& key, const QUuid& token) {
    const auto it = retries_.find(key);
    if (it == retries_.end() || it->second.token != token) return;
    // Only the timer's id and token are reset; the count stays, so another miss continues with the
    // next longer step of the table.
    it->second.item = 0;
    it->second.token = QUuid();
    const auto snapshot = machine_.snapshot(key);
    if (snapshot && snapshot->phase.kind == BleMachine::PhaseKind::waiting) discover(key);
}

void BLEHIDPPChannel::clearRetry(const QString& key) {
    if (auto it = retries_.find(key); it != retries_.end()) {
        environment_.scheduler->cancel(it->second.item);
        retries_.erase(it);
    }
}

void BLEHIDPPChannel::pruneDiscoveryRetries() {
    // Keys are collected first because clearRetry erases from the map being walked.
    std::vector<QString> leaving;
    for (const auto& [key, retry] : retries_) {
        const auto snapshot = machine_.snapshot(key);
        if (!snapshot || snapshot->phase.kind != BleMachine::PhaseKind::waiting) leaving.push_back(key);
    }
    for (const QString& key : leaving)
        clearRetry(key);
}

int BLEHIDPPChannel::discoveryRetryCount(const QString& key) const {
    const auto it = retries_.find(key);
    return it == retries_.end() ? 0 : it->second.count;
}

std::optional<QString> BLEHIDPPChannel::nodePath(const QString& key) const {
    const auto it = objectsByDeviceKey_.find(key);
    return it == objectsByDeviceKey_.end() ? std::nullopt : it->second.nodePath;
}

void BLEHIDPPChannel::connect(const QString& key, std::uint64_t g, const QString& objectPath) {
    // BlueZ owns the connection; "connecting" is confirming that the candidate is still connected.
    const auto devices = environment_.bluetooth->devices();
    const bool connected = std::any_of(devices.begin(), devices.end(), [&](const auto& d) {
        return d.objectPath == objectPath && d.connected;
    });
    if (!connected) {
        // Counted before the event, because the machine may answer it with a discover command, and
        // discoverCommand reads the count to choose its delay.
        noteAttemptEnded(key, false);
        dispatch(BleMachine::ConnectFailed{key, g});
        return;
    }
    // A session left from an earlier attempt is closed before its entry is replaced; assigning
    // over it would drop it without closing.
    if (auto it = objectsByDeviceKey_.find(key); it != objectsByDeviceKey_.end()) {
        closeSession(it->second);
        objectsByDeviceKey_.erase(it);
    }
    ConnectionObjects objects;
    objects.generation = g;
    objects.objectPath = objectPath;
    objectsByDeviceKey_[key] = std::move(objects);
    dispatch(BleMachine::Connected{key, g});
}

// Looks for the one HID node that belongs to the connected mouse, by vendor, product and, where
// the node gives one, address. A device that has vanished leaves the list empty and fails the
// setup just as two candidates do.
void BLEHIDPPChannel::discoverServices(const QString& key, std::uint64_t g) {
    ConnectionObjects* objects = current(key, g);
    if (!objects) return;
    const auto devices = environment_.bluetooth->devices();
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const auto& d) { return d.objectPath == objects->objectPath; });
    std::vector<QString> paths;
    if (device != devices.end()) {
        const QString address = addressLinkName(device->address);
        for (const HIDPPNodeInfo& node : environment_.nodes->nodes(logitechVendorID, device->productID)) {
            // Bluetooth nodes have no USB device above them; only a node with HID++ reports will do,
            // and never one that names another device's address.
            if (node.transportRegistryID != 0 || !node.declaresHIDPPReports) continue;
            const QString nodeAddress = addressLinkName(node.uniqueID);
            // A node that gives no usable address is kept as a candidate; the count check below
            // then decides.
            if (!nodeAddress.isEmpty() && nodeAddress != address) continue;
            paths.push_back(node.path);
        }
    }
    // The node must be this mouse's and no other's: with two candidates nothing is picked.
    if (paths.size() != 1) {
        dispatch(BleMachine::SetupFailed{key, g});
        return;
    }
    objects->nodePath = paths.front();
    dispatch(BleMachine::CharacteristicFound{key, g});
}

void BLEHIDPPChannel::subscribe(const QString& key, std::uint64_t g) {
    ConnectionObjects* objects = current(key, g);
    if (!objects || !objects->nodePath) {
        dispatch(BleMachine::SetupFailed{key, g});
        return;
    }
    // Limits how long the subscribing phase may last. The timer is cleared by publishReady,
    // publishOffline or finishDisconnect; if it fires first, the attempt is reported as failed.
    environment_.scheduler->cancel(objects->subscribeWatchdog);
    objects->subscribeWatchdog = environment_.scheduler->schedule(
        subscribeWatchdogTimeout, [this, alive = std::weak_ptr<bool>(alive_), key, g] {
            if (alive.lock()) subscribeWatchdogFired(key, g);
        });
    auto transport = environment_.nodes->open(*objects->nodePath);
    // Late replies to requests that timed out are absorbed here, by the request they answer.
    auto observer = [abandoned = std::weak_ptr<Abandoned>(objects->abandoned)](ReportBytes report) {
        const auto owner = abandoned.lock();
        const auto signature = bleReplySignature(report);
        if (!owner || !signature) return;
        // Software id, feature index and function must all agree before an id is released, so an
        // unrelated report cannot free one that still awaits its reply. The lock is needed because
        // request changes the same map.
        std::lock_guard guard(owner->lock);
        const auto it = owner->bySoftwareID.find(std::get<0>(*signature));
        if (it != owner->bySoftwareID.end() &&
            it->second == std::pair{std::get<1>(*signature), std::get<2>(*signature)})
            owner->bySoftwareID.erase(it);
    };
    auto session = transport ? HIDPPSession::open(std::move(transport), *objects->nodePath, g,
                                                  *environment_.waitClock, observer)
                             : nullptr;
    if (!session) {
        dispatch(BleMachine::NotificationChanged{key, g, false, false});
        return;
    }
    // Stored before the event, because publishReady can run inside this dispatch and takes the
    // session from here.
    objects->session = std::move(session);
    dispatch(BleMachine::NotificationChanged{key, g, true, true});
}

void BLEHIDPPChannel::publishReady(const QString& key, std::uint64_t g) {
    clearSubscribeWatchdog(key, g);
    clearRetry(key);
    if (ConnectionObjects* objects = current(key, g); objects && objects->session) {
        // Read later by finishDisconnect: a link lost after this point does not count as a failed
        // setup.
        objects->wasReady = true;
        failedAttempts_.erase(key);
        std::lock_guard guard(readyLock_);
        // The published copy shares ownership, so a request that has fetched the link keeps the
        // session object alive while the link is being closed.
        readyLinks_[key] = ReadyLink{g, objects->session, objects->abandoned};
    }
}

void BLEHIDPPChannel::publishOffline(const QString& key, std::uint64_t g) {
    clearSubscribeWatchdog(key, g);
    std::lock_guard guard(readyLock_);
    // Removes the link only if it is of this generation, so the late end of an old attempt leaves
    // a newer link published.
    if (auto it = readyLinks_.find(key); it != readyLinks_.end() && it->second.generation == g)
        readyLinks_.erase(it);
}

// The closing flag, which cancel sets as well, limits each session to one invalidate.
void BLEHIDPPChannel::closeSession(ConnectionObjects& objects) {
    if (objects.session && !objects.closing) {
        objects.closing = true;
        objects.session->invalidate();
    }
}

void BLEHIDPPChannel::cancel(const QString& key, std::uint64_t g) {
    ConnectionObjects* objects = current(key, g);
    if (!objects) {
        // Nothing is held for this generation, but the machine still gets its confirmation, so it
        // does not remain in the disconnecting phase.
        dispatch(BleMachine::Disconnected{key, g});
        return;
    }
    clearSubscribeWatchdog(key, g);
    // Withdrawn before the close begins, so no new request picks up a link that is going away.
    publishOffline(key, g);
    if (!objects->session) {
        finishDisconnect(key, g);
        return;
    }
    // The close already under way reports its end through its own callback; a second one would add
    // nothing.
    if (objects->closing) return;
    objects->closing = true;
    // Only our own node closes; the mouse stays connected to the system. Writes waiting on the
    // session's router end at once.
    auto session = objects->session;
    session->invalidate([this, alive = std::weak_ptr<bool>(alive_), key, g] {
        // The completion goes through post, so the maps are changed where the other events are
        // handled. alive is checked inside the posted task, since the channel may be destroyed
        // before it runs.
        post([this, alive, key, g] {
            if (alive.lock()) finishDisconnect(key, g);
        });
    });
}

// The close callback, the watchdog and the loss of the device can all arrive for one attempt. The
// generation check lets the first of them act, and the others find no entry.
void BLEHIDPPChannel::finishDisconnect(const QString& key, std::uint64_t g) {
    const auto it = objectsByDeviceKey_.find(key);
    if (it == objectsByDeviceKey_.end() || it->second.generation != g) return;
    environment_.scheduler->cancel(it->second.cancelWatchdog);
    environment_.scheduler->cancel(it->second.subscribeWatchdog);
    closeSession(it->second);
    // wasReady has to be read before the entry is erased, and the count must be right before the
    // event below, which can start the next search.
    noteAttemptEnded(key, it->second.wasReady);
    objectsByDeviceKey_.erase(it);
    publishOffline(key, g);
    dispatch(BleMachine::Disconnected{key, g});
}

void BLEHIDPPChannel::clearSubscribeWatchdog(const QString& key, std::uint64_t g) {
    if (ConnectionObjects* objects = current(key, g)) {
        environment_.scheduler->cancel(objects->subscribeWatchdog);
        objects->subscribeWatchdog = 0;
    }
}

void BLEHIDPPChannel::subscribeWatchdogFired(const QString& key, std::uint64_t g) {
    // The timer has fired, so its id is forgotten first and not cancelled later.
    if (ConnectionObjects* objects = current(key, g)) objects->subscribeWatchdog = 0;
    if (phaseIs(key, BleMachine::PhaseKind::subscribing, g))
        dispatch(BleMachine::NotificationChanged{key, g, false, false});
}

// Derives the timers from the state: one runs while the display is awake and the attempt is
// disconnecting. A timer already running is left alone, so repeated dispatches do not push back
// its expiry.
void BLEHIDPPChannel::syncCancelWatchdogs() {
    for (auto& [key, objects] : objectsByDeviceKey_) {
        const bool wanted =
            machine_.displayAwake() && phaseIs(key, BleMachine::PhaseKind::disconnecting, objects.generation);
        if (wanted && objects.cancelWatchdog == 0) {
            objects.cancelWatchdog = environment_.scheduler->schedule(
                cancelWatchdogTimeout,
                [this, alive = std::weak_ptr<bool>(alive_), key = key, g = objects.generation] {
                    if (alive.lock()) cancelWatchdogFired(key, g);
                });
        } else if (!wanted && objects.cancelWatchdog != 0) {
            environment_.scheduler->cancel(objects.cancelWatchdog);
            objects.cancelWatchdog = 0;
        }
    }
}

void BLEHIDPPChannel::cancelWatchdogFired(const QString& key, std::uint64_t g) {
    ConnectionObjects* objects = current(key, g);
    if (!objects) return;
    objects->cancelWatchdog = 0;
    // Checked again at expiry, since the display or the phase may have changed since the timer was
    // set.
    if (!machine_.displayAwake() || !phaseIs(key, BleMachine::PhaseKind::disconnecting, g)) return;
    // Where another system would reset its Bluetooth stack, this program never touches the user's
    // Bluetooth: it gives up its own node and finishes the attempt.
    logWarning(
        QStringLiteral(
            "🖱️ [BLE HID++] node close timed out, attempt dropped reason=cancel_timeout device=") +
        key);
    finishDisconnect(key, g);
}

// Uses only data guarded by readyLock_. The handle carries a name and a generation but no session,
// so it does not keep a link alive and goes stale once the link is replaced.
std::optional<BLEHIDPPTransportHandle> BLEHIDPPChannel::readyHandle(const QString& deviceName) const {
    std::lock_guard guard(readyLock_);
    if (!displayAwakeShared_) return std::nullopt;
    const auto key = resolveKey(deviceKey(deviceName), knownKeys_);
    if (!key) return std::nullopt;
    const auto it = readyLinks_.find(*key);
    if (it == readyLinks_.end()) return std::nullopt;
    return BLEHIDPPTransportHandle{deviceName, it->second.generation};
}

std::optional<BLEHIDPPChannel::ReadyLink>
BLEHIDPPChannel::readyLink(const BLEHIDPPTransportHandle& handle) const {
    std::lock_guard guard(readyLock_);
    if (!displayAwakeShared_) return std::nullopt;
    const auto key = resolveKey(deviceKey(handle.deviceName), knownKeys_);
    if (!key) return std::nullopt;
    const auto it = readyLinks_.find(*key);
    // A handle from an earlier connection is refused even when the same mouse is ready again, so
    // the caller has to fetch a new one.
    if (it == readyLinks_.end() || it->second.generation != handle.generation) return std::nullopt;
    return it->second;
}

std::shared_ptr<HIDPPSession> BLEHIDPPChannel::session(const BLEHIDPPTransportHandle& handle) const {
    const auto link = readyLink(handle);
    return link ? link->session : nullptr;
}

void BLEHIDPPChannel::reportTransportOutcome(const QString& deviceName, std::uint64_t generation,
                                             bool succeeded) {
    // The outcome is judged only when the task runs, because the link may have changed by then. A
    // result of an older generation is dropped and not charged to the present link.
    post([this, alive = std::weak_ptr<bool>(alive_), deviceName, generation, succeeded] {
        if (!alive.lock()) return;
        const auto key = resolveDeviceKey(deviceName);
        if (!key || !phaseIs(*key, BleMachine::PhaseKind::ready, generation)) return;
        if (succeeded)
            dispatch(BleMachine::TransportRequestSucceeded{*key, generation});
        else
            dispatch(BleMachine::TransportRequestFailed{*key, generation});
    });
}

// Blocks the calling thread while transact waits for the reply. It sends under a software id that
// no unanswered request holds, so a late reply to an earlier call is not taken for this one, and
// tells the machine how the exchange went.
std::optional<HIDPPReport> BLEHIDPPChannel::request(const BLEHIDPPTransportHandle& handle,
                                                    std::uint8_t featureIndex, std::uint8_t function,
                                                    const std::vector<std::uint8_t>& parameters,
                                                    std::int32_t timeoutMs) {
    const auto link = readyLink(handle);
    if (!link || !link->session) return std::nullopt;
    std::optional<std::uint8_t> softwareID;
    {
        std::lock_guard guard(link->abandoned->lock);
        for (std::size_t i = 0; i < bleSoftwareIDs.size() && !softwareID; ++i) {
            // Starts at next and takes the first free id in circular order. With four ids, next at
            // 3 and that id still taken, slot 0 is used and next becomes 1.
            const std::size_t slot = (link->abandoned->next + i) % bleSoftwareIDs.size();
            if (!link->abandoned->bySoftwareID.count(bleSoftwareIDs[slot])) {
                softwareID = bleSoftwareIDs[slot];
                link->abandoned->next = (slot + 1) % bleSoftwareIDs.size();
            }
        }
    }
    if (!softwareID) {
        // Every id awaits a late reply: the link is not answering; count it as a failure.
        reportTransportOutcome(handle.deviceName, handle.generation, false);
        return std::nullopt;
    }
    const std::uint8_t id = *softwareID;
    const HIDPPReport report = makeHIDPPLongReport(hidpp::directDeviceIndex, featureIndex, function,
                                                   ReportBytes(parameters.data(), parameters.size()), id);
    auto matcher = [&](ReportBytes reply) {
        return matchFeatureReply(reply, hidpp::directDeviceIndex, featureIndex, function, id);
    };
    auto send = [&] { return link->session->sendReport(report.bytes.data(), report.length); };
    {
        // Reserved before sending: a reply that arrives after the time-out finds its request here.
        std::lock_guard guard(link->abandoned->lock);
        link->abandoned->bySoftwareID[id] = {featureIndex, static_cast<std::uint8_t>(function & 0xF0)};
    }
    const auto reply = link->session->frameRouter().transact(timeoutMs, matcher, send);
    // After a time-out the reservation stays, and the id is not reused until the session's
    // observer sees the late reply. On success, erasing is harmless if the observer has already
    // done it.
    if (reply) {
        std::lock_guard guard(link->abandoned->lock);
        link->abandoned->bySoftwareID.erase(id);
    }
    // Judges the link and not the content: a matched reply counts as success whatever it says, and
    // only its absence counts as failure.
    reportTransportOutcome(handle.deviceName, handle.generation, reply.has_value());
    return reply;
}

} // namespace velmora

/*
 * Keeps the registered Bluetooth LE mice, polls their diverted buttons and forwards DPI and wheel
 * calls to operations_. A device has to be registered through prepareBLEDevice before anything
 * else works on it. Polling then runs through sessionFor, which caches one session per link, and
 * prepareBLEDivertedPoll, which finds the controls feature and diverts the buttons, before an
 * event is taken from the session's queue. DPI and wheel calls bypass that cache and need only an
 * unshared link. mutex_ guards the maps and is not held during device requests, so their results
 * are stored only if the cached handle is still the same.
 */
#include "hidpp/BLEHIDPPDevices.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
constexpr std::uint8_t bleSetCidReporting = 0x30;
// 0x03 is binary 11 and 0x02 is binary 10: bit 1 is set in both, and bit 0 alone separates divert
// from undivert.
constexpr std::uint8_t bleDivertFlags = 0x03;
constexpr std::uint8_t bleUndivertFlags = 0x02;

// Pads with zeros but does not cut: 0xC3 with 4 digits gives "00C3", and a value longer than
// `digits` keeps its full length.
QString bleHex(unsigned value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}
} // namespace

// Both members refer to the same channel, which has to outlive this object because the destructor
// still calls it.
BLEHIDPPDevices::BLEHIDPPDevices(BLEHIDPPChannel& channel) : channel_(channel), operations_(channel) {}

// Gives back each registration still held. The map is swapped out under the lock and walked
// afterwards, so the channel is called with mutex_ free.
BLEHIDPPDevices::~BLEHIDPPDevices() {
    std::map<QString, Registration> registrations;
    {
        std::lock_guard guard(mutex_);
        registrations.swap(registrationByKey_);
    }
    for (const auto& [key, registration] : registrations)
        channel_.unregisterDevice(registration.link, registration.token);
}

// Registers a device or updates its registration. Calling it again with an unchanged link is cheap
// and keeps the token and session; a changed link releases the old registration before taking a
// new one.
void BLEHIDPPDevices::prepareBLEDevice(const QString& deviceKey, const QString& name,
                                       const QString& address) {
    // Leaves before any map is touched, so an earlier registration under this key stays as it was.
    if (name.isEmpty()) {
        logWarning(QStringLiteral("[HID++] BLE 设备名为空,跳过 GATT 注册 key=") + deviceKey);
        return;
    }
    const QString byAddress = BLEHIDPPChannel::addressLinkName(address);
    const QString link = byAddress.isEmpty() ? name : byAddress;
    std::optional<Registration> released;
    {
        std::lock_guard guard(mutex_);
        if (auto it = registrationByKey_.find(deviceKey); it != registrationByKey_.end()) {
            // Links are compared without regard to case, matching the lower-cased keys of
            // sessionByLink_. On a match only the name can be new, and registering again would
            // give up a link that is in use.
            if (it->second.link.compare(link, Qt::CaseInsensitive) == 0) {
                it->second.name = name;
                nameByKey_[deviceKey] = name;
                return;
            }
            // The copy keeps the old link and token for unregisterDevice below, after the map
            // entry is gone.
            released = it->second;
            registrationByKey_.erase(it);
            dropBLESessionIfUnused(released->link);
        }
    }
    if (released) channel_.unregisterDevice(released->link, released->token);
    // Runs between the two locked blocks, so a query arriving in this gap finds a new or relinked
    // device not yet registered.
    const QUuid token = channel_.registerDevice(link);
    bool shared = false;
    {
        std::lock_guard guard(mutex_);
        registrationByKey_[deviceKey] = Registration{name, link, token};
        nameByKey_[deviceKey] = name;
        // Checked after the insertion because linkSharedLocked looks up this device's own entry
        // first and answers false without it.
        shared = linkSharedLocked(deviceKey);
        // What the twin configured is not this mouse's: a later session starts from scratch.
        if (shared) sessionByLink_.erase(link.toLower());
    }
    if (shared)
        logWarning(QStringLiteral("[HID++] BLE 设备同名,暂停 HID++ name='") + name +
                   QStringLiteral("' key=") + deviceKey);
    logInfo(QStringLiteral("[HID++] BLE 设备注册 key=") + deviceKey + QStringLiteral(" name='") + name +
            QStringLiteral("' (GATT-only)"));
}

// Harmless for an unknown key: nothing is unregistered and only the log line is written.
void BLEHIDPPDevices::releaseBLEDevice(const QString& deviceKey) {
    std::optional<Registration> released;
    {
        std::lock_guard guard(mutex_);
        nameByKey_.erase(deviceKey);
        if (auto it = registrationByKey_.find(deviceKey); it != registrationByKey_.end()) {
            released = it->second;
            registrationByKey_.erase(it);
            // Has to follow the erase: with the entry still in the map, the device would count as
            // a user of its own link and the session would stay.
            dropBLESessionIfUnused(released->link);
        }
    }
    if (released) channel_.unregisterDevice(released->link, released->token);
    logInfo(QStringLiteral("[HID++] BLE 设备注销 key=") + deviceKey);
}

bool BLEHIDPPDevices::isRegistered(const QString& deviceKey) const {
    std::lock_guard guard(mutex_);
    return registrationByKey_.count(deviceKey) > 0;
}

std::optional<QString> BLEHIDPPDevices::deviceName(const QString& deviceKey) const {
    std::lock_guard guard(mutex_);
    const auto it = nameByKey_.find(deviceKey);
    if (it == nameByKey_.end()) return std::nullopt;
    return it->second;
}

std::optional<QString> BLEHIDPPDevices::linkName(const QString& deviceKey) const {
    std::lock_guard guard(mutex_);
    const auto it = registrationByKey_.find(deviceKey);
    if (it == registrationByKey_.end()) return std::nullopt;
    return it->second.link;
}

// True when another key is registered on the same link. With keys A and B on "Mouse" and "mouse",
// both get true; once B is released, A gets false again. An unregistered key gets false, so
// callers that need a registration check for it separately.
bool BLEHIDPPDevices::linkSharedLocked(const QString& deviceKey) const {
    const auto own = registrationByKey_.find(deviceKey);
    if (own == registrationByKey_.end()) return false;
    for (const auto& [key, registration] : registrationByKey_)
        if (key != deviceKey && registration.link.compare(own->second.link, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Sessions belong to links, not devices, so one stays cached while any registration still names
// its link.
void BLEHIDPPDevices::dropBLESessionIfUnused(const QString& link) {
    for (const auto& [key, registration] : registrationByKey_)
        if (registration.link.toLower() == link.toLower()) return;
    sessionByLink_.erase(link.toLower());
}

// Returns a copy of the cached session, creating it when the link has a ready handle. Changes to
// the copy do not reach the cache; they have to be written back under mutex_.
std::optional<BLEHIDPPDevices::Session> BLEHIDPPDevices::sessionFor(const QString& deviceKey) {
    const auto link = linkName(deviceKey);
    const auto name = deviceName(deviceKey);
    if (!link || link->isEmpty() || !name) return std::nullopt;
    {
        std::lock_guard guard(mutex_);
        if (linkSharedLocked(deviceKey)) return std::nullopt;
    }
    const auto handle = channel_.readyHandle(*link);
    if (!handle) return std::nullopt;
    std::lock_guard guard(mutex_);
    // Checked again because mutex_ was free during readyHandle, and a second mouse may have been
    // registered on this link meanwhile.
    if (linkSharedLocked(deviceKey)) return std::nullopt;
    // operator[] inserts an empty session for a new link. The test for io below tells it from a
    // usable one, and it is erased again if the channel gives no session.
    Session& cached = sessionByLink_[link->toLower()];
    // A reconnected link has a different handle, so the old feature index and diverted controls
    // are not carried over to it.
    if (cached.io && cached.handle == *handle) return cached;
    auto io = channel_.session(*handle);
    if (!io) {
        sessionByLink_.erase(link->toLower());
        return std::nullopt;
    }
    // A new link generation starts the controls preparation from scratch.
    cached = Session{link->toLower(), *handle, std::move(io), std::nullopt, 0, {}};
    traceHIDPP([&] {
        return QStringLiteral("BLE session created name='") + *name + QStringLiteral("' generation=") +
               QString::number(handle->generation) + QStringLiteral(" key=") + deviceKey +
               QStringLiteral(" (GATT-only)");
    });
    return cached;
}

std::optional<BLEHIDPPDevices::PollContext> BLEHIDPPDevices::bleSession(const QString& deviceKey) {
    const auto session = sessionFor(deviceKey);
    if (!session) return std::nullopt;
    // An index of 0 here means the controls feature has not been looked up yet; this call does not
    // look it up.
    return PollContext{session->handle, session->io, session->controlsFeatureIndex.value_or(0)};
}

// Sends the control id high byte first and expects it back in bytes 4 and 5 of the reply. For cid
// 0x00C3 the parameters start with 0x00, 0xC3, and the reply must hold the same pair. No reply, a
// short one or an error reply gives false.
bool BLEHIDPPDevices::setCidReporting(const BLEHIDPPTransportHandle& handle, std::uint8_t featureIndex,
                                      std::uint16_t cid, bool divert) {
    const auto reply =
        channel_.request(handle, featureIndex, bleSetCidReporting,
                         {static_cast<std::uint8_t>(cid >> 8), static_cast<std::uint8_t>(cid & 0xFF),
                          divert ? bleDivertFlags : bleUndivertFlags});
    // The device answers with the control id it changed; anything else is no confirmation.
    return reply && reply->size() >= 6 && !isHIDPPErrorReply(reply->view()) &&
           (((*reply)[4] << 8) | (*reply)[5]) == cid;
}

// Brings a link to the point where diverted events can be read, resuming where the last call
// stopped: the feature index and each confirmed control are remembered, so a prepared link costs
// no further requests.
BLEHIDPPDevices::PollPreparation
BLEHIDPPDevices::prepareBLEDivertedPoll(const QString& deviceKey, const std::set<std::uint16_t>& cids) {
    auto session = sessionFor(deviceKey);
    if (!session) {
        std::lock_guard guard(mutex_);
        // A registered device with its own link may still become ready, so it counts as warming
        // up. An unknown device or a shared link cannot be helped by waiting and counts as failed.
        const bool waiting = registrationByKey_.count(deviceKey) > 0 && !linkSharedLocked(deviceKey);
        return {waiting ? PollPrep::warmingUp : PollPrep::failed, std::nullopt};
    }
    const QString linkKey = session->linkKey;
    // Looks the session up again instead of keeping a reference, since it may have been erased or
    // replaced during a request. A result from an old handle is dropped rather than credited to
    // the new link.
    auto store = [&](const std::function<void(Session&)>& change) {
        std::lock_guard guard(mutex_);
        auto it = sessionByLink_.find(linkKey);
        if (it != sessionByLink_.end() && it->second.handle == session->handle) change(it->second);
    };
    if (!session->controlsFeatureIndex) {
        const auto index = operations_.featureIndex(session->handle.deviceName, controlsFeature,
                                                    FeatureIndexUse::write); // diverts controls
        if (!index) {
            const int failures = session->controlsQueryFailCount + 1;
            store([&](Session& s) { s.controlsQueryFailCount = failures; });
            // With a limit of 6, failures 1 to 5 in a row report warming up and the sixth reports
            // failed. The count is not reset at the limit, so later failures report failed too,
            // until a query succeeds or a new session starts.
            if (failures < controlsFailuresBeforeBackOff) {
                traceHIDPP([&] {
                    return QStringLiteral(
                               "BLE HID++ controls 查询失败(预热/超时),交 reader 快轮询重试 key=") +
                           deviceKey;
                });
                return {PollPrep::warmingUp, std::nullopt};
            }
            traceHIDPP([&] {
                return QStringLiteral("BLE HID++ controls 查询连续失败 ") + QString::number(failures) +
                       QStringLiteral(" 次(疑似不支持 0x1B04),转退避 key=") + deviceKey;
            });
            return {PollPrep::failed, std::nullopt};
        }
        session->controlsFeatureIndex = *index;
        store([&](Session& s) {
            s.controlsQueryFailCount = 0;
            s.controlsFeatureIndex = *index;
        });
        traceHIDPP([&] { return QStringLiteral("BLE HID++ controls feature index=0x") + bleHex(*index, 2); });
    }
    for (const std::uint16_t cid : cids) {
        // Only controls not yet confirmed are sent. If the second of three fails, the first stays
        // recorded and the next call goes on from the second.
        if (session->divertedConfiguredCIDs.count(cid)) continue;
        if (!setCidReporting(session->handle, *session->controlsFeatureIndex, cid, true))
            return {PollPrep::failed, std::nullopt};
        store([&](Session& s) { s.divertedConfiguredCIDs.insert(cid); });
        traceHIDPP([&] {
            return QStringLiteral("BLE HID++ CID 0x") + bleHex(cid, 4) + QStringLiteral(" diverted");
        });
    }
    return {PollPrep::ready, PollContext{session->handle, session->io, *session->controlsFeatureIndex}};
}

// Undoes the diversion for the given controls. Without a ready session or a known feature index it
// sends nothing and returns false; with both, an empty set returns true.
bool BLEHIDPPDevices::restoreBLEDiversion(const QString& deviceKey, const std::set<std::uint16_t>& cids) {
    const auto session = sessionFor(deviceKey);
    if (!session || !session->controlsFeatureIndex) return false;
    bool all = true;
    for (const std::uint16_t cid : cids) {
        if (!setCidReporting(session->handle, *session->controlsFeatureIndex, cid, false)) {
            // One refusal decides the result but does not stop the loop, so the remaining controls
            // still get their request.
            all = false;
            continue;
        }
        // Only a confirmed control is forgotten, which makes the next poll that asks for it divert
        // it again.
        std::lock_guard guard(mutex_);
        auto it = sessionByLink_.find(session->linkKey);
        if (it != sessionByLink_.end() && it->second.handle == session->handle)
            it->second.divertedConfiguredCIDs.erase(cid);
    }
    return all;
}

// Preparation runs on each poll, so a reconnected link is diverted again without a separate call.
// `waitMs` limits only the wait for an event, not the requests made while preparing.
std::optional<DivertedCIDPollResult> BLEHIDPPDevices::pollDivertedCIDs(const QString& deviceKey,
                                                                       const std::set<std::uint16_t>& cids,
                                                                       std::int32_t waitMs) {
    const auto prepared = prepareBLEDivertedPoll(deviceKey, cids);
    if (prepared.prep == PollPrep::warmingUp) return DivertedCIDPollResult::warmingUp();
    if (prepared.prep == PollPrep::failed || !prepared.context) return std::nullopt;
    const PollContext& context = *prepared.context;
    const auto report = context.session->frameRouter().takeQueuedEvent(waitMs, hidpp::directDeviceIndex,
                                                                       context.controlsFeatureIndex);
    if (!report) return DivertedCIDPollResult::idle();
    const auto controls = parseDivertedButtonsEvent(report->view(), hidpp::directDeviceIndex,
                                                    context.controlsFeatureIndex, true);
    // A report that does not parse as a diverted-buttons event is used up and reported as idle,
    // not as a failure.
    if (!controls) return DivertedCIDPollResult::idle();
    traceHIDPP([&] {
        return QStringLiteral("BLE divertedButtonsEvent cids=") + formatControlIDs(*controls) +
               QStringLiteral(" key=") + deviceKey;
    });
    return DivertedCIDPollResult::event({controls->begin(), controls->end()});
}

// Refuses both an unregistered device and a shared link, so the calls below need no checks of
// their own. The lock ends here: the answer holds for the moment of the call.
std::optional<QString> BLEHIDPPDevices::ownLink(const QString& deviceKey) const {
    std::lock_guard guard(mutex_);
    const auto it = registrationByKey_.find(deviceKey);
    if (it == registrationByKey_.end() || linkSharedLocked(deviceKey)) return std::nullopt;
    return it->second.link;
}

std::optional<int> BLEHIDPPDevices::writeDPI(const QString& deviceKey, int dpi) {
    const auto link = ownLink(deviceKey);
    return link ? operations_.writeDPI(*link, dpi) : std::nullopt;
}

// Reads the current mode first, because the mode to write is derived from it. If the read fails
// nothing is written, and without a link of its own the device yields a default outcome.
WheelToggleOutcome BLEHIDPPDevices::toggleWheelMode(const QString& deviceKey) {
    WheelToggleOutcome outcome;
    const auto link = ownLink(deviceKey);
    if (!link) return outcome;
    outcome.readMode = operations_.readWheelMode(*link);
    if (outcome.readMode) outcome.written = operations_.setWheelMode(*link, outcome.newMode());
    return outcome;
}

bool BLEHIDPPDevices::isLinkReady(const QString& deviceKey) const {
    const auto link = ownLink(deviceKey);
    return link && channel_.isReady(*link);
}

// A missing link is answered with the unavailable result, so callers handle it like a capability
// that could not be read.
DPICapabilityReadResult BLEHIDPPDevices::readDPICapability(const QString& deviceKey) {
    const auto link = ownLink(deviceKey);
    return link ? operations_.readDPICapability(*link) : DPICapabilityReadResult{DPICapabilityUnavailable{}};
}

std::optional<LogitechWheelStatus> BLEHIDPPDevices::readWheelStatus(const QString& deviceKey) {
    const auto link = ownLink(deviceKey);
    return link ? operations_.readWheelStatus(*link) : std::nullopt;
}

WheelModeSupport BLEHIDPPDevices::wheelSupport(const QString& deviceKey) {
    const auto link = ownLink(deviceKey);
    return link ? operations_.wheelSupport(*link) : WheelModeSupport::unavailable;
}

// Answers from the cached session without asking the channel or the device, so it sends nothing.
// The set is empty when the device is unknown, shares its link or has no session yet.
std::set<std::uint16_t> BLEHIDPPDevices::divertedControls(const QString& deviceKey) const {
    std::lock_guard guard(mutex_);
    const auto registration = registrationByKey_.find(deviceKey);
    if (registration == registrationByKey_.end() || linkSharedLocked(deviceKey)) return {};
    const auto session = sessionByLink_.find(registration->second.link.toLower());
    return session == sessionByLink_.end() ? std::set<std::uint16_t>{}
                                           : session->second.divertedConfiguredCIDs;
}

} // namespace velmora

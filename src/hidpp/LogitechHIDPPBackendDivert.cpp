/*
 * Diverts chosen mouse controls to the host, polls for their press and release events, and gives
 * them back. pollDivertedCIDs is the full route: it honours cooldowns, reuses an active session if
 * there is one, and otherwise searches the candidate paths. prepareDivertedPoll and
 * finishDivertedPoll frame a lighter poll that needs no setup. They share ReceiverControlsState
 * per receiver key and the record of diverted controls in each device session. In poll results,
 * nullopt means no usable session, idle means nothing happened, and an event carries the controls
 * now pressed.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
// The integer waits are milliseconds given to the device exchange. The floating-point cooldowns
// are added to clock().uptime() and so share its unit.
constexpr std::int32_t divertEventWaitMs = 300;
constexpr std::int32_t divertSetCidReportingTimeoutMs = 180;
constexpr double divertTransientCooldown = 2.0;
constexpr double divertLostSessionCooldown = 2.0;
constexpr double divertPersistentFailureCooldown = 8.0;
constexpr int divertFailuresBeforeReenumerating = 3;
constexpr int divertFailuresBeforeCooldown = 8;
constexpr int divertEmptyEventsOnPreferredPath = 49;

// A set drops order and duplicates, so callers can compare pressed controls by membership alone.
std::set<std::uint16_t> divertPressedSet(const PressedControls& controls) {
    return {controls.begin(), controls.end()};
}

// The three fields describe one session and are cleared together, so that no feature index
// outlives the path it belongs to. Cooldowns, counters and the preferred path are left alone.
void divertClearActiveSession(LogitechHIDPPBackend::ReceiverControlsState& state) {
    state.activeSessionPath.reset();
    state.activeSessionDivertCIDs.reset();
    state.activeSessionControlsFeatureIndex.reset();
}
} // namespace

// Key for state that belongs to one known path. prepareDivertedPoll and resetDivertState use this
// form only, so state stored under the vendor and product form is outside their reach.
QString LogitechHIDPPBackend::divertReceiverKey(const QString& path, std::uint8_t receiverIndex) {
    return path + QLatin1Char('|') + QString::number(receiverIndex);
}

QString LogitechHIDPPBackend::divertReceiverKey(int vendorID, int productID, std::uint8_t receiverIndex) {
    return QString::number(vendorID) + QLatin1Char(':') + QString::number(productID) + QLatin1Char(':') +
           QString::number(receiverIndex);
}

// Asks the device to start or stop diverting one control. The software ID is taken once and used
// for the request, the wait and the final check, which ties the reply to this very request.
bool LogitechHIDPPBackend::setCidReportingOn(HIDPPSession& session, std::uint8_t deviceIndex,
                                             std::uint8_t featureIndex, std::uint16_t cid, bool divert) {
    const std::uint8_t softwareID = session.nextSoftwareID();
    const HIDPPReport request =
        makeSetCidReportingRequest(deviceIndex, featureIndex, cid, divert, softwareID);
    auto matcher = [&](ReportBytes report) {
        return matchSetCidReportingResponse(report, deviceIndex, featureIndex, cid, softwareID);
    };
    const auto reply = transact(session, divertSetCidReportingTimeoutMs, matcher, request);
    // The matcher above only decides which report ends the wait; this stricter-named check decides
    // whether that report counts as success.
    return reply && matchSetCidReportingReply(reply->view(), deviceIndex, featureIndex, cid, softwareID);
}

std::optional<std::uint8_t> LogitechHIDPPBackend::controlsFeatureIndexFor(HIDPPSession& session,
                                                                          const QString& path,
                                                                          std::uint8_t receiverIndex) {
    // A definite error from the device means the session is unusable: start over on a fresh one.
    bool explicitError = false;
    // The callback only sets a flag, so the session is invalidated after the lookup has returned
    // and not while it is still using it.
    const auto index = cachedFeatureIndex(session, path, receiverIndex, hidpp::reprogrammableControlsFeature,
                                          FeatureIndexUse::write, [&] { explicitError = true; });
    if (explicitError) invalidateSession(path);
    return index;
}

// Sends a request only for controls not yet recorded as diverted for this slot. With 1 recorded
// and {1, 2, 3} wanted, it sends 2 and 3. Each success is recorded at once, so if 3 fails, a later
// call on the same session repeats only 3.
bool LogitechHIDPPBackend::divertMissingControls(const QString& path, HIDPPSession& session,
                                                 std::uint8_t receiverIndex, std::uint8_t featureIndex,
                                                 const std::set<std::uint16_t>& cids) {
    for (const std::uint16_t cid : cids) {
        // Looked up afresh for every control, because an exchange may have changed the map and a
        // kept iterator or reference could then dangle.
        auto stored = deviceSessionByPath_.find(path);
        if (stored == deviceSessionByPath_.end()) return false;
        auto& diverted = stored->second.divertedConfiguration.cidsByReceiverIndex[receiverIndex];
        if (diverted.count(cid)) continue;
        if (!setCidReportingOn(session, receiverIndex, featureIndex, cid, true)) return false;
        if (auto again = deviceSessionByPath_.find(path); again != deviceSessionByPath_.end())
            again->second.divertedConfiguration.insert(receiverIndex, cid);
    }
    return true;
}

// Waits up to divertEventWaitMs for a report. An empty set of controls is still an event, since it
// says that everything has been released; only silence becomes idle.
DivertedCIDPollResult LogitechHIDPPBackend::waitDivertedPollEvent(LogitechHIDPPBackend& backend,
                                                                  HIDPPSession& session,
                                                                  std::uint8_t receiverIndex,
                                                                  std::uint8_t featureIndex) {
    const auto controls =
        backend.waitDivertedButtonsEvent(session, receiverIndex, featureIndex, divertEventWaitMs);
    if (!controls) return DivertedCIDPollResult::idle();
    return DivertedCIDPollResult::event(divertPressedSet(*controls));
}

std::optional<DivertedCIDPollResult>
LogitechHIDPPBackend::pollActiveDivertSession(const QString& path, std::uint8_t receiverIndex,
                                              std::uint8_t featureIndex) {
    auto stored = deviceSessionByPath_.find(path);
    if (stored == deviceSessionByPath_.end()) return std::nullopt;
    // Holding a shared pointer keeps the session alive through the wait even if its map entry is
    // removed meanwhile.
    std::shared_ptr<HIDPPSession> session = stored->second.ioSession;
    return waitDivertedPollEvent(*this, *session, receiverIndex, featureIndex);
}

// Does the full setup on one path: open, find the feature, divert what is missing, then wait for
// an event. nullopt tells the caller that this path failed and another may be tried.
std::optional<DivertedCIDPollResult>
LogitechHIDPPBackend::pollDivertedCIDsOnPath(const QString& path, std::uint8_t receiverIndex,
                                             const std::set<std::uint16_t>& cids,
                                             ReceiverControlsState& state) {
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    std::shared_ptr<HIDPPSession> session = opened->ioSession;
    const auto index = controlsFeatureIndexFor(*session, path, receiverIndex);
    if (!index) {
        // Tells two failures apart. If the session has left the map, the path has failed; if it is
        // still there, the device merely gave no index, so the poll reports idle and pauses
        // briefly before asking again.
        if (!deviceSessionByPath_.count(path)) return std::nullopt;
        state.transientCooldownUntil = clock().uptime() + divertTransientCooldown;
        return DivertedCIDPollResult::idle();
    }
    if (auto stored = deviceSessionByPath_.find(path); stored != deviceSessionByPath_.end())
        stored->second.controlsFeatureIndex = *index;
    // A session that cannot divert every requested control is dropped, so the next attempt starts
    // from a new one instead of a half-configured one.
    if (!divertMissingControls(path, *session, receiverIndex, *index, cids)) {
        invalidateSession(path);
        return std::nullopt;
    }
    const auto result = pollActiveDivertSession(path, receiverIndex, *index);
    if (!result) return std::nullopt;
    // Recorded only after a poll that worked. These fields let the next call skip enumeration and
    // path selection.
    state.activeSessionPath = path;
    state.activeSessionDivertCIDs = cids;
    state.activeSessionControlsFeatureIndex = *index;
    return result;
}

// Runs one poll, from cheapest to most expensive: the active session, the preferred path, then all
// eligible paths. Failures lead to re-enumeration and in the end to a longer cooldown. A caller
// that names a path gets only that path as a candidate.
std::optional<DivertedCIDPollResult>
LogitechHIDPPBackend::pollDivertedCIDs(int vendorID, int productID, std::uint8_t receiverIndex,
                                       const std::set<std::uint16_t>& cids, std::optional<QString> path) {
    if (diversionsClosed_ && diversionsClosed_->load()) { // a poll queued before the give-back
        logInfo(QStringLiteral("[HID++] no divert after the give-back slot=") +
                QString::number(receiverIndex) + (path ? QStringLiteral(" path=") + *path : QString()));
        return std::nullopt;
    }
    const QString key = path ? divertReceiverKey(*path, receiverIndex)
                             : divertReceiverKey(vendorID, productID, receiverIndex);
    // The poll works on the stored state itself, so what an invalidation during the poll changes
    // (cooldowns, a dropped preferred path) is kept rather than overwritten by a stale copy.
    ReceiverControlsState& state = controlsStateByReceiver[key];
    const double now = clock().uptime();
    // The two cooldowns answer differently: a lost or failing session reports nullopt, whereas the
    // transient one reports idle, so a short pause does not look like a lost device.
    if (state.cooldownUntil && now < *state.cooldownUntil) return std::nullopt;
    if (state.transientCooldownUntil && now < *state.transientCooldownUntil)
        return DivertedCIDPollResult::idle();
    state.transientCooldownUntil.reset();

    if (state.activeSessionPath && state.activeSessionControlsFeatureIndex &&
        deviceSessionByPath_.count(*state.activeSessionPath)) {
        // Copied, because clearing the active session below resets the optional that holds it.
        const QString activePath = *state.activeSessionPath;
        const std::uint8_t featureIndex = *state.activeSessionControlsFeatureIndex;
        if (auto stored = deviceSessionByPath_.find(activePath); stored != deviceSessionByPath_.end()) {
            std::shared_ptr<HIDPPSession> session = stored->second.ioSession;
            // The result is not needed here: polling continues for the controls already diverted,
            // and one that failed stays unrecorded and is requested again on the next poll.
            divertMissingControls(activePath, *session, receiverIndex, featureIndex, cids);
        }
        if (auto result = pollActiveDivertSession(activePath, receiverIndex, featureIndex)) return result;
        // Reached when the session vanished from the map. Silence would have returned idle above,
        // so only a real loss starts this cooldown.
        divertClearActiveSession(state);
        state.cooldownUntil = clock().uptime() + divertLostSessionCooldown;
        return std::nullopt;
    }

    std::vector<QString> candidates;
    if (path) {
        candidates.push_back(*path);
    } else if (auto paths = enumeratePaths(vendorID, productID, false)) {
        candidates = *paths;
    }
    if (candidates.empty()) return std::nullopt;
    // Expired entries go first, so the plain membership test below is enough to tell whether a
    // path is still cooling down.
    std::erase_if(pathCooldownUntilByPath,
                  [&](const auto& entry) { return entry.second <= clock().uptime(); });
    std::vector<QString> eligible;
    for (const QString& candidate : candidates) {
        if (!pathCooldownUntilByPath.count(candidate)) eligible.push_back(candidate);
    }
    // With every path cooling down nothing has been tried, so the failure count stays as it is.
    if (eligible.empty()) return std::nullopt;

    if (state.preferredPath &&
        std::find(eligible.begin(), eligible.end(), *state.preferredPath) != eligible.end()) {
        // A copy, since an invalidation during the poll may drop the stored preferred path.
        const QString preferred = *state.preferredPath;
        // Saved because a successful answer resets the counter, while the check further down needs
        // to know how unreliable the path was before it.
        const int failuresBefore = state.failureCount;
        if (auto result = pollDivertedCIDsOnPath(preferred, receiverIndex, cids, state)) {
            pathCooldownUntilByPath.erase(preferred);
            state.failureCount = 0;
            // The path answered but had no event, so it stays preferred and only the quiet count
            // rises.
            if (result->kind != DivertedCIDPollResult::Kind::event) {
                ++state.noEventCount;
                return DivertedCIDPollResult::idle();
            }
            if (!result->pressedCIDs.empty()) {
                state.noEventCount = 0;
                return result;
            }
            ++state.noEventCount;
            // A release already read is always delivered, or a pressed button would stay pressed;
            // a path that keeps sending only releases is rescanned from the next poll on.
            if (state.noEventCount > divertEmptyEventsOnPreferredPath ||
                failuresBefore >= divertFailuresBeforeReenumerating)
                state.preferredPath.reset();
            return result;
        }
    }

    // Remembers the first path that answered without an event. The scan goes on past it, because a
    // later path may be the one carrying the events; each quiet path can use up the full event
    // wait.
    std::optional<QString> answered;
    for (const QString& candidate : eligible) {
        // A path invalidated earlier in this poll cools down; it is not opened again at once.
        if (pathCooldownUntilByPath.count(candidate)) continue;
        auto result = pollDivertedCIDsOnPath(candidate, receiverIndex, cids, state);
        if (!result) continue;
        pathCooldownUntilByPath.erase(candidate);
        if (result->kind == DivertedCIDPollResult::Kind::event) {
            state.preferredPath = candidate;
            state.failureCount = 0;
            // A release counts as the first poll without a press, a press starts the count at
            // zero.
            state.noEventCount = result->pressedCIDs.empty() ? 1 : 0;
            return result;
        }
        if (!answered) answered = candidate;
    }
    if (answered) {
        state.preferredPath = answered;
        state.failureCount = 0;
        ++state.noEventCount;
        return DivertedCIDPollResult::idle();
    }
    if (state.preferredPath) {
        // The first two failures in a row only report nullopt. From the third on, the paths are
        // enumerated afresh, and if the list is unchanged the count runs on until the eighth
        // failure starts the long cooldown.
        if (++state.failureCount < divertFailuresBeforeReenumerating) return std::nullopt;
        if (auto fresh = enumeratePaths(vendorID, productID, true); fresh && !fresh->empty()) {
            // Compared as sets so that a mere change in order is not taken for a changed device. A
            // real difference drops the preferred path and restarts the count.
            const std::set<QString> freshSet(fresh->begin(), fresh->end());
            if (freshSet != std::set<QString>(candidates.begin(), candidates.end())) {
                state.preferredPath.reset();
                state.failureCount = 0;
                return std::nullopt;
            }
        }
    }
    if (state.failureCount >= divertFailuresBeforeCooldown) {
        divertClearActiveSession(state);
        state.cooldownUntil = clock().uptime() + divertPersistentFailureCooldown;
        state.failureCount = 0;
        state.noEventCount = 0;
    }
    return std::nullopt;
}

// Returns a context only if a poll could start at once: no cooldown is running, the active session
// is on this path, and every requested control is already diverted. Otherwise nullopt, and the
// full poll has to do the setup. It changes no state and sends nothing.
std::optional<LogitechHIDPPBackend::DivertedPollContext>
LogitechHIDPPBackend::prepareDivertedPoll(const QString& path, std::uint8_t receiverIndex,
                                          const std::set<std::uint16_t>& cids) const {
    const QString key = divertReceiverKey(path, receiverIndex);
    auto entry = controlsStateByReceiver.find(key);
    if (entry == controlsStateByReceiver.end()) return std::nullopt;
    const ReceiverControlsState& state = entry->second;
    const double now = clock().uptime();
    if ((state.cooldownUntil && now < *state.cooldownUntil) ||
        (state.transientCooldownUntil && now < *state.transientCooldownUntil))
        return std::nullopt;
    // An empty optional compares unequal to any path, so this also covers the case of no active
    // session.
    if (state.activeSessionPath != path || !state.activeSessionControlsFeatureIndex) return std::nullopt;
    auto stored = deviceSessionByPath_.find(path);
    if (stored == deviceSessionByPath_.end()) return std::nullopt;
    const auto& diverted = stored->second.divertedConfiguration.cidsByReceiverIndex;
    auto slot = diverted.find(receiverIndex);
    for (const std::uint16_t cid : cids) {
        if (slot == diverted.end() || !slot->second.count(cid)) return std::nullopt;
    }
    return DivertedPollContext{
        stored->second.ioSession, path, receiverIndex, *state.activeSessionControlsFeatureIndex, cids, key};
}

// Records the outcome of a poll made from a prepared context, using the key stored in it. An idle
// outcome still has a value and counts as success; only nullopt clears the session and starts the
// same cooldown as a loss in pollDivertedCIDs.
void LogitechHIDPPBackend::finishDivertedPoll(const QString& receiverKey,
                                              const std::optional<DivertedCIDPollResult>& outcome) {
    ReceiverControlsState& state = controlsStateByReceiver[receiverKey];
    state.transientCooldownUntil.reset();
    if (outcome) return;
    divertClearActiveSession(state);
    state.cooldownUntil = clock().uptime() + divertLostSessionCooldown;
}

// Forgets the diversions and the polling state for one slot without telling the device. The next
// full poll therefore sends each diversion again and is not held back by the slot's old cooldowns.
void LogitechHIDPPBackend::resetDivertState(const QString& path, std::uint8_t receiverIndex) {
    if (auto stored = deviceSessionByPath_.find(path); stored != deviceSessionByPath_.end())
        stored->second.divertedConfiguration.cidsByReceiverIndex.erase(receiverIndex);
    controlsStateByReceiver.erase(divertReceiverKey(path, receiverIndex));
}

// Hands the controls back to the device and returns those that were not acknowledged, with a
// reason. An empty notGivenBack means that all of them were. If the path or feature cannot be
// reached, the whole input set is returned.
LogitechHIDPPBackend::DivertRelease
LogitechHIDPPBackend::releaseDivertedControls(const QString& path, std::uint8_t receiverIndex,
                                              const std::set<std::uint16_t>& cids) {
    const auto opened = acquireSession(path);
    if (!opened) return {cids, QStringLiteral("the receiver's node did not open")};
    std::shared_ptr<HIDPPSession> session = opened->ioSession;
    const auto index = controlsFeatureIndexFor(*session, path, receiverIndex);
    if (!index) return {cids, QStringLiteral("the mouse did not answer for its controls feature")};
    DivertRelease release;
    for (const std::uint16_t cid : cids) {
        // One refusal does not stop the rest, so as many controls as possible are given back.
        if (!setCidReportingOn(*session, receiverIndex, *index, cid, false)) {
            release.notGivenBack.insert(cid);
            release.reason = QStringLiteral("the mouse did not acknowledge it");
            continue;
        }
        auto stored = deviceSessionByPath_.find(path);
        if (stored == deviceSessionByPath_.end()) continue;
        auto& bySlot = stored->second.divertedConfiguration.cidsByReceiverIndex;
        // The record must follow the device, or divertMissingControls would later skip a control
        // that is no longer diverted. An emptied slot is removed as well, after which its iterator
        // is no longer used.
        if (auto slot = bySlot.find(receiverIndex); slot != bySlot.end()) {
            slot->second.erase(cid);
            if (slot->second.empty()) bySlot.erase(slot);
        }
    }
    traceHIDPP([&] {
        return QStringLiteral("released diverted controls path=") + path + QStringLiteral(" slot=") +
               QString::number(receiverIndex);
    });
    return release;
}

} // namespace velmora

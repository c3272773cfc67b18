/*
 * Keeps the life of a held button's session from its down to its release, long press, cancel or
 * forced close. beginCandidate stores the native press as retained, and each way out first settles
 * who owns that press and then calls close(), which reports a press still retained. Releases whose
 * down was swallowed without an open session are tracked in suppressedUps_. Events without a
 * device are matched only when a single device fits.
 */
#include "mouse_input/ComposedSessionCoordinator.h"

namespace velmora {

namespace {
using Ownership = ComposedSessionCoordinator::NativeOwnership;

Ownership retained(const ComposedSessionCoordinator::DeferredNativePress& press) {
    return {Ownership::Kind::retained, press};
}
Ownership consumed() {
    return {Ownership::Kind::consumed, std::nullopt};
}
Ownership replayed() {
    return {Ownership::Kind::replayed, std::nullopt};
}
} // namespace

QString ComposedSessionCoordinator::SessionKey::description() const {
    return QStringLiteral("SessionKey(deviceID: \"%1\", heldButton: %2)").arg(deviceID).arg(heldButton);
}

// The pointer leads into sessions_ and is invalid once that session is closed.
const ComposedSessionCoordinator::Session* ComposedSessionCoordinator::session(const SessionKey& key) const {
    const auto it = sessions_.find(key);
    return it == sessions_.end() ? nullptr : &it->second;
}

ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::beginCandidate(const QString& deviceID, std::int16_t heldButton,
                                           const DeferredNativePress& press,
                                           const ComposedMappingPolicy& policy) {
    const SessionKey key{deviceID, heldButton};
    suppressedUps_.erase(key); // a new down of this button: an old release that never came is stale
    // One applicable mapping is enough to hold the press back; which mapping fires is settled
    // later by the primary event.
    for (const QUuid& id : index_.mappingIDs(heldButton, deviceID)) {
        if (!policy.applies(id, deviceID)) continue;
        // A session left over from a down whose up never came is overwritten here, and the new one
        // gets a higher sequence, so it counts as the most recently held.
        sessions_.insert_or_assign(
            key, Session{key, ++nextSequence_, Phase::candidate, std::nullopt, retained(press)});
        return Candidate{key};
    }
    return PassThrough{};
}

// With a device at most one key can match. Without one, button 3 held on two devices gives
// nullopt, just like no match.
std::optional<ComposedSessionCoordinator::SessionKey>
ComposedSessionCoordinator::resolveSessionKey(std::int16_t button,
                                              const std::optional<QString>& deviceID) const {
    std::optional<SessionKey> found;
    for (const auto& [key, session] : sessions_) {
        if (key.heldButton != button || (deviceID && key.deviceID != *deviceID)) continue;
        if (found) return std::nullopt; // several: never guessed
        found = key;
    }
    return found;
}

void ComposedSessionCoordinator::reportClosedWithRetainedPress(const Session& session, Outcome outcome) {
    if (session.ownership.kind != Ownership::Kind::retained || !onInvariantViolation_) return;
    // Indexed by the numeric value of Outcome, so the order here must follow that enum.
    static const char* const names[] = {"replayed", "consumed", "cancelled"};
    onInvariantViolation_(QStringLiteral("composed session closed with retained native press: ") +
                          session.key.description() + QStringLiteral(" outcome=") +
                          QLatin1String(names[static_cast<int>(outcome)]));
}

void ComposedSessionCoordinator::close(const SessionKey& key, Outcome outcome) {
    const auto it = sessions_.find(key);
    if (it == sessions_.end()) return;
    reportClosedWithRetainedPress(it->second, outcome);
    sessions_.erase(it);
}

// An open session takes precedence over suppressedUps_. A candidate that nothing has used yet
// gives its press back for replay; a committed one swallows the up, because its down was held back
// as well.
ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::handleUp(std::int16_t button, const std::optional<QString>& deviceID) {
    if (const auto key = resolveSessionKey(button, deviceID)) {
        Session& session = sessions_.at(*key);
        if (session.phase == Phase::candidate && session.ownership.kind == Ownership::Kind::retained) {
            // Copied before the next line, since assigning replayed() clears the stored press.
            const DeferredNativePress press = *session.ownership.press;
            session.ownership = replayed();
            close(*key, Outcome::replayed);
            return ReplayNative{*key, press};
        }
        close(*key, Outcome::consumed);
        return Consume{*key};
    }
    if (deviceID) {
        const SessionKey key{*deviceID, button};
        if (suppressedUps_.erase(key)) return SuppressPairedUp{key};
        return PassThrough{};
    }
    // Without a device the up is matched by button alone, and two devices waiting for the same
    // button make it pass through with both entries kept.
    std::optional<SessionKey> only;
    for (const auto& key : suppressedUps_) {
        if (key.heldButton != button) continue;
        if (only) return PassThrough{};
        only = key;
    }
    if (!only) return PassThrough{};
    suppressedUps_.erase(*only);
    return SuppressPairedUp{*only};
}

// Only a candidate can be won, so a long press that arrives after a click or wheel commit changes
// nothing. The session stays open until its up, which handleUp then consumes.
ComposedSessionCoordinator::Decision ComposedSessionCoordinator::handleLongPress(const SessionKey& key) {
    const auto it = sessions_.find(key);
    if (it == sessions_.end() || it->second.phase != Phase::candidate) return PassThrough{};
    it->second.phase = Phase::committedLongPress;
    it->second.ownership = consumed();
    return LongPressWon{key};
}

ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::cancelSession(std::int16_t button, const std::optional<QString>& deviceID) {
    const auto key = resolveSessionKey(button, deviceID);
    if (!key) return PassThrough{};
    Session& session = sessions_.at(*key);
    // Stays empty for a committed session, whose press was already consumed, so the caller has
    // nothing to replay.
    std::optional<DeferredNativePress> press;
    if (session.ownership.kind == Ownership::Kind::retained) {
        press = session.ownership.press;
        session.ownership = replayed();
    }
    close(*key, Outcome::cancelled);
    return Cancel{*key, press};
}

// Requires retained ownership, as the press is dereferenced unchecked. The lifecycle test comes
// before the policy, so a press owned by an engine is not replayed even under replayPresses.
ComposedSessionCoordinator::ClosedPress::Disposition
ComposedSessionCoordinator::closeRetained(Session& session, ClosePolicy policy) {
    if (session.ownership.press->lifecycleManaged) {
        session.ownership = consumed(); // its press engine owns it
        return ClosedPress::Disposition::lifecycleOwned;
    }
    if (policy == ClosePolicy::replayPresses) {
        session.ownership = replayed();
        return ClosedPress::Disposition::replay;
    }
    session.ownership = consumed();
    suppressedUps_.insert(session.key); // the down stays unseen, so its up must be too
    return ClosedPress::Disposition::swallowRelease;
}

std::vector<ComposedSessionCoordinator::ClosedPress>
ComposedSessionCoordinator::closeSessions(const std::optional<QString>& deviceID, ClosePolicy policy) {
    const auto ofDevice = [&](const SessionKey& key) { return !deviceID || key.deviceID == *deviceID; };
    // Old entries must go before the loop below, because closeRetained adds new ones for swallowed
    // presses that have to survive this call.
    std::erase_if(suppressedUps_, ofDevice);
    std::vector<ClosedPress> closed;
    std::vector<SessionKey> keys;
    // Keys are copied first, since close() erases from sessions_ and would invalidate the iterator
    // of a direct walk.
    for (const auto& [key, session] : sessions_)
        if (ofDevice(key)) keys.push_back(key);
    for (const auto& key : keys) {
        Session& session = sessions_.at(key);
        if (session.ownership.kind == Ownership::Kind::retained) {
            const DeferredNativePress press = *session.ownership.press;
            closed.push_back({key, press, closeRetained(session, policy)});
        }
        close(key, Outcome::cancelled);
    }
    return closed;
}

// Counts devices with an open session or a pending suppressed up for the button. One device found
// in both counts once; none or several give nullopt.
std::optional<QString> ComposedSessionCoordinator::uniqueDeviceID(std::int16_t button) const {
    std::set<QString> devices;
    for (const auto& [key, session] : sessions_)
        if (key.heldButton == button) devices.insert(key.deviceID);
    for (const auto& key : suppressedUps_)
        if (key.heldButton == button) devices.insert(key.deviceID);
    if (devices.size() != 1) return std::nullopt;
    return *devices.begin();
}

std::optional<ComposedSessionCoordinator::DeferredNativePress>
ComposedSessionCoordinator::retainedPress(const SessionKey& key) const {
    const Session* found = session(key);
    if (!found || found->phase != Phase::candidate || found->ownership.kind != Ownership::Kind::retained)
        return std::nullopt;
    return found->ownership.press;
}

} // namespace velmora

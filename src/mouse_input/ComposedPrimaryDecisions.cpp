// The half of ComposedSessionCoordinator that fires composed gestures: clicks and wheel steps.
#include "mouse_input/ComposedSessionCoordinator.h"

namespace velmora {

// The policy is asked again for each wheel step, so a repeat can get another output than the step
// that committed the session.
ComposedSessionCoordinator::CommitOutput
ComposedSessionCoordinator::outputFor(const ComposedMappingIndex::Entry& entry, const QString& deviceID,
                                      const ComposedMappingPolicy& policy) const {
    if (!entry.primaryEvent.isWheel()) return CommitOutput::action; // a click gesture always runs its action
    return policy.commitIsAction(entry.id, deviceID) ? CommitOutput::action : CommitOutput::zoom;
}

// Stored sequences start at 1, because beginCandidate increments before use, so the 0 for a
// missing session ranks below every real one.
std::uint64_t ComposedSessionCoordinator::sequenceOf(const SessionKey& key) const {
    const Session* found = session(key);
    return found ? found->sequence : 0;
}

// Compares by device binding, then session sequence, then id. With buttons 3 and 4 held at
// sequences 5 and 6, two unbound entries compare as 5 < 6, so the entry for button 4 wins.
bool ComposedSessionCoordinator::ranksBelow(const ComposedMappingIndex::Entry& a,
                                            const ComposedMappingIndex::Entry& b,
                                            const QString& deviceID) const {
    if (a.deviceID.has_value() != b.deviceID.has_value()) return !a.deviceID.has_value(); // bound wins
    const std::uint64_t seqA = sequenceOf({deviceID, a.heldButton});
    const std::uint64_t seqB = sequenceOf({deviceID, b.heldButton});
    if (seqA != seqB) return seqA < seqB; // the most recently held button wins
    // Reached when both entries share a held button, since two open sessions never share a
    // sequence. The smaller upper-case id wins, which keeps the result independent of the order in
    // which the index lists the ids.
    return b.id.toString(QUuid::WithoutBraces).toUpper() < a.id.toString(QUuid::WithoutBraces).toUpper();
}

// Looks for a committed session whose held button matches a mapping of this event.
// committedMappingID is not compared, so after a commit by wheel up, a wheel down can repeat
// through its own mapping for the same button. The first match in session order, then id order, is
// taken without ranksBelow.
std::optional<ComposedSessionCoordinator::PrimaryChoice>
ComposedSessionCoordinator::chooseRepeat(const ComposedPrimaryEvent& event, const QString& deviceID,
                                         const ComposedMappingPolicy& policy) const {
    const std::vector<QUuid> ids = index_.mappingIDs(event, deviceID);
    for (const auto& [key, session] : sessions_) {
        if (key.deviceID != deviceID) continue;
        // A session won by a long press is skipped, so its button fires no wheel steps for the
        // rest of that hold.
        if (session.phase != Phase::committedZoom && session.phase != Phase::committedAction) continue;
        for (const QUuid& id : ids) {
            const auto* entry = index_.entry(id);
            if (!entry || entry->heldButton != key.heldButton || !policy.applies(id, deviceID)) continue;
            return PrimaryChoice{true, id, key, outputFor(*entry, deviceID, policy)};
        }
    }
    return std::nullopt;
}

// Picks the highest-ranked applicable mapping whose held button has a session still in the
// candidate phase. It only reads state, which lets handleWheelWithoutDevice probe several devices
// before it commits one.
std::optional<ComposedSessionCoordinator::PrimaryChoice>
ComposedSessionCoordinator::chooseCandidate(const ComposedPrimaryEvent& event, const QString& deviceID,
                                            const ComposedMappingPolicy& policy) const {
    const ComposedMappingIndex::Entry* best = nullptr;
    for (const QUuid& id : index_.mappingIDs(event, deviceID)) {
        const auto* entry = index_.entry(id);
        if (!entry || !policy.applies(id, deviceID)) continue;
        const Session* held = session({deviceID, entry->heldButton});
        if (!held || held->phase != Phase::candidate) continue;
        if (!best || ranksBelow(*best, *entry, deviceID)) best = entry;
    }
    if (!best) return std::nullopt;
    return PrimaryChoice{false, best->id, {deviceID, best->heldButton}, outputFor(*best, deviceID, policy)};
}

std::optional<ComposedSessionCoordinator::PrimaryChoice>
ComposedSessionCoordinator::choosePrimary(const ComposedPrimaryEvent& event, const QString& deviceID,
                                          const ComposedMappingPolicy& policy) const {
    // Committed sessions go first, so a gesture under way keeps its wheel steps even when another
    // held button is a candidate for the same event.
    if (event.isWheel())
        if (auto repeat = chooseRepeat(event, deviceID, policy)) return repeat;
    return chooseCandidate(event, deviceID, policy);
}

// Moves a candidate to its committed phase but leaves it in sessions_, where chooseRepeat finds it
// for later wheel steps and handleUp answers the held button's release with Consume.
ComposedSessionCoordinator::Decision ComposedSessionCoordinator::commit(const PrimaryChoice& choice) {
    const auto it = sessions_.find(choice.key);
    const auto* entry = index_.entry(choice.mappingID);
    if (it == sessions_.end() || it->second.phase != Phase::candidate || !entry) return PassThrough{};
    Session& session = it->second;
    session.phase = choice.output == CommitOutput::zoom ? Phase::committedZoom : Phase::committedAction;
    session.committedMappingID = choice.mappingID;
    session.ownership = {NativeOwnership::Kind::consumed, std::nullopt}; // the gesture used the held press
    // The gesture used the click's down, so its up must be swallowed too. Holding 3 and clicking 4
    // stores (device, 4), which handleUp turns into SuppressPairedUp if button 4 has no session of
    // its own.
    if (!entry->primaryEvent.isWheel())
        suppressedUps_.insert({choice.key.deviceID, entry->primaryEvent.button});
    return Commit{choice.mappingID, choice.key, choice.output};
}

ComposedSessionCoordinator::Decision ComposedSessionCoordinator::apply(const PrimaryChoice& choice) {
    // A repeat must bypass commit(), which accepts only candidates and would answer PassThrough.
    if (choice.isRepeat) return RepeatCommit{choice.mappingID, choice.key, choice.output};
    return commit(choice);
}

ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::handlePrimaryClick(std::int16_t button, const QString& deviceID,
                                               const ComposedMappingPolicy& policy) {
    suppressedUps_.erase(
        {deviceID, button}); // a new down of this button: an old release that never came is stale
    // Clicks skip chooseRepeat: a second click during the same hold finds that session already
    // committed and cannot fire it again.
    const auto choice = chooseCandidate(ComposedPrimaryEvent::buttonClick(button), deviceID, policy);
    return choice ? commit(*choice) : Decision{PassThrough{}};
}

ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::handleWheel(const ComposedPrimaryEvent& event, const QString& deviceID,
                                        const ComposedMappingPolicy& policy) {
    const auto choice = choosePrimary(event, deviceID, policy);
    return choice ? apply(*choice) : Decision{PassThrough{}};
}

ComposedSessionCoordinator::Decision
ComposedSessionCoordinator::handleWheelWithoutDevice(const ComposedPrimaryEvent& event,
                                                     const ComposedMappingPolicy& policy) {
    // The set also merges several held buttons of one device into one probe; choosePrimary decides
    // between them.
    std::set<QString> devices; // sorted: a fixed probe order
    for (const auto& [key, session] : sessions_)
        devices.insert(key.deviceID);
    std::optional<PrimaryChoice> only;
    for (const QString& device : devices) {
        auto choice = choosePrimary(event, device, policy);
        if (!choice) continue;
        if (only) return PassThrough{}; // several devices would fire: never guessed, nothing changed
        only = std::move(choice);
    }
    if (!only) return PassThrough{};
    if (only->isRepeat) return Commit{only->mappingID, only->key, only->output};
    return commit(*only);
}

} // namespace velmora

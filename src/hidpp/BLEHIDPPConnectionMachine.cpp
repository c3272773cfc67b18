/*
 * Decides, for each device key, when a link should be brought up or torn down, without doing any
 * I/O itself. The caller feeds events into handle(), which picks the matching on() overload; that
 * updates the stored phase and returns commands for the caller to carry out in order. A link is
 * wanted while it has a lease, the display is awake and the adapter is on, and reconcile() moves
 * the phase toward that. A normal attempt runs idle, waiting, connecting, discovering,
 * subscribing, ready, with the result of each command coming back as the next event. Every attempt
 * has its own generation, so events from an earlier one are dropped. The lease registry at the end
 * turns many client tokens into first-acquired and last-released edges.
 */
#include "hidpp/BLEHIDPPConnectionMachine.h"

namespace velmora {

namespace {
// The two vectors must be different objects, because inserting a vector's own range into itself is
// undefined.
void bleAppend(std::vector<BLEHIDPPConnectionMachine::Command>& to,
               const std::vector<BLEHIDPPConnectionMachine::Command>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
} // namespace

QString BLEHIDPPConnectionMachine::phaseName(PhaseKind kind) {
    switch (kind) {
    case PhaseKind::idle:
        return QStringLiteral("idle");
    case PhaseKind::waiting:
        return QStringLiteral("waiting");
    case PhaseKind::connecting:
        return QStringLiteral("connecting");
    case PhaseKind::discovering:
        return QStringLiteral("discovering");
    case PhaseKind::subscribing:
        return QStringLiteral("subscribing");
    case PhaseKind::ready:
        return QStringLiteral("ready");
    case PhaseKind::disconnecting:
        return QStringLiteral("disconnecting");
    }
    // Reached only for a value outside the listed kinds, which yields a null string.
    return {};
}

BLEHIDPPConnectionMachine::DeviceState* BLEHIDPPConnectionMachine::device(const QString& key) {
    auto it = devices_.find(key);
    return it == devices_.end() ? nullptr : &it->second;
}

// An unknown key is never wanted. All three conditions are read afresh on each call, so handlers
// must store their new value before calling this.
bool BLEHIDPPConnectionMachine::desiredOnline(const QString& deviceKey) const {
    const auto it = devices_.find(deviceKey);
    return it != devices_.end() && it->second.hasLease && displayAwake_ && centralPoweredOn_;
}

// Compares what is wanted with the current phase and returns only the commands that close the gap.
// Calling it again with nothing changed returns nothing, so repeated hints don't start a second
// discovery or a second teardown.
std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::reconcile(const QString& key) {
    DeviceState* state = device(key);
    if (!state) return {};
    const bool desired = desiredOnline(key);
    Phase& phase = state->phase;
    switch (phase.kind) {
    case PhaseKind::idle:
        if (!desired) return {};
        phase = Phase::waiting();
        return {Command{CommandKind::discover, key, 0, {}}};
    case PhaseKind::waiting:
        // No command is needed to stop waiting: a candidate that still turns up is ignored because
        // the phase is no longer waiting.
        if (!desired) phase = Phase::idle();
        return {};
    case PhaseKind::disconnecting:
        // A teardown under way is not interrupted; only the wish is updated. The phase leaves
        // disconnecting on Disconnected or a manager reset, and a new attempt can start then.
        phase.wantsOnline = desired;
        return {};
    default:
        if (desired) return {};
        // Copied first, since the assignment below overwrites the phase and both commands must
        // name the generation being ended.
        const std::uint64_t g = phase.generation;
        phase = Phase::of(PhaseKind::disconnecting, g, false);
        return {Command{CommandKind::publishOffline, key, g, {}}, Command{CommandKind::cancel, key, g, {}}};
    }
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::reconcileAll() {
    std::vector<Command> out;
    // reconcile() changes states in place but never adds or removes entries, which keeps this
    // iteration valid.
    for (const auto& [key, state] : devices_)
        bleAppend(out, reconcile(key));
    return out;
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::handle(const Event& event) {
    return std::visit([this](const auto& e) { return on(e); }, event);
}

// Ends the current attempt after a failure. The phase stays disconnecting until the matching
// Disconnected event arrives, so no new attempt overlaps the old one. publishOffline comes before
// cancel, so the link is withdrawn before it is closed.
std::vector<BLEHIDPPConnectionMachine::Command>
BLEHIDPPConnectionMachine::takeDown(const QString& key, DeviceState& state, const QString& failure) {
    const std::uint64_t g = state.phase.generation;
    state.lastFailure = failure;
    state.phase = Phase::of(PhaseKind::disconnecting, g, desiredOnline(key));
    return {Command{CommandKind::publishOffline, key, g, {}}, Command{CommandKind::cancel, key, g, {}}};
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const LeaseChanged& e) {
    // Creates the entry on first use. The other handlers look the key up and ignore it when
    // absent, so a device takes part only after its first lease event.
    devices_[e.deviceKey].hasLease = e.hasLease;
    return reconcile(e.deviceKey);
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const DisplayChanged& e) {
    displayAwake_ = e.awake;
    return reconcileAll();
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const CentralChanged& e) {
    centralPoweredOn_ = e.poweredOn;
    return reconcileAll();
}

// All phases are first set to idle, then wanted devices go back to waiting with a new discover
// command. nextGeneration is left alone, so late events from attempts before the reset cannot
// match a later one.
std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const ManagerReset&) {
    ++managerEpoch_;
    for (auto& [key, state] : devices_) {
        state.phase = Phase::idle();
        state.consecutiveRequestFailures = 0;
        state.lastFailure = QStringLiteral("centralManagerReset");
    }
    return reconcileAll();
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const ReconcileHint&) {
    return reconcileAll();
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const CandidateFound& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase.kind != PhaseKind::waiting || !desiredOnline(e.deviceKey)) return {};
    // The generation is assigned here, once per attempt: with nextGeneration at 4, this attempt is
    // 4 and the next one gets 5. Numbers are not reused after a failure.
    const std::uint64_t g = state->nextGeneration;
    state->phase = Phase::of(PhaseKind::connecting, g);
    state->nextGeneration = g + 1;
    state->consecutiveRequestFailures = 0;
    state->lastFailure.reset();
    return {Command{CommandKind::connect, e.deviceKey, g, e.peripheralID}};
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const Connected& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::connecting, e.generation)) return {};
    state->phase = Phase::of(PhaseKind::discovering, e.generation);
    return {Command{CommandKind::discoverServices, e.deviceKey, e.generation, {}}};
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const CharacteristicFound& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::discovering, e.generation)) return {};
    state->phase = Phase::of(PhaseKind::subscribing, e.generation);
    return {Command{CommandKind::subscribe, e.deviceKey, e.generation, {}}};
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const NotificationChanged& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::subscribing, e.generation)) return {};
    // Readiness needs all three: notifications on, no error, and the link still wanted. Anything
    // else takes the attempt down, although it was never published as ready.
    if (e.isNotifying && e.succeeded && desiredOnline(e.deviceKey)) {
        state->phase = Phase::of(PhaseKind::ready, e.generation);
        state->consecutiveRequestFailures = 0;
        state->lastFailure.reset();
        return {Command{CommandKind::publishReady, e.deviceKey, e.generation, {}}};
    }
    return takeDown(e.deviceKey, *state, QStringLiteral("notificationSubscription"));
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const SetupFailed& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase.generation != e.generation) return {};
    const PhaseKind kind = state->phase.kind;
    // Setup failures count only before ready; a ready link is ended by request failures, a
    // disconnect or no longer being wanted.
    if (kind != PhaseKind::connecting && kind != PhaseKind::discovering && kind != PhaseKind::subscribing)
        return {};
    return takeDown(e.deviceKey, *state, QStringLiteral("connectionSetup"));
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const ConnectFailed& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::connecting, e.generation)) return {};
    // Unlike a setup failure, this sends no cancel and waits for no Disconnected event. It goes
    // straight to idle, so a device that is still wanted returns to waiting with a new discover
    // command at once.
    state->phase = Phase::idle();
    state->lastFailure = QStringLiteral("connect");
    return reconcile(e.deviceKey);
}

std::vector<BLEHIDPPConnectionMachine::Command> BLEHIDPPConnectionMachine::on(const Disconnected& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || !state->phase.hasGeneration() || state->phase.generation != e.generation) return {};
    const PhaseKind was = state->phase.kind;
    state->phase = Phase::idle();
    state->consecutiveRequestFailures = 0;
    // After a deliberate teardown the recorded cause is kept; only a drop in another phase is
    // called unexpected.
    if (was != PhaseKind::disconnecting) state->lastFailure = QStringLiteral("unexpectedDisconnect");
    std::vector<Command> out;
    // Only a ready link needs publishOffline here. Earlier phases were never published, and for
    // disconnecting it was already sent when the teardown began.
    if (was == PhaseKind::ready)
        out.push_back(Command{CommandKind::publishOffline, e.deviceKey, e.generation, {}});
    bleAppend(out, reconcile(e.deviceKey));
    return out;
}

std::vector<BLEHIDPPConnectionMachine::Command>
BLEHIDPPConnectionMachine::on(const TransportRequestSucceeded& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::ready, e.generation)) return {};
    state->consecutiveRequestFailures = 0;
    state->lastFailure.reset();
    return {};
}

std::vector<BLEHIDPPConnectionMachine::Command>
BLEHIDPPConnectionMachine::on(const TransportRequestFailed& e) {
    DeviceState* state = device(e.deviceKey);
    if (!state || state->phase != Phase::of(PhaseKind::ready, e.generation)) return {};
    ++state->consecutiveRequestFailures;
    state->lastFailure = QStringLiteral("transportRequest");
    // Only failures in a row count: two failures, a success and two more failures leave the link
    // up, while a third consecutive one takes it down.
    if (state->consecutiveRequestFailures < 3) return {};
    return takeDown(e.deviceKey, *state, QStringLiteral("transportRequest"));
}

std::optional<BLEHIDPPConnectionMachine::Snapshot>
BLEHIDPPConnectionMachine::snapshot(const QString& key) const {
    const auto it = devices_.find(key);
    if (it == devices_.end()) return std::nullopt;
    const DeviceState& state = it->second;
    Snapshot snapshot;
    snapshot.deviceKey = key;
    snapshot.phase = state.phase;
    snapshot.phaseName = phaseName(state.phase.kind);
    // Set only in phases that carry a generation, so idle or waiting does not show a stale number.
    if (state.phase.hasGeneration()) snapshot.generation = state.phase.generation;
    snapshot.hasLease = state.hasLease;
    snapshot.displayAwake = displayAwake_;
    snapshot.centralPoweredOn = centralPoweredOn_;
    snapshot.managerEpoch = managerEpoch_;
    snapshot.desiredOnline = desiredOnline(key);
    snapshot.consecutiveRequestFailures = state.consecutiveRequestFailures;
    snapshot.lastFailure = state.lastFailure;
    return snapshot;
}

std::vector<BLEHIDPPConnectionMachine::Snapshot> BLEHIDPPConnectionMachine::snapshots() const {
    std::vector<Snapshot> out;
    for (const auto& [key, state] : devices_)
        out.push_back(*snapshot(key));
    return out;
}

std::vector<QString> BLEHIDPPConnectionMachine::deviceKeys() const {
    std::vector<QString> out;
    for (const auto& [key, state] : devices_)
        out.push_back(key);
    return out;
}

// True only when the key goes from no tokens to one. Acquiring A gives true, then B false;
// releasing A gives false, then B true. Repeating a held token gives false.
bool BLEDeviceLeaseRegistry::acquire(const QString& deviceKey, const QUuid& token) {
    auto& tokens = tokensByDeviceKey_[deviceKey];
    // Must be read before the insert, which makes the set non-empty.
    const bool first = tokens.empty();
    const bool inserted = tokens.insert(token).second;
    return first && inserted;
}

bool BLEDeviceLeaseRegistry::release(const QString& deviceKey, const QUuid& token) {
    const auto it = tokensByDeviceKey_.find(deviceKey);
    // An unknown key or token changes nothing and returns false, so a double release cannot end
    // another client's lease.
    if (it == tokensByDeviceKey_.end() || it->second.erase(token) == 0) return false;
    if (!it->second.empty()) return false;
    tokensByDeviceKey_.erase(it);
    return true;
}

} // namespace velmora

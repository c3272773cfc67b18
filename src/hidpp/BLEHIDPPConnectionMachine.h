/*
 * Declares a state machine that decides when Bluetooth LE links are connected, set up and dropped,
 * and a registry of who wants each device online. A caller passes one Event at a time to handle
 * and gets back a list of Command values; each event type has its own on overload. Per-device
 * state sits in devices_, while display state, central power and the manager epoch are shared by
 * all devices. The registry holds no reference to the machine, so whoever owns both passes lease
 * changes on as LeaseChanged events.
 */
#pragma once

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace velmora {

// Per-device connection state of Bluetooth LE mice carrying HID++: takes events and returns the commands
// the channel must carry out. No I/O, no clock, no lock. Every attempt has its own generation; events
// naming another generation are stale and ignored.
class BLEHIDPPConnectionMachine {
public:
    enum class PhaseKind { idle, waiting, connecting, discovering, subscribing, ready, disconnecting };
    struct Phase {
        PhaseKind kind = PhaseKind::idle;
        std::uint64_t generation = 0; // meaningless for idle and waiting
        bool wantsOnline = false;     // disconnecting only
        // Compares all three fields, so connecting in generation 3 differs from connecting in
        // generation 4. idle() and waiting() therefore leave the generation at 0: a leftover
        // number there would make two idle phases unequal.
        bool operator==(const Phase&) const = default;
        static Phase idle() { return {}; }
        static Phase waiting() { return {PhaseKind::waiting, 0, false}; }
        static Phase of(PhaseKind kind, std::uint64_t generation, bool wantsOnline = false) {
            return {kind, generation, wantsOnline};
        }
        // Defined by exclusion: a kind added to PhaseKind counts as having a generation unless it
        // is ruled out here.
        bool hasGeneration() const { return kind != PhaseKind::idle && kind != PhaseKind::waiting; }
    };
    static QString phaseName(PhaseKind kind);

    struct LeaseChanged {
        QString deviceKey;
        bool hasLease = false;
    };
    struct DisplayChanged {
        bool awake = false;
    };
    struct CentralChanged {
        bool poweredOn = false;
    };
    // Carries no generation, unlike Connected and the setup events, so it cannot be told stale by
    // number.
    struct CandidateFound {
        QString deviceKey;
        QString peripheralID;
    };
    struct Connected {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    struct CharacteristicFound {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    // The outcome of the request and the resulting state are separate fields. Both default to
    // false, so an event filled in only partly does not read as a working subscription.
    struct NotificationChanged {
        QString deviceKey;
        std::uint64_t generation = 0;
        bool isNotifying = false;
        bool succeeded = false;
    };
    struct SetupFailed {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    struct Disconnected {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    struct ConnectFailed {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    struct TransportRequestSucceeded {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    struct TransportRequestFailed {
        QString deviceKey;
        std::uint64_t generation = 0;
    };
    // This event and ReconcileHint name no device: they concern the machine as a whole.
    struct ManagerReset {};
    struct ReconcileHint {};
    using Event =
        std::variant<LeaseChanged, DisplayChanged, CentralChanged, CandidateFound, Connected,
                     CharacteristicFound, NotificationChanged, SetupFailed, Disconnected, ConnectFailed,
                     TransportRequestSucceeded, TransportRequestFailed, ManagerReset, ReconcileHint>;

    enum class CommandKind {
        discover,
        connect,
        discoverServices,
        subscribe,
        cancel,
        publishReady,
        publishOffline
    };
    struct Command {
        CommandKind kind = CommandKind::discover;
        QString deviceKey;
        std::uint64_t generation = 0; // not for discover
        QString peripheralID;         // connect only
        bool operator==(const Command&) const = default;
    };

    struct Snapshot {
        QString deviceKey;
        Phase phase;
        QString phaseName;
        // Optional, unlike phase.generation, so having no attempt can be told apart from a number.
        std::optional<std::uint64_t> generation;
        bool hasLease = false;
        bool displayAwake = false;
        bool centralPoweredOn = false;
        std::uint64_t managerEpoch = 0;
        bool desiredOnline = false;
        int consecutiveRequestFailures = 0;
        std::optional<QString> lastFailure;
        bool operator==(const Snapshot&) const = default;
    };

    // Only the display state is passed in; the central starts as powered off and no device is
    // known.
    explicit BLEHIDPPConnectionMachine(bool displayAwake) : displayAwake_(displayAwake) {}

    std::vector<Command> handle(const Event& event);
    std::vector<Command> reconcile(const QString& deviceKey);
    bool desiredOnline(const QString& deviceKey) const;
    std::vector<Snapshot> snapshots() const;
    std::optional<Snapshot> snapshot(const QString& deviceKey) const;
    std::vector<QString> deviceKeys() const;

    bool displayAwake() const { return displayAwake_; }
    bool centralPoweredOn() const { return centralPoweredOn_; }
    std::uint64_t managerEpoch() const { return managerEpoch_; }

private:
    struct DeviceState {
        bool hasLease = false;
        Phase phase;
        // Counted per device, so generation 1 of two mice are unrelated and a generation means
        // something only together with its device key. Starting at 1 keeps 0, the default in
        // events and phases, from naming the first attempt.
        std::uint64_t nextGeneration = 1;
        int consecutiveRequestFailures = 0;
        std::optional<QString> lastFailure;
    };

    std::vector<Command> reconcileAll();
    // std::map keeps its elements in place, so a pointer into devices_ survives changes to other
    // keys but not the erasing of its own entry.
    DeviceState* device(const QString& key);
    std::vector<Command> takeDown(const QString& key, DeviceState& state, const QString& failure);

    std::vector<Command> on(const LeaseChanged& e);
    std::vector<Command> on(const DisplayChanged& e);
    std::vector<Command> on(const CentralChanged& e);
    std::vector<Command> on(const CandidateFound& e);
    std::vector<Command> on(const Connected& e);
    std::vector<Command> on(const CharacteristicFound& e);
    std::vector<Command> on(const NotificationChanged& e);
    std::vector<Command> on(const SetupFailed& e);
    std::vector<Command> on(const Disconnected& e);
    std::vector<Command> on(const ConnectFailed& e);
    std::vector<Command> on(const TransportRequestSucceeded& e);
    std::vector<Command> on(const TransportRequestFailed& e);
    std::vector<Command> on(const ManagerReset& e);
    std::vector<Command> on(const ReconcileHint& e);

    bool displayAwake_ = true;
    bool centralPoweredOn_ = false;
    std::uint64_t managerEpoch_ = 1;
    std::map<QString, DeviceState> devices_;
};

// Which clients want a device online: the machine sees only the first acquire and the last release.
class BLEDeviceLeaseRegistry {
public:
    // Tokens are kept in a set, so acquiring twice with the same token still counts as one holder.
    bool acquire(const QString& deviceKey, const QUuid& token);
    bool release(const QString& deviceKey, const QUuid& token);
    // Looks at the key alone, so the map must not keep a key whose token set is empty, or the
    // device would read as held.
    bool holds(const QString& deviceKey) const { return tokensByDeviceKey_.count(deviceKey) > 0; }

private:
    std::map<QString, std::set<QUuid>> tokensByDeviceKey_;
};

} // namespace velmora

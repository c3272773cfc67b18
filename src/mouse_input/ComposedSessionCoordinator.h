#pragma once

#include "mouse_input/ComposedMappingIndex.h"

#include <QPointF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace velmora {

// The monitor's view of its composed handlers, asked with every primary event.
class ComposedMappingPolicy {
public:
    virtual ~ComposedMappingPolicy() = default;
    // Master switch on, handler present and in scope, held button not passed through, stubs only with an
    // override.
    virtual bool applies(const QUuid& mappingID, const QString& deviceID) const = 0;
    // False when the mapping's effective output for the frontmost application is the trackpad zoom.
    virtual bool commitIsAction(const QUuid& mappingID, const QString& deviceID) const = 0;
};

// One session per (device, held button) while a held button of a composed mapping is down. It holds the
// button's own press back and answers every input with a decision; the monitor carries decisions out.
class ComposedSessionCoordinator {
public:
    struct SessionKey {
        QString deviceID;
        std::int16_t heldButton = 0;
        bool operator==(const SessionKey&) const = default;
        bool operator<(const SessionKey& o) const {
            return deviceID != o.deviceID ? deviceID < o.deviceID : heldButton < o.heldButton;
        }
        QString description() const;
    };

    // The held-back press; a lifecycle-managed one is tracked by a press engine and never re-posted.
    struct DeferredNativePress {
        QPointF location;
        std::uint64_t flags = 0;
        std::int64_t clickCount = 1;
        bool lifecycleManaged = false;
        bool operator==(const DeferredNativePress&) const = default;
    };

    struct NativeOwnership {
        enum class Kind { retained, consumed, replayed };
        Kind kind = Kind::consumed;
        std::optional<DeferredNativePress> press; // only while retained
        bool operator==(const NativeOwnership&) const = default;
    };

    enum class Phase { candidate, committedZoom, committedAction, committedLongPress };

    struct Session {
        SessionKey key;
        std::uint64_t sequence = 0;
        Phase phase = Phase::candidate;
        std::optional<QUuid> committedMappingID;
        NativeOwnership ownership;
        bool operator==(const Session&) const = default;
    };

    enum class CommitOutput { zoom, action };

    struct Candidate {
        SessionKey key;
        bool operator==(const Candidate&) const = default;
    };
    struct Commit {
        QUuid mappingID;
        SessionKey key;
        CommitOutput output;
        bool operator==(const Commit&) const = default;
    };
    struct RepeatCommit {
        QUuid mappingID;
        SessionKey key;
        CommitOutput output;
        bool operator==(const RepeatCommit&) const = default;
    };
    struct LongPressWon {
        SessionKey key;
        bool operator==(const LongPressWon&) const = default;
    };
    struct ReplayNative {
        SessionKey key;
        DeferredNativePress press;
        bool operator==(const ReplayNative&) const = default;
    };
    struct SuppressPairedUp {
        SessionKey key;
        bool operator==(const SuppressPairedUp&) const = default;
    };
    struct Consume {
        SessionKey key;
        bool operator==(const Consume&) const = default;
    };
    struct Cancel {
        SessionKey key;
        std::optional<DeferredNativePress> press; // replay it unless lifecycle-managed
        bool operator==(const Cancel&) const = default;
    };
    struct PassThrough {
        bool operator==(const PassThrough&) const = default;
    };
    using Decision = std::variant<Candidate, Commit, RepeatCommit, LongPressWon, ReplayNative,
                                  SuppressPairedUp, Consume, Cancel, PassThrough>;

    // How closing treats a press still held back: the caller says which it can carry out.
    enum class ClosePolicy {
        replayPresses,   // the caller posts the press now (master switch off, stop)
        swallowReleases, // the press stays unseen and its release is swallowed later (tap reset, device gone)
    };
    // What became of one held-back press at close.
    struct ClosedPress {
        enum class Disposition { replay, swallowRelease, lifecycleOwned };
        SessionKey key;
        DeferredNativePress press;
        Disposition disposition;
        bool operator==(const ClosedPress&) const = default;
    };

    // Reads the index it is given (the handler registry keeps it).
    explicit ComposedSessionCoordinator(const ComposedMappingIndex& index) : index_(index) {}
    ComposedSessionCoordinator(const ComposedSessionCoordinator&) = delete;
    ComposedSessionCoordinator& operator=(const ComposedSessionCoordinator&) = delete;

    const ComposedMappingIndex& index() const { return index_; }
    void setInvariantViolationReporter(std::function<void(const QString&)> reporter) {
        onInvariantViolation_ = std::move(reporter);
    }

    // Session lifecycle.
    Decision beginCandidate(const QString& deviceID, std::int16_t heldButton,
                            const DeferredNativePress& press, const ComposedMappingPolicy& policy);
    Decision handleUp(std::int16_t button, const std::optional<QString>& deviceID);
    Decision handleLongPress(const SessionKey& key);
    Decision cancelSession(std::int16_t button, const std::optional<QString>& deviceID);
    // Closes every session (no device) or those of one device; lists each held-back press and its fate.
    std::vector<ClosedPress> closeSessions(const std::optional<QString>& deviceID, ClosePolicy policy);
    std::optional<QString> uniqueDeviceID(std::int16_t button) const;
    std::optional<DeferredNativePress> retainedPress(const SessionKey& key) const;

    // Primary events: the only operations that commit a session.
    Decision handlePrimaryClick(std::int16_t button, const QString& deviceID,
                                const ComposedMappingPolicy& policy);
    Decision handleWheel(const ComposedPrimaryEvent& event, const QString& deviceID,
                         const ComposedMappingPolicy& policy);
    // Probes every device with a session without changing anything; commits only when exactly one would fire.
    Decision handleWheelWithoutDevice(const ComposedPrimaryEvent& event, const ComposedMappingPolicy& policy);

    bool hasSessions() const { return !sessions_.empty(); }
    const Session* session(const SessionKey& key) const;
    std::size_t sessionCount() const { return sessions_.size(); }
    const std::set<SessionKey>& suppressedUps() const { return suppressedUps_; }
    std::uint64_t lastSequence() const { return nextSequence_; }

private:
    enum class Outcome { replayed, consumed, cancelled };
    // A chosen primary-event result before it is applied.
    struct PrimaryChoice {
        bool isRepeat;
        QUuid mappingID;
        SessionKey key;
        CommitOutput output;
    };

    std::optional<SessionKey> resolveSessionKey(std::int16_t button,
                                                const std::optional<QString>& deviceID) const;
    void close(const SessionKey& key, Outcome outcome);
    void reportClosedWithRetainedPress(const Session& session, Outcome outcome);
    ClosedPress::Disposition closeRetained(Session& session, ClosePolicy policy);

    std::optional<PrimaryChoice> choosePrimary(const ComposedPrimaryEvent& event, const QString& deviceID,
                                               const ComposedMappingPolicy& policy) const;
    std::optional<PrimaryChoice> chooseRepeat(const ComposedPrimaryEvent& event, const QString& deviceID,
                                              const ComposedMappingPolicy& policy) const;
    std::optional<PrimaryChoice> chooseCandidate(const ComposedPrimaryEvent& event, const QString& deviceID,
                                                 const ComposedMappingPolicy& policy) const;
    bool ranksBelow(const ComposedMappingIndex::Entry& a, const ComposedMappingIndex::Entry& b,
                    const QString& deviceID) const;
    CommitOutput outputFor(const ComposedMappingIndex::Entry& entry, const QString& deviceID,
                           const ComposedMappingPolicy& policy) const;
    Decision apply(const PrimaryChoice& choice);
    Decision commit(const PrimaryChoice& choice);
    std::uint64_t sequenceOf(const SessionKey& key) const;

    const ComposedMappingIndex& index_;
    std::map<SessionKey, Session> sessions_; // ordered by (device id, held button): the walk order everywhere
    std::set<SessionKey> suppressedUps_;     // (device, button) whose next up is swallowed
    std::uint64_t nextSequence_ = 0;
    std::function<void(const QString&)> onInvariantViolation_;
};

using ComposedDecision = ComposedSessionCoordinator::Decision;

} // namespace velmora

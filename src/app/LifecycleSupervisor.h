#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class Clock;

// Bookkeeper of system sleep and wake: tells a real will-sleep from a repeat, counts transitions,
// keeps the newest events for the diagnostics export, and calls back to do the teardown or recovery.
// Main thread; no lock.
class LifecycleSupervisor {
public:
    enum class EventType { WillSleepPrepared, WillSleepIgnored, WakeRecovered, WakeDebounced };
    static QString toString(EventType type);
    static std::optional<EventType> eventTypeFromString(const QString& raw);

    struct Event {
        EventType type = EventType::WakeRecovered;
        QDateTime timestamp;
        QString reason;
        bool debounced = false;
        bool operator==(const Event&) const = default;
        QJsonObject toJson() const;
        static std::optional<Event> fromJson(const QJsonObject& json);
    };

    struct Snapshot {
        bool isSleeping = false;
        int sleepPrepareCount = 0;
        int wakeRecoveryCount = 0;
        std::optional<QDateTime> lastSleepPreparedAt;
        std::optional<QDateTime> lastWakeHandledAt;
        bool operator==(const Snapshot&) const = default;
        QJsonObject toJson() const;
        static std::optional<Snapshot> fromJson(const QJsonObject& json);
    };

    // Embedded in the diagnostics archive's overview.json under "lifecycle".
    struct RecoveryReport {
        Snapshot snapshot;
        std::vector<Event> recentEvents; // oldest first
        bool operator==(const RecoveryReport&) const = default;
        QJsonObject toJson() const;
        static std::optional<RecoveryReport> fromJson(const QJsonObject& json);
    };

    // A negative cap keeps nothing, like 0.
    LifecycleSupervisor(const Clock& clock, int maxRecentEvents);

    // True when this call prepared for sleep; false while sleep is already recorded.
    bool willSleep();
    // A wake is never ignored; always true.
    bool didWake();
    RecoveryReport recoveryReport() const;
    bool isSleeping() const { return snapshot_.isSleeping; }

    std::function<void()> onWillSleepPrepare;
    std::function<void()> onWakeRecovery;

private:
    void record(Event event);

    const Clock& clock_;
    int maxRecentEvents_;
    Snapshot snapshot_;
    std::vector<Event> recentEvents_;
};

} // namespace velmora

/*
 * Turns sleep and wake notices into a state snapshot, a capped event list and callbacks, and
 * converts all of that to and from JSON. `willSleep` and `didWake` read the clock once, update the
 * snapshot, record an event and only then call back, so a callback that asks for the state sees
 * the transition already counted. `recoveryReport` copies snapshot and events together. Decoding
 * is strict: a missing or mistyped required field rejects the whole value instead of filling in a
 * default.
 */
#include "app/LifecycleSupervisor.h"

#include "core_kit/Clock.h"
#include "core_kit/WholeNumber.h"

#include <QJsonArray>

#include <algorithm>

namespace velmora {

namespace {
// Converts to UTC first, so the text written doesn't depend on the local time zone; milliseconds
// are kept.
QString isoDate(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseDate(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // Second try for text that the format with milliseconds doesn't accept.
    if (!date.isValid()) date = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// A present key holding no valid date fails decoding; an absent one is simply none.
bool readOptionalDate(const QJsonObject& json, const char* key, std::optional<QDateTime>& out) {
    // An absent key leaves `out` as it was and counts as success. A key present with null or a
    // number goes on to `parseDate`, gets nothing and returns false.
    if (!json.contains(QLatin1String(key))) return true;
    out = parseDate(json.value(QLatin1String(key)));
    return out.has_value();
}
} // namespace

QString LifecycleSupervisor::toString(EventType type) {
    switch (type) {
    case EventType::WillSleepPrepared:
        return QStringLiteral("willSleepPrepared");
    case EventType::WillSleepIgnored:
        return QStringLiteral("willSleepIgnored");
    case EventType::WakeRecovered:
        return QStringLiteral("wakeRecovered");
    case EventType::WakeDebounced:
        return QStringLiteral("wakeDebounced");
    }
    // Reached only by a value outside the enumerators, which gives an empty string.
    return {};
}

std::optional<LifecycleSupervisor::EventType> LifecycleSupervisor::eventTypeFromString(const QString& raw) {
    // Searches by the names `toString` gives, so the two directions can't drift apart. A new event
    // type must be added to this list as well, or it would be written but not read back. An empty
    // or unknown name gives no type.
    for (auto type : {EventType::WillSleepPrepared, EventType::WillSleepIgnored, EventType::WakeRecovered,
                      EventType::WakeDebounced}) {
        if (toString(type) == raw) return type;
    }
    return std::nullopt;
}

QJsonObject LifecycleSupervisor::Event::toJson() const {
    return {{QStringLiteral("type"), toString(type)},
            {QStringLiteral("timestamp"), isoDate(timestamp)},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("debounced"), debounced}};
}

std::optional<LifecycleSupervisor::Event> LifecycleSupervisor::Event::fromJson(const QJsonObject& json) {
    // A missing or non-string "type" becomes an empty string here, which matches no event type, so
    // it is rejected below with the other bad fields.
    const auto type = eventTypeFromString(json.value(QLatin1String("type")).toString());
    const auto timestamp = parseDate(json.value(QLatin1String("timestamp")));
    const QJsonValue reason = json.value(QLatin1String("reason"));
    const QJsonValue debounced = json.value(QLatin1String("debounced"));
    if (!type || !timestamp || !reason.isString() || !debounced.isBool()) return std::nullopt;
    return Event{*type, *timestamp, reason.toString(), debounced.toBool()};
}

QJsonObject LifecycleSupervisor::Snapshot::toJson() const {
    QJsonObject json{{QStringLiteral("isSleeping"), isSleeping},
                     {QStringLiteral("sleepPrepareCount"), sleepPrepareCount},
                     {QStringLiteral("wakeRecoveryCount"), wakeRecoveryCount}};
    // Dates that were never set are left out, not written as null: `readOptionalDate` takes an
    // absent key as none but fails on a null.
    if (lastSleepPreparedAt)
        json.insert(QStringLiteral("lastSleepPreparedAt"), isoDate(*lastSleepPreparedAt));
    if (lastWakeHandledAt) json.insert(QStringLiteral("lastWakeHandledAt"), isoDate(*lastWakeHandledAt));
    return json;
}

std::optional<LifecycleSupervisor::Snapshot>
LifecycleSupervisor::Snapshot::fromJson(const QJsonObject& json) {
    const QJsonValue sleeping = json.value(QLatin1String("isSleeping"));
    const QJsonValue prepares = json.value(QLatin1String("sleepPrepareCount"));
    const QJsonValue wakes = json.value(QLatin1String("wakeRecoveryCount"));
    const auto prepareCount = jsonWholeNumber<int>(prepares);
    const auto wakeCount = jsonWholeNumber<int>(wakes);
    if (!sleeping.isBool() || !prepareCount || !wakeCount) return std::nullopt;
    // The dates start empty and are filled in below, where a malformed one still rejects the
    // snapshot.
    Snapshot snapshot{sleeping.toBool(), *prepareCount, *wakeCount, std::nullopt, std::nullopt};
    if (!readOptionalDate(json, "lastSleepPreparedAt", snapshot.lastSleepPreparedAt)) return std::nullopt;
    if (!readOptionalDate(json, "lastWakeHandledAt", snapshot.lastWakeHandledAt)) return std::nullopt;
    return snapshot;
}

QJsonObject LifecycleSupervisor::RecoveryReport::toJson() const {
    QJsonArray events;
    for (const auto& event : recentEvents)
        events.append(event.toJson());
    return {{QStringLiteral("snapshot"), snapshot.toJson()}, {QStringLiteral("recentEvents"), events}};
}

std::optional<LifecycleSupervisor::RecoveryReport>
LifecycleSupervisor::RecoveryReport::fromJson(const QJsonObject& json) {
    const QJsonValue snapshotJson = json.value(QLatin1String("snapshot"));
    const QJsonValue eventsJson = json.value(QLatin1String("recentEvents"));
    if (!snapshotJson.isObject() || !eventsJson.isArray()) return std::nullopt;
    const auto snapshot = Snapshot::fromJson(snapshotJson.toObject());
    if (!snapshot) return std::nullopt;
    RecoveryReport report{*snapshot, {}};
    for (const auto& value : eventsJson.toArray()) {
        // One element that isn't an object, or doesn't decode, rejects the report, so a decoded
        // report never has silent gaps in its events. The order of the array is kept.
        const auto event = value.isObject() ? Event::fromJson(value.toObject()) : std::nullopt;
        if (!event) return std::nullopt;
        report.recentEvents.push_back(*event);
    }
    return report;
}

LifecycleSupervisor::LifecycleSupervisor(const Clock& clock, int maxRecentEvents)
    : clock_(clock), maxRecentEvents_(std::max(0, maxRecentEvents)) {}

// A repeat while asleep only adds an event marked as debounced: the count, the time of the first
// notice and the callback stay untouched. Two notices in a row give a `sleepPrepareCount` of 1 and
// two events.
bool LifecycleSupervisor::willSleep() {
    const QDateTime now = clock_.now();
    if (snapshot_.isSleeping) {
        record({EventType::WillSleepIgnored, now, QStringLiteral("already_sleeping"), true});
        return false;
    }
    snapshot_.isSleeping = true;
    snapshot_.lastSleepPreparedAt = now;
    ++snapshot_.sleepPrepareCount;
    record({EventType::WillSleepPrepared, now, QStringLiteral("system_will_sleep"), false});
    if (onWillSleepPrepare) onWillSleepPrepare();
    return true;
}

// Doesn't ask whether a sleep was recorded, so a wake without one also counts and runs the
// recovery. Clearing `isSleeping` is what lets the next `willSleep` prepare again.
bool LifecycleSupervisor::didWake() {
    const QDateTime now = clock_.now();
    snapshot_.isSleeping = false;
    snapshot_.lastWakeHandledAt = now;
    ++snapshot_.wakeRecoveryCount;
    record({EventType::WakeRecovered, now, QStringLiteral("system_did_wake"), false});
    if (onWakeRecovery) onWakeRecovery();
    return true;
}

LifecycleSupervisor::RecoveryReport LifecycleSupervisor::recoveryReport() const {
    return {snapshot_, recentEvents_};
}

void LifecycleSupervisor::record(Event event) {
    recentEvents_.push_back(std::move(event));
    if (recentEvents_.size() > std::size_t(maxRecentEvents_)) {
        // Drops from the front, where the oldest events are. With a cap of 3, a fourth event gives
        // an excess of 1 and the first goes; with a cap of 0, the event just added goes at once.
        // The cast is sound because the constructor raises a negative cap to 0.
        const auto excess = recentEvents_.size() - std::size_t(maxRecentEvents_);
        recentEvents_.erase(recentEvents_.begin(), recentEvents_.begin() + std::ptrdiff_t(excess));
    }
}

} // namespace velmora

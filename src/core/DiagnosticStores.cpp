/*
 * Stores log entries, input traces and realtime events in memory and turns them into text for
 * display. The log and trace stores stamp an entry from their clock as it is appended, while a
 * realtime event arrives with its time already set. Readers copy the wanted entries under the lock
 * and format the copy after releasing it, so building long text doesn't hold up writers. The
 * shared() instances are created on first use, and the two that need a clock start on the system
 * one.
 */
#include "core/DiagnosticStores.h"

#include "core_kit/Clock.h"

namespace velmora {

QString toString(DiagnosticLogLevel level) {
    switch (level) {
    case DiagnosticLogLevel::Debug:
        return QStringLiteral("DEBUG");
    case DiagnosticLogLevel::Info:
        return QStringLiteral("INFO");
    case DiagnosticLogLevel::Warning:
        return QStringLiteral("WARN");
    case DiagnosticLogLevel::Error:
        return QStringLiteral("ERROR");
    }
    // Reached only by a value outside the four enumerators, which gives a null string.
    return {};
}

// Inverts toString by trying each level, so the texts are spelled in one place. The match is
// exact: "WARN" gives Warning, but "warn" and "WARNING" give nothing. A new level must join this
// list as well as the switch above.
std::optional<DiagnosticLogLevel> diagnosticLogLevelFromString(const QString& raw) {
    for (auto level : {DiagnosticLogLevel::Debug, DiagnosticLogLevel::Info, DiagnosticLogLevel::Warning,
                       DiagnosticLogLevel::Error})
        if (toString(level) == raw) return level;
    return std::nullopt;
}

QString toString(RealtimeEventCategory category) {
    return category == RealtimeEventCategory::RawHID ? QStringLiteral("RAW_HID")
                                                     : QStringLiteral("KEYBOARD_SPECIAL");
}

static QString isoTimestamp(const QDateTime& date) {
    // Converting first makes the text independent of the local zone: 12:00:00.5 at UTC+2 ends up
    // as "T10:00:00.500Z".
    return date.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject DiagnosticLogStore::Entry::toJson() const {
    return {{"timestamp", isoTimestamp(timestamp)}, {"level", toString(level)}, {"message", message}};
}

std::optional<DiagnosticLogStore::Entry> DiagnosticLogStore::Entry::fromJson(const QJsonObject& json) {
    const auto level = diagnosticLogLevelFromString(json.value("level").toString());
    const auto timestamp = QDateTime::fromString(json.value("timestamp").toString(), Qt::ISODateWithMs);
    // A missing key reads as empty text and so fails the level or date check. The message needs a
    // type test instead, because an empty message is valid.
    if (!level || !timestamp.isValid() || !json.value("message").isString()) return std::nullopt;
    return Entry{timestamp, *level, json.value("message").toString()};
}

DiagnosticLogStore::DiagnosticLogStore(const Clock& clock) : clock_(&clock) {}

DiagnosticLogStore& DiagnosticLogStore::shared() {
    static DiagnosticLogStore store(Clock::system());
    return store;
}

void DiagnosticLogStore::setClock(const Clock& clock) {
    std::lock_guard lock(lock_);
    // Only the address is kept, so the clock must live as long as this store uses it.
    clock_ = &clock;
}

void DiagnosticLogStore::append(DiagnosticLogLevel level, const QString& message) {
    std::lock_guard lock(lock_);
    // The clock is read under the lock, so concurrent writers are stamped in the same order as
    // they are stored.
    entries_.append(Entry{clock_->now(), level, message});
}

QStringList DiagnosticLogStore::lines(std::int64_t limit) const {
    std::vector<Entry> recent;
    {
        std::lock_guard lock(lock_);
        // A negative limit is passed on as 0.
        recent = entries_.recent(std::max<std::int64_t>(limit, 0));
    }
    QStringList result;
    result.reserve(qsizetype(recent.size()));
    for (const auto& entry : recent)
        result << isoTimestamp(entry.timestamp) + QStringLiteral(" [") + toString(entry.level) +
                      QStringLiteral("] ") + entry.message;
    return result;
}

InputTraceStore::InputTraceStore(const Clock& clock) : clock_(&clock) {}

InputTraceStore& InputTraceStore::shared() {
    static InputTraceStore store(Clock::system());
    return store;
}

void InputTraceStore::setClock(const Clock& clock) {
    std::lock_guard lock(lock_);
    clock_ = &clock;
}

void InputTraceStore::append(const QString& source, const QString& message) {
    std::lock_guard lock(lock_);
    entries_.append(Entry{clock_->now(), source, message});
}

// Entry needs a timestamp and a message, and tag returns the text for the brackets: source "hid"
// with message "down" gives "[hid] down". The time stays a QDateTime beside the text instead of
// being formatted into it.
template <typename Entry, typename Tag>
static std::vector<TimelineLine> toTimeline(const std::vector<Entry>& entries, Tag tag) {
    std::vector<TimelineLine> result;
    result.reserve(entries.size());
    for (const auto& entry : entries)
        result.emplace_back(entry.timestamp,
                            QStringLiteral("[") + tag(entry) + QStringLiteral("] ") + entry.message);
    return result;
}

std::vector<TimelineLine> InputTraceStore::timelineLines(std::int64_t limit) const {
    std::vector<Entry> recent;
    {
        std::lock_guard lock(lock_);
        recent = entries_.recent(std::max<std::int64_t>(limit, 0));
    }
    return toTimeline(recent, [](const Entry& e) { return e.source; });
}

RealtimeEventStore& RealtimeEventStore::shared() {
    static RealtimeEventStore store;
    return store;
}

void RealtimeEventStore::append(Entry entry) {
    std::lock_guard lock(lock_);
    // No clock is involved here: the entry keeps the timestamp its writer gave it.
    entries_.append(std::move(entry));
}

std::vector<TimelineLine> RealtimeEventStore::timelineLines(std::int64_t limit) const {
    std::vector<Entry> recent;
    {
        std::lock_guard lock(lock_);
        recent = entries_.recent(std::max<std::int64_t>(limit, 0));
    }
    return toTimeline(recent, [](const Entry& e) { return toString(e.category); });
}

} // namespace velmora

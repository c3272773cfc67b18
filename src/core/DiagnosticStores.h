/*
 * Declares bounded in-memory histories for log lines, input traces and realtime events, with the
 * enums that tag them. Each store pairs one mutex with one buffer sized by its maxEntries, and
 * both appending and reading go through that mutex. The timeline readers return time and text as a
 * pair, while the log store returns finished lines.
 */
#pragma once

#include "core_kit/BoundedEntryBuffer.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class Clock;

enum class DiagnosticLogLevel { Debug, Info, Warning, Error };
QString toString(DiagnosticLogLevel level); // "DEBUG", "INFO", "WARN", "ERROR"
std::optional<DiagnosticLogLevel> diagnosticLogLevelFromString(const QString& raw);

using TimelineLine = std::pair<QDateTime, QString>;

// Ring of the last 2000 log entries.
class DiagnosticLogStore {
public:
    struct Entry {
        QDateTime timestamp;
        DiagnosticLogLevel level;
        QString message;
        // QDateTime compares the instant and not the zone, so an entry read back from its UTC JSON
        // still equals one stamped in local time.
        bool operator==(const Entry&) const = default;
        QJsonObject toJson() const;
        static std::optional<Entry> fromJson(const QJsonObject& json);
    };
    static constexpr std::int64_t maxEntries = 2000;

    explicit DiagnosticLogStore(const Clock& clock);
    static DiagnosticLogStore& shared();

    void append(DiagnosticLogLevel level, const QString& message);
    // Newest entries, oldest first: "<ISO 8601 UTC with ms> [LEVEL] message".
    QStringList lines(std::int64_t limit) const;
    void setClock(const Clock& clock);

private:
    // Guards clock_ and entries_; mutable so that the const lines() can lock it.
    mutable std::mutex lock_;
    // A pointer and not a reference, so that setClock can swap it. It is not owned.
    const Clock* clock_;
    BoundedEntryBuffer<Entry> entries_{maxEntries};
};

// Ring of the last 3000 input-trace entries.
class InputTraceStore {
public:
    struct Entry {
        QDateTime timestamp;
        QString source;
        QString message;
        bool operator==(const Entry&) const = default;
    };
    static constexpr std::int64_t maxEntries = 3000;

    explicit InputTraceStore(const Clock& clock);
    static InputTraceStore& shared();

    void append(const QString& source, const QString& message);
    std::vector<TimelineLine> timelineLines(std::int64_t limit) const; // "[source] message"
    void setClock(const Clock& clock);

private:
    // Guards the clock pointer as well as the entries, since append uses both in one step.
    mutable std::mutex lock_;
    const Clock* clock_;
    BoundedEntryBuffer<Entry> entries_{maxEntries};
};

enum class RealtimeEventCategory { RawHID, KeyboardSpecial };
QString toString(RealtimeEventCategory category); // "RAW_HID", "KEYBOARD_SPECIAL"

// Ring of the last 400 live input events; writers stamp entries with their event's time.
class RealtimeEventStore {
public:
    struct Entry {
        // Set by the caller, so times can run out of step with the order of appending.
        QDateTime timestamp;
        RealtimeEventCategory category;
        QString message;
        bool operator==(const Entry&) const = default;
    };
    static constexpr std::int64_t maxEntries = 400;

    static RealtimeEventStore& shared();

    void append(Entry entry);
    std::vector<TimelineLine> timelineLines(std::int64_t limit) const; // "[CATEGORY] message"

private:
    // Guards entries_ alone, as there is no clock to swap.
    mutable std::mutex lock_;
    BoundedEntryBuffer<Entry> entries_{maxEntries};
};

} // namespace velmora

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace velmora {

// One dispatched server-sent event.
struct QyroSSEFrame {
    QString event = QStringLiteral("message");
    QString data; // the data lines joined with "\n"

    bool operator==(const QyroSSEFrame&) const = default;
};

// Bounded, incremental parser of the "text/event-stream" format: lines, comments, "event" and "data"
// fields, dispatch on a blank line. "id" and "retry" are ignored. Throws QyroStreamError.
class QyroSSEParser {
public:
    static constexpr std::int64_t maxStreamBytes = 2'097'152;
    static constexpr qsizetype maxLineBytes = 65'536;
    static constexpr std::int64_t maxEventBytes = 262'144;

    QyroSSEParser();

    // Frames completed by these bytes, in order. Bytes may be split anywhere.
    std::vector<QyroSSEFrame> feed(const char* bytes, qsizetype size);
    std::vector<QyroSSEFrame> feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
    // Same, appending to `frames` (reused by the reader so a chunk costs no new vector).
    void feed(const char* bytes, qsizetype size, std::vector<QyroSSEFrame>& frames);

    // A line without terminator, undispatched data lines, or an event name set and not dispatched.
    bool hasPendingInput() const;

    static bool isValidUtf8(const char* bytes, qsizetype size);

private:
    void appendToLine(const char* bytes, qsizetype size);
    void endLine(std::vector<QyroSSEFrame>& frames);
    void processLine(const char* start, qsizetype length, std::vector<QyroSSEFrame>& frames);
    void processField(const char* line, qsizetype length);
    static void appendUtf8(QString& text, const char* bytes, qsizetype size);
    QString eventName(const char* bytes, qsizetype size);

    QByteArray lineBytes_;
    QString eventName_;
    QByteArray lastEventNameBytes_;
    QString lastEventName_;
    QString data_; // data lines joined with "\n"
    qsizetype dataLines_ = 0;
    std::int64_t currentEventBytes_ = 0;
    std::int64_t totalBytes_ = 0;
    bool skipNextLF_ = false;
    bool atBeginning_ = true;
};

} // namespace velmora

#pragma once

#include "core/AppLog.h"

#include <QStringList>
#include <QUuid>

namespace velmora::testing {

// A marker line, so a test reads only what was logged after it.
inline void markLog(const QString& marker) {
    DiagnosticLogStore::shared().append(DiagnosticLogLevel::Debug, marker);
}

// The application log's lines ("... [LEVEL] message") after the newest line whose message is `marker`;
// every line the ring holds when the marker has gone.
inline QStringList logLinesSince(const QString& marker) {
    const QStringList all = DiagnosticLogStore::shared().lines(DiagnosticLogStore::maxEntries);
    const QString ending = QStringLiteral("] ") + marker;
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (all[i].endsWith(ending)) return all.mid(i + 1);
    return all;
}

// A log line's message, without its time and level.
inline QString logMessage(const QString& line) {
    const auto end = line.indexOf(QLatin1String("] "));
    return end >= 0 ? line.mid(end + 2) : line;
}

// How many lines of the whole ring contain `text`.
inline int logCount(const QString& text) {
    int count = 0;
    for (const auto& line : DiagnosticLogStore::shared().lines(DiagnosticLogStore::maxEntries))
        if (line.contains(text)) ++count;
    return count;
}

// The application log's lines written since this watch was made.
class LogWatch {
public:
    LogWatch() : marker_(QStringLiteral("log-watch ") + QUuid::createUuid().toString()) { markLog(marker_); }

    QStringList lines() const { return logLinesSince(marker_); }
    // Lines whose message contains `text`.
    QStringList matching(const QString& text) const { return lines().filter(text); }
    bool contains(const QString& text) const { return !matching(text).isEmpty(); }

private:
    QString marker_;
};

} // namespace velmora::testing

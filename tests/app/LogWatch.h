#pragma once

#include "core/AppLog.h"

#include <QStringList>
#include <QUuid>

namespace velmora::testing {

// The application log's lines written since this watch was made ("... [LEVEL] message").
class LogWatch {
public:
    LogWatch() : marker_(QStringLiteral("log-watch ") + QUuid::createUuid().toString()) { logDebug(marker_); }

    QStringList lines() const {
        const QStringList all = DiagnosticLogStore::shared().lines(DiagnosticLogStore::maxEntries);
        QStringList after;
        bool seen = false;
        for (const auto& line : all) {
            if (seen) after << line;
            if (line.endsWith(marker_)) seen = true;
        }
        return after;
    }
    // Lines whose message contains `text`.
    QStringList matching(const QString& text) const { return lines().filter(text); }

private:
    QString marker_;
};

} // namespace velmora::testing

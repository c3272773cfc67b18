/*
 * Declares an in-memory log that threads can write to while a test reads copies of its lines.
 */
#pragma once

#include "platform/UnifiedLog.h"

#include <mutex>
#include <set>
#include <vector>

namespace velmora {

class SimUnifiedLog final : public UnifiedLog {
public:
    struct Line {
        UnifiedLogType type;
        QString subsystem;
        QString category;
        QString message;
    };

    bool isEnabled(UnifiedLogType type) const override;
    void write(UnifiedLogType type, const QString& subsystem, const QString& category,
               const QString& message) override;

    void setEnabled(UnifiedLogType type, bool enabled);
    std::vector<Line> lines() const;
    void clear();

private:
    mutable std::mutex mutex_;
    // Holds the types that are off, so with an empty set every type counts as enabled.
    std::set<UnifiedLogType> disabled_;
    std::vector<Line> lines_;
};

} // namespace velmora

#pragma once

#include <QString>

namespace velmora {

enum class UnifiedLogType { Debug, Info, Error };

// The system log of the platform (journald or stderr on Linux).
class UnifiedLog {
public:
    virtual ~UnifiedLog() = default;
    virtual bool isEnabled(UnifiedLogType type) const = 0;
    virtual void write(UnifiedLogType type, const QString& subsystem, const QString& category,
                       const QString& message) = 0;
};

} // namespace velmora

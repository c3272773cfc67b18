#pragma once

#include "platform/UnifiedLog.h"

namespace velmora {

// journald keeps a service's stderr, so one line per entry there serves as the system log.
// Debug lines are written only when VELMORA_DEBUG_LOG=1.
class StderrUnifiedLog final : public UnifiedLog {
public:
    StderrUnifiedLog();
    bool isEnabled(UnifiedLogType type) const override;
    void write(UnifiedLogType type, const QString& subsystem, const QString& category,
               const QString& message) override;

private:
    bool debugEnabled_;
};

} // namespace velmora

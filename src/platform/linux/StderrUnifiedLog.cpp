#include "platform/linux/StderrUnifiedLog.h"

#include <QByteArray>

#include <cstdio>

namespace velmora {

StderrUnifiedLog::StderrUnifiedLog()
    : debugEnabled_(qEnvironmentVariableIntValue("VELMORA_DEBUG_LOG") == 1) {}

bool StderrUnifiedLog::isEnabled(UnifiedLogType type) const {
    return type != UnifiedLogType::Debug || debugEnabled_;
}

void StderrUnifiedLog::write(UnifiedLogType type, const QString& subsystem, const QString& category,
                             const QString& message) {
    // "<N>" is the syslog priority prefix that journald reads from stderr lines.
    const char* priority = type == UnifiedLogType::Error  ? "<3>"
                           : type == UnifiedLogType::Info ? "<6>"
                                                          : "<7>";
    const QByteArray line =
        QStringLiteral("%1%2[%3] %4\n").arg(QLatin1String(priority), subsystem, category, message).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace velmora

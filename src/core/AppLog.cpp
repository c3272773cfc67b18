/*
 * Hands each line to a store first and then, if a unified log exists and has that type enabled, to
 * the unified log as well. Levelled lines and traces go to separate stores but share one subsystem
 * and category. The store gets its line even when the unified log is absent or has the type
 * switched off.
 */
#include "core/AppLog.h"

#include "platform/Platform.h"
#include "platform/UnifiedLog.h"

namespace velmora {

static UnifiedLogType unifiedType(DiagnosticLogLevel level) {
    switch (level) {
    case DiagnosticLogLevel::Debug:
        return UnifiedLogType::Debug;
    case DiagnosticLogLevel::Info:
        return UnifiedLogType::Info;
    // Warnings and errors become one type in the unified log; the store still receives the exact
    // level.
    case DiagnosticLogLevel::Warning:
    case DiagnosticLogLevel::Error:
        return UnifiedLogType::Error;
    }
    return UnifiedLogType::Info;
}

AppLog::AppLog(DiagnosticLogStore& store, InputTraceStore& traces, UnifiedLog* unifiedLog,
               const QString& bundleIdentifier)
    : store_(store), traces_(traces), unifiedLog_(unifiedLog), subsystem_(subsystemFor(bundleIdentifier)) {}

// The logger is built at the first call and keeps the unified-log pointer it finds then, so a
// pointer set in the platform later is not picked up.
AppLog& AppLog::shared() {
    // The Linux build has no bundle; the unified-log subsystem falls back to the default identifier.
    static AppLog log(DiagnosticLogStore::shared(), InputTraceStore::shared(),
                      Platform::current().unifiedLog.get(), QString());
    return log;
}

QString AppLog::subsystemFor(const QString& bundleIdentifier) {
    return bundleIdentifier.isEmpty() ? QString::fromLatin1(defaultSubsystem) : bundleIdentifier;
}

void AppLog::log(DiagnosticLogLevel level, const QString& message) {
    store_.append(level, message);
    const auto type = unifiedType(level);
    if (unifiedLog_ && unifiedLog_->isEnabled(type))
        unifiedLog_->write(type, subsystem_, QString::fromLatin1(category), message);
}

// The store takes source and message apart, while the unified log gets one text: source "paste"
// and message "sent" become "[paste] sent".
void AppLog::trace(const QString& source, const QString& message) {
    traces_.append(source, message);
    if (unifiedLog_ && unifiedLog_->isEnabled(UnifiedLogType::Debug))
        unifiedLog_->write(UnifiedLogType::Debug, subsystem_, QString::fromLatin1(category),
                           QStringLiteral("[") + source + QStringLiteral("] ") + message);
}

} // namespace velmora

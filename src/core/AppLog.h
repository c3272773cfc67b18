#pragma once

#include "core/DiagnosticStores.h"

#include <QString>

namespace velmora {

class UnifiedLog;

// The one logger: every line goes to its ring and to the platform's unified log. Callable from any thread.
// Callers of detailed traces check SettingsStore::isSessionDiagnosticsEnabled() before building text.
class AppLog {
public:
    static constexpr const char* defaultSubsystem = "com.harbex.Velmora";
    static constexpr const char* category = "app";

    AppLog(DiagnosticLogStore& store, InputTraceStore& traces, UnifiedLog* unifiedLog,
           const QString& bundleIdentifier);
    static AppLog& shared();

    void log(DiagnosticLogLevel level, const QString& message);
    void trace(const QString& source, const QString& message);

    const QString& subsystem() const { return subsystem_; }
    static QString subsystemFor(const QString& bundleIdentifier);

private:
    DiagnosticLogStore& store_;
    InputTraceStore& traces_;
    UnifiedLog* unifiedLog_;
    QString subsystem_;
};

// Short forms for the common calls on the shared logger.
inline void logDebug(const QString& message) {
    AppLog::shared().log(DiagnosticLogLevel::Debug, message);
}
inline void logInfo(const QString& message) {
    AppLog::shared().log(DiagnosticLogLevel::Info, message);
}
inline void logWarning(const QString& message) {
    AppLog::shared().log(DiagnosticLogLevel::Warning, message);
}
inline void logError(const QString& message) {
    AppLog::shared().log(DiagnosticLogLevel::Error, message);
}

} // namespace velmora

#pragma once

#include "core/AppLog.h"
#include "core/SettingsStore.h"

#include <QString>

namespace velmora {

// Writes an "HID++" trace; the text is built only while verbose diagnostics are on.
template <typename MakeText> void traceHIDPP(MakeText makeText) {
    if (!SettingsStore::isSessionDiagnosticsEnabled()) return;
    AppLog::shared().trace(QStringLiteral("HID++"), makeText());
}

inline QString hex2(unsigned value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}
inline QString hex4(unsigned value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace velmora

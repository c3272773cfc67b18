/*
 * Times single calls into logging and settings: a log line, a trace line, one setting read back
 * and the static diagnostics flag. Both log benchmarks build a QuietLog first, whose constructor
 * turns the platform log off before the timed loop starts.
 */
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "platform/sim/SimUnifiedLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The platform log is off: only the ring append and the enabled check are measured.
struct QuietLog {
    DiagnosticLogStore store{Clock::system()};
    InputTraceStore traces{Clock::system()};
    SimUnifiedLog unified;
    // Declared last: members are built in this order and destroyed in reverse, so the stores and
    // platform log handed over here outlive the log.
    AppLog log{store, traces, &unified, QString()};
    QuietLog() {
        for (auto type : {UnifiedLogType::Debug, UnifiedLogType::Info, UnifiedLogType::Error})
            unified.setEnabled(type, false);
    }
};

void BM_AppLogLog(benchmark::State& state) {
    QuietLog quiet;
    const QString message = QStringLiteral("[HID++] battery level=87 device=dev-1");
    for (auto _ : state)
        quiet.log.log(DiagnosticLogLevel::Info, message);
}
BENCHMARK(BM_AppLogLog);

void BM_AppLogTrace(benchmark::State& state) {
    QuietLog quiet;
    const QString source = QStringLiteral("Monitor");
    const QString message = QStringLiteral("down_intercept reason=route_match button=3");
    for (auto _ : state)
        quiet.log.trace(source, message);
}
BENCHMARK(BM_AppLogTrace);

void BM_SettingsRead(benchmark::State& state) {
    // Declared before the defaults, so the directory is removed only after they are destroyed.
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + "/defaults.json");
    SettingsStore settings(defaults);
    // Set before timing, so the loop reads a setting that has been written.
    settings.setScrollMinStep(30.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.scrollMinStep());
}
BENCHMARK(BM_SettingsRead);

void BM_DiagnosticsFlagRead(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SettingsStore::isSessionDiagnosticsEnabled());
}
BENCHMARK(BM_DiagnosticsFlagRead);

} // namespace

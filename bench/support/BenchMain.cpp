#include "platform/Platform.h"
#include "platform/sim/SimPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {
// The console's report, counting the runs that stopped with an error (a device that never answered, a
// program that did not start): the program then fails instead of printing the error and passing.
class ErrorCountingReporter final : public benchmark::ConsoleReporter {
public:
    // As the library's own report: colours on a terminal only, counters as name=value.
    ErrorCountingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++errors;
        ConsoleReporter::ReportRuns(runs);
    }
    int errors = 0;
};
} // namespace

// Every benchmark program: a Qt application object (widgets on the offscreen platform unless one is
// named), the simulated platform and private settings and data folders, so nothing touches the real
// desktop or the user's files.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::Platform::install(velmora::makeSimPlatform());
    benchmark::Initialize(&argc, argv);
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors > 0) std::fprintf(stderr, "%d benchmark(s) stopped with an error\n", reporter.errors);
    return reporter.errors > 0 ? 1 : 0;
}

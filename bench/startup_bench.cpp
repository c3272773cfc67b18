#include "core/PersistenceController.h"
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>

#include "e2e/E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Sum of a /proc status field over every thread of a process (kB for VmRSS, counts for switches).
long long procField(qint64 pid, const char* field, bool allThreads) {
    QStringList files;
    if (allThreads) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const auto& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files << tasks.filePath(task + QStringLiteral("/status"));
    } else {
        files << QStringLiteral("/proc/%1/status").arg(pid);
    }
    long long sum = 0;
    for (const auto& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(field))
                sum += line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return sum;
}

long long wakeups(qint64 pid) {
    return procField(pid, "voluntary_ctxt_switches:", true) +
           procField(pid, "nonvoluntary_ctxt_switches:", true);
}

} // namespace

// Start-up to ready: from launching the program, whose store holds one mapping of a connected mouse's
// middle button, until its button tap holds the grab of that button (store open, mappings loaded,
// mouse discovered, taps installed). Then, idle: resident memory and thread wake-ups per second.
static void ProgramStartUpToReady(benchmark::State& state) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client;
    const int pointer = deviceIdNamed(client.display(), "Virtual core XTEST pointer");
    setIntegerProperty(client.display(), pointer, "Device Product ID", 32, {0x1234, 0x5678});
    double rssMB = 0, wakeupsPerSecond = 0;
    for (auto _ : state) {
        VelmoraProcess program;
        {
            PersistenceController persistence(program.storePath());
            ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
            row.deviceID = QStringLiteral("4660:22136:");
            persistence.viewContext().insert(row);
            persistence.viewContext().save();
        }
        const auto started = std::chrono::steady_clock::now();
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        const auto deadline = started + 10s;
        while (!buttonIsGrabbedElsewhere(client.display(), 2)) {
            if (std::chrono::steady_clock::now() > deadline) {
                state.SkipWithError("the program never grabbed the mapped button");
                return;
            }
            QThread::usleep(500);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());

        QThread::sleep(2); // settled
        const qint64 pid = program.processId();
        rssMB = double(procField(pid, "VmRSS:", false)) / 1024.0;
        const long long before = wakeups(pid);
        QThread::sleep(3);
        wakeupsPerSecond = double(wakeups(pid) - before) / 3.0;
        program.stop();
    }
    state.counters["idle_rss_MB"] = rssMB;
    state.counters["idle_wakeups_per_s"] = wakeupsPerSecond;
}
BENCHMARK(ProgramStartUpToReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

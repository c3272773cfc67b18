#include "core/PersistenceController.h"
#include "input_sources/PrivateBus.h"
#include "platform_wayland/HeadlessSway.h"
#include "support/VelmoraProcess.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// X11's macros break the Qt headers after them: these come last.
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

// Resident memory in MB (10^6 bytes) and MiB (2^20 bytes); /proc counts in kB of 1,024 bytes.
double rssMB(qint64 pid) {
    return double(procField(pid, "VmRSS:", false)) * 1024.0 / 1e6;
}
double rssMiB(qint64 pid) {
    return double(procField(pid, "VmRSS:", false)) / 1024.0;
}

// The heap and other private memory, apart from mapped files (code, fonts) the kernel reclaims itself (MB).
double anonymousMB(qint64 pid) {
    return double(procField(pid, "RssAnon:", false)) * 1024.0 / 1e6;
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
    double idleMB = 0, wakeupsPerSecond = 0;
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
        idleMB = rssMB(pid);
        const long long before = wakeups(pid);
        QThread::sleep(3);
        wakeupsPerSecond = double(wakeups(pid) - before) / 3.0;
        program.stop();
    }
    state.counters["idle_rss_MB"] = idleMB;
    state.counters["idle_wakeups_per_s"] = wakeupsPerSecond;
}
BENCHMARK(ProgramStartUpToReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

const QString dressedMouseID = QStringLiteral("mouse:4660:22136:virtual core xtest pointer");

// `count` mouse mappings of the mouse the virtual pointer is dressed as, each with its own trigger,
// stored under the logical id the program gives it (so no run migrates them).
void storeMouseMappings(const VelmoraProcess& program, int count) {
    PersistenceController persistence(program.storePath());
    StoreContext& context = persistence.viewContext();
    for (int i = 0; i < count; ++i) {
        const QString trigger =
            QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":%2,"modifiers":%3,"type":"click"}})")
                .arg(3 + i % 8)
                .arg(1 + (i / 8) % 2)
                .arg(i / 16);
        ActionMapping row = shortcutMapping("mouse", trigger);
        row.deviceID = dressedMouseID;
        context.insert(row);
    }
    context.save();
}

} // namespace

// Launch to the program's "Velmora ready" line with 0, 1,000 and 10,000 stored mappings of a connected
// mouse (launched as at login, so no window opens), then its resident memory once idle. Targets: ready
// in under 100 ms with none and under 300 ms with 10,000; idle under 50 MB with 10,000.
static void ProgramReadyWithStoredMappings(benchmark::State& state) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client;
    const int pointer = deviceIdNamed(client.display(), "Virtual core XTEST pointer");
    setIntegerProperty(client.display(), pointer, "Device Product ID", 32, {0x1234, 0x5678});
    const int count = int(state.range(0));
    VelmoraProcess program;
    program.setArguments({QStringLiteral("--login-item")});
    storeMouseMappings(program, count);
    const QString loaded = QStringLiteral("Loaded %1 mappings for device: ").arg(count) + dressedMouseID;
    double idleMB = 0, idleAnonymousMB = 0;
    for (auto _ : state) {
        program.clearLog();
        const auto started = std::chrono::steady_clock::now();
        if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
            state.SkipWithError("the program never said it was ready");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!program.log().contains(loaded)) {
            state.SkipWithError("the mouse's mappings were not loaded by the time it was ready");
            return;
        }
        QThread::msleep(1000); // settled
        idleMB = rssMB(program.processId());
        idleAnonymousMB = anonymousMB(program.processId());
        program.stop();
    }
    state.counters["idle_rss_MB"] = idleMB;
    state.counters["idle_anonymous_MB"] = idleAnonymousMB;
}
BENCHMARK(ProgramReadyWithStoredMappings)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace {

// Where a launch runs as users start the program: a display (a private Xvfb, or a headless Sway with
// no X server) and a session bus of its own. Both the program and the floor connect to them.
class Desktop {
public:
    enum class Road { x11, wayland };

    explicit Desktop(Road road) : road_(road) {
        if (!bus_.ok()) {
            problem_ = "needs a session bus: " + bus_.problem();
            return;
        }
        if (road == Road::x11) {
            // -audit 2: Xvfb logs each client's connection with its pid, so connections are counted.
            xvfb_ = std::make_unique<PrivateXServer>(
                QStringLiteral("1280x800x24"), QStringList{QStringLiteral("-audit"), QStringLiteral("2")});
            if (!xvfb_->ok()) {
                problem_ = "needs Xvfb: " + xvfb_->problem();
                return;
            }
            // The virtual pointer dressed as the mouse the stored mappings belong to, so they load.
            client_ = std::make_unique<X11TestClient>();
            const int pointer = deviceIdNamed(client_->display(), "Virtual core XTEST pointer");
            setIntegerProperty(client_->display(), pointer, "Device Product ID", 32, {0x1234, 0x5678});
        } else {
            sway_ = std::make_unique<HeadlessSway>();
            if (!sway_->ok()) problem_ = "needs a headless Sway: " + sway_->problem();
        }
    }

    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QString busAddress() const { return bus_.address(); }
    // What both programs are started with beside their own folders.
    QMap<QString, QString> environment() const {
        if (road_ == Road::x11)
            return {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", qEnvironmentVariable("DISPLAY")}};
        return {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", sway_->waylandSocket()}};
    }
    // X connections the process opened since the last call (0 on the Wayland road, where no X server runs).
    int xConnectionsOf(qint64 pid) {
        if (!xvfb_) return 0;
        const QString log = xvfb_->takeErrorOutput();
        return int(log.count(QStringLiteral("connected from local host ( uid=%1 gid=%2 pid=%3 )")
                                 .arg(::getuid())
                                 .arg(::getgid())
                                 .arg(pid)));
    }
    void forgetConnections() {
        if (xvfb_) xvfb_->takeErrorOutput();
    }
    // The X server's process (0 on the Wayland road).
    qint64 serverProcessId() const { return xvfb_ ? xvfb_->processId() : 0; }

private:
    Road road_;
    PrivateBus bus_;
    std::unique_ptr<PrivateXServer> xvfb_;
    std::unique_ptr<X11TestClient> client_;
    std::unique_ptr<HeadlessSway> sway_;
    QString problem_;
};

// The floor: the bare Qt widget program, started in the same world; from launch to its event loop.
class BareQtProgram {
public:
    BareQtProgram(const Desktop& desktop) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const auto extra = desktop.environment();
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        env.insert("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress());
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~BareQtProgram() { stop(); }

    // Seconds from launch to ready; nothing when it never got there.
    std::optional<double> launch() {
        const auto started = std::chrono::steady_clock::now();
        process_.start(QStringLiteral(VELMORA_BARE_QT_PROGRAM), {});
        QByteArray output;
        while (!output.contains("bare Qt program ready")) {
            if (!process_.waitForReadyRead(10000)) return std::nullopt;
            output += process_.readAll();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    qint64 processId() const { return process_.processId(); }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(3000);
    }

private:
    QTemporaryDir runtime_{sessionRuntimeTemplate()};
    QProcess process_;
};

// The program launched as at login in the desktop's world.
void placeIn(VelmoraProcess& program, const Desktop& desktop) {
    program.setArguments({QStringLiteral("--login-item")});
    program.setSessionBus(desktop.busAddress());
    const auto environment = desktop.environment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        program.setEnvironmentVariable(it.key(), it.value());
    program.setQtPlatform(environment.value("QT_QPA_PLATFORM"));
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Method calls one process made on the bus, counted by a monitor from the moment it is made.
class BusCallCounter {
public:
    explicit BusCallCounter(const QString& address) {
        monitor_.start(QStringLiteral("dbus-monitor"),
                       {QStringLiteral("--address"), address, QStringLiteral("--profile")});
        monitor_.waitForStarted(5000);
        // Becoming a monitor takes its name away: from that notice on, it sees every call.
        const QDeadlineTimer bound(5000);
        while (!output_.contains("NameLost") && monitor_.waitForReadyRead(int(bound.remainingTime())))
            output_ += monitor_.readAll();
    }
    bool ok() const { return output_.contains("NameLost"); }
    ~BusCallCounter() {
        monitor_.terminate();
        if (!monitor_.waitForFinished(3000)) monitor_.kill();
        monitor_.waitForFinished(3000);
    }
    // Method calls sent before `untilMs` (milliseconds since the epoch), by every client but the bus.
    int callsBefore(qint64 untilMs) {
        // What it wrote by now: it writes each message as it sees it, so a quiet moment ends the read.
        QByteArray output = std::exchange(output_, {}) + monitor_.readAll();
        while (monitor_.waitForReadyRead(300))
            output += monitor_.readAll();
        int calls = 0;
        // --profile lines: type, time, serial, sender, destination, path, interface, member.
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 4 || fields[0] != "mc") continue;
            if (qint64(fields[1].toDouble() * 1000) > untilMs) continue;
            if (fields[3] == "org.freedesktop.DBus") continue;
            if (fields.size() > 7 && fields[7] == "BecomeMonitor") continue; // the monitor's own
            ++calls;
        }
        return calls;
    }

private:
    QProcess monitor_;
    QByteArray output_;
};

// Each thread's context switches so far, by thread name and id.
std::map<QString, long long> switchesByThread(qint64 pid) {
    std::map<QString, long long> byTask;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const auto& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        comm.open(QIODevice::ReadOnly);
        const QString key = QString::fromUtf8(comm.readAll().trimmed()) + QStringLiteral(" (") + task + ")";
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        long long switches = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:")) switches += line.split(':').value(1).trimmed().toLongLong();
        byTask[key] = switches;
    }
    return byTask;
}

// Each thread's wake-ups since `before` (switchesByThread), largest first.
std::vector<std::pair<QString, long long>> threadWakeupsSince(qint64 pid,
                                                              const std::map<QString, long long>& before) {
    std::vector<std::pair<QString, long long>> woke;
    for (const auto& [task, switches] : switchesByThread(pid))
        woke.emplace_back(task, switches - (before.count(task) ? before.at(task) : 0));
    std::sort(woke.begin(), woke.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return woke;
}

// Each thread's wake-ups (context switches) over the interval, by thread name, largest first.
std::vector<std::pair<QString, long long>> threadWakeups(qint64 pid, std::chrono::seconds interval) {
    const auto before = switchesByThread(pid);
    QThread::sleep(static_cast<unsigned long>(interval.count()));
    return threadWakeupsSince(pid, before);
}

// Names on the error output each thread that woke since `before`, with how often.
void printThreadWakeups(const char* what, qint64 pid, const std::map<QString, long long>& before) {
    for (const auto& [thread, count] : threadWakeupsSince(pid, before))
        if (count > 0) std::fprintf(stderr, "  %s: woke %lld times: %s\n", what, count, qPrintable(thread));
}

} // namespace

// Launch to ready as users start the program (its display, a session bus, no window opened: a login
// launch), beside a bare Qt widget program started in the same world (the floor), the two launches
// interleaved; with 1 and 10,000 stored mappings, on X11 (Xvfb) and Wayland (headless Sway). Counters:
// the medians and their ratio (targets: at most 1.5 with one mapping, 3 with 10,000), the X connections
// and the bus method calls made before ready (target: at most three display connections), and the idle
// resident memory beside the floor's, in MB (10^6 bytes) and MiB (target: at most 1.5 times the floor's
// with one mapping). Fifteen launches of each:
// on a shared machine the median of nine still moved by a tenth between identical runs.
static void ProgramReadyAgainstBareQt(benchmark::State& state) {
    const auto road = state.range(0) == 0 ? Desktop::Road::x11 : Desktop::Road::wayland;
    const int count = int(state.range(1));
    Desktop desktop(road);
    if (!desktop.ok()) {
        state.SkipWithError(desktop.problem().toStdString().c_str());
        return;
    }
    VelmoraProcess program;
    placeIn(program, desktop);
    storeMouseMappings(program, count);

    std::vector<double> programTimes, floorTimes;
    int xConnections = 0, floorXConnections = 0, busCalls = 0;
    double idleMB = 0, idleMiB = 0, floorIdleMB = 0, floorIdleMiB = 0;
    for (auto _ : state) {
        BareQtProgram floor(desktop);
        desktop.forgetConnections();
        const auto floorTime = floor.launch();
        if (!floorTime) {
            state.SkipWithError("the bare Qt program never said it was ready");
            return;
        }
        floorXConnections = desktop.xConnectionsOf(floor.processId());
        // The floor's idle memory, settled as long as the program's below.
        if (floorTimes.size() + 1 == std::size_t(state.max_iterations)) {
            QThread::msleep(1500);
            floorIdleMB = rssMB(floor.processId());
            floorIdleMiB = rssMiB(floor.processId());
        }
        floor.stop();
        floorTimes.push_back(*floorTime);

        program.clearLog();
        const auto started = std::chrono::steady_clock::now();
        if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
            state.SkipWithError(
                ("the program never said it was ready: " + program.log()).toStdString().c_str());
            return;
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // On X11 the dressed pointer is the mappings' mouse; the Wayland road has no mouse here (no input
        // devices), so its mappings stay in the store.
        if (road == Desktop::Road::x11 &&
            !program.log().contains(QStringLiteral("Loaded %1 mappings").arg(count))) {
            state.SkipWithError("the mouse's mappings were not loaded by the time it was ready");
            return;
        }
        xConnections = desktop.xConnectionsOf(program.processId());
        programTimes.push_back(took);
        state.SetIterationTime(took);
        // The idle memory of the last launch, once settled: the others end at ready.
        if (programTimes.size() == std::size_t(state.max_iterations)) {
            QThread::msleep(1500);
            idleMB = rssMB(program.processId());
            idleMiB = rssMiB(program.processId());
        }
        program.stop();
        QThread::msleep(200); // its exit's work is done before the next launch
    }
    // The bus calls are counted in one more launch, not timed: the monitor is handed every message the
    // bus passes on, which slows the launch it watches (by about 1.4 ms here) and not the floor's.
    {
        BusCallCounter calls(desktop.busAddress());
        if (!calls.ok()) {
            state.SkipWithError("dbus-monitor did not become a monitor of the session bus");
            return;
        }
        program.clearLog();
        if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
            state.SkipWithError(
                ("the program never said it was ready: " + program.log()).toStdString().c_str());
            return;
        }
        busCalls = calls.callsBefore(QDateTime::currentMSecsSinceEpoch());
        program.stop();
    }
    const double programMedian = medianOf(programTimes), floorMedian = medianOf(floorTimes);
    state.counters["program_ms"] = programMedian * 1000;
    state.counters["bare_qt_ms"] = floorMedian * 1000;
    state.counters["ratio_to_bare_qt"] = floorMedian > 0 ? programMedian / floorMedian : 0;
    state.counters["x_connections_before_ready"] = xConnections;
    state.counters["bare_qt_x_connections"] = floorXConnections;
    state.counters["bus_calls_before_ready"] = busCalls;
    state.counters["idle_rss_MB"] = idleMB;
    state.counters["idle_rss_MiB"] = idleMiB;
    state.counters["bare_qt_idle_rss_MB"] = floorIdleMB;
    state.counters["bare_qt_idle_rss_MiB"] = floorIdleMiB;
    state.counters["idle_rss_ratio_to_bare_qt"] = floorIdleMB > 0 ? idleMB / floorIdleMB : 0;
}
BENCHMARK(ProgramReadyAgainstBareQt)
    ->ArgNames({"wayland", "mappings"})
    ->ArgsProduct({{0, 1}, {1, 10000}})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Idle wake-ups over a minute, on X11 and on Wayland, once the program has settled (target: none).
// Each thread that woke is named on the error output. A minute per road: scripts/run-benchmarks leaves
// it out; run it by name.
static void ProgramIdleWakeups(benchmark::State& state) {
    Desktop desktop(state.range(0) == 0 ? Desktop::Road::x11 : Desktop::Road::wayland);
    if (!desktop.ok()) {
        state.SkipWithError(desktop.problem().toStdString().c_str());
        return;
    }
    double perSecond = 0;
    for (auto _ : state) {
        VelmoraProcess program;
        placeIn(program, desktop);
        storeMouseMappings(program, 1);
        if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
            state.SkipWithError("the program never said it was ready");
            return;
        }
        QThread::sleep(5); // settled
        const auto woke = threadWakeups(program.processId(), std::chrono::seconds(60));
        long long total = 0;
        for (const auto& [thread, count] : woke) {
            total += count;
            if (count > 0) std::fprintf(stderr, "  woke %lld times: %s\n", count, qPrintable(thread));
        }
        perSecond = double(total) / 60.0;
        program.stop();
    }
    state.counters["idle_wakeups_per_s"] = perSecond;
}
BENCHMARK(ProgramIdleWakeups)->ArgName("wayland")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// The top-level window titled `title`, searched from the root; 0 when none is mapped.
Window findMappedWindow(Display* display, Window parent, const char* title) {
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
            if (qstrcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
        if (!found) found = findMappedWindow(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

// Windows come and go while the tree is walked: an error about one that went is not fatal here.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

Window findVelmoraWindow(Display* display) {
    const auto previous = XSetErrorHandler(ignoreXErrors);
    const Window window = findMappedWindow(display, DefaultRootWindow(display), "Velmora");
    XSync(display, False);
    XSetErrorHandler(previous);
    return window;
}

bool waitForWindow(Display* display, bool mapped, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while ((findVelmoraWindow(display) != 0) != mapped) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QThread::msleep(50);
    }
    return true;
}

// Asks the window to close, as a window manager's close button does.
bool closeWindow(Display* display) {
    const Window window = findVelmoraWindow(display);
    if (!window) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return waitForWindow(display, false, 5s);
}

} // namespace

// The settings window's memory: resident size idle before the window was ever opened (a launch as at
// login opens none), with it open, and after closing it once the release delay has passed (the window
// and its widgets are dropped then). Target: after within 2 MB of before. It waits out the 30 s delay,
// so scripts/run-benchmarks leaves it out; run it by name.
static void SettingsWindowOpenAndReleased(benchmark::State& state) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client;
    PrivateBus bus; // as in a desktop session: the window's services are asked for over it
    if (!bus.ok()) {
        state.SkipWithError(("needs a session bus: " + bus.problem()).toStdString().c_str());
        return;
    }
    double open = 0, before = 0, after = 0, anonymousBefore = 0, anonymousAfter = 0;
    for (auto _ : state) {
        VelmoraProcess program;
        program.setQtPlatform("xcb");
        program.setSessionBus(bus.address());
        program.setArguments({QStringLiteral("--login-item")});
        // Past first run: a request opens the settings window, not the onboarding window.
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
        if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
            state.SkipWithError("the program never said it was ready");
            return;
        }
        const qint64 pid = program.processId();
        QThread::sleep(2); // settled
        before = rssMB(pid);
        anonymousBefore = anonymousMB(pid);
        const auto opened = std::chrono::steady_clock::now();
        if (program.launchAgain().exitCode != 0 || !waitForWindow(client.display(), true, 10s)) {
            state.SkipWithError("a second launch did not open the settings window");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
        QThread::sleep(2);
        open = rssMB(pid);
        closeWindow(client.display());
        QThread::sleep(33); // the 30 s release delay, and a little more
        after = rssMB(pid);
        anonymousAfter = anonymousMB(pid);
        program.stop();
    }
    state.counters["rss_before_open_MB"] = before;
    state.counters["rss_window_open_MB"] = open;
    state.counters["rss_after_release_MB"] = after;
    state.counters["rss_left_after_release_MB"] = after - before;
    state.counters["anonymous_left_after_release_MB"] = anonymousAfter - anonymousBefore;
}
BENCHMARK(SettingsWindowOpenAndReleased)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

#include <X11/extensions/XTest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <poll.h>
#include <time.h>

namespace {

// Nanoseconds a process's threads have run so far (each thread's schedstat).
long long cpuNanoseconds(qint64 pid) {
    long long sum = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const auto& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (file.open(QIODevice::ReadOnly)) sum += file.readAll().split(' ').value(0).toLongLong();
    }
    return sum;
}

// What a process spent over an interval: CPU and thread wake-ups (context switches).
struct ProcessCost {
    long long cpuNs = 0;
    long long wakeups = 0;
};

ProcessCost costOf(qint64 pid) {
    return {cpuNanoseconds(pid), wakeups(pid)};
}

// Moves the pointer with XTest at 1,000 events a second for `duration`, on its own connection and
// away from every window (a device's motion: raw events, as a real mouse makes them).
int movePointerAt1kHz(std::chrono::milliseconds duration) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    const auto until = std::chrono::steady_clock::now() + duration;
    int sent = 0;
    while (std::chrono::steady_clock::now() < until) {
        XTestFakeMotionEvent(display, -1, 400 + sent % 500, 400 + sent % 2, CurrentTime);
        XFlush(display);
        ++sent;
        next.tv_nsec += 1000000;
        if (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

// CPU (ms per second of motion) and wake-ups per second of a process and of the X server while the
// pointer moves at 1,000 Hz.
struct MotionCost {
    double cpuMsPerSecond = 0;
    double wakeupsPerSecond = 0;
    double serverCpuMsPerSecond = 0;
};

MotionCost motionCostOf(qint64 pid, qint64 serverPid) {
    constexpr auto duration = 2s;
    const ProcessCost before = costOf(pid), serverBefore = costOf(serverPid);
    const auto threadsBefore = switchesByThread(pid);
    const auto started = std::chrono::steady_clock::now();
    movePointerAt1kHz(duration);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    QThread::msleep(50); // the last events read
    const ProcessCost after = costOf(pid), serverAfter = costOf(serverPid);
    printThreadWakeups("over 2 s of motion", pid, threadsBefore);
    return {double(after.cpuNs - before.cpuNs) / 1e6 / seconds,
            double(after.wakeups - before.wakeups) / seconds,
            double(serverAfter.cpuNs - serverBefore.cpuNs) / 1e6 / seconds};
}

// One stored mapping of the dressed mouse's first side button (X button 8).
void storeSideButtonMapping(const VelmoraProcess& program, const QString& trigger) {
    PersistenceController persistence(program.storePath());
    ActionMapping row = shortcutMapping("mouse", trigger);
    row.deviceID = dressedMouseID;
    persistence.viewContext().insert(row);
    persistence.viewContext().save();
}

const QString sideClick =
    QStringLiteral(R"({"gestureType":{"button":3,"clickCount":1,"modifiers":0,"type":"click"}})");
const QString sideSwipe =
    QStringLiteral(R"({"gestureType":{"button":3,"direction":"right","mode":"onRelease","type":"swipe"}})");

// Starts the program with one side-button mapping and waits until its button tap holds that grab, then
// lets it settle; false (with the reason set on the state) when it never got there.
bool startWithSideMapping(benchmark::State& state, VelmoraProcess& program, const QString& trigger) {
    storeSideButtonMapping(program, trigger);
    if (!program.start() || !program.waitForLog(QStringLiteral("Velmora ready"))) {
        state.SkipWithError(("the program never said it was ready: " + program.log()).toStdString().c_str());
        return false;
    }
    const std::unique_ptr<Display, int (*)(Display*)> look(XOpenDisplay(nullptr), XCloseDisplay);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!look || !buttonIsGrabbedElsewhere(look.get(), 8)) {
        if (std::chrono::steady_clock::now() > deadline) {
            state.SkipWithError("the program never grabbed the mapped side button");
            return false;
        }
        QThread::msleep(5);
    }
    QThread::msleep(1000); // settled: the work right after ready is done
    return true;
}

} // namespace

// What 1,000 Hz pointer motion costs with no button held, through the binary on Xvfb: the bare Qt
// program (the floor), the program with a side-button click mapped, and with a side-button swipe
// mapped (stored, not held), one after the other in the same X server. Counters: CPU in ms per second
// of motion and thread wake-ups per second of each, their ratios to the floor's (target: at most 5),
// and the X server's CPU per second of motion beside each.
static void PointerMotionCostAgainstBareQt(benchmark::State& state) {
    Desktop desktop(Desktop::Road::x11);
    if (!desktop.ok()) {
        state.SkipWithError(desktop.problem().toStdString().c_str());
        return;
    }
    MotionCost floorCost, clickCost, swipeCost;
    for (auto _ : state) {
        {
            BareQtProgram floor(desktop);
            if (!floor.launch()) {
                state.SkipWithError("the bare Qt program never said it was ready");
                return;
            }
            QThread::msleep(1000);
            floorCost = motionCostOf(floor.processId(), desktop.serverProcessId());
        }
        for (const auto& [trigger, cost] :
             {std::pair{sideClick, &clickCost}, std::pair{sideSwipe, &swipeCost}}) {
            VelmoraProcess program;
            placeIn(program, desktop);
            if (!startWithSideMapping(state, program, trigger)) return;
            *cost = motionCostOf(program.processId(), desktop.serverProcessId());
            program.stop();
        }
    }
    // A floor that spent nothing leaves no ratio to a program that spent something: shown as infinite.
    const auto ratio = [&](double value) {
        if (floorCost.cpuMsPerSecond > 0) return value / floorCost.cpuMsPerSecond;
        return value > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    };
    state.counters["bare_qt_cpu_ms_per_s"] = floorCost.cpuMsPerSecond;
    state.counters["bare_qt_wakeups_per_s"] = floorCost.wakeupsPerSecond;
    state.counters["click_mapped_cpu_ms_per_s"] = clickCost.cpuMsPerSecond;
    state.counters["click_mapped_wakeups_per_s"] = clickCost.wakeupsPerSecond;
    state.counters["click_mapped_ratio_to_bare_qt"] = ratio(clickCost.cpuMsPerSecond);
    state.counters["swipe_mapped_cpu_ms_per_s"] = swipeCost.cpuMsPerSecond;
    state.counters["swipe_mapped_wakeups_per_s"] = swipeCost.wakeupsPerSecond;
    state.counters["swipe_mapped_ratio_to_bare_qt"] = ratio(swipeCost.cpuMsPerSecond);
    state.counters["server_cpu_ms_per_s_bare_qt"] = floorCost.serverCpuMsPerSecond;
    state.counters["server_cpu_ms_per_s_click_mapped"] = clickCost.serverCpuMsPerSecond;
    state.counters["server_cpu_ms_per_s_swipe_mapped"] = swipeCost.serverCpuMsPerSecond;
}
BENCHMARK(PointerMotionCostAgainstBareQt)->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// A window under the pointer whose presses and releases are read on a thread of its own, each noted
// with the moment it was read.
class ClickReader {
public:
    ClickReader()
        : client_(ButtonPressMask | ButtonReleaseMask | StructureNotifyMask), thread_([this] { run(); }) {}
    ~ClickReader() {
        stop_ = true;
        thread_.join();
    }
    bool ok() const { return client_.ok(); }
    // Waits for the next event of `type` after `count` of them; when it was read, if it came in time.
    std::optional<std::chrono::steady_clock::time_point> waitFor(int type, int count) {
        std::unique_lock lock(mutex_);
        auto& seen = type == ButtonPress ? presses_ : releases_;
        if (!changed_.wait_for(lock, 2s, [&] { return int(seen.size()) > count; })) return std::nullopt;
        return seen[std::size_t(count)];
    }
    int count(int type) {
        std::lock_guard lock(mutex_);
        return int((type == ButtonPress ? presses_ : releases_).size());
    }

private:
    void run() {
        Display* display = client_.display();
        while (!stop_) {
            if (!XPending(display)) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                ::poll(&fd, 1, 20);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            const auto now = std::chrono::steady_clock::now();
            if (event.type != ButtonPress && event.type != ButtonRelease) continue;
            std::lock_guard lock(mutex_);
            (event.type == ButtonPress ? presses_ : releases_).push_back(now);
            changed_.notify_all();
        }
    }
    X11TestClient client_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::chrono::steady_clock::time_point> presses_, releases_;
    std::thread thread_;
};

// Clicks the middle button `clicks` times over the reader's window; each press's latency (XTest press
// sent to the window reading it) in microseconds.
std::vector<double> clickLatencies(ClickReader& reader, Display* poster, int clicks) {
    std::vector<double> micros;
    for (int i = 0; i < clicks; ++i) {
        const int presses = reader.count(ButtonPress), releases = reader.count(ButtonRelease);
        const auto sent = std::chrono::steady_clock::now();
        XTestFakeButtonEvent(poster, 2, True, CurrentTime);
        XFlush(poster);
        const auto read = reader.waitFor(ButtonPress, presses);
        XTestFakeButtonEvent(poster, 2, False, CurrentTime);
        XFlush(poster);
        if (!read || !reader.waitFor(ButtonRelease, releases)) return {};
        micros.push_back(std::chrono::duration<double, std::micro>(*read - sent).count());
        QThread::msleep(3);
    }
    return micros;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(double(values.size()) * fraction))];
}

} // namespace

// An unmapped button's click through the program: the middle button clicked (XTest) over a window of
// the benchmark's while the program runs with one side-button click mapped, against the same clicks with
// no program running, in blocks taken in turn in one X server; the bare Qt program (the floor) gets a
// block of its own in each turn, as a Qt client on the display costs every click something too.
// Counters: p50 and p99 latency from the press sent to the window reading it, in µs, with and without
// the program (target: at most 20 µs added at p50) and with the floor, and the CPU (µs) and wake-ups
// per click of the program and of the floor.
static void UnmappedClickLatencyThroughProgram(benchmark::State& state) {
    Desktop desktop(Desktop::Road::x11);
    if (!desktop.ok()) {
        state.SkipWithError(desktop.problem().toStdString().c_str());
        return;
    }
    ClickReader reader;
    Display* poster = XOpenDisplay(nullptr);
    if (!reader.ok() || !poster) {
        state.SkipWithError("no window or connection on the X server");
        return;
    }
    XTestFakeMotionEvent(poster, -1, 100, 100, CurrentTime); // over the reader's window
    XSync(poster, False);
    // Short blocks taken in turn many times: the machine's own drift over seconds is larger than what
    // is measured, and it spreads over all three this way.
    constexpr int clicksPerBlock = 75, rounds = 6;
    std::vector<double> alone, withFloor, withProgram;
    long long programNs = 0, programWakeups = 0, floorNs = 0, floorWakeups = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const auto without = clickLatencies(reader, poster, clicksPerBlock);
            {
                BareQtProgram floor(desktop);
                if (!floor.launch()) {
                    state.SkipWithError("the bare Qt program never said it was ready");
                    XCloseDisplay(poster);
                    return;
                }
                QThread::msleep(500);
                const ProcessCost before = costOf(floor.processId());
                const auto with = clickLatencies(reader, poster, clicksPerBlock);
                const ProcessCost after = costOf(floor.processId());
                floorNs += after.cpuNs - before.cpuNs;
                floorWakeups += after.wakeups - before.wakeups;
                withFloor.insert(withFloor.end(), with.begin(), with.end());
            }
            VelmoraProcess program;
            placeIn(program, desktop);
            if (without.empty() || !startWithSideMapping(state, program, sideClick)) {
                if (without.empty()) state.SkipWithError("a click never reached the window");
                XCloseDisplay(poster);
                return;
            }
            const ProcessCost before = costOf(program.processId());
            const auto threadsBefore = switchesByThread(program.processId());
            const auto with = clickLatencies(reader, poster, clicksPerBlock);
            const ProcessCost after = costOf(program.processId());
            if (round == 0) printThreadWakeups("over 75 unmapped clicks", program.processId(), threadsBefore);
            program.stop();
            if (with.empty()) {
                state.SkipWithError("a click never reached the window while the program ran");
                XCloseDisplay(poster);
                return;
            }
            programNs += after.cpuNs - before.cpuNs;
            programWakeups += after.wakeups - before.wakeups;
            alone.insert(alone.end(), without.begin(), without.end());
            withProgram.insert(withProgram.end(), with.begin(), with.end());
        }
    }
    XCloseDisplay(poster);
    const double clicks = double(withProgram.size());
    state.counters["no_program_p50_us"] = percentile(alone, 0.5);
    state.counters["no_program_p99_us"] = percentile(alone, 0.99);
    state.counters["program_p50_us"] = percentile(withProgram, 0.5);
    state.counters["program_p99_us"] = percentile(withProgram, 0.99);
    state.counters["added_p50_us"] = percentile(withProgram, 0.5) - percentile(alone, 0.5);
    state.counters["added_p99_us"] = percentile(withProgram, 0.99) - percentile(alone, 0.99);
    state.counters["program_cpu_us_per_click"] = clicks > 0 ? double(programNs) / 1e3 / clicks : 0;
    state.counters["program_wakeups_per_click"] = clicks > 0 ? double(programWakeups) / clicks : 0;
    const double floorClicks = double(withFloor.size());
    state.counters["bare_qt_p50_us"] = percentile(withFloor, 0.5);
    state.counters["bare_qt_p99_us"] = percentile(withFloor, 0.99);
    state.counters["bare_qt_cpu_us_per_click"] = floorClicks > 0 ? double(floorNs) / 1e3 / floorClicks : 0;
    state.counters["bare_qt_wakeups_per_click"] = floorClicks > 0 ? double(floorWakeups) / floorClicks : 0;
}
BENCHMARK(UnmappedClickLatencyThroughProgram)->Iterations(1)->Unit(benchmark::kSecond);

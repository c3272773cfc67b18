#include "core/PersistenceController.h"
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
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

double rssMB(qint64 pid) {
    return double(procField(pid, "VmRSS:", false)) / 1024.0;
}

// The heap and other private memory, apart from mapped files (code, fonts) the kernel reclaims itself.
double anonymousMB(qint64 pid) {
    return double(procField(pid, "RssAnon:", false)) / 1024.0;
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
// and its widgets are dropped then). Target: after within 3 MB of before. It waits out the 30 s delay,
// so scripts/run-benchmarks leaves it out; run it by name.
static void SettingsWindowOpenAndReleased(benchmark::State& state) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client;
    double open = 0, before = 0, after = 0, anonymousBefore = 0, anonymousAfter = 0;
    for (auto _ : state) {
        VelmoraProcess program;
        program.setQtPlatform("xcb");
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

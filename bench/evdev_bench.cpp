// The evdev button tap over the fake kernel side: a motion event from the reader's read to its
// re-emit on the clone (no main thread involved), and a mapped press from the read to its re-emit
// after the main thread's answer, the main thread idle in its event loop. Reports p50/p99 in
// microseconds and heap allocations per motion event.
// On a kernel with uinput (the test guest of scripts/vm-test), also the program binary itself: from an
// unmapped click's press written to /dev/uinput to its read on the program's clone; and, in the same run,
// Debian's input-remapper on the same mouse for comparison: a remapped button's press to its read on
// input-remapper's output device, and the same unmapped click to its read on its forwarding device.
// Each also as far as the kernel's stamp of the re-emit (the reader's own wake-up left out), and, first,
// the same road through a forwarder that does nothing but pass frames on: the floor of the figures.
#include "platform/linux/EvdevMouseEventTaps.h"

#include "support/InputRemapper.h"
#include "support/VelmoraProcess.h"
#include "vm/KernelInput.h"

#include "support/AllocationCounter.h"
#include "support/FakeInputKernel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using EvdevBenchClock = std::chrono::steady_clock;
const std::string evdevBenchMouse = "/dev/input/event7";

// One grabbed mouse, its tap answering `pass` to presses of the middle button.
struct EvdevRig {
    FakeInputKernel kernel;
    std::atomic<std::int64_t> readAt{0}, writtenAt{0};
    std::atomic<std::uint64_t> writes{0};
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<MouseEventTap> tap;

    EvdevRig() {
        EvdevMouseNode node;
        node.devnode = evdevBenchMouse;
        node.name = QStringLiteral("Bench Mouse");
        node.vendorID = 0x046d;
        kernel.plugMouse(node);
        kernel.setRecording(false);
        kernel.readObserver = [this] { readAt = now(); };
        kernel.writeObserver = [this](const input_event*, std::size_t) {
            writtenAt = now();
            ++writes;
        };
        taps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel);
        tap = taps->createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                              [](const MouseEvent&) { return TapDisposition::pass; });
        tap->setInterceptedButtons({false, {2}});
        tap->attach();
        FakeInputKernel::waitFor([&] { return kernel.isGrabbed(evdevBenchMouse); });
    }
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(EvdevBenchClock::now().time_since_epoch())
            .count();
    }
    // Sends the frame and waits for its re-emit; the latency from read to re-emit in microseconds.
    double roundTrip(const input_event* events, std::size_t count, bool runMainLoop) {
        const std::uint64_t before = writes;
        kernel.sendRaw(evdevBenchMouse, events, count);
        while (writes == before) {
            if (runMainLoop) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        }
        return double(writtenAt - readAt) / 1000.0;
    }
};

double evdevPercentile(std::vector<double>& micros, int percent) {
    std::sort(micros.begin(), micros.end());
    return micros[std::min(micros.size() - 1, micros.size() * std::size_t(percent) / 100)];
}

void evdevReportPercentiles(benchmark::State& state, std::vector<double>& micros,
                            const std::string& prefix = {}) {
    if (micros.empty()) return;
    state.counters[prefix + "p50_us"] = evdevPercentile(micros, 50);
    state.counters[prefix + "p99_us"] = evdevPercentile(micros, 99);
}

// A real-kernel road's figures in microseconds, for the comparison that runs after it: the program's
// and the bare forwarder's (the floor of that comparison).
struct RealKernelFigures {
    double p50 = 0, p99 = 0, emittedP99 = 0;
};
std::optional<RealKernelFigures> realKernelProgram, realKernelFloor;

input_event evdevBenchEvent(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

void BM_EvdevMotionReadToReemit(benchmark::State& state) {
    EvdevRig rig;
    const input_event motion[] = {evdevBenchEvent(EV_REL, REL_X, 1), evdevBenchEvent(EV_REL, REL_Y, -1),
                                  evdevBenchEvent(EV_SYN, SYN_REPORT, 0)};
    for (int i = 0; i < 1000; ++i) // warm: the clone and the buffers exist
        rig.roundTrip(motion, 3, false);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    const std::uint64_t allocationsBefore = bench::heapAllocations();
    std::uint64_t events = 0;
    for (auto _ : state) {
        const double latency = rig.roundTrip(motion, 3, false);
        if (micros.size() < micros.capacity()) micros.push_back(latency);
        ++events;
    }
    state.counters["allocs_per_motion"] =
        double(bench::heapAllocations() - allocationsBefore) / double(events);
    evdevReportPercentiles(state, micros);
}
BENCHMARK(BM_EvdevMotionReadToReemit)->Iterations(20000);

void BM_EvdevMappedPressReadToDecision(benchmark::State& state) {
    EvdevRig rig;
    const input_event press[] = {evdevBenchEvent(EV_KEY, BTN_MIDDLE, 1),
                                 evdevBenchEvent(EV_SYN, SYN_REPORT, 0)};
    const input_event release[] = {evdevBenchEvent(EV_KEY, BTN_MIDDLE, 0),
                                   evdevBenchEvent(EV_SYN, SYN_REPORT, 0)};
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        micros.push_back(rig.roundTrip(press, 2, true));
        state.PauseTiming();
        rig.roundTrip(release, 2, true);
        state.ResumeTiming();
    }
    evdevReportPercentiles(state, micros);
}
BENCHMARK(BM_EvdevMappedPressReadToDecision)->Iterations(5000);

// Real clicks come a hand apart: each measured press meets a road at rest, not one still busy with the
// release before it. Nothing is lost without the pause (the real-kernel tests click milliseconds apart);
// both programs get the same one, so both wake from idle alike.
constexpr std::chrono::milliseconds kRealKernelClickGap{40};
// Clicks before the measured ones: the first after the grab meets a cold road (a hundred times slower
// than the rest under emulation), and input-remapper's first clicks go out before it is measured too.
constexpr int kRealKernelWarmClicks = 5;

// Keeps every processor of the emulated machine from halting while the clicks are measured, with one
// spinning thread each at the scheduler's idle class, which runs only when nothing else wants it. A
// halted emulated processor takes the host's scheduler to wake (milliseconds, where real hardware takes
// microseconds), which put most of a fast reader's tail and little of a slow one's. The same for all the
// real-kernel figures below.
class AwakeProcessors {
public:
    AwakeProcessors() {
        const long count = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
        for (long i = 0; i < count; ++i)
            spinners_.emplace_back([this] {
                const sched_param idle{};
                ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &idle);
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~AwakeProcessors() {
        stop_ = true;
        for (auto& spinner : spinners_)
            spinner.join();
    }
    AwakeProcessors(const AwakeProcessors&) = delete;
    AwakeProcessors& operator=(const AwakeProcessors&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

// One press's latency in microseconds: from its write to /dev/uinput to its read on the output node
// (`total`), and to the kernel's stamp of its re-emit there (`emitted`: the reader's wake-up left out).
struct RealKernelPress {
    double total = 0, emitted = 0;
};

// One click in through the mouse, out as `out` on the reader's node: the press's latencies, or none when
// a press or release did not come out. The same for both programs.
std::optional<RealKernelPress> realKernelClick(UinputMouse& mouse, EventNodeReader& reader, int in, int out) {
    const input_event* press = nullptr;
    const auto comesOut = [&](int value) {
        return reader.readUntil([&](const input_event& e) {
            const bool matches = e.type == EV_KEY && e.code == out && e.value == value;
            if (matches && value) press = &e;
            return matches;
        });
    };
    const auto micros = [](EvdevBenchClock::duration d) {
        return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()) / 1000.0;
    };
    const auto written = EvdevBenchClock::now();
    mouse.button(in, true);
    if (!comesOut(1)) return std::nullopt;
    RealKernelPress latency;
    latency.total = micros(EvdevBenchClock::now() - written);
    // The reader stamps on the steady clock.
    const auto stamped =
        std::chrono::seconds(press->input_event_sec) + std::chrono::microseconds(press->input_event_usec);
    latency.emitted = micros(stamped - written.time_since_epoch());
    mouse.button(in, false);
    if (!comesOut(0)) return std::nullopt;
    std::this_thread::sleep_for(kRealKernelClickGap);
    return latency;
}

// The warm-up clicks, then one measured click per iteration, all with the processors kept awake; the
// presses' latencies, or none after an error (the state says which).
struct RealKernelClicks {
    std::vector<double> total, emitted;
};
std::optional<RealKernelClicks> measureRealKernelClicks(benchmark::State& state, UinputMouse& mouse,
                                                        EventNodeReader& reader, const std::string& where) {
    const AwakeProcessors awake;
    const std::string lost = "a click never came out of " + where;
    for (int i = 0; i < kRealKernelWarmClicks; ++i)
        if (!realKernelClick(mouse, reader, BTN_RIGHT, BTN_RIGHT)) {
            state.SkipWithError(lost.c_str());
            return std::nullopt;
        }
    RealKernelClicks clicks;
    for (auto _ : state) {
        const auto click = realKernelClick(mouse, reader, BTN_RIGHT, BTN_RIGHT);
        if (!click) {
            state.SkipWithError(lost.c_str());
            return std::nullopt;
        }
        clicks.total.push_back(click->total);
        clicks.emitted.push_back(click->emitted);
    }
    return clicks;
}

// Reports the clicks' percentiles, to the reader and as re-emitted, and returns them.
RealKernelFigures reportRealKernelClicks(benchmark::State& state, RealKernelClicks clicks) {
    evdevReportPercentiles(state, clicks.total);
    evdevReportPercentiles(state, clicks.emitted, "emitted_");
    return {evdevPercentile(clicks.total, 50), evdevPercentile(clicks.total, 99),
            evdevPercentile(clicks.emitted, 99)};
}

void BM_RealKernelPressToClone(benchmark::State& state) {
    const QString name = QStringLiteral("Acme USB Mouse");
    UinputMouse mouse(name, 0x1234, 0x5678);
    VelmoraProcess program;
    if (!mouse.ok() || !program.start() ||
        !program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse.node()) ||
        !program.waitForLog(QStringLiteral("Velmora ready"))) {
        state.SkipWithError(("the program did not grab the uinput mouse: " + mouse.problem() + program.log())
                                .toStdString()
                                .c_str());
        return;
    }
    const auto node = eventNodeNamed(QStringLiteral("Velmora virtual mouse (%1)").arg(name));
    if (!node) {
        state.SkipWithError("no clone of the uinput mouse");
        return;
    }
    EventNodeReader clone(*node);
    const auto clicks = measureRealKernelClicks(state, mouse, clone, "the clone");
    if (!clicks) return;
    realKernelProgram = reportRealKernelClicks(state, *clicks);
}

// The least a reader can do on the same road: a process that grabs the mouse's node and writes each batch
// it reads, as it is, to a uinput mouse in one write. The same two wake-ups as a program's road, each
// into another address space as a program's are, and no work between them: the floor any program's
// figure stands on, in the same run.
class BareForwarder {
public:
    BareForwarder(const QString& from, const UinputMouse& to) {
        fd_ = ::open(from.toUtf8().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        stop_ = ::eventfd(0, EFD_CLOEXEC);
        if (fd_ < 0 || stop_ < 0 || ::ioctl(fd_, EVIOCGRAB, 1) != 0) return;
        child_ = ::fork();
        if (child_ == 0) forward(to); // never returns
    }
    ~BareForwarder() {
        if (child_ > 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t ignored = ::write(stop_, &one, sizeof one);
            ::waitpid(child_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
        if (stop_ >= 0) ::close(stop_);
    }
    BareForwarder(const BareForwarder&) = delete;
    BareForwarder& operator=(const BareForwarder&) = delete;
    bool ok() const { return child_ > 0; }

private:
    // In the child: nothing but what is safe after a fork of a process with threads.
    [[noreturn]] void forward(const UinputMouse& to) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        input_event batch[64];
        for (;;) {
            pollfd fds[2] = {{stop_, POLLIN, 0}, {fd_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[0].revents) ::_exit(0);
            const ssize_t n = ::read(fd_, batch, sizeof batch);
            if (n > 0) to.sendFrames(batch, std::size_t(n) / sizeof(input_event));
        }
    }

    int fd_ = -1, stop_ = -1;
    pid_t child_ = -1;
};

void BM_RealKernelPressThroughBareForwarder(benchmark::State& state) {
    UinputMouse mouse(QStringLiteral("Acme Bare Mouse"), 0x1234, 0x5679);
    UinputMouse out(QStringLiteral("Acme Forwarded Mouse"), 0x1234, 0x567a);
    if (!mouse.ok() || !out.ok()) {
        state.SkipWithError(("no uinput mouse: " + mouse.problem() + out.problem()).toStdString().c_str());
        return;
    }
    BareForwarder forwarder(mouse.node(), out);
    if (!forwarder.ok()) {
        state.SkipWithError("the bare forwarder could not grab its mouse");
        return;
    }
    EventNodeReader reader(out.node());
    const auto clicks = measureRealKernelClicks(state, mouse, reader, "the forwarder");
    if (!clicks) return;
    realKernelFloor = reportRealKernelClicks(state, *clicks);
}

// The device name of an event node.
QString eventNodeName(const QString& node) {
    QFile nameFile(QStringLiteral("/sys/class/input/") + node.section(QLatin1Char('/'), -1) +
                   QStringLiteral("/device/name"));
    return nameFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(nameFile.readAll().trimmed()) : QString();
}

// The event nodes whose device names start with the prefix.
std::vector<QString> eventNodesNamedFrom(const QString& prefix) {
    std::vector<QString> nodes;
    const QDir inputs(QStringLiteral("/sys/class/input"));
    for (const QString& entry : inputs.entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::System)) {
        QFile nameFile(inputs.filePath(entry + QStringLiteral("/device/name")));
        if (nameFile.open(QIODevice::ReadOnly) && nameFile.readAll().startsWith(prefix.toUtf8()))
            nodes.push_back(QStringLiteral("/dev/input/") + entry);
    }
    return nodes;
}

// Presses and releases the button until its press comes out as `out` on one of input-remapper's devices
// (it makes them once its injection runs); that device's node.
std::optional<QString> inputRemapperNodeOf(UinputMouse& mouse, int in, int out) {
    std::map<QString, std::unique_ptr<EventNodeReader>> readers;
    std::optional<QString> found;
    pollUntil(
        [&] {
            for (const QString& node : eventNodesNamedFrom(QStringLiteral("input-remapper")))
                if (!readers.count(node)) readers[node] = std::make_unique<EventNodeReader>(node);
            mouse.button(in, true);
            mouse.button(in, false);
            for (auto& [node, reader] : readers) {
                reader->settle(Milliseconds(200));
                if (reader->count(EV_KEY, out, 1) > 0) found = node;
            }
            return found.has_value();
        },
        Milliseconds(60000));
    return found;
}

// The same mouse under input-remapper instead of the program, measured as above: its extra button
// remapped to the side button (read on input-remapper's output device), and the unmapped right click
// (read on its forwarding device). The ratios set the program's p99 against input-remapper's nearer road.
void BM_RealKernelPressToInputRemapper(benchmark::State& state) {
    const QString name = QStringLiteral("Acme USB Mouse");
    UinputMouse mouse(name, 0x1234, 0x5678);
    if (!mouse.ok()) {
        state.SkipWithError(("no uinput mouse: " + mouse.problem()).toStdString().c_str());
        return;
    }
    bench::InputRemapper remapper;
    // Its documented preset format: the key event "type,code,value" to the symbol and the device kind
    // it goes out on.
    const QJsonObject preset{{QStringLiteral("mapping"), QJsonObject{{QStringLiteral("1,%1,1").arg(BTN_EXTRA),
                                                                      QJsonArray{QStringLiteral("BTN_SIDE"),
                                                                                 QStringLiteral("mouse")}}}}};
    if (!remapper.start(name, QStringLiteral("bench"), preset)) {
        state.SkipWithError(("input-remapper did not start injecting: " + remapper.problem() +
                             "\ninput-remapper-service said:\n" + remapper.log())
                                .toStdString()
                                .c_str());
        return;
    }
    const auto mappedNode = inputRemapperNodeOf(mouse, BTN_EXTRA, BTN_SIDE);
    const auto forwardedNode = inputRemapperNodeOf(mouse, BTN_RIGHT, BTN_RIGHT);
    if (!mappedNode || !forwardedNode) {
        const auto nodes = eventNodesNamedFrom(QStringLiteral("input-remapper"));
        state.SkipWithError(("input-remapper injects, but no " +
                             QString::fromLatin1(mappedNode ? "forwarded" : "remapped") +
                             " click came out of its devices: " +
                             QStringList(nodes.begin(), nodes.end()).join(QLatin1Char(' ')) +
                             "\ninput-remapper-service said:\n" + remapper.log())
                                .toStdString()
                                .c_str());
        return;
    }
    state.SetLabel(("remapped out on \"" + eventNodeName(*mappedNode) + "\", forwarded on \"" +
                    eventNodeName(*forwardedNode) + "\"")
                       .toStdString());
    EventNodeReader mapped(*mappedNode), forwarded(*forwardedNode);
    const AwakeProcessors awake;
    for (int i = 0; i < kRealKernelWarmClicks; ++i)
        if (!realKernelClick(mouse, mapped, BTN_EXTRA, BTN_SIDE) ||
            !realKernelClick(mouse, forwarded, BTN_RIGHT, BTN_RIGHT)) {
            state.SkipWithError("a click never came out of input-remapper's devices");
            return;
        }
    std::vector<double> mappedMicros, mappedEmitted, forwardedMicros;
    for (auto _ : state) {
        const auto mappedClick = realKernelClick(mouse, mapped, BTN_EXTRA, BTN_SIDE);
        const auto forwardedClick = realKernelClick(mouse, forwarded, BTN_RIGHT, BTN_RIGHT);
        if (!mappedClick || !forwardedClick) {
            state.SkipWithError("a click never came out of input-remapper's devices");
            break;
        }
        mappedMicros.push_back(mappedClick->total);
        mappedEmitted.push_back(mappedClick->emitted);
        forwardedMicros.push_back(forwardedClick->total);
    }
    if (state.error_occurred()) return;
    evdevReportPercentiles(state, mappedMicros, "remapped_");
    evdevReportPercentiles(state, mappedEmitted, "remapped_emitted_");
    evdevReportPercentiles(state, forwardedMicros, "forwarded_");
    if (!realKernelProgram) return; // the program's run failed or was filtered out
    const double programP99 = realKernelProgram->p99;
    const double remappedP99 = evdevPercentile(mappedMicros, 99);
    const double forwardedP99 = evdevPercentile(forwardedMicros, 99);
    const double nearerP99 = std::min(remappedP99, forwardedP99);
    state.counters["velmora_p99_us"] = programP99;
    state.counters["ratio_p99_remapped"] = programP99 / remappedP99;
    state.counters["ratio_p99_forwarded"] = programP99 / forwardedP99;
    state.counters["ratio_p99"] = programP99 / nearerP99;
    // Each program's own share: up to the kernel's stamp of its re-emit, the reader's wake-up left out.
    state.counters["velmora_emitted_p99_us"] = realKernelProgram->emittedP99;
    state.counters["ratio_p99_emitted"] = realKernelProgram->emittedP99 / evdevPercentile(mappedEmitted, 99);
    if (!realKernelFloor) return;
    // What a program that did nothing but pass frames on would score: how near the floor the target is.
    state.counters["floor_ratio_p99"] = realKernelFloor->p99 / nearerP99;
    // Each program's time beyond the floor's, set against each other: what the programs themselves add
    // to the kernel's road, which the emulator slows far more than it slows a program's own work.
    const double nearerP50 =
        std::min(evdevPercentile(mappedMicros, 50), evdevPercentile(forwardedMicros, 50));
    state.counters["over_floor_ratio_p50"] =
        (realKernelProgram->p50 - realKernelFloor->p50) / (nearerP50 - realKernelFloor->p50);
    state.counters["over_floor_ratio_p99"] =
        (programP99 - realKernelFloor->p99) / (nearerP99 - realKernelFloor->p99);
}

// Registered everywhere; where the kernel has no writable uinput (build machines) each says so instead of
// running. The comparison runs after the program's. Enough clicks that a p99 is not the second-slowest of a
// few: one slow moment of the emulator then moves it far.
constexpr int kRealKernelClicks = 500;
template <void (*Measure)(benchmark::State&)> void realKernelOnly(benchmark::State& state) {
    if (::access("/dev/uinput", W_OK) != 0) {
        const std::string why = "cannot run here: /dev/uinput is not writable (" +
                                std::string(std::strerror(errno)) +
                                "); scripts/vm-test runs it on a real kernel";
        state.SkipWithError(why.c_str());
        for (auto _ : state) {
        }
        return;
    }
    Measure(state);
}
const bool evdevRealKernelRegistered =
    benchmark::RegisterBenchmark("BM_RealKernelPressThroughBareForwarder",
                                 realKernelOnly<BM_RealKernelPressThroughBareForwarder>)
        ->Iterations(kRealKernelClicks)
        ->UseRealTime() &&
    benchmark::RegisterBenchmark("BM_RealKernelPressToClone", realKernelOnly<BM_RealKernelPressToClone>)
        ->Iterations(kRealKernelClicks)
        ->UseRealTime() &&
    benchmark::RegisterBenchmark("BM_RealKernelPressToInputRemapper",
                                 realKernelOnly<BM_RealKernelPressToInputRemapper>)
        ->Iterations(kRealKernelClicks)
        ->UseRealTime();

} // namespace

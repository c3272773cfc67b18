// The evdev button tap over the fake kernel side: a motion event from the reader's read to its
// re-emit on the clone (no main thread involved), and a mapped press from the read to its re-emit
// after the main thread's answer, the main thread idle in its event loop. Reports p50/p99 in
// microseconds and heap allocations per motion event.
// On a kernel with uinput (the test guest of scripts/vm-test), also the program binary itself: from an
// unmapped click's press written to /dev/uinput to its read on the program's clone.
#include "platform/linux/EvdevMouseEventTaps.h"

#include "support/VelmoraProcess.h"
#include "vm/KernelInput.h"

#include "support/AllocationCounter.h"
#include "support/FakeInputKernel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

void evdevReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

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

void BM_RealKernelPressToClone(benchmark::State& state) {
    const QString name = QStringLiteral("Acme USB Mouse");
    UinputMouse mouse(name, 0x1234, 0x5678);
    VelmoraProcess program;
    if (!mouse.ok() || !program.start() ||
        !program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse.node())) {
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
    const auto comesOut = [&](int value) {
        return clone.readUntil([&](const input_event& e) {
            return e.type == EV_KEY && e.code == BTN_RIGHT && e.value == value;
        });
    };
    std::vector<double> micros;
    for (auto _ : state) {
        const auto written = EvdevBenchClock::now();
        mouse.button(BTN_RIGHT, true);
        const bool out = comesOut(1);
        micros.push_back(double(
            std::chrono::duration_cast<std::chrono::microseconds>(EvdevBenchClock::now() - written).count()));
        state.PauseTiming();
        mouse.button(BTN_RIGHT, false);
        const bool released = comesOut(0);
        // Clicks a hand apart: the program drops a press that follows its button's release too soon.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        state.ResumeTiming();
        if (!out || !released) {
            state.SkipWithError("a click never came out of the clone");
            break;
        }
    }
    evdevReportPercentiles(state, micros);
}
// Only where the kernel has uinput; build machines have none.
const bool evdevRealKernelRegistered =
    ::access("/dev/uinput", W_OK) == 0 &&
    benchmark::RegisterBenchmark("BM_RealKernelPressToClone", BM_RealKernelPressToClone)
        ->Iterations(200)
        ->UseRealTime();

} // namespace

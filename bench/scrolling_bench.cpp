// Smooth scrolling: the engine's ingest and tick; one frame from the clock's tick to the event written
// on the scroll device (the real uinput writer over a device-file stub that stamps the write), with
// heap allocations in the steady state; and the frame clock's interval jitter at 60 Hz.
#include "core_kit/Clock.h"
#include "platform/DeviceFiles.h"
#include "platform/linux/FrameClockDisplayLink.h"
#include "platform/linux/UinputScrollDevice.h"
#include "platform/sim/SimDisplayLink.h"
#include "platform/sim/SimScrollWheelTaps.h"
#include "scrolling/SmoothScrollService.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace velmora;

namespace {

using ScrollBenchClock = std::chrono::steady_clock;

// Keeps fractions: 1,500 ns comes out as 1.5.
double scrollBenchMicros(ScrollBenchClock::time_point from, ScrollBenchClock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Sorts the caller's vector in place. With no values it sets no counters, and size() - 1 below
// cannot wrap.
void scrollBenchPercentiles(benchmark::State& state, std::vector<double>& values, const char* unit) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        // Takes the value at rank q * n, rounded down: of 179 values, p50 is index 89 and p99
        // index 177. The min keeps the index inside the vector.
        return values[std::min(values.size() - 1, std::size_t(q * values.size()))];
    };
    state.counters[std::string("p50_") + unit] = at(0.50);
    state.counters[std::string("p99_") + unit] = at(0.99);
    state.counters[std::string("max_") + unit] = values.back();
}

// A device-file side that accepts the uinput set-up and stamps each write; it allocates nothing.
class ScrollBenchFiles final : public DeviceFiles {
public:
    int open(const std::string&, Mode) override { return 3; }
    int ioctl(int, unsigned long, void*) override { return 0; }
    long read(int, void*, std::size_t) override { return -11; }
    long write(int, const void*, std::size_t size) override {
        // A frame that writes more than once keeps the stamp of its last write. Returning the full
        // size reports a complete write.
        writtenAt = ScrollBenchClock::now();
        ++writes;
        return long(size);
    }
    void close(int) override {}
    int poll(DevicePollEntry*, std::size_t, int) override { return 0; }
    bool canAccess(const std::string&, bool) override { return true; }
    bool exists(const std::string&) override { return true; }

    ScrollBenchClock::time_point writtenAt;
    std::uint64_t writes = 0;
};

// Time is simulated: each iteration is one 60 Hz frame, with a notch fed in on frames 0, 8, 16 and
// so on, so most ticks run without new input.
void BM_ScrollEngineIngestAndTick(benchmark::State& state) {
    SmoothScrollEngine engine;
    double now = 0;
    int frame = 0;
    const std::uint64_t before = bench::heapAllocations();
    for (auto _ : state) {
        now += 1.0 / 60;
        if (frame++ % 8 == 0) benchmark::DoNotOptimize(engine.ingest(0, 1, 33.6, 2.7, now));
        benchmark::DoNotOptimize(engine.tick(4.35, now, 1.0));
    }
    state.counters["allocs_per_iter"] = double(bench::heapAllocations() - before) /
                                        double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ScrollEngineIngestAndTick);

void BM_ScrollFrameTickToEmittedEvent(benchmark::State& state) {
    ScrollBenchFiles files;
    auto device = std::make_shared<UinputScrollDevice>(files);
    // Set up before the loop, so the device's preparation is in neither the latencies nor the
    // allocation count.
    device->prepare();
    UinputScrollEventPoster poster(device);
    ManualClock clock;
    SimScrollWheelTaps taps;
    SimDisplayLinkProvider links;
    SmoothScrollService::Environment env;
    env.clock = &clock;
    env.taps = &taps;
    env.displayLinks = &links;
    env.poster = &poster;
    // Declared after everything its environment points to, so it is destroyed before them.
    SmoothScrollService service(env, SmoothScrollHost::standalone());
    service.start();
    ScrollWheelEvent notch;
    notch.lineY = 1;
    std::vector<double> micros;
    // Room for one latency per iteration, so push_back never reallocates during the run.
    micros.reserve(std::size_t(state.max_iterations));
    std::uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 delivers a notch too, so there is scrolling to animate before the link first
        // fires.
        if (frame++ % 6 == 0) { // the hand keeps turning the wheel: every frame moves
            state.PauseTiming();
            taps.lastTap->deliver(notch);
            state.ResumeTiming();
        }
        clock.advance(1.0 / 60);
        // Both counts are read right before the tick, so the notch's delivery above stays out of
        // them.
        const std::uint64_t writes = files.writes;
        const std::uint64_t allocsBefore = bench::heapAllocations();
        const auto tickAt = ScrollBenchClock::now();
        links.lastLink->fire(clock.uptime());
        allocations += bench::heapAllocations() - allocsBefore;
        // A frame that wrote nothing leaves an old stamp in writtenAt, so only frames that raised
        // the write count give a latency. The "emitted" counter tells how many did.
        if (files.writes != writes) micros.push_back(scrollBenchMicros(tickAt, files.writtenAt));
    }
    scrollBenchPercentiles(state, micros, "us");
    state.counters["emitted"] = double(micros.size());
    state.counters["allocs_per_frame"] =
        double(allocations) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ScrollFrameTickToEmittedEvent)->Iterations(20000);

// Runs in real time: 180 frames give 179 intervals and take about three seconds.
void BM_ScrollFrameClockJitterAt60Hz(benchmark::State& state) {
    for (auto _ : state) {
        constexpr int frames = 180;
        std::vector<ScrollBenchClock::time_point> stamps;
        stamps.reserve(frames);
        std::mutex mutex;
        std::condition_variable done;
        // Declared after the stamps, mutex and condition its handler uses, so it is destroyed
        // while they are still there.
        FrameClockDisplayLink link(60);
        link.setFrameHandler([&](double) {
            std::lock_guard lock(mutex);
            stamps.push_back(ScrollBenchClock::now());
            // Tested for equality, so a frame that still arrives after the 180th does not stop the
            // link again.
            if (stamps.size() == std::size_t(frames)) {
                link.stop();
                done.notify_one();
            }
        });
        link.start();
        // Held until the end of the iteration, so a late frame cannot append while the stamps are
        // read. It is released before the link is destroyed, so a handler waiting for the mutex
        // can finish. The predicate covers frames that all came before the wait began.
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return stamps.size() >= std::size_t(frames); });
        std::vector<double> jitter;
        // The distance from the ideal 16,666.7 µs, early or late alike, in ms: an interval of
        // 17,166.7 µs gives 0.5.
        for (std::size_t i = 1; i < stamps.size(); ++i)
            jitter.push_back(std::abs(scrollBenchMicros(stamps[i - 1], stamps[i]) - 1e6 / 60) / 1000);
        scrollBenchPercentiles(state, jitter, "jitter_ms");
    }
}
// One iteration is enough, and the counters are set inside the loop, so a further one would
// overwrite them.
BENCHMARK(BM_ScrollFrameClockJitterAt60Hz)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

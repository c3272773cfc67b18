// The monitor's full path through its button tap for a down, a drag and an up, with 50 registered
// handlers. Reports time per event and heap allocations per drag event (diagnostics off).
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/sim/SimMouseEventTaps.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace velmora;

namespace {

// This coroutine finishes without waiting on anything, so a handler that fires adds next to
// nothing of its own to the monitor's time.
QCoro::Task<void> noAction() {
    co_return;
}

// Member order matters: the scheduler is built on the clock, and the monitor is given pointers to
// the four members above it. Being last, it is destroyed first, while they still exist.
struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimMouseEventTaps taps;
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    std::unique_ptr<MouseEventMonitor> monitor;

    Rig() {
        MouseEventMonitor::Environment env;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.taps = &taps;
        env.modifierHolds = &holds;
        env.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(env);
        // 50 handlers: clicks, swipes and long presses spread over buttons 2..9, some device-bound.
        for (int i = 0; i < 50; ++i) {
            // Button 3, the one both benchmarks press, gets i = 1, 9, 17, 25, 33, 41 and 49: three
            // swipes, two clicks and two long presses. The device-bound routing falls on the same
            // i as the click case, so swipes and long presses take any device.
            const auto button = static_cast<std::int16_t>(2 + i % 8);
            const auto routing = i % 3 == 0 ? HandlerRoutingScope::device(QStringLiteral("dev-%1").arg(i))
                                            : HandlerRoutingScope::any();
            const HandlerExecute execute = [] { return noAction(); };
            switch (i % 3) {
            case 0:
                monitor->registerHandler(QUuid::createUuid(),
                                         {button, std::uint32_t(i % 2 ? 0x100 : 0), std::int16_t(1 + i % 2),
                                          routing, false, execute});
                break;
            case 1:
                monitor->registerSwipeHandler(
                    QUuid::createUuid(), {button, static_cast<SwipeDirection>(i % 4),
                                          static_cast<SwipeTriggerMode>(i % 3), routing, false, execute});
                break;
            default:
                monitor->registerLongPressHandler(QUuid::createUuid(), {button, routing, false, execute});
            }
        }
        // Runs what registration left due, so it isn't charged to the first measured event.
        scheduler.runDue();
    }
};

void BM_MonitorDownDragUp(benchmark::State& state) {
    Rig rig;
    constexpr int kDrags = 20;
    for (auto _ : state) {
        // The clock stands still from the down to the up; the drags end at (120, 10), where the
        // button is released.
        benchmark::DoNotOptimize(rig.taps.down(3, {0, 0}));
        for (int i = 1; i <= kDrags; ++i)
            benchmark::DoNotOptimize(rig.taps.drag(3, {i * 6.0, i * 0.5}));
        benchmark::DoNotOptimize(rig.taps.up(3, {kDrags * 6.0, 10}));
        state.PauseTiming();
        rig.taps.clearRecords();
        // A second passes between gestures, and what falls due in it runs outside the timed part.
        rig.clock.advance(1.0);
        rig.scheduler.runDue();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kDrags + 2));
}
BENCHMARK(BM_MonitorDownDragUp);

void BM_MonitorDragOnly(benchmark::State& state) {
    Rig rig;
    // Pressed once and never released, before the allocation count is read, so the loop measures
    // drags alone.
    rig.taps.down(3, {0, 0});
    double x = 0;
    std::uint64_t drags = 0;
    const auto before = bench::heapAllocations();
    for (auto _ : state) {
        x += 0.001;
        benchmark::DoNotOptimize(rig.taps.drag(3, {5 + x, 1}));
        ++drags;
        // Pausing the timer has a cost of its own, so the records are cleared only once in 4,096
        // drags.
        if (drags % 4096 == 0) {
            state.PauseTiming();
            rig.taps.clearRecords(); // the sim's own record of deliveries, not the monitor's work
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_drag"] = double(bench::heapAllocations() - before) / double(drags ? drags : 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonitorDragOnly);

} // namespace

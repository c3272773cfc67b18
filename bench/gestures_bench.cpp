// One press, a drag and a release through the press lifecycle and swipe engines, as the
// monitor drives them per event. Reports time per event and heap allocations per drag event.
#include "mouse_input/ActiveSwipeSession.h"
#include "mouse_input/ButtonLifecycleCoordinator.h"
#include "mouse_input/SwipeSemanticsEngine.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace velmora;

namespace {

// Timers are never due within one sequence; the engines only need ids back.
class IdleScheduler final : public Scheduler {
public:
    TimerId schedule(double, std::function<void()>) override { return ++next_; }
    void cancel(TimerId) override {}

private:
    TimerId next_ = 0;
};

constexpr int kDragEvents = 64;

void BM_DownDragUp(benchmark::State& state) {
    IdleScheduler scheduler;
    ButtonLifecycleCoordinator coordinator(ButtonLifecycleEngine::Config::physical(), scheduler);
    const SwipeSemanticsEngine semantics;
    const ButtonLifecycleKey key{QString("device-1"), 3};
    const std::optional<QString> device = key.deviceID;
    const InputRoute route = InputRoute::device(*device);
    int outputs = 0;
    const ButtonLifecycleEngine::OutputHandler onOutput = [&outputs](const ButtonLifecycleEngine::Output&) {
        ++outputs;
    };
    std::uint64_t dragAllocations = 0;
    double now = 0;

    for (auto _ : state) {
        coordinator.press(key, {3, 0, 1, route, true, true}, onOutput);
        ActiveSwipeSession session(3, {500, 500});
        const std::uint64_t before = bench::heapAllocations();
        for (int i = 1; i <= kDragEvents; ++i) {
            const QPointF point(500 + i * 3.0, 500 + (i % 3));
            now += 0.008;
            if (i == 4) coordinator.cancelLongPress(device, 3); // the drag passed 10 points
            const auto phase = coordinator.phase(device, 3);
            benchmark::DoNotOptimize(phase);
            benchmark::DoNotOptimize(session.evaluate(SwipeTriggerMode::onThreshold, point, now));
            benchmark::DoNotOptimize(session.evaluate(SwipeTriggerMode::onInterval, point, now));
        }
        dragAllocations += bench::heapAllocations() - before;
        const auto swipe = semantics.classify(session.latestPoint.x() - session.startPoint.x(),
                                              session.latestPoint.y() - session.startPoint.y());
        benchmark::DoNotOptimize(swipe);
        coordinator.discard(device, 3); // the swipe took the press over
        now += 0.5;
    }
    const double events = double(state.iterations()) * (kDragEvents + 2);
    state.SetItemsProcessed(std::int64_t(events));
    state.counters["ns_per_event"] =
        benchmark::Counter(events, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_drag_event"] =
        double(dragAllocations) / (double(state.iterations()) * kDragEvents);
    benchmark::DoNotOptimize(outputs);
}
BENCHMARK(BM_DownDragUp);

} // namespace

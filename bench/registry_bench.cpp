#include "support/DispatcherOverStore.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/MouseHandlerRegistry.h"
#include "platform/Platform.h"
#include "platform/sim/SimMouseEventTaps.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// In MB (10^6 bytes); the kernel's kB are 1,024 bytes.
double registryRssMB() {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0 / 1e6;
    return 0;
}

// A registry over a private store and monitor, as the tests build it.
struct Registry : bench::DispatcherOverStore {
    static ActionMapping click(int index, const QString& device) {
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.name = QStringLiteral("m%1").arg(index);
        row.triggerType = QStringLiteral("mouse");
        row.triggerData =
            QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":%2,"modifiers":%3,"type":"click"}})")
                .arg(3 + index % 8)
                .arg(1 + (index / 8) % 2)
                .arg(index / 16);
        row.actionType = QStringLiteral("mediaControl");
        row.actionData = QStringLiteral(R"({"controlType":"playPause"})");
        row.deviceID = device;
        return row;
    }
};

void BM_LoadThousandStoredMappings(benchmark::State& state) {
    Registry registry;
    StoreContext& context = registry.persistence.viewContext();
    for (int i = 0; i < 1000; ++i) {
        ActionMapping row = Registry::click(i, QStringLiteral("L1"));
        context.insert(row);
    }
    context.save();
    for (auto _ : state)
        registry.dispatcher->loadDeviceMappings(QStringLiteral("L1"), {QStringLiteral("L1")});
    if (registry.dispatcher->registrationCount() != 1000) state.SkipWithError("not every mapping registered");
}
BENCHMARK(BM_LoadThousandStoredMappings)->Unit(benchmark::kMillisecond);

// The first start over 50,000 rows stored under a mouse's older (physical) id: loading moves them to
// its logical id in the store and registers them (moved 1); beside it the same load of rows already
// under the logical id (moved 0), so the difference is the move's. Counters: the resident memory the
// load left.
void BM_LoadMigratingStoredMappings(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString storedUnder = state.range(1) ? QStringLiteral("P1") : QStringLiteral("L1");
    double leftMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Registry registry;
        StoreContext& context = registry.persistence.viewContext();
        for (int i = 0; i < count; ++i) {
            ActionMapping row = Registry::click(i, storedUnder);
            context.insert(row);
        }
        context.save();
        const double before = registryRssMB();
        state.ResumeTiming();
        registry.dispatcher->loadDeviceMappings(QStringLiteral("L1"),
                                                {QStringLiteral("P1"), QStringLiteral("L1")});
        state.PauseTiming();
        leftMB = registryRssMB() - before;
        if (registry.dispatcher->registrationCount() != std::size_t(count) ||
            !context
                 .fetch<ActionMapping>(
                     StoreQuery().where(QStringLiteral("deviceID"), QStringLiteral("P1")).limit(1))
                 .empty())
            state.SkipWithError("not every row moved and registered");
        state.ResumeTiming();
    }
    state.counters["rss_left_MB"] = leftMB;
}
BENCHMARK(BM_LoadMigratingStoredMappings)
    ->ArgNames({"rows", "moved"})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_TriggerToActionStart(benchmark::State& state) {
    Registry registry;
    for (int i = 0; i < 200; ++i)
        registry.dispatcher->registerMapping(Registry::click(i, QStringLiteral("L1")));
    const ActionMapping mapping = Registry::click(5000, QStringLiteral("L1"));
    registry.dispatcher->registerMapping(mapping);
    const HandlerExecute execute = registry.monitor->handlers().find(*mapping.id)->execute;
    for (auto _ : state) {
        auto task = execute();
        benchmark::DoNotOptimize(task);
    }
}
BENCHMARK(BM_TriggerToActionStart)->Unit(benchmark::kMicrosecond);

// What a press asks of the handler tables (is it the program's, and which click handler takes it) with
// 1,000, 10,000 and 50,000 click mappings of one mouse plus a few of any mouse. The presses are a
// user's: the same few buttons and modifiers again and again (spread 0); spread 1 presses a different
// stored trigger each time, so beyond the processor's caches every lookup reads memory. Target: the time
// at 50,000 within twice the time at 1,000, and under 20 µs.
void BM_HandlerLookupAtPress(benchmark::State& state) {
    struct Context final : HandlerRouteContext {
        bool masterSwitchOn() const override { return true; }
        std::optional<QString> frontmostBundleID() const override { return std::nullopt; }
        const AppOverrideLookup* appOverrides() const override { return nullptr; }
    } context;
    MouseHandlerRegistry registry(context);
    const QString device = QStringLiteral("mouse:4660:22136:bench");
    const int count = int(state.range(0));
    const bool spread = state.range(1) != 0;
    for (int i = 0; i < count; ++i)
        registry.insertClick(QUuid::createUuid(), {std::int16_t(3 + i % 8),
                                                   std::uint32_t(i / 16),
                                                   std::int16_t(1 + (i / 8) % 2),
                                                   HandlerRoutingScope::device(device),
                                                   false,
                                                   {}});
    for (int i = 0; i < 8; ++i)
        registry.insertClick(QUuid::createUuid(),
                             {std::int16_t(3 + i), 0, 1, HandlerRoutingScope::any(), false, {}});
    registry.shrinkToFit();
    const std::optional<QString> route = device;
    std::uint32_t press = 0;
    for (auto _ : state) {
        // Nine buttons (one of them unmapped), each plain or with one modifier set; or every stored trigger.
        const std::uint32_t modifiers =
            spread ? (press * 7919u) % std::uint32_t(count / 16 + 2) : (press / 9) % 2;
        const auto button = std::int16_t(3 + press % 9);
        ++press;
        const auto resolution = registry.resolveRoute(button, modifiers, route, false);
        benchmark::DoNotOptimize(resolution);
        benchmark::DoNotOptimize(registry.click(button, modifiers, 1, route));
    }
}
BENCHMARK(BM_HandlerLookupAtPress)
    ->ArgNames({"mappings", "spread"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kNanosecond);

} // namespace

/*
 * Times two kinds of call: creating an action from its type and JSON text through ActionFactory,
 * and building the event sequence of a system shortcut. Inputs are made before each timed loop,
 * and DoNotOptimize keeps the compiler from discarding results nobody reads.
 */
#include "actions/ActionFactory.h"
#include "actions/KeyboardShortcutAction.h"
#include "actions/SystemShortcutEvent.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

void BM_CreateKeyboardShortcutFromJson(benchmark::State& state) {
    const QString json = QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["command","shift"]}})");
    for (auto _ : state)
        benchmark::DoNotOptimize(ActionFactory::createAction(ActionType::keyboardShortcut, json));
}
BENCHMARK(BM_CreateKeyboardShortcutFromJson);

void BM_CreateMediaControlFromJson(benchmark::State& state) {
    const QString json = QStringLiteral(R"({"controlType":"playPause"})");
    for (auto _ : state)
        benchmark::DoNotOptimize(ActionFactory::createAction(ActionType::mediaControl, json));
}
BENCHMARK(BM_CreateMediaControlFromJson);

void BM_ShortcutKeyEventSequence(benchmark::State& state) {
    // Built once out here, so the vector's own heap allocation stays out of the time per sequence.
    const std::vector<ModifierKey> modifiers{ModifierKey::control, ModifierKey::option, ModifierKey::command};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SystemShortcutEvent::sequence(12, modifiers, 0x20000, ModifierBaselinePolicy::preserveCurrent));
}
BENCHMARK(BM_ShortcutKeyEventSequence);

} // namespace

/*
 * Times one automatic input source decision against a populated store, in three cases: an
 * application with a rule, one without, and a browser page whose parent domain has a rule. Each
 * benchmark builds its own fixture before the timed loop, so creating and saving the rules is not
 * measured.
 */
#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "input_sources/KnownBrowsers.h"
#include "platform/sim/SimInputSourceSelector.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The bookkeeping after a switch is not part of the decision: dropped here.
class DroppingScheduler final : public Scheduler {
public:
    // Hands out increasing ids from 1 and drops the callback, so scheduled work never runs.
    TimerId schedule(double, std::function<void()>) override { return ++next_; }
    void cancel(TimerId) override {}

private:
    TimerId next_ = 0;
};

// A store on disk with a few hundred rules, five sources, and a service over them.
struct DecisionBench {
    // Members are built in declaration order: the directory must exist before the store opens a
    // file in it, and the service comes last because it is given the members above.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    SimInputSourceSelector selector;
    ConfigurationService config;
    DroppingScheduler scheduler;
    InputSourceService service{InputSourceService::Dependencies{
        selector,
        persistence.viewContext(),
        config,
        Clock::system(),
        scheduler,
        [](const QString& bundleID) { return KnownBrowsers::familyOf(bundleID).has_value(); },
        {},
        {}}};

    DecisionBench() {
        for (const char* id : {"xkb:us", "xkb:de", "xkb:fr", "xkb:ru", "xkb:jp"})
            selector.sources.push_back({id, keyboardLayoutType, id, "xkb", true, true});
        auto& context = persistence.viewContext();
        // Index 150 yields org.example.App150 and site150.example.com, the two rules that the
        // benchmarks below rely on.
        for (int i = 0; i < 300; ++i) {
            AppInputMapping app;
            app.bundleID = QStringLiteral("org.example.App%1").arg(i);
            app.sourceID = "xkb:de";
            context.insert(app);
            WebInputMapping web;
            web.domain = QStringLiteral("site%1.example.com").arg(i);
            web.sourceID = "xkb:fr";
            context.insert(web);
        }
        // One save after the loop covers all 600 mappings.
        context.save();
    }
};

void BM_DecisionApplicationRule(benchmark::State& state) {
    DecisionBench bench;
    for (auto _ : state)
        bench.service.applyAutomaticSwitch("org.example.App150", "xkb:us", true, std::nullopt);
}
BENCHMARK(BM_DecisionApplicationRule);

// No mapping is inserted for this bundle ID and no page is passed, so neither kind of rule can
// apply.
void BM_DecisionDefaultSource(benchmark::State& state) {
    DecisionBench bench;
    for (auto _ : state)
        bench.service.applyAutomaticSwitch("org.example.Unknown", "xkb:us", true, std::nullopt);
}
BENCHMARK(BM_DecisionDefaultSource);

void BM_DecisionWebsiteRuleFourLabels(benchmark::State& state) {
    DecisionBench bench;
    // The host has four labels, but the stored rule is for site150.example.com, so a match has to
    // come from the parent domain.
    const BrowserContext page{"firefox", "https://docs.site150.example.com/x", "docs.site150.example.com"};
    for (auto _ : state)
        bench.service.applyAutomaticSwitch("firefox", "xkb:us", true, page);
}
BENCHMARK(BM_DecisionWebsiteRuleFourLabels);

} // namespace

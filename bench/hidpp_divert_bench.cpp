#include "core_kit/Clock.h"
#include "hidpp/HIDPPWaitClock.h"
#include "hidpp/LogitechHIDPPService.h"
#include "platform/sim/SimHIDPPNode.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

using namespace velmora;

namespace {

// A receiver with a mouse in slot 1 whose thumb and mode-shift controls can be diverted.
struct DivertBenchLink {
    SimHIDPPNodeDirectory directory;
    std::shared_ptr<SimHIDPPNode> receiver;
    std::shared_ptr<SimHIDPPDevice> mouse = std::make_shared<SimHIDPPDevice>(QStringLiteral("Bench MX"));
    std::uint8_t controls = mouse->addFeature(0x1B04);
    LogitechUSBEndpoint endpoint;
    const std::set<std::uint16_t> cids{0x0053, 0x00C4};

    DivertBenchLink() {
        HIDPPNodeInfo info;
        info.transportRegistryID = 77;
        info.path = QStringLiteral("DevSrvsID:bench");
        info.devnode = QStringLiteral("/dev/hidraw-sim");
        info.vendorID = 0x046D;
        info.productID = 0xC52B;
        info.usagePairs = {{0xFF00, 0x0001}};
        info.primaryUsagePage = 0xFF00;
        info.primaryUsage = 0x0001;
        info.declaresHIDPPReports = true;
        receiver = SimHIDPPNode::makeReceiver(info);
        receiver->pair(1, mouse);
        receiver->setRecording(false);
        directory.attach(receiver);
        endpoint = {77, info.path, 1};
    }
};

// One split-phase poll on an established session, with the 300-ms wait on virtual time: what the
// poll itself costs (two queue hops, the preparation and the completion) besides its wait.
void BM_DivertPollOverhead(benchmark::State& state) {
    DivertBenchLink link;
    ManualClock clock;
    ManualHIDPPWaitClock waitClock(clock);
    LogitechHIDPPService service({&link.directory, &clock, &waitClock});
    service.pollDivertedCIDs(link.endpoint, link.cids); // diverts and establishes the session
    for (auto _ : state) {
        auto result = service.pollDivertedCIDs(link.endpoint, link.cids);
        benchmark::DoNotOptimize(result);
    }
    state.counters["us_per_poll"] = benchmark::Counter(
        double(state.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DivertPollOverhead)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One reader idling on real time: a 300-ms wait that nothing answers, then the 50-ms pause, as
// the device manager's reader does. Reports the process CPU time as a share of one core.
void BM_IdleReaderCPUShare(benchmark::State& state) {
    DivertBenchLink link;
    LogitechHIDPPService service({&link.directory, &Clock::system(), &HIDPPWaitClock::steady()});
    service.pollDivertedCIDs(link.endpoint, link.cids);
    double cpuSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const std::clock_t cpuStart = std::clock();
        const auto wallStart = std::chrono::steady_clock::now();
        for (int cycle = 0; cycle < 6; ++cycle) {
            auto result = service.pollDivertedCIDs(link.endpoint, link.cids);
            benchmark::DoNotOptimize(result);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        cpuSeconds += double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["core_percent"] = wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : 0;
}
BENCHMARK(BM_IdleReaderCPUShare)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
